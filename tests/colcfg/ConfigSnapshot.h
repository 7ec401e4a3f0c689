#pragma once

#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"

#include <string>
#include <vector>

namespace ox
{
class OxDetailListTemplateBuilder;
}

// What a configuration file holds, to fill a builder with.
struct ConfigContent
{
    std::wstring name;
    ox::OxDetailListCategoryAndParamBuilder::CategoryGroupMap groups;
    std::vector<std::wstring> columns;
    int scopeType = 0;
    std::vector<std::wstring> floors;
    ox::OxDetailListFlowSectionSettingBuilder::FlowSectionMap flowSections;
    std::vector<std::wstring> sumWords, totalWords;
    bool onlyCommon = false, mergeSameLines = false, displayTotalLines = false;
};

void Fill(ox::OxDetailListTemplateBuilder& builder, const ConfigContent& content);
// Everything of the builder that a file holds, and the picked elements, as one text.
std::string Snapshot(ox::OxDetailListTemplateBuilder& builder);
