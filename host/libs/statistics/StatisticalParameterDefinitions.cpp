/*
 * Offers one global accessor per statistical parameter, each passing a fixed identity to the
 * shared definition lookup. The results belong to that lookup's static table, so repeated calls
 * return the same pointer and callers must not delete it. An identity without a row in
 * kBuiltInParameters yields null.
 */
#include "StatisticalParameterDefinitions.h"

#include "BuiltInParameterUniIdentities.h"
#include "IParameterDefinition.h"
#include "OxBuiltInParameterDefinitions.h"

namespace
{

using ox::BuiltInParameterUniIdentities;
using ox::OxBuiltInParameterDefinitions;

} // namespace

const tolv::IParameterDefinition* GetParamDef_StatisticalName()
{
    return OxBuiltInParameterDefinitions::Find(BuiltInParameterUniIdentities::PARAM_STATISTICAL_NAME);
}

// Among the statistical kinds, only construction machinery carries this parameter.
const tolv::IParameterDefinition* GetParamDef_StatisticalSpecification()
{
    return OxBuiltInParameterDefinitions::Find(
        BuiltInParameterUniIdentities::PARAM_STATISTICAL_SPECIFICATION);
}

// Carried only by temporary facilities, so an element switched to machinery loses it.
const tolv::IParameterDefinition* GetParamDef_StatisticalMaterial()
{
    return OxBuiltInParameterDefinitions::Find(BuiltInParameterUniIdentities::PARAM_STATISTICAL_MATERIAL);
}

const tolv::IParameterDefinition* GetParamDef_StatisticalUnit()
{
    return OxBuiltInParameterDefinitions::Find(BuiltInParameterUniIdentities::PARAM_STATISTICAL_UNIT);
}

const tolv::IParameterDefinition* GetParamDef_StatisticalUnitPrice()
{
    return OxBuiltInParameterDefinitions::Find(BuiltInParameterUniIdentities::PARAM_STATISTICAL_UNIT_PRICE);
}

const tolv::IParameterDefinition* GetParamDef_StatisticalQuantity()
{
    return OxBuiltInParameterDefinitions::Find(BuiltInParameterUniIdentities::PARAM_STATISTICAL_QUANTITY);
}

// Carried only by construction machinery, so an element switched to a temporary facility loses it.
const tolv::IParameterDefinition* GetParamDef_StatisticalRatedPower()
{
    return OxBuiltInParameterDefinitions::Find(BuiltInParameterUniIdentities::PARAM_STATISTICAL_RATED_POWER);
}

const tolv::IParameterDefinition* GetParamDef_StatisticalCycleLength()
{
    return OxBuiltInParameterDefinitions::Find(BuiltInParameterUniIdentities::PARAM_STATISTICAL_CYCLE_LENGTH);
}

const tolv::IParameterDefinition* GetParamDef_StatisticalCycleUnit()
{
    return OxBuiltInParameterDefinitions::Find(BuiltInParameterUniIdentities::PARAM_STATISTICAL_CYCLE_UNIT);
}

const tolv::IParameterDefinition* GetParamDef_StatisticalCycleUnitPrice()
{
    return OxBuiltInParameterDefinitions::Find(
        BuiltInParameterUniIdentities::PARAM_STATISTICAL_CYCLE_UNIT_PRICE);
}

// Defines the parameter that holds the kind's tag, which SwitchParameters compares with the tag
// expected for the element's category.
const tolv::IParameterDefinition* GetParamDef_StatisticalType()
{
    return OxBuiltInParameterDefinitions::Find(BuiltInParameterUniIdentities::PARAM_STATISTICAL_TYPE);
}
