/*
 * By default an object offers no interface to quick casts; derived classes override QueryObject.
 */
#include "IObject.h"

namespace tolv
{

IObject::~IObject() = default;

const void* IObject::QueryObject(const ClassTypeId&) const
{
    return nullptr;
}

} // namespace tolv
