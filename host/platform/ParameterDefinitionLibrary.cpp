#include "ParameterDefinitionLibrary.h"

#include "DebugMessageMgr.h"
#include "ParameterTypeIds.h"

namespace tolv
{

int ParameterDefinitionLibrary::GetParameterDefinitionIdByUid(const UniIdentity& uid) const
{
    const auto found = m_idByUid.find(uid);
    return found == m_idByUid.end() ? -1 : found->second;
}

const IParameterDefinition* ParameterDefinitionLibrary::GetParameterDefinitionById(int definitionId) const
{
    return GetShared(definitionId).get();
}

const IParameterDefinition*
ParameterDefinitionLibrary::GetParameterDefinitionByUid(const UniIdentity& uid) const
{
    return GetParameterDefinitionById(GetParameterDefinitionIdByUid(uid));
}

std::vector<const IParameterDefinition*> ParameterDefinitionLibrary::GetAllParameterDefinitions() const
{
    std::vector<const IParameterDefinition*> definitions;
    definitions.reserve(m_definitions.size());
    for (const auto& definition : m_definitions)
        definitions.push_back(definition.get());
    return definitions;
}

int ParameterDefinitionLibrary::AddParameterDefinition(const UniIdentity& uid, const std::wstring& name,
                                                       int storageType, const UniIdentity& parameterTypeId)
{
    const int existing = GetParameterDefinitionIdByUid(uid);
    if (existing >= 0)
        return existing;
    if (!uid.IsValid() || !ParameterDefinition::IsStorageType(storageType))
    {
        TOLV_DEBUG_WARN(L"invalid parameter definition: " + name, L"platform", L"");
        return -1;
    }
    const UniIdentity typeId = parameterTypeId.IsValid() ? parameterTypeId : GetParameterTypeId_None();
    m_definitions.push_back(std::make_shared<ParameterDefinition>(uid, name, storageType, typeId));
    const int id = static_cast<int>(m_definitions.size()) - 1;
    m_idByUid.emplace(uid, id);
    return id;
}

Parameter ParameterDefinitionLibrary::Adopt(const IParameter& parameter)
{
    const IParameterDefinition* definition = parameter.GetParameterDefinition();
    if (!parameter.IsValidParameter() || !definition)
        return Parameter();
    const int id = AddParameterDefinition(definition->GetUid(), definition->GetName(),
                                          definition->GetStorageType(), definition->GetParameterTypeId());
    Parameter adopted(GetShared(id));
    if (adopted.IsValidParameter())
        adopted.AssignValueFrom(parameter);
    return adopted;
}

std::shared_ptr<const ParameterDefinition> ParameterDefinitionLibrary::GetShared(int definitionId) const
{
    if (definitionId < 0 || definitionId >= GetCount())
        return nullptr;
    return m_definitions[static_cast<std::size_t>(definitionId)];
}

} // namespace tolv
