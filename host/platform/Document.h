#pragma once

#include "CategoryLibrary.h"
#include "Element.h"
#include "ElementIndex.h"
#include "IDocument.h"
#include "IEndOfTransactionProcessor.h"
#include "ParameterDefinitionLibrary.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tolv
{

class TransactionRecord;

// The platform's model document. Elements are kept in document order and indexed by id and
// by category. While a transaction is open every change is first reported here
// (BeforeElementChange and friends) so that the transaction can undo it.
class TOLV_PLATFORM_EXPORT Document final : public IDocument
{
public:
    Document();
    ~Document() override;

    IElement* GetElement(const ElementId& id) const override;
    std::vector<IElement*> GetElementsByCategory(const UniIdentity& categoryUid) const override;
    std::vector<IElement*> GetAllElements() const override;
    std::size_t GetElementCount() const override { return m_elements.Size(); }
    IElement* GetElementAt(std::size_t index) const override { return m_order[index]->Self(); }
    bool DeleteElement(const ElementId& id, int flags) override;

    RuntimeId GetRuntimeId() const override { return m_runtimeId; }
    bool IsProjectDocument() const override { return m_isProject; }
    bool IsReadOnly() const override { return m_isReadOnly; }
    void SetProjectDocument(bool isProject) override { m_isProject = isProject; }
    void SetReadOnly(bool isReadOnly) override { m_isReadOnly = isReadOnly; }
    std::wstring GetFilePath() const override { return m_filePath; }
    bool IsModified() const override { return m_isModified; }

    void AddElementsChangeEventHandler(int changeType, IElementsChangeEventHandler* handler) override;
    void RemoveElementsChangeEventHandler(int changeType, IElementsChangeEventHandler* handler) override;

    IInstance* CreateInstance(const UniIdentity& categoryUid, const std::wstring& name,
                              const ElementId& typeId) override;
    IInstanceType* CreateInstanceType(const UniIdentity& categoryUid, const std::wstring& name) override;
    IFamily* CreateFamily(const UniIdentity& categoryUid, const std::wstring& name) override;
    IGenericElement* CreateGenericElement(const UniIdentity& categoryUid, const std::wstring& name,
                                          OwnerPtr<IExternalObject> object) override;
    ILinkElementProxy* CreateLinkElementProxy(const UniIdentity& categoryUid, const std::wstring& name,
                                              const ElementId& linkedId) override;

    // For the document manager and the model file.
    void SetRuntimeId(const RuntimeId& runtimeId) { m_runtimeId = runtimeId; }
    void SetFilePath(const std::wstring& filePath) { m_filePath = filePath; }
    void SetModified(bool isModified) { m_isModified = isModified; }
    // Forgets every element, category and parameter definition (a model that failed to load).
    void Clear();
    bool IsEmpty() const;
    // Makes room for that many elements (a model about to be read).
    void Reserve(std::size_t elementCount);
    CategoryLibrary& GetCategoryLibrary() { return m_categories; }
    const CategoryLibrary& GetCategoryLibrary() const { return m_categories; }
    ParameterDefinitionLibrary& GetParameterDefinitionLibrary() { return m_parameterDefinitions; }
    const ParameterDefinitionLibrary& GetParameterDefinitionLibrary() const { return m_parameterDefinitions; }
    // A new element of `kind`; `id` InvalidID means a fresh one. Null when the id is taken or
    // the category is invalid.
    Element* AddElement(ElementKind kind, const UniIdentity& categoryUid, const ElementId& id);
    Element* FindElement(const ElementId& id) const;
    // Elements in document order.
    const std::vector<Element*>& GetOrderedElements() const { return m_order; }

    // Change reporting (from the elements and external objects).
    void BeforeElementChange(Element& element, int flags);
    void BeforeExternalObjectChange(Element& element);
    void BeforeExternalObjectReplace(Element& element);

    // Transactions (through IUserTransaction).
    bool BeginTransaction(const std::wstring& name);
    bool IsInTransaction() const { return m_transaction != nullptr; }
    std::wstring GetTransactionName() const;
    void CommitTransaction();
    void RollbackTransaction();
    void AddEndOfTransactionProcessor(OwnerPtr<IEndOfTransactionProcessor> processor);
    // False when the document has no processor of that id.
    bool RemoveEndOfTransactionProcessor(Int64 processorId);
    // Sub-transactions (through IUserSubTransaction), nested inside the open transaction, each
    // known by a serial that is never reused: 0 without an open transaction. Committing merges
    // the innermost into the part around it; rolling back undoes it and every deeper one. A
    // serial no longer open is refused or ignored.
    Int64 BeginSubTransaction();
    bool CommitSubTransaction(Int64 serial);
    void RollbackSubTransaction(Int64 serial);

private:
    template <typename T>
    T* Create(ElementKind kind, const UniIdentity& categoryUid, const std::wstring& name);
    std::unique_ptr<Element> MakeElement(ElementKind kind, const UniIdentity& categoryUid,
                                         const ElementId& id);
    void Insert(std::unique_ptr<Element> element);
    std::unique_ptr<Element> Remove(const ElementId& id);
    std::vector<Element*>& CategoryList(const UniIdentity& categoryUid);
    void RaiseElementsChange(int changeType, std::vector<Element*> elements, std::vector<ElementId> ids);
    void RunEndOfTransactionProcessors();
    // Where changes are recorded now: the innermost sub-transaction, else the transaction.
    TransactionRecord* Recording() const;
    void Undo(TransactionRecord& record);

    RuntimeId m_runtimeId;
    std::wstring m_filePath;
    bool m_isProject = true;
    bool m_isReadOnly = false;
    bool m_isModified = false;
    Int64 m_nextId = 1;
    Int64 m_nextSequence = 0;
    CategoryLibrary m_categories;
    ParameterDefinitionLibrary m_parameterDefinitions;
    ElementIndex m_elements;
    std::vector<Element*> m_order;
    std::unordered_map<UniIdentity, std::vector<Element*>, UniIdentityHash> m_byCategory;
    UniIdentity m_lastCategory;
    std::vector<Element*>* m_lastCategoryList = nullptr; // m_byCategory's list of m_lastCategory
    std::map<int, std::vector<WeakPtr<IElementsChangeEventHandler>>> m_changeHandlers;
    std::vector<OwnerPtr<IEndOfTransactionProcessor>> m_processors;
    std::unique_ptr<TransactionRecord> m_transaction;
    struct OpenSubTransaction
    {
        Int64 serial = 0;
        std::unique_ptr<TransactionRecord> record;
    };
    std::vector<OpenSubTransaction> m_subTransactions;
    Int64 m_nextSubTransactionSerial = 1;
    bool m_undoing = false;
};

} // namespace tolv
