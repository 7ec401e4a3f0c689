/*
 * Tells by display name or by identity whether a parameter holds enumerated codes, and turns such
 * a code into its text.
 */
#include "OxDetailListEnumTexts.h"

#include "BuiltInParameterUniIdentities.h"

namespace ox
{

bool OxDetailListEnumTexts::IsEnumName(const std::wstring& name)
{
    return name == L"混凝土强度等级";
}

bool OxDetailListEnumTexts::IsEnumDefinition(const tolv::UniIdentity& definitionUid)
{
    return definitionUid == BuiltInParameterUniIdentities::PARAM_CONCRETE_STRENGTH_GRADE;
}

bool OxDetailListEnumTexts::GetText(int code, std::wstring& text)
{
    constexpr int count =
        static_cast<int>(sizeof(kConcreteStrengthGrades) / sizeof(kConcreteStrengthGrades[0]));
    // A code outside the table leaves `text` as it was.
    if (code < 0 || code >= count)
        return false;
    text = kConcreteStrengthGrades[code];
    return true;
}

} // namespace ox
