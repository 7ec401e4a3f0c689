/*
 * Groups element values into table rows in two phases. While elements arrive, Add copies the value
 * slots into the scratch m_element, finds or opens a group, and adds to its count and sums; groups
 * live in flat arrays with a fixed stride, so a group is just an index. A builder for part of the
 * elements stores its addends instead, and Merge replays them into the main builder. Finish then
 * ranks the texts, sorts the group indices and writes m_rows, whose indices the getters resolve.
 * Nothing may be added or merged after Finish.
 */
#include "OxDetailListRowBuilder.h"

#include "OxDetailListNumberFormat.h"
#include "OxDetailListTextPool.h"
#include "OxDetailListWarnings.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace ox
{

namespace
{
// Merged numbers count as equal when they show the same.
double AsShown(double value)
{
    // Going through whole steps gives numbers that show alike the same double. The zero test turns
    // -0.0 into 0.0: the two compare equal but differ in their bits, which HashKey hashes, so a
    // tiny negative number would otherwise open a second group beside 0.
    const double shown = OxDetailListNumberFormat::FromSteps(OxDetailListNumberFormat::ShownSteps(value));
    return shown == 0.0 ? 0.0 : shown;
}
} // namespace

OxDetailListRowBuilder::OxDetailListRowBuilder(Plan plan, OxDetailListTextPool& texts,
                                               OxDetailListWarnings& warnings)
    : m_plan(std::move(plan)), m_texts(texts), m_warnings(warnings), m_element(m_plan.valueSources.size()),
      m_totals(m_plan.sumSources.size())
{
    // RankInBuildingOrder looks up a kind by value slot, so a plan with fewer kinds than slots is
    // padded with None.
    m_plan.buildingOrders.resize(m_plan.valueSources.size(), OxDetailListBuildingOrder::Kind::None);
    for (std::size_t slot = 0; slot < m_element.size(); ++slot)
        if (std::find(m_plan.keySlots.begin(), m_plan.keySlots.end(), slot) == m_plan.keySlots.end())
            m_freeSlots.push_back(slot);
}

void OxDetailListRowBuilder::Add(const std::vector<OxDetailListValue>& values)
{
    for (std::size_t slot = 0; slot < m_plan.valueSources.size(); ++slot)
        m_element[slot] = values[m_plan.valueSources[slot]];
    // Only the key is rounded: Accumulate takes its addends from `values`, which stay exact.
    for (std::size_t slot : m_plan.keySlots)
        if (m_element[slot].kind == OxDetailListValue::Number)
            m_element[slot].number = AsShown(m_element[slot].number);
    // When merging with no key slots, all keys are equal (hash 0, nothing to compare), so the
    // elements end up in one group.
    const std::size_t group = m_plan.merge ? FindOrAddGroup() : AddGroup();
    Accumulate(group, values);
}

// Takes the values from m_element, which must be filled first. The arrays grow together: with 4
// value slots and 2 sum slots, group 3 owns m_values 12 to 15 and m_sums 6 and 7.
std::size_t OxDetailListRowBuilder::AddGroup()
{
    m_groups.push_back(Group());
    m_values.insert(m_values.end(), m_element.begin(), m_element.end());
    m_sums.resize(m_sums.size() + m_plan.sumSources.size());
    return m_groups.size() - 1;
}

std::uint64_t OxDetailListRowBuilder::HashKey(const OxDetailListValue* slots) const
{
    std::uint64_t hash = 0;
    for (std::size_t slot : m_plan.keySlots)
    {
        const OxDetailListValue& value = slots[slot];
        std::uint64_t bits = 0;
        if (value.kind == OxDetailListValue::Number)
            std::memcpy(&bits, &value.number, sizeof(bits));
        else if (value.kind == OxDetailListValue::Text)
            bits = value.text;
        // The index spreads the bits; one multiply per slot keeps the words apart.
        hash = (hash + bits) * 0x9E3779B97F4A7C15ull + value.kind;
    }
    return hash;
}

// Settles a hash match, since different keys can share a hash. The other slots are left out
// because they may be marked Varies by now.
bool OxDetailListRowBuilder::KeyEquals(std::size_t group) const
{
    const OxDetailListValue* stored = m_values.data() + group * m_element.size();
    for (std::size_t slot : m_plan.keySlots)
        if (stored[slot] != m_element[slot])
            return false;
    return true;
}

std::size_t OxDetailListRowBuilder::FindOrAddGroup()
{
    const std::uint64_t hash = HashKey(m_element.data());
    // An index slot holds the group number plus one, so that 0 can mean a new key.
    std::uint32_t& slot = m_index.Probe(hash, [&](std::uint32_t group)
                                        { return m_keyHashes[group] == hash && KeyEquals(group); });
    if (slot)
        return slot - 1;
    // AddGroup leaves m_index alone, so the reference from Probe still holds when the slot is
    // written. The hash must be in m_keyHashes before Added is called, as its callback looks
    // hashes up by group.
    const std::size_t group = AddGroup();
    slot = static_cast<std::uint32_t>(group + 1);
    m_keyHashes.push_back(hash);
    m_index.Added(m_groups.size(), [this](std::size_t known) { return m_keyHashes[known]; });
    return group;
}

void OxDetailListRowBuilder::Accumulate(std::size_t group, const std::vector<OxDetailListValue>& values)
{
    ++m_groups[group].count;
    ++m_totalCount;
    MarkVarying(group);
    if (m_defersSums)
        m_deferredGroups.push_back(static_cast<std::uint32_t>(group));
    for (std::size_t slot = 0; slot < m_plan.sumSources.size(); ++slot)
    {
        const Sum addend = AddendOf(values[m_plan.sumSources[slot]]);
        if (m_defersSums)
        {
            // Empty addends are stored too, so that Merge finds sum slot s of element e at e *
            // sumCount + s.
            m_deferredAddends.push_back(addend.value);
            m_deferredCounts.push_back(addend.hasNumber);
        }
        else
            AddToSum(group, slot, addend);
    }
}

// A group's key slots hold the element's values already.
void OxDetailListRowBuilder::MarkVarying(std::size_t group)
{
    OxDetailListValue* stored = m_values.data() + group * m_element.size();
    // Varies is final for a group: nothing here turns the slot back into a plain value.
    for (const std::size_t slot : m_freeSlots)
        if (stored[slot] != m_element[slot])
            stored[slot].kind = OxDetailListValue::Varies;
}

OxDetailListRowBuilder::Sum OxDetailListRowBuilder::AddendOf(const OxDetailListValue& value) const
{
    double number = value.number;
    // Text id 0 adds nothing and, unlike other text without a number, gives no warning.
    if (value.kind == OxDetailListValue::Text && value.text == 0)
        return Sum();
    if (value.kind == OxDetailListValue::Text && !m_texts.GetNumber(value.text, number))
    {
        m_warnings.Add(L"汇总的列中有不是数值的文字“" + m_texts.GetText(value.text) + L"”，未计入合计");
        return Sum();
    }
    if (value.kind != OxDetailListValue::Number && value.kind != OxDetailListValue::Text)
        return Sum();
    return {number, true};
}

void OxDetailListRowBuilder::AddToSum(std::size_t group, std::size_t sumSlot, const Sum& addend)
{
    // Leaving hasNumber false lets a sum of nothing be told from a sum that is 0.
    if (!addend.hasNumber)
        return;
    Sum& sum = m_sums[group * m_plan.sumSources.size() + sumSlot];
    sum.value += addend.value;
    sum.hasNumber = true;
}

void OxDetailListRowBuilder::Merge(const OxDetailListRowBuilder& part,
                                   const std::vector<std::uint32_t>& textIds)
{
    // Slots are matched by position, so both builders need the same plan. The part must have had
    // DeferSums called before its first Add, because its own m_sums are not read here.
    const std::size_t width = m_element.size();
    std::vector<std::size_t> groups(part.m_groups.size());
    for (std::size_t partGroup = 0; partGroup < groups.size(); ++partGroup)
    {
        const OxDetailListValue* values = part.m_values.data() + partGroup * width;
        for (std::size_t slot = 0; slot < width; ++slot)
        {
            m_element[slot] = values[slot];
            // The part's text ids come from its own pool. They are translated before the key is
            // hashed, or equal texts would land in different groups.
            if (m_element[slot].kind == OxDetailListValue::Text)
                m_element[slot].text = textIds[m_element[slot].text];
        }
        // A part's group varies where its elements differ, or where its first one differs
        // from the elements of this group added before.
        const std::size_t group = m_plan.merge ? FindOrAddGroup() : AddGroup();
        MarkVarying(group);
        m_groups[group].count += part.m_groups[partGroup].count;
        groups[partGroup] = group;
    }
    m_totalCount += part.m_totalCount;
    const std::size_t sumCount = m_plan.sumSources.size();
    // Addends are replayed one by one because floating-point addition depends on its order: (0.1 +
    // 0.2) + 0.3 gives 0.6000000000000001, but 0.1 + (0.2 + 0.3) gives 0.6. One sum per part would
    // let the split show in the last digits.
    for (std::size_t element = 0; element < part.m_deferredGroups.size(); ++element)
        for (std::size_t slot = 0; slot < sumCount; ++slot)
        {
            const std::size_t at = element * sumCount + slot;
            AddToSum(groups[part.m_deferredGroups[element]], slot,
                     {part.m_deferredAddends[at], part.m_deferredCounts[at]});
        }
}

int OxDetailListRowBuilder::Compare(const OxDetailListValue& a, const OxDetailListValue& b) const
{
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == OxDetailListValue::Number && a.number != b.number)
        return a.number < b.number ? -1 : 1;
    if (a.kind == OxDetailListValue::Text && a.text != b.text)
        return m_texts.Rank(a.text) < m_texts.Rank(b.text) ? -1 : 1;
    return 0;
}

