/*
 * Tests a table whose columns come from parameters, formulas and a running number, from template
 * to finished text. Each test puts machines into a fresh model, writes a template with the price
 * formula it wants to try, lets MakeTable compute the rows and reads the grid back. One test
 * covers filtering, merging, sums and spans, the other covers formulas that cannot be evaluated.
 * Both also read the shared warning list, which is emptied before each test.
 */
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"
#include "IParameterValueStorage.h"
#include "StringUtil.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

using namespace detaillisttest;

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;

// Tests fill it by position, so the order of the members matters. An empty type means that the
// element gets no type parameter at all.
struct Machine
{
    std::wstring name, specification, type;
    double quantity, unitPrice, power, cycle, cyclePrice;
};

// A machinery list as the fixed-template command writes it: English parameter names
// registered with the identities of the elements' own (Chinese-named) parameters, a filter
// on the statistical type, two formulas, serial numbers and no switches.
class FixedTemplateTest : public ::testing::Test
{
protected:
    // The warning list does not belong to the fixture, so messages left by an earlier test would
    // otherwise show up in Warnings().
    void SetUp() override { tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings(); }

    void AddMachine(const Machine& m)
    {
        std::vector<ParameterValue> values = {Text(P::PARAM_STATISTICAL_NAME, m.name),
                                              Text(P::PARAM_STATISTICAL_SPECIFICATION, m.specification),
                                              Text(P::PARAM_STATISTICAL_UNIT, L"台"),
                                              Number(P::PARAM_STATISTICAL_UNIT_PRICE, m.unitPrice),
                                              Number(P::PARAM_STATISTICAL_QUANTITY, m.quantity),
                                              Number(P::PARAM_STATISTICAL_RATED_POWER, m.power),
                                              Number(P::PARAM_STATISTICAL_CYCLE_LENGTH, m.cycle),
                                              Text(P::PARAM_STATISTICAL_CYCLE_UNIT, L"月"),
                                              Number(P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE, m.cyclePrice)};
        // A missing parameter is a different case from one with another value, and the filter has
        // to keep out both.
        if (!m.type.empty())
            values.push_back(Text(P::PARAM_STATISTICAL_TYPE, m.type));
        m_model.AddInstance(S::OX_TOWER_CRANE, tolv::ElementId::InvalidID, tolv::ElementId::InvalidID, L"",
                            values);
    }

    ox::IOxDetailListTemplate* WriteMachineryTemplate(const std::wstring& totalPrice)
    {
        ox::IOxDetailListTemplate* t =
            ox::IOxDetailListTemplate::CreateDetailListTemplate(&m_model.Doc(), L"施工机械明细表模板");
        t->AddCategory(S::OX_TOWER_CRANE);
        const std::pair<const wchar_t*, int> registered[] = {
            {L"StatisticalName", 4},           {L"StatisticalSpecification", 4},
            {L"StatisticalUnit", 4},           {L"StatisticalUnitPrice", 3},
            {L"StatisticalQuantity", 3},       {L"StatisticalRatedPower", 3},
            {L"StatisticalCycleLength", 3},    {L"StatisticalCycleUnit", 4},
            {L"StatisticalCycleUnitPrice", 3}, {L"StatisticalType", 4}};
        // Runs parallel to registered: uids[i] is the identity behind the name at i. A new entry
        // needs the same place in both arrays and a higher count in the loop.
        const tolv::UniIdentity uids[] = {P::PARAM_STATISTICAL_NAME,
                                          P::PARAM_STATISTICAL_SPECIFICATION,
                                          P::PARAM_STATISTICAL_UNIT,
                                          P::PARAM_STATISTICAL_UNIT_PRICE,
                                          P::PARAM_STATISTICAL_QUANTITY,
                                          P::PARAM_STATISTICAL_RATED_POWER,
                                          P::PARAM_STATISTICAL_CYCLE_LENGTH,
                                          P::PARAM_STATISTICAL_CYCLE_UNIT,
                                          P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE,
                                          P::PARAM_STATISTICAL_TYPE};
        for (std::size_t i = 0; i < 10; ++i)
            t->AddParameter(registered[i].first, registered[i].second, uids[i]);
        ox::OxDetailListFilterGroupInfo group{L"Test", {}, 1};
        // Both conditions test the same parameter. The object can be reused for the second one
        // because push_back stores a copy.
        ox::OxDetailListFilterConditionInfo condition{L"StatisticalType", 1, L"施工机械", 1, 4};
        group.conditions.push_back(condition);
        condition.value.clear();
        condition.compareKind = 2;
        group.conditions.push_back(condition);
        t->AddFilterGroup(group);
        // The price formula varies between tests. The power formula stays the same, so it can show
        // that a bad price formula leaves the other column alone.
        t->AddFormulaParameter(L"TotalPrice", 3, totalPrice);
        t->AddFormulaParameter(L"TotalRatedPower", 3, L"StatisticalRatedPower*StatisticalQuantity");
        // Machines merge when all eight of these values agree. Quantity is not among them, so two
        // machines that differ only in quantity form one row with the quantities added.
        for (const wchar_t* name : {L"StatisticalName", L"StatisticalSpecification", L"StatisticalRatedPower",
                                    L"StatisticalUnit", L"StatisticalUnitPrice", L"StatisticalCycleLength",
                                    L"StatisticalCycleUnit", L"StatisticalCycleUnitPrice"})
            t->AddGroupParameter(name);
        WriteLayout(*t);
        return t;
    }

