#include "OxDetailListBuildingOrder.h"

#include "IExternalObject.h"
#include "IGenericElement.h"
#include "ILevel.h"

#include <algorithm>

namespace ox
{

OxDetailListBuildingOrder::OxDetailListBuildingOrder(const std::vector<tolv::IElement*>& elements)
{
    std::vector<const ILevel*> storeys;
    for (const tolv::IElement* element : elements)
    {
        const auto* generic = tolv::quick_cast<tolv::IGenericElement>(element);
        const tolv::IExternalObject* object = generic ? generic->GetExternalObject() : nullptr;
        if (const auto* level =
                object ? static_cast<const ILevel*>(object->QueryObject(ILevel::ClassType())) : nullptr)
            storeys.push_back(level);
    }
    std::stable_sort(storeys.begin(), storeys.end(),
                     [](const ILevel* a, const ILevel* b) { return a->GetElevation() < b->GetElevation(); });
    for (const ILevel* storey : storeys)
    {
        m_storeys.emplace(storey->GetName(), m_storeys.size());
        for (const std::wstring& section : storey->GetFlowSectionNames())
            m_flowSections.emplace(section, m_flowSections.size());
    }
}

std::size_t OxDetailListBuildingOrder::Rank(Kind kind, const std::wstring& text) const
{
    const auto& ranks = kind == Kind::Storey ? m_storeys : m_flowSections;
    const auto found = ranks.find(text);
    return kind != Kind::None && found != ranks.end() ? found->second : Unnamed;
}

} // namespace ox
