/*
 * Checks generated buildings by filling a fresh in-memory document in each test and reading it
 * back through the document's interfaces. The helpers follow the links from an instance to its
 * type, from the type to its family and from there to the family type of the same name, and the
 * tests compare sizes, names and categories along that path. One test compares the serialised
 * sample with a stored file, so a change in the generator's output shows there even when the other
 * tests still pass. The tests share no state and need no order.
 */
#include "BuildingModelBuilder.h"
#include "BuiltInParameterUniIdentities.h"
#include "CategoryCatalogue.h"
#include "Document.h"
#include "ICategoryLibrary.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IFamily.h"
#include "IFamilyType.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "ILevel.h"
#include "IParameter.h"
#include "ModelFile.h"
#include "StringUtil.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace tolv;
using ox::BuiltInParameterUniIdentities;
using ox::StrovinCategoryUniIdentities;
using Built = tolv::BuiltInCategoryUniIdentities;
using P = BuiltInParameterUniIdentities;

namespace
{
double Number(const IElement* element, const UniIdentity& uid)
{
    return element->GetElementParameters()->GetParameterByUid(uid)->GetValueAsDouble();
}

// Also used on numeric parameters: the machinery test builds its line keys from prices and cycle
// lengths read as text, so they compare as strings and not as doubles.
std::wstring Text(const IElement* element, const UniIdentity& uid)
{
    return element->GetElementParameters()->GetParameterByUid(uid)->GetValueAsString();
}

std::string Name(const IElement* element)
{
    return StringUtil::ToString(element->GetBasicInformation()->GetName());
}

const IElement* TypeOf(const IElement* instance)
{
    return instance->GetBasicInformation()->GetTypeElement();
}

// The family that a type names as its own type element, or null.
const IFamily* FamilyOf(const IElement* type)
{
    // Instances and types use the same GetTypeElement link: an instance's leads to its type, a
    // type's leads to its family. Passing an instance here would therefore find its type, not a
    // family.
    return type ? quick_cast<IFamily>(type->GetBasicInformation()->GetTypeElement()) : nullptr;
}

// The family type of the family with the type's name, or null.
const IFamilyType* FamilyTypeOf(const IElement* type)
{
    const IFamily* family = FamilyOf(type);
    if (!family)
        return nullptr;
    // The name is the only link between a type and its entry in the family, so renaming one
    // without the other makes this return null.
    for (const IFamilyType* familyType : family->GetFamilyTypes())
        if (familyType->GetName() == type->GetBasicInformation()->GetName())
            return familyType;
    return nullptr;
}

// The elements that carry a concrete strength grade: the concrete members.
std::vector<IElement*> ConcreteElements(const Document& document)
{
    std::vector<IElement*> elements;
    // Elements must answer as IInstance, so a type that shares the grade parameter is not taken
    // for a concrete member. The tests read lengths and volumes from what is returned here.
    for (IElement* element : document.GetAllElements())
        if (element->QueryObject(IInstance::ClassType()) &&
            element->GetElementParameters()->HasParameter(P::PARAM_CONCRETE_STRENGTH_GRADE))
            elements.push_back(element);
    return elements;
}

std::vector<IElement*> Openings(const Document& document)
{
    std::vector<IElement*> openings;
    // Doors come before windows in the result. The instance test is needed because the callers ask
    // for each element's type, and a type among them would yield its family instead.
    for (const UniIdentity& category : {Built::BICU_NEW_DOOR, Built::BICU_NEW_WINDOW})
        for (IElement* element : document.GetElementsByCategory(category))
            if (element->QueryObject(IInstance::ClassType()))
                openings.push_back(element);
    return openings;
}

// Compares the whole text, so a tag that merely contains the given one is not counted.
std::size_t CountWithText(Document& document, const UniIdentity& uid, const std::wstring& text)
{
    std::size_t count = 0;
    for (const IElement* element : document.GetAllElements())
        if (Text(element, uid) == text)
            ++count;
    return count;
}
} // namespace

TEST(SampleBuildingTest, CommittedSampleIsWhatTheGeneratorWrites)
{
    Document generated;
    // The builder is a temporary that is gone at the end of this statement; what it built stays in
    // the document and is read from there.
    ox::BuildingModelBuilder(&generated).BuildSample();
    QFile file(OX_SAMPLE_MODEL);
    // Opened without the Text flag, so Qt translates no line endings and the comparison below is
    // byte for byte. An unreadable file ends the test here instead of comparing against empty
    // content.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << OX_SAMPLE_MODEL;
    EXPECT_EQ(file.readAll().toStdString(), ModelFile::WriteText(&generated))
        << "regenerate it: modelgen sample samples/building.oxmodel";
}

