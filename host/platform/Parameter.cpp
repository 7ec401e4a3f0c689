#include "Parameter.h"

#include "DebugMessageMgr.h"
#include "ParameterTypeIds.h"

#include <QString>

#include <climits>
#include <cmath>

namespace tolv
{

namespace
{
int ClampToInt(double value)
{
    if (!(value == value))
        return 0;
    const double rounded = std::llround(std::fmax(std::fmin(value, double(INT_MAX)), double(INT_MIN)));
    return static_cast<int>(rounded);
}

QString FormatNumber(double value)
{
    return QString::number(value, 'g', 15);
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
    return MakeOwner<Parameter>(
        std::make_shared<ParameterDefinition>(definitionUid, name, storageType, typeId));
}

OwnerPtr<IParameter> Parameter::Clone() const
{
    return MakeOwner<Parameter>(*this);
}

std::wstring Parameter::GetName() const
{
    return m_definition ? m_definition->GetName() : std::wstring();
}

UniIdentity Parameter::GetParameterDefinitionUid() const
{
    return m_definition ? m_definition->GetUid() : UniIdentity::InvalidUid;
}

const IParameterValueStorage* Parameter::GetParameterValueStorage() const
{
    return m_definition ? this : nullptr;
}

int Parameter::GetParameterStorageType() const
{
    return m_definition ? m_definition->GetStorageType() : PST_None;
}

bool Parameter::GetValueAsBool() const
{
    if (GetParameterStorageType() == PST_String)
        return GetValueAsDouble() != 0.0 || QString::fromStdWString(m_text).trimmed().toLower() == "true";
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
    const double value = QString::fromStdWString(m_text).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

std::wstring Parameter::GetValueAsString() const
{
    switch (GetParameterStorageType())
    {
    case PST_String:
        return m_text;
    case PST_Bool:
    case PST_Int:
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
        m_number = static_cast<double>(ClampToInt(value));
        break;
    case PST_Double:
        m_number = value;
        break;
    case PST_String:
        m_text = FormatNumber(value).toStdWString();
        break;
    default:
        break;
    }
}

void Parameter::SetValueAsString(const std::wstring& value)
{
    const int storageType = GetParameterStorageType();
    if (storageType == PST_String)
    {
        m_text = value;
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

bool Parameter::IsEqual(const IParameter& other) const
{
    if (GetParameterDefinitionUid() != other.GetParameterDefinitionUid())
        return false;
    if (GetParameterStorageType() == PST_String)
        return m_text == other.GetValueAsString();
    return m_number == other.GetValueAsDouble();
}

void Parameter::AssignValueFrom(const IParameter& other)
{
    switch (GetParameterStorageType())
    {
    case PST_String:
        m_text = other.GetValueAsString();
        break;
    case PST_Bool:
        SetValueAsBool(other.GetValueAsBool());
        break;
    default:
        SetValueAsDouble(other.GetValueAsDouble());
        break;
    }
}

} // namespace tolv
