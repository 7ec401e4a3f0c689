#pragma once

#include "OxDetailListFilterConditionInfo.h"

#include <string>
#include <vector>

namespace ox
{

// A filter group of a template: an element is counted only when it passes every group.
struct OxDetailListFilterGroupInfo
{
    std::wstring name;
    std::vector<OxDetailListFilterConditionInfo> conditions;
    int groupNumber = 0;

    bool operator==(const OxDetailListFilterGroupInfo& other) const
    {
        return name == other.name && conditions == other.conditions && groupNumber == other.groupNumber;
    }
};

} // namespace ox
