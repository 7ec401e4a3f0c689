#include "OxDetailListScheduleEngine.h"

#include "IDocument.h"
#include "IOxDetailListTemplate.h"
#include "OxDetailListElementCollector.h"
#include "OxDetailListFilter.h"
#include "OxDetailListRowBuilder.h"
#include "OxDetailListTableContent.h"
#include "OxDetailListTableLayout.h"
#include "OxDetailListTextPool.h"
#include "OxDetailListValueReader.h"
#include "OxDetailListWarnings.h"

#include <algorithm>
#include <optional>

namespace ox
{

namespace
{
using Role = OxDetailListColumn::Role;

// What the columns and total cells of a template read, and how rows are merged and ordered.
class Planner
{
public:
    Planner(const IOxDetailListTemplate& t, OxDetailListValueReader& reader, OxDetailListWarnings& warnings)
        : m_template(t), m_reader(reader), m_warnings(warnings)
    {
    }

    void Run()
    {
        for (const OxDetailListDisplayCellInfo& cell : m_template.GetBodyCellInfos())
            if (OxDetailListTableLayout::IsShown(cell))
                m_columns.push_back(MakeColumn(cell, cell.sumFlag == 1));
        for (const OxDetailListDisplayCellInfo& cell : m_template.GetTotalCellInfos())
            if (OxDetailListTableLayout::IsShown(cell))
                m_totals.push_back(MakeColumn(cell, true));
        PlanKeysAndOrder();
        const OxDetailListCheckBoxStatus* status = m_template.GetCheckBoxStatus();
        // A template without switches (the fixed ones) merges by its group-by columns.
        m_plan.merge = status ? status->IsMergeSameLines() : !m_template.GetGroupParameters().empty();
    }

    std::vector<OxDetailListColumn>& Columns() { return m_columns; }
    std::vector<OxDetailListColumn>& Totals() { return m_totals; }
    OxDetailListRowBuilder::Plan& Plan() { return m_plan; }

private:
    static std::size_t SlotOf(std::vector<std::size_t>& sources, std::size_t source)
    {
        const auto found = std::find(sources.begin(), sources.end(), source);
        if (found != sources.end())
            return static_cast<std::size_t>(found - sources.begin());
        sources.push_back(source);
        return sources.size() - 1;
    }

    OxDetailListColumn MakeColumn(const OxDetailListDisplayCellInfo& cell, bool summed)
    {
        OxDetailListColumn column;
        column.cell = cell;
        std::size_t source = OxDetailListColumn::None;
        switch (cell.sourceKind)
        {
        case OxDetailListSourceKinds::Literal:
            return column;
        case OxDetailListSourceKinds::SerialNumber:
            column.role = Role::SerialNumber;
            return column;
        case OxDetailListSourceKinds::KeyValue:
            source = m_reader.AddKeySource(cell.key);
            break;
        case OxDetailListSourceKinds::Formula:
            source = m_reader.AddFormulaSource(cell.key);
            break;
        default:
            m_warnings.Add(L"单元格“" + cell.key + L"”的来源类型" + std::to_wstring(cell.sourceKind) +
                           L"无法识别");
            column.cell.text.clear();
            return column;
        }
        if (m_reader.IsSerialNumber(source))
            column.role = Role::SerialNumber;
        else if (m_reader.IsCount(source))
            column.role = Role::Count;
        else if (summed)
        {
            column.role = Role::Sum;
            column.slot = SlotOf(m_plan.sumSources, source);
        }
        else
        {
            column.role = Role::Value;
            column.slot = SlotOf(m_plan.valueSources, source);
            m_plan.buildingOrders.resize(m_plan.valueSources.size(), OxDetailListBuildingOrder::Kind::None);
            m_plan.buildingOrders[column.slot] = m_reader.BuildingOrderOf(source);
        }
        return column;
    }

    // The value slot of the first value column of this key, or None.
    std::size_t ValueSlotOfKey(const std::wstring& key) const
    {
        for (const OxDetailListColumn& column : m_columns)
            if (column.role == Role::Value && column.cell.key == key)
                return column.slot;
        return OxDetailListColumn::None;
    }

