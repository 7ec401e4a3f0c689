/*
 * Holds the flow section names a user can choose from, grouped by storey name, together with the
 * chosen ones and a copy of that choice. An update refills the groups from the document, reads the
 * template in edit mode, and then takes the copy that RestoreSelection puts back. Reading and
 * removing both avoid storeys with an empty list, and IsSelectionEmpty relies on that because it
 * looks at storeys, not at names. Save and the reading code share one JSON layout: an object from
 * storey name to a list of flow section names.
 */
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"

#include "BuiltInCategoryUniIdentities.h"
#include "IOxDetailListTemplate.h"
#include "IOxFlowSection.h"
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
const char* const FlowSectionsMember = "流水段";

// The stored storeys with their flow sections; false unless every storey holds a list of names.
// A storey name holding a NUL is refused too: the indenting writer cuts member names there, so
// it could not be saved back.
bool ReadFlowSections(const Json::Value& storeys, OxDetailListFlowSectionSettingBuilder::FlowSectionMap& read)
{
    // The members can only be listed for an object, so an array or a text has to be turned away
    // first.
    if (!storeys.isObject())
        return false;
    for (const std::string& storey : storeys.getMemberNames())
    {
        if (storey.find('\0') != std::string::npos)
            return false;
        std::vector<std::wstring> names;
        // A failure here may leave `read` partly filled; the caller must then discard it.
        if (!OxDetailListScopeSettingJson::ReadNames(storeys[storey], names))
            return false;
        // An empty list is accepted but gets no entry: {"F1":["A"],"F2":[]} is read as F1 with A
        // alone.
        if (!names.empty())
            read[tolv::StringUtil::ToWString(storey)] = std::move(names);
    }
    return true;
}
} // namespace

OxDetailListFlowSectionSettingBuilder::OxDetailListFlowSectionSettingBuilder(
    tolv::IDocument* pDoc, int mode, const tolv::ElementId& templateId)
    : OxDetailListScopeSettingBuilderBase(pDoc, mode)
{
    // Runs this class's own version during construction, after the base has stored the document
    // and the mode.
    UpdateBuilderInfosByTemplateId(templateId);
}

OxDetailListFlowSectionSettingBuilder::~OxDetailListFlowSectionSettingBuilder() = default;

bool OxDetailListFlowSectionSettingBuilder::UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId)
{
    // A document that cannot be read ends the update early: the template is then not consulted.
    bool updated = GetTotalFlowSections();
    if (updated && IsEditMode())
        updated = GetSelectedFlowSectionsFromTemplate(templateId);
    // A failed read leaves the selection as it was, so the copy still is what Cancel restores.
    m_savedSelectedFlowSections = m_selectedFlowSections;
    return updated;
}

bool OxDetailListFlowSectionSettingBuilder::Save(const tolv::ElementId& templateId)
{
    IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetDetailListTemplate(m_pDoc, templateId);
    if (!pTemplate)
    {
        OX_UI_WARN(L"pDetailListTemplate为空");
        return false;
    }
    // Nothing selected leaves the root null: the stored text is then the JSON null value.
    Json::Value root;
    for (const auto& storey : m_selectedFlowSections)
        for (const std::wstring& name : storey.second)
            root[FlowSectionsMember][tolv::StringUtil::ToString(storey.first)].append(
                tolv::StringUtil::ToString(name));
    pTemplate->SetStatisticalScopeSetting(OxDetailListScopeSettingJson::WriteStyled(root));
    return true;
}

void OxDetailListFlowSectionSettingBuilder::RestoreSelection()
{
    m_selectedFlowSections = m_savedSelectedFlowSections;
}

bool OxDetailListFlowSectionSettingBuilder::IsSelectionEmpty() const
{
    return m_selectedFlowSections.empty();
}

bool OxDetailListFlowSectionSettingBuilder::GetTotalFlowSections()
{
    m_allFlowSections.clear();
    if (!m_pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return false;
    }
    for (tolv::IElement* pElement :
         RilpDocUtils::GetElementsByCategory(m_pDoc, tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION))
    {
        // Checked here because the element's id is needed before GetLevel is reached.
        if (!pElement)
        {
            OX_UI_WARN(L"楼层元素为空");
            continue;
        }
        std::vector<std::wstring> names =
            IOxFlowSection::GetAllNameByBuildingStorey(m_pDoc, pElement->GetElementId());
        // Storeys without flow sections are left out silently, before the level is looked up, so
        // the warning below concerns only storeys that have some.
        if (names.empty())
            continue;
        const ILevel* pLevel = GetLevel(pElement);
        if (!pLevel)
        {
            OX_UI_WARN(L"楼层元素没有楼层对象");
            continue;
        }
        // The key is the storey's name, not its element id. If two storeys share a name, the list
        // of the later one replaces the earlier.
        m_allFlowSections[pLevel->GetName()] = std::move(names);
    }
    return true;
}

bool OxDetailListFlowSectionSettingBuilder::GetSelectedFlowSectionsFromTemplate(
    const tolv::ElementId& templateId)
{
    const IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetDetailListTemplate(m_pDoc, templateId);
    if (!pTemplate)
    {
        OX_UI_WARN(L"pDetailListTemplate为空");
        return false;
    }
    // A template of another scope holds no flow sections to read; the selection stays and the
    // result still counts as success.
    if (pTemplate->GetStatisticalScopeType() != OxDetailListStatisticalScopeType::FlowSection)
        return true;

    std::wstring problem;
    Json::Value storeys;
    FlowSectionMap storedFlowSections;
    const OxDetailListScopeSettingJson::ReadResult result = OxDetailListScopeSettingJson::ReadMember(
        pTemplate->GetStatisticalScopeSetting(), FlowSectionsMember, storeys, problem);
    // Reported to the caller as false but without a warning, unlike a setting that exists and
    // cannot be read.
    if (result == OxDetailListScopeSettingJson::ReadResult::NothingStored)
        return false;
    // The malformed case is ruled out before the value is examined. The result goes into a local
    // map, so a list refused halfway leaves the selection unchanged.
    if (result == OxDetailListScopeSettingJson::ReadResult::Malformed ||
        !ReadFlowSections(storeys, storedFlowSections))
    {
        OX_UI_WARN(L"流水段设置无法读取: " + (problem.empty() ? L"不是楼层到流水段名称列表的对象" : problem));
        return false;
    }
    // A selection the builder already holds wins over the template's.
    if (m_selectedFlowSections.empty())
        m_selectedFlowSections = std::move(storedFlowSections);
    return true;
}

void OxDetailListFlowSectionSettingBuilder::RemoveSelectedFlowSection(const std::wstring& storeyName,
                                                                      const std::wstring& flowSectionName)
{
    const auto storey = m_selectedFlowSections.find(storeyName);
    if (storey == m_selectedFlowSections.end())
        return;
    // A reference into the map, so the erase below changes the stored list itself. It dangles once
    // the storey's entry is erased, which is why that step comes last.
    std::vector<std::wstring>& names = storey->second;
    const auto found = std::find(names.begin(), names.end(), flowSectionName);
    // An unknown storey or flow section changes nothing and is not reported.
    if (found == names.end())
        return;
    names.erase(found);
    // A storey without a chosen flow section has no entry, so that an empty map means nothing chosen.
    if (names.empty())
        m_selectedFlowSections.erase(storey);
}

} // namespace ox
