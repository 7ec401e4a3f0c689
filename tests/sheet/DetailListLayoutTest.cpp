// Detail-list tables laid into the spreadsheet control request by request, the way the
// detail-list widget does it, written to .xls and read back with xlrd.
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"
#include "QAxWidget.h"
#include "RegisterSheetControls.h"
#include "StrovinCategoryUniIdentities.h"
#include "XlsReadBack.h"

#include <gtest/gtest.h>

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

// SetUp registers the sheet controls before it asks the widget for this class.
const QString ControlClassId = QStringLiteral("01E85C96-0576-423C-AA35-4DE078412088");
constexpr int White = 16777215; // 0x00BBGGRR
// The width unit for which the conversion in ColumnUnits holds; the export test asserts it before
// comparing widths.
constexpr int PixelUnit = 1;
constexpr int ThinLine = 1; // the file format's code of border style 2

// The detail-list widget's side of the exchange, request by request.
class DetailListWidgetRequests
{
public:
    // Keeps a reference, so the control must outlive this object.
    explicit DetailListWidgetRequests(QAxBase& control) : m_control(control) {}

    // Lays a table out from scratch: old sheets go, the grid is sized and formatted, then texts,
    // alignment and merges are written cell by cell, and the sizes come last. Rows and columns
    // count from 1 on both sides, so positions pass through unchanged, while sheets count from 0.
    void Update(const ox::IOxDetailListTable& table)
    {
        const int sheets = m_control.dynamicCall("GetTotalSheets()").toInt();
        // Asks for as many sheets to be deleted as there are, starting with the first, so that
        // nothing of an earlier table remains.
        m_control.dynamicCall("DeleteSheet(int,int)", 0, sheets);
        m_control.dynamicCall("SetWorkbookReadonly(bool)", true);
        const int cellCount = table.GetCellCount();
        const int rows = table.GetRowCount();
        const int cols = table.GetColumnCount();
        // Leaves 10 spare rows and 5 spare columns beyond the table; a table without cells thus
        // ends up with a grid of 10 by 5. The export is expected to leave the spare lines out.
        m_control.dynamicCall("SetRows(int,int)", rows + 10, 0);
        m_control.dynamicCall("SetCols(int,int)", cols + 5, 0);
        // Walks the grid positions instead of the table's cell records, so positions covered by a
        // merge get borders and fill too.
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                FormatGridCell(c, r);
        ox::OxDetailListTableCellInfo cell;
        for (int i = 0; i < cellCount; ++i)
        {
            table.GetCellInfo(i, cell);
            // The control takes the column before the row, the reverse of CellAt, which the tests
            // use to read the file back.
            m_control.dynamicCall("S(int,int,int,string)", cell.firstColumn, cell.firstRow, 0,
                                  QString::fromStdWString(cell.text));
            m_control.dynamicCall("SetCellAlign(int,int,int,int)", cell.firstColumn, cell.firstRow, 0,
                                  cell.alignment);
            m_control.dynamicCall("MergeCells(int,int,int,int)", cell.firstColumn, cell.firstRow,
                                  cell.lastColumn, cell.lastRow);
        }
        // Must come before the table's own widths are set: those then replace the fitted column
        // widths, while the fitted row heights stay. The other way round, the table's widths would
        // be lost.
        AutoFitRowsAndCols(rows, cols, 1, 1);
        const int unit = table.GetColumnWidthUnit();
        table.GetRowHeightUnit();
        const std::vector<double> widths = table.GetSizeInfo().columnWidths;
        // Columns count from 1, the vector from 0. The cast drops any fraction, so 80.9 becomes
        // 80; the export test converts its expected widths the same way.
        for (int k = 1; k <= static_cast<int>(widths.size()); ++k)
            m_control.dynamicCall("SetColWidth(int,int,int,int)", unit, static_cast<int>(widths[k - 1]), k,
                                  0);
    }

    // Takes the last row and column before the first ones. An empty range, such as last row 0 with
    // first row 1, returns false before any request is sent to the control.
    bool AutoFitRowsAndCols(int lastRow, int lastColumn, int firstRow, int firstColumn)
    {
        if (firstRow > lastRow || firstColumn > lastColumn)
            return false;
        const int sheet = m_control.dynamicCall("GetCurSheet()").toInt();
        for (int row = firstRow; row <= lastRow; ++row)
        {
            const int height = m_control.dynamicCall("GetRowBestHeight(int)", row).toInt();
            m_control.dynamicCall("SetRowHeight(int, int, int, int)", 1, height, row, sheet);
        }
        for (int col = firstColumn; col <= lastColumn; ++col)
        {
            const int width = m_control.dynamicCall("GetColBestWidth(int)", col).toInt();
            // Widens the best width by 20, so a best width of 60 is set as 80.
            m_control.dynamicCall("SetColWidth(int, int, int, int)", 1, width + 20, col, sheet);
        }
        return true;
    }

