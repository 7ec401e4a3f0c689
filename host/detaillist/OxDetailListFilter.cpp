/*
 * Decides whether an element counts, from values read beforehand. The constructor turns every
 * condition into a comparison ready to run: it registers the parameter with the reader, keeps the
 * returned index and parses the number once. Passes then picks each value by that index and lets
 * Holds compare it. The indexes fit just the value list of the reader given at construction.
 */
#include "OxDetailListFilter.h"

#include "OxDetailListNumberFormat.h"
#include "OxDetailListTextPool.h"
#include "OxDetailListValueReader.h"
#include "OxDetailListWarnings.h"

namespace ox
{

namespace
{
bool IsKnownJoin(int kind)
{
    return kind == OxDetailListFilterJoinKinds::And || kind == OxDetailListFilterJoinKinds::Or;
}

bool IsKnownComparison(int kind)
{
    return kind >= OxDetailListFilterCompareKinds::Equal && kind <= OxDetailListFilterCompareKinds::Less;
}

int CompareNumbers(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// `order` is the sign of the element's value against the condition's; `contains` is looked at by
// Contains alone.
bool Decide(int compareKind, int order, bool contains)
{
    switch (compareKind)
    {
    case OxDetailListFilterCompareKinds::Equal:
        return order == 0;
    case OxDetailListFilterCompareKinds::NotEqual:
        return order != 0;
    case OxDetailListFilterCompareKinds::Contains:
        return contains;
    case OxDetailListFilterCompareKinds::Greater:
        return order > 0;
    // This is Less: a group with an unknown comparison is unusable, and Passes refuses before it
    // gets here.
    default:
        return order < 0;
    }
}
} // namespace

OxDetailListFilter::OxDetailListFilter(const std::vector<OxDetailListFilterGroupInfo>& groups,
                                       OxDetailListValueReader& reader, OxDetailListWarnings& warnings)
{
    for (const OxDetailListFilterGroupInfo& info : groups)
    {
        Group group{{}, true};
        for (const OxDetailListFilterConditionInfo& condition : info.conditions)
        {
            // The loop goes on after a bad condition, so one group can give several warnings.
            if (!IsKnownJoin(condition.joinKind) || !IsKnownComparison(condition.compareKind))
            {
                warnings.Add(L"过滤组“" + info.name + L"”中有无法识别的条件");
                group.usable = false;
            }
            double number = 0.0;
            // A numeric condition whose own value does not parse falls back to comparing as text.
            const bool compareNumbers = OxDetailListValueStorageTypes::IsNumeric(condition.valueType) &&
                                        OxDetailListNumberFormat::Parse(condition.value, number);
            group.conditions.push_back(
                {condition, reader.AddKeySource(condition.parameterName), compareNumbers, number});
        }
        m_groups.push_back(std::move(group));
    }
}

bool OxDetailListFilter::Holds(const Condition& condition, const OxDetailListValue& value,
                               const OxDetailListTextPool& texts)
{
    if (condition.compareNumbers)
    {
        double number = 0.0;
        const bool isNumber = value.kind == OxDetailListValue::Number ||
                              (value.kind == OxDetailListValue::Text && texts.GetNumber(value.text, number));
        if (value.kind == OxDetailListValue::Number)
            number = value.number;
        // An element without a number compares as unequal to every number.
        if (!isNumber)
            return condition.info.compareKind == OxDetailListFilterCompareKinds::NotEqual;
        // Contains has no meaning between numbers, so `false` makes such a condition hold for no
        // element.
        return Decide(condition.info.compareKind, CompareNumbers(number, condition.number), false);
    }
    // A value that is neither text nor number stays empty here and compares as an empty text.
    std::wstring text;
    if (value.kind == OxDetailListValue::Text)
        text = texts.GetText(value.text);
    else if (value.kind == OxDetailListValue::Number)
    {
        // Whole numbers lose their decimals, so 3.0 compares as "3", but 2.5 compares as "2.50".
        const std::string ascii =
            OxDetailListNumberFormat::Format(value.number, OxDetailListValueStorageTypes::Integer);
        text.assign(ascii.begin(), ascii.end());
    }
    // Code unit order, in which "10" comes before "9".
    const int order = text.compare(condition.info.value);
    return Decide(condition.info.compareKind, order < 0 ? -1 : (order > 0 ? 1 : 0),
                  text.find(condition.info.value) != std::wstring::npos);
}

bool OxDetailListFilter::Passes(const std::vector<OxDetailListValue>& values,
                                const OxDetailListTextPool& texts) const
{
    for (const Group& group : m_groups)
    {
        if (!group.usable)
            return false;
        // A group without conditions lets the element through.
        bool result = true;
        for (std::size_t i = 0; i < group.conditions.size(); ++i)
        {
            const Condition& condition = group.conditions[i];
            const bool holds = Holds(condition, values[condition.source], texts);
            // The first condition has nothing before it, so its join is ignored. After it, And
            // does not bind tighter than Or: true Or false And false gives (true Or false) And
            // false, which is false.
            if (i == 0)
                result = holds;
            else if (condition.info.joinKind == OxDetailListFilterJoinKinds::And)
                result = result && holds;
            else
                result = result || holds;
        }
        if (!result)
            return false;
    }
    return true;
}

} // namespace ox
