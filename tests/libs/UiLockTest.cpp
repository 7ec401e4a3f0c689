/*
 * Checks that interface parts stay disabled while locks on them are outstanding and come back when
 * the last one is released. The fixture attaches four plain widgets to the panel, storey and
 * ribbon slots, and the tests lock and unlock them through the interaction helpers. Depths are
 * kept in one shared registry, so the tests compare the widgets' enabled state with its counts and
 * have to give back the locks they take.
 */
#include "CurrentDocumentFixture.h"
#include "DebugMessageMgr.h"
#include "OxHolletRibbonControl.h"
#include "OxUiInteractionUtils.h"
#include "OxUiLockRegistry.h"

#include <QWidget>

namespace
{

using ox::OxUiInteractionUtils;
using ox::OxUiLockRegistry;

// The sequence the configuration dialog runs around each pass of picking.
void EnableAllPanels(tolv::IUiDocument* pUiDoc, bool enable)
{
    for (ox::OxUiPanelType type : {ox::OxUiPanelType_Output, ox::OxUiPanelType_ToolBar,
                                   ox::OxUiPanelType_Property, ox::OxUiPanelType_ModelView})
        OxUiInteractionUtils::EnablePanel(pUiDoc, type, enable);
    enable ? ox::OxHolletRibbonControl::EnableRibbons() : ox::OxHolletRibbonControl::DisableRibbons();
    OxUiInteractionUtils::EnableModelViewExceptUiView(pUiDoc, enable);
}

class UiLockTest : public oxtest::CurrentDocumentFixture
{
protected:
    void SetUp() override
    {
        CurrentDocumentFixture::SetUp();
        // The registry is shared between tests, so a lock left over from an earlier one would
        // shift the depths compared below.
        ASSERT_EQ(OxUiLockRegistry::Get()->GetTotalLockDepth(), 0);
        OxUiInteractionUtils::AttachPanelWidget(ox::OxUiPanelType_ModelView, &modelView);
        OxUiInteractionUtils::AttachPanelWidget(ox::OxUiPanelType_Property, &properties);
        OxUiInteractionUtils::AttachModelViewExceptUiView(&storeys);
        ox::OxHolletRibbonControl::AttachRibbonWidget(&menuBar);
    }

    QWidget modelView, properties, storeys, menuBar;
};

} // namespace

TEST_F(UiLockTest, NestedLocksKeepPartsDisabledUntilTheLastIsGivenBack)
{
    EnableAllPanels(m_pUiDoc, false);
    EnableAllPanels(m_pUiDoc, false);
    for (QWidget* widget : {&modelView, &properties, &storeys, &menuBar})
        EXPECT_FALSE(widget->isEnabled());
    // Two passes give 2 rather than 4: the storeys' lock taken by EnableModelViewExceptUiView does
    // not count towards the model view's own depth.
    EXPECT_EQ(OxUiLockRegistry::Get()->GetLockDepth(ox::OxUiPanelType_ModelView), 2);
    EXPECT_EQ(OxUiLockRegistry::Get()->GetLockDepth(OxUiLockRegistry::kRibbons), 2);

    // The first release takes the depth from 2 to 1, which still keeps the widget disabled; the
    // second one reaches 0.
    EnableAllPanels(m_pUiDoc, true);
    EXPECT_FALSE(modelView.isEnabled());
    EnableAllPanels(m_pUiDoc, true);
    for (QWidget* widget : {&modelView, &properties, &storeys, &menuBar})
        EXPECT_TRUE(widget->isEnabled());
    EXPECT_EQ(OxUiLockRegistry::Get()->GetTotalLockDepth(), 0);
    EXPECT_TRUE(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().empty());
}

TEST_F(UiLockTest, UnbalancedUnlockAndMissingUiDocumentChangeNothing)
{
    OxUiInteractionUtils::EnablePanel(m_pUiDoc, ox::OxUiPanelType_ModelView, true);
    ox::OxHolletRibbonControl::EnableRibbons();
    EXPECT_EQ(OxUiLockRegistry::Get()->GetTotalLockDepth(), 0);
    EXPECT_TRUE(modelView.isEnabled());

    OxUiInteractionUtils::EnablePanel(nullptr, ox::OxUiPanelType_ModelView, false);
    OxUiInteractionUtils::EnableModelViewExceptUiView(nullptr, false);
    EXPECT_EQ(OxUiLockRegistry::Get()->GetTotalLockDepth(), 0);
    EXPECT_TRUE(modelView.isEnabled());
    // Four calls had no effect and account for the four warnings: two unlocks with nothing locked,
    // and two locks without a UI document.
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), 4u);
}

TEST_F(UiLockTest, WidgetAttachedWhileLockedStartsDisabled)
{
    // The ribbons are already locked when the tool bar arrives, so attaching has to apply the
    // current state instead of waiting for the next change.
    ox::OxHolletRibbonControl::DisableRibbons();
    QWidget toolBar;
    ox::OxHolletRibbonControl::AttachRibbonWidget(&toolBar);
    EXPECT_FALSE(toolBar.isEnabled());
    ox::OxHolletRibbonControl::EnableRibbons();
    EXPECT_TRUE(toolBar.isEnabled());
}
