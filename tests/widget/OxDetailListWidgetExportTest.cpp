// Detail-list tables laid into the real spreadsheet control by the widget, exported to .xls
// and read back by independent readers (xlrd and xls2csv).
#include "BuiltInParameterUniIdentities.h"
#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"
#include "FakeDetailListTable.h"
#include "RegisterSheetControls.h"
#include "ScriptedDialogProvider.h"
#include "SheetControlRegistry.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Dlg/OxDetailListWidget.h"
#include "WarningLog.h"
#include "XlsReadBack.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace
{

using namespace detaillisttest;
using namespace xlsreadback;
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;

// The unit code for widths in pixels, also the default columnWidthUnit of the fake table.
constexpr int PixelUnit = 1;
constexpr int ThinLine = 1; // the file format's code of the control's border style 2
constexpr int TextCell = 1; // xlrd's cell types
constexpr int NumberCell = 2;

// The number format that shows a number with the decimals of its text.
QString NumberFormatOf(const std::wstring& text)
{
    // "2.25" has its point at index 1, so 4 - 1 - 1 = 2 zeros follow and the format is "0.00"; "3"
    // has no point and gives "0".
    const QString shown = QString::fromStdWString(text);
    const int point = shown.indexOf(QLatin1Char('.'));
    return point < 0 ? QStringLiteral("0")
                     : QStringLiteral("0.") + QString(shown.size() - point - 1, QLatin1Char('0'));
}

// The file format's alignment codes (xlrd) of the control's flags, axis by axis; a cell
// without a flag is general horizontally and at the bottom vertically.
const std::map<int, int> HorizontalCodes{{0, 0}, {1, 1}, {4, 2}, {2, 3}, {64, 5}};
const std::map<int, int> VerticalCodes{{0, 2}, {8, 0}, {32, 1}, {16, 2}, {128, 3}};

// The mask keeps the horizontal flags only. Alignment 36 is 4 | 32, so 4 remains here and gives
// code 2, while VerticalCode keeps 32 and gives 1. Two flags on one axis are no key of the map,
// and at() then throws instead of yielding a made-up code.
int HorizontalCode(int alignment)
{
    return HorizontalCodes.at(alignment & (1 | 2 | 4 | 64));
}

int VerticalCode(int alignment)
{
    return VerticalCodes.at(alignment & (8 | 16 | 32 | 128));
}

// Column widths in 1/256 of a character of 7 pixels, beyond a padding of 5 pixels.
int ColumnUnits(int pixels)
{
    // 75 pixels leave 70 after the padding, which is 10 characters or 2560 units. A width of 5
    // pixels or less gives 0 rather than a negative number.
    return static_cast<int>(std::lround(std::max(0, pixels - 5) / 7.0 * 256.0));
}

// Gives each cell a record of its own, so that the whole table can be compared after the export.
std::vector<ox::OxDetailListTableCellInfo> CellsOf(const ox::IOxDetailListTable& table)
{
    std::vector<ox::OxDetailListTableCellInfo> cells(static_cast<std::size_t>(table.GetCellCount()));
    for (int i = 0; i < table.GetCellCount(); ++i)
        table.GetCellInfo(i, cells[static_cast<std::size_t>(i)]);
    return cells;
}

// Merges as xlrd gives them: first row, row after the last, first column, column after the last.
std::set<std::vector<int>> MergesOf(const std::vector<ox::OxDetailListTableCellInfo>& cells)
{
    // Only the starts drop by one: a one-based inclusive end equals the zero-based index after the
    // last. A title over row 1 and columns 1 to 4 becomes {0, 1, 0, 4}.
    std::set<std::vector<int>> merges;
    for (const ox::OxDetailListTableCellInfo& cell : cells)
    {
        // A cell of one row and one column is left out, since the file is expected to list no
        // merge for it.
        if (cell.firstRow != cell.lastRow || cell.firstColumn != cell.lastColumn)
            merges.insert({cell.firstRow - 1, cell.lastRow, cell.firstColumn - 1, cell.lastColumn});
    }
    return merges;
}

std::set<std::vector<int>> MergesRead(const QJsonObject& sheet)
{
    // A set, so the order in which the file lists its merges doesn't matter to the comparison.
    std::set<std::vector<int>> merges;
    for (const QJsonValue& merge : sheet.value(QStringLiteral("merges")).toArray())
    {
        std::vector<int> corners;
        for (const QJsonValue& corner : merge.toArray())
            corners.push_back(corner.toInt());
        merges.insert(corners);
    }
    return merges;
}

// Table() repeats this name in its subtotals, so the two texts have to change together.
const ColumnSpec Storey{L"所属楼层", 4, P::PARAM_STOREY, false};
const ColumnSpec TypeName{L"类型名称", 4, {}, false};
const ColumnSpec Volume{L"体积", 3, P::PARAM_VOLUME, true};
const ColumnSpec Count{L"数量", 2, {}, true};

// Gives each test a fresh model with three framed columns on two storeys and a directory for its
// workbooks. Tests either make a real table from the model with Table() or pass a fake one to the
// widget, then read the result through Export().
class WidgetExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before a test creates its widget, which needs the registered control to
        // write a workbook.
        oxsheet::RegisterSheetControls();
        const tolv::ElementId first = model.AddStorey(L"1F");
        const tolv::ElementId second = model.AddStorey(L"2F");
        const tolv::ElementId kz1 = model.AddType(S::BICU_FRAMED_COLUMN, L"KZ1");
        const tolv::ElementId kz2 = model.AddType(S::BICU_FRAMED_COLUMN, L"KZ2-异形截面框架柱");
        model.AddInstance(S::BICU_FRAMED_COLUMN, kz1, first, L"",
                          {Text(P::PARAM_STOREY, L"1F"), Number(P::PARAM_VOLUME, 1.5)});
        model.AddInstance(S::BICU_FRAMED_COLUMN, kz2, first, L"",
                          {Text(P::PARAM_STOREY, L"1F"), Number(P::PARAM_VOLUME, 0.75)});
        model.AddInstance(S::BICU_FRAMED_COLUMN, kz1, second, L"",
                          {Text(P::PARAM_STOREY, L"2F"), Number(P::PARAM_VOLUME, 2.25)});
        // Cleared last, so that warnings from filling the model don't count in tests that expect
        // an empty log.
        WarningLog::Clear();
    }

    // The template is written first because the table is made from what WriteTemplate returns.
    // Tests use the returned pointer without deleting it.
    ox::IOxDetailListTable* Table(const std::vector<ColumnSpec>& columns, const std::wstring& name)
    {
        TemplateDefinition definition;
        definition.name = name;
        definition.categories = {S::BICU_FRAMED_COLUMN};
        definition.columns = columns;
        definition.subtotals = {L"所属楼层"};
        return MakeTable(model.Doc(), WriteTemplate(model.Doc(), definition));
    }

    // The only sheet of the exported workbook as xlrd reads it.
    QJsonObject Export(ox::OxDetailListWidget& widget)
    {
        // The first test opens this file a second time by the same name, so the name must stay
        // equal in both places.
        const QString path = dir.filePath(QStringLiteral("明细表.xls"));
        // EXPECT rather than ASSERT, because the fatal form can't be used in a function that
        // returns a value.
        EXPECT_TRUE(widget.ExportExcelFileEx(path, 0));
        const QJsonArray sheets = ReadSheets(path);
        EXPECT_EQ(sheets.size(), 1);
        return sheets.first().toObject();
    }

    DetailListTestModel model;
    // Removed together with the workbooks in it when the fixture goes, so no test finds a file
    // left by another.
    QTemporaryDir dir;
};

