#pragma once

#include "ElementId.h"
#include "OwnerPtr.h"

#include <vector>

namespace tolv
{
class IDocument;
}

namespace ox
{

class OxDetailListFloorSettingBuilder;
class OxDetailListFlowSectionSettingBuilder;

// The statistical scope of a detail list being configured: its type, and for each type that
// needs one the selection (storeys and flow sections in their own builders, which live as long
// as this one whatever the type; picked elements here).
class OxDetailListStatisticalScopeBuilder
{
public:
    OxDetailListStatisticalScopeBuilder(tolv::IDocument* pDoc, int mode, const tolv::ElementId& templateId);
    ~OxDetailListStatisticalScopeBuilder();
    OxDetailListStatisticalScopeBuilder(const OxDetailListStatisticalScopeBuilder&) = delete;
    OxDetailListStatisticalScopeBuilder& operator=(const OxDetailListStatisticalScopeBuilder&) = delete;

    // An OxDetailListStatisticalScopeType.
    int GetStatisticalScopeType() const { return m_statisticalScopeType; }
    void SetStatisticalScopeType(int type) { m_statisticalScopeType = type; }

    // The type and the picked elements stored in the template.
    void UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId);
    // Writes the selection of the scope type into the template; false when it could not be
    // written. A selection scope without picked elements writes nothing and is no failure.
    bool SaveStatisticalScopeSettingToTemplate(const tolv::ElementId& templateId);
    bool SaveSelectedElementToTemplate(const tolv::ElementId& templateId);

    OxDetailListFloorSettingBuilder* GetFloorSettingBuilder();
    OxDetailListFlowSectionSettingBuilder* GetFlowSectionSettingBuilder();
    // The picked elements, in picking order; the picker replaces them.
    std::vector<tolv::ElementId>& GetSelectedElementIds() { return m_selectedElementIds; }

private:
    int m_statisticalScopeType;
    tolv::OwnerPtr<OxDetailListFloorSettingBuilder> m_opOxDetailListFloorSettingBuilder;
    tolv::OwnerPtr<OxDetailListFlowSectionSettingBuilder> m_opOxDetailListFlowSectionSettingBuilder;
    std::vector<tolv::ElementId> m_selectedElementIds;
    // The document of the configuration, which also holds its template.
    tolv::IDocument* m_pDoc;
};

} // namespace ox
