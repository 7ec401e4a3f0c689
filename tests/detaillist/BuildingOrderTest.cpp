// Rows grouped by storey or flow section follow the building, rows grouped by category the
// template's categories, not the alphabet.

#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"
#include "IDocumentManager.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "StringUtil.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace detaillisttest;

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

// Subtotals are requested by heading text, so this string must stay equal to the one the tests put
// in definition.subtotals.
const ColumnSpec Storey{L"所属楼层", 4, P::PARAM_STOREY, false};
const ColumnSpec Section{L"流水段", 4, {}, false};
const ColumnSpec Count{L"数量", 2, {}, true};
const ColumnSpec Category{L"类别", 4, {}, false};
const ColumnSpec SubCategory{L"二级类别", 4, {}, false};

// The first column of every data row, total row aside.
std::vector<std::wstring> FirstColumn(const Grid& grid)
{
    std::vector<std::wstring> texts;
    // Data starts at index 2 and subtotal rows are kept. The bound is r + 1 < size rather than r <
    // size - 1, because the unsigned subtraction would wrap on an empty grid.
    for (std::size_t r = 2; r + 1 < grid.size(); ++r)
        texts.push_back(grid[r][0]);
    return texts;
}

struct StoreyCase
{
    const char* name;
    // The order matters as well as the elevations, since it decides between storeys at the same
    // height.
    std::vector<std::pair<std::wstring, double>> storeys; // in document order, elevation in mm
    std::vector<std::wstring> values;                     // the elements' storey values, in document order
    // Distinct storey values in the expected order, without their subtotal rows; the test adds
    // those itself.
    std::vector<std::wstring> rows;
};

TEST(BuildingOrderTest, RowsByStoreyFollowTheElevationsThenNaturalOrder)
{
    // Each case puts its elements in an order that differs from the expected rows, so a table that
    // kept document order would fail. The first case also has two elements on 1F, so five elements
    // give four rows.
    const StoreyCase cases[] = {
        {"below ground first, whatever the names",
         {{L"10F", 27000}, {L"1F", 0}, {L"B1", -3000}, {L"基础层", -4500}},
         {L"1F", L"10F", L"基础层", L"B1", L"1F"},
         {L"基础层", L"B1", L"1F", L"10F"}},
        {"values naming no storey come after, in natural order",
         {{L"2F", 3000}, {L"1F", 0}},
         {L"屋面", L"2F", L"B2", L"1F", L"A10", L"A9"},
         {L"1F", L"2F", L"A9", L"A10", L"B2", L"屋面"}},
        {"equal elevations keep document order",
         {{L"夹层", 0}, {L"1F", 0}, {L"B1", -3000}},
         {L"1F", L"夹层", L"B1"},
         {L"B1", L"夹层", L"1F"}},
    };
    for (const StoreyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        DetailListTestModel model;
        for (const auto& [name, elevation] : c.storeys)
            model.AddStorey(name, {}, elevation);
        const tolv::ElementId type = model.AddType(S::BICU_FRAMED_COLUMN, L"KZ1");
        // The instances get an invalid level id and carry their storey only as parameter text. The
        // table can therefore rank them only by matching that text to a storey name, which lets a
        // case use values such as 屋面 that name no storey.
        for (const std::wstring& value : c.values)
            model.AddInstance(S::BICU_FRAMED_COLUMN, type, tolv::ElementId::InvalidID, L"",
                              {Text(P::PARAM_STOREY, value)});
        TemplateDefinition definition;
        definition.categories = {S::BICU_FRAMED_COLUMN};
        definition.columns = {Storey, Count};
        definition.subtotals = {L"所属楼层"};
        const Grid grid = ReadGrid(*MakeTable(model.Doc(), WriteTemplate(model.Doc(), definition)));
        // With storey as the one grouping column, each data row is directly followed by its own
        // subtotal. The rows B1, 1F thus become B1, B1 小计, 1F, 1F 小计.
        std::vector<std::wstring> expected;
        for (const std::wstring& row : c.rows)
            expected.insert(expected.end(), {row, row + L" 小计"});
        EXPECT_EQ(FirstColumn(grid), expected);
    }
}

TEST(BuildingOrderTest, FlowSectionsFollowTheOrderTheirStoreysDefine)
{
    DetailListTestModel model;
    // The upper storey is added first on purpose. Reading sections in document order would start
    // with 二段 and 四段, so the expected result needs the storeys taken by elevation. 二段 belongs to
    // both storeys and takes its place from the lower one.
    const tolv::ElementId upper = model.AddStorey(L"2F", {L"二段", L"四段"}, 3000);
    const tolv::ElementId lower = model.AddStorey(L"1F", {L"一段", L"二段", L"三段"}, 0);
    const tolv::ElementId type = model.AddType(S::BICU_FRAMED_COLUMN, L"KZ1");
    // 二段 occurs on both storeys but gives a single row, so six elements make five rows. 后浇带 is
    // listed by neither storey and has to come last.
    const std::pair<tolv::ElementId, const wchar_t*> elements[] = {{lower, L"二段"},   {upper, L"四段"},
                                                                   {lower, L"后浇带"}, {lower, L"一段"},
                                                                   {upper, L"二段"},   {lower, L"三段"}};
    for (const auto& [storey, section] : elements)
        model.AddInstance(S::BICU_FRAMED_COLUMN, type, storey, section, {});
    TemplateDefinition definition;
    definition.categories = {S::BICU_FRAMED_COLUMN};
    definition.columns = {Section, Count};
    const Grid grid = ReadGrid(*MakeTable(model.Doc(), WriteTemplate(model.Doc(), definition)));
    // The lower storey gives 一段, 二段, 三段, and the upper one adds only 四段. Sorting by character code
    // would put 三段 before 二段, so this order also rules out a plain text sort.
    EXPECT_EQ(FirstColumn(grid), (std::vector<std::wstring>{L"一段", L"二段", L"三段", L"四段", L"后浇带"}));
}

