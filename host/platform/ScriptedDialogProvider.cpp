/*
 * Plays the user for the common dialogs. Each Show method first notes its arguments as a Call,
 * then takes the oldest answer from the queue of its own kind. The four queues are independent, so
 * the order of answers matters only within one kind. An answer has to be queued before the dialog
 * that needs it is shown, because nothing here waits for one.
 */
#include "ScriptedDialogProvider.h"

#include "DebugMessageMgr.h"
#include "UiCommonDialog.h"

namespace tolv
{

namespace
{
// Moves the oldest answer into value. An empty queue leaves value as the caller set it, so callers
// start it with the cancelled answer.
template <typename T> bool TakeFront(std::deque<T>& queue, T& value, const std::wstring& what)
{
    if (queue.empty())
    {
        TOLV_DEBUG_WARN(L"no scripted answer for " + what, L"test", L"");
        return false;
    }
    value = std::move(queue.front());
    queue.pop_front();
    return true;
}
} // namespace

ScriptedDialogProvider::ScriptedDialogProvider() : m_pPrevious(UiCommonDialog::SetProvider(this)) {}

ScriptedDialogProvider::~ScriptedDialogProvider()
{
    // If another provider was installed in the meantime, putting the old one back would throw that
    // one out.
    if (UiCommonDialog::GetProvider() == this)
        UiCommonDialog::SetProvider(m_pPrevious);
}

void ScriptedDialogProvider::QueueMessageBoxAnswer(int answer)
{
    m_messageBoxAnswers.push_back(answer);
}

void ScriptedDialogProvider::QueueInputBoxAnswer(int result, const std::wstring& text)
{
    m_inputAnswers.push_back(InputAnswer{result, text});
}

void ScriptedDialogProvider::QueueSaveFilePath(const std::wstring& path)
{
    m_savePaths.push_back(path);
}

void ScriptedDialogProvider::QueueOpenFilePath(const std::wstring& path)
{
    m_openPaths.push_back(path);
}

std::size_t ScriptedDialogProvider::GetPendingAnswerCount() const
{
    // Zero at the end of a test means that every scripted answer was used.
    return m_messageBoxAnswers.size() + m_inputAnswers.size() + m_savePaths.size() + m_openPaths.size();
}

int ScriptedDialogProvider::ShowMessageBox(const std::wstring& title, const std::wstring& text, int buttonSet)
{
    Call call;
    call.kind = Kind::MessageBox;
    call.title = title;
    call.text = text;
    call.buttonSet = buttonSet;
    // Recorded before the answer is sought, so a call without an answer still appears in GetCalls.
    m_calls.push_back(call);
    int answer = UiCommonDialog::Closed;
    TakeFront(m_messageBoxAnswers, answer, L"message box " + title);
    return answer;
}

int ScriptedDialogProvider::ShowInputBox(const std::wstring& title, const std::wstring& prompt,
                                         std::wstring& text)
{
    Call call;
    call.kind = Kind::InputBox;
    call.title = title;
    call.text = prompt;
    // Text is both input and output; the proposed value is saved before an answer can overwrite
    // it.
    call.initialText = text;
    m_calls.push_back(call);
    InputAnswer answer;
    if (!TakeFront(m_inputAnswers, answer, L"input box " + title))
        return 0;
    // Only result 1 changes the caller's text: a queued {0, "abc"} returns 0 and leaves it alone,
    // while {1, "abc"} returns 1 and sets it to "abc".
    if (answer.result == 1)
        text = answer.text;
    return answer.result;
}

std::wstring ScriptedDialogProvider::ShowSaveFileDialog(const std::wstring& title,
                                                        const std::wstring& directoryOrPath,
                                                        const std::wstring& filter,
                                                        const std::wstring& defaultFileName)
{
    Call call;
    call.kind = Kind::SaveFile;
    call.title = title;
    call.text = directoryOrPath;
    call.filter = filter;
    call.defaultFileName = defaultFileName;
    m_calls.push_back(call);
    std::wstring path;
    TakeFront(m_savePaths, path, L"save dialog " + title);
    return path;
}

std::wstring ScriptedDialogProvider::ShowOpenFileDialog(const std::wstring& title,
                                                        const std::wstring& startDirectory,
                                                        const std::wstring& filter, bool)
{
    Call call;
    call.kind = Kind::OpenFile;
    call.title = title;
    call.text = startDirectory;
    call.filter = filter;
    m_calls.push_back(call);
    std::wstring path;
    TakeFront(m_openPaths, path, L"open dialog " + title);
    return path;
}

} // namespace tolv
