#include "ElementIndex.h"

#include <cstdint>
#include <utility>

namespace tolv
{

namespace
{
constexpr std::size_t kFewestSlots = 16;

// The smallest power of two of at least `slots` slots.
std::size_t SlotCountFor(std::size_t slots)
{
    std::size_t count = kFewestSlots;
    while (count < slots)
        count *= 2;
    return count;
}

unsigned Log2(std::size_t powerOfTwo)
{
    unsigned bits = 0;
    while ((std::size_t(1) << bits) < powerOfTwo)
        ++bits;
    return bits;
}
} // namespace

std::size_t ElementIndex::Home(Int64 id) const
{
    // Ids below the slot count keep their place, so that elements with neighbouring ids (most
    // of them) have neighbouring slots. The bits above are mixed in, so that larger ids in
    // steps of any size still spread over the whole table.
    const auto value = static_cast<std::uint64_t>(id);
    const std::uint64_t mixedHigh = ((value >> m_bits) * 0x9E3779B97F4A7C15ull) >> (64 - m_bits);
    return static_cast<std::size_t>(value ^ mixedHigh) & (m_slots.size() - 1);
}

std::size_t ElementIndex::SlotOf(Int64 id) const
{
    std::size_t slot = Home(id);
    while (m_slots[slot].element && m_slots[slot].id != id)
        slot = Next(slot);
    return slot;
}

Element* ElementIndex::Find(Int64 id) const
{
    return m_slots.empty() ? nullptr : m_slots[SlotOf(id)].element.get();
}

void ElementIndex::Insert(std::unique_ptr<Element> element)
{
    if (2 * (m_size + 1) > m_slots.size())
        Rehash(SlotCountFor(2 * m_slots.size()));
    const Int64 id = element->GetId().AsInt64();
    Slot& slot = m_slots[SlotOf(id)];
    slot.id = id;
    slot.element = std::move(element);
    ++m_size;
}

std::unique_ptr<Element> ElementIndex::Take(Int64 id)
{
    if (m_slots.empty())
        return nullptr;
    const std::size_t slot = SlotOf(id);
    std::unique_ptr<Element> element = std::move(m_slots[slot].element);
    if (element)
    {
        --m_size;
        CloseGap(slot);
    }
    return element;
}

void ElementIndex::CloseGap(std::size_t gap)
{
    // An element further along moves back into the gap unless its probe starts after the gap.
    for (std::size_t slot = Next(gap); m_slots[slot].element; slot = Next(slot))
    {
        const std::size_t home = Home(m_slots[slot].id);
        const bool homeAfterGap = gap <= slot ? (gap < home && home <= slot) : (gap < home || home <= slot);
        if (homeAfterGap)
            continue;
        m_slots[gap] = std::move(m_slots[slot]);
        gap = slot;
    }
}

void ElementIndex::Reserve(std::size_t count)
{
    if (2 * count > m_slots.size())
        Rehash(SlotCountFor(2 * count));
}

void ElementIndex::Clear()
{
    // The slots stay: a model that failed to load is read again the careful way. Elements go
    // last made first (ids mostly grow with age), so that their memory returns to the allocator
    // in one piece rather than being sorted into its free lists block by block.
    for (auto slot = m_slots.rbegin(); slot != m_slots.rend(); ++slot)
        slot->element.reset();
    m_size = 0;
}

void ElementIndex::Rehash(std::size_t slotCount)
{
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slotCount));
    m_bits = Log2(slotCount);
    for (Slot& slot : old)
        if (slot.element)
        {
            Slot& target = m_slots[SlotOf(slot.id)];
            target.id = slot.id;
            target.element = std::move(slot.element);
        }
}

} // namespace tolv