int OxDetailListRowBuilder::CompareInSlot(const OxDetailListValue& a, const OxDetailListValue& b,
                                          std::size_t slot) const
{
    // Texts of equal building rank, such as two that are both Unnamed, go on to Compare and stay
    // distinct; if they were equal here, Finish would run their subtotals together.
    const std::vector<std::size_t>& ranks = m_buildingRanks[slot];
    if (!ranks.empty() && a.kind == OxDetailListValue::Text && b.kind == OxDetailListValue::Text &&
        ranks[a.text] != ranks[b.text])
        return ranks[a.text] < ranks[b.text] ? -1 : 1;
    return Compare(a, b);
}

void OxDetailListRowBuilder::RankInBuildingOrder(const OxDetailListBuildingOrder* buildingOrder)
{
    // An empty table leaves the slot to Compare, which is what happens to all slots without a
    // building order.
    m_buildingRanks.assign(m_element.size(), {});
    if (!buildingOrder)
        return;
    const std::size_t width = m_element.size();
    for (std::size_t slot : m_plan.orderSlots)
    {
        const OxDetailListBuildingOrder::Kind kind = m_plan.buildingOrders[slot];
        if (kind == OxDetailListBuildingOrder::Kind::None)
            continue;
        std::vector<std::size_t>& ranks = m_buildingRanks[slot];
        for (std::size_t group = 0; group < m_groups.size(); ++group)
        {
            const OxDetailListValue& value = m_values[group * width + slot];
            if (value.kind != OxDetailListValue::Text)
                continue;
            // Indexed by text id and grown on demand: if the first text has id 7, the table gets 8
            // entries, and 0 to 6 stay Unnamed until a group has them. Scanning all groups covers
            // each id CompareInSlot can ask for.
            if (ranks.size() <= value.text)
                ranks.resize(value.text + 1, OxDetailListBuildingOrder::Unnamed);
            ranks[value.text] = buildingOrder->Rank(kind, m_texts.GetText(value.text));
        }
    }
}

