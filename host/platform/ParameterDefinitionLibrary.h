#pragma once

#include "IParameterDefinitionLibrary.h"
#include "Parameter.h"
#include "ParameterDefinition.h"

#include <memory>
#include <unordered_map>

namespace tolv
{

class TOLV_PLATFORM_EXPORT ParameterDefinitionLibrary final : public IParameterDefinitionLibrary
{
public:
    int GetParameterDefinitionIdByUid(const UniIdentity& uid) const override;
    const IParameterDefinition* GetParameterDefinitionById(int definitionId) const override;
    const IParameterDefinition* GetParameterDefinitionByUid(const UniIdentity& uid) const override;
    std::vector<const IParameterDefinition*> GetAllParameterDefinitions() const override;
    int AddParameterDefinition(const UniIdentity& uid, const std::wstring& name, int storageType,
                               const UniIdentity& parameterTypeId) override;

    // The shared definition of that id, or null.
    std::shared_ptr<const ParameterDefinition> GetShared(int definitionId) const;
    // A parameter of this library's definition of `parameter` (added when missing) with its
    // value; invalid when `parameter` is.
    Parameter Adopt(const IParameter& parameter);
    int GetCount() const { return static_cast<int>(m_definitions.size()); }

private:
    std::vector<std::shared_ptr<const ParameterDefinition>> m_definitions;
    std::unordered_map<UniIdentity, int, UniIdentityHash> m_idByUid;
};

} // namespace tolv
