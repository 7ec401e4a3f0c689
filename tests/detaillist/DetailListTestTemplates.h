#pragma once

#include "ElementId.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "UniIdentity.h"

#include <string>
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

} // namespace detaillisttest
