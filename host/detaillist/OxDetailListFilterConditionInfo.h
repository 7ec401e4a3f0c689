#pragma once

#include "OxDetailListValueStorageType.h"

#include <string>

namespace ox
{

// How a condition joins the conditions before it in its group.
struct OxDetailListFilterJoinKinds
{
    static constexpr int And = 1;
    static constexpr int Or = 2;
};

// How a condition compares the element's value with its own.
struct OxDetailListFilterCompareKinds
{
    static constexpr int Equal = 1;
    static constexpr int NotEqual = 2;
    static constexpr int Contains = 3;
    static constexpr int Greater = 4;
    static constexpr int Less = 5;
};

// One condition of a filter group: the element's value of a parameter compared with a value.
struct OxDetailListFilterConditionInfo
{
    std::wstring parameterName;
    int joinKind = OxDetailListFilterJoinKinds::And;
    std::wstring value;
    int compareKind = OxDetailListFilterCompareKinds::Equal;
    // Numeric types compare as numbers, every other type as text.
    OxDetailListValueStorageType valueType = OxDetailListValueStorageTypes::Text;

    bool operator==(const OxDetailListFilterConditionInfo& other) const
    {
        return parameterName == other.parameterName && joinKind == other.joinKind && value == other.value &&
               compareKind == other.compareKind && valueType == other.valueType;
    }
};

} // namespace ox
