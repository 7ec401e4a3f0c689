/*
 * Implements a parameter whose value is one number or one shared text, converted between bool,
 * int, double and text on access. The definition's address and two flags share m_definition; the
 * text flag tells which union member is alive, so flags and value have to change together. The
 * numeric setters all end in SetValueAsDouble, which rounds, clamps or formats for the storage
 * type. Text is parsed anew whenever it is read as a number. A parameter without a definition
 * reads as zero, false or empty and ignores writes.
 */
#include "Parameter.h"

#include "DebugMessageMgr.h"
#include "ParameterTypeIds.h"

#include <QString>

#include <climits>
#include <cmath>
#include <new>
#include <utility>

namespace tolv
{

namespace
{
// Halves round away from zero and the range is clamped: 2.5 gives 3, -2.5 gives -3 and 1e20 gives
// 2147483647.
int ClampToInt(double value)
{
    // NaN alone differs from itself. It must be caught here, since fmin would return INT_MAX for
    // it.
    if (!(value == value))
        return 0;
    const double rounded = std::llround(std::fmax(std::fmin(value, double(INT_MAX)), double(INT_MIN)));
    return static_cast<int>(rounded);
}

// Fifteen significant digits show 0.1 as 0.1, where seventeen would show 0.10000000000000001.
QString FormatNumber(double value)
{
    return QString::number(value, 'g', 15);
}

QString TextOf(const SharedText& text)
{
    const std::wstring_view view = text.View();
    return QString::fromWCharArray(view.data(), static_cast<int>(view.size()));
}
} // namespace

bool ParameterDefinition::IsStorageType(int storageType)
{
    return storageType == PST_Bool || storageType == PST_Int || storageType == PST_Double ||
           storageType == PST_String;
}

OwnerPtr<IParameter> IParameter::Create(const UniIdentity& definitionUid, const std::wstring& name,
                                        int storageType, const UniIdentity& parameterTypeId)
{
    if (!definitionUid.IsValid() || !ParameterDefinition::IsStorageType(storageType))
    {
        TOLV_DEBUG_WARN(L"invalid parameter definition: " + name, L"platform", L"");
        return MakeOwner<Parameter>();
    }
    const UniIdentity typeId = parameterTypeId.IsValid() ? parameterTypeId : GetParameterTypeId_None();
    // A new definition starts with a count of zero. Owning takes the first reference, which then
    // moves into the returned parameter, so the definition is deleted with its last holder.
    return MakeOwner<Parameter>(
        Parameter::Owning(new ParameterDefinition(definitionUid, name, storageType, typeId)));
}

Parameter::Parameter(const ParameterDefinition* definition, bool holdReference)
    : m_definition(reinterpret_cast<std::uintptr_t>(definition))
{
    if (!definition)
        return;
    if (holdReference)
    {
        definition->AddReference();
        m_definition |= kHoldsReference;
    }
    if (definition->GetStorageType() == PST_String)
    {
        m_definition |= kHoldsText;
        // The union starts out as a number, so the text must be constructed in place; an
        // assignment would treat the number's bytes as a live SharedText.
        new (&m_text) SharedText();
    }
}

Parameter::Parameter(const Parameter& other, bool holdReference)
    : Parameter(other.GetDefinition(), holdReference)
{
    // The delegated constructor has already brought the right union member to life, so plain
    // assignment is enough.
    if (HoldsText())
        m_text = other.m_text;
    else
        m_number = other.m_number;
}

Parameter::Parameter(Parameter&& other) noexcept
{
    TakeFrom(other);
}

Parameter& Parameter::operator=(const Parameter& other)
{
    // The copy is complete before the old value is let go, so a failure while copying leaves this
    // parameter as it was.
    if (this != &other)
        *this = Parameter(other);
    return *this;
}

Parameter& Parameter::operator=(Parameter&& other) noexcept
{
    if (this != &other)
    {
        Reset();
        TakeFrom(other);
    }
    return *this;
}

void Parameter::TakeFrom(Parameter& other) noexcept
{
    m_definition = other.m_definition;
    if (HoldsText())
    {
        new (&m_text) SharedText(std::move(other.m_text));
        // The moved-from text still needs its destructor: once the flags are cleared below,
        // nothing else would run it.
        other.m_text.~SharedText();
    }
    else
        m_number = other.m_number;
    // The reference, if any, has moved here.
    other.m_definition = 0;
    // Makes the number the live member again, to match the cleared flags.
    other.m_number = 0.0;
}

void Parameter::Reset() noexcept
{
    if (HoldsText())
        m_text.~SharedText();
    // The definition is followed only when a reference is held. The release may delete it, so
    // nothing may read it afterwards.
    if (HoldsReference())
        GetDefinition()->ReleaseReference();
    m_definition = 0;
    m_number = 0.0;
}

OwnerPtr<IParameter> Parameter::Clone() const
{
    // The copy may outlive the document: it holds its own reference.
    return MakeOwner<Parameter>(Parameter(*this, true));
}

std::wstring Parameter::GetName() const
{
    return m_definition ? GetDefinition()->Name() : std::wstring();
}

UniIdentity Parameter::GetParameterDefinitionUid() const
{
    return m_definition ? GetDefinition()->Uid() : UniIdentity::InvalidUid;
}

int Parameter::GetParameterStorageType() const
{
    return m_definition ? GetDefinition()->GetStorageType() : PST_None;
}

bool Parameter::GetValueAsBool() const
{
    // Text is true when it is a nonzero number or the word true: "2" and " TRUE " are, "0" and
    // "yes" are not.
    if (GetParameterStorageType() == PST_String)
        return GetValueAsDouble() != 0.0 || TextOf(m_text).trimmed().toLower() == "true";
    return m_number != 0.0;
}

int Parameter::GetValueAsInt() const
{
    return ClampToInt(GetValueAsDouble());
}

double Parameter::GetValueAsDouble() const
{
    if (GetParameterStorageType() != PST_String)
        return m_number;
    bool ok = false;
    const double value = TextOf(m_text).trimmed().toDouble(&ok);
    // Text such as "inf" can parse successfully, so the result is also tested for being finite.
    return ok && std::isfinite(value) ? value : 0.0;
}

std::wstring Parameter::GetValueAsString() const
{
    switch (GetParameterStorageType())
    {
    case PST_String:
        return m_text.ToWString();
    case PST_Bool:
    case PST_Int:
        // A bool comes out as 1 or 0, not as a word.
        return std::to_wstring(static_cast<long long>(m_number));
    case PST_Double:
        return FormatNumber(m_number).toStdWString();
    default:
        return std::wstring();
    }
}

void Parameter::SetValueAsBool(bool value)
{
    SetValueAsInt(value ? 1 : 0);
}

void Parameter::SetValueAsInt(int value)
{
    SetValueAsDouble(static_cast<double>(value));
}

void Parameter::SetValueAsDouble(double value)
{
    if (!std::isfinite(value))
    {
        TOLV_DEBUG_WARN(L"not a finite number for parameter " + GetName(), L"platform", L"");
        value = 0.0;
    }
    switch (GetParameterStorageType())
    {
    case PST_Bool:
        m_number = value != 0.0 ? 1.0 : 0.0;
        break;
    case PST_Int:
        // An int parameter set to 1e10 stores 2147483647.
        m_number = static_cast<double>(ClampToInt(value));
        break;
    case PST_Double:
        m_number = value;
        break;
    case PST_String:
        m_text = SharedText(FormatNumber(value).toStdWString());
        break;
    default:
        break;
    }
}

// A bool parameter stores 1 for "TRUE" and for "2" alike. Text that fits neither form leaves the
// old value in place and gives a warning.
void Parameter::SetValueAsString(const std::wstring& value)
{
    const int storageType = GetParameterStorageType();
    if (storageType == PST_String)
    {
        m_text = SharedText(value);
        return;
    }
    if (storageType == PST_None)
        return;
    const QString text = QString::fromStdWString(value).trimmed();
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok)
        SetValueAsDouble(number);
    else if (storageType == PST_Bool && (text.toLower() == "true" || text.toLower() == "false"))
        SetValueAsBool(text.toLower() == "true");
    else
        TOLV_DEBUG_WARN(L"not a number for parameter " + GetName() + L": " + value, L"platform", L"");
}

// This parameter's storage type decides the comparison. Numbers must match exactly, with no
// tolerance, and text must match character for character.
bool Parameter::IsEqual(const IParameter& other) const
{
    if (GetParameterDefinitionUid() != other.GetParameterDefinitionUid())
        return false;
    if (GetParameterStorageType() == PST_String)
        return m_text.View() == other.GetValueAsString();
    return m_number == other.GetValueAsDouble();
}

void Parameter::AssignValueFrom(const IParameter& other)
{
    switch (GetParameterStorageType())
    {
    case PST_String:
        m_text = SharedText(other.GetValueAsString());
        break;
    case PST_Bool:
        // Reading the source as a bool preserves the word true, which would be 0 when read as a
        // double.
        SetValueAsBool(other.GetValueAsBool());
        break;
    default:
        SetValueAsDouble(other.GetValueAsDouble());
        break;
    }
}

bool Parameter::SetText(const SharedText& text)
{
    if (GetParameterStorageType() != PST_String)
        return false;
    m_text = text;
    return true;
}

} // namespace tolv
