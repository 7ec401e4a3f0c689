/*
 * Builds what a detail list can be configured with: catalogue categories by group, the selection
 * among them, and the column names that selection offers. InitBuilder copies the catalogue into
 * m_allCategories, in edit mode loads the selection and the only-common flag from the template,
 * and builds the names last, because they depend on both. Selecting, deselecting or changing the
 * flag does not touch m_paramNames; the names stay stale until one of the two Build methods runs
 * again. Each rebuild asks GetCategoryParamInfos for the descriptions of every selected category
 * and reduces them to names.
 */
#include "OxDetailListCategoryAndParamBuilder.h"

#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IOxDetailListCategoryParamsManager.h"
#include "IOxDetailListTemplate.h"
#include "OxDocumentUtils.h"
#include "OxUiDebugWarn.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace ox
{

namespace
{

const std::vector<std::wstring>& GeneralFieldNames()
{
    static const std::vector<std::wstring> names = {L"数量",   L"类别",     L"二级类别",
                                                    L"族名称", L"类型名称", L"流水段"};
    return names;
}

// Keeps order and repeats; the Build methods remove repeats at the end.
std::vector<std::wstring> NamesOf(const std::vector<OxDetailListParamInfo>& paramInfos)
{
    std::vector<std::wstring> names;
    for (const OxDetailListParamInfo& paramInfo : paramInfos)
        names.push_back(paramInfo.GetName());
    return names;
}

bool HoldsCategory(const OxDetailListCategoryAndParamBuilder::CategoryGroupMap& groups,
                   const tolv::UniIdentity& categoryUid)
{
    return std::any_of(
        groups.begin(), groups.end(),
        [&categoryUid](const OxDetailListCategoryAndParamBuilder::CategoryGroupMap::value_type& group)
        {
            return std::any_of(group.second.begin(), group.second.end(),
                               [&categoryUid](const OxDetailListCategoryInfo& info)
                               { return info.GetCategoryUid() == categoryUid; });
        });
}

// A category that the catalogue does not list, under the top category the document gives it.
OxDetailListCategoryInfo UncataloguedCategoryInfo(const tolv::IDocument* pDoc,
                                                  const tolv::UniIdentity& categoryUid)
{
    const tolv::ICategoryLibrary* pCategoryLibrary = tolv::ICategoryLibrary::Get(pDoc);
    // Without a library or a valid top category, the info is built from the category alone, so the
    // category is still kept.
    const tolv::UniIdentity topCategoryUid =
        pCategoryLibrary ? pCategoryLibrary->GetTopCategoryUid(categoryUid) : tolv::UniIdentity::InvalidUid;
    return topCategoryUid.IsValid() ? OxDetailListCategoryInfo(topCategoryUid, categoryUid)
                                    : OxDetailListCategoryInfo(categoryUid);
}

} // namespace

const std::wstring OxDetailListCategoryAndParamBuilder::UncataloguedGroupName = L"其他类别";

OxDetailListCategoryAndParamBuilder::OxDetailListCategoryAndParamBuilder(int mode,
                                                                         const tolv::ElementId& templateId)
{
    InitBuilder(mode, templateId);
}

void OxDetailListCategoryAndParamBuilder::InitBuilder(int mode, const tolv::ElementId& templateId)
{
    const IOxDetailListCategoryParamsManager* pCategoryParamsManager =
        IOxDetailListCategoryParamsManager::Get();
    // Returning here leaves every member as it was: empty lists and a false flag when called from
    // the constructor, the earlier state on a later call.
    if (!pCategoryParamsManager)
    {
        OX_UI_WARN(L"pCategoryParamsManager为空");
        return;
    }
    // Also drops whatever OfferSelectedCategories added, as m_groupNames is replaced below too.
    m_allCategories.clear();
    for (const std::wstring& groupName : pCategoryParamsManager->GetGroupNames())
        m_allCategories[groupName] = pCategoryParamsManager->GetCategoryInfosByGroupName(groupName);
    // Kept beside the map because the map sorts by name, while this list holds the catalogue's own
    // order.
    m_groupNames = pCategoryParamsManager->GetGroupNames();
    m_generalFieldNames = GeneralFieldNames();
    if (mode == DetailListEditMode)
    {
        UpdateBuilderInfosByTemplateId(templateId);
    }
    else
    {
        m_typeParamInfoCache.clear();
        m_selectedCategories.clear();
        m_paramNames.clear();
        m_onlyDisplaySameParams = false;
    }
    if (m_onlyDisplaySameParams)
        BuildSameParamNames();
    else
        BuildAllParamNames();
}

// Needs m_groupNames and m_allCategories filled first; with them empty, every category of the
// template would land in the uncatalogued group.
void OxDetailListCategoryAndParamBuilder::UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId)
{
    m_selectedCategories.clear();
    const IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetTemplateToEdit(
        templateId, [](const std::wstring& message) { OX_UI_WARN(message); });
    if (!pTemplate)
        return;
    std::set<tolv::UniIdentity> selectedUids;
    for (const tolv::UniIdentity& categoryUid : pTemplate->GetCategoryUids())
    {
        // The duplicate test comes first, so a repeated id never reaches SelectCataloguedCategory,
        // which would append it again. With ids A, B, A and only A catalogued, A is selected under
        // its group, B falls through to the uncatalogued group, and the second A is skipped.
        if (!selectedUids.insert(categoryUid).second || SelectCataloguedCategory(categoryUid))
            continue;
        // Kept, so that writing the template again does not drop it.
        OX_UI_WARN(L"类别目录中没有模板的类别：" + categoryUid.GetGuidString());
        m_selectedCategories[UncataloguedGroupName].push_back(
            UncataloguedCategoryInfo(OxDocumentUtils::GetCurrentDocument(), categoryUid));
    }
    // Read after the selection, so a template without a check box status still yields its
    // categories; the flag then keeps its previous value.
    const OxDetailListCheckBoxStatus* pCheckBoxStatus = pTemplate->GetCheckBoxStatus();
    if (!pCheckBoxStatus)
    {
        OX_UI_WARN(L"pDetailListCheckBoxStatus为空");
        return;
    }
    m_onlyDisplaySameParams = pCheckBoxStatus->IsOnlyDisplaySameParams();
}

