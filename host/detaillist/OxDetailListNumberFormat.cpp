#include "OxDetailListNumberFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ox
{

namespace
{
constexpr double IntegerTolerance = 1e-9;
constexpr long double StepsPerUnit = 100.0L;
static_assert(OxDetailListNumberFormat::Decimals == 2, "a step is the last decimal shown");
static_assert(std::numeric_limits<long double>::digits >= 60, "steps of any double are exact");

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0x3000;
}

std::string ToChars(double value, int decimals)
{
    // Room for the largest finite value written out whole: sign, every digit, point, decimals.
    char buffer[std::numeric_limits<double>::max_exponent10 + 4 + OxDetailListNumberFormat::Decimals];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return std::string();
    // to_chars writes no terminating zero, so the length comes from `result.ptr`.
    return std::string(buffer, result.ptr);
}
} // namespace

std::string OxDetailListNumberFormat::Format(double value, OxDetailListValueStorageType type)
{
    if (!std::isfinite(value))
        return std::string();
    const double rounded = std::round(value);
    // Absorbs rounding noise: 3.0000000001 shows as "3", 2.5 goes on to "2.50". Comparing with
    // zero turns -0.0 into 0.0, which would otherwise print as "-0".
    if (type == OxDetailListValueStorageTypes::Integer && std::fabs(value - rounded) < IntegerTolerance)
        return ToChars(rounded == 0.0 ? 0.0 : rounded, 0);
    // A value that rounds to zero shows as zero, never as "-0.00".
    if (std::fabs(value) < 0.5 * std::pow(10.0, -Decimals))
        value = 0.0;
    return ToChars(value, Decimals);
}

// The product is exact in a long double (a 53-bit by a 7-bit significand), and rounding it to
// the nearest step, ties to even, is what the fixed notation of Format does with the value. An
// integer column shows whole numbers only within its tolerance, which rounds the same way.
long double OxDetailListNumberFormat::ShownSteps(double value)
{
    return std::rint(static_cast<long double>(value) * StepsPerUnit);
}

double OxDetailListNumberFormat::FromSteps(long double steps)
{
    return static_cast<double>(steps / StepsPerUnit);
}

bool OxDetailListNumberFormat::Parse(const std::wstring& text, double& value)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    if (begin == end || end - begin > 64)
        return false;
    std::string ascii;
    for (std::size_t i = begin; i < end; ++i)
    {
        const wchar_t c = text[i];
        // Keeps out "inf" and "nan", which from_chars would accept, and makes the cast to char
        // lossless.
        if (!((c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == L'+' || c == L'e' || c == L'E'))
            return false;
        ascii.push_back(static_cast<char>(c));
    }
    const char* first = ascii.data();
    // from_chars takes a leading minus but no plus.
    if (*first == '+')
        ++first;
    const auto result = std::from_chars(first, ascii.data() + ascii.size(), value);
    // "12-3" stops after 12 and is refused, yet `value` may already hold 12; use it only on true.
    return result.ec == std::errc() && result.ptr == ascii.data() + ascii.size() && std::isfinite(value);
}

} // namespace ox
