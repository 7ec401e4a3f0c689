/*
 * Turns a TemplateDefinition into a list template, builds a table from it and reads the table back
 * as plain texts that tests can compare. The path runs from WriteTemplate through MakeTable to
 * ReadGrid. The table refers to its template by element id and is filled by Update, so the
 * template has to be complete before MakeTable is called. Columns are told apart by name alone, as
 * general fields, formulas or element parameters.
 */
#include "DetailListTestTemplates.h"

#include "IDocument.h"

#include <algorithm>
#include <cmath>

namespace detaillisttest
{

namespace
{
// General fields are not registered as category parameters; the match is on the exact name, so a
// renamed column would be registered as a parameter.
bool IsGeneralField(const std::wstring& name)
{
    static const std::vector<std::wstring> names = {L"数量",   L"类别",     L"二级类别",
                                                    L"族名称", L"类型名称", L"流水段"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsFormula(const TemplateDefinition& definition, const std::wstring& name)
{
    return std::any_of(definition.formulas.begin(), definition.formulas.end(),
                       [&](const auto& formula) { return formula.first == name; });
}

// One cell object serves all four rows, so a field keeps its last value until it is set again and
// the order of the assignments matters. With eight columns of which 7 and 8 are summed, the title
// spans 1 to 8, rows 2 and 3 get one cell per column, and row 4 gets cells 7 and 8 plus a label
// over 1 to 6.
void AddLayout(ox::IOxDetailListTemplate& t, const TemplateDefinition& definition)
{
    std::wstring ignored;
    const int n = static_cast<int>(definition.columns.size());
    ox::OxDetailListDisplayCellInfo cell;
    cell.key = ox::OxDetailListDisplayCellInfo::TableNameKey;
    cell.text = definition.name;
    cell.rowKind = 0;
    cell.sourceKind = 1;
    cell.firstRow = cell.lastRow = 1;
    cell.firstColumn = 1;
    cell.lastColumn = n;
    t.AddHeadCellInfo(cell, ignored);
    cell.sourceKind = 0;
    cell.firstRow = cell.lastRow = 2;
    for (int k = 1; k <= n; ++k)
    {
        cell.text = definition.columns[k - 1].name;
        cell.firstColumn = cell.lastColumn = k;
        t.AddHeadCellInfo(cell, ignored);
    }
    cell.rowKind = 1;
    cell.sourceKind = 1;
    cell.firstRow = cell.lastRow = 3;
    // The value n alone is ambiguous: it stays when nothing is summed and also results when only
    // the last column is. anySummed tells the two apart.
    int firstSummed = n;
    bool anySummed = false;
    for (int k = 1; k <= n; ++k)
    {
        const ColumnSpec& column = definition.columns[k - 1];
        cell.key = cell.text = column.name;
        cell.valueType = column.valueType;
        cell.sourceKind = IsFormula(definition, column.name) ? 2 : 1;
        cell.sumFlag = column.summed ? 1 : 0;
        cell.firstColumn = cell.lastColumn = k;
        t.AddBodyCellInfo(cell, ignored);
        if (column.summed)
            firstSummed = std::min(firstSummed, k);
        anySummed = anySummed || column.summed;
    }
    if (!definition.totalRow || !anySummed)
        return;
    cell.rowKind = 2;
    cell.firstRow = cell.lastRow = 4;
    for (int k = 1; k <= n; ++k)
    {
        if (!definition.columns[k - 1].summed)
            continue;
        cell.key = definition.columns[k - 1].name;
        cell.valueType = definition.columns[k - 1].valueType;
        cell.sourceKind = IsFormula(definition, cell.key) ? 2 : 1;
        cell.sumFlag = 1;
        cell.firstColumn = cell.lastColumn = k;
        t.AddTotalCellInfo(cell, ignored);
    }
    // The label fills the columns before the first summed one. The key is cleared because it still
    // holds the name of the last summed column.
    cell.valueType = 4;
    cell.sourceKind = 0;
    cell.sumFlag = 0;
    cell.text = L"合计";
    cell.key.clear();
    cell.firstColumn = 1;
    cell.lastColumn = firstSummed - 1;
    t.AddTotalCellInfo(cell, ignored);
}
} // namespace

ox::IOxDetailListTemplate* WriteTemplate(tolv::IDocument& document, const TemplateDefinition& definition)
{
    ox::IOxDetailListTemplate* t =
        ox::IOxDetailListTemplate::CreateDetailListTemplate(&document, definition.name);
    t->SetTemplateType(2);
    for (const tolv::UniIdentity& category : definition.categories)
    {
        t->AddCategory(category);
        // Registered once per category, so two categories and three parameter columns make six
        // calls. A column without a valid uid gets value type 0, whatever its spec says.
        for (const ColumnSpec& column : definition.columns)
            if (!IsGeneralField(column.name) && !IsFormula(definition, column.name))
                t->AddCategoryParameter(category, category, column.name,
                                        column.uid.IsValid() ? column.valueType : 0, column.uid);
    }
    // Formulas are registered with value type 3, independent of the valueType of the column that
    // shows them.
    for (const auto& [name, expression] : definition.formulas)
        t->AddFormulaParameter(name, 3, expression);
    // A serial number differs on each row, so grouping by it would keep equal rows from merging.
    for (const ColumnSpec& column : definition.columns)
        if (column.name != L"序号" && !column.summed)
            t->AddGroupParameter(column.name);
    for (const std::wstring& name : definition.subtotals)
        t->AddTotalParameter(name);
    // Ownership moves to the template, so both switches are set before the call; status must not
    // be used after it.
    tolv::OwnerPtr<ox::OxDetailListCheckBoxStatus> status(new ox::OxDetailListCheckBoxStatus());
    status->SetIsMergeSameLines(definition.merge);
    status->SetIsDisplayTotalLines(definition.totalRow);
    t->SetCheckBoxStatus(std::move(status));
    t->SetStatisticalScopeType(definition.scopeType);
    t->SetStatisticalScopeSetting(definition.scopeSetting);
    t->GetSelectedElementIdsFW() = definition.picked;
    AddLayout(*t, definition);
    t->SetTemplateState(2);
    return t;
}

ox::IOxDetailListTable* MakeTable(tolv::IDocument& document, ox::IOxDetailListTemplate* detailListTemplate)
{
    ox::IOxDetailListTable* table = ox::IOxDetailListTable::Create(&document);
    table->SetTemplateId(detailListTemplate->GetElementId());
    table->SetName(detailListTemplate->GetName());
    table->Update();
    return table;
}

// A cell spanning several columns puts its text at its first one; the positions it covers keep the
// empty string they were created with.
Grid ReadGrid(const ox::IOxDetailListTable& table)
{
    Grid grid(static_cast<std::size_t>(table.GetRowCount()),
              std::vector<std::wstring>(static_cast<std::size_t>(table.GetColumnCount())));
    for (int i = 0; i < table.GetCellCount(); ++i)
    {
        ox::OxDetailListTableCellInfo cell;
        table.GetCellInfo(i, cell);
        grid[static_cast<std::size_t>(cell.firstRow - 1)][static_cast<std::size_t>(cell.firstColumn - 1)] =
            cell.text;
    }
    return grid;
}

// Rounding is needed because a decimal text is rarely exact in binary: "1.15" times 100 falls just
// below 115 and would be cut to 114. Text that does not start with a number makes std::stod throw.
long long ShownHundredths(const std::wstring& text)
{
    return text.empty() ? 0 : std::llround(std::stod(text) * 100.0);
}

// Whole hundredths add up without drift. The number may be empty, but the count may not:
// std::stoll throws on empty text.
void ShownSum::Add(const std::wstring& number, const std::wstring& countText)
{
    hundredths += ShownHundredths(number);
    count += std::stoll(countText);
}

} // namespace detaillisttest
