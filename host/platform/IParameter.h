#pragma once

#include "OwnerPtr.h"
#include "PlatformExport.h"
#include "UniIdentity.h"

#include <string>

namespace tolv
{

class IParameterDefinition;
class IParameterValueStorage;

// A parameter value of an element: its definition and a value of the definition's storage
// type. Getters convert between storage types (text is parsed, numbers are formatted);
// setters convert to the storage type. An invalid parameter (IsValidParameter false) stands
// for one that does not exist; its setters do nothing and its getters answer 0 or empty.
class TOLV_PLATFORM_EXPORT IParameter
{
public:
    virtual ~IParameter();

    // A free-standing parameter of the given definition, valued 0 / false / empty. It joins an
    // element through IElementParameters::AddParameter.
    static OwnerPtr<IParameter> Create(const UniIdentity& definitionUid, const std::wstring& name,
                                       int storageType,
                                       const UniIdentity& parameterTypeId = UniIdentity::InvalidUid);

    virtual OwnerPtr<IParameter> Clone() const = 0;
    virtual std::wstring GetName() const = 0;
    virtual UniIdentity GetParameterDefinitionUid() const = 0;
    // Null for an invalid parameter.
    virtual const IParameterDefinition* GetParameterDefinition() const = 0;
    virtual bool IsValidParameter() const = 0;
    // Null for an invalid parameter.
    virtual const IParameterValueStorage* GetParameterValueStorage() const = 0;

    virtual bool GetValueAsBool() const = 0;
    virtual int GetValueAsInt() const = 0;
    virtual double GetValueAsDouble() const = 0;
    virtual std::wstring GetValueAsString() const = 0;
    virtual void SetValueAsBool(bool value) = 0;
    virtual void SetValueAsInt(int value) = 0;
    virtual void SetValueAsDouble(double value) = 0;
    virtual void SetValueAsString(const std::wstring& value) = 0;

    // Same definition and same stored value.
    virtual bool IsEqual(const IParameter& other) const = 0;
};

} // namespace tolv
