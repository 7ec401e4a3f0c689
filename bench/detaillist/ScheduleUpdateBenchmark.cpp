// IOxDetailListTable::Update on generated buildings: the concrete list (8 columns, merged,
// subtotals by storey, grade and category). Goals: 100,000 elements under 100 ms; ten times
// the elements under twelve times the time; the table's memory under ten times its text;
// 1,000,000 elements under 150 ms and no slower than SQLite answering the same grouping with
// its subtotal levels from an in-memory database with a covering index (BM_SqliteGroupedQuery).
#include "GeneratedBuilding.h"
#include "IOxDetailListTable.h"
#include "StringUtil.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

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

// Large documents are read on several threads: the time that counts is the wall clock's.
BENCHMARK(BM_ScheduleUpdate)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same rows as the concrete list: merged by storey, grade, category, sub-category, family
// and type, with subtotals by storey, grade and category and a total; storeys in building
// order (their number here), a subtotal after the rows it sums.
// The elements are read once, through the index; the subtotals sum the merged rows.
constexpr const char* GroupedQuery = R"(
    WITH merged AS MATERIALIZED (
        SELECT storey_order, storey, grade, category, sub_category, family, type,
               SUM(volume) AS volume, COUNT(*) AS count
            FROM elements GROUP BY storey_order, grade, category, sub_category, family, type)
    SELECT * FROM (
        SELECT * FROM merged
        UNION ALL SELECT storey_order, storey, grade, category, NULL, NULL, NULL, SUM(volume), SUM(count)
            FROM merged GROUP BY storey_order, grade, category
        UNION ALL SELECT storey_order, storey, grade, NULL, NULL, NULL, NULL, SUM(volume), SUM(count)
            FROM merged GROUP BY storey_order, grade
        UNION ALL SELECT storey_order, storey, NULL, NULL, NULL, NULL, NULL, SUM(volume), SUM(count)
            FROM merged GROUP BY storey_order
        UNION ALL SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, SUM(volume), SUM(count) FROM merged)
    ORDER BY storey_order IS NULL, storey_order, grade IS NULL, grade, category IS NULL, category,
        sub_category IS NULL, sub_category, family, type)";

void Exec(sqlite3* database, const char* statement)
{
    if (sqlite3_exec(database, statement, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
}

void BindText(sqlite3_stmt* insert, int column, const std::wstring& text)
{
    const std::string utf8 = tolv::StringUtil::ToString(text);
    sqlite3_bind_text(insert, column, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// The elements of the same generated building in an in-memory database, indexed to cover the query.
sqlite3* DatabaseOf(std::size_t elements)
{
    static std::map<std::size_t, sqlite3*> databases;
    sqlite3*& database = databases[elements];
    if (database)
        return database;
    sqlite3_open(":memory:", &database);
    Exec(database, "CREATE TABLE elements(storey_order INTEGER, storey TEXT, grade TEXT, category TEXT, "
                   "sub_category TEXT, family TEXT, type TEXT, volume REAL)");
    Exec(database, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO elements VALUES (?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert,
                       nullptr);
    for (const GeneratedBuilding::Element& element : FixtureOf(elements).building->Elements())
    {
        sqlite3_bind_int(insert, 1, std::stoi(element.storey));
        BindText(insert, 2, element.storey);
        BindText(insert, 3, element.grade);
        BindText(insert, 4, element.category);
        BindText(insert, 5, element.subCategory);
        BindText(insert, 6, element.family);
        BindText(insert, 7, element.type);
        sqlite3_bind_double(insert, 8, element.volume);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec(database, "COMMIT");
    Exec(database, "CREATE INDEX covering ON elements(storey_order, grade, category, sub_category, family, "
                   "type, storey, volume)");
    Exec(database, "ANALYZE");
    return database;
}

// Runs the query and reads every row, as a table would be filled from it.
std::size_t ReadGroupedRows(sqlite3_stmt* query)
{
    std::size_t rows = 0;
    while (sqlite3_step(query) == SQLITE_ROW)
    {
        for (int column = 0; column < 7; ++column)
            benchmark::DoNotOptimize(sqlite3_column_text(query, column));
        benchmark::DoNotOptimize(sqlite3_column_double(query, 7));
        benchmark::DoNotOptimize(sqlite3_column_int(query, 8));
        ++rows;
    }
    sqlite3_reset(query);
    return rows;
}

void BM_SqliteGroupedQuery(benchmark::State& state)
{
    sqlite3* database = DatabaseOf(static_cast<std::size_t>(state.range(0)));
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(database, GroupedQuery, -1, &query, nullptr) != SQLITE_OK)
    {
        state.SkipWithError(sqlite3_errmsg(database));
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state)
        rows = ReadGroupedRows(query);
    sqlite3_finalize(query);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(BM_SqliteGroupedQuery)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
