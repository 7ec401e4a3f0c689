#pragma once

#include "OwnerPtr.h"
#include "OxDetailListCategoryInfo.h"

#include <map>
#include <string>
#include <vector>

namespace pugi
{
class xml_node;
}

namespace tolv
{
class IParameter;
}

namespace ox
{

// The category catalogue "DetailListCategories.xml" of the module's data folder, read into its
// groups, and the value-type codes that the parameter export writes. The export commands
// create it on the stack for one run.
class OxDetailListCategoryOfParameters
{
public:
    // Group name -> its categories in the file's order.
    using CategoryGroups = std::map<std::wstring, std::vector<OxDetailListCategoryInfo>>;

    // Reads the catalogue of the data folder "OxDetailList" beside the host's executable.
    OxDetailListCategoryOfParameters();
    // Reads the catalogue of the data folder in `executableDirectory`; an empty or relative
    // directory reads nothing.
    explicit OxDetailListCategoryOfParameters(const std::wstring& executableDirectory);
    ~OxDetailListCategoryOfParameters();

    // Empty when the file is missing, malformed or has another root element. Within a group a
    // top category is listed on its own only when no sub-category follows it directly; its
    // sub-categories carry it as their top category.
    const CategoryGroups& GetCategoryGroups() const;

    // 1 yes/no, 2 integer, 3 decimal, 4 text (also for an invalid parameter), 0 any other storage.
    int GetParametertValueType(const tolv::OwnerPtr<tolv::IParameter>& parameter) const;
    // "1" to "4" for those codes, "0" for any other.
    std::wstring GetValueTypeText(int valueType) const;

private:
    void ReadCatalogue(const std::wstring& path);
    std::vector<OxDetailListCategoryInfo> ReadGroup(const pugi::xml_node& group,
                                                    const std::wstring& path) const;

    CategoryGroups m_categoryGroups;
};

} // namespace ox
