/*
 * Puts configuration content into a template builder and turns a builder's state into one text, so
 * that tests can compare two builders as strings. Fill writes into the containers that the
 * builder's parts return by reference; Snapshot reads the same parts back and adds the picked
 * element ids, which Fill leaves alone. A setting that Snapshot left out could change without any
 * comparison noticing.
 */
#include "ConfigSnapshot.h"

#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"

#include <QString>

namespace
{

std::string Utf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

std::string Join(const std::vector<std::wstring>& names)
{
    std::string text;
    // The comma goes in front of a name once there is text before it, so two names a and b give
    // "a,b".
    for (const std::wstring& name : names)
        text += (text.empty() ? "" : ",") + Utf8(name);
    return text;
}

} // namespace

void Fill(ox::OxDetailListTemplateBuilder& builder, const ConfigContent& content)
{
    builder.SetName(content.name);
    builder.GetCategoryAndParamBuilder()->GetSelectedCategories() = content.groups;
    builder.GetCategoryAndParamBuilder()->SetOnlyDisplaySameParams(content.onlyCommon);
    ox::OxDetailListSelectedParamBuilder& params = *builder.GetSelectedParamBuilder();
    // Assigned as a whole rather than through Add, so that earlier columns are replaced and not
    // added to.
    params.GetSelectedParamsFW() = content.columns;
    params.GetSumWords() = content.sumWords;
    params.GetTotalWords() = content.totalWords;
    params.SetIsMergeSameLines(content.mergeSameLines);
    params.SetIsDisplayTotalLines(content.displayTotalLines);
    ox::OxDetailListStatisticalScopeBuilder& scope = *builder.GetStatisticalScopeBuilder();
    scope.SetStatisticalScopeType(content.scopeType);
    // Floors and flow sections are both filled whatever the scope type is, so a builder can hold a
    // selection that its scope does not use.
    scope.GetFloorSettingBuilder()->GetSelectedFloors() = content.floors;
    scope.GetFlowSectionSettingBuilder()->GetSelectedFlowSections() = content.flowSections;
}

std::string Snapshot(ox::OxDetailListTemplateBuilder& builder)
{
    std::string text = "name=" + Utf8(builder.GetName()) + "\ngroups=";
    for (const auto& group : builder.GetCategoryAndParamBuilder()->GetSelectedCategories())
    {
        text += Utf8(group.first) + "[";
        // Both identities are written, the top category before the slash, so a lost or swapped top
        // category shows.
        for (const ox::OxDetailListCategoryInfo& info : group.second)
            text += Utf8(info.GetTopCategoryUid().GetGuidString()) + "/" +
                    Utf8(info.GetCategoryUid().GetGuidString()) + " ";
        text += "]";
    }
    ox::OxDetailListSelectedParamBuilder& params = *builder.GetSelectedParamBuilder();
    ox::OxDetailListStatisticalScopeBuilder& scope = *builder.GetStatisticalScopeBuilder();
    text += "\ncolumns=" + Join(params.GetSelectedParams()) +
            "\nscope=" + std::to_string(scope.GetStatisticalScopeType()) +
            " floors=" + Join(scope.GetFloorSettingBuilder()->GetSelectedFloors()) + " flows=";
    // Sections keep the order of their list: 二段 and 一段 under 一层 give "一层[二段,一段]".
    for (const auto& storey : scope.GetFlowSectionSettingBuilder()->GetSelectedFlowSections())
        text += Utf8(storey.first) + "[" + Join(storey.second) + "]";
    text += " picked=";
    for (const tolv::ElementId& id : scope.GetSelectedElementIds())
        text += std::to_string(id.AsInt64()) + ",";
    // The three flags follow each other as digits. With only common parameters and total lines on
    // and merging off, the text ends in 101.
    text += "\nsum=" + Join(params.GetSumWords()) + "\ntotal=" + Join(params.GetTotalWords()) +
            "\nflags=" + std::to_string(builder.GetCategoryAndParamBuilder()->IsOnlyDisplaySameParams()) +
            std::to_string(params.IsMergeSameLines()) + std::to_string(params.IsDisplayTotalLines());
    return text;
}
