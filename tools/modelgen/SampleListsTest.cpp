// Lists of the sample building through the schedule engine, as a user trying the presets sees
// them; expected figures are counted from the model itself.
#include "BuildingModelBuilder.h"
#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "DetailListTestTemplates.h"
#include "Document.h"
#include "IElementBasicInformation.h"
#include "IInstance.h"
#include "StringUtil.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

#include <map>

using namespace detaillisttest;

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

// These four columns name no parameter, unlike the width, height or volume columns in the tests.
// They are shared so that both lists use the same headings.
const ColumnSpec Category{L"类别", 4, {}, false};
const ColumnSpec Family{L"族名称", 4, {}, false};
const ColumnSpec TypeName{L"类型名称", 4, {}, false};
const ColumnSpec Count{L"数量", 2, {}, true};

// Rows below the title and header, without the total row.
Grid DataRows(tolv::IDocument& document, const TemplateDefinition& definition)
{
    // Runs the whole path: the template is written to the document, a table is made from it and
    // its cells are read back as text.
    Grid grid = ReadGrid(*MakeTable(document, WriteTemplate(document, definition)));
    EXPECT_GE(grid.size(), 3u);
    // Drops two rows at the top and one at the bottom, so a grid of 7 rows gives 4. EXPECT_GE
    // doesn't stop the function, so a grid that is too short returns empty here instead of forming
    // iterators outside it.
    return grid.size() < 3 ? Grid() : Grid(grid.begin() + 2, grid.end() - 1);
}

// Counts straight from the model without the schedule engine, so the expected figures don't come
// from the code under test.
std::map<std::wstring, int> InstancesPerType(const tolv::IDocument& document,
                                             const std::vector<tolv::UniIdentity>& categories)
{
    std::map<std::wstring, int> counts;
    // A category may also hold elements that are not instances; these are skipped. Instances are
    // counted under the name of their type, so types of the same name share one count.
    for (const tolv::UniIdentity& category : categories)
        for (const tolv::IElement* element : document.GetElementsByCategory(category))
            if (element->QueryObject(tolv::IInstance::ClassType()))
                ++counts[element->GetBasicInformation()->GetTypeElement()->GetBasicInformation()->GetName()];
    return counts;
}

TEST(SampleListsTest, DoorAndWindowListShowsEachTypeWithItsOpeningSize)
{
    tolv::Document sample;
    // The builder is gone after this statement; the document keeps the elements it made.
    ox::BuildingModelBuilder(&sample).BuildSample();
    TemplateDefinition definition;
    definition.categories = {T::BICU_NEW_DOOR, T::BICU_NEW_WINDOW};
    definition.columns = {
        Category, Family, TypeName, {L"宽度", 3, P::PARAM_WIDTH, false}, {L"高度", 3, P::PARAM_HEIGHT, false},
        Count};
    const Grid rows = DataRows(sample, definition);
    std::map<std::wstring, int> counts = InstancesPerType(sample, definition.categories);
    // A type the model lacks gives "0" here, which then shows up as a difference in the
    // comparison.
    const auto count = [&](const wchar_t* type) { return std::to_wstring(counts[type]); };
    // Compares the whole grid, so an extra type, another order or a size without two decimals
    // fails as well.
    EXPECT_EQ(rows, (Grid{{L"门", L"平开门", L"M0921", L"0.90", L"2.10", count(L"M0921")},
                          {L"门", L"平开门", L"M1021", L"1.00", L"2.10", count(L"M1021")},
                          {L"窗", L"推拉窗", L"C1215", L"1.20", L"1.50", count(L"C1215")},
                          {L"窗", L"推拉窗", L"C1518", L"1.50", L"1.80", count(L"C1518")}}));
}

TEST(SampleListsTest, ConcreteListNamesTheFamilyOfEveryLine)
{
    tolv::Document sample;
    ox::BuildingModelBuilder(&sample).BuildSample();
    TemplateDefinition definition;
    definition.categories = {S::BICU_SHEAR_WALL,      S::BICU_WALL_UNCATEGORY,
                             S::BICU_FRAMED_BEAM,     S::BICU_LINK_BEAM,
                             S::BICU_FRAMED_COLUMN,   S::BICU_CONTRSTUCTIONAL_COLUMN,
                             T::BICU_STRUCTURE_FLOOR, T::BICU_NEW_ROOF,
                             S::BICU_STAIR_STEP,      S::BICU_STAIR_PLATFORM,
                             S::BICU_STAIR_BEAM,      S::BICU_CONCRETE_INDEPENDENT_FOUNDATION,
                             S::BICU_CUSHION,         T::BICU_STRUCTURE_STRIP_FOUNDATION};
    // The loop below reads by position: column 3 is the family, 4 the type name and 6 the count. A
    // column added or moved here shifts these indexes.
    definition.columns = {{L"所属楼层", 4, P::PARAM_STOREY, false},
                          {L"混凝土强度等级", 4, P::PARAM_CONCRETE_STRENGTH_GRADE, false},
                          Category,
                          Family,
                          TypeName,
                          {L"体积", 3, P::PARAM_VOLUME, true},
                          Count};
    definition.subtotals = {L"所属楼层"};
    const Grid rows = DataRows(sample, definition);
    int lines = 0;
    int elements = 0;
    for (const std::vector<std::wstring>& row : rows)
    {
        // Subtotal rows repeat the counts of the lines above them, so adding them would count
        // elements twice.
        if (row[0].find(L"小计") != std::wstring::npos)
            continue;
        ++lines;
        // The count is read as a number; a cell without one makes std::stoi throw and fails the
        // test.
        elements += std::stoi(row[6]);
        EXPECT_FALSE(row[3].empty()) << tolv::StringUtil::ToString(row[4]);
    }
    int expected = 0;
    for (const auto& type : InstancesPerType(sample, definition.categories))
        expected += type.second;
    // Every instance of the chosen categories must be counted in exactly one line, so a lost or
    // doubled element changes the sum.
    EXPECT_EQ(elements, expected);
    EXPECT_LT(lines, elements) << "equal lines merge";
}
} // namespace
