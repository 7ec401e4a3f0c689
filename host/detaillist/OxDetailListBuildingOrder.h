#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolv
{
class IElement;
}

namespace ox
{

// The order a building is read in: storeys by elevation, lowest first (equal elevations in
// document order), and flow sections as the storeys define them, storey by storey. Rows
// grouped by a storey or flow section follow it, so a list reads like the drawings.
class OxDetailListBuildingOrder
{
public:
    enum class Kind
    {
        None,
        Storey,
        FlowSection
    };
    // The rank of a text that names no storey or flow section: after every named one.
    static constexpr std::size_t Unnamed = std::numeric_limits<std::size_t>::max();

    // `elements`: the document's, in document order.
    explicit OxDetailListBuildingOrder(const std::vector<tolv::IElement*>& elements);

    std::size_t Rank(Kind kind, const std::wstring& text) const;

private:
    std::unordered_map<std::wstring, std::size_t> m_storeys;
    std::unordered_map<std::wstring, std::size_t> m_flowSections;
};

} // namespace ox
