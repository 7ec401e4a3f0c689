#pragma once

#include "IUiCommonDialogProvider.h"

#include <deque>
#include <string>
#include <vector>

namespace tolv
{

// Common dialogs for tests: answers from queues filled beforehand, and a record of every
// call. Installs itself while it lives (restoring the previous provider afterwards). A call
// with no queued answer is answered as cancelled (0 or empty) and raises a developer warning.
class TOLV_PLATFORM_EXPORT ScriptedDialogProvider : public IUiCommonDialogProvider
{
public:
    enum class Kind
    {
        MessageBox,
        InputBox,
        SaveFile,
        OpenFile,
    };
    struct Call
    {
        Kind kind = Kind::MessageBox;
        std::wstring title;
        std::wstring text;        // message, prompt, or start directory / proposed path
        int buttonSet = 0;        // message box
        std::wstring initialText; // input box
        std::wstring filter;      // file dialogs
        std::wstring defaultFileName;
    };

    ScriptedDialogProvider();
    ~ScriptedDialogProvider() override;
    ScriptedDialogProvider(const ScriptedDialogProvider&) = delete;
    ScriptedDialogProvider& operator=(const ScriptedDialogProvider&) = delete;

    void QueueMessageBoxAnswer(int answer);
    void QueueInputBoxAnswer(int result, const std::wstring& text);
    void QueueSaveFilePath(const std::wstring& path);
    void QueueOpenFilePath(const std::wstring& path);

    const std::vector<Call>& GetCalls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // Answers queued and not yet used.
    std::size_t GetPendingAnswerCount() const;

    int ShowMessageBox(const std::wstring& title, const std::wstring& text, int buttonSet) override;
    int ShowInputBox(const std::wstring& title, const std::wstring& prompt, std::wstring& text) override;
    std::wstring ShowSaveFileDialog(const std::wstring& title, const std::wstring& directoryOrPath,
                                    const std::wstring& filter, const std::wstring& defaultFileName) override;
    std::wstring ShowOpenFileDialog(const std::wstring& title, const std::wstring& startDirectory,
                                    const std::wstring& filter, bool multipleFiles) override;

private:
    struct InputAnswer
    {
        int result = 0;
        std::wstring text;
    };

    IUiCommonDialogProvider* m_pPrevious = nullptr;
    std::vector<Call> m_calls;
    std::deque<int> m_messageBoxAnswers;
    std::deque<InputAnswer> m_inputAnswers;
    std::deque<std::wstring> m_savePaths;
    std::deque<std::wstring> m_openPaths;
};

} // namespace tolv
