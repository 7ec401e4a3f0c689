/*
 * Keeps a document's elements in a store keyed by id, which owns them, and in two kinds of lists
 * of plain pointers sorted by creation: one of the whole document and one per category. Creating,
 * deleting and changing an element first asks for the innermost open transaction record and notes
 * there what a rollback needs; without an open transaction the change simply stands. Committing a
 * sub-transaction merges its record into the enclosing one, while committing the transaction
 * raises the change events, runs the processors and drops the record. A rollback hands the record
 * to Undo, which raises no events.
 */
#include "Document.h"

#include "DebugMessageMgr.h"
#include "ElementsChangeEventArgs.h"
#include "FamilyElement.h"
#include "GenericElement.h"
#include "IElementsChangeEventHandler.h"
#include "InstanceElement.h"
#include "InstanceTypeElement.h"
#include "LinkElement.h"
#include "TransactionRecord.h"

#include <algorithm>
#include <utility>

namespace tolv
{

namespace
{
// The order is that of creation: AddElement hands out rising sequence numbers, and an element put
// back by a rollback still carries its old one, so it returns to its former place.
bool BySequence(const Element* a, const Element* b)
{
    return a->GetSequence() < b->GetSequence();
}

// Putting back sequence 2 into a list of 0, 1, 3 fails the test against the last entry, and the
// search then places it before 3.
void InsertOrdered(std::vector<Element*>& list, Element* element)
{
    // New elements come last; only a rollback puts one back in the middle.
    if (list.empty() || BySequence(list.back(), element))
        list.push_back(element);
    else
        list.insert(std::upper_bound(list.begin(), list.end(), element, BySequence), element);
}

// The element must still be alive, since the search reads its sequence.
void EraseOrdered(std::vector<Element*>& list, Element* element)
{
    const auto found = std::lower_bound(list.begin(), list.end(), element, BySequence);
    // The search stops at the first entry not before the element, which is another one when the
    // element is not in the list.
    if (found != list.end() && *found == element)
        list.erase(found);
}

// The result is a copy, so a caller can create or delete elements while walking it.
std::vector<IElement*> Interfaces(const std::vector<Element*>& elements)
{
    std::vector<IElement*> result;
    result.reserve(elements.size());
    for (Element* element : elements)
        result.push_back(element->Self());
    return result;
}
} // namespace

Document::Document() = default;

Document::~Document()
{
    // Dropping an open transaction's record puts nothing back: the document goes anyway.
    m_subTransactions.clear();
    m_transaction.reset();
    m_processors.clear();
    // The lists only point to elements that m_elements owns, so they go before the elements do.
    m_byCategory.clear();
    m_lastCategoryList = nullptr;
    m_order.clear();
    m_elements.Clear();
}

// Drops an open transaction without undoing it and raises no events. Change handlers and
// processors stay registered, but pointers to elements of the old content are no longer valid.
void Document::Clear()
{
    m_subTransactions.clear();
    m_transaction.reset();
    m_byCategory.clear();
    // It points into the map just emptied; left set, CategoryList would return a destroyed list
    // when the same category came next.
    m_lastCategoryList = nullptr;
    m_order.clear();
    m_elements.Clear();
    m_categories = CategoryLibrary();
    m_parameterDefinitions = ParameterDefinitionLibrary();
    m_nextId = 1;
    m_nextSequence = 0;
}

void Document::Reserve(std::size_t elementCount)
{
    m_elements.Reserve(elementCount);
    m_order.reserve(elementCount);
}

// Categories and parameter definitions count as content too: a document with one category and no
// elements is not empty.
bool Document::IsEmpty() const
{
    return m_elements.Empty() && m_categories.GetAllCategories().empty() &&
           m_parameterDefinitions.GetCount() == 0;
}

IElement* Document::GetElement(const ElementId& id) const
{
    Element* element = FindElement(id);
    return element ? element->Self() : nullptr;
}

// An element deleted in the open transaction is not found, although its record keeps it alive.
// CommitTransaction relies on this to leave such elements out of its lists.
Element* Document::FindElement(const ElementId& id) const
{
    return m_elements.Find(id.AsInt64());
}

std::vector<IElement*> Document::GetElementsByCategory(const UniIdentity& categoryUid) const
{
    // Looks the list up instead of calling CategoryList, which would add an empty one for an
    // unknown category.
    const auto found = m_byCategory.find(categoryUid);
    return found == m_byCategory.end() ? std::vector<IElement*>() : Interfaces(found->second);
}

std::vector<IElement*> Document::GetAllElements() const
{
    return Interfaces(m_order);
}

// False when the id is not in the document; the second argument has no effect. Outside a
// transaction the element is destroyed before this returns.
bool Document::DeleteElement(const ElementId& id, int)
{
    std::unique_ptr<Element> element = Remove(id);
    if (!element)
        return false;
    m_isModified = true;
    // Inside a transaction the element stays alive until the transaction ends: a rollback
    // puts it back, and handlers running at commit may still hold it.
    if (TransactionRecord* record = Recording())
        record->NoteDeleted(std::move(element));
    return true;
}

void Document::AddElementsChangeEventHandler(int changeType, IElementsChangeEventHandler* handler)
{
    if (!handler)
    {
        TOLV_DEBUG_WARN(L"no handler", L"platform", L"");
        return;
    }
    // The handler is held weakly, so registering it does not keep it alive. Registering it twice
    // for a change type gets it called twice per event.
    m_changeHandlers[changeType].emplace_back(handler);
}

void Document::RemoveElementsChangeEventHandler(int changeType, IElementsChangeEventHandler* handler)
{
    auto& handlers = m_changeHandlers[changeType];
    // Entries whose handler has since been destroyed are cleared out along the way.
    handlers.erase(std::remove_if(handlers.begin(), handlers.end(),
                                  [handler](const WeakPtr<IElementsChangeEventHandler>& weak)
                                  { return !weak.Get() || weak.Get() == handler; }),
                   handlers.end());
}

std::unique_ptr<Element> Document::MakeElement(ElementKind kind, const UniIdentity& categoryUid,
                                               const ElementId& id)
{
    switch (kind)
    {
    case ElementKind::Instance:
        return std::make_unique<InstanceElement>(*this, id, categoryUid);
    case ElementKind::InstanceType:
        return std::make_unique<InstanceTypeElement>(*this, id, categoryUid);
    case ElementKind::Family:
        return std::make_unique<FamilyElement>(*this, id, categoryUid);
    case ElementKind::Generic:
        return std::make_unique<GenericElement>(*this, id, categoryUid);
    case ElementKind::Link:
        return std::make_unique<LinkElement>(*this, id, categoryUid);
    }
    return nullptr;
}

// An invalid id asks for the next free one; a valid id is used as given. Null for an invalid
// category, an id beyond the largest or an id already in use, the last without a warning.
Element* Document::AddElement(ElementKind kind, const UniIdentity& categoryUid, const ElementId& id)
{
    if (!categoryUid.IsValid())
    {
        TOLV_DEBUG_WARN(L"invalid category", L"platform", L"");
        return nullptr;
    }
    const ElementId newId = id.IsValid() ? id : ElementId(m_nextId);
    // Beyond it the document would save a file that cannot be opened again.
    if (newId.AsInt64() > ElementId::LargestId)
    {
        TOLV_DEBUG_WARN(L"element ids are used up", L"platform", L"");
        return nullptr;
    }
    if (m_elements.Contains(newId.AsInt64()))
        return nullptr;
    // With 5 as the next id, an element given id 20 moves it to 21, and a later one given id 3
    // leaves it there. It does not go back on deletion, so a rollback finds a deleted element's id
    // still free.
    m_nextId = std::max(m_nextId, newId.AsInt64() + 1);
    std::unique_ptr<Element> element = MakeElement(kind, categoryUid, newId);
    // Must come before Insert, which sorts by the sequence.
    element->SetSequence(m_nextSequence++);
    Element* added = element.get();
    Insert(std::move(element));
    m_isModified = true;
    if (TransactionRecord* record = Recording())
        record->NoteCreated(newId);
    return added;
}

template <typename T>
T* Document::Create(ElementKind kind, const UniIdentity& categoryUid, const std::wstring& name)
{
    Element* element = AddElement(kind, categoryUid, ElementId::InvalidID);
    if (!element)
        return nullptr;
    // The name needs no snapshot: the record lists the element as created, so a rollback removes
    // it whole.
    element->InitialState().name = name;
    return quick_cast<T>(element->Self());
}

IInstance* Document::CreateInstance(const UniIdentity& categoryUid, const std::wstring& name,
                                    const ElementId& typeId)
{
    IInstance* instance = Create<IInstance>(ElementKind::Instance, categoryUid, name);
    if (instance)
        Element::From(instance)->InitialState().typeId = typeId;
    return instance;
}

IInstanceType* Document::CreateInstanceType(const UniIdentity& categoryUid, const std::wstring& name)
{
    return Create<IInstanceType>(ElementKind::InstanceType, categoryUid, name);
}

IFamily* Document::CreateFamily(const UniIdentity& categoryUid, const std::wstring& name)
{
    return Create<IFamily>(ElementKind::Family, categoryUid, name);
}

// The object belongs to the new element; if none can be created, it is destroyed with the
// argument.
IGenericElement* Document::CreateGenericElement(const UniIdentity& categoryUid, const std::wstring& name,
                                                OwnerPtr<IExternalObject> object)
{
    IGenericElement* generic = Create<IGenericElement>(ElementKind::Generic, categoryUid, name);
    if (generic)
        Element::From(generic)->ExchangeExternalObject(std::move(object));
    return generic;
}

ILinkElementProxy* Document::CreateLinkElementProxy(const UniIdentity& categoryUid, const std::wstring& name,
                                                    const ElementId& linkedId)
{
    ILinkElementProxy* link = Create<ILinkElementProxy>(ElementKind::Link, categoryUid, name);
    if (link)
        Element::From(link)->InitialState().linkedId = linkedId;
    return link;
}

// Notes nothing in a record, so that Undo can use it as well; AddElement does the noting itself.
void Document::Insert(std::unique_ptr<Element> element)
{
    // Taken first because the last step moves the ownership into the store.
    Element* raw = element.get();
    InsertOrdered(m_order, raw);
    InsertOrdered(CategoryList(raw->GetCategoryUid()), raw);
    m_elements.Insert(std::move(element));
}

std::vector<Element*>& Document::CategoryList(const UniIdentity& categoryUid)
{
    // Elements come mostly in runs of one category: the list of the last one is kept at hand.
    // Lists are never taken out of the map but all at once, and then so is this.
    if (!m_lastCategoryList || m_lastCategory != categoryUid)
    {
        // The first use of a category creates its empty list here.
        m_lastCategoryList = &m_byCategory[categoryUid];
        m_lastCategory = categoryUid;
    }
    return *m_lastCategoryList;
}

// The counterpart of Insert, passing ownership to the caller; null for an unknown id. Recording
// the deletion is left to DeleteElement, as Undo also removes elements through here.
std::unique_ptr<Element> Document::Remove(const ElementId& id)
{
    std::unique_ptr<Element> element = m_elements.Take(id.AsInt64());
    if (!element)
        return nullptr;
    EraseOrdered(m_order, element.get());
    EraseOrdered(CategoryList(element->GetCategoryUid()), element.get());
    return element;
}

// To be called before the change, while the old state can still be noted. An element created under
// the current record needs no snapshot, but one created before the open sub-transaction does, as
// rolling back only that must restore it.
void Document::BeforeElementChange(Element& element, int flags)
{
    m_isModified = true;
    TransactionRecord* record = Recording();
    if (record && !record->WasCreatedHere(element.GetId()))
        record->Touch(element, flags);
}

void Document::BeforeExternalObjectChange(Element& element)
{
    m_isModified = true;
    TransactionRecord* record = Recording();
    if (!record || record->WasCreatedHere(element.GetId()))
        return;
    TransactionRecord::Snapshot& snapshot = record->Touch(element, ECF_Data);
    // Only the first change under a record saves the object: going from 1 to 2 to 3 keeps 1, the
    // state to return to. After a replacement the snapshot already holds the original object
    // itself.
    if (snapshot.externalSaved || snapshot.objectReplaced || !element.GetExternalObject())
        return;
    element.GetExternalObject()->Save(snapshot.externalData);
    snapshot.externalSaved = true;
}

void Document::BeforeExternalObjectReplace(Element& element)
{
    m_isModified = true;
    TransactionRecord* record = Recording();
    if (!record || record->WasCreatedHere(element.GetId()))
        return;
    TransactionRecord::Snapshot& snapshot = record->Touch(element, ECF_Data);
    if (snapshot.objectReplaced)
        return;
    // Takes the object out of the element, which has none until the caller sets the new one. Later
    // replacements under the same record are not kept, since a rollback goes back to the first.
    snapshot.originalObject = element.ExchangeExternalObject(OwnerPtr<IExternalObject>());
    snapshot.objectReplaced = true;
}

bool Document::BeginTransaction(const std::wstring& name)
{
    // Transactions do not nest, and one being committed still counts as open, so a handler cannot
    // begin another. Nesting goes through BeginSubTransaction.
    if (m_transaction)
        return false;
    m_transaction = std::make_unique<TransactionRecord>(name);
    return true;
}

std::wstring Document::GetTransactionName() const
{
    return m_transaction ? m_transaction->GetName() : std::wstring();
}

void Document::CommitTransaction()
{
    // A handler or processor that calls this during the commit has no effect.
    if (!m_transaction || m_transaction->IsCommitting())
        return;
    // Sub-transactions still open when the whole commits keep their changes.
    while (!m_subTransactions.empty())
        CommitSubTransaction(m_subTransactions.back().serial);
    TransactionRecord& record = *m_transaction;
    record.SetCommitting();

    // The lists for all events are gathered before the first is raised, so what handlers change
    // joins the transaction but raises no events of its own.
    std::vector<Element*> added;
    for (Int64 id : record.GetCreated())
        if (Element* element = FindElement(ElementId(id)))
            added.push_back(element);
    std::vector<Element*> parametersChanged;
    std::vector<Element*> dataChanged;
    // An element with both flags goes into both lists, and one changed and then deleted into
    // neither.
    for (auto& entry : record.GetSnapshots())
    {
        Element* element = FindElement(ElementId(entry.first));
        if (element && (entry.second.changeFlags & ECF_Parameters))
            parametersChanged.push_back(element);
        if (element && (entry.second.changeFlags & ECF_Data))
            dataChanged.push_back(element);
    }
    std::vector<Element*> deleted;
    // An element created and deleted within the transaction is reported neither as added nor as
    // deleted.
    for (const TransactionRecord::Deleted& entry : record.GetDeleted())
        if (!entry.createdHere)
            deleted.push_back(entry.element.get());

    // Handlers and processors run inside the transaction: what they change joins it.
    RaiseElementsChange(ECT_Added, std::move(added), {});
    RaiseElementsChange(ECT_ParametersChanged, std::move(parametersChanged), {});
    RaiseElementsChange(ECT_DataChanged, std::move(dataChanged), {});
    // Sorted here because the deleted ones are passed on as ids alone, which RaiseElementsChange
    // cannot put in order.
    std::sort(deleted.begin(), deleted.end(), BySequence);
    std::vector<ElementId> deletedIds;
    for (Element* element : deleted)
        deletedIds.push_back(element->GetId());
    RaiseElementsChange(ECT_Deleted, {}, std::move(deletedIds));
    RunEndOfTransactionProcessors();
    // Destroys the deleted elements and the snapshots; from here on nothing can be rolled back.
    m_transaction.reset();
}

void Document::RaiseElementsChange(int changeType, std::vector<Element*> elements, std::vector<ElementId> ids)
{
    if (elements.empty() && ids.empty())
        return;
    std::sort(elements.begin(), elements.end(), BySequence);
    // Derived after the sort, so that the id and the element at the same position belong together.
    if (ids.empty())
        for (Element* element : elements)
            ids.push_back(element->GetId());
    ElementsChangeEventArgs args(this, changeType, Interfaces(elements), std::move(ids));
    // A copy, because a handler may add or remove handlers while it runs. One added meanwhile
    // waits for the next event.
    const auto handlers = m_changeHandlers[changeType];
    for (const WeakPtr<IElementsChangeEventHandler>& handler : handlers)
        if (IElementsChangeEventHandler* alive = handler.Get())
            alive->On(&args);
}

void Document::RunEndOfTransactionProcessors()
{
    // A processor may add processors; those run from the next transaction on. One that removes
    // processors ends the run early rather than skipping past the end.
    const std::size_t count = m_processors.size();
    for (std::size_t i = 0; i < count && i < m_processors.size(); ++i)
        m_processors[i]->Execute();
}

void Document::RollbackTransaction()
{
    if (!m_transaction)
        return;
    // Rolling back the outermost sub-transaction takes all those inside it along, and they must be
    // undone before the changes they were built on.
    if (!m_subTransactions.empty())
        RollbackSubTransaction(m_subTransactions.front().serial);
    std::unique_ptr<TransactionRecord> record = std::move(m_transaction);
    Undo(*record);
}

void Document::Undo(TransactionRecord& record)
{
    // Putting things back is no change of the transaction around it.
    const bool wasUndoing = std::exchange(m_undoing, true);
    for (Int64 id : record.GetCreated())
        Remove(ElementId(id));
    // Elements go back in before the snapshots are applied, as one changed and then deleted has to
    // be found again to get its old values. Those created under this record did not exist at its
    // start and are destroyed with it.
    for (TransactionRecord::Deleted& entry : record.GetDeleted())
        if (!entry.createdHere)
            Insert(std::move(entry.element));
    for (auto& entry : record.GetSnapshots())
    {
        Element* element = FindElement(ElementId(entry.first));
        if (!element)
            continue;
        TransactionRecord::Snapshot& snapshot = entry.second;
        if (snapshot.data)
            element->RestoreData(std::move(*snapshot.data));
        if (snapshot.parameters)
            element->RestoreParameters(std::move(*snapshot.parameters));
        if (snapshot.objectReplaced)
            element->ExchangeExternalObject(std::move(snapshot.originalObject));
        // The data is loaded after the original object is back: one that was changed and then
        // replaced returns in its changed state, and loading takes it to the saved one.
        if (snapshot.externalSaved && element->GetExternalObject())
        {
            std::wstring error;
            if (!element->GetExternalObject()->Load(snapshot.externalData, error))
                TOLV_DEBUG_WARN(L"rollback could not restore an external object: " + error, L"platform", L"");
        }
    }
    m_undoing = wasUndoing;
}

void Document::AddEndOfTransactionProcessor(OwnerPtr<IEndOfTransactionProcessor> processor)
{
    // The document owns the processor and runs it at the end of every commit, in the order added.
    m_processors.push_back(std::move(processor));
}

bool Document::RemoveEndOfTransactionProcessor(Int64 processorId)
{
    const auto found = std::find_if(m_processors.begin(), m_processors.end(),
                                    [processorId](const OwnerPtr<IEndOfTransactionProcessor>& processor)
                                    { return processor->GetId() == processorId; });
    if (found == m_processors.end())
        return false;
    m_processors.erase(found);
    return true;
}

// The record that changes go to now: the innermost sub-transaction's, else the transaction's. Null
// without a transaction and while Undo runs, so callers must test it.
TransactionRecord* Document::Recording() const
{
    if (m_undoing)
        return nullptr;
    return m_subTransactions.empty() ? m_transaction.get() : m_subTransactions.back().record.get();
}

Int64 Document::BeginSubTransaction()
{
    // 0 means refused: there is no transaction, or it is already committing.
    if (!m_transaction || m_transaction->IsCommitting())
        return 0;
    // Serials are not reused, even after Clear, so an outdated one matches no later
    // sub-transaction.
    const Int64 serial = m_nextSubTransactionSerial++;
    m_subTransactions.push_back({serial, std::make_unique<TransactionRecord>(m_transaction->GetName())});
    return serial;
}

bool Document::CommitSubTransaction(Int64 serial)
{
    // Only the innermost can be committed: with 4 and 5 open, committing 4 returns false and
    // changes nothing.
    if (m_subTransactions.empty() || m_subTransactions.back().serial != serial)
        return false;
    std::unique_ptr<TransactionRecord> record = std::move(m_subTransactions.back().record);
    // Taken off the stack before merging, so that Recording returns the enclosing record and not
    // this one.
    m_subTransactions.pop_back();
    record->MergeInto(*Recording());
    return true;
}

// Also rolls back the sub-transactions opened inside it; a serial that is no longer open does
// nothing.
void Document::RollbackSubTransaction(Int64 serial)
{
    const auto found =
        std::find_if(m_subTransactions.begin(), m_subTransactions.end(),
                     [serial](const OpenSubTransaction& open) { return open.serial == serial; });
    if (found == m_subTransactions.end())
        return;
    const std::size_t remaining = static_cast<std::size_t>(found - m_subTransactions.begin());
    // With 4, 5 and 6 open, rolling back 5 undoes 6, then 5, and leaves 4. The newest goes first
    // because each record leads back to the state at its own start.
    while (m_subTransactions.size() > remaining)
    {
        std::unique_ptr<TransactionRecord> record = std::move(m_subTransactions.back().record);
        m_subTransactions.pop_back();
        Undo(*record);
    }
}

} // namespace tolv
