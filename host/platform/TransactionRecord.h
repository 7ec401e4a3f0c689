#pragma once

#include "Element.h"

#include <json/value.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tolv
{

// What an open transaction has to undo: the elements it created, the state of every
// existing element it touched as it was before, and the elements it deleted (kept alive so
// that a rollback can put them back).
class TransactionRecord
{
public:
    // The parts of an element's state from before, each kept at its first change: a
    // transaction that writes the parameters of many elements keeps only their parameters.
    struct Snapshot
    {
        std::optional<std::vector<Parameter>> parameters;
        // Everything else; its own parameters stay empty.
        std::unique_ptr<ElementState> data;
        int changeFlags = 0;
        bool externalSaved = false; // externalData holds the object's state from before
        Json::Value externalData;
        bool objectReplaced = false; // originalObject is the object from before
        OwnerPtr<IExternalObject> originalObject;
    };
    struct Deleted
    {
        std::unique_ptr<Element> element;
        bool createdHere = false;
    };

    explicit TransactionRecord(std::wstring name) : m_name(std::move(name)) {}

    const std::wstring& GetName() const { return m_name; }
    bool IsCommitting() const { return m_committing; }
    void SetCommitting() { m_committing = true; }

    bool WasCreatedHere(const ElementId& id) const { return m_created.count(id.AsInt64()) != 0; }
    void NoteCreated(const ElementId& id) { m_created.insert(id.AsInt64()); }
    // The snapshot of an existing element, taken now when it is the first change.
    Snapshot& Touch(Element& element, int flags);
    void NoteDeleted(std::unique_ptr<Element> element);
    // Hands what this record (a sub-transaction) undoes to the record around it, which keeps
    // its own, older, state of an element both touched.
    void MergeInto(TransactionRecord& outer);

    const std::unordered_set<Int64>& GetCreated() const { return m_created; }
    std::unordered_map<Int64, Snapshot>& GetSnapshots() { return m_snapshots; }
    std::vector<Deleted>& GetDeleted() { return m_deleted; }

private:
    std::wstring m_name;
    bool m_committing = false;
    std::unordered_set<Int64> m_created;
    std::unordered_map<Int64, Snapshot> m_snapshots;
    std::vector<Deleted> m_deleted;
};

} // namespace tolv
