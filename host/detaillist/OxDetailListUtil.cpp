/*
 * Makes and checks the names of detail lists and maps parameter storage to detail-list value
 * types. Both name functions gather the names in use by walking the document's table elements on
 * each call; nothing is cached or reserved, so a generated name stays free only until another
 * table takes it. The generator looks after uniqueness and length alone, while the rules on
 * characters are applied by IsDetailListNameValid.
 */
#include "OxDetailListUtil.h"

#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "IOxDetailListTable.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "OxDetailListEnumTexts.h"
#include "StringUtil.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <set>
#include <vector>

namespace ox
{

namespace
{
// Characters that no file name may hold, besides control characters.
constexpr const wchar_t* ForbiddenNameCharacters = L"\\/:*?\"<>|";

bool IsForbiddenNameCharacter(wchar_t c)
{
    // Tabs, line breaks and the zero character fall under the first test, so the searched string
    // needs to hold only the visible ones.
    return c < 0x20 || c == 0x7F || std::wstring(ForbiddenNameCharacters).find(c) != std::wstring::npos;
}
// The first character that shows nothing or turns the direction of the text around it (Unicode
// format characters), so that two names looking alike may be different, or 0.
char32_t FirstFormatCharacter(const std::wstring& name)
{
    // U+200B (zero width space) and U+202E (right-to-left override) are two characters of this
    // category.
    const auto found = std::find_if(
        name.begin(), name.end(),
        [](wchar_t c) { return QChar::category(static_cast<char32_t>(c)) == QChar::Other_Format; });
    return found == name.end() ? 0 : static_cast<char32_t>(*found);
}
// The names of the document's detail-list tables.
std::vector<std::wstring> TableNames(const tolv::IDocument* document)
{
    std::vector<std::wstring> names;
    if (!document)
        return names;
    // An element of the category without a table object yields null from Get and is skipped.
    for (tolv::IElement* element :
         document->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW))
        if (const IOxDetailListTable* table = IOxDetailListTable::Get(element))
            names.push_back(table->GetName());
    return names;
}
} // namespace

std::wstring OxDetailListUtil::GetAvailableTableName(const tolv::IDocument* document,
                                                     const std::wstring& baseName)
{
    return GenerateDefaultNameByBaseName(document, baseName, std::wstring());
}

std::wstring OxDetailListUtil::GenerateDefaultNameByBaseName(const tolv::IDocument* document,
                                                             const std::wstring& baseName,
                                                             const std::wstring& separator)
{
    if (!document || baseName.empty())
    {
        TOLV_DEBUG_WARN(L"没有文档或基础名称为空，无法生成明细表名称", L"", L"");
        return std::wstring();
    }
    const std::vector<std::wstring> names = TableNames(document);
    const std::set<std::wstring> used(names.begin(), names.end());
    // Among names.size() + 1 candidates at least one is free.
    for (std::size_t number = 0; number <= names.size(); ++number)
    {
        // Number 0 stands for the bare base name. With "A" and "A1" in use and no separator, the
        // candidates run "A", "A1", "A2" and the third is returned.
        const std::wstring suffix = number == 0 ? std::wstring() : separator + std::to_wstring(number);
        // A long separator can use up the whole length. Without this stop a suffix over 64
        // characters would make the subtraction below wrap around, and one of exactly 64 would
        // leave nothing of the base.
        if (suffix.size() >= MaxNameLength)
            break;
        // A base of 64 characters with the suffix "12" keeps its first 62.
        const std::wstring candidate = baseName.substr(0, MaxNameLength - suffix.size()) + suffix;
        if (!used.count(candidate))
            return candidate;
    }
    TOLV_DEBUG_WARN(L"无法生成未使用的明细表名称：" + baseName, L"", L"");
    return std::wstring();
}

bool OxDetailListUtil::IsDetailListNameValid(const tolv::IDocument* document, const std::wstring& name,
                                             std::wstring& message)
{
    if (!document)
    {
        TOLV_DEBUG_WARN(L"没有文档，无法检查明细表名称", L"", L"");
        message = L"没有打开的项目，无法检查明细表名称。";
        return false;
    }
    // Trimmed only to detect a blank name; the checks that follow see the name with its outer
    // spaces.
    if (tolv::StringUtil::TrimSpace(name).empty())
    {
        message = L"明细表名称不能为空。";
        return false;
    }
    if (name.size() > MaxNameLength)
    {
        message = L"明细表名称不能超过" + std::to_wstring(MaxNameLength) + L"个字符。";
        return false;
    }
    if (std::any_of(name.begin(), name.end(), IsForbiddenNameCharacter))
    {
        message = L"明细表名称不能包含以下字符：" + std::wstring(ForbiddenNameCharacters);
        return false;
    }
    if (const char32_t format = FirstFormatCharacter(name))
    {
        // The character is given by its code point, padded to at least four hex digits, because
        // showing it would show nothing or disturb the message.
        message = L"明细表名称不能包含不可见或改变文字方向的字符：" +
                  QString::asprintf("U+%04X", static_cast<unsigned>(format)).toStdWString();
        return false;
    }
    // The walk over the document comes last, after the checks that need only the text. The
    // comparison is exact, so names that differ in case are different, and a table's own present
    // name counts as taken.
    const std::vector<std::wstring> names = TableNames(document);
    if (std::find(names.begin(), names.end(), name) != names.end())
    {
        message = L"已存在名为“" + name + L"”的明细表，请换一个名称。";
        return false;
    }
    return true;
}

bool OxDetailListUtil::IsEnumParamNeedDisplayAsString(const std::wstring& name)
{
    return OxDetailListEnumTexts::IsEnumName(name);
}

OxDetailListValueStorageType OxDetailListUtil::GetParametertValueType(const tolv::IParameter* parameter)
{
    // A null or invalid parameter ends as a null storage, so one test below covers these cases and
    // a parameter without storage.
    const tolv::IParameterValueStorage* storage =
        parameter && parameter->IsValidParameter() ? parameter->GetParameterValueStorage() : nullptr;
    if (!storage)
        return OxDetailListValueStorageTypes::None;
    switch (storage->GetParameterStorageType())
    {
    case tolv::PST_Bool:
        return OxDetailListValueStorageTypes::Boolean;
    case tolv::PST_Int:
        return OxDetailListValueStorageTypes::Integer;
    case tolv::PST_Double:
        return OxDetailListValueStorageTypes::Double;
    case tolv::PST_String:
        return OxDetailListValueStorageTypes::Text;
    // Other storage kinds get the same answer as a missing parameter.
    default:
        return OxDetailListValueStorageTypes::None;
    }
}

} // namespace ox
