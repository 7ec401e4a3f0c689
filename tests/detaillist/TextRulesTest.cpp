/*
 * Pins down the rules that turn text and numbers into what a schedule shows and sorts by, without
 * any model or document. Natural order compares runs of digits by their value, number formatting
 * and parsing must behave the same under any locale, and formulas compile first and then evaluate
 * with values passed in the order of their names. The cases lean towards the edges: huge numbers,
 * ties, values that are not finite, and malformed or extremely nested input.
 */
#include "OxDetailListFormula.h"
#include "OxDetailListNaturalOrder.h"
#include "OxDetailListNumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
using ox::OxDetailListNaturalOrder;
using ox::OxDetailListNumberFormat;
using Types = ox::OxDetailListValueStorageTypes;

TEST(NaturalOrderTest, DigitRunsCompareByNumber)
{
    // Leading zeros count only when everything else is equal: 02F follows 2F but still comes
    // before 2F-2. 100 sorts after 10F because 100 is greater than 10, and texts that start with
    // digits come before those that start with letters.
    std::vector<std::wstring> names = {L"10F", L"B1",  L"2F",   L"1F",    L"",
                                       L"F",   L"02F", L"2F-2", L"2F-10", L"100"};
    std::sort(names.begin(), names.end(), OxDetailListNaturalOrder::Less);
    const std::vector<std::wstring> expected = {L"",      L"1F",  L"2F",  L"02F", L"2F-2",
                                                L"2F-10", L"10F", L"100", L"B1",  L"F"};
    EXPECT_EQ(names, expected);
}

TEST(NaturalOrderTest, IsATotalOrder)
{
    struct Pair
    {
        const wchar_t* a;
        const wchar_t* b;
        int sign;
    };
    // The runs of 20 and 21 digits are too large for a 64-bit integer, so they cannot be compared
    // by converting them. 一段 comes before 二段 by character code.
    const Pair pairs[] = {{L"2F", L"10F", -1},
                          {L"10F", L"2F", 1},
                          {L"2F", L"2F", 0},
                          {L"02", L"2", 1},
                          {L"a9", L"a10", -1},
                          {L"a", L"ab", -1},
                          {L"99999999999999999999", L"100000000000000000000", -1},
                          {L"一段", L"二段", -1}};
    for (const Pair& p : pairs)
    {
        const int c = OxDetailListNaturalOrder::Compare(p.a, p.b);
        // Reduces the result to -1, 0 or 1, since only its sign matters.
        EXPECT_EQ((c > 0) - (c < 0), p.sign) << "compare " << p.a[0];
    }
}

