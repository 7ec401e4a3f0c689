#pragma once

#include "Interaction/OxDetailListScopeSettingBuilderBase.h"

#include <string>
#include <vector>

namespace ox
{

// The storeys a detail list of the storey scope counts. The template stores them as the JSON
// text {"统计楼层":[names...]}.
class OxDetailListFloorSettingBuilder : public OxDetailListScopeSettingBuilderBase
{
public:
    OxDetailListFloorSettingBuilder(tolv::IDocument* pDoc, int mode, const tolv::ElementId& templateId);
    ~OxDetailListFloorSettingBuilder() override;

    bool UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId) override;
    bool Save(const tolv::ElementId& templateId) override;
    void RestoreSelection() override;
    bool IsSelectionEmpty() const override;

    // Refills the names of the document's storeys, in document order.
    bool GetTotalFloors();
    // Reads the selection stored in a template of the storey scope; a non-empty selection held
    // already stays.
    bool GetSelectedFloorFromTemplate(const tolv::ElementId& templateId);
    const std::vector<std::wstring>& GetAllFloors() const { return m_allFloors; }
    std::vector<std::wstring>& GetSelectedFloors() { return m_selectedFloors; }
    // Removes the first equal name; false when it is not selected.
    bool RemoveSelectedFloor(const std::wstring& name);

private:
    std::vector<std::wstring> m_allFloors;
    std::vector<std::wstring> m_selectedFloors;
    std::vector<std::wstring> m_savedSelectedFloors;
};

} // namespace ox
