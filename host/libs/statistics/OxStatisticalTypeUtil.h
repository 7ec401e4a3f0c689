#pragma once

#include "OxLibExport.h"

#include <string>

namespace ox
{

// Values of the "StatisticalType" parameter that mark what an element is counted as.
class OX_LIB_EXPORT OxStatisticalTypeUtil
{
public:
    static std::wstring GetConstructionMachineryTag() { return L"施工机械"; }
    static std::wstring GetTemporaryFacilityTag() { return L"临建设施"; }
};

} // namespace ox
