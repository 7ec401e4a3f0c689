// Where a column's value comes from: the registered definition first, then the name; and
// which elements a list counts.

#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"
#include "IGenericElement.h"
#include "StrovinCategoryUniIdentities.h"
#include "UnknownExternalObject.h"

#include <gtest/gtest.h>

using namespace detaillisttest;

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

// A family's own "宽度", under a definition of its own.
const tolv::UniIdentity FamilyWidth{tolv::GUID{0xB0000001, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}}};
const ColumnSpec Width{L"宽度", 3, P::PARAM_WIDTH, false};
const ColumnSpec TypeName{L"类型名称", 4, {}, false};

// A list of the categories with a row per element and no total row.
Grid UnmergedList(DetailListTestModel& model, const std::vector<tolv::UniIdentity>& categories,
                  const std::vector<ColumnSpec>& columns)
{
    TemplateDefinition definition;
    definition.categories = categories;
    definition.columns = columns;
    definition.merge = false;
    definition.totalRow = false;
    return ReadGrid(*MakeTable(model.Doc(), WriteTemplate(model.Doc(), definition)));
}

struct LookupCase
{
    const char* name;
    std::vector<ParameterValue> onInstance;
    std::vector<ParameterValue> onType;
    std::wstring shown;
};

TEST(ParameterLookupTest, TheRegisteredDefinitionWinsThenTheNameOnTheElementThenOnItsType)
{
    const LookupCase cases[] = {
        {"the definition on the element",
         {Number(P::PARAM_WIDTH, 900)},
         {Custom(FamilyWidth, L"宽度", 5, 1000)},
         L"900.00"},
        {"the definition only on the type",
         {Custom(FamilyWidth, L"宽度", 5, 1000)},
         {Number(P::PARAM_WIDTH, 800)},
         L"800.00"},
        {"only on the type, under another definition",
         {},
         {Custom(FamilyWidth, L"宽度", 5, 1200)},
         L"1200.00"},
        {"on both under another definition: the element's",
         {Custom(FamilyWidth, L"宽度", 5, 700)},
         {Custom(FamilyWidth, L"宽度", 5, 1200)},
         L"700.00"},
        {"nowhere", {}, {}, L""},
    };
    for (const LookupCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        DetailListTestModel model;
        const tolv::ElementId type = model.AddType(T::BICU_NEW_DOOR, L"M1021", c.onType);
        model.AddInstance(T::BICU_NEW_DOOR, type, tolv::ElementId::InvalidID, L"", c.onInstance);
        const Grid grid = UnmergedList(model, {T::BICU_NEW_DOOR}, {TypeName, Width});
        ASSERT_EQ(grid.size(), 3u);
        EXPECT_EQ(grid[2], (std::vector<std::wstring>{L"M1021", c.shown}));
    }
}

TEST(ParameterLookupTest, GenericElementsOfTheChosenCategoryCountWithTheirOwnParameters)
{
    DetailListTestModel model;
    for (const auto& [name, quantity] :
         {std::pair<const wchar_t*, double>{L"塔吊", 2}, {L"塔吊", 1}, {L"施工电梯", 4}})
    {
        tolv::IGenericElement* crane = model.Doc().CreateGenericElement(
            S::OX_TOWER_CRANE, name,
            tolv::MakeOwner<tolv::UnknownExternalObject>("site.Equipment", Json::Value()));
        DetailListTestModel::SetParameters(
            crane, {Text(P::PARAM_STATISTICAL_NAME, name), Number(P::PARAM_STATISTICAL_QUANTITY, quantity)});
    }
    // A storey is a generic element too, but of a category the list does not name.
    model.AddStorey(L"1F");
    TemplateDefinition definition;
    definition.categories = {S::OX_TOWER_CRANE};
    definition.columns = {{L"名称", 4, P::PARAM_STATISTICAL_NAME, false},
                          {L"工程数量", 3, P::PARAM_STATISTICAL_QUANTITY, true},
                          {L"数量", 2, {}, true}};
    const Grid grid = ReadGrid(*MakeTable(model.Doc(), WriteTemplate(model.Doc(), definition)));
    EXPECT_EQ(grid, (Grid{{L"测试明细表", L"", L""},
                          {L"名称", L"工程数量", L"数量"},
                          {L"塔吊", L"3.00", L"2"},
                          {L"施工电梯", L"4.00", L"1"},
                          {L"合计", L"7.00", L"3"}}));
}

// What a type gives its instances is kept per type and category: one type's instances in two
// categories, interleaved, each show their own category and what the type gives it (rows in
// the order of the columns, the categories in the template's).
TEST(ParameterLookupTest, OneTypesInstancesInTwoCategoriesShowEachTheirOwn)
{
    DetailListTestModel model;
    const tolv::ElementId type = model.AddType(T::BICU_NEW_DOOR, L"M1021", {Number(P::PARAM_WIDTH, 900)});
    for (int i = 0; i < 4; ++i)
        model.AddInstance(i % 2 ? T::BICU_NEW_WINDOW : T::BICU_NEW_DOOR, type, tolv::ElementId::InvalidID,
                          L"",
                          i == 3 ? std::vector<ParameterValue>{Number(P::PARAM_WIDTH, 1500)}
                                 : std::vector<ParameterValue>{});
    const Grid grid = UnmergedList(model, {T::BICU_NEW_DOOR, T::BICU_NEW_WINDOW},
                                   {{L"类别", 4, {}, false}, TypeName, Width});
    ASSERT_EQ(grid.size(), 6u);
    EXPECT_EQ(grid[2], (std::vector<std::wstring>{L"门", L"M1021", L"900.00"}));
    EXPECT_EQ(grid[3], (std::vector<std::wstring>{L"门", L"M1021", L"900.00"}));
    EXPECT_EQ(grid[4], (std::vector<std::wstring>{L"窗", L"M1021", L"900.00"}));
    EXPECT_EQ(grid[5], (std::vector<std::wstring>{L"窗", L"M1021", L"1500.00"}));
}

// Parameters are matched by their definition once per update: an element with two
// parameters of the column's name under other definitions shows the first, as a lookup by
// name does, and one without its type's parameter still shows the type's (rows by width).
TEST(ParameterLookupTest, TheFirstParameterOfTheNameDecides)
{
    const tolv::UniIdentity otherWidth{tolv::GUID{0xB0000002, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}}};
    DetailListTestModel model;
    const tolv::ElementId type =
        model.AddType(T::BICU_NEW_DOOR, L"M1021", {Custom(FamilyWidth, L"宽度", 5, 1200)});
    model.AddInstance(T::BICU_NEW_DOOR, type, tolv::ElementId::InvalidID, L"",
                      {Custom(FamilyWidth, L"宽度", 5, 700), Custom(otherWidth, L"宽度", 5, 650)});
    model.AddInstance(T::BICU_NEW_DOOR, type, tolv::ElementId::InvalidID, L"",
                      {Custom(otherWidth, L"宽度", 5, 600), Custom(FamilyWidth, L"宽度", 5, 750)});
    model.AddInstance(T::BICU_NEW_DOOR, type, tolv::ElementId::InvalidID, L"", {});
    const Grid grid = UnmergedList(model, {T::BICU_NEW_DOOR}, {TypeName, Width});
    ASSERT_EQ(grid.size(), 5u);
    EXPECT_EQ(grid[2][1], L"600.00");
    EXPECT_EQ(grid[3][1], L"700.00");
    EXPECT_EQ(grid[4][1], L"1200.00");
}

} // namespace
