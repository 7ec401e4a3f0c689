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

const wchar_t* const kConcrete = L"混凝土";
const std::vector<std::wstring> kFlowSections = {L"一段", L"二段"};

// Concrete grade codes (into kConcreteStrengthGrades): C15, C25, C30, C35, C40.
constexpr int kC15 = 1;
constexpr int kC25 = 3;
constexpr int kC30 = 4;
constexpr int kC35 = 5;

const std::vector<ElementRecipe>& BasementRecipes()
{
    static const std::vector<ElementRecipe> recipes = {
        {S::BICU_CONCRETE_INDEPENDENT_FOUNDATION, L"DJ-1", 2.0, 2.0, 0.6, kC30, kConcrete, false},
        {S::BICU_CONCRETE_PILE_FOUNDATION_CAP, L"CT-1", 1.5, 1.5, 1.0, kC35, kConcrete, false},
        {S::BICU_CUSHION, L"DC-100", 2.2, 2.2, 0.1, kC15, kConcrete, false},
        {T::BICU_STRUCTURE_STRIP_FOUNDATION, L"TJ-1", 12.0, 1.2, 0.5, kC30, kConcrete, false},
        {S::BICU_SUMP_PIT, L"JSK-1", 1.5, 1.5, 1.0, kC30, kConcrete, false},
        {S::BICU_SHEAR_WALL, L"Q-250", 6.0, 0.25, R::kStoreyHeight, R::kStoreyGrade, kConcrete, true},
        {S::BICU_FRAMED_COLUMN, L"KZ-600", 0.6, 0.6, R::kStoreyHeight, R::kStoreyGrade, kConcrete, false},
    };
    return recipes;
}
const std::vector<int> kBasementCounts = {6, 3, 9, 2, 1, 4, 6};

const std::vector<ElementRecipe>& StoreyRecipes()
{
    static const std::vector<ElementRecipe> recipes = {
        {S::BICU_SHEAR_WALL, L"Q-200", 6.0, 0.2, R::kStoreyHeight, R::kStoreyGrade, kConcrete, true},
        {S::BICU_WALL_UNCATEGORY, L"Q-100", 3.0, 0.1, R::kStoreyHeight, kC25, kConcrete, true},
        {S::BICU_FRAMED_BEAM, L"KL-300x600", 6.0, 0.3, 0.6, kC30, kConcrete, false},
        {S::BICU_LINK_BEAM, L"LL-200x400", 1.5, 0.2, 0.4, kC30, kConcrete, false},
        {S::BICU_FRAMED_COLUMN, L"KZ-500", 0.5, 0.5, R::kStoreyHeight, R::kStoreyGrade, kConcrete, false},
        {S::BICU_CONTRSTUCTIONAL_COLUMN, L"GZ-200", 0.2, 0.2, R::kStoreyHeight, kC25, kConcrete, false},
        {T::BICU_STRUCTURE_FLOOR, L"B-120", 6.0, 6.0, 0.12, kC30, kConcrete, false},
        {T::BICU_NEW_DOOR, L"M0921", 0.9, 0.2, 2.1, R::kNoGrade, L"木", true},
        {T::BICU_NEW_WINDOW, L"C1518", 1.5, 0.2, 1.8, R::kNoGrade, L"铝合金", true},
    };
    return recipes;
}
const std::vector<int> kStoreyCounts = {6, 1, 10, 2, 8, 2, 6, 4, 6};

const std::vector<ElementRecipe>& StairRecipes()
{
    static const std::vector<ElementRecipe> recipes = {
        {S::BICU_STAIR_STEP, L"AT-1", 3.0, 1.2, 1.8, kC30, kConcrete, false},
        {S::BICU_STAIR_STEP, L"AT-1", 3.0, 1.2, 1.8, kC30, kConcrete, false},
        {S::BICU_STAIR_PLATFORM, L"PTB-1", 2.4, 1.2, 0.1, kC30, kConcrete, false},
        {S::BICU_STAIR_BEAM, L"TL-1", 2.4, 0.25, 0.4, kC30, kConcrete, false},
    };
    return recipes;
}

const ElementRecipe kRoof = {T::BICU_NEW_ROOF, L"WM-120", 12.0, 6.0, 0.12, kC30, kConcrete, false};

// Lengths vary a little with the serial number, so sums and merged lines have something to do.
double Varied(double length, int serial)
{
    return length * (1.0 + 0.25 * (serial % 3));
}

double Rounded(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}
} // namespace

