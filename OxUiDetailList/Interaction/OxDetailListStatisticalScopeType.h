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
};

} // namespace ox
