#include "DebugMessageMgr.h"
#include "IPickTarget.h"
#include "IProgressReporter.h"
#include "InteractivePicker.h"
#include "RecordingProgressProvider.h"
#include "ScriptedDialogProvider.h"
#include "ScriptedPickerProvider.h"
#include "TranslatorManager.h"
#include "UiCommonDialog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tolv;

namespace
{
// Admits even element ids only.
class EvenFilter : public IPickFilter
{
public:
    // Keeps a reference, so the caller's bool must outlive the filter. Select takes ownership of
    // the filter, and this bool is how the test still learns what happened inside it.
    explicit EvenFilter(bool& targetEnabled) : m_targetEnabled(targetEnabled) {}
    bool AllowElement(const ElementId& id) override { return id.AsInt64() % 2 == 0; }
    bool AllowGraphicsNode(const IGraphicsNodeReference& node) override
    {
        return AllowElement(node.GetElementId());
    }
    bool SetPickTargetOption(IPickTarget* target) override
    {
        // Reading the flag back from the target shows that the picker handed over a working target
        // whose state holds after the call.
        target->EnableElementPicking();
        m_targetEnabled = target->IsElementPickingEnabled();
        return true;
    }

private:
    bool& m_targetEnabled;
};
} // namespace

TEST(ScriptedDialogProviderTest, AnswersFromItsQueuesAndRecordsEveryCall)
{
    ScriptedDialogProvider dialogs;
    dialogs.QueueMessageBoxAnswer(UiCommonDialog::Yes);
    dialogs.QueueInputBoxAnswer(1, L"新名字");
    // The second input box is answered with 0, the cancel result. Its queued text must not reach
    // the caller's string, which is why text still holds the first answer below.
    dialogs.QueueInputBoxAnswer(0, L"ignored");
    dialogs.QueueSaveFilePath(L"/tmp/out.xls");
    dialogs.QueueOpenFilePath(L"/tmp/in.xml");

    // The answer was queued as Yes but is compared with the plain number 2, which pins the value
    // that callers receive.
    EXPECT_EQ(UiCommonDialog::ShowMessageBox(L"警告", L"是否需要重新选择？", UiCommonDialog::YesNo), 2);
    std::wstring text = L"初始";
    EXPECT_EQ(UiCommonDialog::ShowInputBox(L"重命名明细表", L"明细表的新名字：", text), 1);
    EXPECT_EQ(text, L"新名字");
    EXPECT_EQ(UiCommonDialog::ShowInputBox(L"重命名明细表", L"明细表的新名字：", text), 0);
    EXPECT_EQ(text, L"新名字");
    EXPECT_EQ(UiCommonDialog::ShowSaveFileDialog(L"导出", L"/tmp", L"*.xls", L"表"), L"/tmp/out.xls");
    EXPECT_EQ(UiCommonDialog::ShowOpenFileDialog(L"导入", L"/tmp", L"*.xml", false), L"/tmp/in.xml");
    // One message box, two input boxes, one save and one open dialog use up the five queued
    // answers.
    EXPECT_EQ(dialogs.GetPendingAnswerCount(), 0u);

    const auto& calls = dialogs.GetCalls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, ScriptedDialogProvider::Kind::MessageBox);
    EXPECT_EQ(calls[0].text, L"是否需要重新选择？");
    EXPECT_EQ(calls[0].buttonSet, 10);
    // The record holds the text as it was when the box opened, although the call has since
    // overwritten the caller's variable.
    EXPECT_EQ(calls[1].initialText, L"初始");
    EXPECT_EQ(calls[3].kind, ScriptedDialogProvider::Kind::SaveFile);
    EXPECT_EQ(calls[3].defaultFileName, L"表");
    EXPECT_EQ(calls[4].filter, L"*.xml");
}

TEST(ScriptedDialogProviderTest, UnscriptedOrMissingProviderAnswersCancelledWithAWarning)
{
    DebugMessageMgr* messages = DebugMessageMgr::GetDebugMessageMgr();
    // Warnings left by earlier tests would spoil the exact count at the end.
    messages->ClearWarnings();
    {
        ScriptedDialogProvider dialogs;
        EXPECT_EQ(UiCommonDialog::ShowMessageBox(L"t", L"x", UiCommonDialog::OkCancel),
                  UiCommonDialog::Closed);
        // A call without a queued answer is still recorded.
        EXPECT_EQ(dialogs.GetCalls().size(), 1u);
    }
    // Leaving the block destroyed the provider and unregistered it, so the calls below run with
    // none at all.
    EXPECT_EQ(UiCommonDialog::GetProvider(), nullptr);
    std::wstring text = L"kept";
    EXPECT_EQ(UiCommonDialog::ShowInputBox(L"t", L"p", text), 0);
    EXPECT_EQ(text, L"kept");
    EXPECT_TRUE(UiCommonDialog::ShowSaveFileDialog(L"t", L"", L"", L"").empty());
    // One warning each from the unscripted message box, the input box and the save dialog.
    EXPECT_EQ(messages->GetWarnings().size(), 3u);
}

