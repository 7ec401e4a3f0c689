/*
 * Holds what a detail list counts and stores the matching selection in its template. The scope
 * type decides which selection is written: storeys and flow sections are passed to their own
 * builders, picked elements are copied from here, and other types need no selection. Only the
 * selection is written here; the type itself is set on the template by the code that calls the
 * save.
 */
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"

#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "OxDetailListUiUtils.h"
#include "OxUiDebugWarn.h"

namespace ox
{

// Both sub-builders are created whatever the scope type, so the user can switch between scopes
// without losing a selection. The type starts as the whole project and is replaced only if a
// template is being edited and can be found.
OxDetailListStatisticalScopeBuilder::OxDetailListStatisticalScopeBuilder(tolv::IDocument* pDoc, int mode,
                                                                         const tolv::ElementId& templateId)
    : m_statisticalScopeType(OxDetailListStatisticalScopeType::Project),
      m_opOxDetailListFloorSettingBuilder(new OxDetailListFloorSettingBuilder(pDoc, mode, templateId)),
      m_opOxDetailListFlowSectionSettingBuilder(
          new OxDetailListFlowSectionSettingBuilder(pDoc, mode, templateId)),
      m_pDoc(pDoc)
{
    if (mode == DetailListEditMode)
        UpdateBuilderInfosByTemplateId(templateId);
}

OxDetailListStatisticalScopeBuilder::~OxDetailListStatisticalScopeBuilder() = default;

void OxDetailListStatisticalScopeBuilder::UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId)
{
    const IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetTemplateToEdit(
        m_pDoc, templateId, [](const std::wstring& message) { OX_UI_WARN(message); });
    // Without a template the type and the picked elements stay as they were.
    if (!pTemplate)
        return;
    m_statisticalScopeType = pTemplate->GetStatisticalScopeType();
    m_selectedElementIds = pTemplate->GetSelectedElementIds();
}

bool OxDetailListStatisticalScopeBuilder::SaveStatisticalScopeSettingToTemplate(
    const tolv::ElementId& templateId)
{
    switch (m_statisticalScopeType)
    {
    case OxDetailListStatisticalScopeType::Floor:
        return m_opOxDetailListFloorSettingBuilder->Save(templateId);
    case OxDetailListStatisticalScopeType::FlowSection:
        return m_opOxDetailListFlowSectionSettingBuilder->Save(templateId);
    case OxDetailListStatisticalScopeType::Selection:
        return SaveSelectedElementToTemplate(templateId);
    default:
        // The whole project and the condition store only their type.
        return true;
    }
}

bool OxDetailListStatisticalScopeBuilder::SaveSelectedElementToTemplate(const tolv::ElementId& templateId)
{
    // The empty selection is handled before the template is looked at, so it returns true even for
    // an invalid identity, and the picked elements already in the template are not touched.
    if (m_selectedElementIds.empty())
    {
        OX_UI_WARN(L"当前选择集为空");
        return true;
    }
    if (templateId == tolv::ElementId::InvalidID)
    {
        OX_UI_WARN(L"传入的模板Id无效");
        return false;
    }
    IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetDetailListTemplate(m_pDoc, templateId);
    if (!pTemplate)
    {
        OX_UI_WARN(L"pDetailListTemplate为空");
        return false;
    }
    // The reference gives access to the template's own list, and the assignment replaces that list
    // as a whole; earlier picks are not merged in.
    std::vector<tolv::ElementId>& templateIds = pTemplate->GetSelectedElementIdsFW();
    templateIds = m_selectedElementIds;
    return true;
}

OxDetailListFloorSettingBuilder* OxDetailListStatisticalScopeBuilder::GetFloorSettingBuilder()
{
    return m_opOxDetailListFloorSettingBuilder.get();
}

OxDetailListFlowSectionSettingBuilder* OxDetailListStatisticalScopeBuilder::GetFlowSectionSettingBuilder()
{
    return m_opOxDetailListFlowSectionSettingBuilder.get();
}

} // namespace ox
