/*
 * Groups a template's settings in one copyable value, so that they can be reset, cloned or taken
 * over after loading in a single assignment.
 */
#pragma once

#include "ElementId.h"
#include "IOxDetailListTemplate.h"

#include <memory>
#include <string>
#include <vector>

namespace ox
{

// Everything a template stores besides its name; Reset returns it to this default.
struct OxDetailListTemplateConfiguration
{
    int templateType = 0;
    int templateState = 0;
    // Null while no status is set. Copies of the configuration share the object, which is why it
    // is const.
    std::shared_ptr<const OxDetailListCheckBoxStatus> checkBoxStatus;
    std::vector<tolv::ElementId> selectedElementIds;
    std::vector<tolv::UniIdentity> categoryUids;
    std::vector<OxDetailListTemplateParameter> parameters;
    std::vector<std::wstring> groupParameters;
    std::vector<std::wstring> totalParameters;
    std::vector<OxDetailListFilterGroupInfo> filterGroups;
    std::wstring scopeSetting;
    int scopeType = 0;
    std::vector<OxDetailListDisplayCellInfo> headCells;
    std::vector<OxDetailListDisplayCellInfo> bodyCells;
    std::vector<OxDetailListDisplayCellInfo> totalCells;
};

} // namespace ox
