// The detail-list widget's layout of a 20,000 x 8 table, request by request, and the
// export of the laid-out workbook. Goals: layout under 1 s, export under 150 ms.
#include "OffscreenApplication.h"
#include "QAxWidget.h"
#include "RegisterSheetControls.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <vector>

namespace
{

// Measures two costs separately: filling a control through string-signature calls, and writing the
// filled workbook to disk. One cached list of cell records feeds both benchmarks, so they work on
// the same content. The layout benchmark repeats the whole pass on one widget inside its timed
// loop, while the export benchmark runs that pass once beforehand and times only the file writing.
// Rows and columns count from 1 throughout.
constexpr int Rows = 20000;
constexpr int Cols = 8;

// A range with both ends inclusive; the text goes into its first row and column, and the range is
// then merged.
struct CellRecord
{
    QString text;
    int firstRow;
    int lastRow;
    int firstCol;
    int lastCol;
    int alignment;
};

// Both benchmarks call this before creating a widget, since a filter may run either one alone and
// a QWidget needs a live QApplication. The inner call must stay qualified, or the function would
// call itself.
void EnsureApplication()
{
    oxbench::EnsureApplication();
    oxsheet::RegisterSheetControls();
}

// A schedule: a title over all columns, a header row, then data rows of texts as a
// schedule engine formats them (names repeat, quantities mostly differ).
std::vector<CellRecord> MakeTable()
{
    const QStringList header{"序号", "类别", "族名称", "类型名称", "流水段", "体积(m³)", "面积(m²)", "数量"};
    std::vector<CellRecord> records;
    records.push_back({QStringLiteral("混凝土工程量明细表"), 1, 1, 1, Cols, 36});
    for (int col = 1; col <= Cols; ++col)
        records.push_back({header[col - 1], 2, 2, col, col, 36});
    for (int row = 3; row <= Rows; ++row)
    {
        const int n = row - 2;
        // For n = 7 this gives 结构梁2, KL-550x1100, 2F-2段, 55.433 and 331.03. The largest n, 19998,
        // makes n * 104729 equal 2,094,370,542, which still fits an int; above 20,507 rows the
        // product would overflow.
        const QStringList values{QString::number(n),
                                 QStringLiteral("结构梁").append(QString::number(n % 5)),
                                 QStringLiteral("混凝土矩形梁%1").arg(n % 20),
                                 QStringLiteral("KL-%1x%2").arg(200 + n % 10 * 50).arg(400 + n % 10 * 100),
                                 QStringLiteral("%1F-%2段").arg(n % 3 + 1).arg(n % 2 + 1),
                                 QString::number(0.001 * (n * 7919 % 100000), 'f', 3),
                                 QString::number(0.01 * (n * 104729 % 100000), 'f', 2),
                                 QStringLiteral("1")};
        for (int col = 1; col <= Cols; ++col)
            records.push_back({values[col - 1], row, row, col, col, col <= 5 ? 36 : 33});
    }
    return records;
}

// Built on first use and then kept; the layout benchmark asks for it ahead of its loop, so
// building it is not timed.
const std::vector<CellRecord>& Table()
{
    static const std::vector<CellRecord> table = MakeTable();
    return table;
}

// The layout pass of the detail-list widget; answers the number of requests sent.
long LayOut(QAxBase& control, const std::vector<CellRecord>& records)
{
    long requests = 0;
    // Every request goes through here to be counted, nested ones included: 1,640,009 for one pass.
    // Arguments not given travel as invalid QVariants.
    const auto call = [&](const char* signature, const QVariant& a = QVariant(),
                          const QVariant& b = QVariant(), const QVariant& c = QVariant(),
                          const QVariant& d = QVariant(), const QVariant& e = QVariant())
    {
        ++requests;
        return control.dynamicCall(signature, a, b, c, d, e);
    };
    // The widget still holds the previous iteration's sheets, so their number is asked for first.
    const int sheets = call("GetTotalSheets()").toInt();
    call("DeleteSheet(int,int)", 0, sheets);
    call("SetWorkbookReadonly(bool)", true);
    call("SetRows(int,int)", Rows + 10, 0);
    call("SetCols(int,int)", Cols + 5, 0);
    for (int row = 1; row <= Rows; ++row)
    {
        for (int col = 1; col <= Cols; ++col)
        {
            for (int side : {0, 2, 1, 3})
                call("SetCellBorder(int,int,int,int,int)", col, row, 0, side, 2);
            // Asked again for each cell on purpose of the measured load: moving it out of the
            // loops would drop 159,999 requests.
            const int white = call("FindColorIndex(int,int)", 16777215, 1).toInt();
            call("SetCellBackColor(int,int,int,int)", col, row, 0, white);
            call("SetCellInput(int, int, int, int)", col, row, 0, 5);
        }
    }
    for (const CellRecord& record : records)
    {
        call("S(int,int,int,string)", record.firstCol, record.firstRow, 0, record.text);
        call("SetCellAlign(int,int,int,int)", record.firstCol, record.firstRow, 0, record.alignment);
        // Sent for one-cell records too; only the title spans several columns.
        call("MergeCells(int,int,int,int)", record.firstCol, record.firstRow, record.lastCol, record.lastRow);
    }
    const int sheet = call("GetCurSheet()").toInt();
    // Runs after the texts are set, so the heights read back can reflect them; two requests per
    // row.
    for (int row = 1; row <= Rows; ++row)
        call("SetRowHeight(int, int, int, int)", 1, call("GetRowBestHeight(int)", row).toInt(), row, sheet);
    for (int col = 1; col <= Cols; ++col)
        call("SetColWidth(int, int, int, int)", 1, call("GetColBestWidth(int)", col).toInt() + 20, col,
             sheet);
    // Fixed widths, 70 for the first column up to 140 for the eighth, sent after the fitted ones.
    for (int col = 1; col <= Cols; ++col)
        call("SetColWidth(int,int,int,int)", 1, 60 + 10 * col, col, 0);
    return requests;
}

void BM_LayOutTwentyThousandRows(benchmark::State& state)
{
    EnsureApplication();
    const std::vector<CellRecord>& records = Table();
    QAxWidget widget(nullptr, Qt::SubWindow);
    widget.setControl(oxsheet::SpreadsheetControlClassId);
    long requests = 0;
    for (auto _ : state)
    {
        requests = LayOut(widget, records);
        // The view catches up once, as it would when control returns to the event loop.
        QApplication::processEvents();
    }
    state.counters["requests"] = static_cast<double>(requests);
}
BENCHMARK(BM_LayOutTwentyThousandRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportTwentyThousandRows(benchmark::State& state)
{
    EnsureApplication();
    QAxWidget widget(nullptr, Qt::SubWindow);
    widget.setControl(oxsheet::SpreadsheetControlClassId);
    LayOut(widget, Table());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.xls"));
    for (auto _ : state)
    {
        if (widget.dynamicCall("ExportExcelFileEx(string, int)", path, 0).toInt() != 1)
            state.SkipWithError("export failed");
    }
    // Read while the temporary directory exists, as its destructor removes the file.
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_ExportTwentyThousandRows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
