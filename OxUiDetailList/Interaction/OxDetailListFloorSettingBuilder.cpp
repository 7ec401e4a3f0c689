/*
 * Holds the storey names a user can choose from, the chosen ones, and a copy of the choice to go
 * back to. An update reads the document first, then in edit mode the template, and finally takes
 * the copy that RestoreSelection puts back. Save writes the current choice to the template as JSON
 * text, under the same member name that the reading side looks for.
 */
#include "Interaction/OxDetailListFloorSettingBuilder.h"

#include "BuiltInCategoryUniIdentities.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListScopeSettingJson.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "OxDetailListUiUtils.h"
#include "OxUiDebugWarn.h"
#include "RilpDocUtils.h"
#include "StringUtil.h"

#include <algorithm>

namespace ox
{

namespace
{
// Shared by Save and the reading code; another spelling would no longer match settings already
// stored in templates.
const char* const FloorsMember = "统计楼层";
}

OxDetailListFloorSettingBuilder::OxDetailListFloorSettingBuilder(tolv::IDocument* pDoc, int mode,
                                                                 const tolv::ElementId& templateId)
    : OxDetailListScopeSettingBuilderBase(pDoc, mode)
{
    // The base already holds the document and the mode, which this call needs. During construction
    // it runs this class's own version, even when a derived object is being built.
    UpdateBuilderInfosByTemplateId(templateId);
}

OxDetailListFloorSettingBuilder::~OxDetailListFloorSettingBuilder() = default;

bool OxDetailListFloorSettingBuilder::UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId)
{
    bool updated = GetTotalFloors();
    // The template is read only after the document's storeys were, and only in edit mode;
    // otherwise the selection is not touched.
    if (updated && IsEditMode())
        updated = GetSelectedFloorFromTemplate(templateId);
    // A failed read leaves the selection as it was, so the copy still is what Cancel restores.
    m_savedSelectedFloors = m_selectedFloors;
    return updated;
}

bool OxDetailListFloorSettingBuilder::Save(const tolv::ElementId& templateId)
{
    IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetDetailListTemplate(m_pDoc, templateId);
    if (!pTemplate)
    {
        OX_UI_WARN(L"pDetailListTemplate为空");
        return false;
    }
    // No storey leaves the root null: the stored text is then the JSON null value.
    Json::Value root;
    for (const std::wstring& name : m_selectedFloors)
        root[FloorsMember].append(tolv::StringUtil::ToString(name));
    pTemplate->SetStatisticalScopeSetting(OxDetailListScopeSettingJson::WriteCompact(root));
    return true;
}

void OxDetailListFloorSettingBuilder::RestoreSelection()
{
    m_selectedFloors = m_savedSelectedFloors;
}

bool OxDetailListFloorSettingBuilder::IsSelectionEmpty() const
{
    return m_selectedFloors.empty();
}

bool OxDetailListFloorSettingBuilder::GetTotalFloors()
{
    m_allFloors.clear();
    if (!m_pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return false;
    }
    for (tolv::IElement* pElement :
         RilpDocUtils::GetElementsByCategory(m_pDoc, tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION))
    {
        // Elements of another kind are passed over silently; a generic element without a level is
        // reported, and the remaining ones are still read.
        if (!tolv::quick_cast<tolv::IGenericElement>(pElement))
            continue;
        const ILevel* pLevel = GetLevel(pElement);
        if (!pLevel)
        {
            OX_UI_WARN(L"楼层元素没有楼层对象");
            continue;
        }
        m_allFloors.push_back(pLevel->GetName());
    }
    return true;
}

bool OxDetailListFloorSettingBuilder::GetSelectedFloorFromTemplate(const tolv::ElementId& templateId)
{
    const IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetDetailListTemplate(m_pDoc, templateId);
    if (!pTemplate)
    {
        OX_UI_WARN(L"pDetailListTemplate为空");
        return false;
    }
    // The stored text then belongs to another scope. That is no failure, so the selection stays
    // and the result is true.
    if (pTemplate->GetStatisticalScopeType() != OxDetailListStatisticalScopeType::Floor)
        return true;

    std::wstring problem;
    Json::Value floors;
    std::vector<std::wstring> storedFloors;
    const OxDetailListScopeSettingJson::ReadResult result = OxDetailListScopeSettingJson::ReadMember(
        pTemplate->GetStatisticalScopeSetting(), FloorsMember, floors, problem);
    if (result == OxDetailListScopeSettingJson::ReadResult::NothingStored)
        return false;
    // ReadNames runs only when the member was found and well formed. It fills a local list, so a
    // half-read one never reaches the selection.
    if (result == OxDetailListScopeSettingJson::ReadResult::Malformed ||
        !OxDetailListScopeSettingJson::ReadNames(floors, storedFloors))
    {
        // ReadNames is not given `problem`, so the fallback wording covers a value that is present
        // but is no list of names.
        OX_UI_WARN(L"统计楼层设置无法读取: " + (problem.empty() ? L"不是楼层名称的列表" : problem));
        return false;
    }
    // A selection the builder already holds wins over the template's.
    if (m_selectedFloors.empty())
        m_selectedFloors = std::move(storedFloors);
    return true;
}

bool OxDetailListFloorSettingBuilder::RemoveSelectedFloor(const std::wstring& name)
{
    const auto found = std::find(m_selectedFloors.begin(), m_selectedFloors.end(), name);
    if (found == m_selectedFloors.end())
        return false;
    m_selectedFloors.erase(found);
    return true;
}

} // namespace ox
