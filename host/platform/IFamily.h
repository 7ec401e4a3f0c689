#pragma once

#include "IElement.h"
#include "OwnerPtr.h"

#include <string>
#include <vector>

namespace tolv
{

class IFamilyType;
class IParameter;

// A family element (listed under its top category) with its types.
class TOLV_PLATFORM_EXPORT IFamily : public IElement
{
public:
    static ClassTypeId ClassType() { return ClassTypeId{"tolv::IFamily"}; }
    virtual std::vector<const IFamilyType*> GetFamilyTypes() const = 0;
    // Adds a type with copies of `parameters`.
    virtual void AddFamilyType(const std::wstring& name,
                               const std::vector<const IParameter*>& parameters) = 0;
};

} // namespace tolv
