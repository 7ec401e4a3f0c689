// The widget's layout pass, pinned request by request with a recording control.
#include "FakeDetailListTable.h"
#include "RecordedRequests.h"
#include "UI/Dlg/OxDetailListWidget.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using widgettest::FakeDetailListTable;
using widgettest::RequestLines;

// The requests that format one cell of the table's grid.
QStringList GridCellRequests(int column, int row)
{
    // Requests name the column before the row, and the sheet last: column 2 of row 1 is "2,1,0".
    const QString cell = QStringLiteral("%1,%2,0").arg(column).arg(row);
    QStringList lines;
    // The sides are listed in the order the widget sends them, since the log is compared line by
    // line.
    for (int side : {0, 2, 1, 3})
        lines << QStringLiteral("SetCellBorder(int,int,int,int,int) %1,%2,2").arg(cell).arg(side);
    lines << "FindColorIndex(int,int) 16777215,1"
          << QStringLiteral("SetCellBackColor(int,int,int,int) %1,7").arg(cell)
          << QStringLiteral("SetCellInput(int, int, int, int) %1,5").arg(cell);
    return lines;
}

// Replaces the real control by a recorder with prepared answers. SetUp gives them before a widget
// exists, because the constructor already runs a layout.
class WidgetLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These answers reappear in the expected requests: 1 as the count in "DeleteSheet(int,int)
        // 0,1", 7 as the back colour of each cell and 22 as the row height.
        Log().SetAnswer("GetTotalSheets()", 1);
        Log().SetAnswer("FindColorIndex(int,int)", 7);
        Log().SetAnswer("GetRowBestHeight(int)", 22);
        WarningLog::Clear();
    }
    oxsheet::SheetCallRecorder& Log() { return *m_control.recorder; }

    widgettest::RecordingControlScope m_control;
};

// Compares the complete log, so an added, dropped or reordered request fails the test even when
// the sheet would look the same.
TEST_F(WidgetLayoutTest, ASmallTableIsLaidOutInTheOrderAndWithTheValuesOfTheGoldenLog)
{
    FakeDetailListTable table;
    table.rowCount = 2;
    table.columnCount = 2;
    table.cells = {{L"墙明细表", 1, 1, 1, 2, 36}, {L"类型名称", 2, 2, 1, 1, 36}, {L"体积", 2, 2, 2, 2, 33}};
    // More widths than columns, one with a fraction.
    table.columnWidthUnit = 3;
    table.columnWidths = {37.9, 50.0, 61.2};
    // Queued answers are used up in turn: column 1 gets 60 and is set to 80, column 2 gets 4090,
    // and 4110 is cut to 4096.
    Log().QueueAnswer("GetColBestWidth(int)", 60);
    Log().QueueAnswer("GetColBestWidth(int)", 4090);
    Log().SetAnswer("GetCurSheet()", 0);

    ox::OxDetailListWidget widget(&table, nullptr);

    // The sheet gets 10 rows and 5 columns more than the table: 2 + 10 = 12 and 2 + 5 = 7.
    QStringList golden{"LocalizeControl(int) 2052",      "GetTotalSheets()",      "DeleteSheet(int,int) 0,1",
                       "SetWorkbookReadonly(bool) true", "SetRows(int,int) 12,0", "SetCols(int,int) 7,0"};
    // Formatting runs along each row in turn and covers the table's own 2 by 2 cells, not the
    // spare ones.
    golden << GridCellRequests(1, 1) << GridCellRequests(2, 1) << GridCellRequests(1, 2)
           << GridCellRequests(2, 2);
    // The merge names the first column and row, then the last ones: the title from column 1 to 2
    // in row 1 is "1,1,2,1".
    golden << "S(int,int,int,string) 1,1,0,\"墙明细表\""
           << "SetCellAlign(int,int,int,int) 1,1,0,36"
           << "MergeCells(int,int,int,int) 1,1,2,1"
           // A single cell is merged with itself.
           << "S(int,int,int,string) 1,2,0,\"类型名称\""
           << "SetCellAlign(int,int,int,int) 1,2,0,36"
           << "MergeCells(int,int,int,int) 1,2,1,2"
           << "S(int,int,int,string) 2,2,0,\"体积\""
           << "SetCellAlign(int,int,int,int) 2,2,0,33"
           << "MergeCells(int,int,int,int) 2,2,2,2";
    // Best sizes are requested only after the texts are in place, since they depend on them. They
    // are set in unit 1, whatever unit the table uses for its own widths.
    golden << "GetCurSheet()"
           << "GetRowBestHeight(int) 1"
           << "SetRowHeight(int, int, int, int) 1,22,1,0"
           << "GetRowBestHeight(int) 2"
           << "SetRowHeight(int, int, int, int) 1,22,2,0"
           // Best width + 20, and the control's largest for a width beyond it.
           << "GetColBestWidth(int) 1"
           << "SetColWidth(int, int, int, int) 1,80,1,0"
           << "GetColBestWidth(int) 2"
           << "SetColWidth(int, int, int, int) 1,4096,2,0";
    // The table's widths, truncated, in its unit, on every column they name.
    golden << "SetColWidth(int,int,int,int) 3,37,1,0"
           << "SetColWidth(int,int,int,int) 3,50,2,0"
           << "SetColWidth(int,int,int,int) 3,61,3,0";
    EXPECT_EQ(RequestLines(Log()), golden);
    EXPECT_TRUE(WarningLog::Messages().empty());

    // The counts are asked once and not again for each cell, and the sizes come last, after the
    // three cells.
    EXPECT_EQ(table.asked, (std::vector<std::string>{
                               "GetCellCount", "GetRowCount", "GetColumnCount", "GetCellInfo", "GetCellInfo",
                               "GetCellInfo", "GetColumnWidthUnit", "GetRowHeightUnit", "GetSizeInfo"}));
    // One record serves every cell.
    ASSERT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.records[0], table.records[2]);
}

