#pragma once

#include "OxDetailListBuildingOrder.h"
#include "OxDetailListIdIndex.h"
#include "OxDetailListValue.h"

#include <cstdint>
#include <vector>

namespace ox
{

class OxDetailListTextPool;
class OxDetailListWarnings;

// Turns the values of the counted elements into the data rows of a table: merges elements
// with equal key values (or keeps each its own row), orders the rows, and adds a subtotal
// row after each run of equal values of the subtotal slots, innermost first.
//
// A value slot is a source whose value rows show; a sum slot is a source summed over the
// elements of a row. A subtotal and the total add up the sums of their rows as the rows show
// them, so that a list adds up as a bill of quantities must.
class OxDetailListRowBuilder
{
public:
    struct Plan
    {
        std::vector<std::size_t> valueSources;
        std::vector<std::size_t> sumSources;
        // Value slots (indices into valueSources) whose equal values merge elements.
        std::vector<std::size_t> keySlots;
        // Value slots the rows are ordered by: first the subtotal levels, outermost first.
        std::vector<std::size_t> orderSlots;
        std::size_t levelCount = 0;
        bool merge = false;
        // Per value slot: whether its texts follow the building's order before natural order.
        std::vector<OxDetailListBuildingOrder::Kind> buildingOrders;
    };
    struct Sum
    {
        double value = 0.0;
        bool hasNumber = false;
    };
    struct Row
    {
        bool isSubtotal = false;
        std::size_t level = 0;   // subtotal rows: the level closed
        std::uint64_t count = 0; // elements in the row
        std::size_t index = 0;   // data rows: the group; subtotal rows: the subtotal
    };

    OxDetailListRowBuilder(Plan plan, OxDetailListTextPool& texts, OxDetailListWarnings& warnings);

    // One counted element; `values` indexed by source.
    void Add(const std::vector<OxDetailListValue>& values);
    // For a part of the elements grouped beside the others: keeps what each element adds to
    // the sums, in order, so that Merge sums them exactly as one pass over all would.
    void DeferSums() { m_defersSums = true; }
    // Takes the groups and the deferred sums of a part added after the elements added here;
    // `textIds` gives this builder's text id of each of the part's.
    void Merge(const OxDetailListRowBuilder& part, const std::vector<std::uint32_t>& textIds);
    // Orders the groups and places the subtotal rows; call once, after the last Add. The
    // building order is needed only when the plan orders a slot by it.
    void Finish(const OxDetailListBuildingOrder* buildingOrder);

    const Plan& GetPlan() const { return m_plan; }
    const std::vector<Row>& GetRows() const { return m_rows; }
    const OxDetailListValue& GetValue(const Row& row, std::size_t valueSlot) const;
    const Sum& GetSum(const Row& row, std::size_t sumSlot) const;
    // Subtotal rows: the value of the level's slot in the run they close.
    const OxDetailListValue& GetLevelValue(const Row& row) const;
    const Sum& GetTotal(std::size_t sumSlot) const { return m_totals[sumSlot]; }
    std::uint64_t GetTotalCount() const { return m_totalCount; }

private:
    struct Group
    {
        std::uint64_t count = 0;
    };
    // Shown values added up, in steps of the last decimal shown.
    struct ShownSum
    {
        long double steps = 0.0L;
        bool hasNumber = false;

        void Add(const ShownSum& addend);
        Sum Value() const;
    };

    std::size_t FindOrAddGroup();
    std::size_t AddGroup();
    std::uint64_t HashKey(const OxDetailListValue* slots) const;
    bool KeyEquals(std::size_t group) const;
    void Accumulate(std::size_t group, const std::vector<OxDetailListValue>& values);
    void MarkVarying(std::size_t group);
    // What a value adds to a sum (hasNumber false: nothing), with a warning for a text that is
    // not a number.
    Sum AddendOf(const OxDetailListValue& value) const;
    void AddToSum(std::size_t group, std::size_t sumSlot, const Sum& addend);
    int Compare(const OxDetailListValue& a, const OxDetailListValue& b) const;
    // Compare in the order of the value slot: building order first where the plan says so.
    int CompareInSlot(const OxDetailListValue& a, const OxDetailListValue& b, std::size_t slot) const;
    void RankInBuildingOrder(const OxDetailListBuildingOrder* buildingOrder);
    void AddShownSums(std::size_t group, std::vector<std::vector<ShownSum>>& levelSums,
                      std::vector<ShownSum>& totals) const;
    void CloseLevels(std::size_t from, std::size_t lastGroup, std::vector<std::vector<ShownSum>>& sums,
                     std::vector<std::uint64_t>& counts);

    Plan m_plan;
    OxDetailListTextPool& m_texts;
    OxDetailListWarnings& m_warnings;
    std::vector<std::vector<std::size_t>> m_buildingRanks; // per value slot, by text id
    std::vector<Group> m_groups;
    std::vector<std::size_t> m_freeSlots;     // value slots not in the key: may vary in a group
    std::vector<OxDetailListValue> m_element; // value slots of the element being added
    std::vector<OxDetailListValue> m_values;  // groups x value slots
    std::vector<Sum> m_sums;                  // groups x sum slots
    OxDetailListIdIndex m_index;              // merged groups by their key
    std::vector<std::uint64_t> m_keyHashes;   // per merged group
    std::vector<Sum> m_totals;
    std::uint64_t m_totalCount = 0;
    bool m_defersSums = false;
    std::vector<std::uint32_t> m_deferredGroups; // per element added
    std::vector<double> m_deferredAddends;       // elements added x sum slots
    std::vector<bool> m_deferredCounts;          // whether each of them adds anything
    std::vector<Row> m_rows;
    std::vector<Sum> m_subtotalSums;              // subtotals x sum slots
    std::vector<OxDetailListValue> m_levelValues; // per subtotal
};

} // namespace ox
