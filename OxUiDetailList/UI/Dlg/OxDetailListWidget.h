#pragma once

#include "QAxWidget.h"
#include "UI/Dlg/OxDetailListControlWrappers.h"

#include <string>

class QString;

namespace ox
{

class IOxDetailListTable;

// Shows a detail-list table in the embedded spreadsheet control, and exports it through the
// control. The table is not owned and may be null (the control then stays empty).
class OxDetailListWidget : public OxDetailListControlWrappers<OxDetailListWidget, QAxWidget>
{
public:
    OxDetailListWidget(IOxDetailListTable* pTable, QWidget* pParent);
    ~OxDetailListWidget() override;

    // Rebuilds the control's whole content from the table, which must be regenerated already.
    void UpdateWidget();
    // Asks for an ".xls" file, proposing the table's name made fit for a file name, writes the
    // control's content to it and tells the user how it went; nothing when the user cancels.
    void ExportToChosenExcelFile();
    bool AutoFitRowsAndCols(int lastRow, int lastColumn, int firstRow, int firstColumn);

    void SetRows(int rowCount, int sheet);
    void SetCols(int columnCount, int sheet);
    void SetCellInput(int column, int row, int sheet, int inputMode);
    void SetWorkbookReadonly(bool readOnly);
    // Side 4 stands for all four sides.
    void SetCellBorders(int column, int row, int sheet, int side, int style);
    QVariant SetCellAlign(int column, int row, int sheet, int alignment);

private:
    // "导出完成！" or "导出失败！", and what the control tells beyond that: why the file at path
    // was not written, or which cells held more text than a cell of the file holds.
    std::wstring ExportOutcomeText(const std::wstring& path, bool bExported);
    void FormatGridCell(int column, int row);
    void WriteCells(int cellCount);
    void ApplyColumnWidths();
    // The table's width, truncated; one the control cannot take is brought into its range or
    // leaves the column its best width, with a warning.
    void ApplyColumnWidth(int unit, double width, int column);

    IOxDetailListTable* m_pDetailListTable;
};

} // namespace ox
