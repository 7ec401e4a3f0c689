#pragma once

namespace ox
{

// What a detail list counts; stored in its template as an int.
struct OxDetailListStatisticalScopeType
{
    enum Value : int
    {
        Project = 0,
        Floor = 1,
        Selection = 2,
        FlowSection = 3,
        // Only the type is stored; no condition.
        Condition = 4
    };

    // Whether a stored type is one of the above; a damaged model may hold any number.
    static bool IsKnown(int type) { return type >= Project && type <= Condition; }
};

} // namespace ox
