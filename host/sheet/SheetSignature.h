#pragma once

#include "OxSheetExport.h"

#include <string_view>

namespace oxsheet
{

// The normal form of a signature text: no white space, and the text types string, QString
// and char* all read as QString, so "S(int, int, int, string)" and "S(int,int,int,QString)"
// name the same request.
class OXSHEET_EXPORT SheetSignature
{
public:
    static constexpr int MaxLength = 255;

    explicit SheetSignature(const char* text);

    // Empty when the text is null or longer than MaxLength.
    std::string_view Text() const { return std::string_view(m_text, m_length); }

private:
    // Appends a piece of the normal form; false once it would not fit.
    bool Append(std::string_view piece);

    char m_text[MaxLength];
    int m_length = 0;
};

} // namespace oxsheet
