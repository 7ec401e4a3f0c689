/*
 * Rewrites a signature in one pass so that different spellings compare equal: white space goes
 * first, then each parameter between the outer parentheses is replaced by its normal name. The
 * result sits in a fixed buffer without a terminating null, so its length must travel with it.
 */
#include "SheetSignature.h"

#include <cctype>
#include <cstring>

namespace oxsheet
{

namespace
{

std::string_view NormalParameter(std::string_view parameter)
{
    if (parameter == "string" || parameter == "char*")
        return "QString";
    return parameter;
}

// Copies text without white space; false when it does not fit.
bool StripSpaces(const char* text, char* out, int& length)
{
    length = 0;
    for (const char* c = text; *c; ++c)
    {
        if (std::isspace(static_cast<unsigned char>(*c)))
            continue;
        // White space is skipped before this check, so only the characters kept count towards the
        // limit.
        if (length == SheetSignature::MaxLength)
            return false;
        out[length++] = *c;
    }
    return true;
}

} // namespace

SheetSignature::SheetSignature(const char* text)
{
    char stripped[MaxLength];
    int strippedLength = 0;
    if (!text || !StripSpaces(text, stripped, strippedLength))
        return;
    const std::string_view all(stripped, strippedLength);
    const std::size_t open = all.find('(');
    const std::size_t close = all.rfind(')');
    // Without a pair of parentheses there are no parameters to rename, and the stripped text
    // stands as it is.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
    {
        Append(all);
        return;
    }
    bool fits = Append(all.substr(0, open + 1));
    std::string_view parameters = all.substr(open + 1, close - open - 1);
    while (fits && !parameters.empty())
    {
        const std::size_t comma = parameters.find(',');
        // The text can grow here, since "char*" becomes the longer "QString"; a signature that
        // fitted when stripped may still overflow and end up empty.
        fits = Append(NormalParameter(parameters.substr(0, comma)));
        if (comma == std::string_view::npos)
            break;
        fits = fits && Append(",");
        parameters.remove_prefix(comma + 1);
    }
    // Drops what was already appended, so a cut-off signature can never match a shorter one.
    if (!fits || !Append(all.substr(close)))
        m_length = 0;
}

bool SheetSignature::Append(std::string_view piece)
{
    if (m_length + static_cast<int>(piece.size()) > MaxLength)
        return false;
    std::memcpy(m_text + m_length, piece.data(), piece.size());
    m_length += static_cast<int>(piece.size());
    return true;
}

} // namespace oxsheet
