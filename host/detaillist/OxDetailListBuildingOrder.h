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

class ILevel;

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

    // The document's storeys, in document order.
    explicit OxDetailListBuildingOrder(std::vector<const ILevel*> storeys);

    // The storey the element is, or null.
    static const ILevel* StoreyOf(const tolv::IElement& element);

    std::size_t Rank(Kind kind, const std::wstring& text) const;

private:
    std::unordered_map<std::wstring, std::size_t> m_storeys;
    std::unordered_map<std::wstring, std::size_t> m_flowSections;
};

} // namespace ox
