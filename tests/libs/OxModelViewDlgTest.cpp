/*
 * Drives the model view panel through its public interface and checks what reaches its handlers
 * and filters. Logging handlers store the arguments of the events they get, and a category filter
 * raises the panel's refresh flag when a shear wall comes by. Tests cover lookup by id,
 * registration, filter ownership, simulated mouse and key input, and handlers that vanish during a
 * call. The last test follows the whole path: a committed transaction reaches the filter, the flag
 * makes a refresh pending, and the event loop delivers it once.
 */
#include "OxModelViewDlg.h"
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "IElementParameters.h"
#include "IInstance.h"
#include "IParameter.h"
#include "IUserTransaction.h"
#include "StrovinCategoryUniIdentities.h"
#include "TestModel.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace
{

using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;

// Remembers what each event brought.
struct EventLog
{
    int count = 0;
    // Stays -1 until the first event arrives.
    int eventType = -1;
    ox::IModelViewDlg* pPanel = nullptr;
    QTreeWidgetItem* pItem = nullptr;
    QMenu* pMenu = nullptr;
    // Optional action run inside the event, used to change the panel's handlers while it is
    // calling them.
    std::function<void()> onEvent;

    // Adds to the count but keeps only the arguments of the latest event. The callback runs last,
    // so it finds the log already up to date.
    void Record(ox::IOxModelViewDlgEventArgs* pArgs)
    {
        ++count;
        eventType = pArgs->GetEventType();
        pPanel = pArgs->GetModelViewDlg();
        pItem = pArgs->GetTreeWidgetItem();
        pMenu = pArgs->GetMenu();
        // Calling an empty std::function would throw, and most tests set no callback.
        if (onEvent)
            onEvent();
    }
};

// One body serves all four handler interfaces, because each has an On method taking the same
// argument type. The override makes the build fail for a base without it.
template <typename Base> struct LoggingHandler : Base
{
    EventLog log;
    void On(ox::IOxModelViewDlgEventArgs* pArgs) override { log.Record(pArgs); }
};

using RefreshHandler = LoggingHandler<ox::IOxModelViewDlgRefreshEventHandler>;
using ContextMenuHandler = LoggingHandler<ox::IOxModelViewDlgContextMenuEventHandler>;
using DoubleClickHandler = LoggingHandler<ox::IOxModelViewDlgDoubleClickEventHandler>;
using DeleteKeyHandler = LoggingHandler<ox::IOxModelViewDlgDeleteKeyEventHandler>;

// Raises the panel's flag for elements of one category; counts its own destruction.
class CategoryFilter : public ox::IOxChangeEventElementFilter
{
public:
    CategoryFilter(const std::wstring& name, ox::IModelViewDlg* pPanel, int* pDestroyed)
        : IOxChangeEventElementFilter(name), m_pPanel(pPanel), m_pDestroyed(pDestroyed)
    {
    }
    // Destruction is the visible sign of ownership: the tests read the counter to see when the
    // panel lets a filter go.
    ~CategoryFilter() override { ++*m_pDestroyed; }

    // Returns the state of the panel's flag, not whether this element matched. Once a shear wall
    // has raised the flag, the answer stays true for other elements until the flag is lowered.
    bool DoFilter(const tolv::IElement* pElement) override
    {
        ++calls;
        if (pElement && pElement->GetBasicInformation()->GetCategoryUid() == S::BICU_SHEAR_WALL)
            m_pPanel->SetNeedRefresh(true);
        return m_pPanel->IsNeedRefresh();
    }
    // Shows that the filter was asked, even when the element left the flag alone.
    int calls = 0;

private:
    ox::IModelViewDlg* m_pPanel;
    int* m_pDestroyed;
};

// The panel is a member, so each test gets a new one. It is constructed before SetUp runs, which
// means that warnings from its construction are cleared too.
class OxModelViewDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings(); }
    static std::size_t WarningCount()
    {
        return tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size();
    }

    ox::OxModelViewDlg panel{L"oxModelViewDlg"};
};

// Changes one height in a transaction of its own, so that each call ends in a separate commit for
// the panel to react to. The new value is set on the parameter object held here and goes back to
// the element through SetParameter before the commit.
void ChangeHeight(tolv::Document& doc, tolv::IElement* pElement, double height)
{
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(&doc, L"改高度", true);
    tolv::OwnerPtr<tolv::IParameter> opHeight =
        pElement->GetElementParameters()->GetParameterByUid(P::PARAM_HEIGHT);
    opHeight->SetValueAsDouble(height);
    pElement->GetElementParameters()->SetParameter(opHeight.get(), nullptr);
    opTransaction->Commit();
}

} // namespace

TEST_F(OxModelViewDlgTest, IsFoundByItsIdWhileItLives)
{
    EXPECT_EQ(ox::IModelViewDlg::Get(L"oxModelViewDlg"), &panel);
    EXPECT_EQ(ox::IModelViewDlg::Get(L"other"), nullptr);
    {
        // The inner scope ends this panel's life, after which its id must no longer be found.
        ox::OxModelViewDlg other(L"other");
        EXPECT_EQ(ox::IModelViewDlg::Get(L"other"), &other);
    }
    EXPECT_EQ(ox::IModelViewDlg::Get(L"other"), nullptr);
    EXPECT_NE(panel.GetTreeWidget(), nullptr);
}