TEST(SampleBuildingTest, HoldsTheStoreysElementsAndTagsTheListsNeed)
{
    Document sample;
    ox::BuildingModelBuilder(&sample).BuildSample();
    const auto storeys = sample.GetElementsByCategory(Built::BICU_NEW_ELEVATION);
    std::vector<std::wstring> names;
    for (IElement* storey : storeys)
    {
        // A storey is a generic element whose level data sits in its external object, hence the
        // two casts: first to reach that object, then to see it as a level.
        const ox::ILevel* level =
            quick_cast<ox::ILevel>(quick_cast<IGenericElement>(storey)->GetExternalObject());
        ASSERT_TRUE(level);
        names.push_back(level->GetName());
        EXPECT_EQ(level->GetFlowSectionNames(), (std::vector<std::wstring>{L"一段", L"二段"}));
    }
    // Comparing vectors checks the order as well as the names: the storeys must come from the
    // basement upwards.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"基础层", L"1F", L"2F", L"3F"}));
    // This lookup has no instance filter, unlike Openings, so types filed under a category would
    // count towards the two as well.
    for (const UniIdentity& category :
         {StrovinCategoryUniIdentities::BICU_SHEAR_WALL, StrovinCategoryUniIdentities::BICU_FRAMED_BEAM,
          StrovinCategoryUniIdentities::BICU_FRAMED_COLUMN, Built::BICU_STRUCTURE_FLOOR,
          StrovinCategoryUniIdentities::BICU_STAIR_STEP,
          StrovinCategoryUniIdentities::BICU_CONCRETE_INDEPENDENT_FOUNDATION,
          StrovinCategoryUniIdentities::BICU_CONCRETE_PILE_FOUNDATION_CAP,
          StrovinCategoryUniIdentities::BICU_CUSHION, Built::BICU_NEW_DOOR, Built::BICU_NEW_WINDOW,
          StrovinCategoryUniIdentities::OX_TOWER_CRANE, StrovinCategoryUniIdentities::OX_SITE_ENCLOSURE})
        EXPECT_GE(sample.GetElementsByCategory(category).size(), 2u);
    EXPECT_GT(sample.GetElementCount(), 300u);
    // These counts are exact, unlike the lower bounds above, so adding or removing a machine or
    // facility in the sample means changing them.
    EXPECT_EQ(CountWithText(sample, BuiltInParameterUniIdentities::PARAM_STATISTICAL_TYPE, L"施工机械"), 6u);
    EXPECT_EQ(CountWithText(sample, BuiltInParameterUniIdentities::PARAM_STATISTICAL_TYPE, L"临建设施"), 10u);

    // One shear wall element stands for all of them. at(1) throws if there are fewer than two,
    // which fails the test rather than reading past the end.
    IElement* wall = sample.GetElementsByCategory(StrovinCategoryUniIdentities::BICU_SHEAR_WALL).at(1);
    const IElementParameters* parameters = wall->GetElementParameters();
    for (const UniIdentity& uid :
         {BuiltInParameterUniIdentities::PARAM_VOLUME, BuiltInParameterUniIdentities::PARAM_AREA,
          BuiltInParameterUniIdentities::PARAM_LENGTH, BuiltInParameterUniIdentities::PARAM_WIDTH,
          BuiltInParameterUniIdentities::PARAM_HEIGHT,
          BuiltInParameterUniIdentities::PARAM_CONCRETE_STRENGTH_GRADE,
          BuiltInParameterUniIdentities::PARAM_STOREY})
        EXPECT_TRUE(parameters->HasParameter(uid));
    EXPECT_TRUE(wall->GetBasicInformation()->GetLevelId().IsValid());
    EXPECT_FALSE(wall->GetBasicInformation()->GetFlowSectionName().empty());
}