// Compares one exported file with its source table twice: first cell by cell through xlrd,
// including formats, merges and widths, then by texts and numbers alone through the CSV reader.
TEST_F(WidgetExportTest, TheExportedFileHoldsTheTablesTextsNumbersMergesAlignmentAndWidths)
{
    const ox::IOxDetailListTable* table = Table({Storey, TypeName, Volume, Count}, L"框架柱明细表");
    ASSERT_GT(table->GetCellCount(), 0);
    // The widget lays the table out while it is constructed, so no update is needed before the
    // export. The cast serves its non-const parameter.
    ox::OxDetailListWidget widget(const_cast<ox::IOxDetailListTable*>(table), nullptr);
    // Every request of the layout was served as sent: the control warns about any it refuses.
    EXPECT_TRUE(WarningLog::Messages().empty());

    const QJsonObject sheet = Export(widget);
    EXPECT_EQ(sheet.value(QStringLiteral("nrows")).toInt(), table->GetRowCount());
    EXPECT_EQ(sheet.value(QStringLiteral("ncols")).toInt(), table->GetColumnCount());
    const std::vector<ox::OxDetailListTableCellInfo> cells = CellsOf(*table);
    for (const ox::OxDetailListTableCellInfo& cell : cells)
    {
        // The table counts from 1 and the reader from 0. For a merged cell this looks at the top
        // left corner, where the text is.
        const QJsonObject read = CellAt(sheet, cell.firstRow - 1, cell.firstColumn - 1);
        const std::string where = std::to_string(cell.firstRow) + "," + std::to_string(cell.firstColumn);
        // Numbers arrive as numbers, with the decimals they were shown with.
        bool isNumber = false;
        const double number = QString::fromStdWString(cell.text).toDouble(&isNumber);
        // An empty text fits neither branch; for such a cell only alignment, borders and fill are
        // compared.
        if (isNumber)
        {
            EXPECT_EQ(read.value(QStringLiteral("type")).toInt(), NumberCell) << where;
            // The expected number is parsed from the shown text, not taken from the model, so an
            // exact comparison works even where the table shows a rounded value.
            EXPECT_EQ(read.value(QStringLiteral("value")).toDouble(), number) << where;
            EXPECT_EQ(read.value(QStringLiteral("format")).toString(), NumberFormatOf(cell.text)) << where;
        }
        else if (!cell.text.empty())
        {
            EXPECT_EQ(read.value(QStringLiteral("type")).toInt(), TextCell) << where;
            EXPECT_EQ(read.value(QStringLiteral("value")).toString().toStdWString(), cell.text) << where;
        }
        EXPECT_EQ(read.value(QStringLiteral("hor")).toInt(), HorizontalCode(cell.alignment)) << where;
        EXPECT_EQ(read.value(QStringLiteral("vert")).toInt(), VerticalCode(cell.alignment)) << where;
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ(read.value(QStringLiteral("borders")).toArray(),
                  (QJsonArray{ThinLine, ThinLine, ThinLine, ThinLine}))
            << where;
        EXPECT_EQ(read.value(QStringLiteral("fillRgb")).toArray(), (QJsonArray{255, 255, 255})) << where;
    }
    // The title spans the row, the total row's label the columns before the sums.
    const std::set<std::vector<int>> merges = MergesOf(cells);
    // This and the next check pin the expected merges themselves; otherwise two empty sets would
    // pass as equal.
    EXPECT_EQ(merges.count({0, 1, 0, table->GetColumnCount()}), 1u);
    EXPECT_EQ(merges.size(), 2u);
    EXPECT_EQ(MergesRead(sheet), merges);

    // ColumnUnits converts from pixels only, so widths in another unit would make the comparison
    // below meaningless.
    ASSERT_EQ(table->GetColumnWidthUnit(), PixelUnit);
    const std::vector<double> widths = table->GetSizeInfo().columnWidths;
    ASSERT_EQ(widths.size(), static_cast<std::size_t>(table->GetColumnCount()));
    const QJsonObject widthsRead = sheet.value(QStringLiteral("widths")).toObject();
    // The reader's keys are zero-based column numbers as text. The cast drops a fraction, as the
    // widget does when it sends a stored width.
    for (std::size_t k = 0; k < widths.size(); ++k)
        EXPECT_EQ(widthsRead.value(QString::number(k)).toInt(), ColumnUnits(static_cast<int>(widths[k])))
            << "column " << k + 1;

    // The second reader sees the same texts and numbers, each cell in its field.
    QStringList csvLines;
    // The reader ends the sheet with a page break of its own.
    for (const QString& line : ReadCsv(dir.filePath(QStringLiteral("明细表.xls"))).split(QLatin1Char('\n')))
    {
        // trimmed() strips form feeds as well as blanks, so a line holding only the page break
        // counts as empty.
        if (!line.trimmed().isEmpty())
            csvLines << line;
    }
    // Fatal, because the loop below uses the row numbers as indexes into these lines.
    ASSERT_EQ(csvLines.size(), table->GetRowCount());
    for (const ox::OxDetailListTableCellInfo& cell : cells)
    {
        // A plain split works only while no text in the table contains a comma; one that did would
        // shift the fields after it.
        const QStringList fields = csvLines[cell.firstRow - 1].split(QLatin1Char(','));
        ASSERT_GE(fields.size(), cell.firstColumn);
        QString field = fields[cell.firstColumn - 1];
        field.remove(QLatin1Char('"'));
        bool isNumber = false;
        // Compared as numbers, so the two sides may write different decimals: "1.50" and "1.5"
        // agree.
        const double number = QString::fromStdWString(cell.text).toDouble(&isNumber);
        if (isNumber)
            EXPECT_EQ(field.toDouble(), number) << field.toStdString();
        else
            EXPECT_EQ(field.toStdWString(), cell.text) << field.toStdString();
    }
}

