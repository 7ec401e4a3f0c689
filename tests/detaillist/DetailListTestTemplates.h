#pragma once

#include "ElementId.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "UniIdentity.h"

#include <string>
#include <utility>
#include <vector>

namespace tolv
{
class IDocument;
}

namespace detaillisttest
{

struct ColumnSpec
{
    std::wstring name;
    int valueType;
    tolv::UniIdentity uid; // invalid for the general fields
    bool summed;
};

// A configuration as the dialog writes it.
struct TemplateDefinition
{
    std::wstring name = L"测试明细表";
    std::vector<tolv::UniIdentity> categories;
    std::vector<ColumnSpec> columns;
    std::vector<std::wstring> subtotals;
    bool merge = true;
    bool totalRow = true;
    int scopeType = 0;
    std::wstring scopeSetting;
    std::vector<tolv::ElementId> picked;
    // Formula parameters (name, expression); a column of a formula's name shows it.
    std::vector<std::pair<std::wstring, std::wstring>> formulas;
};

// Writes the configuration into a new template the way the configuration dialog does: the
// categories with their parameters, the group-by columns (every column but "序号" and the
// summed ones), the subtotal columns, the switches, the scope and the four-row layout.
ox::IOxDetailListTemplate* WriteTemplate(tolv::IDocument& document, const TemplateDefinition& definition);

// A new table of the template, named like it and updated.
ox::IOxDetailListTable* MakeTable(tolv::IDocument& document, ox::IOxDetailListTemplate* detailListTemplate);

// The table's texts: grid[r-1][c-1] is the text of the cell that starts at row r, column c.
using Grid = std::vector<std::vector<std::wstring>>;
Grid ReadGrid(const ox::IOxDetailListTable& table);

// The value a number cell shows, in hundredths, as a surveyor adds it up; 0 for an empty cell.
long long ShownHundredths(const std::wstring& text);

// Rows added up by hand: what a number column shows, in hundredths, and a count column.
struct ShownSum
{
    long long hundredths = 0;
    long long count = 0;

    void Add(const std::wstring& number, const std::wstring& countText);
};

} // namespace detaillisttest
