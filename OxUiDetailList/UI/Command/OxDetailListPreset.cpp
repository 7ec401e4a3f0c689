/*
 * Fills a template builder in place with a ready-made list. ApplyTo names the list first, then
 * replaces the categories, then adds the columns and the total and sum words. Texts other than
 * group names are translated at that moment, so the stored preset keeps its source texts.
 */
#include "OxDetailListPreset.h"

#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxDetailListUtil.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "PexClientUtil.h"

#include <algorithm>

namespace ox
{

namespace
{

void ApplyCategories(OxDetailListCategoryAndParamBuilder* pCategories,
                     const std::vector<OxDetailListPreset::CategoryGroup>& groups)
{
    if (!pCategories)
    {
        OX_UI_WARN(L"pCategoryAndParamBuilder为空");
        return;
    }
    // A reference into the builder, so clearing and filling it changes the configuration directly.
    // Groups are keyed by name: two groups of the same name would end up in one list.
    OxDetailListCategoryAndParamBuilder::CategoryGroupMap& selected = pCategories->GetSelectedCategories();
    selected.clear();
    for (const OxDetailListPreset::CategoryGroup& group : groups)
    {
        std::vector<OxDetailListCategoryInfo>& infos = selected[group.name];
        for (const tolv::UniIdentity& categoryUid : group.categories)
            infos.emplace_back(categoryUid);
    }
    pCategories->SetOnlyDisplaySameParams(true);
}

// Marks each name once, also over a configuration loaded from a template.
void AppendTranslatedOnce(std::vector<std::wstring>& names, const std::vector<std::wstring>& added)
{
    for (const std::wstring& name : added)
    {
        // Compared after translation, because translated names are what gets stored: adding 数量
        // twice leaves one entry.
        const std::wstring translated = OxUiTableTr(name);
        if (std::find(names.begin(), names.end(), translated) == names.end())
            names.push_back(translated);
    }
}

} // namespace

void OxDetailListPreset::ApplyTo(OxDetailListTemplateBuilder* pBuilder) const
{
    if (!pBuilder)
    {
        OX_UI_WARN(L"pTemplateBuilder为空");
        return;
    }
    const std::wstring wsDefaultName = OxDetailListUtil::GenerateDefaultNameByBaseName(
        pBuilder->GetDocument(), OxUiTableTr(baseName), OxUiTableTr(L""));
    // Checked before the first change, so a list that cannot be named leaves the builder as it
    // was.
    if (wsDefaultName.empty())
    {
        OX_UI_WARN(L"wsDefaultName名称为空");
        return;
    }
    pBuilder->SetName(wsDefaultName);
    // A missing category builder brings a warning and no more; columns and marks are still
    // applied.
    ApplyCategories(pBuilder->GetCategoryAndParamBuilder(), groups);
    OxDetailListSelectedParamBuilder* pParams = pBuilder->GetSelectedParamBuilder();
    if (!pParams)
    {
        OX_UI_WARN(L"pSelectedParamBuilder为空");
        return;
    }
    for (const std::wstring& column : columns)
        pParams->Add(OxUiTableTr(column));
    AppendTranslatedOnce(pParams->GetTotalWords(), totalWords);
    AppendTranslatedOnce(pParams->GetSumWords(), sumWords);
    pParams->SetIsDisplayTotalLines(true);
    pParams->SetIsMergeSameLines(true);
}

bool OxDetailListPreset::LogUsage()
{
    pex::PexClientUtil::InsertAnotherActionAndLog(L"OxLogGeneralDerailListCmd", L"noGroup", true, {}, {});
    return true;
}

} // namespace ox
