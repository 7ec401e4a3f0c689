#pragma once

#include "OxDetailListCategoryInfo.h"
#include "OxDetailListParamInfo.h"
#include "UniIdentity.h"

#include <string>
#include <vector>

namespace tolv
{
class IDocument;
}

namespace ox
{

// The catalogue of detail-list categories and of the parameters each category knows.
class IOxDetailListCategoryParamsManager
{
public:
    // The catalogue of the data folder (empty when its files are missing), or the one installed
    // in its place; null only while null is installed.
    static IOxDetailListCategoryParamsManager* Get();
    // Puts `catalogue` (kept by the caller; null for none) in place of the one Get answers, and
    // answers the one it replaces, so that a caller can put it back. For tests.
    static IOxDetailListCategoryParamsManager* Install(IOxDetailListCategoryParamsManager* catalogue);

    virtual ~IOxDetailListCategoryParamsManager() = default;

    // In the catalogue's order.
    virtual const std::vector<std::wstring>& GetGroupNames() const = 0;
    // The group's categories in the catalogue's order; empty for an unknown group.
    virtual std::vector<OxDetailListCategoryInfo>
    GetCategoryInfosByGroupName(const std::wstring& groupName) const = 0;
    // The category's parameters in the catalogue's order; with includeTopCategory, followed by
    // those of its top category in the document that it does not have itself.
    virtual std::vector<OxDetailListParamInfo> GetParamInfosByCategory(const tolv::IDocument* document,
                                                                       const tolv::UniIdentity& categoryUid,
                                                                       bool includeTopCategory) const = 0;
    // False for the names the catalogue hides for the category, for its top category in the
    // document, or for every category.
    virtual bool IsParamDisplayable(const tolv::IDocument* document, const tolv::UniIdentity& categoryUid,
                                    const std::wstring& parameterName) const = 0;
};

} // namespace ox