void OxDetailListRowBuilder::ShownSum::Add(const ShownSum& addend)
{
    steps += addend.steps;
    hasNumber = hasNumber || addend.hasNumber;
}

OxDetailListRowBuilder::Sum OxDetailListRowBuilder::ShownSum::Value() const
{
    return {hasNumber ? OxDetailListNumberFormat::FromSteps(steps) : 0.0, hasNumber};
}

// A data row's sums as it shows them go into every level open and into the total.
void OxDetailListRowBuilder::AddShownSums(std::size_t group, std::vector<std::vector<ShownSum>>& levelSums,
                                          std::vector<ShownSum>& totals) const
{
    for (std::size_t slot = 0; slot < totals.size(); ++slot)
    {
        const Sum& sum = m_sums[group * totals.size() + slot];
        // Rounded before adding. Supposing two decimals are shown, two rows of 1.004 show 1.00
        // each and give 2.00 here, where rounding the exact sum would give 2.01.
        const ShownSum shown{sum.hasNumber ? OxDetailListNumberFormat::ShownSteps(sum.value) : 0.0L,
                             sum.hasNumber};
        totals[slot].Add(shown);
        for (std::vector<ShownSum>& level : levelSums)
            level[slot].Add(shown);
    }
}

void OxDetailListRowBuilder::CloseLevels(std::size_t from, std::size_t lastGroup,
                                         std::vector<std::vector<ShownSum>>& sums,
                                         std::vector<std::uint64_t>& counts)
{
    // Counts down so that inner levels close first; `from` equal to levelCount closes nothing.
    for (std::size_t level = m_plan.levelCount; level-- > from;)
    {
        Row row;
        row.isSubtotal = true;
        row.level = level;
        row.count = counts[level];
        // Taken before the value is pushed, so it is that value's position. The subtotal's sums
        // start in m_subtotalSums at this index times the number of sum slots.
        row.index = m_levelValues.size();
        m_rows.push_back(row);
        m_levelValues.push_back(m_values[lastGroup * m_element.size() + m_plan.orderSlots[level]]);
        for (const ShownSum& sum : sums[level])
            m_subtotalSums.push_back(sum.Value());
        sums[level].assign(m_plan.sumSources.size(), ShownSum());
        counts[level] = 0;
    }
}

