#pragma once

#include "OxLibExport.h"
#include "OxUiPanelType.h"

class QWidget;

namespace tolv
{
class IUiDocument;
}

namespace ox
{

// Locks and unlocks parts of the application window around interactive picking. Each
// disable must be matched by an enable; a part is usable again once all its locks are back.
class OX_LIB_EXPORT OxUiInteractionUtils
{
public:
    static void EnablePanel(tolv::IUiDocument* pUiDoc, OxUiPanelType panelType, bool enable);
    // Every model view except the one the user picks in.
    static void EnableModelViewExceptUiView(tolv::IUiDocument* pUiDoc, bool enable);

    // The application names the widgets of each part.
    static void AttachPanelWidget(OxUiPanelType panelType, QWidget* widget);
    static void AttachModelViewExceptUiView(QWidget* widget);
};

} // namespace ox