// An opening type's name gives its size in decimetres: M0921 is 0.9 m wide and 2.1 m high.
TEST(SampleBuildingTest, DoorsAndWindowsCarryTheirOwnOpeningSizes)
{
    Document sample;
    ox::BuildingModelBuilder(&sample).BuildSample();
    std::set<std::wstring> typeNames;
    for (const IElement* opening : Openings(sample))
    {
        SCOPED_TRACE(Name(opening));
        const std::wstring typeName = TypeOf(opening)->GetBasicInformation()->GetName();
        typeNames.insert(typeName);
        // The parsing below relies on this length: one letter, two digits for the width and two
        // for the height. C1518 gives 15 / 10.0 = 1.5 and 18 / 10.0 = 1.8. stoi reads base 10 by
        // default, so the leading zero in 09 is harmless.
        ASSERT_EQ(typeName.size(), 5u);
        const double width = std::stoi(typeName.substr(1, 2)) / 10.0;
        const double height = std::stoi(typeName.substr(3, 2)) / 10.0;
        EXPECT_DOUBLE_EQ(Number(opening, P::PARAM_WIDTH), width);
        EXPECT_DOUBLE_EQ(Number(opening, P::PARAM_HEIGHT), height);
        // The area is a product and may differ in its last bits depending on how it was computed,
        // so it gets an absolute tolerance. For C1215 it is 1.2 x 1.5 = 1.8.
        EXPECT_NEAR(Number(opening, P::PARAM_AREA), width * height, 1e-9);
        // The family type holds the same opening.
        const IFamilyType* familyType = FamilyTypeOf(TypeOf(opening));
        ASSERT_TRUE(familyType);
        std::map<UniIdentity, double> sizes;
        for (const IParameter* parameter : familyType->GetParameters())
            sizes[parameter->GetParameterDefinitionUid()] = parameter->GetValueAsDouble();
        // Indexing the map inserts 0.0 for a size the family type lacks, and that fails against
        // the positive width or height from the name.
        EXPECT_DOUBLE_EQ(sizes[P::PARAM_WIDTH], width);
        EXPECT_DOUBLE_EQ(sizes[P::PARAM_HEIGHT], height);
    }
    // Also catches a sample without openings, for which the loop above would check nothing. A new
    // door or window type must be added here.
    EXPECT_EQ(typeNames, (std::set<std::wstring>{L"M0921", L"M1021", L"C1518", L"C1215"}));
}

TEST(SampleBuildingTest, EveryTypeNamesItsFamily)
{
    Document sample;
    ox::BuildingModelBuilder(&sample).BuildSample();
    const ICategoryLibrary* categories = ICategoryLibrary::Get(&sample);
    std::vector<IElement*> elements = ConcreteElements(sample);
    // Keeps the loop below from passing on a nearly empty list. The openings are added afterwards,
    // so they do not count towards this minimum.
    ASSERT_GT(elements.size(), 200u);
    for (IElement* opening : Openings(sample))
        elements.push_back(opening);
    for (const IElement* element : elements)
    {
        SCOPED_TRACE(Name(element));
        const IElement* type = TypeOf(element);
        ASSERT_TRUE(type);
        const IFamily* family = FamilyOf(type);
        ASSERT_TRUE(family);
        EXPECT_FALSE(family->GetBasicInformation()->GetName().empty());
        // A family is filed under the top category of its type's category, so the type's category
        // is mapped up through the library before the two are compared.
        EXPECT_EQ(family->GetBasicInformation()->GetCategoryUid(),
                  categories->GetTopCategoryUid(type->GetBasicInformation()->GetCategoryUid()));
        EXPECT_TRUE(FamilyTypeOf(type));
    }
}

TEST(SampleBuildingTest, LengthsVaryWhileCrossSectionsStayThoseOfTheType)
{
    Document sample;
    ox::BuildingModelBuilder(&sample).BuildSample();
    // Distinct lengths by type name. The sets compare doubles exactly, so lengths differing only
    // in the last bit would count as two.
    std::map<std::wstring, std::set<double>> lengths;
    for (const IElement* element : ConcreteElements(sample))
    {
        SCOPED_TRACE(Name(element));
        const IElement* type = TypeOf(element);
        lengths[type->GetBasicInformation()->GetName()].insert(Number(element, P::PARAM_LENGTH));
        // Every size that the type fixes is the element's own.
        const IFamilyType* familyType = FamilyTypeOf(type);
        ASSERT_TRUE(familyType);
        // A length that varies between elements cannot be among these parameters, because one
        // fixed value could not equal them all.
        for (const IParameter* size : familyType->GetParameters())
            EXPECT_DOUBLE_EQ(Number(element, size->GetParameterDefinitionUid()), size->GetValueAsDouble())
                << StringUtil::ToString(size->GetName());
        // Rounding to three decimals shifts a volume by at most 0.0005, and the tolerance leaves a
        // little room for floating-point error. For instance, 1.23456 is stored as 1.235, which is
        // 0.00044 off.
        EXPECT_NEAR(Number(element, P::PARAM_VOLUME),
                    Number(element, P::PARAM_LENGTH) * Number(element, P::PARAM_WIDTH) *
                        Number(element, P::PARAM_HEIGHT),
                    6e-4); // volumes are rounded to three decimals
    }
    // A type name missing from the sample gives an empty set here, so it fails this check and the
    // one for varying lengths alike.
    for (const wchar_t* column : {L"KZ-500", L"KZ-600", L"GZ-200"})
        EXPECT_EQ(lengths[column].size(), 1u) << StringUtil::ToString(column);
    EXPECT_EQ(lengths[L"KZ-500"], (std::set<double>{0.5}));
    for (const wchar_t* member : {L"Q-200", L"KL-300x600", L"B-120", L"TJ-1"})
        EXPECT_GT(lengths[member].size(), 1u) << StringUtil::ToString(member);
}