    void PlanKeysAndOrder()
    {
        for (const std::wstring& name : m_template.GetTotalParameters())
        {
            const std::size_t slot = ValueSlotOfKey(name);
            if (slot == OxDetailListColumn::None)
                m_warnings.Add(L"小计列“" + name + L"”不是可分组的列，已忽略");
            else if (std::find(m_plan.orderSlots.begin(), m_plan.orderSlots.end(), slot) ==
                     m_plan.orderSlots.end())
                m_plan.orderSlots.push_back(slot);
        }
        m_plan.levelCount = m_plan.orderSlots.size();
        for (const std::wstring& name : m_template.GetGroupParameters())
        {
            const std::size_t slot = ValueSlotOfKey(name);
            if (slot == OxDetailListColumn::None)
                continue;
            if (std::find(m_plan.keySlots.begin(), m_plan.keySlots.end(), slot) == m_plan.keySlots.end())
                m_plan.keySlots.push_back(slot);
            if (std::find(m_plan.orderSlots.begin(), m_plan.orderSlots.end(), slot) ==
                m_plan.orderSlots.end())
                m_plan.orderSlots.push_back(slot);
        }
        // Subtotal columns always separate rows, grouped by or not.
        for (std::size_t level = 0; level < m_plan.levelCount; ++level)
            if (std::find(m_plan.keySlots.begin(), m_plan.keySlots.end(), m_plan.orderSlots[level]) ==
                m_plan.keySlots.end())
                m_plan.keySlots.push_back(m_plan.orderSlots[level]);
    }

    const IOxDetailListTemplate& m_template;
    OxDetailListValueReader& m_reader;
    OxDetailListWarnings& m_warnings;
    std::vector<OxDetailListColumn> m_columns;
    std::vector<OxDetailListColumn> m_totals;
    OxDetailListRowBuilder::Plan m_plan;
};
} // namespace

void OxDetailListScheduleEngine::Generate(const tolv::IDocument& document, const IOxDetailListTemplate& t,
                                          const std::wstring& tableName,
                                          const OxDetailListElementCollector& collector,
                                          OxDetailListTableContent& content, OxDetailListWarnings& warnings)
{
    OxDetailListTextPool texts;
    OxDetailListValueReader reader(document, t, texts, warnings);
    Planner planner(t, reader, warnings);
    planner.Run();
    const OxDetailListFilter filter(t.GetFilterGroups(), reader, warnings);
    const std::vector<OxDetailListBuildingOrder::Kind>& orders = planner.Plan().buildingOrders;
    const bool ordersByBuilding = std::any_of(orders.begin(), orders.end(),
                                              [](OxDetailListBuildingOrder::Kind kind)
                                              { return kind != OxDetailListBuildingOrder::Kind::None; });
    OxDetailListRowBuilder rows(planner.Plan(), texts, warnings);
    std::vector<const ILevel*> storeys;
    std::vector<OxDetailListValue> values;
    std::size_t counted = 0;
    // One walk finds the storeys too: the document hands out a copy of its element list.
    for (const tolv::IElement* element : document.GetAllElements())
    {
        if (ordersByBuilding)
            if (const ILevel* storey = OxDetailListBuildingOrder::StoreyOf(*element))
                storeys.push_back(storey);
        if (!collector.Admits(*element))
            continue;
        ++counted;
        reader.Read(*element, values);
        if (filter.IsEmpty() || filter.Passes(values, texts))
            rows.Add(values);
    }
    if (counted > 0)
        reader.ReportUnusedKeys();
    std::optional<OxDetailListBuildingOrder> buildingOrder;
    if (ordersByBuilding)
        buildingOrder.emplace(std::move(storeys));
    rows.Finish(buildingOrder ? &*buildingOrder : nullptr);

    OxDetailListTableLayout layout(texts, content, warnings);
    layout.AddHeadCells(t.GetHeadCellInfos(), tableName);
    layout.AddRows(planner.Columns(), rows);
    layout.AddTotalRow(planner.Totals(), rows);
    layout.Finish();
}

} // namespace ox
