/*
 * Converts between GUID and text by way of QUuid, and generates new ones.
 */
#include "GuidUtils.h"

#include <QUuid>

namespace tolv
{

namespace
{
GUID FromQUuid(const QUuid& uuid)
{
    GUID guid;
    guid.Data1 = uuid.data1;
    guid.Data2 = uuid.data2;
    guid.Data3 = uuid.data3;
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = uuid.data4[i];
    return guid;
}
} // namespace

bool GuidUtils::TryParse(const std::wstring& text, GUID& guid)
{
    QString trimmed = QString::fromStdWString(text).trimmed();
    // Text without braces gets them, so both spellings are read alike.
    if (!trimmed.startsWith('{'))
        trimmed = '{' + trimmed + '}';
    const QUuid uuid(trimmed);
    // QUuid is null for unreadable text and for the all-zero identifier alike, so the text itself
    // has to tell them apart. On failure `guid` stays untouched.
    if (uuid.isNull() && trimmed.compare(QStringLiteral("{00000000-0000-0000-0000-000000000000}")) != 0)
        return false;
    guid = FromQUuid(uuid);
    return true;
}

GUID GuidUtils::FromString(const std::wstring& text)
{
    GUID guid;
    // Unreadable text gives the zero GUID; callers that must tell it from a real zero need
    // TryParse.
    if (!TryParse(text, guid))
        return GUID();
    return guid;
}

std::wstring GuidUtils::ToString(const GUID& guid)
{
    const QUuid uuid(guid.Data1, guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2],
                     guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    // Braces and capitals, a form that TryParse reads back to the same value.
    return uuid.toString(QUuid::WithBraces).toUpper().toStdWString();
}

GUID GuidUtils::Generate()
{
    return FromQUuid(QUuid::createUuid());
}

} // namespace tolv
