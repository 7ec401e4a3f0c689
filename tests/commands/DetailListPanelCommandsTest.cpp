// The customize command, and the export and remove commands on what the model-view panel has
// selected.

#include "BuiltInCategoryUniIdentities.h"
#include "CommandBase.h"
#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "IAction.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "ModuleTestDocument.h"
#include "OxModelViewDlg.h"
#include "PexClientUtil.h"
#include "RegisterSheetControls.h"
#include "ScriptedDialogProvider.h"
#include "UI/Command/OxCreateCustomizeDetailListCommand.h"
#include "UI/Command/OxExportDetailListCmd.h"
#include "UI/Command/OxRemoveDetailListCmd.h"
#include "WarningLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace
{

using RefreshHandler = ox::OxDetailListModelViewDlgRefreshEventHandler;
using Kind = tolv::ScriptedDialogProvider::Kind;

// The tables hang as children of the one top-level item with this text. ItemOf looks the root up
// by it, so it has to equal the text that the refresh handler gives that item.
const QString RootText = QStringLiteral("明细表");

// Two detail lists in the current document, shown in the application's panel.
class DetailListPanelCommands : public ::testing::Test
{
protected:
    // The body runs after the members are built, so the document, the panel and the refresh
    // handler already exist here. The two lists are added before the tree is filled, because the
    // tree is built from the elements that the document holds at that moment. The warnings are
    // cleared last, so that a test sees none from the setup.
    DetailListPanelCommands()
    {
        m_first = m_document.AddDetailList(L"A表");
        m_second = m_document.AddDetailList(L"B表");
        oxsheet::RegisterSheetControls();
        tolv::IDocumentManager::Get()->ActivateDocument(m_document.Get());
        m_refresh.BuildDetailListObjectWidgetItems(
            Tree(), m_document.Get()->GetElementsByCategory(
                        tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW));
        WarningLog::Clear();
    }

    QTreeWidget* Tree() const { return m_panel->GetTreeWidget(); }
    // Gives the root for RootText, otherwise the first direct child whose first column has this
    // text, or null when none matches. The root must already be in the tree, since its children
    // are read without a check.
    QTreeWidgetItem* ItemOf(const QString& text)
    {
        QTreeWidgetItem* pRoot = m_refresh.FindTopLevelItemByText(Tree(), RootText);
        if (text == RootText)
            return pRoot;
        for (int i = 0; i < pRoot->childCount(); ++i)
        {
            if (pRoot->child(i)->text(0) == text)
                return pRoot->child(i);
        }
        return nullptr;
    }
    // Replaces the selection rather than adding to it; an empty list leaves nothing selected. A
    // text without an item in the tree would dereference null, so pass only texts the tree shows.
    void Select(const QStringList& texts)
    {
        Tree()->clearSelection();
        for (const QString& text : texts)
            ItemOf(text)->setSelected(true);
    }
    // True only while both the table and its template are in the document. The table's id is read
    // through its pointer, so the tests that delete the table take both ids beforehand and ask the
    // document themselves.
    bool Exists(const ox::IOxDetailListTable* pTable, const tolv::ElementId& templateId) const
    {
        return m_document.Get()->GetElement(pTable->GetElementId()) &&
               m_document.Get()->GetElement(templateId);
    }
    bool FirstExists() const { return Exists(m_first.pTable, m_first.pTemplate->GetElementId()); }
    bool SecondExists() const { return Exists(m_second.pTable, m_second.pTemplate->GetElementId()); }
    const std::vector<tolv::ScriptedDialogProvider::Call>& Calls() const { return m_dialogs.GetCalls(); }

    RefreshHandler::NodeConstants m_nodeConstants;
    ModuleTestDocument m_document;
    ModuleTestDocument::DetailList m_first;
    ModuleTestDocument::DetailList m_second;
    // Held by pointer so that a test can drop the panel early. Members go in reverse order of
    // declaration, so otherwise the panel is destroyed before the document whose tables it lists.
    std::unique_ptr<ox::OxModelViewDlg> m_panel = std::make_unique<ox::OxModelViewDlg>(L"oxModelViewDlg");
    RefreshHandler m_refresh;
    tolv::ScriptedDialogProvider m_dialogs;
    QTemporaryDir m_folder;
};

TEST_F(DetailListPanelCommands, ExportAndRemoveLeaveSelectionsWithoutASingleTableAlone)
{
    struct Case
    {
        const char* name;
        QStringList selection;
        std::wstring exportWarning;
    };
    // An empty exportWarning means that the export must log nothing. The third case shows that the
    // root in the selection rules the export out even when a table is selected with it.
    const Case cases[] = {
        {"nothing selected", {}, L"没有选中的节点"},
        {"the root node", {RootText}, L""},
        {"the root node and a table", {RootText, "A表"}, L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Select(c.selection);
        // Cleared for each case, so that the comparison below sees this export's warnings alone.
        // It is made before the removal runs.
        WarningLog::Clear();
        ox::OxExportDetailListCmd().ExecuteCommand(tolv::CommandParameters());
        EXPECT_EQ(WarningLog::Messages(), c.exportWarning.empty()
                                              ? std::vector<std::wstring>()
                                              : std::vector<std::wstring>{c.exportWarning});
        ox::OxRemoveDetailListCmd().ExecuteCommand(tolv::CommandParameters());
        // The calls are not cleared anywhere in this test, so each of these checks also covers the
        // cases before it.
        EXPECT_TRUE(Calls().empty());
        EXPECT_TRUE(FirstExists() && SecondExists());
    }
    // Two tables: removal asks nothing and deletes nothing.
    Select({"A表", "B表"});
    ox::OxRemoveDetailListCmd().ExecuteCommand(tolv::CommandParameters());
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(FirstExists() && SecondExists());
    // Without the panel neither command does anything.
    Select({"A表"});
    // The selection has to be made before this line, because Tree() goes through the panel. The
    // warnings were last cleared in the final case of the loop, so the closing check also covers
    // that case's removal and the removal with two tables selected.
    m_panel.reset();
    ox::OxExportDetailListCmd().ExecuteCommand(tolv::CommandParameters());
    ox::OxRemoveDetailListCmd().ExecuteCommand(tolv::CommandParameters());
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(WarningLog::Messages().empty());
}

TEST_F(DetailListPanelCommands, ExportWritesTheFirstSelectedTableAndSaysHowItWent)
{
    const QString path = m_folder.path() + "/A表.xls";
    struct Case
    {
        const char* name;
        QString answer;
        std::vector<std::wstring> messages;
    };
    const QString inMissingFolder = m_folder.path() + "/没有/A表.xls";
    // The number of messages also says how many message boxes to expect. The folder in the second
    // path is not created, so writing there fails; an empty path plays the cancelled dialog, after
    // which no message may follow.
    const Case cases[] = {
        {"a chosen file", path, {L"导出完成！"}},
        {"a file in a missing folder",
         inMissingFolder,
         {L"导出失败！\n" + inMissingFolder.toStdWString() + L"：No such file or directory"}},
        {"a cancelled dialog", QString(), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_dialogs.ClearCalls();
        Select({"A表"});
        m_dialogs.QueueSaveFilePath(c.answer.toStdWString());
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            m_dialogs.QueueMessageBoxAnswer(1);
        EXPECT_EQ(ox::OxExportDetailListCmd().ExecuteCommand(tolv::CommandParameters()), nullptr);
        // One save dialog and then one box for each message: 2 calls for the first two cases, 1
        // for the cancelled one. It is an assertion because the lines below index into the calls.
        ASSERT_EQ(Calls().size(), 1 + c.messages.size());
        EXPECT_EQ(Calls()[0].kind, Kind::SaveFile);
        EXPECT_EQ(Calls()[0].title, L"导出明细表");
        EXPECT_EQ(Calls()[0].filter, L"(*.xls)");
        EXPECT_EQ(Calls()[0].defaultFileName, L"A表.xls");
        std::vector<std::wstring> messages;
        for (std::size_t i = 1; i < Calls().size(); ++i)
        {
            EXPECT_EQ(Calls()[i].title, L"导出明细表");
            messages.push_back(Calls()[i].text);
        }
        EXPECT_EQ(messages, c.messages);
    }
    // The first case alone can have written this path. A missing file has size 0 as well, so this
    // checks both that the file exists and that it has content.
    EXPECT_GT(QFile(path).size(), 0);

    // Of two selected tables the first is exported.
    m_dialogs.ClearCalls();
    Select({"B表", "A表"});
    ox::OxExportDetailListCmd().ExecuteCommand(tolv::CommandParameters());
    ASSERT_EQ(Calls().size(), 1u);
    // The first table is the first one in the tree's own list of selected items, not the first
    // name given to Select, so the expected name is read from the tree. No path was queued, and
    // the single call shows that no message followed.
    EXPECT_EQ(Calls()[0].defaultFileName, Tree()->selectedItems().front()->text(0).toStdWString() + L".xls");
}

TEST_F(DetailListPanelCommands, ExportProposesTheTableNameMadeFitForAFileName)
{
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(m_document.Get(), L"改名", true);
        m_first.pTable->SetName(L"1/2层:墙*表?");
        opTransaction->Commit();
    }
    // The tree was built before the renaming and still shows the old text, so the table is found
    // under it. The proposed name below therefore comes from the table and not from the tree item.
    Select({"A表"});
    ox::OxExportDetailListCmd().ExecuteCommand(tolv::CommandParameters());
    ASSERT_EQ(Calls().size(), 1u);
    // The slash, colon, asterisk and question mark each become one underscore: "1/2层:墙*表?" gives
    // "1_2层_墙_表_", and the last underscore stands where the question mark was.
    EXPECT_EQ(Calls()[0].defaultFileName, L"1_2层_墙_表_.xls");
}

TEST_F(DetailListPanelCommands, RemovalOfTheSelectedTableAsksFirst)
{
    const tolv::ElementId tableId = m_first.pTable->GetElementId();
    const tolv::ElementId templateId = m_first.pTemplate->GetElementId();
    Select({"A表"});
    // Answer 4 leaves the table and its template in place; answer 1, queued further down, lets the
    // removal go ahead. The selection is not made again in between, so the second run works on the
    // one that the refusal left.
    m_dialogs.QueueMessageBoxAnswer(4);
    ox::OxRemoveDetailListCmd().ExecuteCommand(tolv::CommandParameters());
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].title, L"警告");
    EXPECT_EQ(Calls()[0].text, L"是否删除A表？");
    EXPECT_EQ(Calls()[0].buttonSet, 5);
    EXPECT_TRUE(FirstExists());

    m_dialogs.QueueMessageBoxAnswer(1);
    ox::OxRemoveDetailListCmd().ExecuteCommand(tolv::CommandParameters());
    EXPECT_FALSE(m_document.Get()->GetElement(tableId));
    EXPECT_FALSE(m_document.Get()->GetElement(templateId));
    EXPECT_TRUE(SecondExists());
    EXPECT_FALSE(tolv::IUserTransaction::IsInUserTransaction(m_document.Get(), nullptr));
}

