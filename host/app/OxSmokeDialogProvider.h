#pragma once

#include "IUiCommonDialogProvider.h"

#include <QString>

#include <string>
#include <vector>

namespace ox
{

// The common dialogs of a start-up check, answered without a window: message boxes go on (OK,
// else Yes), input boxes keep their text, a save dialog takes the proposed file name in the
// save folder (cancelled without one), an open dialog is cancelled. Each dialog is printed; the texts and the
// saved paths are kept for the checks. Installs itself while it lives.
class OxSmokeDialogProvider : public tolv::IUiCommonDialogProvider
{
public:
    // `saveFolder` empty: save dialogs are cancelled.
    explicit OxSmokeDialogProvider(const QString& saveFolder);
    ~OxSmokeDialogProvider() override;
    OxSmokeDialogProvider(const OxSmokeDialogProvider&) = delete;
    OxSmokeDialogProvider& operator=(const OxSmokeDialogProvider&) = delete;

    int ShowMessageBox(const std::wstring& title, const std::wstring& text, int buttonSet) override;
    int ShowInputBox(const std::wstring& title, const std::wstring& prompt, std::wstring& text) override;
    std::wstring ShowSaveFileDialog(const std::wstring& title, const std::wstring& directoryOrPath,
                                    const std::wstring& filter, const std::wstring& defaultFileName) override;
    std::wstring ShowOpenFileDialog(const std::wstring& title, const std::wstring& startDirectory,
                                    const std::wstring& filter, bool multipleFiles) override;

    // Where the next save dialogs save; empty: they are cancelled.
    void SetSaveFolder(const QString& saveFolder) { m_saveFolder = saveFolder; }

    // Every message shown and every path answered to a save dialog, oldest first.
    const std::vector<std::wstring>& GetMessages() const { return m_messages; }
    const std::vector<QString>& GetSavedPaths() const { return m_savedPaths; }

private:
    QString m_saveFolder;
    tolv::IUiCommonDialogProvider* m_pPrevious;
    std::vector<std::wstring> m_messages;
    std::vector<QString> m_savedPaths;
};

} // namespace ox
