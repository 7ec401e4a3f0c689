#include "OxDetailListNaturalOrder.h"

namespace ox
{

namespace
{
bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

std::size_t DigitRunEnd(const std::wstring& s, std::size_t i)
{
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    return i;
}

std::size_t SkipZeros(const std::wstring& s, std::size_t i, std::size_t end)
{
    while (i + 1 < end && s[i] == L'0')
        ++i;
    return i;
}

// Compares the digit runs [ia, ea) and [ib, eb) by value.
int CompareDigitRuns(const std::wstring& a, std::size_t ia, std::size_t ea, const std::wstring& b,
                     std::size_t ib, std::size_t eb)
{
    const std::size_t sa = SkipZeros(a, ia, ea);
    const std::size_t sb = SkipZeros(b, ib, eb);
    if (ea - sa != eb - sb)
        return ea - sa < eb - sb ? -1 : 1;
    for (std::size_t k = 0; k < ea - sa; ++k)
        if (a[sa + k] != b[sb + k])
            return a[sa + k] < b[sb + k] ? -1 : 1;
    return 0;
}
} // namespace

int OxDetailListNaturalOrder::Compare(const std::wstring& a, const std::wstring& b)
{
    // Equal numbers written with more leading zeros sort later, but only when nothing else
    // tells the texts apart, so that the order stays total.
    int zerosOrder = 0;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        if (IsDigit(a[i]) && IsDigit(b[j]))
        {
            const std::size_t ea = DigitRunEnd(a, i);
            const std::size_t eb = DigitRunEnd(b, j);
            if (const int c = CompareDigitRuns(a, i, ea, b, j, eb))
                return c;
            if (zerosOrder == 0 && ea - i != eb - j)
                zerosOrder = ea - i < eb - j ? -1 : 1;
            i = ea;
            j = eb;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return zerosOrder;
}

} // namespace ox