// Each column first gets 40 + 20 = 60; the single stored width then overrides column 1 with 90 and
// leaves the other two alone.
TEST_F(WidgetLayoutTest, FewerWidthsThanColumnsLeaveTheOthersTheirBestFit)
{
    FakeDetailListTable table;
    table.rowCount = 1;
    table.columnCount = 3;
    table.columnWidths = {90.0};
    Log().SetAnswer("GetColBestWidth(int)", 40);
    ox::OxDetailListWidget widget(&table, nullptr);
    QStringList widths;
    for (const QString& line : RequestLines(Log()))
    {
        if (line.startsWith("SetColWidth"))
            widths << line;
    }
    EXPECT_EQ(
        widths,
        (QStringList{"SetColWidth(int, int, int, int) 1,60,1,0", "SetColWidth(int, int, int, int) 1,60,2,0",
                     "SetColWidth(int, int, int, int) 1,60,3,0", "SetColWidth(int,int,int,int) 1,90,1,0"}));
}

// With no rows or columns the sheet has just its 10 spare rows and 5 spare columns. The stored
// width still goes to column 1, and 55.5 is cut to 55.
TEST_F(WidgetLayoutTest, AnEmptyTableGetsItsSpareLinesAndItsWidthsButNoFormatNorBestFit)
{
    FakeDetailListTable table;
    table.columnWidths = {55.5};
    ox::OxDetailListWidget widget(&table, nullptr);
    EXPECT_EQ(RequestLines(Log()),
              (QStringList{"LocalizeControl(int) 2052", "GetTotalSheets()", "DeleteSheet(int,int) 0,1",
                           "SetWorkbookReadonly(bool) true", "SetRows(int,int) 10,0", "SetCols(int,int) 5,0",
                           "SetColWidth(int,int,int,int) 1,55,1,0"}));
}

