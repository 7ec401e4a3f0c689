#pragma once

#include "ElementId.h"
#include "FamilyType.h"
#include "Parameter.h"

#include <string>
#include <vector>

namespace tolv
{

// What a transaction restores of an element: everything but its id, kind, category and
// external object.
struct ElementState
{
    std::wstring name;
    ElementId typeId;
    ElementId levelId;
    std::wstring flowSectionName;
    ElementId linkedId;
    std::vector<Parameter> parameters;
    std::vector<FamilyType> familyTypes;
};

} // namespace tolv
