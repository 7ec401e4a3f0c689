#include "BuildingModelBuilder.h"
#include "BuiltInParameterUniIdentities.h"
#include "CategoryCatalogue.h"
#include "Document.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "ILevel.h"
#include "IParameter.h"
#include "ModelFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace tolv;
using ox::BuiltInParameterUniIdentities;
using ox::StrovinCategoryUniIdentities;
using Built = tolv::BuiltInCategoryUniIdentities;

namespace
{
std::size_t CountWithText(Document& document, const UniIdentity& uid, const std::wstring& text)
{
    std::size_t count = 0;
    for (IElement* element : document.GetAllElements())
        if (element->GetElementParameters()->GetParameterByUid(uid)->GetValueAsString() == text)
            ++count;
    return count;
}
} // namespace

TEST(SampleBuildingTest, CommittedSampleIsWhatTheGeneratorWrites)
{
    Document generated;
    ox::BuildingModelBuilder(&generated).BuildSample();
    QFile file(OX_SAMPLE_MODEL);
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
        const ox::ILevel* level =
            quick_cast<ox::ILevel>(quick_cast<IGenericElement>(storey)->GetExternalObject());
        ASSERT_TRUE(level);
        names.push_back(level->GetName());
        EXPECT_EQ(level->GetFlowSectionNames(), (std::vector<std::wstring>{L"一段", L"二段"}));
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"基础层", L"1F", L"2F", L"3F"}));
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
    EXPECT_EQ(CountWithText(sample, BuiltInParameterUniIdentities::PARAM_STATISTICAL_TYPE, L"施工机械"), 4u);
    EXPECT_EQ(CountWithText(sample, BuiltInParameterUniIdentities::PARAM_STATISTICAL_TYPE, L"临建设施"), 9u);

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

TEST(SampleBuildingTest, LargeModelHasTheAskedNumberOfBuildingElements)
{
    Document large;
    ox::BuildingModelBuilder(&large).BuildLarge(1000);
    std::size_t instances = 0;
    for (IElement* element : large.GetAllElements())
        instances += element->QueryObject(IInstance::ClassType()) != nullptr;
    EXPECT_EQ(instances, 1000u);
}
