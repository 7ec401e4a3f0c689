// A list adds up as a bill of quantities must: each row shows its exact sum rounded as its
// column shows numbers, and each subtotal and the total are the sums of the values the rows
// they close show, so that adding the rows by hand gives the figure below them.

#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

using namespace detaillisttest;

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;

// The last flag marks the columns that add up. Price has it off, so the subtotal and total rows of
// the formula case leave its cell blank.
const ColumnSpec Storey{L"所属楼层", 4, P::PARAM_STOREY, false};
const ColumnSpec TypeName{L"类型名称", 4, {}, false};
const ColumnSpec Volume{L"体积", 3, P::PARAM_VOLUME, true};
const ColumnSpec Count{L"数量", 2, {}, true};
const ColumnSpec Price{L"单价", 3, P::PARAM_STATISTICAL_UNIT_PRICE, false};
const ColumnSpec TotalPrice{L"总价", 3, {}, true};
const ColumnSpec WholeArea{L"面积", 2, P::PARAM_AREA, true}; // shows no decimals where it is whole

// `copies` framed columns of the type on the storey, each with these values.
struct Element
{
    const wchar_t* storey;
    const wchar_t* type;
    double volume;
    double price;
    double area;
    int copies;
};

struct SubtotalCase
{
    const char* name;
    std::vector<Element> elements;
    std::vector<ColumnSpec> columns;
    std::vector<std::wstring> subtotals;
    // When set, equal elements share a row and are summed before rounding: two of 0.0035 make
    // 0.007 and show 0.01, where each alone would show 0.00.
    bool merge;
    Grid dataRows; // every row below the header row
};

// A blank cell. It has to stand above Cases, which copies it: these objects are initialised in the
// order they are defined.
const std::wstring E;

// In the first case 0.006 shows 0.01, so three rows add to 0.03, where the exact 0.018 would give
// 0.02; on 2F two rows of 0.004 show 0.00 and add to 0.00, where 0.008 would give 0.01. In the
// negative case -0.02 and 1.00 add to 0.98, where the exact 0.986 would show 0.99. In the last,
// 2.0000000004 counts as whole and shows 2.
const SubtotalCase Cases[] = {
    {"rows of one element each: 1F adds 0.01 three times, not 0.018",
     {{L"1F", L"KZ1", 0.006, 0, 0, 3}, {L"2F", L"KZ1", 0.004, 0, 0, 2}},
     {Storey, TypeName, Volume},
     {L"所属楼层"},
     false,
     {{L"1F", L"KZ1", L"0.01"},
      {L"1F", L"KZ1", L"0.01"},
      {L"1F", L"KZ1", L"0.01"},
      {L"1F 小计", E, L"0.03"},
      {L"2F", L"KZ1", L"0.00"},
      {L"2F", L"KZ1", L"0.00"},
      {L"2F 小计", E, L"0.00"},
      {L"合计", E, L"0.03"}}},
    {"merged rows, nested levels: each level adds the rows inside it as they show",
     {{L"1F", L"KZ1", 0.0035, 0, 0, 2}, {L"1F", L"KZ2", 0.007, 0, 0, 1}, {L"2F", L"KZ1", 0.007, 0, 0, 1}},
     {Storey, TypeName, Volume, Count},
     {L"所属楼层", L"类型名称"},
     true,
     {{L"1F", L"KZ1", L"0.01", L"2"},
      {E, L"KZ1 小计", L"0.01", L"2"},
      {L"1F", L"KZ2", L"0.01", L"1"},
      {E, L"KZ2 小计", L"0.01", L"1"},
      {L"1F 小计", E, L"0.02", L"3"},
      {L"2F", L"KZ1", L"0.01", L"1"},
      {E, L"KZ1 小计", L"0.01", L"1"},
      {L"2F 小计", E, L"0.01", L"1"},
      {L"合计", E, L"0.03", L"4"}}},
    {"a formula column adds up as its rows show",
     {{L"1F", L"KZ1", 0.0021, 3, 0, 3}},
     {Storey, Price, TotalPrice},
     {L"所属楼层"},
     false,
     {{L"1F", L"3.00", L"0.01"},
      {L"1F", L"3.00", L"0.01"},
      {L"1F", L"3.00", L"0.01"},
      {L"1F 小计", E, L"0.03"},
      {L"合计", E, L"0.03"}}},
    {"negative values round as they show; a single row closes with its own value",
     {{L"1F", L"KZ1", -0.006, 0, 0, 2}, {L"2F", L"KZ1", 0.998, 0, 0, 1}},
     {Storey, TypeName, Volume},
     {L"所属楼层"},
     false,
     {{L"1F", L"KZ1", L"-0.01"},
      {L"1F", L"KZ1", L"-0.01"},
      {L"1F 小计", E, L"-0.02"},
      {L"2F", L"KZ1", L"1.00"},
      {L"2F 小计", E, L"1.00"},
      {L"合计", E, L"0.98"}}},
    {"a column without decimals adds up whole",
     {{L"1F", L"KZ1", 0, 0, 2.0000000004, 3}, {L"2F", L"KZ1", 0, 0, 2.5, 1}},
     {Storey, TypeName, WholeArea},
     {L"所属楼层"},
     false,
     {{L"1F", L"KZ1", L"2"},
      {L"1F", L"KZ1", L"2"},
      {L"1F", L"KZ1", L"2"},
      {L"1F 小计", E, L"6"},
      {L"2F", L"KZ1", L"2.50"},
      {L"2F 小计", E, L"2.50"},
      {L"合计", E, L"8.50"}}},
};

