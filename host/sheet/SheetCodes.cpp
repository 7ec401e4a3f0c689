/*
 * Checks an alignment code by splitting it into its horizontal and vertical flags and allowing at
 * most one of each.
 */
#include "SheetCodes.h"

#include <initializer_list>

namespace oxsheet
{

namespace
{

bool IsNoneOrOneOf(int value, std::initializer_list<int> flags)
{
    if (value == 0)
        return true;
    for (int flag : flags)
    {
        if (value == flag)
            return true;
    }
    return false;
}

} // namespace

bool Align::IsValid(int value)
{
    // Bits outside both masks fail here; 5, Left plus Center, fails below.
    if (value < 0 || (value & ~(HorizontalMask | VerticalMask)) != 0)
        return false;
    return IsNoneOrOneOf(value & HorizontalMask, {Left, Right, Center, Justify}) &&
           IsNoneOrOneOf(value & VerticalMask, {Top, Bottom, VCenter, VJustify});
}

} // namespace oxsheet
