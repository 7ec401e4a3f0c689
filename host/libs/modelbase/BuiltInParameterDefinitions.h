#pragma once

#include "OxLibExport.h"

namespace tolv
{
class IParameterDefinition;
}

// The model base's built-in parameter definitions used by the add-ins; never null.
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_FormworkContactAreaBuiltInParameter();
OX_LIB_EXPORT const tolv::IParameterDefinition* GetParamDef_ConcreteStrengthGradeBuiltInParameter();
