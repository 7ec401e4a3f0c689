/*
 * Offers accessors for two built-in parameter definitions, each found through
 * OxBuiltInParameterDefinitions by its fixed identity. The caller gets a pointer to const, so it
 * cannot change the definition through it.
 */
#include "BuiltInParameterDefinitions.h"

#include "BuiltInParameterUniIdentities.h"
#include "OxBuiltInParameterDefinitions.h"

const tolv::IParameterDefinition* GetParamDef_FormworkContactAreaBuiltInParameter()
{
    return ox::OxBuiltInParameterDefinitions::Find(
        ox::BuiltInParameterUniIdentities::PARAM_FORMWORK_CONTACT_AREA);
}

const tolv::IParameterDefinition* GetParamDef_ConcreteStrengthGradeBuiltInParameter()
{
    return ox::OxBuiltInParameterDefinitions::Find(
        ox::BuiltInParameterUniIdentities::PARAM_CONCRETE_STRENGTH_GRADE);
}