struct CategoryCase
{
    const char* name;
    // Several entries may share one shown name; the first of them fixes the place of the row.
    std::vector<tolv::UniIdentity> listed;   // the template's categories, in its order
    std::vector<tolv::UniIdentity> elements; // the elements' categories, in document order
    ColumnSpec column;
    // One text for each distinct category, which can be fewer than the elements and can be empty.
    std::vector<std::wstring> rows;
};

TEST(BuildingOrderTest, RowsByCategoryFollowTheTemplatesCategories)
{
    // In the third case both wall kinds show as 墙. The shear wall is listed second and the other
    // wall last, so the merged row stands second, between beam and column. In the last case the
    // stair has an empty sub-category text, and its row must stay in the middle instead of moving
    // to either end.
    const CategoryCase cases[] = {
        {"doors before windows, as the template lists them",
         {T::BICU_NEW_DOOR, T::BICU_NEW_WINDOW},
         {T::BICU_NEW_WINDOW, T::BICU_NEW_DOOR, T::BICU_NEW_WINDOW},
         Category,
         {L"门", L"窗"}},
        {"the order chosen, whatever it is",
         {T::BICU_NEW_WINDOW, T::BICU_NEW_DOOR},
         {T::BICU_NEW_DOOR, T::BICU_NEW_WINDOW},
         Category,
         {L"窗", L"门"}},
        {"a category stands where the first of its kinds is listed",
         {S::BICU_FRAMED_BEAM, S::BICU_SHEAR_WALL, S::BICU_FRAMED_COLUMN, S::BICU_WALL_UNCATEGORY},
         {S::BICU_FRAMED_COLUMN, S::BICU_WALL_UNCATEGORY, S::BICU_SHEAR_WALL, S::BICU_FRAMED_BEAM},
         Category,
         {L"梁", L"墙", L"柱"}},
        {"sub-categories follow the template too",
         {S::BICU_FRAMED_COLUMN, S::BICU_CONTRSTUCTIONAL_COLUMN},
         {S::BICU_CONTRSTUCTIONAL_COLUMN, S::BICU_FRAMED_COLUMN},
         SubCategory,
         {L"框架柱", L"构造柱"}},
        {"a category without a sub-category stands where it is listed",
         {S::BICU_STAIR_STEP, T::BICU_NEW_STAIR, S::BICU_STAIR_PLATFORM},
         {S::BICU_STAIR_PLATFORM, T::BICU_NEW_STAIR, S::BICU_STAIR_STEP},
         SubCategory,
         {L"梯段", L"", L"休息平台"}},
    };
    for (const CategoryCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        DetailListTestModel model;
        // Every element gets a type of its own, all with the same name. The type is not a column
        // here, so two windows still merge into one row.
        for (const tolv::UniIdentity& category : c.elements)
            model.AddInstance(category, model.AddType(category, L"T"), tolv::ElementId::InvalidID, L"", {});
        TemplateDefinition definition;
        definition.categories = c.listed;
        definition.columns = {c.column, Count};
        const Grid grid = ReadGrid(*MakeTable(model.Doc(), WriteTemplate(model.Doc(), definition)));
        EXPECT_EQ(FirstColumn(grid), c.rows);
    }
}

TEST(BuildingOrderTest, TheSampleBuildingsConcreteListOpensWithTheFoundationStorey)
{
    std::wstring error;
    tolv::IDocument* document = tolv::IDocumentManager::Get()->OpenDocument(OX_SAMPLE_MODEL, error);
    // A fatal assertion, because everything below dereferences the document; the error text is
    // printed with the failure.
    ASSERT_NE(document, nullptr) << tolv::StringUtil::ToString(error);
    TemplateDefinition definition;
    for (const tolv::IElement* element : document->GetAllElements())
    {
        const tolv::UniIdentity category = element->GetBasicInformation()->GetCategoryUid();
        // Only elements with a valid level contribute their category, and each category is added
        // once, at its first appearance.
        if (element->GetBasicInformation()->GetLevelId().IsValid() &&
            std::find(definition.categories.begin(), definition.categories.end(), category) ==
                definition.categories.end())
            definition.categories.push_back(category);
    }
    definition.columns = {Storey, {L"体积", 3, P::PARAM_VOLUME, true}, Count};
    definition.subtotals = {L"所属楼层"};
    const Grid grid = ReadGrid(*MakeTable(*document, WriteTemplate(*document, definition)));
    std::vector<std::wstring> subtotals;
    // The suffix is three characters long, a space and 小计. Asking for more than three requires a
    // storey name before it and keeps size - 3 from wrapping. For "1F 小计", five characters, the
    // comparison starts at index 2.
    for (const std::wstring& text : FirstColumn(grid))
        if (text.size() > 3 && text.compare(text.size() - 3, 3, L" 小计") == 0)
            subtotals.push_back(text);
    // This check is non-fatal, so a mismatch still reaches the call that closes the document.
    EXPECT_EQ(subtotals, (std::vector<std::wstring>{L"基础层 小计", L"1F 小计", L"2F 小计", L"3F 小计"}));
    tolv::IDocumentManager::Get()->CloseAllDocuments();
}

} // namespace
