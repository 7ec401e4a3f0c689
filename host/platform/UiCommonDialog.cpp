/*
 * Stands between code that wants a dialog and the provider that shows it. Each Show method gets
 * the provider through one helper, then either forwards its arguments unchanged or answers as if
 * the user had cancelled. The slot holds a plain pointer and nothing here deletes the provider, so
 * whoever installs one must take it out before destroying it.
 */
#include "UiCommonDialog.h"

#include "DebugMessageMgr.h"
#include "IUiCommonDialogProvider.h"
#include "ProviderSlot.h"

namespace tolv
{

namespace
{
using Providers = ProviderSlot<IUiCommonDialogProvider>;

// Null is still returned after the warning, so each caller has to test for it.
IUiCommonDialogProvider* ProviderOrWarn(const std::wstring& title)
{
    IUiCommonDialogProvider* provider = Providers::Get();
    if (!provider)
        TOLV_DEBUG_WARN(L"no dialog provider installed; answered as cancelled: " + title, L"platform", L"");
    return provider;
}
} // namespace

int UiCommonDialog::ShowMessageBox(const std::wstring& title, const std::wstring& text, int buttonSet)
{
    IUiCommonDialogProvider* provider = ProviderOrWarn(title);
    return provider ? provider->ShowMessageBox(title, text, buttonSet) : Closed;
}

int UiCommonDialog::ShowInputBox(const std::wstring& title, const std::wstring& prompt, std::wstring& text)
{
    IUiCommonDialogProvider* provider = ProviderOrWarn(title);
    // Without a provider the caller's text stays as it was passed in.
    return provider ? provider->ShowInputBox(title, prompt, text) : 0;
}

std::wstring UiCommonDialog::ShowSaveFileDialog(const std::wstring& title,
                                                const std::wstring& directoryOrPath,
                                                const std::wstring& filter,
                                                const std::wstring& defaultFileName)
{
    IUiCommonDialogProvider* provider = ProviderOrWarn(title);
    // An empty path stands for a cancelled dialog.
    return provider ? provider->ShowSaveFileDialog(title, directoryOrPath, filter, defaultFileName)
                    : std::wstring();
}

std::wstring UiCommonDialog::ShowOpenFileDialog(const std::wstring& title, const std::wstring& startDirectory,
                                                const std::wstring& filter, bool multipleFiles)
{
    IUiCommonDialogProvider* provider = ProviderOrWarn(title);
    return provider ? provider->ShowOpenFileDialog(title, startDirectory, filter, multipleFiles)
                    : std::wstring();
}

IUiCommonDialogProvider* UiCommonDialog::SetProvider(IUiCommonDialogProvider* provider)
{
    // Returns the provider that was replaced, so that the caller can put it back later.
    return Providers::Set(provider);
}

IUiCommonDialogProvider* UiCommonDialog::GetProvider()
{
    return Providers::Get();
}

} // namespace tolv