bool OxDetailListCategoryAndParamBuilder::SelectCataloguedCategory(const tolv::UniIdentity& categoryUid)
{
    // Walks the catalogue's order, not the map's, so that order decides which group wins when
    // several list the category.
    for (const std::wstring& groupName : m_groupNames)
    {
        for (const OxDetailListCategoryInfo& categoryInfo : m_allCategories[groupName])
        {
            if (categoryInfo.GetCategoryUid().GetGuid() == categoryUid.GetGuid())
            {
                m_selectedCategories[groupName].push_back(categoryInfo);
                return true;
            }
        }
    }
    return false;
}

std::vector<OxDetailListCategoryInfo>
OxDetailListCategoryAndParamBuilder::GetCategoriesByGroupName(const std::wstring& groupName) const
{
    // Looks up with find, so an unknown name is not added as an empty group.
    const auto found = m_allCategories.find(groupName);
    if (found == m_allCategories.end())
    {
        OX_UI_WARN(L"不存在组名：" + groupName + L"！");
        return {};
    }
    return found->second;
}

std::vector<tolv::UniIdentity> OxDetailListCategoryAndParamBuilder::GetSelectedCategoryUids() const
{
    std::vector<tolv::UniIdentity> categoryUids;
    // GetSelectedCategories hands out the map for writing, so one category may sit under two
    // groups despite the check in SelectCategory.
    std::set<tolv::UniIdentity> seen;
    for (const auto& group : m_selectedCategories)
    {
        for (const OxDetailListCategoryInfo& categoryInfo : group.second)
        {
            if (seen.insert(categoryInfo.GetCategoryUid()).second)
                categoryUids.push_back(categoryInfo.GetCategoryUid());
        }
    }
    return categoryUids;
}

bool OxDetailListCategoryAndParamBuilder::IsCategorySelected(const tolv::UniIdentity& categoryUid) const
{
    return HoldsCategory(m_selectedCategories, categoryUid);
}

void OxDetailListCategoryAndParamBuilder::SelectCategory(const std::wstring& groupName,
                                                         const OxDetailListCategoryInfo& categoryInfo)
{
    if (!IsCategorySelected(categoryInfo.GetCategoryUid()))
        m_selectedCategories[groupName].push_back(categoryInfo);
}

