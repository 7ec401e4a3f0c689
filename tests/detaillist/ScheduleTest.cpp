/*
 * Compares whole detail list tables, text by text, with grids written out by hand for the small
 * building of ScheduleModel. A table of cases drives one parameterized test; two separate tests
 * cover the family name of a door type and sums too large for a double. Each test fills a
 * TemplateDefinition, has the template written and the table made, and reads the grid back.
 * Warnings gather in a manager shared by the whole process, so the tests that check them clear it
 * first.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "DetailListTestTemplates.h"
#include "ScheduleModel.h"
#include "StringUtil.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

#include <map>

using namespace detaillisttest;

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;

// The expected rows show how the value type matters: columns of type 3 appear with two decimals
// ("3.00"), those of type 2 as whole numbers ("2"). A column with an empty uid has no parameter
// definition behind it.
const ColumnSpec Storey{L"所属楼层", 4, P::PARAM_STOREY, false};
const ColumnSpec Grade{L"混凝土强度等级", 4, P::PARAM_CONCRETE_STRENGTH_GRADE, false};
const ColumnSpec Category{L"类别", 4, {}, false};
const ColumnSpec SubCategory{L"二级类别", 4, {}, false};
const ColumnSpec Family{L"族名称", 4, {}, false};
const ColumnSpec TypeName{L"类型名称", 4, {}, false};
const ColumnSpec Section{L"流水段", 4, {}, false};
const ColumnSpec Volume{L"体积", 3, P::PARAM_VOLUME, true};
// Needs no parameter: each counted element adds 1, so a merged row shows how many elements it
// stands for.
const ColumnSpec Count{L"数量", 2, {}, true};
const ColumnSpec Serial{L"序号", 2, {}, false};
const ColumnSpec Thickness{L"厚度", 3, P::PARAM_THICKNESS, false};
// A numeric column over a text parameter. Texts that read as numbers are summed and others left
// out: on 1F "abc" is skipped and "1.5" counts, 2F gives "2", and the total is 3.50. 10F has no
// value and stays empty rather than showing 0.00.
const ColumnSpec QuantityText{L"工程量", 3, ScheduleModel::QuantityText, true};

// The six descriptive columns come before the two summed ones, so subtotal and total rows have
// their figures in the last two cells.
const std::vector<ColumnSpec> Concrete = {Storey, Grade,    Category, SubCategory,
                                          Family, TypeName, Volume,   Count};

// The cases are initialized by position, so a field added or moved here has to be added or moved
// in every entry of Cases.
struct ScheduleCase
{
    const char* name;
    // Also gives the expected header row and the width of the title row, so each data row needs as
    // many cells as there are columns.
    std::vector<ColumnSpec> columns;
    std::vector<std::wstring> subtotals;
    bool merge;
    bool totalRow;
    int scopeType;
    // JSON text that goes with scopeType: the cases give storeys for 1 and flow sections per
    // storey for 3. Type 2 uses picked instead.
    std::wstring scopeSetting;
    std::vector<std::wstring> picked; // element names of ScheduleModel; anything else is a deleted id
    Grid dataRows;                    // every row below the header row
    std::wstring warning;             // part of the expected warning; empty: no warning at all
};

// Marks a cell without text, such as one covered by a subtotal label. Cases copies it, and objects
// in one file are initialized in order of definition, so it has to stay above.
const std::wstring E;

// The figures follow from the table in ScheduleModel.h. Merged, e2 and e5 share the row 1F, C30,
// KZ1: 2.25 + 0.75 = 3.00 with count 2. With e3 (1.00) the 1F subtotal is 4.00, and 2F (1.50) and
// 10F (3.00) bring the total to 8.50 over five elements. Storeys are expected as 1F, 2F, 10F,
// which is neither the order of creation nor that of the texts, where 10F would come before 2F.
const ScheduleCase Cases[] = {
    {"merged, subtotal per storey, total row",
     Concrete,
     {L"所属楼层"},
     true,
     true,
     0,
     L"",
     {},
     {{L"1F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"3.00", L"2"},
      {L"1F", L"C35", L"柱", L"框架柱", L"矩形柱", L"KZ2", L"1.00", L"1"},
      {L"1F 小计", E, E, E, E, E, L"4.00", L"3"},
      {L"2F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"1.50", L"1"},
      {L"2F 小计", E, E, E, E, E, L"1.50", L"1"},
      {L"10F", L"C40", L"墙", L"剪力墙", E, L"Q1", L"3.00", L"1"},
      {L"10F 小计", E, E, E, E, E, L"3.00", L"1"},
      {L"合计", E, E, E, E, E, L"8.50", L"5"}},
     L""},
    {"itemized keeps document order within equal values",
     Concrete,
     {L"所属楼层"},
     false,
     true,
     0,
     L"",
     {},
     {{L"1F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"2.25", L"1"},
      {L"1F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"0.75", L"1"},
      {L"1F", L"C35", L"柱", L"框架柱", L"矩形柱", L"KZ2", L"1.00", L"1"},
      {L"1F 小计", E, E, E, E, E, L"4.00", L"3"},
      {L"2F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"1.50", L"1"},
      {L"2F 小计", E, E, E, E, E, L"1.50", L"1"},
      {L"10F", L"C40", L"墙", L"剪力墙", E, L"Q1", L"3.00", L"1"},
      {L"10F 小计", E, E, E, E, E, L"3.00", L"1"},
      {L"合计", E, E, E, E, E, L"8.50", L"5"}},
     L""},
    {"nested subtotals close innermost first",
     Concrete,
     {L"所属楼层", L"混凝土强度等级"},
     true,
     true,
     0,
     L"",
     {},
     {{L"1F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"3.00", L"2"},
      {E, L"C30 小计", E, E, E, E, L"3.00", L"2"},
      {L"1F", L"C35", L"柱", L"框架柱", L"矩形柱", L"KZ2", L"1.00", L"1"},
      {E, L"C35 小计", E, E, E, E, L"1.00", L"1"},
      {L"1F 小计", E, E, E, E, E, L"4.00", L"3"},
      {L"2F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"1.50", L"1"},
      {E, L"C30 小计", E, E, E, E, L"1.50", L"1"},
      {L"2F 小计", E, E, E, E, E, L"1.50", L"1"},
      {L"10F", L"C40", L"墙", L"剪力墙", E, L"Q1", L"3.00", L"1"},
      {E, L"C40 小计", E, E, E, E, L"3.00", L"1"},
      {L"10F 小计", E, E, E, E, E, L"3.00", L"1"},
      {L"合计", E, E, E, E, E, L"8.50", L"5"}},
     L""},
    {"merged without subtotals or total row, storeys in building order",
     Concrete,
     {},
     true,
     false,
     0,
     L"",
     {},
     {{L"1F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"3.00", L"2"},
      {L"1F", L"C35", L"柱", L"框架柱", L"矩形柱", L"KZ2", L"1.00", L"1"},
      {L"2F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"1.50", L"1"},
      {L"10F", L"C40", L"墙", L"剪力墙", E, L"Q1", L"3.00", L"1"}},
     L""},
    {"scope: stored storeys",
     Concrete,
     {},
     true,
     true,
     1,
     L"{\"统计楼层\":[\"1F\"]}\n",
     {},
     {{L"1F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"3.00", L"2"},
      {L"1F", L"C35", L"柱", L"框架柱", L"矩形柱", L"KZ2", L"1.00", L"1"},
      {L"合计", E, E, E, E, E, L"4.00", L"3"}},
     L""},
    {"scope: picked elements that still exist, in document order",
     Concrete,
     {},
     true,
     true,
     2,
     L"",
     {L"e4", L"gone", L"e1", L"d1"},
     {{L"2F", L"C30", L"柱", L"框架柱", L"矩形柱", L"KZ1", L"1.50", L"1"},
      {L"10F", L"C40", L"墙", L"剪力墙", E, L"Q1", L"3.00", L"1"},
      {L"合计", E, E, E, E, E, L"4.50", L"2"}},
     L""},
    {"scope: stored flow sections",
     {Storey, Section, TypeName, Volume, Count},
     {},
     true,
     true,
     3,
     L"{\n   \"流水段\" : {\n      \"1F\" : [ \"二段\" ],\n      \"2F\" : [ \"一段\" ]\n   }\n}\n",
     {},
     {{L"1F", L"二段", L"KZ2", L"1.00", L"1"},
      {L"2F", L"一段", L"KZ1", L"1.50", L"1"},
      {L"合计", E, E, L"2.50", L"2"}},
     L""},
    {"scope: condition counts everything",
     {Storey, Section, Volume, Count},
     {},
     true,
     true,
     4,
     L"",
     {},
     {{L"1F", L"一段", L"3.00", L"2"},
      {L"1F", L"二段", L"1.00", L"1"},
      {L"2F", L"一段", L"1.50", L"1"},
      {L"10F", E, L"3.00", L"1"},
      {L"合计", E, L"8.50", L"5"}},
     L""},
    {"a parameter no element has shows empty; its empty run gets a plain subtotal",
     {Storey, Thickness, Volume},
     {L"厚度"},
     true,
     true,
     0,
     L"",
     {},
     {{L"1F", E, L"4.00"},
      {L"2F", E, L"1.50"},
      {L"10F", E, L"3.00"},
      {E, L"小计", L"8.50"},
      {L"合计", E, L"8.50"}},
     L"都没有参数“厚度”"},
    {"text in a summed column is left out of the sums",
     {Storey, QuantityText},
     {},
     true,
     true,
     0,
     L"",
     {},
     {{L"1F", L"1.50"}, {L"2F", L"2.00"}, {L"10F", E}, {L"合计", L"3.50"}},
     L"不是数值的文字“abc”"},
    {"serial numbers count the data rows",
     {Serial, TypeName, Volume},
     {},
     false,
     true,
     0,
     L"",
     {},
     {{L"1", L"KZ1", L"1.50"},
      {L"2", L"KZ1", L"2.25"},
      {L"3", L"KZ1", L"0.75"},
      {L"4", L"KZ2", L"1.00"},
      {L"5", L"Q1", L"3.00"},
      {L"合计", E, L"8.50"}},
     L""},
};

// GoogleTest constructs a new fixture for each case, so each one gets its own building and no
// template or table is left over from another.
class ScheduleTest : public ::testing::TestWithParam<ScheduleCase>
{
protected:
    // Cases with an empty warning demand that there is none, so one left by an earlier test would
    // fail them. The building is constructed before SetUp runs, so warnings from that step are
    // dropped as well.
    void SetUp() override { tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings(); }

    // In the picked case "gone" falls through to the number 987654 and adds no row. d1 does exist,
    // but its category is not listed, which leaves e1 and e4: 1.50 + 3.00 = 4.50.
    tolv::ElementId IdOf(const std::wstring& name) const
    {
        const std::map<std::wstring, tolv::ElementId> ids = {{L"e1", m_building.e1}, {L"e2", m_building.e2},
                                                             {L"e3", m_building.e3}, {L"e4", m_building.e4},
                                                             {L"e5", m_building.e5}, {L"d1", m_building.d1}};
        const auto found = ids.find(name);
        return found != ids.end() ? found->second : tolv::ElementId(987654);
    }

    ScheduleModel m_building;
};

std::wstring AllWarnings()
{
    std::wstring text;
    for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
        text += warning.message + L"\n";
    return text;
}

// The grid is compared as a whole, so a missing, extra or misplaced row fails just as a wrong text
// does.
TEST_P(ScheduleTest, EveryCellIsAsExpected)
{
    const ScheduleCase& c = GetParam();
    TemplateDefinition definition;
    // Doors are left out, so d1 must not show up in any case, even where the scope would admit it:
    // it stands on 1F.
    definition.categories = {S::BICU_FRAMED_COLUMN, S::BICU_SHEAR_WALL};
    definition.columns = c.columns;
    definition.subtotals = c.subtotals;
    definition.merge = c.merge;
    definition.totalRow = c.totalRow;
    definition.scopeType = c.scopeType;
    definition.scopeSetting = c.scopeSetting;
    for (const std::wstring& name : c.picked)
        definition.picked.push_back(IdOf(name));
    tolv::Document& document = m_building.model.Doc();
    const ox::IOxDetailListTable* table = MakeTable(document, WriteTemplate(document, definition));

    // The title spans all columns, so its text is expected in the first cell and the rest of that
    // row is empty. The header row follows from the column names, and the case supplies the rest.
    Grid expected;
    expected.push_back(std::vector<std::wstring>(c.columns.size()));
    expected[0][0] = definition.name;
    expected.emplace_back();
    for (const ColumnSpec& column : c.columns)
        expected[1].push_back(column.name);
    expected.insert(expected.end(), c.dataRows.begin(), c.dataRows.end());
    EXPECT_EQ(ReadGrid(*table), expected);

    // Read after the table is made, since the warnings checked here arise while it is written and
    // updated.
    const std::wstring warnings = AllWarnings();
    if (c.warning.empty())
        EXPECT_EQ(warnings, L"");
    else
        EXPECT_NE(warnings.find(c.warning), std::wstring::npos) << tolv::StringUtil::ToString(warnings);
}

// The building has a family 平开门 with a family type M1, and the door's type is matched to it by
// that name. Four rows are expected: title, header, the single door and the total.
TEST(FamilyNameTest, ATypeWithoutItsFamilyTakesTheFamilyOfItsName)
{
    ScheduleModel building;
    TemplateDefinition definition;
    definition.categories = {tolv::BuiltInCategoryUniIdentities::BICU_NEW_DOOR};
    definition.columns = {Category, Family, TypeName, Count};
    tolv::Document& document = building.model.Doc();
    const Grid grid = ReadGrid(*MakeTable(document, WriteTemplate(document, definition)));
    // Stops the test when rows are missing, as the next line would otherwise index past the end of
    // the grid.
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid[2], (std::vector<std::wstring>{L"门", L"平开门", L"M1", L"1"}));
}

// Each volume is finite on its own, but 1.5e308 + 1.5e308 exceeds the largest double, about
// 1.8e308. The total includes that row and overflows too, while 2F keeps its 1.50: an overflow
// stays within the sums it belongs to.
TEST(SumOverflowTest, ASumBeyondTheLargestNumberSaysSoAndWarns)
{
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    ScheduleModel building;
    tolv::Document& document = building.model.Doc();
    // e2 and e3 are of different types but both on 1F. Grouping by storey alone brings them into
    // one row, which is what makes the sum overflow.
    for (const tolv::ElementId& id : {building.e2, building.e3})
        DetailListTestModel::SetParameters(document.GetElement(id), {Number(P::PARAM_VOLUME, 1.5e308)});
    TemplateDefinition definition;
    definition.categories = {S::BICU_FRAMED_COLUMN};
    definition.columns = {Storey, Volume};
    const Grid grid = ReadGrid(*MakeTable(document, WriteTemplate(document, definition)));
    // Title, header, 1F, 2F and total; 10F has no row because its only element is a wall and only
    // columns are counted.
    ASSERT_EQ(grid.size(), 5u);
    EXPECT_EQ(grid[2], (std::vector<std::wstring>{L"1F", L"#NUM!"})); // 1.5e308 twice and 0.75
    EXPECT_EQ(grid[3][1], L"1.50");                                   // 2F
    EXPECT_EQ(grid[4], (std::vector<std::wstring>{L"合计", L"#NUM!"}));
    EXPECT_NE(AllWarnings().find(L"#NUM!"), std::wstring::npos);
}

// Test names may hold only letters, digits and underscores, so the descriptive case names cannot
// serve and the index is used. Inserting a case in the middle renames all that follow.
INSTANTIATE_TEST_SUITE_P(Schedules, ScheduleTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ScheduleCase>& info)
                         { return "case" + std::to_string(info.index); });

} // namespace
