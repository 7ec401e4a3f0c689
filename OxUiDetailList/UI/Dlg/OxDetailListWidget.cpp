#include "OxDetailListWidget.h"

#include "FileSystem.h"
#include "IOxDetailListTable.h"
#include "OxDetailListTableCellInfo.h"
#include "OxDetailListTableSizeInfo.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "UiCommonDialog.h"

#include <QColor>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <string_view>
#include <vector>

namespace ox
{

namespace
{

const QString DetailListControlClsid = QStringLiteral("01E85C96-0576-423C-AA35-4DE078412088");

// Spare lines below and beside the table.
constexpr int SpareRows = 10;
constexpr int SpareColumns = 5;
constexpr int AllSides = 4;
constexpr int GridBorderStyle = 2;
constexpr int GridInputMode = 5;
constexpr int BestWidthPadding = 20;
const QColor GridBackColor(255, 255, 255);
const QString ExcelSuffix = QStringLiteral(".xls");
// The export's message names at most this many cells whose text it cut.
constexpr int MostCellsNamed = 10;

// The table's name as a file name: characters no file name may hold become "_", and so do the
// invisible ones and those that turn the text's direction, which would let the name pass for
// another ("a\u202Egpj..xls" shows as "aslx..jpg").
std::wstring ExportFileNameOf(const std::wstring& tableName)
{
    std::wstring name = tableName;
    for (wchar_t& character : name)
    {
        if (character < 0x20 ||
            std::wstring_view(L"\\/:*?\"<>|").find(character) != std::wstring_view::npos ||
            QChar::category(static_cast<char32_t>(character)) == QChar::Other_Format)
            character = L'_';
    }
    QString fileName = QString::fromStdWString(name);
    if (!fileName.endsWith(ExcelSuffix, Qt::CaseInsensitive))
        fileName += ExcelSuffix;
    return fileName.toStdWString();
}

// The text last written to each column, made an argument once: a schedule repeats its group
// values down the rows, and the cells that repeat it share it.
class ColumnTexts
{
public:
    // The returned reference holds until the next call, which may overwrite the entry or move it
    // by resizing the vector. In one column, the texts A, A, B make two arguments, not three.
    const QVariant& Of(int column, const std::wstring& text)
    {
        // Columns before the first share a place: the place only decides what is shared.
        const std::size_t k = static_cast<std::size_t>(std::max(column, 0));
        // Places are added as columns turn up: column 3 on an empty list grows it to 4 entries.
        if (k >= m_lastByColumn.size())
            m_lastByColumn.resize(k + 1);
        Last& last = m_lastByColumn[k];
        // `made` tells an unused place from one holding an empty text. Without it, an empty first
        // text would equal the default and return an invalid QVariant.
        if (!last.made || last.text != text)
        {
            last.text = text;
            last.shared = QVariant(QString::fromStdWString(text));
            last.made = true;
        }
        return last.shared;
    }

private:
    struct Last
    {
        bool made = false;
        std::wstring text;
        QVariant shared;
    };
    std::vector<Last> m_lastByColumn;
};

} // namespace

OxDetailListWidget::OxDetailListWidget(IOxDetailListTable* pTable, QWidget* pParent)
    : OxDetailListControlWrappers(pParent, Qt::SubWindow), m_pDetailListTable(pTable)
{
    // The control must be loaded before the first request is sent to it.
    setControl(DetailListControlClsid);
    Send("LocalizeControl(int)", 2052);
    UpdateWidget();
}

OxDetailListWidget::~OxDetailListWidget() = default;

void OxDetailListWidget::UpdateWidget()
{
    // Removing the sheets first leaves nothing of an earlier layout.
    DeleteAllSheets();
    // Set before the table is checked, so a control without a table is read-only as well.
    SetWorkbookReadonly(true);
    if (!m_pDetailListTable)
    {
        OX_UI_WARN(L"m_pDetailListTable为空");
        return;
    }
    const int cellCount = m_pDetailListTable->GetCellCount();
    const int rowCount = m_pDetailListTable->GetRowCount();
    const int columnCount = m_pDetailListTable->GetColumnCount();
    // A table of 20 rows and 3 columns gets a grid of 30 by 8. The loops below format the table's
    // own cells and leave the spare ones alone.
    SetRows(rowCount + SpareRows, 0);
    SetCols(columnCount + SpareColumns, 0);
    for (int row = 1; row <= rowCount; ++row)
    {
        for (int column = 1; column <= columnCount; ++column)
            FormatGridCell(column, row);
    }
    WriteCells(cellCount);
    // Fitting comes after the texts are written, as it measures them. ApplyColumnWidths then
    // overrides the fitted width of each column the table gives a width for.
    AutoFitRowsAndCols(rowCount, columnCount, 1, 1);
    ApplyColumnWidths();
}

void OxDetailListWidget::ExportToChosenExcelFile()
{
    if (!m_pDetailListTable)
    {
        OX_UI_WARN(L"m_pDetailListTable为空");
        return;
    }
    const std::wstring title = OxUiTableTr(L"导出明细表");
    const std::wstring path =
        tolv::UiCommonDialog::ShowSaveFileDialog(title, tolv::FileSystem::GetAppDataDirPath(), L"(*.xls)",
                                                 ExportFileNameOf(m_pDetailListTable->GetName()));
    // The user chose not to export.
    if (path.empty())
        return;
    const bool bExported = ExportExcelFileEx(QString::fromStdWString(path), 0);
    tolv::UiCommonDialog::ShowMessageBox(title, ExportOutcomeText(path, bExported), 1);
}

std::wstring OxDetailListWidget::ExportOutcomeText(const std::wstring& path, bool bExported)
{
    if (!bExported)
    {
        const QString fault = Send("GetExportFault()").toString();
        return fault.isEmpty() ? L"导出失败！" : L"导出失败！\n" + path + L"：" + fault.toStdWString();
    }
    const QStringList cutCells = Send("GetExportCutCells()").toStringList();
    if (cutCells.isEmpty())
        return L"导出完成！";
    QString named = cutCells.mid(0, MostCellsNamed).join(QStringLiteral("、"));
    if (cutCells.size() > MostCellsNamed)
        named += OxUiTableTrQ(L"等%1个单元格").arg(cutCells.size());
    return L"导出完成！\n" + OxUiTableTr(L"以下单元格的文字超过32767个字符，已截断：") + named.toStdWString();
}

bool OxDetailListWidget::AutoFitRowsAndCols(int lastRow, int lastColumn, int firstRow, int firstColumn)
{
    // Unlike OxDetailListObject, which passes 0, this passes a padding of 20.
    return FitRowsAndCols(lastRow, lastColumn, firstRow, firstColumn, BestWidthPadding);
}

void OxDetailListWidget::SetRows(int rowCount, int sheet)
{
    Send("SetRows(int,int)", rowCount, sheet);
}

void OxDetailListWidget::SetCols(int columnCount, int sheet)
{
    Send("SetCols(int,int)", columnCount, sheet);
}

void OxDetailListWidget::SetCellInput(int column, int row, int sheet, int inputMode)
{
    Send("SetCellInput(int, int, int, int)", column, row, sheet, inputMode);
}

void OxDetailListWidget::SetWorkbookReadonly(bool readOnly)
{
    Send("SetWorkbookReadonly(bool)", readOnly);
}

void OxDetailListWidget::SetCellBorders(int column, int row, int sheet, int side, int style)
{
    // A single side goes straight through; side 4 becomes four calls, one for each of 0, 2, 1 and
    // 3.
    if (side != AllSides)
    {
        SetCellBorder(column, row, sheet, side, style);
        return;
    }
    for (int eachSide : {0, 2, 1, 3})
        SetCellBorder(column, row, sheet, eachSide, style);
}

QVariant OxDetailListWidget::SetCellAlign(int column, int row, int sheet, int alignment)
{
    // Replaces the whole alignment, without keeping the other axis as OxDetailListObject does,
    // because the table supplies the complete value.
    return SendCellAlign(column, row, sheet, alignment);
}

void OxDetailListWidget::FormatGridCell(int column, int row)
{
    // Together these lines make six calls for each cell, four of them for borders, so the cost of
    // a rebuild grows with rows times columns.
    SetCellBorders(column, row, 0, AllSides, GridBorderStyle);
    SetCellBackColor(column, row, 0, GridBackColor);
    SetCellInput(column, row, 0, GridInputMode);
}

void OxDetailListWidget::WriteCells(int cellCount)
{
    // One record for every cell: the table fills each of its fields.
    OxDetailListTableCellInfo cell;
    ColumnTexts texts;
    for (int i = 0; i < cellCount; ++i)
    {
        m_pDetailListTable->GetCellInfo(i, cell);
        // The shared text is used up within this call, before the next one to `texts` can change
        // it. The merge comes last and spans from this first cell to the last one, which may be
        // the same cell.
        S(cell.firstColumn, cell.firstRow, 0, texts.Of(cell.firstColumn, cell.text));
        SetCellAlign(cell.firstColumn, cell.firstRow, 0, cell.alignment);
        MergeCells(cell.firstColumn, cell.firstRow, cell.lastColumn, cell.lastRow);
    }
}

void OxDetailListWidget::ApplyColumnWidths()
{
    const int unit = m_pDetailListTable->GetColumnWidthUnit();
    m_pDetailListTable->GetRowHeightUnit();
    const std::vector<double> widths = m_pDetailListTable->GetSizeInfo().columnWidths;
    for (std::size_t k = 1; k <= widths.size(); ++k)
        ApplyColumnWidth(unit, widths[k - 1], static_cast<int>(k));
}

void OxDetailListWidget::ApplyColumnWidth(int unit, double width, int column)
{
    // A stored width comes from a model file: one the control cannot take, or that no int
    // holds, must not reach it. No unit is finer than the control's pixel, so nothing wider
    // than its widest in pixels is taken in any unit.
    const bool tooNarrow = !(width >= 1.0); // NaN too
    const bool tooWide = width >= MaxControlSize + 1.0;
    if (tooNarrow || tooWide)
        OX_UI_WARN(L"第" + std::to_wstring(column) + L"列的列宽" + QString::number(width).toStdWString() +
                   (tooNarrow ? L"无效，保留最合适的列宽" : L"超出控件的范围，取其最大列宽"));
    if (!tooNarrow)
        SetColWidth(unit, tooWide ? MaxControlSize : static_cast<int>(width), column, 0);
}

} // namespace ox
