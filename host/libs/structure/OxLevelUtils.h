#pragma once

#include "OxLibExport.h"

namespace tolv
{
class IElement;
}

namespace ox
{

class ILevel;

class OX_LIB_EXPORT OxLevelUtils
{
public:
    // The storey object of a storey element, or null for any other element.
    static const ILevel* GetLevel(const tolv::IElement* pElement);
};

} // namespace ox
