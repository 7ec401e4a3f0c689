#pragma once

namespace tolv
{
namespace Constants
{

inline constexpr double MATH_PI_4 = 0.78539816339744830962;
// Tolerance of length, area and volume comparisons.
inline constexpr double DOUBLE_EPS = 1e-6;

} // namespace Constants
} // namespace tolv
