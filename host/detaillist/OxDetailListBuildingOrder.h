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

// The order a list reads a building in: storeys by elevation, lowest first (equal elevations
// in document order), flow sections as the storeys define them, storey by storey, and
// categories as the template lists them (the order the preset or the user chose). Rows
// grouped by a storey, flow section or category follow it, so a list reads like the drawings
// and the bill of quantities.
class OxDetailListBuildingOrder
{
public:
    enum class Kind
    {
        None,
        Storey,
        FlowSection,
        Category,
        SubCategory
    };
    // What the columns "类别" and "二级类别" show for the elements of one category.
    struct CategoryTexts
    {
        std::wstring category;
        std::wstring subCategory;
    };
    // The rank of a text that names no storey, flow section or listed category: after every
    // named one.
    static constexpr std::size_t Unnamed = std::numeric_limits<std::size_t>::max();

    // The document's storeys, in document order; the texts of the template's categories, in
    // its order (a text ranks where it is first given).
    OxDetailListBuildingOrder(std::vector<const ILevel*> storeys,
                              const std::vector<CategoryTexts>& categories);

    // The storey the element is, or null.
    static const ILevel* StoreyOf(const tolv::IElement& element);

    std::size_t Rank(Kind kind, const std::wstring& text) const;

private:
    const std::unordered_map<std::wstring, std::size_t>& RanksOf(Kind kind) const;

    std::unordered_map<std::wstring, std::size_t> m_storeys;
    std::unordered_map<std::wstring, std::size_t> m_flowSections;
    std::unordered_map<std::wstring, std::size_t> m_categories;
    std::unordered_map<std::wstring, std::size_t> m_subCategories;
};

} // namespace ox
