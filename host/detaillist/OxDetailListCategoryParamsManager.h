/*
 * Declares the file-backed catalogue, which holds the groups and the parameter database for its
 * whole life. Both sources are handed their paths in the constructor, and the queries are const
 * and work on these members.
 */
#pragma once

#include "IOxDetailListCategoryParamsManager.h"
#include "OxDetailListCategoryGroupsFile.h"
#include "OxDetailListParameterDatabase.h"

namespace ox
{

// The catalogue read from a category file and a database file.
class OxDetailListCategoryParamsManager : public IOxDetailListCategoryParamsManager
{
public:
    OxDetailListCategoryParamsManager(const std::wstring& categoriesPath,
                                      const std::vector<std::wstring>& databasePaths);

    const std::vector<std::wstring>& GetGroupNames() const override { return m_groupNames; }
    std::vector<OxDetailListCategoryInfo>
    GetCategoryInfosByGroupName(const std::wstring& groupName) const override;
    std::vector<OxDetailListParamInfo> GetParamInfosByCategory(const tolv::IDocument* document,
                                                               const tolv::UniIdentity& categoryUid,
                                                               bool includeTopCategory) const override;
    bool IsParamDisplayable(const tolv::IDocument* document, const tolv::UniIdentity& categoryUid,
                            const std::wstring& parameterName) const override;

private:
    std::vector<OxDetailListCategoryGroupsFile::Group> m_groups;
    // The names from m_groups in the same order, copied once by the constructor because
    // GetGroupNames returns a reference. The groups do not change afterwards, so the two stay in
    // step.
    std::vector<std::wstring> m_groupNames;
    OxDetailListParameterDatabase m_database;
};

} // namespace ox
