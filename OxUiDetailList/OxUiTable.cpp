/*
 * Translates the module's texts: the QString and form variants convert their input and end in
 * OxUiTableTr, which asks the host's translator.
 */
#include "OxUiTable.h"

#include "TranslatorManager.h"

namespace ox
{

std::wstring OxUiTableTr(const std::wstring& text)
{
    return tolv::TranslatorManager::Get()->Translate(OxUiTableModuleName, text);
}

QString OxUiTableTrQ(const std::wstring& text)
{
    return QString::fromStdWString(OxUiTableTr(text));
}

QString OxUiTableFormTr(const char* utf8Text, const char* /*disambiguation*/)
{
    return OxUiTableTrQ(QString::fromUtf8(utf8Text).toStdWString());
}

} // namespace ox
