/*
 * Stores each distinct text once and hands out its position as the id, so equal texts can be
 * compared by id alone. Intern fills the parallel per-id vectors, where a number is parsed at once
 * but UTF-8 is made on first request. Adopt merges a pool that grew from a copy of this one.
 * RankAll has to run after the last Intern and before ranks are read.
 */
#include "OxDetailListTextPool.h"

#include "OxDetailListNaturalOrder.h"
#include "OxDetailListNumberFormat.h"
#include "StringUtil.h"

#include <algorithm>
#include <numeric>

namespace ox
{

OxDetailListTextPool::OxDetailListTextPool()
{
    Intern(std::wstring());
}

// FNV-1a over the characters.
std::uint64_t OxDetailListTextPool::HashOf(const std::wstring& text)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const wchar_t c : text)
        hash = (hash ^ static_cast<std::uint32_t>(c)) * 0x100000001B3ull;
    return hash;
}

std::uint32_t OxDetailListTextPool::Intern(const std::wstring& text)
{
    const std::uint64_t hash = HashOf(text);
    // A slot holds the id plus one, so 0 can mean a text not met yet; id 0 is stored as 1.
    std::uint32_t& slot =
        m_index.Probe(hash, [&](std::uint32_t id) { return m_hashes[id] == hash && m_texts[id] == text; });
    if (slot)
        return slot - 1;
    const auto id = static_cast<std::uint32_t>(m_texts.size());
    slot = id + 1;
    m_hashes.push_back(hash);
    m_texts.push_back(text);
    double number = 0.0;
    const bool isNumber = OxDetailListNumberFormat::Parse(text, number);
    m_numbers.push_back(number);
    m_isNumber.push_back(isNumber);
    m_utf8.emplace_back();
    m_hasUtf8.push_back(false);
    m_index.Added(m_texts.size(), [this](std::size_t known) { return m_hashes[known]; });
    return id;
}

std::vector<std::uint32_t> OxDetailListTextPool::Adopt(const OxDetailListTextPool& part, std::size_t shared)
{
    std::vector<std::uint32_t> ids(part.m_texts.size());
    // Shared texts map to themselves: with shared = 3, ids 0, 1 and 2 stay and only later ones are
    // interned.
    std::iota(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(shared), 0u);
    for (std::size_t id = shared; id < part.m_texts.size(); ++id)
        ids[id] = Intern(part.m_texts[id]);
    return ids;
}

// The reference points into a vector that Intern extends, so use it before interning again.
const std::string& OxDetailListTextPool::GetUtf8(std::uint32_t id)
{
    if (!m_hasUtf8[id])
    {
        m_utf8[id] = tolv::StringUtil::ToString(m_texts[id]);
        m_hasUtf8[id] = true;
    }
    return m_utf8[id];
}

bool OxDetailListTextPool::GetNumber(std::uint32_t id, double& value) const
{
    if (!m_isNumber[id])
        return false;
    value = m_numbers[id];
    return true;
}

void OxDetailListTextPool::RankAll()
{
    std::vector<std::uint32_t> order(m_texts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(),
              [this](std::uint32_t a, std::uint32_t b)
              { return OxDetailListNaturalOrder::Less(m_texts[a], m_texts[b]); });
    // Inverts the sorted order: if order is 2, 0, 1, then text 2 gets rank 0, text 0 rank 1 and
    // text 1 rank 2.
    m_ranks.assign(m_texts.size(), 0);
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        m_ranks[order[rank]] = static_cast<std::uint32_t>(rank);
}

} // namespace ox
