/*
 * Creates the one Platform on first use and takes over the filter handed to it.
 */
#include "Platform.h"

#include "IParameterGroupsFilter.h"

namespace tolv
{

Platform* Platform::GetPlatform()
{
    static Platform platform;
    return &platform;
}

void Platform::SetParameterGroupsFilter(OwnerPtr<IParameterGroupsFilter> filter)
{
    m_filter = std::move(filter);
}

} // namespace tolv
