/*
 * Collects what a rollback needs while a transaction runs, and passes it outward when a
 * sub-transaction ends. Snapshots are keyed by element id and keep the first state seen, while
 * change flags add up.
 */
#include "TransactionRecord.h"

namespace tolv
{

TransactionRecord::Snapshot& TransactionRecord::Touch(Element& element, int flags)
{
    auto found = m_snapshots.find(element.GetId().AsInt64());
    if (found == m_snapshots.end())
    {
        // Only the first touch copies the state; a later one would save values that were already
        // changed.
        Snapshot snapshot;
        snapshot.state = element.GetState();
        found = m_snapshots.emplace(element.GetId().AsInt64(), std::move(snapshot)).first;
    }
    found->second.changeFlags |= flags;
    return found->second;
}

void TransactionRecord::NoteDeleted(std::unique_ptr<Element> element)
{
    const bool createdHere = WasCreatedHere(element->GetId());
    m_deleted.push_back(Deleted{std::move(element), createdHere});
}

void TransactionRecord::MergeInto(TransactionRecord& outer)
{
    for (auto& entry : m_snapshots)
    {
        const Int64 id = entry.first;
        Snapshot& inner = entry.second;
        // Undoing the outer record removes this element altogether, so its earlier state is not
        // needed.
        if (outer.m_created.count(id))
            continue;
        const auto found = outer.m_snapshots.find(id);
        if (found == outer.m_snapshots.end())
        {
            outer.m_snapshots.emplace(id, std::move(inner));
            continue;
        }
        Snapshot& older = found->second;
        older.changeFlags |= inner.changeFlags;
        // The outer part had not touched the external object: its state from before the
        // sub-transaction is its state from before the whole.
        if (!older.externalSaved && !older.objectReplaced)
        {
            older.externalSaved = inner.externalSaved;
            older.externalData = std::move(inner.externalData);
            older.objectReplaced = inner.objectReplaced;
            older.originalObject = std::move(inner.originalObject);
        }
    }
    for (Deleted& deleted : m_deleted)
    {
        // An element created in the outer record and deleted in the inner one arrives with
        // createdHere false and becomes true here.
        deleted.createdHere = deleted.createdHere || outer.WasCreatedHere(deleted.element->GetId());
        outer.m_deleted.push_back(std::move(deleted));
    }
    // Done last, so the checks above see only what the outer record itself had created.
    outer.m_created.insert(m_created.begin(), m_created.end());
}

} // namespace tolv
