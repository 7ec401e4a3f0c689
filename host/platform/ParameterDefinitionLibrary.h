#pragma once

#include "IParameterDefinitionLibrary.h"
#include "Parameter.h"
#include "ParameterDefinition.h"

#include <unordered_map>
#include <vector>

namespace tolv
{

// A document's parameter definitions. It holds a reference to each, so that the parameters
// of the document's elements need none of their own.
class TOLV_PLATFORM_EXPORT ParameterDefinitionLibrary final : public IParameterDefinitionLibrary
{
public:
    ParameterDefinitionLibrary() = default;
    ParameterDefinitionLibrary(ParameterDefinitionLibrary&& other) noexcept;
    ParameterDefinitionLibrary& operator=(ParameterDefinitionLibrary&& other) noexcept;
    ParameterDefinitionLibrary(const ParameterDefinitionLibrary&) = delete;
    ParameterDefinitionLibrary& operator=(const ParameterDefinitionLibrary&) = delete;
    ~ParameterDefinitionLibrary() override;

    int GetParameterDefinitionIdByUid(const UniIdentity& uid) const override;
    const IParameterDefinition* GetParameterDefinitionById(int definitionId) const override;
    const IParameterDefinition* GetParameterDefinitionByUid(const UniIdentity& uid) const override;
    std::vector<const IParameterDefinition*> GetAllParameterDefinitions() const override;
    int AddParameterDefinition(const UniIdentity& uid, const std::wstring& name, int storageType,
                               const UniIdentity& parameterTypeId) override;

    // The definition of that id, or null. It lives as long as the library.
    const ParameterDefinition* Get(int definitionId) const;
    // A parameter of this library's definition of `parameter` (added when missing) with its
    // value, for an element of this library's document; invalid when `parameter` is.
    Parameter Adopt(const IParameter& parameter);
    int GetCount() const { return static_cast<int>(m_definitions.size()); }

private:
    void ReleaseAll() noexcept;

    std::vector<const ParameterDefinition*> m_definitions;
    std::unordered_map<UniIdentity, int, UniIdentityHash> m_idByUid;
};

} // namespace tolv