TEST_F(DetailListPanelCommands, RemovalInsideAnOuterTransactionIsPartOfIt)
{
    const tolv::ElementId tableId = m_first.pTable->GetElementId();
    const tolv::ElementId templateId = m_first.pTemplate->GetElementId();
    Select({"A表"});
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opOuter =
            tolv::IUserTransaction::Create(m_document.Get(), L"外部", true);
        m_dialogs.QueueMessageBoxAnswer(1);
        ox::OxRemoveDetailListCmd().ExecuteCommand(tolv::CommandParameters());
        EXPECT_FALSE(m_document.Get()->GetElement(tableId));
        EXPECT_FALSE(m_document.Get()->GetElement(templateId));
        // The removal has taken effect inside the outer transaction but has not ended it. That is
        // why dropping the transaction at the end of this block, without a commit, brings both
        // elements back.
        EXPECT_TRUE(tolv::IUserTransaction::IsInUserTransaction(m_document.Get(), nullptr));
    }
    // The outer transaction was dropped: the removal went with it.
    EXPECT_TRUE(m_document.Get()->GetElement(tableId));
    EXPECT_TRUE(m_document.Get()->GetElement(templateId));
}

// Stands in for the configuration command and notes each run.
class ConfigDialogProbe : public tolv::CommandBase
{
public:
    explicit ConfigDialogProbe(std::vector<std::size_t>& runs)
        : tolv::CommandBase(L"oxCreateDetailListConfigDialog"), m_runs(runs)
    {
    }
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override
    {
        // Notes the number of parameters, so one entry tells both that the command ran and what it
        // was given: a single 0 below means one run without parameters.
        m_runs.push_back(parameters.size());
        return nullptr;
    }

private:
    std::vector<std::size_t>& m_runs;
};

TEST(CustomizeDetailListCommand, LogsItsUseAndOpensTheConfigurationForANewList)
{
    tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
    std::vector<std::size_t> runs;
    ASSERT_TRUE(pCommandManager->RegisterCommand(L"Test", tolv::MakeOwner<ConfigDialogProbe>(runs)));
    pex::PexClientUtil::ClearRecordedActions();

    EXPECT_EQ(ox::OxCreateCustomizeDetailListCommand().ExecuteCommand(tolv::CommandParameters()), nullptr);
    ASSERT_EQ(pex::PexClientUtil::GetRecordedActions().size(), 1u);
    EXPECT_EQ(pex::PexClientUtil::GetRecordedActions()[0].action, L"OxLogGeneralDerailListCmd");
    EXPECT_EQ(pex::PexClientUtil::GetRecordedActions()[0].group, L"noGroup");
    // Sent, not run: it runs from the event loop, without parameters.
    EXPECT_TRUE(runs.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, std::vector<std::size_t>{0u});
    // The manager holds the probe, and the probe holds a reference to the local vector, so it is
    // unregistered before that vector goes out of scope.
    pCommandManager->UnregisterCommand(L"oxCreateDetailListConfigDialog");
}

} // namespace
