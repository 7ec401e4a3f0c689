/*
 * Describes the list of construction machinery purely as data and leaves its creation to the base
 * class. The parts of the definition are tied together by parameter names: parameters are
 * registered with a type and a getter, formulas calculate from them, and columns show either a
 * parameter or a formula result. A name therefore has to be spelled the same in every part.
 */
#include "OxCreateConstructionMachineryDetailListCommand.h"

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

OxFixedDetailListDefinition MachineryDefinition()
{
    OxFixedDetailListDefinition definition;
    definition.templateName = L"施工机械明细表模板";
    definition.tableBaseName = L"施工机械明细表";
    // The address of the function is stored here, not its result, so the categories are fetched
    // when the definition is used; the tag on the next line is fetched at once.
    definition.getCategories = &OxStatisticalParametersUtils::GetConstructionMachineryCategorys;
    definition.statisticalTypeTag = OxStatisticalTypeUtil::GetConstructionMachineryTag();
    // The cycle length is registered as a decimal here, as stored lists of this kind have it.
    definition.parameters = {
        {L"StatisticalName", Types::Text, &GetParamDef_StatisticalName},
        {L"StatisticalSpecification", Types::Text, &GetParamDef_StatisticalSpecification},
        {L"StatisticalUnit", Types::Text, &GetParamDef_StatisticalUnit},
        {L"StatisticalUnitPrice", Types::Double, &GetParamDef_StatisticalUnitPrice},
        {L"StatisticalQuantity", Types::Double, &GetParamDef_StatisticalQuantity},
        {L"StatisticalRatedPower", Types::Double, &GetParamDef_StatisticalRatedPower},
        {L"StatisticalCycleLength", Types::Double, &GetParamDef_StatisticalCycleLength},
        {L"StatisticalCycleUnit", Types::Text, &GetParamDef_StatisticalCycleUnit},
        {L"StatisticalCycleUnitPrice", Types::Double, &GetParamDef_StatisticalCycleUnitPrice},
        {L"StatisticalType", Types::Text, &GetParamDef_StatisticalType},
    };
    // The first name of each pair is what a formula column refers to. With a rated power of 5 and
    // a quantity of 3, TotalRatedPower gives 15.
    definition.formulas = {{Definition::TotalPrice, Definition::TotalPriceExpression},
                           {L"TotalRatedPower", L"StatisticalRatedPower*StatisticalQuantity"}};
    // Holds the parameter of every key-value column below except StatisticalQuantity. When such a
    // column is added or removed, this list has to be considered as well.
    definition.groupParameters = {L"StatisticalName",       L"StatisticalSpecification",
                                  L"StatisticalRatedPower", L"StatisticalUnit",
                                  L"StatisticalUnitPrice",  L"StatisticalCycleLength",
                                  L"StatisticalCycleUnit",  L"StatisticalCycleUnitPrice"};
    // The second string links a column to its source: a registered parameter for KeyValue, a
    // formula name for Formula. The type belongs to the column and is stated apart from the
    // registered one, as with the cycle length, which is Integer here and Double above.
    // StatisticalType is registered but has no column, so it does not appear in the list.
    definition.columns = {
        {L"序号", L"序号", Types::Integer, Sources::SerialNumber, 0},
        {L"", L"StatisticalName", Types::Text, Sources::KeyValue, 0},
        {L"", L"StatisticalSpecification", Types::Text, Sources::KeyValue, 0},
        {L"", L"StatisticalUnit", Types::Text, Sources::KeyValue, 0},
        {L"", L"StatisticalQuantity", Types::Double, Sources::KeyValue, 1},
        {L"", L"StatisticalRatedPower", Types::Double, Sources::KeyValue, 0},
        {L"总功率(kVA)", L"TotalRatedPower", Types::Double, Sources::Formula, 1},
        {L"单价/一次性费用", L"StatisticalUnitPrice", Types::Double, Sources::KeyValue, 0},
        {L"", L"StatisticalCycleLength", Types::Integer, Sources::KeyValue, 0},
        {L"", L"StatisticalCycleUnit", Types::Text, Sources::KeyValue, 0},
        {L"", L"StatisticalCycleUnitPrice", Types::Double, Sources::KeyValue, 0},
        {L"总价", Definition::TotalPrice, Types::Double, Sources::Formula, 1},
    };
    return definition;
}

} // namespace

// The definition is built before the base class is constructed, which works because
// MachineryDefinition is a free function and needs nothing from the object.
OxCreateConstructionMachineryDetailListCommand::OxCreateConstructionMachineryDetailListCommand()
    : OxCreateFixedDetailListCmdBase(L"OxConstructionMachineryDetailListCommand", MachineryDefinition())
{
}

} // namespace ox
