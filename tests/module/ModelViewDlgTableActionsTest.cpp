// The panel's context menu, Delete key and double click on detail-list table items.

#include "BuiltInCategoryUniIdentities.h"
#include "CommandBase.h"
#include "Document.h"
#include "Event/OxDetailListModelViewDlgContextMenuEventHandler.h"
#include "Event/OxDetailListModelViewDlgDeleteKeyEventHandler.h"
#include "Event/OxDetailListModelViewDlgDoubleClickEventHandler.h"
#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "IAction.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "JournalUtils.h"
#include "ModalDialogDriver.h"
#include "ModelViewDlgEventArgs.h"
#include "ModuleTestDocument.h"
#include "OxDetailListUtil.h"
#include "OxModelViewDlg.h"
#include "RegisterSheetControls.h"
#include "ScriptedDialogProvider.h"
#include "StringUtil.h"
#include "UI/Dlg/OxDetailListWidget.h"
#include "UI/Dlg/OxDetailListWidgetOperaterDlg.h"
#include "WarningLog.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

using RefreshHandler = ox::OxDetailListModelViewDlgRefreshEventHandler;

// Texts in menu order, so comparing the lists checks the order of the entries as well as their
// presence.
QStringList ActionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* pAction : menu.actions())
        texts << pAction->text();
    return texts;
}

// A document with two detail lists, shown in the panel's tree, the current document.
class ModelViewDlgTableActions : public ::testing::Test
{
protected:
    // The document is filled and made current before the tree is built from it. The journal is
    // shared by the whole process, so it is emptied last, and each test counts only its own
    // entries.
    void SetUp() override
    {
        m_first = m_document.AddDetailList(L"A表");
        m_second = m_document.AddDetailList(L"B表");
        tolv::IDocumentManager::Get()->ActivateDocument(m_document.Get());
        ShowTables();
        m_args.pModelViewDlg = &m_panel;
        tolv::JournalUtils::ClearRecordedCommands();
    }
    void TearDown() override
    {
        // Sent commands are not registered here; let them be skipped now, not in another test.
        QCoreApplication::processEvents();
        WarningLog::Clear();
    }

    // Builds the tree items from the table elements now in the document. It is not called again by
    // the tests, so later changes in the tree come from the handlers themselves.
    void ShowTables()
    {
        m_refresh.BuildDetailListObjectWidgetItems(
            Tree(), m_document.Get()->GetElementsByCategory(
                        tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW));
    }
    QTreeWidget* Tree() const { return m_panel.GetTreeWidget(); }
    // Looked up on each call instead of being kept, so no pointer to an item outlives a rebuild of
    // the tree.
    QTreeWidgetItem* Root() { return m_refresh.FindTopLevelItemByText(Tree(), "明细表"); }
    // Finds a table by the text shown in the tree, not by its name in the document. Returns null
    // if no child has that text, which the rename tests use to check that the item was relabelled.
    QTreeWidgetItem* ItemOf(const QString& name)
    {
        for (int i = 0; i < Root()->childCount(); ++i)
        {
            if (Root()->child(i)->text(0) == name)
                return Root()->child(i);
        }
        return nullptr;
    }
    // Replaces the selection, so an empty list means that nothing is selected. The items must not
    // be null, as each one is used directly.
    void Select(std::initializer_list<QTreeWidgetItem*> items)
    {
        Tree()->clearSelection();
        for (QTreeWidgetItem* pItem : items)
            pItem->setSelected(true);
    }
    // Opens the context menu on the selection and triggers the entry of that text.
    void Trigger(const QString& entry)
    {
        QMenu menu;
        m_args.pMenu = &menu;
        m_contextMenu.On(&m_args);
        // The loop runs over the list that actions() returns by value, so an action that changes
        // the menu does not disturb it. A text that matches no entry triggers nothing, and the
        // test then notices only through its later checks.
        for (QAction* pAction : menu.actions())
        {
            if (pAction->text() == entry)
                pAction->trigger();
        }
    }
    // Names come in the order in which the document returns the tables. The copy test relies on a
    // new table being the last one.
    std::vector<std::wstring> TableNames() const
    {
        std::vector<std::wstring> names;
        for (tolv::IElement* pElement : m_document.Get()->GetElementsByCategory(
                 tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW))
            names.push_back(ox::IOxDetailListTable::Get(pElement)->GetName());
        return names;
    }

