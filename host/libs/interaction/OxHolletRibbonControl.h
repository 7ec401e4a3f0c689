#pragma once

#include "OxLibExport.h"

class QWidget;

namespace ox
{

// The application's command bars (menu bar and tool bars), locked while the user picks.
class OX_LIB_EXPORT OxHolletRibbonControl
{
public:
    static void EnableRibbons();
    static void DisableRibbons();

    static void AttachRibbonWidget(QWidget* widget);
};

} // namespace ox
