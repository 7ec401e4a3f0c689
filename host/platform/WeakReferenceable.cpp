#include "WeakReferenceable.h"

namespace tolv
{

WeakReferenceable::WeakReferenceable() : m_alive(std::make_shared<bool>(true)) {}

// A copy is a new object: its watchers are its own.
WeakReferenceable::WeakReferenceable(const WeakReferenceable&) : WeakReferenceable() {}

WeakReferenceable::~WeakReferenceable()
{
    *m_alive = false;
}

} // namespace tolv
