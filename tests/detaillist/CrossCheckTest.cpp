/*
 * Checks the merged table of a large generated building against sums taken directly from its
 * elements. The elements are gathered into a map ordered by the six group-by values, and the test
 * then walks the table's rows and that map in step. A data row has to match the next map entry,
 * while a subtotal row is recomputed from the elements that share the leading values of the data
 * row above it. The last row is compared with the sum of everything.
 */
#include "GeneratedBuilding.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

using namespace detaillisttest;

namespace
{
// The six group-by values of an element; storeys order by their number.
using Key = std::tuple<int, std::wstring, std::wstring, std::wstring, std::wstring, std::wstring>;

struct Totals
{
    double volume = 0.0;
    int count = 0;
};

Key KeyOf(const GeneratedBuilding::Element& e)
{
    return Key(std::stoi(e.storey), e.grade, e.category, e.subCategory, e.family, e.type);
}

Key KeyOf(const std::vector<std::wstring>& row)
{
    // Works on data rows only, where the first six cells hold the key. A subtotal row has a label
    // among them, so its key comes from the last data row.
    return Key(std::stoi(row[0]), row[1], row[2], row[3], row[4], row[5]);
}

// Sums of the elements whose first `parts` key values equal those of `key`.
Totals SumOfPrefix(const std::vector<GeneratedBuilding::Element>& elements, const Key& key, int parts)
{
    Totals totals;
    for (const GeneratedBuilding::Element& e : elements)
    {
        const Key k = KeyOf(e);
        const bool same = std::get<0>(k) == std::get<0>(key) &&
                          (parts < 2 || std::get<1>(k) == std::get<1>(key)) &&
                          (parts < 3 || std::get<2>(k) == std::get<2>(key));
        if (same)
        {
            totals.volume += e.volume;
            ++totals.count;
        }
    }
    return totals;
}

void ExpectTotals(const std::vector<std::wstring>& row, const Totals& totals)
{
    // 0.0051 is a little above 0.005, the most that rounding to two decimals can shift a value.
    EXPECT_NEAR(std::stod(row[6]), totals.volume, 0.0051);
    EXPECT_EQ(row[7], std::to_wstring(totals.count));
}

TEST(CrossCheckTest, MergedTotalsEqualAPlainLoop)
{
    GeneratedBuilding building(3000, 20240611u);
    tolv::Document& document = building.Model().Doc();
    const ox::IOxDetailListTable* table =
        MakeTable(document, WriteTemplate(document, GeneratedBuilding::ConcreteSchedule()));
    const Grid grid = ReadGrid(*table);

    std::map<Key, Totals> expected;
    Totals all;
    for (const GeneratedBuilding::Element& e : building.Elements())
    {
        Totals& totals = expected[KeyOf(e)];
        totals.volume += e.volume;
        ++totals.count;
        all.volume += e.volume;
        ++all.count;
    }

    // Data rows in key order with their sums; each subtotal row after the run it closes.
    auto next = expected.begin();
    const std::vector<std::wstring>* lastData = nullptr;
    std::size_t subtotals = 0;
    ASSERT_GE(grid.size(), 3u);
    for (std::size_t r = 2; r + 1 < grid.size(); ++r)
    {
        const std::vector<std::wstring>& row = grid[r];
        // The suffix is three characters long, its space included. The column it is found in, 0 to
        // 2, gives the level of the subtotal.
        const auto label =
            std::find_if(row.begin(), row.begin() + 3,
                         [](const std::wstring& text)
                         { return text.size() > 3 && text.compare(text.size() - 3, 3, L" 小计") == 0; });
        if (label == row.begin() + 3)
        {
            // Stops the test before next is dereferenced at the end, should the table have more
            // data rows than there are groups.
            ASSERT_NE(next, expected.end());
            EXPECT_EQ(KeyOf(row), next->first) << "row " << r + 1;
            ExpectTotals(row, next->second);
            lastData = &row;
            ++next;
            continue;
        }
        ASSERT_NE(lastData, nullptr);
        const int level = static_cast<int>(label - row.begin());
        EXPECT_EQ(*label, (*lastData)[static_cast<std::size_t>(level)] + L" 小计");
        // A label in column 1 gives level 1, so two key values, storey and grade, have to match.
        ExpectTotals(row, SumOfPrefix(building.Elements(), KeyOf(*lastData), level + 1));
        ++subtotals;
    }
    EXPECT_EQ(next, expected.end());
    // Keeps the test from passing on a table with hardly any subtotal rows.
    EXPECT_GT(subtotals, 12u);
    EXPECT_EQ(grid.back()[0], L"合计");
    ExpectTotals(grid.back(), all);
}

} // namespace
