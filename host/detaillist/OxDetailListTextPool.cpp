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

std::uint32_t OxDetailListTextPool::Intern(const std::wstring& text)
{
    const auto found = m_ids.find(text);
    if (found != m_ids.end())
        return found->second;
    const auto id = static_cast<std::uint32_t>(m_texts.size());
    m_ids.emplace(text, id);
    m_texts.push_back(text);
    double number = 0.0;
    const bool isNumber = OxDetailListNumberFormat::Parse(text, number);
    m_numbers.push_back(number);
    m_isNumber.push_back(isNumber);
    m_utf8.emplace_back();
    m_hasUtf8.push_back(false);
    return id;
}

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
    m_ranks.assign(m_texts.size(), 0);
    for (std::size_t rank = 0; rank < order.size(); ++rank)
        m_ranks[order[rank]] = static_cast<std::uint32_t>(rank);
}

} // namespace ox