    // Counts the export as done only when the control answers 1.
    bool ExportExcelFileEx(const QString& path, int flag)
    {
        return m_control.dynamicCall("ExportExcelFileEx(string, int)", path, flag).toInt() == 1;
    }

private:
    void FormatGridCell(int c, int r)
    {
        // Gives all four sides border style 2, which the file must show as ThinLine, that is 1.
        for (int side : {0, 2, 1, 3})
            m_control.dynamicCall("SetCellBorder(int,int,int,int,int)", c, r, 0, side, 2);
        // The background is set by colour index, so the colour value has to be turned into an
        // index first.
        const int white = m_control.dynamicCall("FindColorIndex(int,int)", White, 1).toInt();
        m_control.dynamicCall("SetCellBackColor(int,int,int,int)", c, r, 0, white);
        m_control.dynamicCall("SetCellInput(int, int, int, int)", c, r, 0, 5);
    }

    QAxBase& m_control;
};

// The file format's alignment codes (xlrd) of the control's flags, axis by axis; a cell
// without a flag is general horizontally and at the bottom vertically.
const std::map<int, int> HorizontalCodes{{0, 0}, {1, 1}, {4, 2}, {2, 3}, {64, 5}};
// Both tables have an entry for 0, the case of a cell with no flag on that axis; without it the
// lookup would throw.
const std::map<int, int> VerticalCodes{{0, 2}, {8, 0}, {32, 1}, {16, 2}, {128, 3}};

// Masks out the vertical flags before the lookup: 36 is 32 + 4, which leaves 4 and gives code 2.
// Two horizontal flags at once, such as 1 + 4, have no entry and make at() throw.
int HorizontalCode(int alignment)
{
    return HorizontalCodes.at(alignment & (1 | 2 | 4 | 64));
}

// The same for the other axis: 36 leaves 32 and gives code 1, while an alignment of 4 leaves 0 and
// gives code 2.
int VerticalCode(int alignment)
{
    return VerticalCodes.at(alignment & (8 | 16 | 32 | 128));
}

// Column widths in 1/256 of a character of 7 pixels, beyond a padding of 5 pixels.
int ColumnUnits(int pixels)
{
    // For 82 pixels this is (82 - 5) / 7 = 11 characters, or 2816 units. Widths of 5 pixels or
    // less give 0 instead of a negative number.
    return static_cast<int>(std::lround(std::max(0, pixels - 5) / 7.0 * 256.0));
}

std::vector<ox::OxDetailListTableCellInfo> CellsOf(const ox::IOxDetailListTable& table)
{
    std::vector<ox::OxDetailListTableCellInfo> cells(static_cast<std::size_t>(table.GetCellCount()));
    for (int i = 0; i < table.GetCellCount(); ++i)
        table.GetCellInfo(i, cells[static_cast<std::size_t>(i)]);
    return cells;
}

// Turns the table's corners, counted from 1 with the last one included, into the file's form,
// counted from 0 with the end excluded. A title over row 1 and columns 1 to 4 becomes {0, 1, 0,
// 4}. Cells that span nothing are skipped.
std::set<std::vector<int>> MergesOf(const std::vector<ox::OxDetailListTableCellInfo>& cells)
{
    std::set<std::vector<int>> merges;
    for (const ox::OxDetailListTableCellInfo& cell : cells)
        if (cell.firstRow != cell.lastRow || cell.firstColumn != cell.lastColumn)
            merges.insert({cell.firstRow - 1, cell.lastRow, cell.firstColumn - 1, cell.lastColumn});
    return merges;
}

