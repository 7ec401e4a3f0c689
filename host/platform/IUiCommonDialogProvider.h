#pragma once

#include "PlatformExport.h"

#include <string>

namespace tolv
{

// Shows the common dialogs. The application installs one with real Qt dialogs, tests a
// ScriptedDialogProvider. See UiCommonDialog for the meaning of the arguments and answers.
class TOLV_PLATFORM_EXPORT IUiCommonDialogProvider
{
public:
    virtual ~IUiCommonDialogProvider();
    virtual int ShowMessageBox(const std::wstring& title, const std::wstring& text, int buttonSet) = 0;
    virtual int ShowInputBox(const std::wstring& title, const std::wstring& prompt, std::wstring& text) = 0;
    virtual std::wstring ShowSaveFileDialog(const std::wstring& title, const std::wstring& directoryOrPath,
                                            const std::wstring& filter,
                                            const std::wstring& defaultFileName) = 0;
    virtual std::wstring ShowOpenFileDialog(const std::wstring& title, const std::wstring& startDirectory,
                                            const std::wstring& filter, bool multipleFiles) = 0;
};

} // namespace tolv