// The first content is larger in rows, columns and merges than the second, so anything left over
// would show as an extra row, text, merge or width.
TEST_F(WidgetExportTest, ASecondUpdateLeavesNothingOfTheFirstContent)
{
    widgettest::FakeDetailListTable table;
    table.rowCount = 3;
    table.columnCount = 4;
    table.cells = {
        {L"旧表", 1, 1, 1, 4, 36}, {L"甲", 2, 3, 1, 1, 36}, {L"乙", 2, 2, 2, 4, 36}, {L"丙", 3, 3, 4, 4, 36}};
    table.columnWidths = {80, 90, 100, 110};
    ox::OxDetailListWidget widget(&table, nullptr);

    table.rowCount = 2;
    table.columnCount = 2;
    table.cells = {{L"新表", 1, 1, 1, 2, 36}, {L"名称", 2, 2, 1, 1, 33}, {L"数量", 2, 2, 2, 2, 33}};
    table.columnWidths = {70, 75};
    // The widget reads the same table object again, so the fields changed above are what it lays
    // out now.
    widget.UpdateWidget();
    EXPECT_TRUE(WarningLog::Messages().empty());

    const QJsonObject sheet = Export(widget);
    EXPECT_EQ(sheet.value(QStringLiteral("nrows")).toInt(), 2);
    EXPECT_EQ(sheet.value(QStringLiteral("ncols")).toInt(), 2);
    QStringList texts;
    for (const QJsonValue& cell : sheet.value(QStringLiteral("cells")).toArray())
        texts << cell.toObject().value(QStringLiteral("value")).toString();
    // The title covers two columns and its second cell reads as empty, as may others; only real
    // texts should remain.
    texts.removeAll(QString());
    EXPECT_EQ(texts, (QStringList{"新表", "名称", "数量"}));
    EXPECT_EQ(CellAt(sheet, 0, 0).value(QStringLiteral("value")).toString(), QStringLiteral("新表"));
    EXPECT_EQ(MergesRead(sheet), (std::set<std::vector<int>>{{0, 1, 0, 2}}));
    EXPECT_EQ(sheet.value(QStringLiteral("widths")).toObject().keys(), (QStringList{"0", "1"}));
    // 75 pixels are 2560 units; the 90 pixels this column had before would give 3109.
    EXPECT_EQ(sheet.value(QStringLiteral("widths")).toObject().value("1").toInt(), ColumnUnits(75));
}