BuildingModelBuilder::BuildingModelBuilder(tolv::IDocument* document) : m_document(document) {}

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
        m_storeys.push_back(Storey{element->GetElementId(), storey.name, storey.height});
    }
}

void BuildingModelBuilder::AddFamilies()
{
    const struct
    {
        tolv::UniIdentity category;
        const wchar_t* family;
        const wchar_t* types[2];
        double widths[2];
        double heights[2];
    } families[] = {{T::BICU_NEW_DOOR, L"平开门", {L"M0921", L"M1021"}, {0.9, 1.0}, {2.1, 2.1}},
                    {T::BICU_NEW_WINDOW, L"推拉窗", {L"C1518", L"C1215"}, {1.5, 1.2}, {1.8, 1.5}}};
    for (const auto& entry : families)
    {
        tolv::IFamily* family = m_document->CreateFamily(entry.category, entry.family);
        for (int i = 0; i < 2; ++i)
        {
            tolv::OwnerPtr<tolv::IParameter> width = Prototype(P::PARAM_WIDTH).Clone();
            width->SetValueAsDouble(entry.widths[i]);
            tolv::OwnerPtr<tolv::IParameter> height = Prototype(P::PARAM_HEIGHT).Clone();
            height->SetValueAsDouble(entry.heights[i]);
            family->AddFamilyType(entry.types[i], {width.get(), height.get()});
        }
    }
}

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

void BuildingModelBuilder::SetValue(tolv::IElement* element, const tolv::UniIdentity& uid, double value)
{
    tolv::IParameter& parameter = Prototype(uid);
    parameter.SetValueAsDouble(value);
    element->GetElementParameters()->AddParameter(&parameter);
}

void BuildingModelBuilder::SetText(tolv::IElement* element, const tolv::UniIdentity& uid,
                                   const std::wstring& text)
{
    tolv::IParameter& parameter = Prototype(uid);
    parameter.SetValueAsString(text);
    element->GetElementParameters()->AddParameter(&parameter);
}

tolv::ElementId BuildingModelBuilder::TypeOf(const ElementRecipe& recipe)
{
    const auto found = m_types.find(recipe.typeName);
    if (found != m_types.end())
        return found->second;
    tolv::IInstanceType* type = m_document->CreateInstanceType(recipe.category, recipe.typeName);
    SetText(type, P::PARAM_MATERIAL, recipe.material);
    m_types.emplace(recipe.typeName, type->GetElementId());
    return type->GetElementId();
}

void BuildingModelBuilder::AddElement(const ElementRecipe& recipe, const Storey& storey,
                                      const std::wstring& flowSection, int serial)
{
    const tolv::ElementId typeId = TypeOf(recipe);
    tolv::IInstance* element = m_document->CreateInstance(
        recipe.category, std::wstring(recipe.typeName) + L"-" + std::to_wstring(serial), typeId);
    element->GetBasicInformation()->SetLevelId(storey.id);
    element->GetBasicInformation()->SetFlowSectionName(flowSection);
    const bool concrete = recipe.gradeCode != R::kNoGrade;
    const double length = Rounded(concrete ? Varied(recipe.length, serial) : recipe.length);
    const double height = recipe.height == R::kStoreyHeight ? storey.height : recipe.height;
    SetValue(element, P::PARAM_LENGTH, length);
    SetValue(element, P::PARAM_WIDTH, recipe.width);
    SetValue(element, P::PARAM_HEIGHT, height);
    SetValue(element, P::PARAM_AREA, Rounded(length * (recipe.areaIsElevation ? height : recipe.width)));
    if (concrete)
    {
        SetValue(element, P::PARAM_VOLUME, Rounded(length * recipe.width * height));
        const std::size_t storeyIndex = static_cast<std::size_t>(&storey - m_storeys.data());
        const int storeyGrades[] = {6, 6, kC35, kC30};
        SetValue(element, P::PARAM_CONCRETE_STRENGTH_GRADE,
                 recipe.gradeCode == R::kStoreyGrade ? storeyGrades[storeyIndex % 4] : recipe.gradeCode);
        SetValue(element, P::PARAM_FORMWORK_CONTACT_AREA, 0.0);
    }
    SetText(element, P::PARAM_STOREY, storey.name);
}

void BuildingModelBuilder::AddElements(const std::vector<ElementRecipe>& recipes, const Storey& storey,
                                       int perFlowSection)
{
    int serial = 1;
    for (const std::wstring& flowSection : kFlowSections)
        for (const ElementRecipe& recipe : recipes)
            for (int i = 0; i < perFlowSection; ++i)
                AddElement(recipe, storey, flowSection, serial++);
}

