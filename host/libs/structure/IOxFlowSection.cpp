/*
 * Resolves a storey id to its level object and returns that level's flow-section names, warning
 * and returning an empty list when a step fails.
 */
#include "IOxFlowSection.h"

#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "ILevel.h"
#include "OxLevelUtils.h"

namespace ox
{

std::vector<std::wstring> IOxFlowSection::GetAllNameByBuildingStorey(const tolv::IDocument* pDoc,
                                                                     const tolv::ElementId& storeyId)
{
    if (!pDoc)
    {
        TOLV_DEBUG_WARN(L"pDoc为空", L"ox", L"2024-01-01");
        return {};
    }
    // The id may name an element of another kind, so the level is checked separately from the
    // document.
    const ILevel* pLevel = OxLevelUtils::GetLevel(pDoc->GetElement(storeyId));
    if (!pLevel)
    {
        TOLV_DEBUG_WARN(L"构件不是楼层", L"ox", L"2024-01-01");
        return {};
    }
    return pLevel->GetFlowSectionNames();
}

} // namespace ox