    // Declared ahead of the refresh handler, so it exists before the handler is constructed and is
    // destroyed after it.
    RefreshHandler::NodeConstants m_nodeConstants;
    ModuleTestDocument m_document;
    ModuleTestDocument::DetailList m_first;
    ModuleTestDocument::DetailList m_second;
    // Declared after the document, so the panel and its tree go away while the document still
    // exists.
    ox::OxModelViewDlg m_panel{L"oxModelViewDlgTest"};
    RefreshHandler m_refresh;
    ox::OxDetailListModelViewDlgContextMenuEventHandler m_contextMenu;
    ModelViewDlgEventArgs m_args;
    // Answers the dialogs from a queue and records each call. Answers must be queued before the
    // entry is triggered, because the dialog is asked for during the trigger.
    tolv::ScriptedDialogProvider m_dialogs;
};

TEST_F(ModelViewDlgTableActions, TheMenuIsReplacedOnlyForASingleSelectedTable)
{
    struct Case
    {
        const char* name;
        std::function<void()> select;
        QStringList expected;
    };
    const QStringList own = {"刷新"};
    const QStringList tableEntries = {"复制(&C)", "重命名(&R)", "导出excel表", "删除(&D)"};
    // The selections are stored as functions and run inside the loop, each just before its menu is
    // opened. Were they run while the table is built, only the last one would be in effect for all
    // rows.
    const Case cases[] = {
        {"one table", [&] { Select({ItemOf("A表")}); }, tableEntries},
        {"two tables",
         [&] {
             Select({ItemOf("A表"), ItemOf("B表")});
         },
         own},
        {"the node itself", [&] { Select({Root()}); }, own},
        {"nothing", [&] { Select({}); }, own},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.select();
        QMenu menu;
        // Stands for an entry that the panel put there itself. For one selected table it has to
        // disappear, and in the other rows it has to remain the only entry.
        menu.addAction("刷新");
        m_args.pMenu = &menu;
        m_contextMenu.On(&m_args);
        EXPECT_EQ(ActionTexts(menu), c.expected);
    }
}

TEST_F(ModelViewDlgTableActions, RenameStoresTheTrimmedNameInTableTemplateAndItem)
{
    Select({ItemOf("A表")});
    // The answer 1 accepts the input box. The blanks around the name must be gone in the table, in
    // the template and in the tree item.
    m_dialogs.QueueInputBoxAnswer(1, L"  新表  ");
    Trigger("重命名(&R)");

    EXPECT_EQ(m_first.pTable->GetName(), L"新表");
    EXPECT_EQ(m_first.pTemplate->GetName(), L"新表");
    // The tree is not rebuilt by the test, so the handler has to relabel the item itself.
    EXPECT_NE(ItemOf("新表"), nullptr);
    // The rename opens a transaction of its own here and must have closed it by the time it
    // returns.
    EXPECT_FALSE(tolv::IUserTransaction::IsInUserTransaction(m_document.Get(), nullptr));
}

TEST_F(ModelViewDlgTableActions, RenameRefusesAnInvalidNameWithTheChecksMessage)
{
    Select({ItemOf("A表")});
    // This name already belongs to the second list, so the check refuses it. The second queued
    // answer is for the message box that follows.
    m_dialogs.QueueInputBoxAnswer(1, L"B表");
    m_dialogs.QueueMessageBoxAnswer(1);
    Trigger("重命名(&R)");

    EXPECT_EQ(m_first.pTable->GetName(), L"A表");
    // Asserted because the next lines index both calls: first the input box, then the message box
    // with the reason.
    ASSERT_EQ(m_dialogs.GetCalls().size(), 2u);
    EXPECT_EQ(m_dialogs.GetCalls()[0].title, L"重命名明细表");
    EXPECT_EQ(m_dialogs.GetCalls()[0].text, L"明细表的新名字：");
    EXPECT_EQ(m_dialogs.GetCalls()[1].title, L"重命名明细表");
    // The wording belongs to the name check, so only its presence is tested here.
    EXPECT_FALSE(m_dialogs.GetCalls()[1].text.empty());
    EXPECT_EQ(m_dialogs.GetCalls()[1].buttonSet, 1);
}

