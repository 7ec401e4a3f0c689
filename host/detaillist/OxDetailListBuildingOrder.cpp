/*
 * Turns the building's storeys and their flow sections into numeric ranks, so that rows can be
 * sorted by a plain comparison. The constructor sorts its own copy of the storey list and fills
 * both maps in one pass; Rank then only looks names up.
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

OxDetailListBuildingOrder::OxDetailListBuildingOrder(std::vector<const ILevel*> storeys)
{
    std::stable_sort(storeys.begin(), storeys.end(),
                     [](const ILevel* a, const ILevel* b) { return a->GetElevation() < b->GetElevation(); });
    for (const ILevel* storey : storeys)
    {
        // emplace leaves a repeated name with its first rank, and the map does not grow, so ranks
        // stay dense: A, B, A, C become 0, 1, 0, 2.
        m_storeys.emplace(storey->GetName(), m_storeys.size());
        for (const std::wstring& section : storey->GetFlowSectionNames())
            m_flowSections.emplace(section, m_flowSections.size());
    }
}

std::size_t OxDetailListBuildingOrder::Rank(Kind kind, const std::wstring& text) const
{
    const auto& ranks = kind == Kind::Storey ? m_storeys : m_flowSections;
    const auto found = ranks.find(text);
    // Kind::None selects the flow section map above, so the kind is tested again here.
    return kind != Kind::None && found != ranks.end() ? found->second : Unnamed;
}

} // namespace ox