    void WriteLayout(ox::IOxDetailListTemplate& t)
    {
        struct Column
        {
            const wchar_t* header;
            const wchar_t* body;
            int valueType, sourceKind, sumFlag;
        };
        // The two formula columns have sourceKind 2, the serial number 3 and the parameters 1. The
        // cycle length is registered with value type 3 but laid out with 2, and the first test
        // expects it as "3", where the quantity column, laid out with 3, reads "3.00".
        const Column columns[] = {{L"序号", L"序号", 2, 3, 0},
                                  {L"名称", L"StatisticalName", 4, 1, 0},
                                  {L"规格型号", L"StatisticalSpecification", 4, 1, 0},
                                  {L"单位", L"StatisticalUnit", 4, 1, 0},
                                  {L"工程数量", L"StatisticalQuantity", 3, 1, 1},
                                  {L"额定功率", L"StatisticalRatedPower", 3, 1, 0},
                                  {L"总功率(kVA)", L"TotalRatedPower", 3, 2, 1},
                                  {L"单价/一次性费用", L"StatisticalUnitPrice", 3, 1, 0},
                                  {L"周期", L"StatisticalCycleLength", 2, 1, 0},
                                  {L"周期单位", L"StatisticalCycleUnit", 4, 1, 0},
                                  {L"周期单价", L"StatisticalCycleUnitPrice", 3, 1, 0},
                                  {L"总价", L"TotalPrice", 3, 2, 1}};
        std::wstring ignored;
        ox::OxDetailListDisplayCellInfo cell;
        cell.text = L"施工机械明细表";
        cell.rowKind = 0;
        cell.sourceKind = 0;
        cell.firstRow = cell.lastRow = 1;
        cell.firstColumn = 1;
        cell.lastColumn = 12;
        t.AddHeadCellInfo(cell, ignored);
        // The row and source kinds carry over from the title, so the headers are literal text too.
        cell.firstRow = cell.lastRow = 2;
        for (int k = 1; k <= 12; ++k)
        {
            cell.text = columns[k - 1].header;
            cell.firstColumn = cell.lastColumn = k;
            t.AddHeadCellInfo(cell, ignored);
        }
        cell.rowKind = 1;
        cell.firstRow = cell.lastRow = 3;
        for (int k = 1; k <= 12; ++k)
        {
            // This is the name registered in WriteMachineryTemplate, not the header shown above
            // it, so a renamed parameter or formula has to be changed here as well.
            cell.key = cell.text = columns[k - 1].body;
            cell.valueType = columns[k - 1].valueType;
            cell.sourceKind = columns[k - 1].sourceKind;
            cell.sumFlag = columns[k - 1].sumFlag;
            cell.firstColumn = cell.lastColumn = k;
            t.AddBodyCellInfo(cell, ignored);
        }
        // Only the price gets a sum in this row. Quantity and total power have sumFlag 1 in the
        // body, which adds them up within a merged row, but here the label covers their columns.
        cell.rowKind = 2;
        cell.firstRow = cell.lastRow = 4;
        cell.key.clear();
        cell.text = L"合计";
        cell.valueType = 4;
        cell.sourceKind = 0;
        cell.sumFlag = 0;
        cell.firstColumn = 1;
        cell.lastColumn = 11;
        t.AddTotalCellInfo(cell, ignored);
        cell.key = L"TotalPrice";
        cell.valueType = 3;
        cell.sourceKind = 2;
        cell.sumFlag = 1;
        cell.firstColumn = cell.lastColumn = 12;
        t.AddTotalCellInfo(cell, ignored);
    }

    std::wstring Warnings() const
    {
        // Stays empty when there are no warnings, so a test can compare it with an empty text or
        // search it for part of a message.
        std::wstring text;
        for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
            text += warning.message + L"\n";
        return text;
    }

    // GoogleTest makes a new fixture for each test, so machines from one test do not reach the
    // table of another.
    DetailListTestModel m_model;
};

// For 3 machines with a unit price of 1000 and 3 cycles at 200 this gives 3 * (1000 + 3 * 200) =
// 4800.
const wchar_t* const TotalPriceFormula =
    L"StatisticalQuantity * ( StatisticalUnitPrice + StatisticalCycleLength * StatisticalCycleUnitPrice )";
