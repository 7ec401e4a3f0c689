#pragma once

#include <cstdint>
#include <vector>

namespace ox
{

// Finds ids (of texts, of groups) by a hash of what they stand for: open addressing over
// id + 1 (0 free), at most half full, so that a lookup touches one or two slots.
class OxDetailListIdIndex
{
public:
    OxDetailListIdIndex() : m_slots(std::size_t(1) << m_bits, 0) {}

    // The slot of the id for which `equals(id)` holds, or the free slot where such an id goes.
    template <typename Equals> std::uint32_t& Probe(std::uint64_t hash, Equals equals)
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = SlotOf(hash, m_bits);
        while (m_slots[at] && !equals(m_slots[at] - 1))
            at = (at + 1) & mask;
        return m_slots[at];
    }

    // After an id was put into a free slot: grows once `count` ids fill half the slots.
    // Invalidates the slots Probe gave.
    template <typename HashOf> void Added(std::size_t count, HashOf hashOf)
    {
        if (count * 2 <= m_slots.size())
            return;
        std::vector<std::uint32_t> slots(m_slots.size() * 2, 0);
        const std::size_t mask = slots.size() - 1;
        ++m_bits;
        for (std::size_t id = 0; id < count; ++id)
        {
            std::size_t at = SlotOf(hashOf(id), m_bits);
            while (slots[at])
                at = (at + 1) & mask;
            slots[at] = static_cast<std::uint32_t>(id + 1);
        }
        m_slots.swap(slots);
    }

private:
    // The high bits of a Fibonacci product: every bit of the hash counts.
    static std::size_t SlotOf(std::uint64_t hash, unsigned bits)
    {
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }

    unsigned m_bits = 6;
    std::vector<std::uint32_t> m_slots;
};

} // namespace ox
