/*
 * Turns the names of storeys, flow sections and categories into sort ranks. The constructor fills
 * one map per kind, from text to position, and Rank only looks texts up afterwards, so later
 * changes to the model do not reach an existing order.
 */
#include "OxDetailListBuildingOrder.h"

#include "IExternalObject.h"
#include "IGenericElement.h"
#include "ILevel.h"

#include <algorithm>

namespace ox
{

const ILevel* OxDetailListBuildingOrder::StoreyOf(const tolv::IElement& element)
{
    const auto* generic = tolv::quick_cast<tolv::IGenericElement>(&element);
    const tolv::IExternalObject* object = generic ? generic->GetExternalObject() : nullptr;
    return object ? static_cast<const ILevel*>(object->QueryObject(ILevel::ClassType())) : nullptr;
}

OxDetailListBuildingOrder::OxDetailListBuildingOrder(std::vector<const ILevel*> storeys,
                                                     const std::vector<CategoryTexts>& categories)
{
    for (const CategoryTexts& texts : categories)
    {
        // The rank is the map's size before insertion, and emplace ignores a repeated text.
        // Categories A, B, A thus give A 0 and B 1, without a gap.
        m_categories.emplace(texts.category, m_categories.size());
        m_subCategories.emplace(texts.subCategory, m_subCategories.size());
    }
    std::stable_sort(storeys.begin(), storeys.end(),
                     [](const ILevel* a, const ILevel* b) { return a->GetElevation() < b->GetElevation(); });
    // Sections S1, S2 on the lowest storey and S2, S3 on the next rank 0, 1, 2.
    for (const ILevel* storey : storeys)
    {
        m_storeys.emplace(storey->GetName(), m_storeys.size());
        for (const std::wstring& section : storey->GetFlowSectionNames())
            m_flowSections.emplace(section, m_flowSections.size());
    }
}

const std::unordered_map<std::wstring, std::size_t>& OxDetailListBuildingOrder::RanksOf(Kind kind) const
{
    switch (kind)
    {
    case Kind::Storey:
        return m_storeys;
    case Kind::FlowSection:
        return m_flowSections;
    case Kind::Category:
        return m_categories;
    // Serves SubCategory; Rank answers None before it gets here.
    default:
        return m_subCategories;
    }
}

std::size_t OxDetailListBuildingOrder::Rank(Kind kind, const std::wstring& text) const
{
    if (kind == Kind::None)
        return Unnamed;
    const auto& ranks = RanksOf(kind);
    const auto found = ranks.find(text);
    return found != ranks.end() ? found->second : Unnamed;
}

} // namespace ox