// GoogleTest finds this by its name and argument type and prints the case's name on a failure
// instead of its raw bytes.
void PrintTo(const SubtotalCase& c, std::ostream* os)
{
    *os << c.name;
}

class SubtotalTest : public ::testing::TestWithParam<SubtotalCase>
{
};

TEST_P(SubtotalTest, EachSubtotalAndTheTotalAddTheRowsAsTheyShow)
{
    // The message manager is shared between tests, and the last check wants no warnings at all.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    const SubtotalCase& c = GetParam();
    DetailListTestModel model;
    const tolv::ElementId storeys[] = {model.AddStorey(L"1F", {}, 0.0), model.AddStorey(L"2F", {}, 3000.0)};
    const tolv::ElementId types[] = {model.AddType(S::BICU_FRAMED_COLUMN, L"KZ1"),
                                     model.AddType(S::BICU_FRAMED_COLUMN, L"KZ2")};
    // The comparisons give 0 or 1 and serve as indexes into types and storeys. One side is a
    // std::wstring, so the text is compared and not the pointers.
    for (const Element& e : c.elements)
        for (int copy = 0; copy < e.copies; ++copy)
            model.AddInstance(S::BICU_FRAMED_COLUMN, types[e.type == std::wstring(L"KZ2")],
                              storeys[e.storey == std::wstring(L"2F")], L"",
                              {Text(P::PARAM_STOREY, e.storey), Number(P::PARAM_VOLUME, e.volume),
                               Number(P::PARAM_STATISTICAL_UNIT_PRICE, e.price),
                               Number(P::PARAM_AREA, e.area)});
    TemplateDefinition definition;
    definition.categories = {S::BICU_FRAMED_COLUMN};
    definition.columns = c.columns;
    definition.subtotals = c.subtotals;
    definition.merge = c.merge;
    // Set in each case, though only one shows 总价. It works on the exact volume: 0.0021 * 3 =
    // 0.0063 shows 0.01, where a volume rounded first would give 0. That case has no 体积 column, so
    // the formula does not depend on one.
    definition.formulas = {{L"总价", L"体积 * 单价"}};
    const Grid grid = ReadGrid(*MakeTable(model.Doc(), WriteTemplate(model.Doc(), definition)));

    // Title and header row come first; begin() + 2 is valid only if both are there.
    ASSERT_GE(grid.size(), 2u);
    EXPECT_EQ(Grid(grid.begin() + 2, grid.end()), c.dataRows);
    EXPECT_TRUE(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().empty());
}

// Test names cannot hold the spaces and punctuation of the case names, so the index is used:
// case0, case1.
INSTANTIATE_TEST_SUITE_P(Subtotals, SubtotalTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SubtotalCase>& info)
                         { return "case" + std::to_string(info.index); });

} // namespace
