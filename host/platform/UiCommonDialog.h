#pragma once

#include "PlatformExport.h"

#include <string>

namespace tolv
{

class IUiCommonDialogProvider;

// The common dialogs, shown through the installed provider. Without one, each answers as
// if cancelled (0 or empty) and raises a developer warning.
class TOLV_PLATFORM_EXPORT UiCommonDialog
{
public:
    // Answers of a message box (0: closed without a button).
    enum Answer : int
    {
        Closed = 0,
        Ok = 1,
        Yes = 2,
        Cancel = 4,
        No = 8,
    };
    // Button sets: the answers offered, or-ed.
    enum ButtonSet : int
    {
        OkOnly = Ok,            // 1
        OkCancel = Ok | Cancel, // 5
        YesNo = Yes | No,       // 10
        YesNoCancel = Yes | No | Cancel,
    };

    static int ShowMessageBox(const std::wstring& title, const std::wstring& text, int buttonSet);
    // `text` holds the initial text and receives the entered one; 1 when confirmed, else 0.
    static int ShowInputBox(const std::wstring& title, const std::wstring& prompt, std::wstring& text);
    // The chosen path, empty when cancelled.
    static std::wstring ShowSaveFileDialog(const std::wstring& title, const std::wstring& directoryOrPath,
                                           const std::wstring& filter, const std::wstring& defaultFileName);
    static std::wstring ShowOpenFileDialog(const std::wstring& title, const std::wstring& startDirectory,
                                           const std::wstring& filter, bool multipleFiles);

    // Installs `provider` (not owned; null removes it) and answers the one it replaces.
    static IUiCommonDialogProvider* SetProvider(IUiCommonDialogProvider* provider);
    static IUiCommonDialogProvider* GetProvider();
};

} // namespace tolv
