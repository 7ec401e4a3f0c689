#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace ox
{

// A map for the few keys an update meets once per element (types, parameter definitions):
// a small direct-mapped table of the recent ones answers before the hash map is asked.
// References stay valid until Clear.
template <typename Key, typename Value, typename Hash = std::hash<Key>> class OxDetailListRecentMap
{
public:
    // The value of `key`, made by `make()` when the key is new.
    template <typename Make> Value& FindOrAdd(const Key& key, Make make)
    {
        Slot& slot = m_slots[SlotOf(key)];
        if (slot.value && slot.key == key)
            return *slot.value;
        auto found = m_map.find(key);
        if (found == m_map.end())
            found = m_map.emplace(key, make()).first;
        slot = {key, &found->second};
        return found->second;
    }

    void Clear()
    {
        m_map.clear();
        m_slots.fill(Slot());
    }

private:
    static constexpr unsigned Bits = 6;
    struct Slot
    {
        Key key{};
        Value* value = nullptr;
    };

    // Fibonacci hashing: pointers and ids differ in their low bits least.
    static std::size_t SlotOf(const Key& key)
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(Hash()(key)) * 0x9E3779B97F4A7C15ull) >>
                                        (64 - Bits));
    }

    std::unordered_map<Key, Value, Hash> m_map;
    std::array<Slot, std::size_t(1) << Bits> m_slots{};
};

} // namespace ox
