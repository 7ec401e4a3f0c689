#pragma once

#include "IObject.h"
#include "PlatformExport.h"

#include <string>
#include <vector>

namespace ox
{

// A storey: the external object of a storey element (category BICU_NEW_ELEVATION), reached
// by quick cast of the external object.
class TOLV_PLATFORM_EXPORT ILevel
{
public:
    static tolv::ClassTypeId ClassType() { return tolv::ClassTypeId{"ox::ILevel"}; }

    virtual ~ILevel();
    virtual std::wstring GetName() const = 0;
    // Elevation of the storey's floor, in millimetres.
    virtual double GetElevation() const = 0;
    // The storey's construction flow sections, in order.
    virtual std::vector<std::wstring> GetFlowSectionNames() const = 0;
};

} // namespace ox
