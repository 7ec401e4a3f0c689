/*
 * Checks a cursor that reads JSON text piece by piece: strings, object keys, numbers and whole
 * skipped values. Most tests walk a table of texts, with a new cursor for each, and compare the
 * value read, the place of the error or the end of the text. A read takes one value and leaves the
 * rest, so whether a text is a single value is a separate question, put through AtEnd or
 * ExpectEnd. The last test compares numbers with std::from_chars bit by bit.
 */
#include "JsonCursor.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using tolv::JsonCursor;

TEST(JsonCursorTest, StringsComeBackAsUtf8WithEscapesResolved)
{
    const struct
    {
        const char* json;
        // A std::string rather than a C string, because one case expects a single zero byte, which
        // a C string would take for its end.
        std::string expected;
    } cases[] = {
        {R"("plain")", "plain"},
        {R"("a\"b\\c\/d\n\t")", "a\"b\\c/d\n\t"},
        {R"("\u4e2d\u6587")", "中文"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\u0000")", std::string(1, '\0')},
        {"\"混凝土 (m³)\"", "混凝土 (m³)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        JsonCursor cursor(c.json);
        std::string value;
        EXPECT_TRUE(cursor.ReadString(value));
        EXPECT_EQ(value, c.expected);
        EXPECT_TRUE(cursor.AtEnd());

        // Seen in place, or resolved aside when it holds escapes; as a value and as a key.
        const bool escaped = std::strchr(c.json, '\\') != nullptr;
        // Without escapes the view points into the JSON text itself; with escapes the text differs
        // from the value, so it is built in scratch. The view thus holds only as long as both the
        // text and scratch stay unchanged.
        JsonCursor inPlace(c.json);
        std::string scratch;
        std::string_view view;
        EXPECT_TRUE(inPlace.ReadString(view, scratch));
        EXPECT_EQ(view, c.expected);
        EXPECT_EQ(view.data() == scratch.data(), escaped);
        // Held in a named variable because the cursor and the view may point into it.
        const std::string object = std::string("{") + c.json + ":1}";
        JsonCursor keys(object);
        ASSERT_TRUE(keys.BeginObject());
        EXPECT_TRUE(keys.NextMember(view, scratch));
        EXPECT_EQ(view, c.expected);
    }
}

