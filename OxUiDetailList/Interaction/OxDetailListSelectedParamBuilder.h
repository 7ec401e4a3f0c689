#pragma once

#include "ElementId.h"

#include <string>
#include <vector>

namespace ox
{

class IOxDetailListTemplate;

// The columns of a detail list being configured: the chosen parameters in column order, the
// summed ones and the subtotal ("total") ones, each in the order they were marked, and the
// merge-same-lines and display-total-lines flags. The editors keep the lists consistent.
class OxDetailListSelectedParamBuilder
{
public:
    // Mode DetailListEditMode reads everything back from the template.
    OxDetailListSelectedParamBuilder(int mode, const tolv::ElementId& templateId);

    void Init(int mode, const tolv::ElementId& templateId);
    void Clear();

    // Appends a column; a name already chosen is warned about and left as it is.
    void Add(const std::wstring& name);
    // Takes the name out of the columns and out of the sum and total lists.
    void Remove(const std::wstring& name);
    // Swap the name with its neighbour; the first (last) name stays where it is.
    void MoveUp(const std::wstring& name);
    void MoveDown(const std::wstring& name);

    const std::vector<std::wstring>& GetSelectedParams() const { return m_selectedParams; }
    std::vector<std::wstring>& GetSelectedParamsFW() { return m_selectedParams; }
    std::vector<std::wstring>& GetSumWords() { return m_sumWords; }
    std::vector<std::wstring>& GetTotalWords() { return m_totalWords; }
    bool IsParamSelected(const std::wstring& name) const;
    bool IsSumWord(const std::wstring& name) const;

    bool IsMergeSameLines() const { return m_isMergeSameLines; }
    void SetIsMergeSameLines(bool isMergeSameLines) { m_isMergeSameLines = isMergeSameLines; }
    bool IsDisplayTotalLines() const { return m_isDisplayTotalLines; }
    void SetIsDisplayTotalLines(bool isDisplayTotalLines) { m_isDisplayTotalLines = isDisplayTotalLines; }

    // The group-by columns: the chosen ones in column order, without "序号" and the summed ones.
    void AddGroupParamToTemplate(IOxDetailListTemplate* pTemplate) const;
    // The subtotal columns in their order, without "序号".
    void AddTotalParamToTemplate(IOxDetailListTemplate* pTemplate) const;

    // Reloads everything from a stored template of the current document.
    void UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId);

private:
    // Swaps the name with the one `step` places away, when there is one.
    void MoveBy(const std::wstring& name, int step);

    std::vector<std::wstring> m_selectedParams;
    std::vector<std::wstring> m_sumWords;
    std::vector<std::wstring> m_totalWords;
    bool m_isMergeSameLines = false;
    bool m_isDisplayTotalLines = false;
};

} // namespace ox
