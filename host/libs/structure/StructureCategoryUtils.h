#pragma once

#include "CategoryUidTree.h"
#include "OxLibExport.h"

namespace ox
{

class OX_LIB_EXPORT StructureCategoryUtils
{
public:
    // The top category above `categoryUid` in `uidTree` (itself when it is a top category);
    // InvalidUid, with a developer warning, for a category the tree does not know.
    static tolv::UniIdentity GetTopCategory(const tolv::CategoryUidTree& uidTree,
                                            const tolv::UniIdentity& categoryUid);
};

} // namespace ox
