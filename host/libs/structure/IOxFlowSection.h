#pragma once

#include "ElementId.h"
#include "OxLibExport.h"

#include <string>
#include <vector>

namespace tolv
{
class IDocument;
}

namespace ox
{

// Construction flow sections of the building's storeys.
class OX_LIB_EXPORT IOxFlowSection
{
public:
    // The flow-section names of the storey element, in the storey's order; empty for a storey
    // without flow sections (and, with a developer warning, for what is not a storey).
    static std::vector<std::wstring> GetAllNameByBuildingStorey(const tolv::IDocument* pDoc,
                                                                const tolv::ElementId& storeyId);
};

} // namespace ox