void BuildingModelBuilder::AddStatisticalElement(const tolv::UniIdentity& category, const wchar_t* name,
                                                 const wchar_t* specification, const wchar_t* unit,
                                                 double quantity, double price, bool machinery)
{
    tolv::IInstanceType* type = m_document->CreateInstanceType(category, specification);
    tolv::IInstance* element = m_document->CreateInstance(category, name, type->GetElementId());
    SetText(element, P::PARAM_STATISTICAL_NAME, name);
    SetText(element, machinery ? P::PARAM_STATISTICAL_SPECIFICATION : P::PARAM_STATISTICAL_MATERIAL,
            specification);
    SetText(element, P::PARAM_STATISTICAL_UNIT, unit);
    SetValue(element, P::PARAM_STATISTICAL_UNIT_PRICE, price);
    SetValue(element, P::PARAM_STATISTICAL_QUANTITY, quantity);
    if (machinery)
        SetValue(element, P::PARAM_STATISTICAL_RATED_POWER, 45.0);
    SetValue(element, P::PARAM_STATISTICAL_CYCLE_LENGTH, machinery ? 8.0 : 12.0);
    SetText(element, P::PARAM_STATISTICAL_CYCLE_UNIT, L"月");
    SetValue(element, P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE, machinery ? 28000.0 : 1500.0);
    SetText(element, P::PARAM_STATISTICAL_TYPE, machinery ? L"施工机械" : L"临建设施");
}

void BuildingModelBuilder::BuildSample()
{
    AddLibraries();
    AddStoreys();
    AddFamilies();
    const Storey& basement = m_storeys[0];
    int serial = 1;
    for (const std::wstring& flowSection : kFlowSections)
        for (std::size_t i = 0; i < BasementRecipes().size(); ++i)
            for (int n = 0; n < kBasementCounts[i]; ++n)
                AddElement(BasementRecipes()[i], basement, flowSection, serial++);
    for (std::size_t s = 1; s < m_storeys.size(); ++s)
    {
        serial = 1;
        for (const std::wstring& flowSection : kFlowSections)
            for (std::size_t i = 0; i < StoreyRecipes().size(); ++i)
                for (int n = 0; n < kStoreyCounts[i]; ++n)
                    AddElement(StoreyRecipes()[i], m_storeys[s], flowSection, serial++);
        for (const ElementRecipe& recipe : StairRecipes())
            AddElement(recipe, m_storeys[s], kFlowSections[0], serial++);
    }
    AddElements({kRoof}, m_storeys.back(), 1);
    AddStatisticalElement(S::OX_TOWER_CRANE, L"塔吊1", L"QTZ80", L"台", 1.0, 0.0, true);
    AddStatisticalElement(S::OX_TOWER_CRANE, L"塔吊2", L"QTZ63", L"台", 1.0, 0.0, true);
    AddStatisticalElement(S::OX_CONSTRUCTION_ELEVATOR, L"施工电梯", L"SC200/200", L"台", 1.0, 0.0, true);
    AddStatisticalElement(S::OX_CONCRETE_PUMP_TRUCK, L"混凝土泵车", L"HBT60", L"台", 1.0, 0.0, true);
    for (int i = 1; i <= 4; ++i)
        AddStatisticalElement(S::OX_SITE_ENCLOSURE, L"围挡", L"彩钢板", L"m", 30.0 * i, 85.0, false);
    AddStatisticalElement(S::OX_TEMPORARY_ROAD, L"临时道路", L"C20混凝土", L"m²", 300.0, 120.0, false);
    AddStatisticalElement(S::OX_TEMPORARY_ROAD, L"临时道路", L"C20混凝土", L"m²", 180.0, 120.0, false);
    for (int i = 0; i < 3; ++i)
        AddStatisticalElement(S::OX_PREFAB_SITE_OFFICE, L"活动板房", L"彩钢夹芯板", L"间", 1.0, 6000.0,
                              false);
}

void BuildingModelBuilder::BuildLarge(int count)
{
    AddLibraries();
    AddStoreys();
    AddFamilies();
    const std::vector<ElementRecipe>& recipes = StoreyRecipes();
    const int kinds = static_cast<int>(recipes.size());
    for (int i = 0; i < count; ++i)
    {
        const Storey& storey = m_storeys[1 + static_cast<std::size_t>((i / kinds) % 3)];
        const std::wstring& flowSection = kFlowSections[static_cast<std::size_t>((i / (kinds * 3)) % 2)];
        AddElement(recipes[static_cast<std::size_t>(i % kinds)], storey, flowSection, i + 1);
    }
}

} // namespace ox
