#pragma once

#include "OxDetailListIdIndex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ox
{

// The distinct texts met while a table is generated, each under a small id (0 is the empty
// text), with its number when it reads as one and its place in natural order.
class OxDetailListTextPool
{
public:
    OxDetailListTextPool();

    std::uint32_t Intern(const std::wstring& text);
    std::size_t GetCount() const { return m_texts.size(); }
    // The ids here of every text of `part`, a pool that began as a copy of this one when it
    // held `shared` texts: those keep their ids, the others are interned in the part's order.
    std::vector<std::uint32_t> Adopt(const OxDetailListTextPool& part, std::size_t shared);
    const std::wstring& GetText(std::uint32_t id) const { return m_texts[id]; }
    const std::string& GetUtf8(std::uint32_t id);
    // False when the text is not a number.
    bool GetNumber(std::uint32_t id, double& value) const;

    // Ranks every text in natural order; Rank is valid until the next Intern.
    void RankAll();
    std::uint32_t Rank(std::uint32_t id) const { return m_ranks[id]; }

private:
    static std::uint64_t HashOf(const std::wstring& text);

    // Cheaper than a node map for the millions of texts an update reads, most met before.
    OxDetailListIdIndex m_index;
    std::vector<std::uint64_t> m_hashes; // per id
    std::vector<std::wstring> m_texts;
    std::vector<double> m_numbers;
    std::vector<bool> m_isNumber;
    std::vector<std::string> m_utf8;
    std::vector<bool> m_hasUtf8;
    std::vector<std::uint32_t> m_ranks;
};

} // namespace ox
