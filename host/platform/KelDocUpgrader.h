#pragma once

#include "Guid.h"
#include "PlatformExport.h"

#include <functional>
#include <string>

namespace tolv
{

// A document upgrader: identity, name, and the function that upgrades a document (given as
// a tolv::IDocument* in the void*).
class TOLV_PLATFORM_EXPORT KelDocUpgrader
{
public:
    using UpgradeFunction = std::function<void(void*)>;

    KelDocUpgrader(const GUID& id, const std::wstring& name, UpgradeFunction upgrade);

    const GUID& GetId() const { return m_id; }
    const std::wstring& GetName() const { return m_name; }
    void Upgrade(void* document) const;

private:
    GUID m_id;
    std::wstring m_name;
    UpgradeFunction m_upgrade;
};

} // namespace tolv
