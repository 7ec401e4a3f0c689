/*
 * Passes lock requests and widgets for parts of the window on to the shared OxUiLockRegistry. The
 * UI document is only checked for null; the locks are not kept per document.
 */
#include "OxUiInteractionUtils.h"

#include "DebugMessageMgr.h"
#include "OxUiLockRegistry.h"

namespace ox
{

void OxUiInteractionUtils::EnablePanel(tolv::IUiDocument* pUiDoc, OxUiPanelType panelType, bool enable)
{
    // A refused call changes no depth, so an enable with a null document gives no lock back.
    if (!pUiDoc)
    {
        TOLV_DEBUG_WARN(L"pUiDoc为空", L"ox", L"2024-01-01");
        return;
    }
    OxUiLockRegistry::Get()->SetEnabled(panelType, enable);
}

void OxUiInteractionUtils::EnableModelViewExceptUiView(tolv::IUiDocument* pUiDoc, bool enable)
{
    if (!pUiDoc)
    {
        TOLV_DEBUG_WARN(L"pUiDoc为空", L"ox", L"2024-01-01");
        return;
    }
    // This part has its own key, so its locks are counted apart from those of the model-view
    // panel.
    OxUiLockRegistry::Get()->SetEnabled(OxUiLockRegistry::kModelViewsExceptUiView, enable);
}

void OxUiInteractionUtils::AttachPanelWidget(OxUiPanelType panelType, QWidget* widget)
{
    OxUiLockRegistry::Get()->AttachWidget(panelType, widget);
}

void OxUiInteractionUtils::AttachModelViewExceptUiView(QWidget* widget)
{
    OxUiLockRegistry::Get()->AttachWidget(OxUiLockRegistry::kModelViewsExceptUiView, widget);
}

} // namespace ox