TEST_F(ModelViewDlgTableActions, RenameToItsOwnNameChangesNothingAndSaysNothing)
{
    struct Case
    {
        const wchar_t* entered;
        std::wstring name;    // of the first list afterwards
        std::size_t messages; // message boxes shown
        bool modified;        // the document afterwards
    };
    // The rows run on one fixture and build on each other. The own name with blanks is accepted
    // silently, the second list's name is refused with one message, and only the last row really
    // renames, so the first two still find the list as A表.
    const Case cases[] = {
        {L" A表 ", L"A表", 0, false},
        {L"B表", L"A表", 1, false},
        {L"C表", L"C表", 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(tolv::StringUtil::ToString(c.entered));
        m_dialogs.ClearCalls();
        // Building the fixture or an earlier row may have marked the document as modified.
        // Clearing the mark here ties the check below to this rename alone.
        dynamic_cast<tolv::Document*>(m_document.Get())->SetModified(false);
        // Selects by the current name, so a row does not depend on the list still having its first
        // name.
        Select({ItemOf(QString::fromStdWString(m_first.pTable->GetName()))});
        m_dialogs.QueueInputBoxAnswer(1, c.entered);
        if (c.messages > 0)
            m_dialogs.QueueMessageBoxAnswer(1);
        Trigger("重命名(&R)");
        EXPECT_EQ(m_first.pTable->GetName(), c.name);
        EXPECT_EQ(m_first.pTemplate->GetName(), c.name);
        // The input box itself counts as one call: the refused row gives 1 + 1 = 2, the others 1.
        EXPECT_EQ(m_dialogs.GetCalls().size(), 1 + c.messages);
        EXPECT_EQ(m_document.Get()->IsModified(), c.modified);
    }
}

TEST_F(ModelViewDlgTableActions, RenameInsideAnOpenTransactionLeavesItToItsOwner)
{
    Select({ItemOf("A表")});
    // Opened before the rename, so the handler finds a transaction already running on the
    // document.
    tolv::OwnerPtr<tolv::IUserTransaction> opOuter =
        tolv::IUserTransaction::Create(m_document.Get(), L"外部", true);
    m_dialogs.QueueInputBoxAnswer(1, L"新表");
    Trigger("重命名(&R)");

    EXPECT_FALSE(opOuter->IsCommitted());
    EXPECT_EQ(m_first.pTable->GetName(), L"新表");
    // Letting go of the outer transaction without a commit rolls it back, and the rename with it.
    // Had the handler committed the change on its own, the name would stay 新表.
    opOuter.reset();
    EXPECT_EQ(m_first.pTable->GetName(), L"A表");
}

TEST_F(ModelViewDlgTableActions, CancellingTheRenameChangesNothing)
{
    Select({ItemOf("A表")});
    // The answer 0 cancels although a valid new name was typed, so the result has to depend on the
    // answer and not on the text.
    m_dialogs.QueueInputBoxAnswer(0, L"新表");
    Trigger("重命名(&R)");
    EXPECT_EQ(m_first.pTable->GetName(), L"A表");
    EXPECT_NE(ItemOf("A表"), nullptr);
}

TEST_F(ModelViewDlgTableActions, CopyMakesATableWithItsOwnCopyOfTheTemplate)
{
    // Asked for before the copy is made, since afterwards this name is taken and the same question
    // would give another one.
    const std::wstring expectedName = ox::OxDetailListUtil::GetAvailableTableName(m_document.Get(), L"A表");
    ASSERT_FALSE(expectedName.empty());
    Select({ItemOf("A表")});
    Trigger("复制(&C)");

    const std::vector<std::wstring> names = TableNames();
    ASSERT_EQ(names.size(), 3u);
    // The new table comes after the two of the fixture, hence index 2. The size check above keeps
    // this access within range.
    const std::wstring copyName = names[2];
    EXPECT_EQ(copyName, expectedName);
    EXPECT_NE(copyName, L"A表");
    EXPECT_NE(copyName, L"B表");
    tolv::IElement* pCopyElement = m_document.Get()->GetElementsByCategory(
        tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW)[2];
    const ox::IOxDetailListTable* pCopy = ox::IOxDetailListTable::Get(pCopyElement);
    // If the copy shared the template, renaming one of the two tables would also change the
    // template of the other.
    EXPECT_NE(pCopy->GetTemplateId(), m_first.pTemplate->GetElementId());
    tolv::IElement* pCopiedTemplate = m_document.Get()->GetElement(pCopy->GetTemplateId());
    ASSERT_NE(pCopiedTemplate, nullptr);
    const auto* pCopiedTemplateObject = dynamic_cast<const ox::IOxDetailListTemplate*>(
        tolv::quick_cast<tolv::IGenericElement>(pCopiedTemplate)->GetExternalObject());
    ASSERT_NE(pCopiedTemplateObject, nullptr);
    EXPECT_EQ(pCopiedTemplateObject->GetName(), copyName);
    // The source must come out untouched: its name, its template's name and the link between them.
    EXPECT_EQ(m_first.pTable->GetName(), L"A表");
    EXPECT_EQ(m_first.pTemplate->GetName(), L"A表");
    EXPECT_EQ(m_first.pTable->GetTemplateId(), m_first.pTemplate->GetElementId());
    EXPECT_FALSE(tolv::IUserTransaction::IsInUserTransaction(m_document.Get(), nullptr));
    // The panel shows it at its next refresh.
    EXPECT_EQ(Root()->childCount(), 2);
}

// Stands in for a command of the module that is not written yet: notes each run with the
// number of journal entries at that moment.
class RecordingCommand : public tolv::CommandBase
{
public:
    RecordingCommand(const std::wstring& id, std::vector<std::wstring>& runs)
        : tolv::CommandBase(id), m_runs(runs)
    {
    }
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters&) override
    {
        // The number of entries is read while the command runs, not when it is sent. That makes
        // the order of journalling and execution visible in the recorded text.
        m_runs.push_back(GetCommandId() + L" after " +
                         std::to_wstring(tolv::JournalUtils::GetRecordedCommandIds().size()) +
                         L" journal entries");
        return nullptr;
    }

private:
    // Refers to the list of the test, so the command must be unregistered before that list goes
    // out of scope.
    std::vector<std::wstring>& m_runs;
};

