/*
 * Checks how the detail list node in the model view tree is brought into line with the tables of a
 * document. The first fixture calls the refresh handler on a bare tree, mostly without a panel,
 * and looks at the resulting items. The second registers the handler and the change filter with a
 * real panel, changes the document and runs the refresh the panel has queued. In both, a mark
 * stored on the items shows whether a refresh kept an item or built a new one.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "Event/OxDetailListChangeEventElementFilter.h"
#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IOxDetailListTable.h"
#include "IUserTransaction.h"
#include "ModelViewDlgEventArgs.h"
#include "ModuleTestDocument.h"
#include "OxDetailListUiUtils.h"
#include "OxModelViewDlg.h"
#include "ScriptedDialogProvider.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

using Handler = ox::OxDetailListModelViewDlgRefreshEventHandler;
// Has to differ from the roles the handler writes, otherwise a refresh could overwrite the mark.
constexpr int ItemMarkRole = Qt::UserRole + 900;

struct ChildItem
{
    QString text;
    qlonglong id;
    bool operator==(const ChildItem& other) const { return text == other.text && id == other.id; }
};

// Lets GoogleTest print readable items when a comparison of child lists fails. It must stay in the
// namespace of ChildItem to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const ChildItem& item)
{
    return out << item.text.toStdString() << " #" << item.id;
}

// Renames the table in a transaction of its own, as a change made outside the panel.
void RenameTable(const ModuleTestDocument& document, const ModuleTestDocument::DetailList& list,
                 const std::wstring& name)
{
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(document.Get(), L"改名", true);
    list.pTable->SetName(name);
    opTransaction->Commit();
}

class ModelViewDlgRefresh : public ::testing::Test
{
protected:
    std::vector<tolv::IElement*> Tables() const
    {
        return m_document.Get()->GetElementsByCategory(
            tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW);
    }
    // Reads the tables from the document on each call and goes straight to the building step, so
    // neither the event type nor the active document matters here.
    void Refresh() { m_handler.BuildDetailListObjectWidgetItems(&m_tree, Tables()); }
    QTreeWidgetItem* Root() { return m_handler.FindTopLevelItemByText(&m_tree, "明细表"); }
    // Gives an empty list if the node is missing, and checks on the way that each child is marked
    // as a detail list table.
    std::vector<ChildItem> Children()
    {
        std::vector<ChildItem> children;
        QTreeWidgetItem* pRoot = Root();
        for (int i = 0; pRoot && i < pRoot->childCount(); ++i)
        {
            QTreeWidgetItem* pChild = pRoot->child(i);
            EXPECT_EQ(pChild->data(0, ox::ModelViewItemKindRole).toInt(), ox::DetailListTableItemKind);
            children.push_back({pChild->text(0), pChild->data(0, ox::ModelViewElementIdRole).toLongLong()});
        }
        return children;
    }
    qlonglong IdOf(const ModuleTestDocument::DetailList& list) const
    {
        return list.pTable->GetElementId().AsInt64();
    }

    Handler::NodeConstants m_nodeConstants;
    ModuleTestDocument m_document;
    QTreeWidget m_tree;
    Handler m_handler;
};

TEST_F(ModelViewDlgRefresh, ListsOneItemPerDistinctNameSortedUnderAnExpandedNode)
{
    // Five tables share three shown names. For equal names the id of the table added first is
    // expected, so secondA does not appear. A table without a name is shown as "未命名" and therefore
    // shares its item with the table really called that.
    const auto b = m_document.AddDetailList(L"B表");
    const auto a = m_document.AddDetailList(L"A表");
    const auto secondA = m_document.AddDetailList(L"A表");
    const auto unnamed = m_document.AddDetailList(L"");
    const auto namedUnnamed = m_document.AddDetailList(L"未命名");
    (void)secondA;
    (void)namedUnnamed;

    Refresh();

    ASSERT_EQ(m_tree.topLevelItemCount(), 1);
    EXPECT_TRUE(Root()->isExpanded());
    EXPECT_FALSE(Root()->icon(0).isNull());
    // The node itself carries no item kind, which sets it apart from the table items below it.
    EXPECT_FALSE(Root()->data(0, ox::ModelViewItemKindRole).isValid());
    EXPECT_EQ(Children(),
              (std::vector<ChildItem>{{"A表", IdOf(a)}, {"B表", IdOf(b)}, {"未命名", IdOf(unnamed)}}));
}

TEST_F(ModelViewDlgRefresh, KeepsMatchingItemsAndReplacesThoseRenamedElsewhere)
{
    const auto a = m_document.AddDetailList(L"A表");
    const auto b = m_document.AddDetailList(L"B表");
    Refresh();
    // A mark on each item tells a kept item from a new one; an address could be reused.
    Root()->child(0)->setData(0, ItemMarkRole, "A");
    Root()->child(1)->setData(0, ItemMarkRole, "B");

    // Renamed through the panel: the item's text already says so.
    RenameTable(m_document, a, L"C表");
    // Items are matched by their text. As this one already reads "C表", the refresh finds the
    // renamed table for it and keeps the item with its mark.
    Root()->child(0)->setText(0, "C表");
    // Renamed elsewhere.
    RenameTable(m_document, b, L"D表");
    // The second item still reads "B表", which no table is called any more, so it is removed and an
    // unmarked item for "D表" takes its place.
    Refresh();

    EXPECT_EQ(Children(), (std::vector<ChildItem>{{"C表", IdOf(a)}, {"D表", IdOf(b)}}));
    EXPECT_EQ(Root()->child(0)->data(0, ItemMarkRole).toString(), "A");
    EXPECT_FALSE(Root()->child(1)->data(0, ItemMarkRole).isValid());
}

TEST_F(ModelViewDlgRefresh, RemovesASecondItemOfTheSameNameAndUpdatesTheFirstOnesId)
{
    const auto a = m_document.AddDetailList(L"A表");
    // Builds by hand a state with two items for one name, which the handler does not produce from
    // the tables itself.
    QTreeWidgetItem* pRoot = new QTreeWidgetItem(QStringList{"明细表"});
    m_tree.addTopLevelItem(pRoot);
    for (int i = 0; i < 2; ++i)
    {
        QTreeWidgetItem* pChild = new QTreeWidgetItem(pRoot, QStringList{"A表"});
        pChild->setData(0, ox::ModelViewItemKindRole, ox::DetailListTableItemKind);
        // The ids 900 and 901 are not read from the table; the refresh has to replace the one on
        // the item it keeps.
        pChild->setData(0, ox::ModelViewElementIdRole, qlonglong(900 + i));
    }
    pRoot->child(0)->setData(0, ItemMarkRole, "first");

    Refresh();

    EXPECT_EQ(Children(), (std::vector<ChildItem>{{"A表", IdOf(a)}}));
    EXPECT_EQ(Root()->child(0)->data(0, ItemMarkRole).toString(), "first");
}

TEST_F(ModelViewDlgRefresh, ADocumentWithoutTablesLosesTheNode)
{
    // A node of another kind, which must survive the removal of the detail list node.
    QTreeWidgetItem* pOther = new QTreeWidgetItem(QStringList{"楼层"});
    m_tree.addTopLevelItem(pOther);
    m_tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"明细表"}));
    Refresh();
    ASSERT_EQ(m_tree.topLevelItemCount(), 1);
    EXPECT_EQ(m_tree.topLevelItem(0), pOther);
}

TEST_F(ModelViewDlgRefresh, ActsOnPanelEventsOfTypeOneForTheCurrentDocument)
{
    m_document.AddDetailList(L"A表");
    ox::OxModelViewDlg panel(L"oxModelViewDlgTest");
    // The event arguments carry a panel but no document, so the handler works on the document that
    // is active.
    tolv::IDocumentManager::Get()->ActivateDocument(m_document.Get());
    ModelViewDlgEventArgs args;
    args.pModelViewDlg = &panel;
    QTreeWidget* pTree = panel.GetTreeWidget();
    // Starts from an empty tree, so that a node found later can only come from the handler.
    pTree->clear();

    // The type to be ignored comes first; after an event of type 1 the node would exist and the
    // check for its absence would mean nothing.
    args.eventType = 2;
    m_handler.On(&args);
    EXPECT_EQ(m_handler.FindTopLevelItemByText(pTree, "明细表"), nullptr);

    args.eventType = 1;
    m_handler.On(&args);
    QTreeWidgetItem* pRoot = m_handler.FindTopLevelItemByText(pTree, "明细表");
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->childCount(), 1);
}

// The application's panel watching the document, with the module's refresh handler and change
// filter: each change of the document's tables is followed by the refresh the panel runs.
class ModelViewPanelReconciliation : public ::testing::Test
{
protected:
    // The order matters: the tests find both items right after this, without a refresh of their
    // own, so the tree is filled by SetDocument. The tables, the active document, the handler and
    // the filter must be in place before that.
    void SetUp() override
    {
        m_a = m_document.AddDetailList(L"A表");
        m_b = m_document.AddDetailList(L"B表");
        tolv::IDocumentManager::Get()->ActivateDocument(m_document.Get());
        m_panel.AddRefreshEventHandler(&m_handler);
        // Ownership of the filter goes to the panel, while the filter keeps a plain pointer back
        // to the panel whose flag it raises.
        m_panel.AddChangeEventElementFilter(tolv::MakeOwner<ox::OxDetailListChangeEventElementFilter>(
            &m_panel, L"OxDetailListChangeEventElementFilter"));
        m_panel.SetDocument(m_document.Get());
    }
    // The panel was given only a pointer to the handler. The handler is declared after the panel
    // and so destroyed before it, hence it is taken out while both still exist.
    void TearDown() override { m_panel.RemoveRefreshEventHandler(&m_handler); }

    // Runs the refresh the panel queued after a change; false when it queued none.
    bool RunQueuedRefresh()
    {
        if (!m_panel.IsRefreshPending())
            return false;
        // Called directly, so the test does not depend on an event loop to deliver the refresh.
        m_panel.Refresh();
        return true;
    }
    QTreeWidgetItem* Root() { return m_handler.FindTopLevelItemByText(m_panel.GetTreeWidget(), "明细表"); }
    QStringList Names()
    {
        QStringList names;
        // Looks the node up anew in each pass and gives an empty list when there is none.
        for (int i = 0; Root() && i < Root()->childCount(); ++i)
            names << Root()->child(i)->text(0);
        return names;
    }
    QTreeWidgetItem* ItemOf(const QString& name)
    {
        for (int i = 0; Root() && i < Root()->childCount(); ++i)
        {
            if (Root()->child(i)->text(0) == name)
                return Root()->child(i);
        }
        return nullptr;
    }
    // Marks each item, so that a kept item can be told from a new one at the same address.
    void MarkItems()
    {
        // The mark is the text the item has now, which IsKept later compares with the expected
        // name. The node must exist.
        for (int i = 0; i < Root()->childCount(); ++i)
            Root()->child(i)->setData(0, ItemMarkRole, Root()->child(i)->text(0));
    }
    bool IsKept(QTreeWidgetItem* pBefore, const QString& name)
    {
        // The address is compared first: if the old item was deleted, the check ends there and
        // pBefore is not dereferenced. The mark then rules out a new item that happens to sit at
        // the same address.
        return ItemOf(name) == pBefore && pBefore->data(0, ItemMarkRole).toString() == name;
    }
    void Remove(const QString& name)
    {
        // The answer must be queued before the removal, which asks for confirmation in a message
        // box; after answer 1 the list is gone.
        m_dialogs.QueueMessageBoxAnswer(1);
        ox::DetailListUiUtils::RemoveDetailList(ItemOf(name));
    }

    Handler::NodeConstants m_nodeConstants;
    ModuleTestDocument m_document;
    ModuleTestDocument::DetailList m_a;
    ModuleTestDocument::DetailList m_b;
    ox::OxModelViewDlg m_panel{L"oxModelViewDlgTest"};
    Handler m_handler;
    tolv::ScriptedDialogProvider m_dialogs;
};

TEST_F(ModelViewPanelReconciliation, AddedRemovedAndRenamedListsChangeOnlyTheirOwnItems)
{
    ASSERT_EQ(Names(), (QStringList{"A表", "B表"}));
    MarkItems();
    QTreeWidgetItem* pA = ItemOf("A表");
    QTreeWidgetItem* pB = ItemOf("B表");

    const auto c = m_document.AddDetailList(L"C表");
    ASSERT_TRUE(RunQueuedRefresh());
    EXPECT_EQ(Names(), (QStringList{"A表", "B表", "C表"}));
    EXPECT_TRUE(IsKept(pA, "A表"));
    EXPECT_TRUE(IsKept(pB, "B表"));
    EXPECT_EQ(ItemOf("C表")->data(0, ox::ModelViewElementIdRole).toLongLong(),
              c.pTable->GetElementId().AsInt64());

    // Marks again because the item for "C表" was created after the first marking.
    MarkItems();
    QTreeWidgetItem* pC = ItemOf("C表");
    Remove("B表");
    ASSERT_TRUE(RunQueuedRefresh());
    EXPECT_EQ(Names(), (QStringList{"A表", "C表"}));
    EXPECT_TRUE(IsKept(pA, "A表"));
    EXPECT_TRUE(IsKept(pC, "C表"));

    // Only the table is renamed and the item's text stays "A表", so the refresh replaces the item
    // instead of keeping it. The new one has no mark but carries the id of the same table.
    RenameTable(m_document, m_a, L"D表");
    ASSERT_TRUE(RunQueuedRefresh());
    EXPECT_EQ(Names(), (QStringList{"C表", "D表"}));
    EXPECT_TRUE(IsKept(pC, "C表"));
    EXPECT_FALSE(ItemOf("D表")->data(0, ItemMarkRole).isValid());
    EXPECT_EQ(ItemOf("D表")->data(0, ox::ModelViewElementIdRole).toLongLong(),
              m_a.pTable->GetElementId().AsInt64());
}

TEST_F(ModelViewPanelReconciliation, RemovingTheLastListTakesTheNodeAway)
{
    QTreeWidgetItem* pOther = new QTreeWidgetItem(QStringList{"楼层"});
    m_panel.GetTreeWidget()->addTopLevelItem(pOther);
    // With one list left the node has to stay; only the second removal takes it away, and the
    // unrelated node remains.
    Remove("A表");
    ASSERT_TRUE(RunQueuedRefresh());
    EXPECT_EQ(Names(), QStringList{"B表"});
    Remove("B表");
    ASSERT_TRUE(RunQueuedRefresh());
    EXPECT_EQ(Root(), nullptr);
    ASSERT_EQ(m_panel.GetTreeWidget()->topLevelItemCount(), 1);
    EXPECT_EQ(m_panel.GetTreeWidget()->topLevelItem(0), pOther);
}

TEST_F(ModelViewPanelReconciliation, AChangeOfAnotherElementQueuesNoRefreshAndKeepsEveryItem)
{
    MarkItems();
    QTreeWidgetItem* pA = ItemOf("A表");
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(m_document.Get(), L"加构件", true);
    // The filter sees an element that is no table and leaves the panel's flag low, so no refresh
    // is queued.
    m_document.AddInstance(tolv::BuiltInCategoryUniIdentities::BICU_CONSTRUCTION_MACHINERY, L"塔吊");
    opTransaction->Commit();
    EXPECT_FALSE(RunQueuedRefresh());
    // Even a refresh nobody asked for must keep the items when the tables are unchanged.
    m_panel.Refresh();
    EXPECT_TRUE(IsKept(pA, "A表"));
    EXPECT_EQ(Names(), (QStringList{"A表", "B表"}));
}

} // namespace
