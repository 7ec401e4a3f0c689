#pragma once

#include "ElementId.h"
#include "OxDetailListCategoryInfo.h"
#include "OxDetailListParamInfo.h"
#include "OxDetailListUiUtils.h"
#include "UniIdentity.h"

#include <map>
#include <string>
#include <vector>

namespace ox
{

// The categories of a detail list being configured, grouped as the catalogue groups them, and
// the parameter names those categories offer as columns. Works on the host's current document.
class OxDetailListCategoryAndParamBuilder
{
public:
    // Categories by group name; walked in ascending order of the names.
    using CategoryGroupMap = std::map<std::wstring, std::vector<OxDetailListCategoryInfo>>;

    // The group under which an edited template's categories that the catalogue does not list
    // are kept selected, so that writing the template keeps them. A configuration file carries
    // it as an element name.
    static const std::wstring UncataloguedGroupName;

    // Mode DetailListEditMode loads the selection and the flag from the template.
    OxDetailListCategoryAndParamBuilder(int mode, const tolv::ElementId& templateId);
    OxDetailListCategoryAndParamBuilder(const OxDetailListCategoryAndParamBuilder&) = delete;
    OxDetailListCategoryAndParamBuilder& operator=(const OxDetailListCategoryAndParamBuilder&) = delete;

    void InitBuilder(int mode, const tolv::ElementId& templateId);
    // The selection and the only-common flag from an existing template.
    void UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId);

    const std::vector<std::wstring>& GetGroupNames() const { return m_groupNames; }
    std::vector<OxDetailListCategoryInfo> GetCategoriesByGroupName(const std::wstring& groupName) const;
    CategoryGroupMap& GetSelectedCategories() { return m_selectedCategories; }
    // Each selected category once: groups in map order, categories in list order.
    std::vector<tolv::UniIdentity> GetSelectedCategoryUids() const;
    // Whether some group of the selection holds the category.
    bool IsCategorySelected(const tolv::UniIdentity& categoryUid) const;
    // Chooses the category under the group, unless some group holds it already: it counts once.
    void SelectCategory(const std::wstring& groupName, const OxDetailListCategoryInfo& categoryInfo);
    // Takes the category out of every group that holds it; a group it leaves empty goes.
    void DeselectCategory(const tolv::UniIdentity& categoryUid);
    // Lists every selected category that no group lists under the group that holds it, a group
    // of its own after the catalogue's when the catalogue lacks it, so that whatever the list
    // counts is offered and can be seen and unchosen. What is listed stays listed.
    void OfferSelectedCategories();

    // "数量", "类别", "二级类别", "族名称", "类型名称", "流水段".
    const std::vector<std::wstring>& GetGeneralFieldNames() const { return m_generalFieldNames; }
    bool IsGeneralFieldName(const std::wstring& name) const;

    // The offered names, as the last Build... left them.
    const std::vector<std::wstring>& GetParamNames() const { return m_paramNames; }
    // Every name that some selected category offers, once, in order of first appearance.
    void BuildAllParamNames();
    // The names that every selected category offers, once, in the last category's order.
    void BuildSameParamNames();

    bool IsOnlyDisplaySameParams() const { return m_onlyDisplaySameParams; }
    // Sets the flag only; the caller rebuilds the names.
    void SetOnlyDisplaySameParams(bool onlyDisplaySameParams)
    {
        m_onlyDisplaySameParams = onlyDisplaySameParams;
    }

    TypeParamInfoCache& GetTypeParamInfoCache() { return m_typeParamInfoCache; }

private:
    // The catalogue's descriptions of the category, then the gatherers'.
    std::vector<OxDetailListParamInfo> GetCategoryParamInfos(const tolv::UniIdentity& categoryUid,
                                                             bool onlyCommonTypeParams);
    // Selects the catalogue's entry of the category under the first group that lists it.
    bool SelectCataloguedCategory(const tolv::UniIdentity& categoryUid);

    std::vector<std::wstring> m_groupNames;
    CategoryGroupMap m_allCategories;
    CategoryGroupMap m_selectedCategories;
    std::vector<std::wstring> m_generalFieldNames;
    std::vector<std::wstring> m_paramNames;
    bool m_onlyDisplaySameParams = false;
    TypeParamInfoCache m_typeParamInfoCache;
};

} // namespace ox