TEST_F(ModelViewDlgTableActions, DeleteAndExportSendTheirCommandsAndDeleteIsJournalledFirst)
{
    tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
    std::vector<std::wstring> runs;
    for (const wchar_t* id : {L"oxRemoveDetailList", L"oxExportDetailList"})
        pCommandManager->RegisterCommand(L"Test", tolv::MakeOwner<RecordingCommand>(id, runs));

    // Three commands are sent before any event is processed: removal by menu, export by menu and
    // removal by key. The two removals are journalled at once and the export is not, so there are
    // 2 entries when the first command finally runs, and all three report 2.
    Select({ItemOf("B表")});
    Trigger("删除(&D)");
    Trigger("导出excel表");
    ox::OxDetailListModelViewDlgDeleteKeyEventHandler deleteKey;
    deleteKey.On(&m_args);
    // With only the parent node selected the Delete key has no table to act on, so this call must
    // add neither a journal entry nor a command.
    Select({Root()});
    deleteKey.On(&m_args);
    // Sent commands wait in the event queue. Without this line the list of runs would still be
    // empty.
    QCoreApplication::processEvents();

    EXPECT_EQ(tolv::JournalUtils::GetRecordedCommandIds(),
              (std::vector<std::wstring>{L"oxRemoveDetailList", L"oxRemoveDetailList"}));
    EXPECT_EQ(runs, (std::vector<std::wstring>{L"oxRemoveDetailList after 2 journal entries",
                                               L"oxExportDetailList after 2 journal entries",
                                               L"oxRemoveDetailList after 2 journal entries"}));
    // The registered commands hold a reference to the local list, and the manager outlives this
    // test.
    for (const wchar_t* id : {L"oxRemoveDetailList", L"oxExportDetailList"})
        pCommandManager->UnregisterCommand(id);
}

