/*
 * Checks the detail list's grouping and summing against an independent calculation on a generated
 * building. A plain loop over the elements adds volumes and counts into a map whose key sorts the
 * way the rows should. The test then walks the table and the map in step: a data row must match
 * the next map entry, while a subtotal row must match what has been gathered from the shown rows
 * since the last subtotal of its level. The total row is checked against all data rows.
 */
#include "GeneratedBuilding.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "OxDetailListNumberFormat.h"
#include "StringUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

using namespace detaillisttest;

namespace
{
// The six group-by values of a row, in the order the rows follow: storeys by their number,
// categories as the template lists them.
using Key = std::tuple<int, std::wstring, std::size_t, std::wstring, std::wstring, std::wstring>;

struct Totals
{
    double volume = 0.0;
    int count = 0;
};

// The top category names of the template's categories, each at its first place.
std::vector<std::wstring> CategoryOrder(const tolv::IDocument& document, const TemplateDefinition& definition)
{
    const tolv::ICategoryLibrary* library = tolv::ICategoryLibrary::Get(&document);
    std::vector<std::wstring> names;
    for (const tolv::UniIdentity& uid : definition.categories)
    {
        // Kinds under the same top category give the same name, so the check below keeps only the
        // first.
        const std::wstring name = library->GetCategory(library->GetTopCategoryUid(uid))->GetName();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

std::size_t RankOf(const std::vector<std::wstring>& order, const std::wstring& category)
{
    // A name that is not in the list gets order.size(), which sorts after every listed category.
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), category) - order.begin());
}

TEST(CrossCheckTest, MergedTotalsEqualAPlainLoop)
{
    GeneratedBuilding building(3000, 20240611u);
    tolv::Document& document = building.Model().Doc();
    const TemplateDefinition definition = GeneratedBuilding::ConcreteSchedule();
    const ox::IOxDetailListTable* table = MakeTable(document, WriteTemplate(document, definition));
    const Grid grid = ReadGrid(*table);

    const std::vector<std::wstring> categories = CategoryOrder(document, definition);
    // Storeys compare as numbers, so 10 follows 9 rather than 1. std::stoi throws if the text does
    // not start with a number.
    const auto keyOf = [&](const std::wstring& storey, const std::wstring& grade,
                           const std::wstring& category, const std::wstring& subCategory,
                           const std::wstring& family, const std::wstring& type)
    { return Key(std::stoi(storey), grade, RankOf(categories, category), subCategory, family, type); };
    std::map<Key, Totals> expected;
    for (const GeneratedBuilding::Element& e : building.Elements())
    {
        // A new key starts from zero, through the member initializers of Totals.
        Totals& totals = expected[keyOf(e.storey, e.grade, e.category, e.subCategory, e.family, e.type)];
        totals.volume += e.volume;
        ++totals.count;
    }

    // Data rows in key order, each showing its exact sum; each subtotal row after the run it
    // closes, and the total row, showing the sum of what the rows inside show.
    auto next = expected.begin();
    // One running sum for each of the first three columns, the ones that can hold a subtotal
    // label.
    std::vector<ShownSum> levels(3);
    ShownSum all;
    const std::vector<std::wstring>* lastData = nullptr;
    std::size_t subtotals = 0;
    ASSERT_GE(grid.size(), 3u);
    for (std::size_t r = 2; r + 1 < grid.size(); ++r)
    {
        const std::vector<std::wstring>& row = grid[r];
        const auto label =
            std::find_if(row.begin(), row.begin() + 3,
                         [](const std::wstring& text)
                         { return text.size() > 3 && text.compare(text.size() - 3, 3, L" 小计") == 0; });
        if (label == row.begin() + 3)
        {
            // Stops before next is dereferenced if the table has more data rows than the map has
            // keys.
            ASSERT_NE(next, expected.end());
            EXPECT_EQ(keyOf(row[0], row[1], row[2], row[3], row[4], row[5]), next->first) << "row " << r + 1;
            EXPECT_EQ(row[6], tolv::StringUtil::ToWString(
                                  ox::OxDetailListNumberFormat::Format(next->second.volume, 3)))
                << "row " << r + 1;
            EXPECT_EQ(row[7], std::to_wstring(next->second.count)) << "row " << r + 1;
            // Sums the shown text, not the exact volumes. At hundredths, two rows of 1.004 show
            // 1.00 each and add up to 2.00, though their exact sum would round to 2.01.
            for (ShownSum& level : levels)
                level.Add(row[6], row[7]);
            all.Add(row[6], row[7]);
            lastData = &row;
            ++next;
            continue;
        }
        ASSERT_NE(lastData, nullptr);
        // The label's column is the level: a label in column 1 closes levels[1].
        const auto level = static_cast<std::size_t>(label - row.begin());
        EXPECT_EQ(*label, (*lastData)[level] + L" 小计");
        EXPECT_EQ(ShownHundredths(row[6]), levels[level].hundredths) << "row " << r + 1;
        EXPECT_EQ(row[7], std::to_wstring(levels[level].count)) << "row " << r + 1;
        // Only the closed level restarts; outer levels keep adding up.
        levels[level] = ShownSum();
        ++subtotals;
    }
    // Catches groups missing from the table's end.
    EXPECT_EQ(next, expected.end());
    // Without this, a table with no subtotal rows would pass.
    EXPECT_GT(subtotals, 12u);
    EXPECT_EQ(grid.back()[0], L"合计");
    EXPECT_EQ(ShownHundredths(grid.back()[6]), all.hundredths);
    EXPECT_EQ(grid.back()[7], std::to_wstring(all.count));
}

} // namespace
