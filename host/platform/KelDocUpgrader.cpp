/*
 * Pairs an upgrade function with its id and name; an empty function is skipped, since calling it
 * would throw std::bad_function_call.
 */
#include "KelDocUpgrader.h"

namespace tolv
{

KelDocUpgrader::KelDocUpgrader(const GUID& id, const std::wstring& name, UpgradeFunction upgrade)
    : m_id(id), m_name(name), m_upgrade(std::move(upgrade))
{
}

void KelDocUpgrader::Upgrade(void* document) const
{
    if (m_upgrade)
        m_upgrade(document);
}

} // namespace tolv
