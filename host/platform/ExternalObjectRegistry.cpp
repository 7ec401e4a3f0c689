/*
 * Keeps one factory for each type name in a map that the whole process shares through Get. The
 * constructor registers ox::Level, so that type is known from the start.
 */
#include "ExternalObjectRegistry.h"

#include "Level.h"

namespace tolv
{

ExternalObjectRegistry::ExternalObjectRegistry()
{
    RegisterFactory(ox::Level::TypeName(), [] { return OwnerPtr<IExternalObject>(MakeOwner<ox::Level>()); });
}

ExternalObjectRegistry* ExternalObjectRegistry::Get()
{
    // Built on the first call, so the registration in the constructor is done before a caller can
    // look up a type.
    static ExternalObjectRegistry registry;
    return &registry;
}

void ExternalObjectRegistry::RegisterFactory(const std::string& typeName, Factory factory)
{
    m_factories[typeName] = std::move(factory);
}

void ExternalObjectRegistry::UnregisterFactory(const std::string& typeName)
{
    m_factories.erase(typeName);
}

bool ExternalObjectRegistry::IsRegistered(const std::string& typeName) const
{
    return m_factories.count(typeName) != 0;
}

OwnerPtr<IExternalObject> ExternalObjectRegistry::Create(const std::string& typeName) const
{
    const auto found = m_factories.find(typeName);
    return found == m_factories.end() ? OwnerPtr<IExternalObject>() : found->second();
}

} // namespace tolv
