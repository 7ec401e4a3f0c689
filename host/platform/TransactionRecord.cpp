#include "TransactionRecord.h"

namespace tolv
{

TransactionRecord::Snapshot& TransactionRecord::Touch(Element& element, int flags)
{
    auto found = m_snapshots.find(element.GetId().AsInt64());
    if (found == m_snapshots.end())
    {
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

} // namespace tolv
