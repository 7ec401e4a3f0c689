#pragma once

#include "OxDetailListCategoryInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace ox
{

// The category groups of "DetailListCategories.xml": the root element
// "DetailListCategories", one child per group named by the group, and in each group one
// element per category with the attributes "Guid" and, for a sub-category, "ParentGuid".
class OxDetailListCategoryGroupsFile
{
public:
    using Group = std::pair<std::wstring, std::vector<OxDetailListCategoryInfo>>;

    // Groups in file order. A missing or malformed file, or a category whose identity does not
    // read, gives a developer warning; the file then yields nothing, the category is skipped.
    static std::vector<Group> Read(const std::wstring& path);
};

} // namespace ox
