#pragma once

#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "ParameterDefinition.h"

#include <memory>

namespace tolv
{

// The platform's parameter: a shared definition and one value. Without a definition it is
// the invalid parameter.
class TOLV_PLATFORM_EXPORT Parameter final : public IParameter, public IParameterValueStorage
{
public:
    Parameter() = default;
    explicit Parameter(std::shared_ptr<const ParameterDefinition> definition)
        : m_definition(std::move(definition))
    {
    }

    OwnerPtr<IParameter> Clone() const override;
    std::wstring GetName() const override;
    UniIdentity GetParameterDefinitionUid() const override;
    const IParameterDefinition* GetParameterDefinition() const override { return m_definition.get(); }
    bool IsValidParameter() const override { return m_definition != nullptr; }
    const IParameterValueStorage* GetParameterValueStorage() const override;
    int GetParameterStorageType() const override;

    bool GetValueAsBool() const override;
    int GetValueAsInt() const override;
    double GetValueAsDouble() const override;
    std::wstring GetValueAsString() const override;
    void SetValueAsBool(bool value) override;
    void SetValueAsInt(int value) override;
    void SetValueAsDouble(double value) override;
    void SetValueAsString(const std::wstring& value) override;
    bool IsEqual(const IParameter& other) const override;

    // Takes the value of `other`, converted to this parameter's storage type.
    void AssignValueFrom(const IParameter& other);
    const std::shared_ptr<const ParameterDefinition>& GetSharedDefinition() const { return m_definition; }

private:
    double m_number = 0.0; // bool, int and double values
    std::wstring m_text;   // text values
    std::shared_ptr<const ParameterDefinition> m_definition;
};

} // namespace tolv
