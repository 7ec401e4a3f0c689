/*
 * Keeps definitions in a vector, with a map from uid to position; that position is the
 * definition's id. Definitions are only ever appended, so an id holds until the whole library is
 * emptied, replaced or moved from. The library takes one counted reference when it adds a
 * definition and gives it back in ReleaseAll. Adopt brings in a parameter from elsewhere by
 * finding or adding its definition and converting its value.
 */
#include "ParameterDefinitionLibrary.h"

#include "DebugMessageMgr.h"
#include "ParameterTypeIds.h"

#include <utility>

namespace tolv
{

// The source is left empty, so its destructor releases nothing. Only pointers move, so parameters
// pointing at the definitions stay valid.
ParameterDefinitionLibrary::ParameterDefinitionLibrary(ParameterDefinitionLibrary&& other) noexcept
    : m_definitions(std::exchange(other.m_definitions, {})), m_idByUid(std::exchange(other.m_idByUid, {}))
{
}

ParameterDefinitionLibrary& ParameterDefinitionLibrary::operator=(ParameterDefinitionLibrary&& other) noexcept
{
    if (this != &other)
    {
        // Without this, the old definitions would keep their count with no one left to release it.
        ReleaseAll();
        m_definitions = std::exchange(other.m_definitions, {});
        m_idByUid = std::exchange(other.m_idByUid, {});
    }
    return *this;
}

ParameterDefinitionLibrary::~ParameterDefinitionLibrary()
{
    ReleaseAll();
}

void ParameterDefinitionLibrary::ReleaseAll() noexcept
{
    // A definition that a cloned parameter still holds survives this; one held by the library
    // alone is deleted.
    for (const ParameterDefinition* definition : m_definitions)
        definition->ReleaseReference();
    m_definitions.clear();
    m_idByUid.clear();
}

int ParameterDefinitionLibrary::GetParameterDefinitionIdByUid(const UniIdentity& uid) const
{
    const auto found = m_idByUid.find(uid);
    return found == m_idByUid.end() ? -1 : found->second;
}

const IParameterDefinition* ParameterDefinitionLibrary::GetParameterDefinitionById(int definitionId) const
{
    return Get(definitionId);
}

const IParameterDefinition*
ParameterDefinitionLibrary::GetParameterDefinitionByUid(const UniIdentity& uid) const
{
    return GetParameterDefinitionById(GetParameterDefinitionIdByUid(uid));
}

std::vector<const IParameterDefinition*> ParameterDefinitionLibrary::GetAllParameterDefinitions() const
{
    return std::vector<const IParameterDefinition*>(m_definitions.begin(), m_definitions.end());
}

int ParameterDefinitionLibrary::AddParameterDefinition(const UniIdentity& uid, const std::wstring& name,
                                                       int storageType, const UniIdentity& parameterTypeId)
{
    // A known uid settles the matter: a different name or storage type passed with it is ignored.
    const int existing = GetParameterDefinitionIdByUid(uid);
    if (existing >= 0)
        return existing;
    if (!uid.IsValid() || !ParameterDefinition::IsStorageType(storageType))
    {
        TOLV_DEBUG_WARN(L"invalid parameter definition: " + name, L"platform", L"");
        return -1;
    }
    const UniIdentity typeId = parameterTypeId.IsValid() ? parameterTypeId : GetParameterTypeId_None();
    // Room is made first so that push_back cannot fail and leave the new definition without an
    // owner.
    m_definitions.reserve(m_definitions.size() + 1);
    const auto* definition = new ParameterDefinition(uid, name, storageType, typeId);
    definition->AddReference();
    m_definitions.push_back(definition);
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
    const ParameterDefinition* own = Get(id);
    // A refused definition has the id -1, for which Get returns null.
    if (!own)
        return Parameter();
    Parameter adopted = Parameter::OfLibrary(own);
    // The library's definition may have another storage type than the source: 2.5 adopted into an
    // int definition becomes 3.
    adopted.AssignValueFrom(parameter);
    return adopted;
}

const ParameterDefinition* ParameterDefinitionLibrary::Get(int definitionId) const
{
    if (definitionId < 0 || definitionId >= GetCount())
        return nullptr;
    return m_definitions[static_cast<std::size_t>(definitionId)];
}

} // namespace tolv
