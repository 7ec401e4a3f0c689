#pragma once

#include "Element.h"
#include "Int64.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace tolv
{

// The elements of a document by id, owning them. One flat table with open addressing (linear
// probing, at most half full): an element costs no allocation of its own here, and a look-up
// reads neighbouring slots instead of following pointers.
class ElementIndex
{
public:
    Element* Find(Int64 id) const;
    bool Contains(Int64 id) const { return Find(id) != nullptr; }
    // The element's id must not be in the index yet.
    void Insert(std::unique_ptr<Element> element);
    // Null when no element has that id.
    std::unique_ptr<Element> Take(Int64 id);
    void Reserve(std::size_t count);
    void Clear();
    std::size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }

private:
    struct Slot
    {
        Int64 id = 0;
        std::unique_ptr<Element> element; // null: the slot is free
    };

    std::size_t Home(Int64 id) const;
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }
    // The slot holding `id`, or the free slot where the probe for it ends.
    std::size_t SlotOf(Int64 id) const;
    void Rehash(std::size_t slotCount);
    // Closes the gap a taken element leaves, so that no probe stops short of its element.
    void CloseGap(std::size_t gap);

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
    unsigned m_bits = 0; // the slot count is 2^m_bits
};

} // namespace tolv