// The machinery and temporary-facility lists merge elements equal in every grouped column and
// price each line as quantity x (one-off price + cycles x cycle price).
TEST(SampleBuildingTest, MachineryAndFacilitiesRepeatKindsWithVariedPrices)
{
    Document sample;
    ox::BuildingModelBuilder(&sample).BuildSample();
    // Holds what differs between the two lists: the tag that selects the elements, the parameter
    // that tells variants of a kind apart, and whether rated power is one of the grouped columns.
    struct List
    {
        const wchar_t* tag;
        UniIdentity specification;
        bool hasPower;
    };
    for (const List& list : {List{L"施工机械", P::PARAM_STATISTICAL_SPECIFICATION, true},
                             List{L"临建设施", P::PARAM_STATISTICAL_MATERIAL, false}})
    {
        SCOPED_TRACE(StringUtil::ToString(list.tag));
        std::set<std::vector<std::wstring>> lines;
        std::map<std::wstring, std::set<double>> unitPricesByName;
        std::set<double> quantities;
        std::set<double> powers;
        std::size_t elements = 0;
        for (const IElement* element : sample.GetAllElements())
        {
            // The order matters: the text is read only once the element is known to have the
            // parameter.
            if (!element->GetElementParameters()->HasParameter(P::PARAM_STATISTICAL_TYPE) ||
                Text(element, P::PARAM_STATISTICAL_TYPE) != list.tag)
                continue;
            ++elements;
            const double quantity = Number(element, P::PARAM_STATISTICAL_QUANTITY);
            const double unitPrice = Number(element, P::PARAM_STATISTICAL_UNIT_PRICE);
            const double cycles = Number(element, P::PARAM_STATISTICAL_CYCLE_LENGTH);
            const double cyclePrice = Number(element, P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE);
            // With a quantity of 2, a one-off price of 1000 and 3 cycles at 500, the line costs 2
            // x (1000 + 1500) = 5000. An element whose prices are all zero fails.
            EXPECT_GT(quantity * (unitPrice + cycles * cyclePrice), 0.0) << Name(element);
            // Cycle counts must be whole numbers: 3.0 equals its floor, 2.5 does not.
            EXPECT_EQ(cycles, std::floor(cycles)) << Name(element);
            // The key of a merged line. Quantity is left out, so elements that differ only in
            // quantity fall into the same line. The name must stay first, since line[0] is used as
            // the kind below.
            std::vector<std::wstring> line = {Text(element, P::PARAM_STATISTICAL_NAME),
                                              Text(element, list.specification),
                                              Text(element, P::PARAM_STATISTICAL_UNIT),
                                              Text(element, P::PARAM_STATISTICAL_UNIT_PRICE),
                                              Text(element, P::PARAM_STATISTICAL_CYCLE_LENGTH),
                                              Text(element, P::PARAM_STATISTICAL_CYCLE_UNIT),
                                              Text(element, P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE)};
            if (list.hasPower)
            {
                powers.insert(Number(element, P::PARAM_STATISTICAL_RATED_POWER));
                line.push_back(Text(element, P::PARAM_STATISTICAL_RATED_POWER));
            }
            lines.insert(line);
            unitPricesByName[line[0]].insert(unitPrice);
            quantities.insert(quantity);
        }
        // Both bounds are strict. With 10 elements, 8 lines and 6 names they hold; if every
        // element had its own line, 10 < 10 would fail, and so would a tag that matches nothing.
        EXPECT_LT(lines.size(), elements) << "some elements merge into one line";
        EXPECT_GT(lines.size(), unitPricesByName.size()) << "some kind has several lines";
        // Not implied by the check above, since a kind can also have several lines that differ in
        // specification or cycle price but share one unit price.
        EXPECT_TRUE(std::any_of(unitPricesByName.begin(), unitPricesByName.end(),
                                [](const auto& kind) { return kind.second.size() > 1; }))
            << "some kind comes at several prices";
        EXPECT_GT(quantities.size(), 1u);
        if (list.hasPower)
        {
            EXPECT_GT(powers.size(), 1u);
        }
    }
}

TEST(SampleBuildingTest, LargeModelHasTheAskedNumberOfBuildingElements)
{
    Document large;
    ox::BuildingModelBuilder(&large).BuildLarge(1000);
    std::size_t instances = 0;
    // The comparison adds 1 for an instance and 0 for anything else, so the storeys, types and
    // families created along the way do not count towards the 1000.
    for (IElement* element : large.GetAllElements())
        instances += element->QueryObject(IInstance::ClassType()) != nullptr;
    EXPECT_EQ(instances, 1000u);
}
