/*
 * Keeps the column choice of a detail list while it is edited and passes the grouping and subtotal
 * columns on to a template. A new configuration starts empty, an edited one is read back from the
 * template's body cells, total parameters and check-box status. Column order lives in
 * m_selectedParams alone; the sum and total lists refer to columns by name, so moving a column
 * does not touch them, while removing one has to clear its name from all three.
 */
#include "OxDetailListSelectedParamBuilder.h"

#include "IOxDetailListTemplate.h"
#include "OxDetailListUiUtils.h"
#include "OxUiDebugWarn.h"

#include <algorithm>
#include <cstddef>

namespace ox
{

namespace
{

// The serial-number pseudo-parameter: a column, but never grouped or subtotalled by.
const std::wstring SerialNumberName = L"序号";

bool Contains(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

void Erase(std::vector<std::wstring>& names, const std::wstring& name)
{
    // std::remove only shifts the kept names forward; erase then cuts off the tail. A name that is
    // not in the list changes nothing.
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
}

} // namespace

OxDetailListSelectedParamBuilder::OxDetailListSelectedParamBuilder(int mode,
                                                                   const tolv::ElementId& templateId)
{
    Init(mode, templateId);
}

void OxDetailListSelectedParamBuilder::Init(int mode, const tolv::ElementId& templateId)
{
    if (mode == DetailListEditMode)
        UpdateBuilderInfosByTemplateId(templateId);
    else
        Clear();
}

void OxDetailListSelectedParamBuilder::Clear()
{
    m_selectedParams.clear();
    m_sumWords.clear();
    m_totalWords.clear();
    m_isMergeSameLines = false;
    m_isDisplayTotalLines = false;
}

void OxDetailListSelectedParamBuilder::Add(const std::wstring& name)
{
    // Names identify columns in every list here, so a second equal name could not be told from the
    // first.
    if (IsParamSelected(name))
    {
        OX_UI_WARN(L"参数列表中已有同名参数");
        return;
    }
    m_selectedParams.push_back(name);
}

void OxDetailListSelectedParamBuilder::Remove(const std::wstring& name)
{
    // A removed column leaves no sum or subtotal mark behind to be written into the template.
    Erase(m_selectedParams, name);
    Erase(m_sumWords, name);
    Erase(m_totalWords, name);
}

void OxDetailListSelectedParamBuilder::MoveUp(const std::wstring& name)
{
    MoveBy(name, -1);
}

void OxDetailListSelectedParamBuilder::MoveDown(const std::wstring& name)
{
    MoveBy(name, 1);
}

void OxDetailListSelectedParamBuilder::MoveBy(const std::wstring& name, int step)
{
    const auto found = std::find(m_selectedParams.begin(), m_selectedParams.end(), name);
    if (found == m_selectedParams.end())
    {
        OX_UI_WARN(L"没有对应的参数名");
        return;
    }
    // The target index is worked out as a signed number so that it can fall below zero. With
    // columns A, B, C, moving A up gives 0 - 1 = -1 and nothing happens; moving B down gives 1 + 1
    // = 2 and the order becomes A, C, B.
    const std::ptrdiff_t neighbour = (found - m_selectedParams.begin()) + step;
    if (neighbour < 0 || neighbour >= static_cast<std::ptrdiff_t>(m_selectedParams.size()))
        return;
    std::iter_swap(found, m_selectedParams.begin() + neighbour);
}

bool OxDetailListSelectedParamBuilder::IsParamSelected(const std::wstring& name) const
{
    return Contains(m_selectedParams, name);
}

bool OxDetailListSelectedParamBuilder::IsSumWord(const std::wstring& name) const
{
    return Contains(m_sumWords, name);
}

void OxDetailListSelectedParamBuilder::AddGroupParamToTemplate(IOxDetailListTemplate* pTemplate) const
{
    if (!pTemplate)
    {
        OX_UI_WARN(L"pDetailListTemplate为空");
        return;
    }
    for (const std::wstring& name : m_selectedParams)
    {
        // For the columns 序号, 类型名称, 数量 with 数量 summed, only 类型名称 becomes a group parameter.
        if (name != SerialNumberName && !IsSumWord(name))
            pTemplate->AddGroupParameter(name);
    }
}

void OxDetailListSelectedParamBuilder::AddTotalParamToTemplate(IOxDetailListTemplate* pTemplate) const
{
    if (!pTemplate)
    {
        OX_UI_WARN(L"pDetailListTemplate为空");
        return;
    }
    for (const std::wstring& name : m_totalWords)
    {
        if (name != SerialNumberName)
            pTemplate->AddTotalParameter(name);
    }
}

void OxDetailListSelectedParamBuilder::UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId)
{
    // Clearing comes before the lookup, so a template that cannot be found leaves an empty choice
    // and not the previous one.
    Clear();
    const IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetTemplateToEdit(
        templateId, [](const std::wstring& message) { OX_UI_WARN(message); });
    if (!pTemplate)
        return;
    // Body cells are read in index order, and that order becomes the column order.
    for (int index = 0; index < pTemplate->GetBodyCellCount(); ++index)
    {
        OxDetailListDisplayCellInfo cellInfo;
        pTemplate->GetBodyCellInfo(index, cellInfo);
        m_selectedParams.push_back(cellInfo.key);
        // The flag is 1 for a summed column; the template builder writes the same value when it
        // saves the body cells.
        if (cellInfo.sumFlag == 1)
            m_sumWords.push_back(cellInfo.key);
    }
    const std::vector<std::wstring>& totalParameters = pTemplate->GetTotalParameters();
    if (!totalParameters.empty())
    {
        // This is only a provisional answer: stored total parameters imply total lines, but the
        // check-box status read below replaces it whenever the template has one.
        m_isDisplayTotalLines = true;
        m_totalWords = totalParameters;
    }
    const OxDetailListCheckBoxStatus* pCheckBoxStatus = pTemplate->GetCheckBoxStatus();
    if (!pCheckBoxStatus)
    {
        OX_UI_WARN(L"pDetailListCheckBoxStatus为空");
        return;
    }
    m_isMergeSameLines = pCheckBoxStatus->IsMergeSameLines();
    m_isDisplayTotalLines = pCheckBoxStatus->IsDisplayTotalLines();
}

} // namespace ox