TEST(JsonCursorTest, TextThatWouldNotReadBackTheSameIsRefusedWhereItStands)
{
    // Each would come back as U+FFFD and be saved so: the user's text would change.
    const struct
    {
        // The first case is split into two literals because a hex escape takes in all hex digits
        // that follow, and would swallow the c and d.
        std::string json;
        // Counted from the opening quote as 0. Bad bytes are reported where their sequence starts,
        // so "a" followed by a cut character gives 2. A lone surrogate escape is reported just
        // behind it: quote 0, escape 1 to 6, so 7.
        std::size_t offset; // of the fault
    } cases[] = {
        {"\"ab\xFF"
         "cd\"",
         3},                         // a byte that is never UTF-8
        {"\"a\xE4\xB8\"", 2},        // a character cut short
        {"\"\xC0\xAF\"", 1},         // an over-long form
        {"\"\xED\xA0\x80\"", 1},     // an encoded surrogate
        {"\"\xF4\x90\x80\x80\"", 1}, // beyond U+10FFFF
        {"\"x\\n\x80\"", 4},         // after an escape
        {R"("\ud83d-")", 7},         // an unpaired surrogate escape
        {R"("\ude00")", 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        std::string value;
        JsonCursor reading(c.json);
        EXPECT_FALSE(reading.ReadString(value));
        EXPECT_EQ(reading.GetErrorOffset(), c.offset);
        std::string_view view;
        JsonCursor inPlace(c.json);
        EXPECT_FALSE(inPlace.ReadString(view, value));
        EXPECT_EQ(inPlace.GetErrorOffset(), c.offset);
        // Skipping must check strings as strictly as reading, or bad text could pass in a value
        // nobody asks for. The offset is not compared here, as the added bracket shifts it by one.
        const std::string inList = "[" + c.json + "]";
        JsonCursor skipping(inList);
        std::string_view raw;
        EXPECT_FALSE(skipping.SkipValue(raw));
    }
}

TEST(JsonCursorTest, NumbersFollowTheJsonGrammarAndStayFinite)
{
    const struct
    {
        const char* json;
        bool valid;
        double expected;
    } cases[] = {
        {"0", true, 0.0},      {"-0.5e3", true, -500.0}, {"12.25", true, 12.25}, {"1E+2", true, 100.0},
        {"1e400", false, 0.0}, {"01", true, 0.0},        {"1.", false, 0.0},     {"-", false, 0.0},
        {".5", false, 0.0},    {"+1", false, 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        JsonCursor cursor(c.json);
        double value = -1.0;
        const bool read = cursor.ReadNumber(value);
        EXPECT_EQ(read, c.valid);
        // The value is looked at only after a successful read; the 0.0 in the refused rows is a
        // mere filler. 1e400 is well formed but refused, because it is beyond the range of a
        // double.
        if (read)
        {
            EXPECT_DOUBLE_EQ(value, c.expected);
        }
    }
    // "01" reads as 0 and leaves "1": not a single value.
    JsonCursor leading("01");
    double value = 0.0;
    EXPECT_TRUE(leading.ReadNumber(value));
    EXPECT_FALSE(leading.ExpectEnd());
}

TEST(JsonCursorTest, SkipChecksWholeValuesAndRefusesDeepNesting)
{
    const struct
    {
        std::string json;
        bool valid;
    } cases[] = {
        {R"({"a":[1,{"b":null}],"c":"x\"y","d":true})", true},
        {R"({"a":1,})", false},
        {R"([1,])", false},
        {R"({"a" 1})", false},
        {R"({"a":1 "b":2})", false},
        {R"(["unterminated)", false},
        {"[\"tab\tinside\"]", false},
        {"[tru]", false},
        {std::string(JsonCursor::kMaxDepth, '[') + std::string(JsonCursor::kMaxDepth, ']'), true},
        {std::string(JsonCursor::kMaxDepth + 1, '[') + std::string(JsonCursor::kMaxDepth + 1, ']'), false},
    };
    for (const auto& c : cases)
    {
        // Shortened because the nesting cases consist of long rows of brackets.
        SCOPED_TRACE(c.json.substr(0, 40));
        JsonCursor cursor(c.json);
        std::string_view raw;
        // Both parts are needed: the value must be complete and nothing may follow it. ExpectEnd
        // is reached only when the skip succeeded. Nesting of exactly kMaxDepth passes, and one
        // level more fails.
        EXPECT_EQ(cursor.SkipValue(raw) && cursor.ExpectEnd(), c.valid);
        if (c.valid)
        {
            // The raw text covers the value from its first to its last character, brackets
            // included.
            EXPECT_EQ(raw, c.json);
        }
        else
        {
            EXPECT_TRUE(cursor.HasFailed());
        }
    }
}

TEST(JsonCursorTest, NumbersReadToTheSameBitsAsAFullConversion)
{
    // Short decimals take a quicker road; every digit count and point position is tried.
    std::mt19937_64 random(42);
    // The rows of nines lie on both sides of 2^53, about 9.007e15: fifteen nines fit a double
    // exactly, sixteen do not and must be rounded.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "-0.0",
                                      "0.1",
                                      "2.1",
                                      "123456789012345",
                                      "0.000000000000001",
                                      "999999999999999",
                                      "9999999999999999",
                                      "1.5e3",
                                      "-12.75"};
    for (int digits = 1; digits <= 17; ++digits)
        for (int point = 0; point <= digits; ++point)
            for (int i = 0; i < 200; ++i)
            {
                std::string text = std::to_string(random() % 1000000000000000000ULL).substr(0, digits);
                // A point at 0 or at the end would not be valid JSON, so the number then stays
                // whole. With 48213 and point 2 the text becomes 48.213.
                if (point > 0 && point < static_cast<int>(text.size()) && text[0] != '0')
                    text.insert(static_cast<std::size_t>(point), ".");
                texts.push_back(text[0] == '0' && text.size() > 1 ? "0." + text : text);
                texts.push_back("-" + texts.back());
            }
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text);
        double expected = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        JsonCursor cursor(text);
        double value = 1.0;
        ASSERT_TRUE(cursor.ReadNumber(value));
        // Compares the bytes because == takes -0.0 and 0.0 as equal, and the sign of "-0" must
        // survive.
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0);
    }
}