void OxDetailListCategoryAndParamBuilder::DeselectCategory(const tolv::UniIdentity& categoryUid)
{
    for (auto group = m_selectedCategories.begin(); group != m_selectedCategories.end();)
    {
        std::vector<OxDetailListCategoryInfo>& infos = group->second;
        const auto kept = std::remove_if(infos.begin(), infos.end(),
                                         [&categoryUid](const OxDetailListCategoryInfo& info)
                                         { return info.GetCategoryUid() == categoryUid; });
        // Worked out before the erase, which invalidates these iterators. Deselecting A from [A]
        // gives kept at the beginning but not at the end, so the group goes; from [A, B] one entry
        // remains and it stays. A group that was already empty has both positions equal and stays
        // as well.
        const bool emptied = kept == infos.begin() && kept != infos.end();
        infos.erase(kept, infos.end());
        // Erasing a map entry invalidates its iterator, so the loop continues from the one erase
        // returns.
        group = emptied ? m_selectedCategories.erase(group) : std::next(group);
    }
}

void OxDetailListCategoryAndParamBuilder::OfferSelectedCategories()
{
    for (const auto& group : m_selectedCategories)
    {
        for (const OxDetailListCategoryInfo& categoryInfo : group.second)
        {
            if (HoldsCategory(m_allCategories, categoryInfo.GetCategoryUid()))
                continue;
            // Must precede the push below, whose operator[] creates the group. If a new group
            // holds X and Y, X adds the group name and Y finds the group present, so the name is
            // listed once.
            if (m_allCategories.find(group.first) == m_allCategories.end())
                m_groupNames.push_back(group.first);
            m_allCategories[group.first].push_back(categoryInfo);
        }
    }
}

bool OxDetailListCategoryAndParamBuilder::IsGeneralFieldName(const std::wstring& name) const
{
    const std::vector<std::wstring>& names = GeneralFieldNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void OxDetailListCategoryAndParamBuilder::BuildAllParamNames()
{
    std::vector<std::wstring> names;
    for (const tolv::UniIdentity& categoryUid : GetSelectedCategoryUids())
    {
        const std::vector<std::wstring> categoryNames = NamesOf(GetCategoryParamInfos(categoryUid, false));
        names.insert(names.end(), categoryNames.begin(), categoryNames.end());
    }
    m_paramNames = DetailListUiUtils::UniqueNames(names);
}

void OxDetailListCategoryAndParamBuilder::BuildSameParamNames()
{
    std::vector<std::wstring> names;
    // A flag rather than a test for empty names: a first category without parameters must leave
    // the result empty, not let the second one start afresh. For [a, b, c] and then [c, b], the
    // first list is taken whole and the intersection leaves c and b.
    bool isFirstCategory = true;
    for (const tolv::UniIdentity& categoryUid : GetSelectedCategoryUids())
    {
        const std::vector<std::wstring> categoryNames = NamesOf(GetCategoryParamInfos(categoryUid, true));
        names = isFirstCategory ? categoryNames : DetailListUiUtils::IntersectNameLists(names, categoryNames);
        isFirstCategory = false;
    }
    m_paramNames = DetailListUiUtils::UniqueNames(names);
}

std::vector<OxDetailListParamInfo>
OxDetailListCategoryAndParamBuilder::GetCategoryParamInfos(const tolv::UniIdentity& categoryUid,
                                                           bool onlyCommonTypeParams)
{
    std::vector<OxDetailListParamInfo> paramInfos;
    // Without the manager, the names still come from the two gatherers below.
    if (const IOxDetailListCategoryParamsManager* pCategoryParamsManager =
            IOxDetailListCategoryParamsManager::Get())
        paramInfos = pCategoryParamsManager->GetParamInfosByCategory(OxDocumentUtils::GetCurrentDocument(),
                                                                     categoryUid, true);
    else
        OX_UI_WARN(L"pCategoryParamsManager为空");
    // The order counts, since the names keep their first appearance: type parameters come before
    // those of external objects. The onlyCommonTypeParams argument affects the first gatherer
    // only. Both share the cache, which InitBuilder clears when it starts a new list.
    for (const std::vector<OxDetailListParamInfo>& gathered :
         {DetailListUiUtils::GetAdditionalDisplayedTypeParamInfosByCategory(m_typeParamInfoCache, categoryUid,
                                                                            onlyCommonTypeParams),
          DetailListUiUtils::GetExternalObjectParamInfos(m_typeParamInfoCache, categoryUid, false)})
        paramInfos.insert(paramInfos.end(), gathered.begin(), gathered.end());
    return paramInfos;
}

} // namespace ox