// Fills the places in the expected grid that a spanning cell covers.
const std::wstring E;

TEST_F(FixedTemplateTest, FiltersMergesAndComputesEveryCell)
{
    // Crane B is added first but comes second, since rows are ordered by name. Of the four A
    // machines, those with quantities 5 and 7 are filtered out, and 2 and 1 merge into 3. Their
    // power is 50 * 3 = 150.00 and their price 4800.00; B costs 1 * (500 + 2 * 0) = 500.00, so the
    // total is 5300.00.
    AddMachine({L"塔吊B", L"QTZ63", L"施工机械", 1, 500, 30, 2, 0});
    AddMachine({L"塔吊A", L"QTZ80", L"施工机械", 2, 1000, 50, 3, 200});
    AddMachine({L"塔吊A", L"QTZ80", L"临建设施", 5, 1000, 50, 3, 200});
    AddMachine({L"塔吊A", L"QTZ80", L"", 7, 1000, 50, 3, 200});
    AddMachine({L"塔吊A", L"QTZ80", L"施工机械", 1, 1000, 50, 3, 200});
    const ox::IOxDetailListTable* table = MakeTable(m_model.Doc(), WriteMachineryTemplate(TotalPriceFormula));

    const Grid expected = {{L"施工机械明细表", E, E, E, E, E, E, E, E, E, E, E},
                           {L"序号", L"名称", L"规格型号", L"单位", L"工程数量", L"额定功率", L"总功率(kVA)",
                            L"单价/一次性费用", L"周期", L"周期单位", L"周期单价", L"总价"},
                           {L"1", L"塔吊A", L"QTZ80", L"台", L"3.00", L"50.00", L"150.00", L"1000.00", L"3",
                            L"月", L"200.00", L"4800.00"},
                           {L"2", L"塔吊B", L"QTZ63", L"台", L"1.00", L"30.00", L"30.00", L"500.00", L"2",
                            L"月", L"0.00", L"500.00"},
                           {L"合计", E, E, E, E, E, E, E, E, E, E, L"5300.00"}};
    EXPECT_EQ(ReadGrid(*table), expected);
    // The machine without a type parameter must be filtered out silently.
    EXPECT_EQ(Warnings(), L"");

    // The title spans every column and the label every column left of the total price.
    ox::OxDetailListTableCellInfo title, label;
    table->GetCellInfo(0, title);
    EXPECT_EQ(std::make_pair(title.firstColumn, title.lastColumn), std::make_pair(1, 12));
    // The total row comes last and was laid out as label, then price, so the label is the second
    // cell from the end.
    table->GetCellInfo(table->GetCellCount() - 2, label);
    EXPECT_EQ(label.text, L"合计");
    EXPECT_EQ(std::make_pair(label.firstColumn, label.lastColumn), std::make_pair(1, 11));
    EXPECT_EQ(table->GetColumnCount(), 12);
    EXPECT_EQ(table->GetRowCount(), 5);
    EXPECT_EQ(table->GetSizeInfo().columnWidths.size(), 12u);
}

TEST_F(FixedTemplateTest, BadFormulasGiveEmptyCellsAndWarnings)
{
    struct Case
    {
        const wchar_t* formula;
        const wchar_t* warning;
    };
    // Each warning is only a part of the expected message. The cases are a division by zero, here
    // 500 / 0, an open bracket and an unknown name.
    const Case cases[] = {{L"StatisticalUnitPrice / StatisticalCycleUnitPrice", L"除以零"},
                          {L"StatisticalQuantity * (", L"有误"},
                          {L"StatisticalQuantity * NoSuchParameter", L"NoSuchParameter"}};
    AddMachine({L"塔吊B", L"QTZ63", L"施工机械", 1, 500, 30, 2, 0});
    for (const Case& c : cases)
    {
        // Without this, a warning from the previous pass could satisfy the check at the end. The
        // machine is added once, and each pass writes its own template and table.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        const ox::IOxDetailListTable* table = MakeTable(m_model.Doc(), WriteMachineryTemplate(c.formula));
        const Grid grid = ReadGrid(*table);
        // Title, headers, one machine and the total make four rows. The assertion stops the test
        // before a shorter grid is indexed out of range.
        ASSERT_EQ(grid.size(), 4u);
        EXPECT_EQ(grid[2][11], L"") << tolv::StringUtil::ToString(c.formula);
        // 30 * 1 from the power formula shows that the failure stays in the price column, where
        // the total is empty as well.
        EXPECT_EQ(grid[2][6], L"30.00");
        EXPECT_EQ(grid[3][11], L"");
        EXPECT_NE(Warnings().find(c.warning), std::wstring::npos) << tolv::StringUtil::ToString(Warnings());
    }
}

} // namespace
