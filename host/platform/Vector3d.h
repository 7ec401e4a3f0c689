/*
 * Holds three double coordinates, zero until set, for direct access.
 */
#pragma once

namespace tolv
{

struct Vector3d
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

} // namespace tolv
