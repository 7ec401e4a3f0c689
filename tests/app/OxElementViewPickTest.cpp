/*
 * Checks picking elements in the tree view, both directly through RunPick and through the
 * platform's InteractivePicker with the view behind a provider. A pick blocks in its own event
 * loop, so each test first queues a callback that selects rows and then finishes or cancels the
 * pick from inside that loop. What can be seen only during the pick is copied into locals and
 * checked after it returns. A filter decides which selected elements reach the result.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "CmdStatusUtils.h"
#include "IElementBasicInformation.h"
#include "IInstance.h"
#include "IPickFilter.h"
#include "IPickTarget.h"
#include "InteractivePicker.h"
#include "OxElementView.h"
#include "OxElementViewPickerProvider.h"
#include "StrovinCategoryUniIdentities.h"
#include "TestModel.h"

#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace
{

using S = ox::StrovinCategoryUniIdentities;

QModelIndex FindRow(const QTreeView& tree, const QString& name)
{
    const QAbstractItemModel* pModel = tree.model();
    const QModelIndexList found =
        pModel->match(pModel->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
    // The match list is empty for an unknown name, and the result is then an invalid index.
    return found.isEmpty() ? QModelIndex() : found.first();
}

bool IsDisabled(const QTreeView& tree, const QString& name)
{
    // An invalid index has no flags, so a name that is missing from the tree reads as disabled
    // too.
    return !(FindRow(tree, name).flags() & Qt::ItemIsEnabled);
}

// As a click with Ctrl held does.
void Select(QTreeView& tree, const QString& name)
{
    // Select without Clear adds the row to what is selected already, so two calls leave two rows
    // selected.
    tree.selectionModel()->select(FindRow(tree, name),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

class OxElementViewPickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pWall = model.AddInstance(S::BICU_SHEAR_WALL, L"Q1");
        pBeam = model.AddInstance(S::BICU_FRAMED_BEAM, L"KL1");
        view.ShowDocument(&model.Doc());
        // A child widget is visible only if its ancestors are, so without this the prompt bar
        // could not pass its visibility check.
        view.show();
    }

    // Runs `whilePicking` from the pick's own loop.
    tolv::IPickerProvider::Outcome Pick(const std::function<void()>& whilePicking)
    {
        // Must be queued before RunPick, which does not return until the pick has ended. The
        // callback itself has to end the pick, or the test would hang.
        QTimer::singleShot(0, &view, whilePicking);
        // The filter keeps a copy of the id, so it does not reach back into the fixture; it admits
        // the wall and refuses the beam.
        const tolv::ElementId wallId = pWall->GetElementId();
        return view.RunPick([wallId](const tolv::ElementId& id) { return id == wallId; },
                            QString::fromUtf8("请选择模型"), true);
    }

    // Outlives the view that shows its document, as members are destroyed in reverse order.
    oxtest::TestModel model;
    tolv::IInstance* pWall = nullptr;
    tolv::IInstance* pBeam = nullptr;
    ox::OxElementView view;
};

} // namespace

TEST_F(OxElementViewPickTest, FinishGivesTheSelectedElementsTheFilterAdmits)
{
    bool beamWasDisabled = false;
    bool promptShown = false;
    const auto outcome = Pick(
        [&]()
        {
            QTreeView& tree = *view.GetTreeView();
            promptShown = view.findChild<QWidget*>("pickPromptBar")->isVisible();
            beamWasDisabled = IsDisabled(tree, "KL1");
            Select(tree, "Q1");
            // The beam is selected although it is disabled, to show that the result leaves out
            // what the filter refuses.
            Select(tree, "KL1");
            view.findChild<QPushButton*>("pickFinishButton")->click();
        });
    EXPECT_TRUE(promptShown);
    EXPECT_TRUE(beamWasDisabled);
    EXPECT_EQ(outcome.resultType, tolv::InteractivePicker::Finished);
    EXPECT_EQ(outcome.elementIds, (std::vector<tolv::ElementId>{pWall->GetElementId()}));
    // The view is back to normal afterwards.
    EXPECT_FALSE(view.IsPicking());
    EXPECT_FALSE(IsDisabled(*view.GetTreeView(), "KL1"));
    EXPECT_FALSE(view.findChild<QWidget*>("pickPromptBar")->isVisible());
}

TEST_F(OxElementViewPickTest, CancelGivesNothing)
{
    const auto outcome = Pick(
        [&]()
        {
            Select(*view.GetTreeView(), "Q1");
            view.findChild<QPushButton*>("pickCancelButton")->click();
        });
    EXPECT_EQ(outcome.resultType, tolv::InteractivePicker::Cancelled);
    EXPECT_TRUE(outcome.elementIds.empty());
}

TEST_F(OxElementViewPickTest, APickWhileOneRunsFails)
{
    tolv::IPickerProvider::Outcome inner;
    Pick(
        [&]()
        {
            // Called from within the outer pick's loop. The filter would admit anything, so the
            // failure comes from the running pick alone. The outer pick is then cancelled, which
            // lets Pick return.
            inner = view.RunPick([](const tolv::ElementId&) { return true; }, "again", false);
            view.CancelPick();
        });
    EXPECT_EQ(inner.resultType, tolv::InteractivePicker::Failed);
}

namespace
{

// Admits walls only; notes whether it was ever asked while the application was in its editing mode.
class WallsOnlyFilter : public tolv::IPickFilter
{
public:
    WallsOnlyFilter(const tolv::IDocument* pDoc, bool* pAskedInEditMode)
        : m_pDoc(pDoc), m_pAskedInEditMode(pAskedInEditMode)
    {
    }
    // The flag is only ever raised: one question asked in the editing mode is enough, and later
    // ones outside it do not clear it. An id without an element in the document is refused.
    bool AllowElement(const tolv::ElementId& id) override
    {
        *m_pAskedInEditMode = *m_pAskedInEditMode || ox::CmdStatusUtils::IsInEditMode();
        const tolv::IElement* pElement = m_pDoc->GetElement(id);
        return pElement && pElement->GetBasicInformation()->GetCategoryUid() == S::BICU_SHEAR_WALL;
    }
    bool AllowGraphicsNode(const tolv::IGraphicsNodeReference& node) override
    {
        // A node is admitted exactly when its element is, and asking this way notes the editing
        // mode too.
        return AllowElement(node.GetElementId());
    }
    bool SetPickTargetOption(tolv::IPickTarget* pTarget) override
    {
        pTarget->EnableElementPicking();
        return true;
    }

private:
    // Both pointers are borrowed: the document and the flag must outlive the filter, whose
    // ownership passes to the picker.
    const tolv::IDocument* m_pDoc;
    bool* m_pAskedInEditMode;
};

} // namespace

TEST_F(OxElementViewPickTest, ThePlatformsPickerPicksInTheViewThroughTheProvider)
{
    bool broughtToFront = false;
    bool askedInEditMode = false;
    ox::OxElementViewPickerProvider provider(&view, [&]() { broughtToFront = true; });
    // The provider is global to the picker while this one lives on the stack, so the previous one
    // is put back before this test ends.
    tolv::IPickerProvider* pPrevious = tolv::InteractivePicker::SetProvider(&provider);
    QTimer::singleShot(0, &view,
                       [&]()
                       {
                           // Both rows are selected, but the filter admits walls, so a single node
                           // is expected below.
                           Select(*view.GetTreeView(), "Q1");
                           Select(*view.GetTreeView(), "KL1");
                           view.FinishPick();
                       });
    tolv::Vector3d point;
    std::vector<tolv::OwnerPtr<tolv::IGraphicsNodeReference>> nodes;
    const tolv::InteractivePicker::PickerResult result = tolv::InteractivePicker::Select(
        true, false, tolv::OwnerPtr<tolv::IPickFilter>(new WallsOnlyFilter(&model.Doc(), &askedInEditMode)),
        L"请选择模型", L"请选择模型", point, nodes, false, tolv::OwnerPtr<tolv::IPickEventHandler>());
    tolv::InteractivePicker::SetProvider(pPrevious);

    EXPECT_EQ(result.ResultType, tolv::InteractivePicker::Finished);
    // Stops the test here on a wrong count, since the next line reads the first node.
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->GetElementId(), pWall->GetElementId());
    EXPECT_TRUE(broughtToFront);
    EXPECT_TRUE(askedInEditMode);
    // The mode was on while the filter was asked, and must be off again once Select has returned.
    EXPECT_FALSE(ox::CmdStatusUtils::IsInEditMode());
}
