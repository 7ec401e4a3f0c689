#pragma once

#include "OxLibExport.h"
#include "UniIdentity.h"

#include <string>

namespace tolv
{
class IParameterDefinition;
}

namespace ox
{

// The model base's built-in parameter definitions (kBuiltInParameters): the same identity,
// name and storage type in every document.
class OX_LIB_EXPORT OxBuiltInParameterDefinitions
{
public:
    // The built-in definition of that identity, or null.
    static const tolv::IParameterDefinition* Find(const tolv::UniIdentity& uid);
    // The unit of the numbers of the built-in definition of that identity; empty for none.
    static std::wstring GetUnit(const tolv::UniIdentity& uid);
};

} // namespace ox
