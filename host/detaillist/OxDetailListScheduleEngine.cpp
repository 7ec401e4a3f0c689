/*
 * Fills the content of a detail-list table from a document and a template. A planner turns the
 * template's cells into columns and a row plan, registering the sources they need with the value
 * reader. The document's elements are then walked, on one thread or in parts whose results are
 * taken back in document order, and finally the row builder orders the rows and the layout writes
 * them. Sources, filter and common texts must be complete before the parts are made, because each
 * part starts from a copy of that state.
 */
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
#include <initializer_list>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

namespace ox
{

namespace
{
using Role = OxDetailListColumn::Role;
// Each part has a thread: the machine is shared, so an update takes a few cores, not all.
constexpr std::size_t MaxParts = 8;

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
        // Total cells are always made as summed, so one that reads the same source as a summed
        // body column shares its sum slot.
        for (const OxDetailListDisplayCellInfo& cell : m_template.GetTotalCellInfos())
            if (OxDetailListTableLayout::IsShown(cell))
                m_totals.push_back(MakeColumn(cell, true));
        // Looks names up among m_columns, so the body columns must be complete.
        PlanKeysAndOrder();
        const OxDetailListCheckBoxStatus* status = m_template.GetCheckBoxStatus();
        // A template without switches (the fixed ones) merges by its group-by columns.
        m_plan.merge = status ? status->IsMergeSameLines() : !m_template.GetGroupParameters().empty();
    }

