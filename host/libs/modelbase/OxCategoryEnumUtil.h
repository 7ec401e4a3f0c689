#pragma once

#include "OxLibExport.h"
#include "UniIdentity.h"

namespace tolv
{
class IInstance;
}

namespace ox
{

class OX_LIB_EXPORT OxCategoryEnumUtil
{
public:
    // Whether the category holds cast-in-place concrete members (walls, beams, slabs,
    // columns, stairs, foundations).
    static bool IsConcreteCategory(const tolv::UniIdentity& categoryUid);
    // A concrete instance: of a concrete category, unless its material (own or its type's)
    // names something other than concrete.
    bool IsConcreteInstance(const tolv::IInstance* pInstance) const;
};

} // namespace ox
