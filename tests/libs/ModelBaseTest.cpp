/*
 * Checks the lookups that other code builds on: built-in parameter definitions, the test for
 * concrete instances and the replacement of category names. The last two are table driven, with
 * one row per rule or exception. Concrete cases need a real instance in a TestModel, while name
 * replacement works on plain values and needs no document.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterDefinitions.h"
#include "BuiltInParameterUniIdentities.h"
#include "IInstance.h"
#include "IParameterDefinition.h"
#include "OxCategoryEnumUtil.h"
#include "OxCategoryReplacementUtils.h"
#include "StrovinCategoryUniIdentities.h"
#include "TestModel.h"

#include <gtest/gtest.h>

namespace
{

using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

} // namespace

TEST(ModelBaseTest, BuiltInDefinitionsCarryTheirIdentities)
{
    // A fatal assertion, because the next lines dereference the definition.
    ASSERT_NE(GetParamDef_FormworkContactAreaBuiltInParameter(), nullptr);
    EXPECT_EQ(GetParamDef_FormworkContactAreaBuiltInParameter()->GetUid(), P::PARAM_FORMWORK_CONTACT_AREA);
    EXPECT_EQ(GetParamDef_FormworkContactAreaBuiltInParameter()->GetName(), L"模板接触面积");
    ASSERT_NE(GetParamDef_ConcreteStrengthGradeBuiltInParameter(), nullptr);
    EXPECT_EQ(GetParamDef_ConcreteStrengthGradeBuiltInParameter()->GetUid(),
              P::PARAM_CONCRETE_STRENGTH_GRADE);
}

TEST(ModelBaseTest, ConcreteInstanceByCategoryAndMaterial)
{
    struct Case
    {
        const char* name;
        tolv::UniIdentity category;
        const wchar_t* material; // null: no material parameter
        bool expected;
    };
    // Both category and material count. A shear wall is concrete with no material at all, a
    // masonry wall is ruled out by its material text, and an empty material on a framed beam does
    // not rule it out. A door or a tower crane is not concrete in any case.
    const Case cases[] = {
        {"shear wall", S::BICU_SHEAR_WALL, nullptr, true},
        {"pile cap", S::BICU_CONCRETE_PILE_FOUNDATION_CAP, nullptr, true},
        {"slab of concrete", T::BICU_STRUCTURE_FLOOR, L"C30混凝土", true},
        {"masonry wall", S::BICU_WALL_UNCATEGORY, L"砌体", false},
        {"empty material", S::BICU_FRAMED_BEAM, L"", true},
        {"door", T::BICU_NEW_DOOR, nullptr, false},
        {"tower crane", S::OX_TOWER_CRANE, nullptr, false},
    };
    for (const Case& c : cases)
    {
        // A new model for each row keeps instances of earlier rows out of the check.
        oxtest::TestModel model;
        tolv::IInstance* pInstance = model.AddInstance(c.category, L"构件");
        if (c.material)
            oxtest::TestModel::SetText(pInstance, P::PARAM_MATERIAL, c.material);
        EXPECT_EQ(ox::OxCategoryEnumUtil().IsConcreteInstance(pInstance), c.expected) << c.name;
    }
    EXPECT_FALSE(ox::OxCategoryEnumUtil().IsConcreteInstance(nullptr));
}

TEST(ModelBaseTest, ReplacedCategoryNames)
{
    struct Case
    {
        tolv::UniIdentity category;
        const wchar_t* name;
        const wchar_t* expected;
    };
    // Only the three uncategorised identities are renamed. T::BICU_WALL with the text of the
    // uncategorised wall keeps that text, which shows that the name alone triggers nothing.
    const Case cases[] = {
        {S::BICU_WALL_UNCATEGORY, L"未分类墙", L"其他墙"},
        {S::BICU_BEAM_UNCATEGORY, L"未分类梁", L"其他梁"},
        {S::BICU_COLUMN_UNCATEGORY, L"未分类柱", L"其他柱"},
        // The identity decides, whatever name an older model gave the category.
        {S::BICU_COLUMN_UNCATEGORY, L"", L"其他柱"},
        {S::BICU_FRAMED_COLUMN, L"框架柱", L"框架柱"},
        {T::BICU_COLUMN, L"柱", L"柱"},
        {T::BICU_WALL, L"未分类墙", L"未分类墙"},
        {tolv::UniIdentity::InvalidUid, L"", L""},
    };
    for (const Case& c : cases)
    {
        // The rows carry no label, so the GUID identifies the failing one in the output.
        SCOPED_TRACE(c.category.GetGuidString());
        EXPECT_EQ(ox::OxCategoryReplacementUtils::GetReplacedCategoryName(c.name, c.category), c.expected);
    }
}
