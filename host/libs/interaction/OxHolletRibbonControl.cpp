/*
 * Passes requests on to the shared lock registry under the part kRibbons, so locks nest: after two
 * calls of DisableRibbons, it takes two of EnableRibbons to free the attached widgets.
 */
#include "OxHolletRibbonControl.h"

#include "OxUiLockRegistry.h"

namespace ox
{

void OxHolletRibbonControl::EnableRibbons()
{
    OxUiLockRegistry::Get()->SetEnabled(OxUiLockRegistry::kRibbons, true);
}

void OxHolletRibbonControl::DisableRibbons()
{
    OxUiLockRegistry::Get()->SetEnabled(OxUiLockRegistry::kRibbons, false);
}

void OxHolletRibbonControl::AttachRibbonWidget(QWidget* widget)
{
    OxUiLockRegistry::Get()->AttachWidget(OxUiLockRegistry::kRibbons, widget);
}

} // namespace ox