// The panel's events of any other type than 1 are not the handlers' business: on a selected
// table no menu entry is added, no removal is journalled or sent, no viewer opens.
TEST_F(ModelViewDlgTableActions, EventsOfAnotherTypeThanOneDoNothing)
{
    oxsheet::RegisterSheetControls();
    std::vector<std::wstring> runs;
    tolv::ICommandManager::Get()->RegisterCommand(
        L"Test", tolv::MakeOwner<RecordingCommand>(L"oxRemoveDetailList", runs));
    ox::OxDetailListModelViewDlgDeleteKeyEventHandler deleteKey;
    ox::OxDetailListModelViewDlgDoubleClickEventHandler doubleClick;
    // A table is selected and also set as the clicked item, so each handler would have work to do
    // for type 1. Only the event type can be the reason that nothing happens.
    Select({ItemOf("A表")});
    m_args.pItem = ItemOf("A表");
    // The values on either side of the accepted type 1.
    for (int eventType : {0, 2})
    {
        SCOPED_TRACE(eventType);
        m_args.eventType = eventType;
        QMenu menu;
        menu.addAction("刷新");
        m_args.pMenu = &menu;
        m_contextMenu.On(&m_args);
        EXPECT_EQ(ActionTexts(menu), QStringList{"刷新"});
        deleteKey.On(&m_args);
        bool viewerShown = false;
        // Cleared both when a window is found and when the watcher gives up, so the waiting loop
        // below ends in either case.
        bool watching = true;
        // Set up before the double click, because a modal window would keep that call from
        // returning. Closing it in the callback lets a wrong result fail the test instead of
        // hanging it.
        oxtest::WhenModalShown(
            [&](QWidget* pModal)
            {
                viewerShown = true;
                watching = false;
                pModal->close();
            },
            100, [&]() { watching = false; });
        doubleClick.On(&m_args);
        // A watcher that found nothing runs out here, not in a later test.
        while (watching)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(viewerShown);
    }
    // Gives a wrongly sent removal the chance to run, otherwise the empty list of runs would prove
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(tolv::JournalUtils::GetRecordedCommandIds().empty());
    EXPECT_TRUE(runs.empty());
    tolv::ICommandManager::Get()->UnregisterCommand(L"oxRemoveDetailList");
}

TEST_F(ModelViewDlgTableActions, ADoubleClickOutsideATableItemOpensNothing)
{
    ox::OxDetailListModelViewDlgDoubleClickEventHandler doubleClick;
    QTreeWidgetItem disabled(QStringList{"A表"});
    // Carries the id of a real table, so being disabled is the only thing that keeps this item
    // from opening.
    disabled.setData(0, ox::ModelViewElementIdRole, qlonglong(m_first.pTable->GetElementId().AsInt64()));
    disabled.setDisabled(true);
    QTreeWidgetItem withoutId(QStringList{"A表"});
    QTreeWidgetItem notATable(QStringList{"模板"});
    // A valid element id, but of a template. The handler has to look at what the element is and
    // not just whether it exists.
    notATable.setData(0, ox::ModelViewElementIdRole, qlonglong(m_first.pTemplate->GetElementId().AsInt64()));
    WarningLog::Clear();
    // The cast gives all entries one type, which a braced list in a range loop needs. The null
    // item stands for a double click that hits no item.
    for (QTreeWidgetItem* pItem : {&disabled, &withoutId, &notATable, static_cast<QTreeWidgetItem*>(nullptr)})
    {
        m_args.pItem = pItem;
        doubleClick.On(&m_args);
    }
    EXPECT_TRUE(WarningLog::Messages().empty());
    doubleClick.On(nullptr);
    // Clicking beside a table is ordinary use and stays silent, while missing event arguments are
    // reported once.
    EXPECT_EQ(WarningLog::Messages().size(), 1u);
}

} // namespace