// The table stores no widths, so the best fit alone decides. Even at 3 pixels a character the
// first text would need 4500, beyond the control's 4096.
TEST_F(WidgetExportTest, AColumnTooWideForTheControlGetsItsWidestWithoutAWarning)
{
    widgettest::FakeDetailListTable table;
    table.rowCount = 1;
    table.columnCount = 2;
    table.cells = {{std::wstring(1500, L'墙'), 1, 1, 1, 1, 36}, {L"短", 1, 1, 2, 2, 36}};
    ox::OxDetailListWidget widget(&table, nullptr);
    EXPECT_TRUE(WarningLog::Messages().empty());
    EXPECT_EQ(widget.GetColWidth(PixelUnit, 1, 0), 4096);
    // The limit applies to the one column; its neighbour with a single character stays narrow.
    EXPECT_LT(widget.GetColWidth(PixelUnit, 2, 0), 100);
}

// Each text is one character over the limit of 32767, so all twelve cells are cut. The message
// lists A1 to A10 and then gives the full count of 12.
TEST_F(WidgetExportTest, TheMessageOfAnExportNamesAtMostTenOfTheCellsItCut)
{
    widgettest::FakeDetailListTable table;
    table.rowCount = 12;
    table.columnCount = 1;
    for (int row = 1; row <= 12; ++row)
        table.cells.push_back({std::wstring(32768, L'长'), row, row, 1, 1, 36});
    ox::OxDetailListWidget widget(&table, nullptr);
    tolv::ScriptedDialogProvider dialogs;
    // Both answers must be queued before the export starts, which asks for the path first and
    // shows its message second.
    dialogs.QueueSaveFilePath(dir.filePath(QStringLiteral("十二格.xls")).toStdWString());
    dialogs.QueueMessageBoxAnswer(1);
    widget.ExportToChosenExcelFile();
    // Fatal, because the next check reads the second call.
    ASSERT_EQ(dialogs.GetCalls().size(), 2u);
    EXPECT_EQ(dialogs.GetCalls()[1].text, L"导出完成！\n以下单元格的文字超过32767个字符，已截断："
                                          L"A1、A2、A3、A4、A5、A6、A7、A8、A9、A10等12个单元格");
}

