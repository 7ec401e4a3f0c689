/*
 * Declares one exported getter for each statistical parameter, from name, specification and
 * material to quantity, cycle values and type. Callers receive a pointer to a const definition, so
 * they can read it but not alter it through this interface.
 */
#pragma once

#include "OxLibExport.h"

namespace tolv
{
// A forward declaration is enough because the getters only pass pointers; code that reads a
// definition needs its full header.
class IParameterDefinition;
}

// Definitions of the statistical parameters of construction machinery and temporary
// facilities; never null.
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalName();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalSpecification();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalMaterial();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalUnit();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalUnitPrice();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalQuantity();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalRatedPower();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalCycleLength();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalCycleUnit();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalCycleUnitPrice();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_StatisticalType();
