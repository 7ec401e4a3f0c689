#pragma once

#include "IUiCommonDialogProvider.h"

namespace ox
{

// The platform's common dialogs as Qt dialogs, parented to the active window.
class OxQtDialogProvider : public tolv::IUiCommonDialogProvider
{
public:
    int ShowMessageBox(const std::wstring& title, const std::wstring& text, int buttonSet) override;
    int ShowInputBox(const std::wstring& title, const std::wstring& prompt, std::wstring& text) override;
    std::wstring ShowSaveFileDialog(const std::wstring& title, const std::wstring& directoryOrPath,
                                    const std::wstring& filter, const std::wstring& defaultFileName) override;
    // Several chosen files come back joined by ';'.
    std::wstring ShowOpenFileDialog(const std::wstring& title, const std::wstring& startDirectory,
                                    const std::wstring& filter, bool multipleFiles) override;
};

} // namespace ox
