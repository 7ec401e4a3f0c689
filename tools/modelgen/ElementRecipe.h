#pragma once

#include "UniIdentity.h"

namespace ox
{

// How one kind of building element of the generated models looks: its category and type,
// its sizes in metres (a height of kStoreyHeight takes the storey's), its concrete grade code
// (kNoGrade for none, kStoreyGrade for the storey's) and material.
struct ElementRecipe
{
    static constexpr double kStoreyHeight = -1.0;
    static constexpr int kNoGrade = -1;
    static constexpr int kStoreyGrade = -2;

    tolv::UniIdentity category;
    const wchar_t* typeName;
    double length;
    double width;
    double height;
    int gradeCode;
    const wchar_t* material;
    // Walls, doors and windows: the area is length x height, else length x width.
    bool areaIsElevation;
};

} // namespace ox
