/*
 * Answers the table interface from public fields, so a test can shape a table without a document
 * or template. The queries about cells, counts, units and sizes pass through Asked or Noted, which
 * append the operation's name to one shared list before the answer goes back. The identity methods
 * return fixed values and leave no trace in that list. A test may change the fields between two
 * layouts, and the next query answers from the new values.
 */
#pragma once

#include "IOxDetailListTable.h"

#include <string>
#include <vector>

namespace widgettest
{

// A table whose cells, counts and sizes a test sets directly; it notes which of its
// operations were asked, in order.
class FakeDetailListTable : public ox::IOxDetailListTable
{
public:
    // Tests fill this with braces, so the member order counts. Rows and columns start at 1 and
    // both ends belong to the cell: {L"乙", 2, 2, 2, 4, 36} covers columns 2 to 4 of row 2.
    struct Cell
    {
        std::wstring text;
        int firstRow;
        int lastRow;
        int firstColumn;
        int lastColumn;
        int alignment;
    };

    int rowCount = 0;
    int columnCount = 0;
    std::vector<Cell> cells;
    int columnWidthUnit = 1;
    std::vector<double> columnWidths;
    // Mutable because the queries that write to it are const.
    mutable std::vector<std::string> asked;
    // The records the cells were read into.
    mutable std::vector<const ox::OxDetailListTableCellInfo*> records;

    tolv::ElementId GetTemplateId() const override { return tolv::ElementId::InvalidID; }
    void SetTemplateId(const tolv::ElementId&) override {}
    std::wstring GetName() const override { return L"假表"; }
    void SetName(const std::wstring&) override {}
    tolv::IDocument* GetDocument() const override { return nullptr; }
    tolv::ElementId GetElementId() const override { return tolv::ElementId::InvalidID; }
    bool Update() override { return true; }

    int GetCellCount() const override { return Noted("GetCellCount", static_cast<int>(cells.size())); }
    int GetRowCount() const override { return Noted("GetRowCount", rowCount); }
    int GetColumnCount() const override { return Noted("GetColumnCount", columnCount); }
    bool GetCellInfo(int index, ox::OxDetailListTableCellInfo& record) const override
    {
        Asked("GetCellInfo");
        // Kept before the index is checked, so a refused index is recorded too. The address serves
        // for comparison only, as the record belongs to the caller.
        records.push_back(&record);
        if (index < 0 || index >= static_cast<int>(cells.size()))
            return false;
        const Cell& cell = cells[static_cast<std::size_t>(index)];
        record.text = cell.text;
        record.firstRow = cell.firstRow;
        record.lastRow = cell.lastRow;
        record.firstColumn = cell.firstColumn;
        record.lastColumn = cell.lastColumn;
        record.alignment = cell.alignment;
        return true;
    }
    int GetColumnWidthUnit() const override { return Noted("GetColumnWidthUnit", columnWidthUnit); }
    int GetRowHeightUnit() const override { return Noted("GetRowHeightUnit", 1); }
    ox::OxDetailListTableSizeInfo GetSizeInfo() const override
    {
        Asked("GetSizeInfo");
        ox::OxDetailListTableSizeInfo size;
        size.columnWidths = columnWidths;
        return size;
    }

private:
    void Asked(const char* operation) const { asked.emplace_back(operation); }
    template <typename T> T Noted(const char* operation, T answer) const
    {
        Asked(operation);
        return answer;
    }
};

} // namespace widgettest
