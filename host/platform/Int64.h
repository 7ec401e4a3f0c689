#pragma once

#include <cstdint>

namespace tolv
{

using Int64 = std::int64_t;

} // namespace tolv
