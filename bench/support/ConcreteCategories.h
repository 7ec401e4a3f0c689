#pragma once

#include "BuiltInCategoryUniIdentities.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "StrovinCategoryUniIdentities.h"

#include <set>

namespace oxbench
{

// The concrete categories of the generated models.
inline const std::set<tolv::UniIdentity>& ConcreteCategories()
{
    using S = ox::StrovinCategoryUniIdentities;
    using T = tolv::BuiltInCategoryUniIdentities;
    static const std::set<tolv::UniIdentity> categories = {
        S::BICU_SHEAR_WALL,    S::BICU_WALL_UNCATEGORY,        S::BICU_FRAMED_BEAM,    S::BICU_LINK_BEAM,
        S::BICU_FRAMED_COLUMN, S::BICU_CONTRSTUCTIONAL_COLUMN, T::BICU_STRUCTURE_FLOOR};
    return categories;
}

// Ticks them as the user does, each under the first group that lists it.
inline void TickConcreteCategories(ox::OxDetailListCategoryAndParamBuilder& categories)
{
    std::set<tolv::UniIdentity> ticked;
    for (const std::wstring& group : categories.GetGroupNames())
        for (const ox::OxDetailListCategoryInfo& info : categories.GetCategoriesByGroupName(group))
            if (ConcreteCategories().count(info.GetCategoryUid()) &&
                ticked.insert(info.GetCategoryUid()).second)
                categories.GetSelectedCategories()[group].push_back(info);
}

} // namespace oxbench
