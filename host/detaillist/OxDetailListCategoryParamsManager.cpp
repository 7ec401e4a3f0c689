/*
 * Answers which categories a group holds and which parameters a category offers, from the category
 * file and the parameter database. Callers reach the current catalogue through Get, which creates
 * the shipped one on first use, and Install swaps in another. Parameter queries combine a
 * category's own database entries with those of its top category, which is looked up in the
 * document on each call.
 */
#include "OxDetailListCategoryParamsManager.h"

#include "ICategoryLibrary.h"
#include "OxDetailListDataFiles.h"

#include <algorithm>

namespace ox
{

namespace
{
// The category's top category in the document, or the category itself when the document
// does not know better.
tolv::UniIdentity TopCategoryOf(const tolv::IDocument* document, const tolv::UniIdentity& categoryUid)
{
    // Both a document without a category library and a library without a valid answer fall back to
    // the category itself, so callers can test for "no separate top category" with a single
    // comparison.
    const tolv::ICategoryLibrary* library = tolv::ICategoryLibrary::Get(document);
    const tolv::UniIdentity top =
        library ? library->GetTopCategoryUid(categoryUid) : tolv::UniIdentity::InvalidUid;
    return top.IsValid() ? top : categoryUid;
}

// The data folder's files are read on the first use of the catalogue only.
IOxDetailListCategoryParamsManager* ShippedCatalogue()
{
    static OxDetailListCategoryParamsManager manager(OxDetailListDataFiles::GetCategoriesFilePath(),
                                                     OxDetailListDataFiles::GetDatabaseFilePaths());
    return &manager;
}

// Returns a reference to the static pointer so that Install can assign through it.
IOxDetailListCategoryParamsManager*& InstalledCatalogue()
{
    static IOxDetailListCategoryParamsManager* catalogue = ShippedCatalogue();
    return catalogue;
}

bool HasName(const std::vector<OxDetailListParamInfo>& parameters, const std::wstring& name)
{
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const OxDetailListParamInfo& p) { return p.GetName() == name; });
}
} // namespace

IOxDetailListCategoryParamsManager* IOxDetailListCategoryParamsManager::Get()
{
    return InstalledCatalogue();
}

IOxDetailListCategoryParamsManager*
IOxDetailListCategoryParamsManager::Install(IOxDetailListCategoryParamsManager* catalogue)
{
    // The first call creates the shipped catalogue and reads its files even if it is replaced at
    // once. The pointer handed back is what a caller passes to Install later to restore the former
    // state. No catalogue is deleted here, so an installed one must outlive its use.
    IOxDetailListCategoryParamsManager* previous = InstalledCatalogue();
    InstalledCatalogue() = catalogue;
    return previous;
}

OxDetailListCategoryParamsManager::OxDetailListCategoryParamsManager(
    const std::wstring& categoriesPath, const std::vector<std::wstring>& databasePaths)
    : m_groups(OxDetailListCategoryGroupsFile::Read(categoriesPath)), m_database(databasePaths)
{
    for (const auto& group : m_groups)
        m_groupNames.push_back(group.first);
}

std::vector<OxDetailListCategoryInfo>
OxDetailListCategoryParamsManager::GetCategoryInfosByGroupName(const std::wstring& groupName) const
{
    for (const auto& group : m_groups)
        if (group.first == groupName)
            return group.second;
    return {};
}

std::vector<OxDetailListParamInfo> OxDetailListCategoryParamsManager::GetParamInfosByCategory(
    const tolv::IDocument* document, const tolv::UniIdentity& categoryUid, bool includeTopCategory) const
{
    std::vector<OxDetailListParamInfo> parameters = m_database.GetParameters(categoryUid);
    const tolv::UniIdentity top = TopCategoryOf(document, categoryUid);
    if (!includeTopCategory || top == categoryUid)
        return parameters;
    // The category's own parameters come first and win over the top category's of the same name:
    // own {Width, Height} and top {Height, Mark} give Width, Height, Mark. The check runs against
    // the growing list, so a name repeated within the top category's list is added once.
    for (const OxDetailListParamInfo& parameter : m_database.GetParameters(top))
        if (!HasName(parameters, parameter.GetName()))
            parameters.push_back(parameter);
    return parameters;
}

bool OxDetailListCategoryParamsManager::IsParamDisplayable(const tolv::IDocument* document,
                                                           const tolv::UniIdentity& categoryUid,
                                                           const std::wstring& parameterName) const
{
    // A name hidden for either the category or its top category is not displayable; a sub-category
    // cannot show again what its top category hides.
    if (m_database.GetHiddenNames(categoryUid).count(parameterName))
        return false;
    const tolv::UniIdentity top = TopCategoryOf(document, categoryUid);
    return top == categoryUid || !m_database.GetHiddenNames(top).count(parameterName);
}

} // namespace ox