// Widths a model file may hold that no control takes: the first column gets the control's widest,
// the others keep their best fit, and the workbook is written all the same.
TEST_F(WidgetExportTest, StoredWidthsNoControlTakesStillGiveAnExportedFile)
{
    widgettest::FakeDetailListTable table;
    table.rowCount = 1;
    table.columnCount = 3;
    table.cells = {{L"甲", 1, 1, 1, 1, 36}, {L"乙", 1, 1, 2, 2, 36}, {L"丙", 1, 1, 3, 3, 36}};
    // One width too large, one negative and one that is no number; each raises a warning, hence
    // the three counted below.
    table.columnWidths = {1e12, -5e9, std::nan("")};
    ox::OxDetailListWidget widget(&table, nullptr);
    // Column 2 refuses its stored width, so what it shows is the best fit. Column 3 also holds a
    // single character and is expected to match it.
    const int bestFit = widget.GetColWidth(PixelUnit, 2, 0);
    EXPECT_EQ(widget.GetColWidth(PixelUnit, 1, 0), 4096);
    EXPECT_EQ(widget.GetColWidth(PixelUnit, 3, 0), bestFit);
    EXPECT_EQ(WarningLog::Messages().size(), 3u);
    // 4096 pixels would be 4091 / 7 * 256, about 149614 units, while the file takes at most 65280;
    // the first column is therefore not compared through ColumnUnits.
    const QJsonObject widths = Export(widget).value(QStringLiteral("widths")).toObject();
    // The file format holds no wider column than 255 characters.
    EXPECT_EQ(widths.value("0").toInt(), 255 * 256);
    EXPECT_EQ(widths.value("1").toInt(), ColumnUnits(bestFit));
    EXPECT_EQ(widths.value("2").toInt(), ColumnUnits(bestFit));
}

TEST_F(WidgetExportTest, WithoutTheControlNothingIsWrittenAndTheExportFails)
{
    // The registry is shared by the whole process, so the control has to be registered again at
    // the end. The checks in between are non-fatal, which lets a failing test still reach that
    // line.
    oxsheet::SheetControlRegistry::Get().Unregister(oxsheet::SpreadsheetControlClassId);
    widgettest::FakeDetailListTable table;
    ox::OxDetailListWidget widget(&table, nullptr);
    const QString path = dir.filePath(QStringLiteral("无控件.xls"));
    EXPECT_FALSE(widget.ExportExcelFileEx(path, 0));
    EXPECT_FALSE(QFileInfo::exists(path));
    oxsheet::RegisterSheetControls();
}

} // namespace

// The widths the table stores override the control's best fit, so they must hold every text as
// the control draws it: long numbers, capitals and Chinese names included.
TEST_F(WidgetExportTest, TheTablesOwnWidthsHoldEveryTextAsTheControlDrawsIt)
{
    // Added before the table is made, so that its long number and capitals take part in the stored
    // widths.
    model.AddInstance(S::BICU_FRAMED_COLUMN, model.AddType(S::BICU_FRAMED_COLUMN, L"SC200/200-WWMM"), {}, L"",
                      {Text(P::PARAM_STOREY, L"基础层"), Number(P::PARAM_VOLUME, 30515.125)});
    ox::IOxDetailListTable* pTable = Table({Storey, TypeName, Volume, Count}, L"宽度");
    ASSERT_NE(pTable, nullptr);
    ox::OxDetailListWidget widget(pTable, nullptr);
    widget.UpdateWidget();
    const int columns = pTable->GetColumnCount();
    ASSERT_EQ(columns, 4);
    for (int column = 1; column <= columns; ++column)
    {
        const int shown = widget.dynamicCall("GetColWidth(int,int,int)", PixelUnit, column, 0).toInt();
        // The bare best width, without the 20 that the layout adds to it, is the least a column
        // must show.
        const int needed = widget.dynamicCall("GetColBestWidth(int)", column).toInt();
        EXPECT_GE(shown, needed) << "column " << column;
    }
    EXPECT_TRUE(WarningLog::Messages().empty());
}
