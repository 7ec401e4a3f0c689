/*
 * Gives the process one shared object that owns the parameter groups filter; the private
 * constructor keeps other code from making a second one.
 */
#pragma once

#include "OwnerPtr.h"
#include "PlatformExport.h"

namespace tolv
{

class IParameterGroupsFilter;

class TOLV_PLATFORM_EXPORT Platform
{
public:
    static Platform* GetPlatform();

    // Null until one is installed.
    IParameterGroupsFilter* GetParameterGroupsFilter() const { return m_filter.get(); }
    void SetParameterGroupsFilter(OwnerPtr<IParameterGroupsFilter> filter);

private:
    Platform() = default;
    OwnerPtr<IParameterGroupsFilter> m_filter;
};

} // namespace tolv