    std::vector<OxDetailListColumn>& Columns() { return m_columns; }
    std::vector<OxDetailListColumn>& Totals() { return m_totals; }
    OxDetailListRowBuilder::Plan& Plan() { return m_plan; }

private:
    // A source's position in the list is its slot, and asking again gives the same one: with {4,
    // 7}, source 7 gives 1, while source 9 is appended and gives 2.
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
            // The column stays in the table, but with its text cleared and no source to read.
            m_warnings.Add(L"单元格“" + cell.key + L"”的来源类型" + std::to_wstring(cell.sourceKind) +
                           L"无法识别");
            column.cell.text.clear();
            return column;
        }
        // Serial number and count are tested before `summed`, so such a column gets no sum slot
        // even when its cell asks for a sum.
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
            // A new slot has lengthened valueSources, and buildingOrders must follow, as both are
            // indexed by value slot. For a slot already known the size stays as it is.
            m_plan.buildingOrders.resize(m_plan.valueSources.size(), OxDetailListBuildingOrder::Kind::None);
            m_plan.buildingOrders[column.slot] = m_reader.BuildingOrderOf(source);
        }
        return column;
    }

    // The value slot of the first value column of this key, or None.
    std::size_t ValueSlotOfKey(const std::wstring& key) const
    {
        // Summed, count and serial-number columns are passed over, as they have no value slot to
        // group or order by.
        for (const OxDetailListColumn& column : m_columns)
            if (column.role == Role::Value && column.cell.key == key)
                return column.slot;
        return OxDetailListColumn::None;
    }

    // Subtotal columns come first in the order, so that the rows of one run lie together, and
    // levelCount is fixed before the group-by columns join. With A in slot 0 and B in slot 1, a
    // subtotal on B and grouping by A and B give orderSlots {1, 0}, levelCount 1 and keySlots {0,
    // 1}.
    void PlanKeysAndOrder()
    {
        for (const std::wstring& name : m_template.GetTotalParameters())
        {
            // A column named twice is taken once; a second level on the same slot would repeat
            // each of its subtotals.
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
            // Skipped without a warning, unlike a subtotal name that has no value column.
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

// What a walk over elements leaves: their values grouped into rows, the storeys met, how
// many elements counted.
struct Gathered
{
    const OxDetailListElementCollector& collector;
    OxDetailListTextPool& texts;
    OxDetailListValueReader& reader;
    OxDetailListRowBuilder& rows;
    // Borrowed pointers, in the order met.
    std::vector<const ILevel*> storeys;
    // Counts the elements the collector admits, including those the filter then rejects.
    std::size_t counted;
};

// One pass over a range of the document's elements, in document order.
struct Walk
{
    // The document and the filter are shared by the threads of all parts and only read; what a
    // walk changes is reached through its Gathered.
    const tolv::IDocument& document;
    const OxDetailListFilter& filter;
    bool readsStoreys;

    void Run(std::size_t begin, std::size_t end, Gathered& gathered) const
    {
        std::vector<OxDetailListValue> values;
        for (std::size_t i = begin; i < end; ++i)
        {
            const tolv::IElement& element = *document.GetElementAt(i);
            // Done before the collector is asked, so that storeys are known for the ordering even
            // when the list does not admit them as elements.
            if (readsStoreys)
                if (const ILevel* storey = OxDetailListBuildingOrder::StoreyOf(element))
                    gathered.storeys.push_back(storey);
            if (!gathered.collector.Admits(element))
                continue;
            ++gathered.counted;
            gathered.reader.Read(element, values);
            if (filter.IsEmpty() || filter.Passes(values, gathered.texts))
                gathered.rows.Add(values);
        }
    }
};

// A part of the elements read beside the others, into texts, warnings and groups of its own.
struct Part
{
    // The reader and the rows are given this part's texts and warnings, which are declared, and so
    // built, before them. `gathered` refers to the part's own members, so a Part must stay where
    // it is; GatherInParts holds each through a unique_ptr.
    Part(const Gathered& shared, const OxDetailListRowBuilder::Plan& plan)
        : collector(shared.collector), texts(shared.texts), reader(shared.reader, texts, warnings),
          rows(plan, texts, warnings), gathered{collector, texts, reader, rows, {}, 0}
    {
        rows.DeferSums();
    }

    OxDetailListElementCollector collector;
    // Copied from the common pool, so an id given before the walk means the same text here. Ids
    // added during the walk are the part's own until Adopt maps them.
    OxDetailListTextPool texts;
    OxDetailListWarnings warnings;
    OxDetailListValueReader reader;
    OxDetailListRowBuilder rows;
    Gathered gathered;
};

bool OrdersBy(const std::vector<OxDetailListBuildingOrder::Kind>& orders,
              std::initializer_list<OxDetailListBuildingOrder::Kind> kinds)
{
    return std::any_of(orders.begin(), orders.end(),
                       [&](OxDetailListBuildingOrder::Kind kind)
                       { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); });
}

std::vector<OxDetailListBuildingOrder::CategoryTexts> CategoryTextsOf(const IOxDetailListTemplate& t,
                                                                      OxDetailListValueReader& reader)
{
    std::vector<OxDetailListBuildingOrder::CategoryTexts> texts;
    for (const tolv::UniIdentity& uid : t.GetCategoryUids())
        texts.push_back(reader.TextsOfCategory(uid));
    return texts;
}

// The parts do not depend on the machine, so neither can the result.
std::size_t PartCountOf(std::size_t elementCount, std::size_t elementsPerPart)
{
    // Zero turns the parts off, and must be caught before the division below.
    if (elementsPerPart == 0)
        return 1;
    // Rounds up: 2500 elements at 1000 per part give 3 parts, while 20000 would give 20 and are
    // held to 8. An empty document gives 0, which Generate treats like 1.
    return std::min(MaxParts, (elementCount + elementsPerPart - 1) / elementsPerPart);
}

// Reads equal ranges of the elements on threads of their own, then takes each part in
// document order: texts, warnings, groups and sums come out as one pass gives them.
void GatherInParts(const Walk& walk, std::size_t partCount, const OxDetailListRowBuilder::Plan& plan,
                   Gathered& gathered, OxDetailListWarnings& warnings)
{
    // The number of texts all parts start with. It is taken now because adopting a part may
    // lengthen the pool.
    const std::size_t shared = gathered.texts.GetCount();
    std::vector<std::unique_ptr<Part>> parts;
    // All parts exist before the first thread starts, so the vector does not change while threads
    // read it.
    for (std::size_t p = 0; p < partCount; ++p)
        parts.push_back(std::make_unique<Part>(gathered, plan));
    const std::size_t elementCount = walk.document.GetElementCount();
    // Neighbouring ranges compute their common bound alike, so no element is skipped or read
    // twice: 10 elements in 3 parts give 0 to 3, 3 to 6 and 6 to 10, each end excluded.
    const auto run = [&](std::size_t p)
    { walk.Run(elementCount * p / partCount, elementCount * (p + 1) / partCount, parts[p]->gathered); };
    std::vector<std::thread> threads;
    for (std::size_t p = 1; p < partCount; ++p)
    {
        try
        {
            threads.emplace_back(run, p);
        }
        catch (const std::system_error&)
        {
            run(p); // no thread to be had: the part is read here, with the same result
        }
    }
    // The calling thread reads the first part itself, so 8 parts start at most 7 threads.
    run(0);
    // Results may be touched only after the join, since until then the threads still write to
    // their parts.
    for (std::thread& thread : threads)
        thread.join();
    for (const std::unique_ptr<Part>& part : parts)
    {
        warnings.AddAll(part->warnings);
        // Adopt yields the table that translates the part's text ids into common ones. Taking the
        // parts by index keeps groups in first-met order, which the stable sort in Finish
        // preserves for equal rows.
        gathered.rows.Merge(part->rows, gathered.texts.Adopt(part->texts, shared));
        // Brings back the hits counted by the part's own reader, so that ReportUnusedKeys judges
        // by all parts.
        gathered.reader.AddKeyHits(part->reader);
        gathered.storeys.insert(gathered.storeys.end(), part->gathered.storeys.begin(),
                                part->gathered.storeys.end());
        gathered.counted += part->gathered.counted;
    }
}
} // namespace