TEST_F(OxModelViewDlgTest, KeepsEachHandlerOnceInOrderAndForgetsRemovedOnes)
{
    RefreshHandler refreshA, refreshB;
    ContextMenuHandler contextMenu;
    DoubleClickHandler doubleClick;
    DeleteKeyHandler deleteKey;
    panel.AddRefreshEventHandler(&refreshA);
    panel.AddRefreshEventHandler(&refreshB);
    // Adding a handler again must neither duplicate it nor move it behind refreshB.
    panel.AddRefreshEventHandler(&refreshA);
    panel.AddContextMenuEventHandler(&contextMenu);
    panel.AddDoubleClickEventHandler(&doubleClick);
    panel.AddDeleteKeyEventHandler(&deleteKey);
    panel.AddDeleteKeyEventHandler(nullptr);

    EXPECT_EQ(panel.GetRefreshEventHandlers(),
              (std::vector<ox::IOxModelViewDlgRefreshEventHandler*>{&refreshA, &refreshB}));
    EXPECT_EQ(panel.GetContextMenuEventHandlers().size(), 1u);
    EXPECT_EQ(panel.GetDoubleClickEventHandlers().size(), 1u);
    EXPECT_EQ(panel.GetDeleteKeyEventHandlers().size(), 1u);
    // The repeated refreshA and the null handler are the two irregular calls above, matching the
    // two warnings.
    EXPECT_EQ(WarningCount(), 2u);

    panel.RemoveRefreshEventHandler(&refreshA);
    panel.RemoveContextMenuEventHandler(&contextMenu);
    panel.RemoveDoubleClickEventHandler(&doubleClick);
    panel.RemoveDeleteKeyEventHandler(&deleteKey);
    // The handler is already gone, so this second removal has nothing left to take out.
    panel.RemoveDeleteKeyEventHandler(&deleteKey);
    EXPECT_EQ(panel.GetRefreshEventHandlers(),
              (std::vector<ox::IOxModelViewDlgRefreshEventHandler*>{&refreshB}));
    EXPECT_TRUE(panel.GetContextMenuEventHandlers().empty());
    EXPECT_TRUE(panel.GetDoubleClickEventHandlers().empty());
    EXPECT_TRUE(panel.GetDeleteKeyEventHandlers().empty());

    // The lists compared above could be right while calls still went astray, so a real event
    // confirms that refreshA is no longer reached.
    panel.Refresh();
    EXPECT_EQ(refreshA.log.count, 0);
    EXPECT_EQ(refreshB.log.count, 1);
}

TEST_F(OxModelViewDlgTest, OwnsItsFiltersAndRemovesThemByName)
{
    // Declared outside the inner scope because the filters still write to it when the panel is
    // destroyed at the end of that scope.
    int destroyed = 0;
    {
        ox::OxModelViewDlg other(L"other");
        other.AddChangeEventElementFilter(
            tolv::OwnerPtr<ox::IOxChangeEventElementFilter>(new CategoryFilter(L"A", &other, &destroyed)));
        other.AddChangeEventElementFilter(
            tolv::OwnerPtr<ox::IOxChangeEventElementFilter>(new CategoryFilter(L"B", &other, &destroyed)));
        EXPECT_EQ(other.GetChangeEventElementFilterNames(), (std::vector<std::wstring>{L"A", L"B"}));

        // A filter of a name already there replaces the older one.
        other.AddChangeEventElementFilter(
            tolv::OwnerPtr<ox::IOxChangeEventElementFilter>(new CategoryFilter(L"A", &other, &destroyed)));
        // Only the older A has died. Its replacement goes to the end, which turns the order A, B
        // into B, A.
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(other.GetChangeEventElementFilterNames(), (std::vector<std::wstring>{L"B", L"A"}));

        other.RemoveChangeEventElementFilter(L"B");
        other.RemoveChangeEventElementFilter(L"unknown");
        // Removing B raises the count from 1 to 2, and the unknown name adds nothing.
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(other.GetChangeEventElementFilterNames(), (std::vector<std::wstring>{L"A"}));
    }
    // The remaining A was destroyed together with its panel.
    EXPECT_EQ(destroyed, 3);
}

