#pragma once

#include "Guid.h"
#include "OwnerPtr.h"
#include "PlatformExport.h"

#include <vector>

namespace tolv
{

class IDocument;
class KelDocUpgrader;

// The document upgraders. Opening a model file of an older format version runs every
// registered upgrader on the document, in the order they were added.
class TOLV_PLATFORM_EXPORT KelDocUpgradeManager
{
public:
    static KelDocUpgradeManager* GetInstance();

    // Takes ownership; false for an empty pointer or an id already registered.
    bool AddDocUpgrader(OwnerPtr<KelDocUpgrader> upgrader);
    // Deletes the upgrader of `id`; false when none is registered. An add-in calls it before it
    // unloads, since the upgrader's function lives in the add-in's code.
    bool RemoveDocUpgrader(const GUID& id);
    std::vector<const KelDocUpgrader*> GetDocUpgraders() const;
    // Runs every upgrader on `document`.
    void UpgradeDocument(IDocument* document) const;

private:
    KelDocUpgradeManager() = default;
    std::vector<OwnerPtr<KelDocUpgrader>> m_upgraders;
};

} // namespace tolv
