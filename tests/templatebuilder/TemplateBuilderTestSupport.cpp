/*
 * Configures template builders for the tests and inspects what they leave in a document. A test
 * takes a builder from NewBuilder or EditBuilder, fills it through SetCategories and SetColumns,
 * writes it, and then finds, counts or snapshots the stored elements. The two setters write
 * through the builder's parts, so they need a builder of DetailListKind.
 */
#include "TemplateBuilderTestSupport.h"

#include "BuiltInCategoryUniIdentities.h"
#include "IDocument.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxDetailListUiUtils.h"

namespace templatebuildertest
{

void SetColumns(ox::OxDetailListTemplateBuilder& builder, const Columns& columns)
{
    ox::OxDetailListSelectedParamBuilder* pSelected = builder.GetSelectedParamBuilder();
    // The assignments replace what the builder held, so columns from an earlier call or a loaded
    // template do not linger.
    pSelected->GetSelectedParamsFW() = columns.selected;
    pSelected->GetSumWords() = columns.sums;
    pSelected->GetTotalWords() = columns.totals;
    pSelected->SetIsMergeSameLines(columns.merge);
    pSelected->SetIsDisplayTotalLines(columns.totalRow);
}

void SetCategories(ox::OxDetailListTemplateBuilder& builder, const std::wstring& groupName,
                   const std::vector<ox::OxDetailListCategoryInfo>& categories)
{
    // Replaces the list of this group; categories chosen under other groups stay.
    builder.GetCategoryAndParamBuilder()->GetSelectedCategories()[groupName] = categories;
}

std::unique_ptr<ox::OxDetailListTemplateBuilder> NewBuilder(tolv::IDocument* pDoc)
{
    return std::make_unique<ox::OxDetailListTemplateBuilder>(
        pDoc, ox::OxDetailListTemplateBuilder::DetailListKind, 0, tolv::ElementId::InvalidID,
        tolv::ElementId::InvalidID);
}

std::unique_ptr<ox::OxDetailListTemplateBuilder> EditBuilder(tolv::IDocument* pDoc,
                                                             const tolv::ElementId& templateId)
{
    return std::make_unique<ox::OxDetailListTemplateBuilder>(
        pDoc, ox::OxDetailListTemplateBuilder::DetailListKind, ox::DetailListEditMode, templateId,
        tolv::ElementId::InvalidID);
}

ox::IOxDetailListTemplate* FindTemplate(tolv::IDocument* pDoc, const tolv::ElementId& templateId)
{
    return ox::DetailListUiUtils::GetDetailListTemplate(pDoc, templateId);
}

std::size_t TemplateCount(tolv::IDocument* pDoc)
{
    return pDoc->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TEMPLATE).size();
}

Json::Value Snapshot(tolv::IDocument* pDoc)
{
    Json::Value snapshot(Json::arrayValue);
    for (const tolv::IElement* pElement : pDoc->GetAllElements())
    {
        Json::Value element;
        // The id is recorded for every element, so an added or removed one shows even if it has no
        // data to save.
        element["id"] = Json::Int64(pElement->GetElementId().AsInt64());
        const auto* pGeneric = tolv::quick_cast<tolv::IGenericElement>(pElement);
        // Data is saved just for generic elements that hold an external object. Two snapshots are
        // equal when the same elements come in the same order with the same data.
        if (pGeneric && pGeneric->GetExternalObject())
            pGeneric->GetExternalObject()->Save(element["object"]);
        snapshot.append(element);
    }
    return snapshot;
}

} // namespace templatebuildertest
