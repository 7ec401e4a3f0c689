#pragma once

#include "Interaction/OxDetailListScopeSettingBuilderBase.h"

#include <map>
#include <string>
#include <vector>

namespace ox
{

// The flow sections, storey by storey, that a detail list of the flow-section scope counts.
// The template stores them as the JSON text {"流水段":{storey:[names...]}}.
class OxDetailListFlowSectionSettingBuilder : public OxDetailListScopeSettingBuilderBase
{
public:
    // Storey name to its flow-section names.
    using FlowSectionMap = std::map<std::wstring, std::vector<std::wstring>>;

    OxDetailListFlowSectionSettingBuilder(tolv::IDocument* pDoc, int mode, const tolv::ElementId& templateId);
    ~OxDetailListFlowSectionSettingBuilder() override;

    bool UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId) override;
    bool Save(const tolv::ElementId& templateId) override;
    void RestoreSelection() override;
    bool IsSelectionEmpty() const override;

    // Refills the flow sections of every storey that has any.
    bool GetTotalFlowSections();
    // Reads the selection stored in a template of the flow-section scope; a non-empty selection
    // held already stays.
    bool GetSelectedFlowSectionsFromTemplate(const tolv::ElementId& templateId);
    const FlowSectionMap& GetAllFlowSections() const { return m_allFlowSections; }
    FlowSectionMap& GetSelectedFlowSections() { return m_selectedFlowSections; }
    // Removes the first equal name from the storey's selection.
    void RemoveSelectedFlowSection(const std::wstring& storeyName, const std::wstring& flowSectionName);

private:
    FlowSectionMap m_allFlowSections;
    FlowSectionMap m_selectedFlowSections;
    FlowSectionMap m_savedSelectedFlowSections;
};

} // namespace ox
