#pragma once

#include "PlatformExport.h"

#include <cstring>

namespace tolv
{

// Names an interface for QueryObject ("quick cast"). Two ids are equal when their names are.
struct ClassTypeId
{
    const char* name = "";

    bool operator==(const ClassTypeId& other) const { return std::strcmp(name, other.name) == 0; }
    bool operator!=(const ClassTypeId& other) const { return !(*this == other); }
};

// Base of the platform's objects. QueryObject answers a pointer to the asked interface
// (to be static_cast to it) or null when the object does not offer it.
class TOLV_PLATFORM_EXPORT IObject
{
public:
    virtual ~IObject();
    virtual const void* QueryObject(const ClassTypeId& classType) const;

    void* QueryObject(const ClassTypeId& classType)
    {
        return const_cast<void*>(static_cast<const IObject*>(this)->QueryObject(classType));
    }
};

// Quick cast: the interface T of `object` (through QueryObject with T::ClassType()), or null.
template <typename T> T* quick_cast(IObject* object)
{
    return object ? static_cast<T*>(object->QueryObject(T::ClassType())) : nullptr;
}
template <typename T> const T* quick_cast(const IObject* object)
{
    return object ? static_cast<const T*>(object->QueryObject(T::ClassType())) : nullptr;
}

} // namespace tolv
