/*
 * Turns the selection into a list of distinct categories and hands it to the export of
 * OxDetailListExportParamsCommand. Each selected graphics node leads to an element, the element to
 * its basic information and that to a category identity; a node for which a step yields nothing is
 * skipped. Only categories are passed on, not elements, so the export is not told which elements
 * were selected.
 */
#include "OxDetailListExportSelectedElementParamsCmd.h"

#include "CmdStatusUtils.h"
#include "IAction.h"
#include "IDocument.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "ISelection.h"
#include "OxDetailListExportParamsCommand.h"
#include "OxUiDebugWarn.h"

#include <algorithm>
#include <vector>

namespace ox
{
namespace
{

// Two entries count as the same category when the GUIDs of their identities are equal; nothing
// else in them is compared. Returns the end of the list when there is no match, also for an empty
// list.
std::vector<OxDetailListCategoryInfo>::const_iterator
FindCategoryByUid(const std::vector<OxDetailListCategoryInfo>& categories,
                  const OxDetailListCategoryInfo& info)
{
    return std::find_if(categories.begin(), categories.end(),
                        [&info](const OxDetailListCategoryInfo& candidate)
                        { return candidate.GetCategoryUid().GetGuid() == info.GetCategoryUid().GetGuid(); });
}

} // namespace

OxDetailListExportSelectedElementParamsCmd::OxDetailListExportSelectedElementParamsCmd()
    : RilpCommandBase(L"OxDetailListExportSelectedElementParams", true)
{
}

bool OxDetailListExportSelectedElementParamsCmd::IsEnabled() const
{
    return RilpCommandBase::IsEnabled() && CmdStatusUtils::IsInProjectEnvironment() &&
           !CmdStatusUtils::IsInEditMode();
}

tolv::OwnerPtr<tolv::IAction>
OxDetailListExportSelectedElementParamsCmd::ExecuteCommand(const tolv::CommandParameters&)
{
    tolv::IDocument* pDoc = GetCurDocument();
    if (!pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return nullptr;
    }
    std::vector<OxDetailListCategoryInfo> categories;
    for (const tolv::OwnerPtr<tolv::IGraphicsNodeReference>& opNode :
         tolv::ISelection::Get()->GetGraphicsNodeReferences())
    {
        if (!opNode)
        {
            OX_UI_WARN(L"opGraphicsNodeReference为空");
            continue;
        }
        // An element deleted since it was selected is no longer of interest.
        const tolv::IElement* pElement = pDoc->GetElement(opNode->GetElementId());
        if (!pElement)
            continue;
        const tolv::IElementBasicInformation* pInfo = pElement->GetBasicInformation();
        if (!pInfo)
        {
            OX_UI_WARN(L"pElementBasicInformation为空");
            continue;
        }
        const OxDetailListCategoryInfo info(pInfo->GetCategoryUid());
        // Several nodes can lead to the same category, so it is added only once, in the order of
        // first appearance: two walls of one category and a door of another give two entries.
        if (FindCategoryByUid(categories, info) == categories.end())
            categories.push_back(info);
    }
    // With no category gathered the list is empty, which the export takes as the whole catalogue.
    OxDetailListExportParamsCommand::ExportToChosenFile(pDoc, categories);
    return nullptr;
}

} // namespace ox