void OxDetailListScheduleEngine::Generate(const tolv::IDocument& document, const IOxDetailListTemplate& t,
                                          const std::wstring& tableName,
                                          const OxDetailListElementCollector& collector,
                                          OxDetailListTableContent& content, OxDetailListWarnings& warnings,
                                          std::size_t elementsPerPart)
{
    OxDetailListTextPool texts;
    OxDetailListValueReader reader(document, t, texts, warnings);
    Planner planner(t, reader, warnings);
    planner.Run();
    // Built on the same reader after the planner has added its sources, and before any element is
    // read.
    const OxDetailListFilter filter(t.GetFilterGroups(), reader, warnings);
    using Kind = OxDetailListBuildingOrder::Kind;
    const std::vector<Kind>& orders = planner.Plan().buildingOrders;
    // Storeys are looked for only when a value column is ordered by them, which spares a lookup
    // per element otherwise.
    const bool ordersByStorey = OrdersBy(orders, {Kind::Storey, Kind::FlowSection});
    const bool ordersByCategory = OrdersBy(orders, {Kind::Category, Kind::SubCategory});
    // Named before the walk, so that the parts' texts begin with them.
    std::vector<OxDetailListBuildingOrder::CategoryTexts> categories;
    if (ordersByCategory)
        categories = CategoryTextsOf(t, reader);
    // The builder gets its own copy of the plan, so the planner's can still serve the parts.
    OxDetailListRowBuilder rows(planner.Plan(), texts, warnings);
    const Walk walk{document, filter, ordersByStorey};
    Gathered gathered{collector, texts, reader, rows, {}, 0};
    const std::size_t elementCount = document.GetElementCount();
    const std::size_t partCount = PartCountOf(elementCount, elementsPerPart);
    if (partCount <= 1)
        walk.Run(0, elementCount, gathered);
    else
        GatherInParts(walk, partCount, planner.Plan(), gathered, warnings);
    // With no element counted, no key had a chance to be met, and a report would say nothing about
    // the template.
    if (gathered.counted > 0)
        reader.ReportUnusedKeys();
    std::optional<OxDetailListBuildingOrder> buildingOrder;
    // The storeys are moved out, so gathered.storeys is spent after this. When no column needs the
    // building, Finish gets null and the texts keep their natural order.
    if (ordersByStorey || ordersByCategory)
        buildingOrder.emplace(std::move(gathered.storeys), categories);
    rows.Finish(buildingOrder ? &*buildingOrder : nullptr);

    OxDetailListTableLayout layout(texts, content, warnings);
    layout.AddHeadCells(t.GetHeadCellInfos(), tableName);
    // Needs Finish to have placed the rows; the columns find their values and sums through the
    // slots the planner gave them.
    layout.AddRows(planner.Columns(), rows);
    layout.AddTotalRow(planner.Totals(), rows);
    layout.Finish();
}

} // namespace ox
