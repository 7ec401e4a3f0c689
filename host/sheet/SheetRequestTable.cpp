/*
 * Maps a signature text to the function that serves it, with one kind letter per parameter worked
 * out from that same text. The first Get() fills the table through the four group functions, which
 * call back into Add; from then on callers only read it.
 */
#include "SheetRequestTable.h"

#include <QByteArray>

#include <cstring>

namespace oxsheet
{

namespace
{

char KindOf(std::string_view parameter)
{
    if (parameter == "int")
        return 'i';
    if (parameter == "int&")
        return 'r';
    if (parameter == "double")
        return 'd';
    if (parameter == "bool")
        return 'b';
    return 's';
}

// Expects a closing parenthesis as the last character and cuts it off unchecked.
// "SetSheetLabel(int,QString)" gives "is"; an empty parameter list gives an empty text.
std::string KindsOf(std::string_view signature)
{
    std::string kinds;
    std::string_view parameters = signature.substr(signature.find('(') + 1);
    parameters.remove_suffix(1);
    while (!parameters.empty())
    {
        const std::size_t comma = parameters.find(',');
        kinds += KindOf(parameters.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        parameters.remove_prefix(comma + 1);
    }
    return kinds;
}

} // namespace

const SheetRequestTable& SheetRequestTable::Get()
{
    static const SheetRequestTable table;
    return table;
}

SheetRequestTable::SheetRequestTable()
{
    // These run inside the first Get(), so they must use the table passed to them; calling Get()
    // there would re-enter the initialisation of its static.
    AddCellRequests(*this);
    AddLayoutRequests(*this);
    AddWorkbookRequests(*this);
    AddEditRequests(*this);
}

const SheetRequest* SheetRequestTable::Find(std::string_view normalSignature) const
{
    const auto found = m_requests.find(normalSignature);
    return found == m_requests.end() ? nullptr : &found->second;
}

std::vector<std::string_view> SheetRequestTable::Signatures() const
{
    std::vector<std::string_view> signatures;
    for (const auto& entry : m_requests)
        signatures.push_back(entry.first);
    return signatures;
}

void SheetRequestTable::Add(const char* signature, bool changesWorkbook, SheetHandler handler)
{
    // The key only views the caller's text, which must outlive the table, as a string literal
    // does. Adding a signature again replaces its entry.
    const std::string_view key(signature, std::strlen(signature));
    m_requests[key] = SheetRequest{handler, KindsOf(key), changesWorkbook};
}

} // namespace oxsheet
