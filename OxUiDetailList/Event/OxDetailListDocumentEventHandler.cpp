/*
 * Listens to the host's document events and prepares project documents that can be edited. The
 * handler is a function-local static that subscribes itself on construction and unsubscribes on
 * destruction. When a suitable event arrives, it first makes sure the document has its
 * element-change handler, then passes the ordered statistical parameters to the platform's groups
 * filter.
 */
#include "OxDetailListDocumentEventHandler.h"

#include "Event/OxDetailListElementsChangeEventHandler.h"
#include "IDocument.h"
#include "IDocumentEvent.h"
#include "IDocumentEventArgs.h"
#include "IDocumentManager.h"
#include "OxParameterGroupsFilter.h"
#include "OxStatisticalParametersUtils.h"
#include "OxUiDebugWarn.h"
#include "Platform.h"

namespace ox
{
namespace
{

// Null when there is no document manager, which lets the constructor and destructor skip the
// subscription instead of dereferencing it.
tolv::IDocumentEvent* GetDocumentEvent()
{
    tolv::IDocumentManager* pDocumentManager = tolv::IDocumentManager::Get();
    return pDocumentManager ? pDocumentManager->GetDocumentEvent() : nullptr;
}

} // namespace

OxDetailListDocumentEventHandler* OxDetailListDocumentEventHandler::Get()
{
    static OxDetailListDocumentEventHandler s_handler;
    return &s_handler;
}

OxDetailListDocumentEventHandler::OxDetailListDocumentEventHandler()
{
    if (tolv::IDocumentEvent* pDocumentEvent = GetDocumentEvent())
        pDocumentEvent->AddHandler(this);
}

OxDetailListDocumentEventHandler::~OxDetailListDocumentEventHandler()
{
    if (tolv::IDocumentEvent* pDocumentEvent = GetDocumentEvent())
        pDocumentEvent->RemoveHandler(this);
}

void OxDetailListDocumentEventHandler::On(tolv::IDocumentEventArgs* pArgs)
{
    if (!pArgs)
        return;
    tolv::IDocument* pDocument = pArgs->GetDocument();
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    const int eventType = pArgs->GetEventType();
    if (!pDocument->IsProjectDocument() || pDocument->IsReadOnly() || (eventType != 0 && eventType != 1))
        return;
    // Events can repeat for one document; the registry installs nothing the second time.
    OxDetailListElementsChangeEventHandlerUtil::Get()->AddElementsChangeEventHandler(pDocument);
    SetParameterOrderIndex();
}

void OxDetailListDocumentEventHandler::SetParameterOrderIndex()
{
    tolv::Platform* pPlatform = tolv::Platform::GetPlatform();
    OxParameterGroupsFilter* pGroupsFilter =
        pPlatform ? dynamic_cast<OxParameterGroupsFilter*>(pPlatform->GetParameterGroupsFilter()) : nullptr;
    // The cast fails when the host uses another filter class, and then the order is not set.
    if (!pGroupsFilter)
    {
        OX_UI_WARN(L"参数分组过滤器不是OxParameterGroupsFilter");
        return;
    }
    for (const tolv::UniIdentity& parameterUid : OxStatisticalParametersUtils::GetOrderedParameterUids())
        pGroupsFilter->AddParameterIndex(parameterUid);
}

} // namespace ox
