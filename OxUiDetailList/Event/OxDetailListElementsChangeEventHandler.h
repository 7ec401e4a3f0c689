#pragma once

#include "ElementId.h"
#include "IElementsChangeEventHandler.h"
#include "IEndOfTransactionProcessor.h"
#include "Int64.h"
#include "OwnerPtr.h"
#include "WeakReferenceable.h"

#include <unordered_map>
#include <unordered_set>

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{

// Collects, while a transaction of its document runs, the ids of the elements it adds and changes.
class OxDetailListElementsChangeEventHandler : public tolv::IElementsChangeEventHandler
{
public:
    // Registers itself with the document for added and changed elements; the document does not own it.
    explicit OxDetailListElementsChangeEventHandler(tolv::IDocument* pDocument);
    // Unregisters itself from its document, if that is still open.
    ~OxDetailListElementsChangeEventHandler() override;

    void On(tolv::IElementsChangeEventArgs* pArgs) override;

    // Null once the document is gone.
    tolv::IDocument* GetDocument() const { return m_wpDocument.Get(); }
    const std::unordered_set<tolv::ElementId>& GetAddedIds() const { return m_addedIds; }
    const std::unordered_set<tolv::ElementId>& GetChangedIds() const { return m_changedIds; }
    void ClearChangedIds();

private:
    std::unordered_set<tolv::ElementId> m_addedIds;
    std::unordered_set<tolv::ElementId> m_changedIds;
    tolv::WeakPtr<tolv::IDocument> m_wpDocument;
};

// Per document: the element-change handler, keyed by the id of the end-of-transaction processor
// that hands its elements to the statistics library. Entries stay until the library unloads; then
// handlers and processors are taken back from the documents still open.
class OxDetailListElementsChangeEventHandlerUtil
{
public:
    static OxDetailListElementsChangeEventHandlerUtil* Get();
    ~OxDetailListElementsChangeEventHandlerUtil();

    // Installs a handler and its end-of-transaction processor for the document, unless it has them:
    // a second pair would hand each element to the statistics library once more.
    void AddElementsChangeEventHandler(tolv::IDocument* pDocument);
    // The end-of-transaction work of one handler: added elements first, then changed ones.
    void UpdateData(tolv::Int64 processorId);

    // The elements of the ids that take statistical parameters; an element type stands for its instances.
    std::unordered_set<tolv::IElement*> GetTagElement(tolv::IDocument* pDocument,
                                                      const std::unordered_set<tolv::ElementId>& ids);
    bool IsTagElement(tolv::IElement* pElement);
    void AddInstancesOfType(tolv::IElement* pElement, std::unordered_set<tolv::IElement*>& elements);

private:
    OxDetailListElementsChangeEventHandlerUtil() = default;
    bool IsLookedAfter(const tolv::IDocument* pDocument) const;

    std::unordered_map<tolv::Int64, tolv::OwnerPtr<OxDetailListElementsChangeEventHandler>> m_handlers;
};

} // namespace ox

// Runs the registry's UpdateData for its handler at the end of each transaction of the document.
class EndOfTransactionProcessor : public tolv::IEndOfTransactionProcessor
{
public:
    EndOfTransactionProcessor();

    tolv::Int64 GetId() const override { return m_id; }
    void Execute() override;

private:
    tolv::Int64 m_id;
};