void OxDetailListRowBuilder::Finish(const OxDetailListBuildingOrder* buildingOrder)
{
    // Both rankings must be ready before the sort, whose comparisons read them.
    m_texts.RankAll();
    RankInBuildingOrder(buildingOrder);
    std::vector<std::size_t> order(m_groups.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    const std::size_t width = m_element.size();
    // Stable, so groups equal in all order slots keep the order in which they were first met.
    std::stable_sort(
        order.begin(), order.end(),
        [&](std::size_t a, std::size_t b)
        {
            for (std::size_t slot : m_plan.orderSlots)
                if (const int c = CompareInSlot(m_values[a * width + slot], m_values[b * width + slot], slot))
                    return c < 0;
            return false;
        });
    std::vector<std::vector<ShownSum>> levelSums(m_plan.levelCount,
                                                 std::vector<ShownSum>(m_plan.sumSources.size()));
    std::vector<ShownSum> totals(m_plan.sumSources.size());
    std::vector<std::uint64_t> levelCounts(m_plan.levelCount, 0);
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        const std::size_t group = order[i];
        if (i > 0)
        {
            // Finds the outermost level that changed; the levels inside it close too, even with
            // equal values. With two levels, going from (1, x) to (1, y) closes level 1 only,
            // while (1, x) to (2, x) closes both.
            std::size_t changed = 0;
            while (changed < m_plan.levelCount &&
                   CompareInSlot(m_values[order[i - 1] * width + m_plan.orderSlots[changed]],
                                 m_values[group * width + m_plan.orderSlots[changed]],
                                 m_plan.orderSlots[changed]) == 0)
                ++changed;
            // Must come before the group's own row and sums, or the subtotals would include the
            // first row of the next run.
            CloseLevels(changed, order[i - 1], levelSums, levelCounts);
        }
        m_rows.push_back({false, 0, m_groups[group].count, group});
        for (std::uint64_t& count : levelCounts)
            count += m_groups[group].count;
        AddShownSums(group, levelSums, totals);
    }
    // The last runs have no following row to close them. Without groups there are no subtotals,
    // and the totals come out without a number.
    if (!order.empty())
        CloseLevels(0, order.back(), levelSums, levelCounts);
    for (std::size_t slot = 0; slot < totals.size(); ++slot)
        m_totals[slot] = totals[slot].Value();
}

const OxDetailListValue& OxDetailListRowBuilder::GetValue(const Row& row, std::size_t valueSlot) const
{
    // For data rows only: the index of a subtotal row counts subtotals, not groups.
    return m_values[row.index * m_element.size() + valueSlot];
}

const OxDetailListRowBuilder::Sum& OxDetailListRowBuilder::GetSum(const Row& row, std::size_t sumSlot) const
{
    const std::vector<Sum>& sums = row.isSubtotal ? m_subtotalSums : m_sums;
    return sums[row.index * m_plan.sumSources.size() + sumSlot];
}

const OxDetailListValue& OxDetailListRowBuilder::GetLevelValue(const Row& row) const
{
    return m_levelValues[row.index];
}

} // namespace ox