TEST_F(OxModelViewDlgTest, RaisesEachEventWithItsArguments)
{
    RefreshHandler refresh;
    ContextMenuHandler contextMenu;
    DoubleClickHandler doubleClick;
    DeleteKeyHandler deleteKey;
    panel.AddRefreshEventHandler(&refresh);
    panel.AddContextMenuEventHandler(&contextMenu);
    panel.AddDoubleClickEventHandler(&doubleClick);
    panel.AddDeleteKeyEventHandler(&deleteKey);
    // The tree passed as parent owns the item, so the test does not delete it.
    auto pItem = new QTreeWidgetItem(panel.GetTreeWidget(), {QString::fromUtf8("明细表")});
    panel.resize(300, 300);
    // The panel is sized and shown before the item's rectangle is asked for, so that the item has
    // a place on screen to click.
    panel.show();

    panel.Refresh();
    EXPECT_EQ(refresh.log.count, 1);
    EXPECT_EQ(refresh.log.eventType, ox::kModelViewDlgEventRaised);
    EXPECT_EQ(refresh.log.pPanel, &panel);

    QMenu menu;
    // Raising the event directly hands over a known menu without having to open a popup.
    panel.RaiseContextMenuEvent(&menu);
    EXPECT_EQ(contextMenu.log.pMenu, &menu);

    // A double click is a press and release followed by the double-click event.
    QWidget* viewport = panel.GetTreeWidget()->viewport();
    // visualItemRect answers in viewport coordinates, which is why the clicks go to the viewport
    // and not to the tree widget.
    const QPoint itemCentre = panel.GetTreeWidget()->visualItemRect(pItem).center();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, itemCentre);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, itemCentre);
    // Exactly one event: the single click sent first must not count as a double click.
    EXPECT_EQ(doubleClick.log.count, 1);
    EXPECT_EQ(doubleClick.log.pItem, pItem);

    QTest::keyClick(panel.GetTreeWidget(), Qt::Key_Delete);
    EXPECT_EQ(deleteKey.log.count, 1);
    EXPECT_EQ(deleteKey.log.eventType, ox::kModelViewDlgEventRaised);
}

TEST_F(OxModelViewDlgTest, HandlersMayRemoveOrDeleteEachOtherWhileCalled)
{
    RefreshHandler first;
    // Lives on the heap so that the first handler can delete it in the middle of the event.
    auto pSecond = new RefreshHandler();
    RefreshHandler third;
    // Runs while the panel is going through its handlers and takes away both the current one and
    // the next. Because first removes itself, a later Refresh does not run this callback again and
    // delete pSecond twice.
    first.log.onEvent = [&]()
    {
        panel.RemoveRefreshEventHandler(&first);
        delete pSecond;
    };
    panel.AddRefreshEventHandler(&first);
    panel.AddRefreshEventHandler(pSecond);
    panel.AddRefreshEventHandler(&third);

    panel.Refresh();
    EXPECT_EQ(first.log.count, 1);
    // The third handler must still get its turn, although the two before it disappeared during the
    // same round.
    EXPECT_EQ(third.log.count, 1);
    // The deleted handler was never removed: it is skipped from now on.
    EXPECT_EQ(panel.GetRefreshEventHandlers(),
              (std::vector<ox::IOxModelViewDlgRefreshEventHandler*>{&third}));
    panel.Refresh();
    EXPECT_EQ(third.log.count, 2);
}

TEST_F(OxModelViewDlgTest, RefreshesOnceAfterATransactionChangedAnElementAFilterCaresAbout)
{
    oxtest::TestModel model;
    tolv::IInstance* pWall = model.AddInstance(S::BICU_SHEAR_WALL, L"Q1", {{P::PARAM_HEIGHT, 3000}});
    tolv::IInstance* pBeam = model.AddInstance(S::BICU_FRAMED_BEAM, L"KL1", {{P::PARAM_HEIGHT, 600}});
    RefreshHandler refresh;
    int destroyed = 0;
    // The panel takes ownership below; this plain pointer is kept only to read the call count.
    auto pFilter = new CategoryFilter(L"walls", &panel, &destroyed);
    panel.AddRefreshEventHandler(&refresh);
    panel.AddChangeEventElementFilter(tolv::OwnerPtr<ox::IOxChangeEventElementFilter>(pFilter));
    panel.SetDocument(&model.Doc());
    // Attaching a document may raise a refresh of its own, so counting starts here.
    refresh.log.count = 0;

    ChangeHeight(model.Doc(), pBeam, 700);
    // The filter was asked about the beam but did not raise the flag, so no refresh is due.
    EXPECT_GT(pFilter->calls, 0);
    EXPECT_FALSE(panel.IsRefreshPending());

    // Two commits on the wall before the event loop runs must merge into one refresh.
    ChangeHeight(model.Doc(), pWall, 3300);
    ChangeHeight(model.Doc(), pWall, 3600);
    EXPECT_TRUE(panel.IsRefreshPending());
    // Nothing is delivered during the commit itself; the handler is called when the events are
    // processed.
    EXPECT_EQ(refresh.log.count, 0);
    QApplication::processEvents();
    EXPECT_EQ(refresh.log.count, 1);
    // The flag must be down again after the refresh, or DoFilter would go on answering true for
    // elements of other categories.
    EXPECT_FALSE(panel.IsNeedRefresh());

    // Deleted elements can't be asked about: the panel refreshes anyway.
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(&model.Doc(), L"删除", true);
        // The beam is not of the category the filter looks for, so the second refresh comes from
        // the deletion alone.
        model.Doc().DeleteElement(pBeam->GetElementId(), 0);
        opTransaction->Commit();
    }
    QApplication::processEvents();
    EXPECT_EQ(refresh.log.count, 2);
    // The model ends with this body while the panel, a fixture member, lives longer, so the panel
    // is detached from the document first.
    panel.SetDocument(nullptr);
}