TEST_F(WidgetLayoutTest, EveryUpdateStartsByRemovingTheSheets)
{
    FakeDetailListTable table;
    table.rowCount = 1;
    table.columnCount = 1;
    table.cells = {{L"旧", 1, 1, 1, 1, 36}};
    ox::OxDetailListWidget widget(&table, nullptr);
    // Drops the requests of the first layout but not the prepared answers: the sheet count is
    // still 1 in the deletion expected below.
    Log().ClearLog();
    table.cells = {{L"新", 1, 1, 1, 1, 36}};
    widget.UpdateWidget();
    const QStringList lines = RequestLines(Log());
    ASSERT_GE(lines.size(), 3);
    // LocalizeControl doesn't appear again; it belongs to the construction, not to an update.
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"GetTotalSheets()", "DeleteSheet(int,int) 0,1",
                                            "SetWorkbookReadonly(bool) true"}));
    EXPECT_TRUE(lines.contains("S(int,int,int,string) 1,1,0,\"新\""));
    EXPECT_FALSE(lines.contains("S(int,int,int,string) 1,1,0,\"旧\""));
}

// Neither a repeated nor an empty text is skipped: the cells with "" get a request of their own,
// so each of the eight cells has exactly one.
TEST_F(WidgetLayoutTest, EachCellGetsItsOwnTextWhereTextsRepeatDownAColumnOrAcrossTheRow)
{
    FakeDetailListTable table;
    table.rowCount = 4;
    table.columnCount = 2;
    table.cells = {{L"一层", 1, 1, 1, 1, 36}, {L"一层", 1, 1, 2, 2, 36}, {L"一层", 2, 2, 1, 1, 36},
                   {L"", 2, 2, 2, 2, 36},     {L"二层", 3, 3, 1, 1, 36}, {L"", 3, 3, 2, 2, 36},
                   {L"一层", 4, 4, 1, 1, 36}, {L"一层", 4, 4, 2, 2, 36}};
    ox::OxDetailListWidget widget(&table, nullptr);
    QStringList texts;
    for (const QString& line : RequestLines(Log()))
    {
        if (line.startsWith("S("))
            texts << line;
    }
    EXPECT_EQ(texts,
              (QStringList{"S(int,int,int,string) 1,1,0,\"一层\"", "S(int,int,int,string) 2,1,0,\"一层\"",
                           "S(int,int,int,string) 1,2,0,\"一层\"", "S(int,int,int,string) 2,2,0,\"\"",
                           "S(int,int,int,string) 1,3,0,\"二层\"", "S(int,int,int,string) 2,3,0,\"\"",
                           "S(int,int,int,string) 1,4,0,\"一层\"", "S(int,int,int,string) 2,4,0,\"一层\""}));
}

TEST_F(WidgetLayoutTest, StoredWidthsTheControlCannotTakeGetItsWidestOrLeaveTheBestFitWithAWarning)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        double stored;
        QString request; // empty: none, the column keeps its best width
        bool warned;
    };
    // The limits apply to the truncated width: 4096.9 becomes 4096 and passes without a warning,
    // while 4097.0 is cut with one. 1.0 is accepted, but 0.99 would become 0 and is refused.
    // Infinity counts as too wide, and NaN is refused like a negative width.
    const Case cases[] = {
        {1.0, "SetColWidth(int,int,int,int) 1,1,1,0", false},
        {4096.9, "SetColWidth(int,int,int,int) 1,4096,1,0", false},
        {4097.0, "SetColWidth(int,int,int,int) 1,4096,1,0", true},
        {1e12, "SetColWidth(int,int,int,int) 1,4096,1,0", true},
        {infinity, "SetColWidth(int,int,int,int) 1,4096,1,0", true},
        {0.99, "", true},
        {-5e9, "", true},
        {-infinity, "", true},
        {nan, "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // Both logs are emptied for each case, so the counts below belong to this stored width
        // alone.
        Log().ClearLog();
        WarningLog::Clear();
        // The table has no columns, so no best width is requested and the filter below finds only
        // what the stored width caused.
        FakeDetailListTable table;
        table.columnWidths = {c.stored};
        ox::OxDetailListWidget widget(&table, nullptr);
        const QStringList lines = RequestLines(Log());
        EXPECT_EQ(lines.filter("SetColWidth"), c.request.isEmpty() ? QStringList() : QStringList{c.request});
        EXPECT_EQ(WarningLog::Messages().size(), c.warned ? 1u : 0u);
    }
}

} // namespace