// Collects the merges in a set as MergesOf does, so the order in which the file lists them does
// not affect the comparison.
std::set<std::vector<int>> MergesRead(const QJsonObject& sheet)
{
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

// Storey and Volume name parameters that SetUp gives to each instance; TypeName and Count name
// none.
const ColumnSpec Storey{L"所属楼层", 4, P::PARAM_STOREY, false};
const ColumnSpec TypeName{L"类型名称", 4, {}, false};
const ColumnSpec Volume{L"体积", 3, P::PARAM_VOLUME, true};
const ColumnSpec Count{L"数量", 2, {}, true};

// Holds a model with three instances of two types on two storeys, and a live control into which
// the tables made from that model are laid. A test makes a table, hands it to requests and reads
// the exported workbook back.
class DetailListLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registration has to come before setControl. If the assertion fails, the test body is not
        // run.
        oxsheet::RegisterSheetControls();
        ASSERT_TRUE(widget.setControl(ControlClassId));
        widget.dynamicCall("LocalizeControl(int)", 2052);
        const tolv::ElementId first = model.AddStorey(L"1F");
        const tolv::ElementId second = model.AddStorey(L"2F");
        const tolv::ElementId kz1 = model.AddType(S::BICU_FRAMED_COLUMN, L"KZ1");
        const tolv::ElementId kz2 = model.AddType(S::BICU_FRAMED_COLUMN, L"KZ2-异形截面框架柱");
        // The volumes are 1.5 and 0.75 on 1F and 2.25 on 2F, which makes 2.25 for each storey and
        // 4.5 in all.
        model.AddInstance(S::BICU_FRAMED_COLUMN, kz1, first, L"",
                          {Text(P::PARAM_STOREY, L"1F"), Number(P::PARAM_VOLUME, 1.5)});
        model.AddInstance(S::BICU_FRAMED_COLUMN, kz2, first, L"",
                          {Text(P::PARAM_STOREY, L"1F"), Number(P::PARAM_VOLUME, 0.75)});
        model.AddInstance(S::BICU_FRAMED_COLUMN, kz1, second, L"",
                          {Text(P::PARAM_STOREY, L"2F"), Number(P::PARAM_VOLUME, 2.25)});
        // Drops warnings raised while the model was built, so that WarningCount reflects what the
        // test itself does.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    }

    // Each call writes a template of its own into the model's document, so a test can ask for
    // several tables. The subtotal is named by the heading of the Storey column, which therefore
    // belongs in columns.
    ox::IOxDetailListTable* Table(const std::vector<ColumnSpec>& columns, const std::wstring& name)
    {
        TemplateSpec definition;
        definition.name = name;
        definition.categories = {S::BICU_FRAMED_COLUMN};
        definition.columns = columns;
        definition.subtotals = {L"所属楼层"};
        return MakeTable(model.Doc(), WriteTemplate(model.Doc(), definition));
    }

    // The only sheet of the exported workbook as xlrd reads it.
    QJsonObject Export()
    {
        const QString path = dir.filePath(QStringLiteral("明细表.xls"));
        // EXPECT is used because ASSERT needs a function that returns void. Should no sheet be
        // read, the result is an empty object and the caller's comparisons fail.
        EXPECT_TRUE(requests.ExportExcelFileEx(path, 0));
        const QJsonArray sheets = ReadSheets(path);
        EXPECT_EQ(sheets.size(), 1);
        return sheets.first().toObject();
    }

    static std::size_t WarningCount()
    {
        return tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size();
    }

    DetailListTestModel model;
    // Declared before requests, which keeps a reference to it.
    QAxWidget widget{nullptr, Qt::SubWindow};
    DetailListWidgetRequests requests{widget};
    QTemporaryDir dir;
};

