/*
 * Collects what is needed to undo one transaction and folds a finished sub-transaction into the
 * record around it. Touch and NoteDeleted fill the record while changes are made; MergeInto then
 * moves its contents outwards, so the inner record can no longer undo anything itself.
 */
#include "TransactionRecord.h"

namespace tolv
{

namespace
{
// Leaves `parameters` unset in the copy, since Touch keeps those separately under their own flag.
std::unique_ptr<ElementState> DataOf(const ElementState& state)
{
    auto data = std::make_unique<ElementState>();
    data->name = state.name;
    data->typeId = state.typeId;
    data->levelId = state.levelId;
    data->flowSectionName = state.flowSectionName;
    data->linkedId = state.linkedId;
    data->familyTypes = state.familyTypes;
    return data;
}
} // namespace

TransactionRecord::Snapshot& TransactionRecord::Touch(Element& element, int flags)
{
    Snapshot& snapshot = m_snapshots[element.GetId().AsInt64()];
    // The optional, not its contents, marks the part as taken, so an element with an empty
    // parameter list is still captured once.
    if ((flags & ECF_Parameters) && !snapshot.parameters)
        snapshot.parameters = element.GetState().parameters;
    if ((flags & ECF_Data) && !snapshot.data)
        snapshot.data = DataOf(element.GetState());
    snapshot.changeFlags |= flags;
    return snapshot;
}

void TransactionRecord::NoteDeleted(std::unique_ptr<Element> element)
{
    // Must be read before the next line moves the element away.
    const bool createdHere = WasCreatedHere(element->GetId());
    m_deleted.push_back(Deleted{std::move(element), createdHere});
}

void TransactionRecord::MergeInto(TransactionRecord& outer)
{
    for (auto& entry : m_snapshots)
    {
        const Int64 id = entry.first;
        Snapshot& inner = entry.second;
        // The outer record created this element, so it has no earlier state to go back to.
        if (outer.m_created.count(id))
            continue;
        const auto found = outer.m_snapshots.find(id);
        if (found == outer.m_snapshots.end())
        {
            outer.m_snapshots.emplace(id, std::move(inner));
            continue;
        }
        // The outer part's state of a part it touched is the older; one it had not touched
        // was, before the sub-transaction, as before the whole.
        Snapshot& older = found->second;
        // If outer holds only parameters and inner holds parameters and data, the result has
        // outer's parameters, inner's data and both sets of flags.
        older.changeFlags |= inner.changeFlags;
        if (!older.parameters)
            older.parameters = std::move(inner.parameters);
        if (!older.data)
            older.data = std::move(inner.data);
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
        // An element that outer created and the sub-transaction deleted arrives with false and
        // becomes true here.
        deleted.createdHere = deleted.createdHere || outer.WasCreatedHere(deleted.element->GetId());
        outer.m_deleted.push_back(std::move(deleted));
    }
    outer.m_created.insert(m_created.begin(), m_created.end());
}

} // namespace tolv