TEST_F(ModelViewDlgTableActions, ADoubleClickOnATableShowsItInTheViewerUntilClosed)
{
    oxsheet::RegisterSheetControls();
    ox::OxDetailListModelViewDlgDoubleClickEventHandler doubleClick;
    QPointer<QWidget> shown;
    bool isViewer = false;
    QString title;
    bool showsTable = false;
    // The callback runs while the double click is still being handled. All facts about the window
    // are collected in it, because the window no longer exists when the handler returns.
    oxtest::WhenModalShown(
        [&](QWidget* pModal)
        {
            // The guarded pointer turns null when the window is destroyed, which is how the last
            // check sees that it was not merely hidden.
            shown = pModal;
            isViewer = qobject_cast<ox::OxDetailListWidgetOperaterDlg*>(pModal) != nullptr;
            title = pModal->windowTitle();
            showsTable = pModal->findChild<ox::OxDetailListWidget*>() != nullptr;
            pModal->close();
        });
    // The handler works on the item in the arguments, so no selection is made here.
    m_args.pItem = ItemOf("B表");
    WarningLog::Clear();
    doubleClick.On(&m_args);

    EXPECT_TRUE(isViewer);
    EXPECT_EQ(title, QStringLiteral("明细表"));
    EXPECT_TRUE(showsTable);
    EXPECT_TRUE(WarningLog::Messages().empty());
    // Closed and gone once the double click is handled.
    EXPECT_TRUE(shown.isNull());
}

TEST_F(ModelViewDlgTableActions, ACopyThatFailsLeavesNothingBehindAlsoInsideAnOuterTransaction)
{
    // A table whose template id names another table: the copy made of that is no template.
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opBreak =
            tolv::IUserTransaction::Create(m_document.Get(), L"损坏", true);
        // The id belongs to an existing element, so copying it can succeed. The failure comes only
        // when the result turns out not to be a template, and by then there is something to undo.
        m_first.pTable->SetTemplateId(m_second.pTable->GetElementId());
        opBreak->Commit();
    }
    // Taken after the damage is committed, so any difference later comes from the copy alone.
    const std::size_t elementCount = m_document.Get()->GetElementCount();
    Select({ItemOf("A表")});
    Trigger("复制(&C)");
    EXPECT_EQ(m_document.Get()->GetElementCount(), elementCount);
    EXPECT_FALSE(tolv::IUserTransaction::IsInUserTransaction(m_document.Get(), nullptr));

    tolv::OwnerPtr<tolv::IUserTransaction> opOuter =
        tolv::IUserTransaction::Create(m_document.Get(), L"外部", true);
    // A pending change of the outer transaction. The failed copy has to undo its own elements
    // without taking this name back or closing the transaction.
    m_second.pTable->SetName(L"外部改名");
    // The first attempt has left its own messages, so the check below needs a log that starts with
    // the second one.
    WarningLog::Clear();
    Trigger("复制(&C)");
    EXPECT_EQ(m_document.Get()->GetElementCount(), elementCount);
    EXPECT_FALSE(opOuter->IsCommitted());
    EXPECT_EQ(m_second.pTable->GetName(), L"外部改名");
    EXPECT_EQ(WarningLog::Messages(), (std::vector<std::wstring>{L"明细表模板复制失败"}));
}

TEST_F(ModelViewDlgTableActions, ACopyWithoutAnAvailableNameIsAWarningAndWritesNothing)
{
    // Empties only the text in the tree, while the table in the document keeps its name. The
    // warning expected below shows that the copy takes its base name from the item.
    ItemOf("A表")->setText(0, "");
    const std::size_t elementCount = m_document.Get()->GetElementCount();
    // Picked by position, since ItemOf can no longer find this item under its name.
    Select({Root()->child(0)});
    WarningLog::Clear();
    Trigger("复制(&C)");
    EXPECT_EQ(m_document.Get()->GetElementCount(), elementCount);
    const std::vector<std::wstring> warnings = WarningLog::Messages();
    ASSERT_FALSE(warnings.empty());
    // Only the last message is fixed. Others may come before it, which is why the list is checked
    // for being non-empty first.
    EXPECT_EQ(warnings.back(), L"没有可用的明细表名称");
}
