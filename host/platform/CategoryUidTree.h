#pragma once

#include "UniIdentity.h"

#include <map>

namespace tolv
{

// Category hierarchy: each category mapped to its parent; a top category maps to itself.
using CategoryUidTree = std::map<UniIdentity, UniIdentity>;

} // namespace tolv
