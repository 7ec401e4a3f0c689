#pragma once

#include "OxDetailListFilterGroupInfo.h"
#include "OxDetailListValue.h"

#include <vector>

namespace ox
{

class OxDetailListTextPool;
class OxDetailListValueReader;
class OxDetailListWarnings;

// The filter groups of a template: an element counts only when it passes every group. In a
// group the conditions join from left to right, each with the result so far.
class OxDetailListFilter
{
public:
    // Registers the parameters the conditions read. A condition with an unknown join or
    // comparison makes its group refuse every element, with a warning.
    OxDetailListFilter(const std::vector<OxDetailListFilterGroupInfo>& groups,
                       OxDetailListValueReader& reader, OxDetailListWarnings& warnings);

    bool IsEmpty() const { return m_groups.empty(); }
    // `values` as OxDetailListValueReader::Read filled them.
    bool Passes(const std::vector<OxDetailListValue>& values, const OxDetailListTextPool& texts) const;

private:
    struct Condition
    {
        OxDetailListFilterConditionInfo info;
        std::size_t source;
        bool compareNumbers;
        double number;
    };
    struct Group
    {
        std::vector<Condition> conditions;
        bool usable;
    };

    static bool Holds(const Condition& condition, const OxDetailListValue& value,
                      const OxDetailListTextPool& texts);

    std::vector<Group> m_groups;
};

} // namespace ox