TEST_F(DetailListLayoutTest, TheExportedFileHoldsTheTablesTextsMergesAlignmentAndWidths)
{
    const ox::IOxDetailListTable* table = Table({Storey, TypeName, Volume, Count}, L"框架柱明细表");
    // Without cells the loop below would check nothing and still pass.
    ASSERT_GT(table->GetCellCount(), 0);
    requests.Update(*table);
    // Every request of the layout was served as sent: the control warns about any it refuses.
    EXPECT_EQ(WarningCount(), 0u);

    const QJsonObject sheet = Export();
    EXPECT_EQ(sheet.value(QStringLiteral("nrows")).toInt(), table->GetRowCount());
    EXPECT_EQ(sheet.value(QStringLiteral("ncols")).toInt(), table->GetColumnCount());
    const std::vector<ox::OxDetailListTableCellInfo> cells = CellsOf(*table);
    for (const ox::OxDetailListTableCellInfo& cell : cells)
    {
        // The table counts rows and columns from 1, the sheet read back from 0.
        const QJsonObject read = CellAt(sheet, cell.firstRow - 1, cell.firstColumn - 1);
        const std::string where = std::to_string(cell.firstRow) + "," + std::to_string(cell.firstColumn);
        EXPECT_EQ(read.value(QStringLiteral("value")).toString().toStdWString(), cell.text) << where;
        EXPECT_EQ(read.value(QStringLiteral("hor")).toInt(), HorizontalCode(cell.alignment)) << where;
        EXPECT_EQ(read.value(QStringLiteral("vert")).toInt(), VerticalCode(cell.alignment)) << where;
        EXPECT_EQ(read.value(QStringLiteral("borders")).toArray(),
                  (QJsonArray{ThinLine, ThinLine, ThinLine, ThinLine}))
            << where;
        EXPECT_EQ(read.value(QStringLiteral("fillRgb")).toArray(), (QJsonArray{255, 255, 255})) << where;
    }
    // The title spans the row, the total row's label the columns before the sums.
    const std::set<std::vector<int>> merges = MergesOf(cells);
    EXPECT_EQ(merges.count({0, 1, 0, table->GetColumnCount()}), 1u);
    // The title and the label of the total row are the two merges; a third would mean that storeys
    // or subtotals are merged as well.
    EXPECT_EQ(merges.size(), 2u);
    EXPECT_EQ(MergesRead(sheet), merges);

    ASSERT_EQ(table->GetColumnWidthUnit(), PixelUnit);
    const std::vector<double> widths = table->GetSizeInfo().columnWidths;
    ASSERT_EQ(widths.size(), static_cast<std::size_t>(table->GetColumnCount()));
    // The widths are keyed by the column number as text, starting at "0", while the failure
    // message counts columns from 1.
    const QJsonObject widthsRead = sheet.value(QStringLiteral("widths")).toObject();
    for (std::size_t k = 0; k < widths.size(); ++k)
        EXPECT_EQ(widthsRead.value(QString::number(k)).toInt(), ColumnUnits(static_cast<int>(widths[k])))
            << "column " << k + 1;
}

TEST_F(DetailListLayoutTest, ASecondLayoutLeavesNothingOfTheFirst)
{
    // The first table has four columns and the second two, so anything left over would show as
    // extra rows, columns or merges.
    requests.Update(*Table({Storey, TypeName, Volume, Count}, L"框架柱明细表"));
    const ox::IOxDetailListTable* smaller = Table({Storey, Count}, L"数量表");
    requests.Update(*smaller);
    EXPECT_EQ(WarningCount(), 0u);

    const QJsonObject sheet = Export();
    EXPECT_EQ(sheet.value(QStringLiteral("nrows")).toInt(), smaller->GetRowCount());
    EXPECT_EQ(sheet.value(QStringLiteral("ncols")).toInt(), smaller->GetColumnCount());
    EXPECT_EQ(CellAt(sheet, 0, 0).value(QStringLiteral("value")).toString(), QStringLiteral("数量表"));
    EXPECT_EQ(MergesRead(sheet), MergesOf(CellsOf(*smaller)));
    // Besides the first table's third and fourth columns, this also rules out widths for the spare
    // columns.
    EXPECT_EQ(sheet.value(QStringLiteral("widths")).toObject().keys(), (QStringList{"0", "1"}));
}

TEST_F(DetailListLayoutTest, AnEmptyRangeIsNotFittedAndAnEmptyTableStillGetsItsSpareLines)
{
    // Rows 1 to 0 make the first range empty, columns 1 to 0 the second.
    EXPECT_FALSE(requests.AutoFitRowsAndCols(0, 3, 1, 1));
    EXPECT_FALSE(requests.AutoFitRowsAndCols(3, 0, 1, 1));
    // This table has no rows, columns or widths, so Update skips formatting and fitting and leaves
    // just the spare lines.
    ox::IOxDetailListTable* empty = ox::IOxDetailListTable::Create(&model.Doc());
    requests.Update(*empty);
    EXPECT_EQ(widget.dynamicCall("GetRows(int)", 0).toInt(), 10);
    EXPECT_EQ(widget.dynamicCall("GetCols(int)", 0).toInt(), 5);
    // One sheet is there after the update, although it began by asking for the deletion of as many
    // sheets as existed.
    EXPECT_EQ(widget.dynamicCall("GetTotalSheets()").toInt(), 1);
}

} // namespace