TEST(InteractivePickerTest, FilterSeesTheTargetAndDecidesWhatIsPicked)
{
    ScriptedPickerProvider picker;
    // Three candidates are offered; the filter refuses 1, so 2 and 4 remain, in that order.
    picker.QueueOutcome(InteractivePicker::Finished, {ElementId(1), ElementId(2), ElementId(4)});
    picker.QueueOutcome(InteractivePicker::Cancelled, {});
    bool targetEnabled = false;
    Vector3d point;
    std::vector<OwnerPtr<IGraphicsNodeReference>> nodes;
    // A leftover entry shows that Select replaces the list: the size afterwards is 2, not 3.
    nodes.push_back(IGraphicsNodeReference::Create(ElementId(99)));

    auto result = InteractivePicker::Select(true, false, MakeOwner<EvenFilter>(targetEnabled), L"请选择模型",
                                            L"请选择模型", point, nodes, false, nullptr);
    EXPECT_EQ(result.ResultType, InteractivePicker::Finished);
    EXPECT_TRUE(targetEnabled);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->GetElementId(), ElementId(2));
    EXPECT_EQ(nodes[1]->GetElementId(), ElementId(4));

    // The list still holds the two nodes of the first pick, and a cancelled pick must empty it
    // too.
    result = InteractivePicker::Select(true, false, MakeOwner<EvenFilter>(targetEnabled), L"again", L"again",
                                       point, nodes, false, nullptr);
    EXPECT_EQ(result.ResultType, InteractivePicker::Cancelled);
    EXPECT_TRUE(nodes.empty());
    EXPECT_EQ(picker.GetPrompts(), (std::vector<std::wstring>{L"请选择模型", L"again"}));
}

TEST(ProgressReporterTest, RecordsWhatTheOperationReported)
{
    // Without a provider a usable reporter still comes back. It is created before the recording
    // provider exists, so it does not appear in the single record below.
    EXPECT_TRUE(IProgressReporter::CreateProgressReporter(L"silent", true));
    RecordingProgressProvider progress;
    {
        OwnerPtr<IProgressReporter> reporter =
            IProgressReporter::CreateProgressReporter(L"模板接触面积计算", true);
        reporter->SetProgressText(L"模板接触面积计算...");
        for (double value : {0.0, 33.0, 66.0})
            reporter->SetProgress(value);
        reporter->Finish();
    }
    const auto records = progress.GetRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].title, L"模板接触面积计算");
    EXPECT_EQ(records[0].values, (std::vector<double>{0.0, 33.0, 66.0}));
    EXPECT_TRUE(records[0].finished);
}

TEST(TranslatorManagerTest, IdentityUnlessATableIsLoaded)
{
    TranslatorManager* translator = TranslatorManager::Get();
    // The translator is shared, so a table loaded elsewhere would break the identity check.
    translator->Clear();
    EXPECT_EQ(translator->Translate(L"OxUiTable", L"明细表"), L"明细表");
    QTemporaryDir dir;
    const QString path = dir.filePath("table.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"OxUiTable": {"明细表": "Schedule"}, "Other": {"明细表": "List"}})");
    // Closing flushes the buffered text to disk before LoadTable reads the file.
    file.close();
    std::wstring error;
    ASSERT_TRUE(translator->LoadTable(path.toStdWString(), error));
    // The same source text stands under two contexts; the first argument selects "Schedule" rather
    // than "List".
    EXPECT_EQ(translator->Translate(L"OxUiTable", L"明细表"), L"Schedule");
    // The context exists but has no entry for this text, so the source text comes back.
    EXPECT_EQ(translator->Translate(L"OxUiTable", L"复制(&C)"), L"复制(&C)");
    EXPECT_FALSE(translator->LoadTable(dir.filePath("missing.json").toStdWString(), error));
    EXPECT_NE(error.find(L"missing.json"), std::wstring::npos);
    // Leaves no table behind for tests that run later in the same process.
    translator->Clear();
}
