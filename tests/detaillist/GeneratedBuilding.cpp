/*
 * Builds a reproducible random model and, beside it, a plain record of what each instance was
 * given, so that a table made from the model can be checked against the record. The constructor
 * adds storeys, then a family with its types for each kind, and the instances last, because they
 * refer to the ids of both. The choices come from one generator in a fixed sequence, so a draw
 * that is added, dropped or moved changes everything drawn after it. The template definition at
 * the end selects the same kinds that the constructor builds from.
 */
#include "GeneratedBuilding.h"

#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "StrovinCategoryUniIdentities.h"

namespace detaillisttest
{

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

struct Kind
{
    tolv::UniIdentity category;
    tolv::UniIdentity top;
    const wchar_t* categoryName;
    const wchar_t* topName;
    const wchar_t* typePrefix;
};

// The constructor picks a row here and the matching list of types with one index drawn from 0 to
// 3, so a fifth kind needs that bound raised too.
const Kind Kinds[] = {{S::BICU_FRAMED_COLUMN, T::BICU_COLUMN, L"框架柱", L"柱", L"KZ"},
                      {S::BICU_SHEAR_WALL, T::BICU_WALL, L"剪力墙", L"墙", L"Q"},
                      {S::BICU_FRAMED_BEAM, T::BICU_BEAM, L"框架梁", L"梁", L"KL"},
                      {T::BICU_STRUCTURE_FLOOR, T::BICU_STRUCTURE_FLOOR, L"板", L"板", L"B"}};
constexpr int StoreyCount = 12;
constexpr int TypesPerKind = 5;

// A small linear congruential generator: the same building for the same seed everywhere.
class Random
{
public:
    explicit Random(std::uint32_t seed) : m_state(seed) {}
    std::uint32_t Next(std::uint32_t bound)
    {
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of a generator that wraps at 2^32 repeat after short periods, so the lowest
        // eight are dropped before the remainder is taken. The bound must not be zero.
        return (m_state >> 8) % bound;
    }

private:
    std::uint32_t m_state;
};
} // namespace

GeneratedBuilding::GeneratedBuilding(std::size_t elementCount, std::uint32_t seed)
{
    Random random(seed);
    std::vector<tolv::ElementId> storeys;
    std::vector<std::wstring> storeyNames;
    // Created from the top down, so that the building order is not the document order.
    for (int s = StoreyCount; s >= 1; --s)
    {
        storeyNames.push_back(std::to_wstring(s) + L"F");
        // Both lists share one index: 0 is 12F at 33000.0 and 11 is 1F at 0.0.
        storeys.push_back(m_model.AddStorey(storeyNames.back(), {L"一段", L"二段"}, 3000.0 * (s - 1)));
    }
    struct TypeInfo
    {
        tolv::ElementId id;
        std::wstring name;
        int grade;
    };
    std::vector<std::vector<TypeInfo>> types;
    for (const Kind& kind : Kinds)
    {
        const std::wstring familyName = std::wstring(kind.categoryName) + L"族";
        const tolv::ElementId family = m_model.AddFamily(kind.top, familyName);
        types.emplace_back();
        for (int t = 1; t <= TypesPerKind; ++t)
        {
            const int grade = static_cast<int>(random.Next(18));
            const std::wstring name = kind.typePrefix + std::to_wstring(t);
            types.back().push_back(
                {m_model.AddType(kind.category, name, {Number(P::PARAM_CONCRETE_STRENGTH_GRADE, grade)},
                                 family),
                 name, grade});
        }
    }
    // Indexed by grade code, so the 18 names must keep step with the bound of 18 in both grade
    // draws; code 4 gives C30.
    const wchar_t* const grades[] = {L"C10", L"C15", L"C20", L"C25", L"C30", L"C35", L"C40", L"C45", L"C50",
                                     L"C55", L"C60", L"C65", L"C70", L"C75", L"C80", L"C85", L"C90", L"C95"};
    m_elements.reserve(elementCount);
    for (std::size_t i = 0; i < elementCount; ++i)
    {
        const std::size_t k = random.Next(4);
        const TypeInfo& type = types[k][random.Next(TypesPerKind)];
        const std::size_t storey = random.Next(StoreyCount);
        // From 0 to 399 eighths, that is 0 to 49.875, so an instance may have a volume of zero.
        const double volume = static_cast<double>(random.Next(400)) * 0.125;
        std::vector<ParameterValue> values = {Text(P::PARAM_STOREY, storeyNames[storey]),
                                              Number(P::PARAM_VOLUME, volume)};
        int grade = type.grade;
        // About one instance in four takes a grade of its own, which replaces the type's grade in
        // the record as well. The others carry no grade parameter and rely on their type.
        if (random.Next(4) == 0)
        {
            grade = static_cast<int>(random.Next(18));
            values.push_back(Number(P::PARAM_CONCRETE_STRENGTH_GRADE, grade));
        }
        m_model.AddInstance(Kinds[k].category, type.id, storeys[storey], random.Next(2) ? L"一段" : L"二段",
                            values);
        // True only for slabs, whose category is itself the top one; their record has an empty
        // sub-category.
        const bool isTop = Kinds[k].category == Kinds[k].top;
        m_elements.push_back({storeyNames[storey], grades[grade], Kinds[k].topName,
                              isTop ? L"" : Kinds[k].categoryName,
                              std::wstring(Kinds[k].categoryName) + L"族", type.name, volume});
    }
}

TemplateDefinition GeneratedBuilding::ConcreteSchedule()
{
    TemplateDefinition definition;
    definition.name = L"混凝土工程量明细表";
    for (const Kind& kind : Kinds)
        definition.categories.push_back(kind.category);
    definition.columns = {{L"所属楼层", 4, P::PARAM_STOREY, false},
                          {L"混凝土强度等级", 4, P::PARAM_CONCRETE_STRENGTH_GRADE, false},
                          {L"类别", 4, {}, false},
                          {L"二级类别", 4, {}, false},
                          {L"族名称", 4, {}, false},
                          {L"类型名称", 4, {}, false},
                          {L"体积", 3, P::PARAM_VOLUME, true},
                          {L"数量", 2, {}, true}};
    // These repeat column headings from above, so renaming such a column means changing both
    // places.
    definition.subtotals = {L"所属楼层", L"混凝土强度等级", L"类别"};
    return definition;
}

} // namespace detaillisttest
