/*
 * Fills a document with a made-up building, either a small varied sample or a model of any
 * requested size, from tables of recipes. Both entry points first add the libraries and storeys,
 * because everything after them looks up categories, parameter definitions and storeys there. Each
 * recipe then becomes an instance, whose type is created on first use together with its family
 * type and afterwards found again by name. Values travel through one shared prototype parameter
 * per identity, which is set immediately before it is handed on. A builder is meant for one build,
 * since its storeys and caches are kept and a second build would append to them.
 */
#include "BuildingModelBuilder.h"

#include "BuiltInParameterUniIdentities.h"
#include "CategoryCatalogue.h"
#include "ICategoryLibrary.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IFamily.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "IParameterDefinitionLibrary.h"
#include "IParameterValueStorage.h"
#include "Level.h"

#include <cmath>

namespace ox
{

namespace
{
using T = tolv::BuiltInCategoryUniIdentities;
using S = StrovinCategoryUniIdentities;
using P = BuiltInParameterUniIdentities;
using R = ElementRecipe;
using Shape = ElementRecipe::Shape;

const wchar_t* const kConcrete = L"混凝土";
// BuildLarge picks a section with % 2 and the stairs go to entry 0, so at least two entries are
// needed here.
const std::vector<std::wstring> kFlowSections = {L"一段", L"二段"};

// Concrete grade codes (into kConcreteStrengthGrades): C15, C25, C30, C35, C40.
constexpr int kC15 = 1;
constexpr int kC25 = 3;
constexpr int kC30 = 4;
constexpr int kC35 = 5;

// The numbers are length, width and height in metres. The type name is the only key under which
// types are cached, so recipes that differ in category, family or material need different type
// names; the walls are Q-250 here and Q-200 on the upper storeys for that reason.
const std::vector<ElementRecipe>& BasementRecipes()
{
    static const std::vector<ElementRecipe> recipes = {
        {S::BICU_CONCRETE_INDEPENDENT_FOUNDATION, L"DJ-1", L"阶形独立基础", 2.0, 2.0, 0.6, kC30, kConcrete,
         Shape::Fixed},
        {S::BICU_CONCRETE_PILE_FOUNDATION_CAP, L"CT-1", L"矩形承台", 1.5, 1.5, 1.0, kC35, kConcrete,
         Shape::Fixed},
        {S::BICU_CUSHION, L"DC-100", L"基础垫层", 2.2, 2.2, 0.1, kC15, kConcrete, Shape::Fixed},
        {T::BICU_STRUCTURE_STRIP_FOUNDATION, L"TJ-1", L"条形基础", 12.0, 1.2, 0.5, kC30, kConcrete,
         Shape::Span},
        {S::BICU_SUMP_PIT, L"JSK-1", L"集水坑", 1.5, 1.5, 1.0, kC30, kConcrete, Shape::Fixed},
        {S::BICU_SHEAR_WALL, L"Q-250", L"混凝土剪力墙", 6.0, 0.25, R::kStoreyHeight, R::kStoreyGrade,
         kConcrete, Shape::Wall},
        {S::BICU_FRAMED_COLUMN, L"KZ-600", L"矩形框架柱", 0.6, 0.6, R::kStoreyHeight, R::kStoreyGrade,
         kConcrete, Shape::Fixed},
    };
    return recipes;
}
// Matches BasementRecipes() by index and counts elements per flow section: 31 for one section, 62
// for both. The loop runs over the recipes, so a recipe added without a count here would read past
// the end.
const std::vector<int> kBasementCounts = {6, 3, 9, 2, 1, 4, 6};

// Doors and windows have length 0.0 because it is never used: AddElement writes no length for
// openings, their area is width times height, and without a grade no volume is computed.
// BuildLarge goes through this list by index, so reordering it changes the large model too.
const std::vector<ElementRecipe>& StoreyRecipes()
{
    static const std::vector<ElementRecipe> recipes = {
        {S::BICU_SHEAR_WALL, L"Q-200", L"混凝土剪力墙", 6.0, 0.2, R::kStoreyHeight, R::kStoreyGrade,
         kConcrete, Shape::Wall},
        {S::BICU_WALL_UNCATEGORY, L"Q-100", L"混凝土隔墙", 3.0, 0.1, R::kStoreyHeight, kC25, kConcrete,
         Shape::Wall},
        {S::BICU_FRAMED_BEAM, L"KL-300x600", L"矩形框架梁", 6.0, 0.3, 0.6, kC30, kConcrete, Shape::Span},
        {S::BICU_LINK_BEAM, L"LL-200x400", L"矩形连梁", 1.5, 0.2, 0.4, kC30, kConcrete, Shape::Span},
        {S::BICU_FRAMED_COLUMN, L"KZ-500", L"矩形框架柱", 0.5, 0.5, R::kStoreyHeight, R::kStoreyGrade,
         kConcrete, Shape::Fixed},
        {S::BICU_CONTRSTUCTIONAL_COLUMN, L"GZ-200", L"构造柱", 0.2, 0.2, R::kStoreyHeight, kC25, kConcrete,
         Shape::Fixed},
        {T::BICU_STRUCTURE_FLOOR, L"B-120", L"现浇楼板", 6.0, 6.0, 0.12, kC30, kConcrete, Shape::Span},
        {T::BICU_NEW_DOOR, L"M0921", L"平开门", 0.0, 0.9, 2.1, R::kNoGrade, L"木", Shape::Opening},
        {T::BICU_NEW_DOOR, L"M1021", L"平开门", 0.0, 1.0, 2.1, R::kNoGrade, L"木", Shape::Opening},
        {T::BICU_NEW_WINDOW, L"C1518", L"推拉窗", 0.0, 1.5, 1.8, R::kNoGrade, L"铝合金", Shape::Opening},
        {T::BICU_NEW_WINDOW, L"C1215", L"推拉窗", 0.0, 1.2, 1.5, R::kNoGrade, L"铝合金", Shape::Opening},
    };
    return recipes;
}
// Parallel to StoreyRecipes(), one count per recipe and flow section. They add up to 45, so 90
// elements per storey before the stairs.
const std::vector<int> kStoreyCounts = {6, 1, 10, 2, 8, 2, 6, 3, 1, 4, 2};

// The flight is listed twice on purpose, as this list has no counts: each entry becomes one
// element per storey, and both flights share the type AT-1.
const std::vector<ElementRecipe>& StairRecipes()
{
    static const std::vector<ElementRecipe> recipes = {
        {S::BICU_STAIR_STEP, L"AT-1", L"板式梯段", 3.0, 1.2, 1.8, kC30, kConcrete, Shape::Fixed},
        {S::BICU_STAIR_STEP, L"AT-1", L"板式梯段", 3.0, 1.2, 1.8, kC30, kConcrete, Shape::Fixed},
        {S::BICU_STAIR_PLATFORM, L"PTB-1", L"平台板", 2.4, 1.2, 0.1, kC30, kConcrete, Shape::Fixed},
        {S::BICU_STAIR_BEAM, L"TL-1", L"矩形梯梁", 2.4, 0.25, 0.4, kC30, kConcrete, Shape::Fixed},
    };
    return recipes;
}

// A Span, so its length varies with the serial number: the two pieces of the sample get serials 1
// and 2 and are 15 m and 18 m long.
const ElementRecipe kRoof = {T::BICU_NEW_ROOF, L"WM-120",  L"现浇屋面板", 12.0, 6.0, 0.12, kC30,
                             kConcrete,        Shape::Span};

// Two tower cranes of one model rented on the same terms merge into one line; the smaller crane,
// the hoist and the second pump order (fewer shifts) stay lines of their own.
const std::vector<StatisticalRecipe>& MachineryRecipes()
{
    // The numbers are quantity, unit price, rated power and cycle length, followed by the cycle
    // unit and its price. Equal lines still become separate elements with one shared type; merging
    // them is left to whoever lists them.
    static const std::vector<StatisticalRecipe> recipes = {
        {S::OX_TOWER_CRANE, L"塔吊", L"QTZ80", L"台", 1.0, 45000.0, 45.0, 10.0, L"月", 28000.0},
        {S::OX_TOWER_CRANE, L"塔吊", L"QTZ80", L"台", 1.0, 45000.0, 45.0, 10.0, L"月", 28000.0},
        {S::OX_TOWER_CRANE, L"塔吊", L"QTZ63", L"台", 1.0, 38000.0, 32.0, 8.0, L"月", 22000.0},
        {S::OX_CONSTRUCTION_ELEVATOR, L"施工电梯", L"SC200/200", L"台", 1.0, 30000.0, 66.0, 7.0, L"月",
         18000.0},
        {S::OX_CONCRETE_PUMP_TRUCK, L"混凝土泵车", L"HBT60", L"台", 1.0, 3500.0, 90.0, 12.0, L"台班", 3200.0},
        {S::OX_CONCRETE_PUMP_TRUCK, L"混凝土泵车", L"HBT60", L"台", 2.0, 3500.0, 90.0, 4.0, L"台班", 3200.0},
    };
    return recipes;
}

// Enclosure runs, road pieces and site-office blocks of one kind merge; other materials, and the
// offices set up later for a shorter time, stay lines of their own.
const std::vector<StatisticalRecipe>& FacilityRecipes()
{
    // The rated power is 0.0 throughout and is never written for facilities. The three runs of 彩钢板
    // differ only in quantity, so they can merge to 86 + 64 + 120 = 270 m.
    static const std::vector<StatisticalRecipe> recipes = {
        {S::OX_SITE_ENCLOSURE, L"围挡", L"彩钢板", L"m", 86.0, 150.0, 0.0, 14.0, L"月", 3.0},
        {S::OX_SITE_ENCLOSURE, L"围挡", L"彩钢板", L"m", 64.0, 150.0, 0.0, 14.0, L"月", 3.0},
        {S::OX_SITE_ENCLOSURE, L"围挡", L"彩钢板", L"m", 120.0, 150.0, 0.0, 14.0, L"月", 3.0},
        {S::OX_SITE_ENCLOSURE, L"围挡", L"砖砌", L"m", 45.0, 280.0, 0.0, 14.0, L"月", 0.0},
        {S::OX_TEMPORARY_ROAD, L"临时道路", L"C20混凝土", L"m²", 300.0, 120.0, 0.0, 14.0, L"月", 1.5},
        {S::OX_TEMPORARY_ROAD, L"临时道路", L"C20混凝土", L"m²", 180.0, 120.0, 0.0, 14.0, L"月", 1.5},
        {S::OX_TEMPORARY_ROAD, L"临时道路", L"级配碎石", L"m²", 150.0, 45.0, 0.0, 14.0, L"月", 0.8},
        {S::OX_PREFAB_SITE_OFFICE, L"活动板房", L"彩钢夹芯板", L"间", 6.0, 1200.0, 0.0, 14.0, L"月", 650.0},
        {S::OX_PREFAB_SITE_OFFICE, L"活动板房", L"彩钢夹芯板", L"间", 4.0, 1200.0, 0.0, 14.0, L"月", 650.0},
        {S::OX_PREFAB_SITE_OFFICE, L"活动板房", L"彩钢夹芯板", L"间", 8.0, 1200.0, 0.0, 10.0, L"月", 650.0},
    };
    return recipes;
}

// Lengths vary a little with the serial number, so sums and merged lines have something to do.
double Varied(double length, int serial)
{
    return length * (1.0 + 0.25 * (serial % 3));
}

// Keeps three decimals, which removes the binary residue of the products, so that equal elements
// carry equal values.
double Rounded(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

// Has to agree with FamilyOf, which stores the length in the family type only for Fixed shapes. If
// a Fixed length varied, the element would contradict its type.
bool LengthVaries(Shape shape)
{
    return shape == Shape::Wall || shape == Shape::Span;
}

// A wall counts one side face, an opening its clear size, everything else its plan area: a 7.5 m
// wall 3.6 m high gives 27, a door of 0.9 by 2.1 gives 1.89.
double AreaOf(Shape shape, double length, double width, double height)
{
    switch (shape)
    {
    case Shape::Wall:
        return length * height;
    case Shape::Opening:
        return width * height;
    // Listed without a default label, so the compiler can warn when a new shape is not handled
    // here.
    case Shape::Span:
    case Shape::Fixed:
        break;
    }
    return length * width;
}
} // namespace

// Keeps only the pointer, so the document has to outlive the builder.
BuildingModelBuilder::BuildingModelBuilder(tolv::IDocument* document) : m_document(document) {}

// Must come before any element: FamilyOf asks the category library for the top category, and
// Prototype uses the definition it finds without checking for null.
void BuildingModelBuilder::AddLibraries()
{
    tolv::ICategoryLibrary* categories = tolv::ICategoryLibrary::Get(m_document);
    for (const CategoryCatalogueEntry& entry : kCategoryCatalogue)
        categories->AddCategory(entry.uid, entry.name, entry.parent);
    tolv::IParameterDefinitionLibrary* definitions = tolv::IParameterDefinitionLibrary::Get(m_document);
    for (const BuiltInParameterEntry& entry : kBuiltInParameters)
        definitions->AddParameterDefinition(entry.uid, entry.name, entry.storageType,
                                            tolv::UniIdentity::InvalidUid);
}

void BuildingModelBuilder::AddStoreys()
{
    // Elevations are in millimetres and heights in metres: 2F starts at 3600 and is 3.3 high, so
    // 3F starts at 6900. The order carries meaning as well, since index 0 is the basement, the
    // last entry gets the roof, and AddElement derives the concrete grade from the index.
    const struct
    {
        const wchar_t* name;
        double elevation;
        double height;
    } storeys[] = {{L"基础层", -4500.0, 4.5}, {L"1F", 0.0, 3.6}, {L"2F", 3600.0, 3.3}, {L"3F", 6900.0, 3.3}};
    for (const auto& storey : storeys)
    {
        tolv::IGenericElement* element = m_document->CreateGenericElement(
            T::BICU_NEW_ELEVATION, storey.name,
            tolv::MakeOwner<Level>(storey.name, storey.elevation, kFlowSections));
        // The vector may only grow here. Later steps hold references into it and compute an index
        // from an element's address.
        m_storeys.push_back(Storey{element->GetElementId(), storey.name, storey.height});
    }
}

// Finds or creates the family by name and adds one family type to it. TypeOf calls this only for a
// type name it has not seen, so each family type is added once, while families such as 矩形框架柱
// collect several types.
tolv::ElementId BuildingModelBuilder::FamilyOf(const ElementRecipe& recipe)
{
    // A reference to the map entry: an unknown name inserts a null pointer, and the assignment
    // below fills the cache directly.
    tolv::IFamily*& family = m_families[recipe.familyName];
    if (!family)
    {
        // Families are listed under the top category of their types.
        const tolv::UniIdentity top =
            tolv::ICategoryLibrary::Get(m_document)->GetTopCategoryUid(recipe.category);
        family = m_document->CreateFamily(top, recipe.familyName);
    }
    // The family type carries the sizes that every element of the type shares.
    std::vector<tolv::OwnerPtr<tolv::IParameter>> sizes;
    // Clones the prototype, because several sizes must exist side by side until the family type is
    // added, each with its own value.
    const auto addSize = [&](const tolv::UniIdentity& uid, double value)
    {
        sizes.push_back(Prototype(uid).Clone());
        sizes.back()->SetValueAsDouble(value);
    };
    // Only sizes shared by every element of the type belong here. Wall and Span lengths vary by
    // element and a storey height by storey, so KZ-500 gets length and width but no height, and
    // B-120 gets width and height but no length.
    if (recipe.shape == Shape::Fixed)
        addSize(P::PARAM_LENGTH, recipe.length);
    addSize(P::PARAM_WIDTH, recipe.width);
    if (recipe.height != R::kStoreyHeight)
        addSize(P::PARAM_HEIGHT, recipe.height);
    // Borrowed pointers only; the vector of sizes keeps ownership and has to live until
    // AddFamilyType returns.
    std::vector<const tolv::IParameter*> parameters;
    for (const tolv::OwnerPtr<tolv::IParameter>& size : sizes)
        parameters.push_back(size.get());
    family->AddFamilyType(recipe.typeName, parameters);
    return family->GetElementId();
}

// Creates the parameter on first request, taking name and storage type from its definition. The
// object is shared and still holds the value of its last use, so callers set a value before
// passing it on.
tolv::IParameter& BuildingModelBuilder::Prototype(const tolv::UniIdentity& uid)
{
    tolv::OwnerPtr<tolv::IParameter>& prototype = m_prototypes[uid];
    if (!prototype)
    {
        const tolv::IParameterDefinition* definition =
            tolv::IParameterDefinitionLibrary::Get(m_document)->GetParameterDefinitionByUid(uid);
        prototype = tolv::IParameter::Create(uid, definition->GetName(), definition->GetStorageType());
    }
    return *prototype;
}

// Meant for identities whose definition stores a double. The concrete grade code takes this way
// too, converted from int.
void BuildingModelBuilder::SetValue(tolv::IElement* element, const tolv::UniIdentity& uid, double value)
{
    tolv::IParameter& parameter = Prototype(uid);
    parameter.SetValueAsDouble(value);
    element->GetElementParameters()->AddParameter(&parameter);
}

// The text counterpart of SetValue, working on the same shared prototypes, so the identity must be
// one that stores a string.
void BuildingModelBuilder::SetText(tolv::IElement* element, const tolv::UniIdentity& uid,
                                   const std::wstring& text)
{
    tolv::IParameter& parameter = Prototype(uid);
    parameter.SetValueAsString(text);
    element->GetElementParameters()->AddParameter(&parameter);
}

// Null means that the name has not been used yet; both callers then create the type.
tolv::IInstanceType* BuildingModelBuilder::FindType(const std::wstring& name) const
{
    const auto found = m_types.find(name);
    return found != m_types.end() ? found->second : nullptr;
}

// emplace keeps an existing entry, so call this only after FindType returned null. Otherwise a
// second type would exist in the document that no lookup finds.
tolv::IInstanceType* BuildingModelBuilder::NewType(const tolv::UniIdentity& category,
                                                   const std::wstring& name)
{
    tolv::IInstanceType* type = m_document->CreateInstanceType(category, name);
    m_types.emplace(name, type);
    return type;
}

// The first recipe with a given type name decides category, family and material; later ones with
// the same name get that type without any comparison.
tolv::ElementId BuildingModelBuilder::TypeOf(const ElementRecipe& recipe)
{
    if (const tolv::IInstanceType* type = FindType(recipe.typeName))
        return type->GetElementId();
    // The family goes first, so that the type never names an element that comes after it.
    const tolv::ElementId family = FamilyOf(recipe);
    tolv::IInstanceType* type = NewType(recipe.category, recipe.typeName);
    SetText(type, P::PARAM_MATERIAL, recipe.material);
    type->GetBasicInformation()->SetTypeElementId(family);
    return type->GetElementId();
}

// Creates one instance with its quantities. Q-200 on 1F with serial 1 is named Q-200-1 and gets
// length 6 × 1.25 = 7.5, height 3.6, area 27 and volume 7.5 × 0.2 × 3.6 = 5.4.
void BuildingModelBuilder::AddElement(const ElementRecipe& recipe, const Storey& storey,
                                      const std::wstring& flowSection, int serial)
{
    const tolv::ElementId typeId = TypeOf(recipe);
    tolv::IInstance* element = m_document->CreateInstance(
        recipe.category, std::wstring(recipe.typeName) + L"-" + std::to_wstring(serial), typeId);
    element->GetBasicInformation()->SetLevelId(storey.id);
    element->GetBasicInformation()->SetFlowSectionName(flowSection);
    const double length = Rounded(LengthVaries(recipe.shape) ? Varied(recipe.length, serial) : recipe.length);
    // kStoreyHeight is a marker and not a size, so it must be replaced before any area or volume
    // is computed. The same kind of wall is 4.5 high in the basement and 3.3 on 3F.
    const double height = recipe.height == R::kStoreyHeight ? storey.height : recipe.height;
    if (recipe.shape != Shape::Opening)
        SetValue(element, P::PARAM_LENGTH, length);
    SetValue(element, P::PARAM_WIDTH, recipe.width);
    SetValue(element, P::PARAM_HEIGHT, height);
    SetValue(element, P::PARAM_AREA, Rounded(AreaOf(recipe.shape, length, recipe.width, height)));
    // Openings have no grade and skip the whole block, so doors and windows carry neither a volume
    // nor concrete values.
    if (recipe.gradeCode != R::kNoGrade)
    {
        SetValue(element, P::PARAM_VOLUME, Rounded(length * recipe.width * height));
        // Works only if the storey is a reference to an element of m_storeys. With a copy the
        // pointer difference would be meaningless.
        const std::size_t storeyIndex = static_cast<std::size_t>(&storey - m_storeys.data());
        // Strength falls going up: the basement and 1F get code 6, the one after kC35, then 2F
        // gets kC35 and 3F kC30. The modulo keeps the index inside the array if storeys are added.
        const int storeyGrades[] = {6, 6, kC35, kC30};
        SetValue(element, P::PARAM_CONCRETE_STRENGTH_GRADE,
                 recipe.gradeCode == R::kStoreyGrade ? storeyGrades[storeyIndex % 4] : recipe.gradeCode);
        SetValue(element, P::PARAM_FORMWORK_CONTACT_AREA, 0.0);
    }
    SetText(element, P::PARAM_STOREY, storey.name);
}

// The serial runs on across flow sections, so names are unique within one call, but each call
// starts again at 1.
void BuildingModelBuilder::AddElements(const std::vector<ElementRecipe>& recipes, const Storey& storey,
                                       int perFlowSection)
{
    int serial = 1;
    for (const std::wstring& flowSection : kFlowSections)
        for (const ElementRecipe& recipe : recipes)
            for (int i = 0; i < perFlowSection; ++i)
                AddElement(recipe, storey, flowSection, serial++);
}

void BuildingModelBuilder::AddStatisticalElements(const std::vector<StatisticalRecipe>& recipes,
                                                  bool machinery)
{
    // Counts per name and not per specification, and starts at 1 because of the pre-increment: the
    // three cranes become 塔吊1, 塔吊2 and 塔吊3.
    std::map<std::wstring, int> serials;
    for (const StatisticalRecipe& recipe : recipes)
    {
        // The specification serves as type name and shares the cache with the building types, so
        // it must not equal one of their names. Unlike TypeOf, this path creates no family and
        // sets no material on the type.
        const tolv::IInstanceType* type = FindType(recipe.specification);
        if (!type)
            type = NewType(recipe.category, recipe.specification);
        tolv::IInstance* element = m_document->CreateInstance(
            recipe.category, recipe.name + std::to_wstring(++serials[recipe.name]), type->GetElementId());
        SetText(element, P::PARAM_STATISTICAL_NAME, recipe.name);
        // The same recipe field goes to a different parameter: specification for machinery,
        // material for facilities.
        SetText(element, machinery ? P::PARAM_STATISTICAL_SPECIFICATION : P::PARAM_STATISTICAL_MATERIAL,
                recipe.specification);
        SetText(element, P::PARAM_STATISTICAL_UNIT, recipe.unit);
        SetValue(element, P::PARAM_STATISTICAL_UNIT_PRICE, recipe.unitPrice);
        SetValue(element, P::PARAM_STATISTICAL_QUANTITY, recipe.quantity);
        if (machinery)
            SetValue(element, P::PARAM_STATISTICAL_RATED_POWER, recipe.ratedPower);
        SetValue(element, P::PARAM_STATISTICAL_CYCLE_LENGTH, recipe.cycleLength);
        SetText(element, P::PARAM_STATISTICAL_CYCLE_UNIT, recipe.cycleUnit);
        SetValue(element, P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE, recipe.cycleUnitPrice);
        SetText(element, P::PARAM_STATISTICAL_TYPE, machinery ? L"施工机械" : L"临建设施");
    }
}

// Builds 62 basement elements, 94 on each of three storeys, 2 roof pieces, 6 machinery lines and
// 10 facility lines, 362 in all.
void BuildingModelBuilder::BuildSample()
{
    AddLibraries();
    AddStoreys();
    const Storey& basement = m_storeys[0];
    // Not reset between flow sections, so that the names within the storey stay unique.
    int serial = 1;
    for (const std::wstring& flowSection : kFlowSections)
        for (std::size_t i = 0; i < BasementRecipes().size(); ++i)
            for (int n = 0; n < kBasementCounts[i]; ++n)
                AddElement(BasementRecipes()[i], basement, flowSection, serial++);
    for (std::size_t s = 1; s < m_storeys.size(); ++s)
    {
        // Starts again on each storey, so Q-200-1 exists on 1F, 2F and 3F; a name alone does not
        // identify an element.
        serial = 1;
        for (const std::wstring& flowSection : kFlowSections)
            for (std::size_t i = 0; i < StoreyRecipes().size(); ++i)
                for (int n = 0; n < kStoreyCounts[i]; ++n)
                    AddElement(StoreyRecipes()[i], m_storeys[s], flowSection, serial++);
        // Stairs stand in the first flow section only and continue the numbering, with serials 91
        // to 94.
        for (const ElementRecipe& recipe : StairRecipes())
            AddElement(recipe, m_storeys[s], kFlowSections[0], serial++);
    }
    // The roof belongs to the top storey, one piece per flow section.
    AddElements({kRoof}, m_storeys.back(), 1);
    AddStatisticalElements(MachineryRecipes(), true);
    AddStatisticalElements(FacilityRecipes(), false);
}

// Adds exactly count building elements, without basement, stairs, roof or statistical lines. With
// a count of 0 or less, only the libraries and storeys are created.
void BuildingModelBuilder::BuildLarge(int count)
{
    AddLibraries();
    AddStoreys();
    const std::vector<ElementRecipe>& recipes = StoreyRecipes();
    const int kinds = static_cast<int>(recipes.size());
    for (int i = 0; i < count; ++i)
    {
        // Changes storey after each full pass over the 11 recipes and flow section after three
        // passes, skipping the basement at index 0. For i = 40 the recipe index is 7 (M0921), the
        // storey 40 / 11 = 3, 3 % 3 = 0, thus 1F, and the section 40 / 33 = 1, the second.
        const Storey& storey = m_storeys[1 + static_cast<std::size_t>((i / kinds) % 3)];
        const std::wstring& flowSection = kFlowSections[static_cast<std::size_t>((i / (kinds * 3)) % 2)];
        // A recipe returns to the same storey every 33 serials, a multiple of 3, so its varied
        // length is the same each time there and differs only between storeys.
        AddElement(recipes[static_cast<std::size_t>(i % kinds)], storey, flowSection, i + 1);
    }
}

} // namespace ox
