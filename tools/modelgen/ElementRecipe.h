#pragma once

#include "UniIdentity.h"

namespace ox
{

// How one kind of building element of the generated models looks: its category, type and the
// family the type belongs to, its sizes in metres (a height of kStoreyHeight takes the
// storey's), its concrete grade code (kNoGrade for none, kStoreyGrade for the storey's),
// material and shape.
struct ElementRecipe
{
    static constexpr double kStoreyHeight = -1.0;
    static constexpr int kNoGrade = -1;
    static constexpr int kStoreyGrade = -2;

    enum class Shape
    {
        // Walls: the length varies from element to element; the area is length x height.
        Wall,
        // Beams, slabs, strip foundations: the length varies; the area is length x width.
        Span,
        // Columns, footings, pits, stair parts: every size is the type's; the area is length x width.
        Fixed,
        // Doors and windows: the opening's width and height (no length); the area is width x height.
        Opening,
    };

    tolv::UniIdentity category;
    const wchar_t* typeName;
    const wchar_t* familyName;
    double length;
    double width;
    double height;
    int gradeCode;
    const wchar_t* material;
    Shape shape;
};

} // namespace ox
