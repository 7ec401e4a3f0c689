/*
 * Supplies the data of one fixed detail list and leaves the writing to
 * OxCreateFixedDetailListCmdBase. The definition is built in the constructor; its category and
 * parameter getters are stored as function pointers and called when the command runs. Names tie
 * the parts together: group parameters and KeyValue columns refer to entries of the parameter
 * list.
 */
#include "OxCreateTemporaryFacilityDetailListCommand.h"

#include "OxStatisticalParametersUtils.h"
#include "OxStatisticalTypeUtil.h"
#include "StatisticalParameterDefinitions.h"

namespace ox
{
namespace
{

using Types = OxDetailListValueStorageTypes;
using Sources = OxDetailListSourceKinds;
using Definition = OxFixedDetailListDefinition;

OxFixedDetailListDefinition TemporaryFacilityDefinition()
{
    OxFixedDetailListDefinition definition;
    // Both names stay source texts here; the base command translates them when it runs.
    definition.templateName = L"临建设施明细表模板";
    definition.tableBaseName = L"临建设施明细表";
    definition.getCategories = &OxStatisticalParametersUtils::GetTemporaryFacilityCategorys;
    definition.statisticalTypeTag = OxStatisticalTypeUtil::GetTemporaryFacilityTag();
    // StatisticalType appears in no column or group; it is registered for the filter the base
    // command writes. If one getter returns null, no list is written.
    definition.parameters = {
        {L"StatisticalName", Types::Text, &GetParamDef_StatisticalName},
        {L"StatisticalMaterial", Types::Text, &GetParamDef_StatisticalMaterial},
        {L"StatisticalUnit", Types::Text, &GetParamDef_StatisticalUnit},
        {L"StatisticalUnitPrice", Types::Double, &GetParamDef_StatisticalUnitPrice},
        {L"StatisticalQuantity", Types::Double, &GetParamDef_StatisticalQuantity},
        {L"StatisticalCycleLength", Types::Integer, &GetParamDef_StatisticalCycleLength},
        {L"StatisticalCycleUnit", Types::Text, &GetParamDef_StatisticalCycleUnit},
        {L"StatisticalCycleUnitPrice", Types::Double, &GetParamDef_StatisticalCycleUnitPrice},
        {L"StatisticalType", Types::Text, &GetParamDef_StatisticalType},
    };
    definition.formulas = {{Definition::TotalPrice, Definition::TotalPriceExpression}};
    // StatisticalQuantity is left out: it is a value to add up, with sum flag 1 below, not one
    // that tells rows apart.
    definition.groupParameters = {L"StatisticalName",          L"StatisticalMaterial",
                                  L"StatisticalUnit",          L"StatisticalUnitPrice",
                                  L"StatisticalCycleLength",   L"StatisticalCycleUnit",
                                  L"StatisticalCycleUnitPrice"};
    // Each entry gives header, body name, value type, source and sum flag. 序号 and 总价 have no
    // parameter definition to take a header from, so they bring their own. The total price must
    // stay last, because the total row puts its sum in the last column.
    definition.columns = {
        {L"序号", L"序号", Types::Integer, Sources::SerialNumber, 0},
        {L"", L"StatisticalName", Types::Text, Sources::KeyValue, 0},
        {L"", L"StatisticalMaterial", Types::Text, Sources::KeyValue, 0},
        {L"", L"StatisticalUnit", Types::Text, Sources::KeyValue, 0},
        {L"", L"StatisticalQuantity", Types::Double, Sources::KeyValue, 1},
        {L"", L"StatisticalUnitPrice", Types::Double, Sources::KeyValue, 0},
        {L"", L"StatisticalCycleLength", Types::Integer, Sources::KeyValue, 0},
        {L"", L"StatisticalCycleUnit", Types::Text, Sources::KeyValue, 0},
        {L"", L"StatisticalCycleUnitPrice", Types::Double, Sources::KeyValue, 0},
        {L"总价", Definition::TotalPrice, Types::Double, Sources::Formula, 1},
    };
    return definition;
}

} // namespace

OxCreateTemporaryFacilityDetailListCommand::OxCreateTemporaryFacilityDetailListCommand()
    : OxCreateFixedDetailListCmdBase(L"OxCreatTemporaryFacilityDetailListCommand",
                                     TemporaryFacilityDefinition())
{
}

} // namespace ox
