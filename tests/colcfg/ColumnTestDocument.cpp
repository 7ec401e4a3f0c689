/*
 * Sets up the catalogue and the document that the configuration tests work on, and makes template
 * builders for that document. The catalogue is filled before the document is activated, and a
 * builder gets its columns one by one in the given order.
 */
#include "ColumnTestDocument.h"

#include "BuiltInCategoryUniIdentities.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxDetailListValueStorageType.h"
#include "StrovinCategoryUniIdentities.h"

using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;
using Types = ox::OxDetailListValueStorageTypes;

ColumnTestDocument::ColumnTestDocument()
{
    m_catalogue.AddGroup(L"主体结构", {ox::OxDetailListCategoryInfo(T::BICU_WALL, S::BICU_SHEAR_WALL)});
    // The types decide what may be summed: 长度 can be, 截面 cannot, and neither can 混凝土强度等级 although
    // it is stored as an integer.
    m_catalogue.SetParams(S::BICU_SHEAR_WALL, {interactiontest::Info(L"长度", Types::Double),
                                               interactiontest::Info(L"截面", Types::Text),
                                               interactiontest::Info(L"混凝土强度等级", Types::Integer)});
    m_document.Activate();
}

tolv::OwnerPtr<ox::OxDetailListTemplateBuilder>
ColumnTestDocument::MakeBuilder(const std::vector<std::wstring>& columns) const
{
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder(
        new ox::OxDetailListTemplateBuilder(m_document.Get(), ox::OxDetailListTemplateBuilder::DetailListKind,
                                            0, tolv::ElementId::InvalidID, tolv::ElementId::InvalidID));
    for (const std::wstring& column : columns)
        opBuilder->GetSelectedParamBuilder()->Add(column);
    return opBuilder;
}
