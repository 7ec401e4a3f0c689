/*
 * Keeps statistical parameters up to date by gathering element ids during a transaction and
 * processing them at its end. The document reports changes to On, which sorts the ids into an
 * added and a changed set. When the transaction ends, the processor's Execute passes its id to the
 * registry, whose UpdateData finds the matching handler, turns ids into elements, calls the
 * statistics library and empties the sets. The registry owns the handlers, while processors are
 * handed to the host; the processor id is the link between the two.
 */
#include "OxDetailListElementsChangeEventHandler.h"

#include "IDocument.h"
#include "IElementsChangeEvent.h"
#include "IElementsChangeEventArgs.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "OxStatisticalParametersUtils.h"
#include "OxUiDebugWarn.h"
#include "UserTransactionUtils.h"

namespace ox
{

OxDetailListElementsChangeEventHandler::OxDetailListElementsChangeEventHandler(tolv::IDocument* pDocument)
    : m_wpDocument(pDocument)
{
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    // One subscription per change type; the destructor must remove the same three.
    for (int changeType : {0, 2, 1})
        pDocument->AddElementsChangeEventHandler(changeType, this);
}

OxDetailListElementsChangeEventHandler::~OxDetailListElementsChangeEventHandler()
{
    tolv::IDocument* pDocument = GetDocument();
    if (!pDocument)
        return;
    for (int changeType : {0, 2, 1})
        pDocument->RemoveElementsChangeEventHandler(changeType, this);
}

void OxDetailListElementsChangeEventHandler::On(tolv::IElementsChangeEventArgs* pArgs)
{
    if (!pArgs || !GetDocument())
        return;
    const tolv::IElementsChangeEvent* pEvent =
        dynamic_cast<const tolv::IElementsChangeEvent*>(pArgs->GetEvent());
    if (!pEvent)
    {
        OX_UI_WARN(L"事件不是IElementsChangeEvent");
        return;
    }
    const int changeType = pEvent->GetChangeType();
    std::unordered_set<tolv::ElementId>* pIds = nullptr;
    // Type 0 fills the added set; 1 and 2 share the changed set because UpdateData treats them
    // alike.
    if (changeType == 0)
        pIds = &m_addedIds;
    else if (changeType == 1 || changeType == 2)
        pIds = &m_changedIds;
    else
        return;
    for (const tolv::IElement* pElement : pArgs->GetElements())
    {
        if (!pElement)
        {
            OX_UI_WARN(L"pElement为空");
            continue;
        }
        // Ids rather than pointers are kept, since an element may be gone by the time the
        // transaction ends; the set drops repeats.
        pIds->insert(pElement->GetElementId());
    }
}

void OxDetailListElementsChangeEventHandler::ClearChangedIds()
{
    m_addedIds.clear();
    m_changedIds.clear();
}

OxDetailListElementsChangeEventHandlerUtil* OxDetailListElementsChangeEventHandlerUtil::Get()
{
    static OxDetailListElementsChangeEventHandlerUtil s_util;
    return &s_util;
}

OxDetailListElementsChangeEventHandlerUtil::~OxDetailListElementsChangeEventHandlerUtil()
{
    // The processors call back into this registry: none may outlive it in an open document.
    for (const auto& entry : m_handlers)
    {
        // m_handlers is destroyed after this body, so the handlers can still name their documents
        // here.
        if (entry.second)
            tolv::UserTransactionUtils::RemoveEndOfProcessor(entry.second->GetDocument(), entry.first);
    }
}

bool OxDetailListElementsChangeEventHandlerUtil::IsLookedAfter(const tolv::IDocument* pDocument) const
{
    // The map is keyed by processor id, so finding a document takes a scan. Entries whose document
    // has closed return null and cannot match the non-null pointer passed by the caller.
    for (const auto& entry : m_handlers)
    {
        if (entry.second && entry.second->GetDocument() == pDocument)
            return true;
    }
    return false;
}

void OxDetailListElementsChangeEventHandlerUtil::AddElementsChangeEventHandler(tolv::IDocument* pDocument)
{
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    if (IsLookedAfter(pDocument))
        return;
    tolv::OwnerPtr<OxDetailListElementsChangeEventHandler> opHandler(
        new OxDetailListElementsChangeEventHandler(pDocument));
    tolv::OwnerPtr<EndOfTransactionProcessor> opProcessor(new EndOfTransactionProcessor());
    // The id is read before opProcessor is moved away, and the entry exists before the processor
    // is installed, so Execute can find it.
    m_handlers[opProcessor->GetId()] = std::move(opHandler);
    tolv::UserTransactionUtils::AddEndOfProcessorAfterRegenerateAll(
        pDocument, tolv::OwnerPtr<tolv::IEndOfTransactionProcessor>(std::move(opProcessor)));
}

void OxDetailListElementsChangeEventHandlerUtil::UpdateData(tolv::Int64 processorId)
{
    const auto found = m_handlers.find(processorId);
    if (found == m_handlers.end())
    {
        OX_UI_WARN(L"事务未关联到OxDetailListElementsChangeEventHandler");
        return;
    }
    OxDetailListElementsChangeEventHandler* pHandler = found->second.get();
    if (!pHandler)
    {
        OX_UI_WARN(L"OxDetailListElementsChangeEventHandler为空");
        return;
    }
    tolv::IDocument* pDocument = pHandler->GetDocument();
    if (!pDocument)
        return;
    // GetTagElement returns a set of its own, so ids recorded while the library works do not
    // disturb this loop. An element both added and changed in one transaction goes through both
    // loops, added first.
    for (tolv::IElement* pElement : GetTagElement(pDocument, pHandler->GetAddedIds()))
        OxStatisticalParametersUtils::AddParameters(pElement);
    for (tolv::IElement* pElement : GetTagElement(pDocument, pHandler->GetChangedIds()))
    {
        if (!OxStatisticalParametersUtils::SwitchParameters(pElement))
            OxStatisticalParametersUtils::UpdateParameters(pElement);
    }
    // Without this the next transaction would process the same elements again.
    pHandler->ClearChangedIds();
}

std::unordered_set<tolv::IElement*>
OxDetailListElementsChangeEventHandlerUtil::GetTagElement(tolv::IDocument* pDocument,
                                                          const std::unordered_set<tolv::ElementId>& ids)
{
    std::unordered_set<tolv::IElement*> elements;
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return elements;
    }
    for (const tolv::ElementId& id : ids)
    {
        tolv::IElement* pElement = pDocument->GetElement(id);
        // Example: the ids hold a type with instances A and B, and also A itself. The result is A
        // and B once each, because the set joins duplicates.
        if (IsTagElement(pElement))
            elements.insert(pElement);
        else
            AddInstancesOfType(pElement, elements);
    }
    return elements;
}

bool OxDetailListElementsChangeEventHandlerUtil::IsTagElement(tolv::IElement* pElement)
{
    return dynamic_cast<tolv::IInstance*>(pElement) || dynamic_cast<tolv::IGenericElement*>(pElement);
}

void OxDetailListElementsChangeEventHandlerUtil::AddInstancesOfType(
    tolv::IElement* pElement, std::unordered_set<tolv::IElement*>& elements)
{
    const tolv::IInstanceType* pInstanceType = tolv::quick_cast<tolv::IInstanceType>(pElement);
    if (!pInstanceType)
        return;
    for (tolv::IElement* pInstance : pInstanceType->GetInstances())
        elements.insert(pInstance);
}

} // namespace ox

EndOfTransactionProcessor::EndOfTransactionProcessor() : m_id(tolv::IEndOfTransactionProcessor::GenerateId())
{
}

void EndOfTransactionProcessor::Execute()
{
    ox::OxDetailListElementsChangeEventHandlerUtil::Get()->UpdateData(m_id);
}
