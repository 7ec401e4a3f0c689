#pragma once

#include "IExternalObject.h"
#include "OwnerPtr.h"
#include "PlatformExport.h"

#include <functional>
#include <map>
#include <string>

namespace tolv
{

// Makes empty external objects by type name, so that model files can recreate them.
// Objects of a type nobody registered are kept as UnknownExternalObject and written back
// unchanged.
class TOLV_PLATFORM_EXPORT ExternalObjectRegistry
{
public:
    using Factory = std::function<OwnerPtr<IExternalObject>()>;

    static ExternalObjectRegistry* Get();

    // A later registration of the same name replaces the earlier one.
    void RegisterFactory(const std::string& typeName, Factory factory);
    void UnregisterFactory(const std::string& typeName);
    bool IsRegistered(const std::string& typeName) const;
    // A new empty object of that type, or empty when the type is unknown.
    OwnerPtr<IExternalObject> Create(const std::string& typeName) const;

private:
    ExternalObjectRegistry();
    std::map<std::string, Factory> m_factories;
};

} // namespace tolv