TEST(NumberFormatTest, CountsAsIntegersQuantitiesWithFixedDecimals)
{
    struct Case
    {
        double value;
        int type;
        const char* text;
    };
    // An integer column still shows decimals when the value has a fraction, as in 2.50. The
    // doubles nearest to 1.005 and 2.675 lie slightly below them, so they round down. A result
    // that rounds to zero loses its minus sign, and infinity or NaN gives empty text.
    const Case cases[] = {
        {3.0, Types::Integer, "3"},        {-0.0, Types::Integer, "0"},
        {2.5, Types::Integer, "2.50"},     {1.005, Types::Double, "1.00"},
        {2.675, Types::Double, "2.67"},    {1234567.891, Types::Double, "1234567.89"},
        {-0.001, Types::Double, "0.00"},   {-1.5, Types::Double, "-1.50"},
        {0.0, Types::Double, "0.00"},      {std::numeric_limits<double>::infinity(), Types::Double, ""},
        {std::nan(""), Types::Integer, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(OxDetailListNumberFormat::Format(c.value, c.type), c.text) << c.value;
}

TEST(NumberFormatTest, EveryFiniteValueIsWrittenWhole)
{
    const double largest = std::numeric_limits<double>::max();
    for (const double value : {1e61, -2.5e200, largest, -largest})
    {
        // The largest double has 309 digits before the point. With sign, point, two decimals and
        // terminator that makes 314 characters, so 400 are enough.
        char expected[400];
        std::snprintf(expected, sizeof(expected), "%.2f", value);
        EXPECT_EQ(OxDetailListNumberFormat::Format(value, Types::Double), expected) << value;
    }
    EXPECT_EQ(OxDetailListNumberFormat::Format(largest, Types::Integer).size(), 309u);
}

TEST(NumberFormatTest, ParsesWholeDecimalTextsWhateverTheLocale)
{
    // A decimal comma locale must not change what reads as a number.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // The locale belongs to the whole process. The earlier name was copied into a string first,
    // because a later setlocale call may overwrite the text its pointer refers to.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    struct Case
    {
        const wchar_t* text;
        bool ok;
        double value;
    };
    // Blanks around a number are accepted, but the rest must be a number as a whole. A value too
    // large for a double, the word nan and a full-width digit are all refused.
    const Case cases[] = {{L"12.5", true, 12.5}, {L" 7 ", true, 7.0},  {L"-3", true, -3.0},
                          {L"+2", true, 2.0},    {L"1e3", true, 1000}, {L"12,5", false, 0},
                          {L"", false, 0},       {L"abc", false, 0},   {L"1.2.3", false, 0},
                          {L"nan", false, 0},    {L"1e999", false, 0}, {L"３", false, 0}};
    for (const Case& c : cases)
    {
        double value = -99.0;
        EXPECT_EQ(OxDetailListNumberFormat::Parse(c.text, value), c.ok) << c.text[0];
        if (c.ok)
        {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
    // Put back so that later tests run under the locale they started with.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

// Values are matched to names by position. The names are those the formula must report, each once,
// in order of first use; the result counts only if evaluation succeeds.
struct FormulaCase
{
    const wchar_t* text;
    std::vector<std::wstring> names;
    std::vector<double> values;
    bool compiles;
    bool evaluates;
    double result;
};

TEST(FormulaTest, EvaluatesArithmeticOverNames)
{
    // The first case gives 2 * (100 + 3 * 10) = 260. Subtraction and division group from the left:
    // 10 - 3 - 2 is 5, not 9, and 8 / 2 / 2 is 2, not 8. Division by zero compiles, since it
    // depends on the values, and fails only when evaluated.
    const FormulaCase cases[] = {
        {L"StatisticalQuantity * ( StatisticalUnitPrice + StatisticalCycleLength * StatisticalCycleUnitPrice "
         L")",
         {L"StatisticalQuantity", L"StatisticalUnitPrice", L"StatisticalCycleLength",
          L"StatisticalCycleUnitPrice"},
         {2, 100, 3, 10},
         true,
         true,
         260},
        {L"StatisticalRatedPower*StatisticalQuantity",
         {L"StatisticalRatedPower", L"StatisticalQuantity"},
         {7.5, 2},
         true,
         true,
         15},
        {L"体积/2 - -1", {L"体积"}, {3}, true, true, 2.5},
        {L"a - b - c", {L"a", L"b", L"c"}, {10, 3, 2}, true, true, 5},
        {L"a / b / c", {L"a", L"b", L"c"}, {8, 2, 2}, true, true, 2},
        {L"2 + 3 * 4", {}, {}, true, true, 14},
        {L"(2 + 3) * 4", {}, {}, true, true, 20},
        {L"a * a + a", {L"a"}, {3}, true, true, 12},
        {L"a / (b - b)", {L"a", L"b"}, {1, 2}, true, false, 0},
        {L"a +", {}, {}, false, false, 0},
        {L"(a", {}, {}, false, false, 0},
        {L"a b", {}, {}, false, false, 0},
        {L"* a", {}, {}, false, false, 0},
        {L"", {}, {}, false, false, 0},
        {L"a )", {}, {}, false, false, 0},
    };
    for (const FormulaCase& c : cases)
    {
        ox::OxDetailListFormula formula;
        std::wstring message;
        ASSERT_EQ(formula.Compile(c.text, message), c.compiles) << c.text[0];
        // A message is present exactly when compiling failed.
        EXPECT_EQ(message.empty(), c.compiles);
        if (!c.compiles)
        {
            double unused = 0;
            // A formula that did not compile must refuse to evaluate rather than return a number.
            EXPECT_FALSE(formula.Evaluate({}, unused));
            continue;
        }
        EXPECT_EQ(formula.GetParameterNames(), c.names);
        double result = 0;
        EXPECT_EQ(formula.Evaluate(c.values, result), c.evaluates);
        if (c.evaluates)
        {
            EXPECT_DOUBLE_EQ(result, c.result);
        }
    }
}

TEST(FormulaTest, DeepNestingIsRefusedNotACrash)
{
    // The brackets are balanced and the formula would simply be 1, so depth is the only ground for
    // refusal. A parser that calls itself for each bracket without a limit could run out of stack
    // here.
    std::wstring text(100000, L'(');
    text += L"1";
    text += std::wstring(100000, L')');
    ox::OxDetailListFormula formula;
    std::wstring message;
    EXPECT_FALSE(formula.Compile(text, message));
    EXPECT_FALSE(message.empty());
}

} // namespace
