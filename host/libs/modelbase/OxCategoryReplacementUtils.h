#pragma once

#include "OxLibExport.h"
#include "UniIdentity.h"

#include <string>

namespace ox
{

// The name under which a category is shown to users. The category library keeps the names the
// models were made with; a few of them read better otherwise in lists of categories.
class OX_LIB_EXPORT OxCategoryReplacementUtils
{
public:
    // The display name of the category `categoryUid` whose library name is `categoryName`:
    // the catch-all sub-categories of walls, beams and columns show as "其他墙", "其他梁" and
    // "其他柱"; every other category keeps its name.
    static std::wstring GetReplacedCategoryName(const std::wstring& categoryName,
                                                const tolv::UniIdentity& categoryUid);
};

} // namespace ox
