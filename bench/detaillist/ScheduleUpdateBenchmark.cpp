// IOxDetailListTable::Update on generated buildings: the concrete list (8 columns, merged,
// subtotals by storey, grade and category). Goals: 100,000 elements under 100 ms; ten times
// the elements under twelve times the time; the table's memory under ten times its text.
#include "GeneratedBuilding.h"
#include "IOxDetailListTable.h"
#include "StringUtil.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <map>
#include <memory>

using namespace detaillisttest;

namespace
{
struct Fixture
{
    std::unique_ptr<GeneratedBuilding> building;
    ox::IOxDetailListTable* table = nullptr;
};

// Each size is built once; building is not what is measured.
Fixture& FixtureOf(std::size_t elements)
{
    static std::map<std::size_t, Fixture> fixtures;
    Fixture& fixture = fixtures[elements];
    if (!fixture.building)
    {
        fixture.building = std::make_unique<GeneratedBuilding>(elements, 7u);
        tolv::Document& document = fixture.building->Model().Doc();
        fixture.table = MakeTable(document, WriteTemplate(document, GeneratedBuilding::ConcreteSchedule()));
    }
    return fixture;
}

std::size_t TextBytes(const ox::IOxDetailListTable& table)
{
    std::size_t bytes = 0;
    for (int i = 0; i < table.GetCellCount(); ++i)
    {
        ox::OxDetailListTableCellInfo cell;
        table.GetCellInfo(i, cell);
        bytes += tolv::StringUtil::ToString(cell.text).size();
    }
    return bytes;
}

// Heap bytes a table holds: what an update of a new, empty table leaves allocated.
std::size_t TableBytes(const ox::IOxDetailListTable& table)
{
    ox::IOxDetailListTable* fresh = ox::IOxDetailListTable::Create(table.GetDocument());
    fresh->SetTemplateId(table.GetTemplateId());
    fresh->SetName(table.GetName());
    const std::size_t before = mallinfo2().uordblks;
    fresh->Update();
    return mallinfo2().uordblks - before;
}

void BM_ScheduleUpdate(benchmark::State& state)
{
    Fixture& fixture = FixtureOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        fixture.table->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    const std::size_t text = TextBytes(*fixture.table);
    const std::size_t memory = TableBytes(*fixture.table);
    state.counters["rows"] = fixture.table->GetRowCount();
    state.counters["cells"] = fixture.table->GetCellCount();
    state.counters["text_bytes"] = static_cast<double>(text);
    state.counters["table_bytes"] = static_cast<double>(memory);
    state.counters["table_per_text"] = text ? static_cast<double>(memory) / static_cast<double>(text) : 0.0;
}

BENCHMARK(BM_ScheduleUpdate)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
