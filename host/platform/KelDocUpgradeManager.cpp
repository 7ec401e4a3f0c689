/*
 * Owns the registered document upgraders in one shared instance and runs them over a document. Ids
 * are kept unique on adding, so removal can stop at the first match. The list has no lock of its
 * own.
 */
#include "KelDocUpgradeManager.h"

#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "KelDocUpgrader.h"

namespace tolv
{

KelDocUpgradeManager* KelDocUpgradeManager::GetInstance()
{
    static KelDocUpgradeManager manager;
    return &manager;
}

bool KelDocUpgradeManager::AddDocUpgrader(OwnerPtr<KelDocUpgrader> upgrader)
{
    if (!upgrader)
        return false;
    for (const auto& existing : m_upgraders)
        if (existing->GetId() == upgrader->GetId())
        {
            TOLV_DEBUG_WARN(L"document upgrader added twice: " + upgrader->GetName(), L"platform", L"");
            return false;
        }
    m_upgraders.push_back(std::move(upgrader));
    return true;
}

bool KelDocUpgradeManager::RemoveDocUpgrader(const GUID& id)
{
    for (auto it = m_upgraders.begin(); it != m_upgraders.end(); ++it)
        if ((*it)->GetId() == id)
        {
            m_upgraders.erase(it);
            return true;
        }
    return false;
}

std::vector<const KelDocUpgrader*> KelDocUpgradeManager::GetDocUpgraders() const
{
    // The pointers are borrowed: one dangles once its upgrader is removed.
    std::vector<const KelDocUpgrader*> upgraders;
    for (const auto& upgrader : m_upgraders)
        upgraders.push_back(upgrader.get());
    return upgraders;
}

void KelDocUpgradeManager::UpgradeDocument(IDocument* document) const
{
    if (!document)
        return;
    // The void* is made from an IDocument*, so the function must cast back to exactly that type.
    // It must not add or remove upgraders, which would invalidate this loop's iterators.
    for (const auto& upgrader : m_upgraders)
        upgrader->Upgrade(static_cast<void*>(document));
}

} // namespace tolv
