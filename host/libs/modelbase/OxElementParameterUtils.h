#pragma once

#include "OwnerPtr.h"
#include "OxLibExport.h"
#include "UniIdentity.h"

namespace tolv
{
class IElement;
class IParameter;
} // namespace tolv

namespace ox
{

class OX_LIB_EXPORT OxElementParameterUtils
{
public:
    // A copy of the element's own parameter of that definition, else its type's; null when
    // neither has a valid one.
    static tolv::OwnerPtr<tolv::IParameter> FindParameter(const tolv::IElement* pElement,
                                                          const tolv::UniIdentity& definitionUid);
    // Its value as a number, or 0 when neither has it.
    static double GetDouble(const tolv::IElement* pElement, const tolv::UniIdentity& definitionUid);
};

} // namespace ox
