/*
 * Checks the formwork contact area computed for one instance at a time. A table covers the formula
 * of each kind of member, together with missing or negative dimensions and categories that have no
 * formwork. Separate tests cover dimensions inherited from the instance type and calls without an
 * instance or document. Each test builds its elements in a TestModel and hands that model's
 * document to the utility.
 */
#include "OxFormworkContactAreaUtil.h"
#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "Constants.h"
#include "DebugMessageMgr.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "StrovinCategoryUniIdentities.h"
#include "TestModel.h"

#include <gtest/gtest.h>

namespace
{

using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

// One row of the table below. The parameters are set on the instance itself and no type is
// involved, so a dimension left out of a row is missing altogether. The expected value is written
// as the formula: the framed beam gives (2 * 0.6 + 0.3) * 6 = 9, counting its width once, and the
// shear wall gives 2 * 5 * 3 = 30, where its width of 0.2 plays no part.
struct ContactAreaCase
{
    const char* name;
    tolv::UniIdentity category;
    oxtest::TestModel::ParameterValues parameters;
    double expected; // square metres
};

// Lengths in metres, areas in square metres.
const ContactAreaCase kCases[] = {
    {"framed column: perimeter x height",
     S::BICU_FRAMED_COLUMN,
     {{P::PARAM_LENGTH, 0.6}, {P::PARAM_WIDTH, 0.4}, {P::PARAM_HEIGHT, 3}},
     2 * (0.6 + 0.4) * 3.0},
    {"constructional column",
     S::BICU_CONTRSTUCTIONAL_COLUMN,
     {{P::PARAM_LENGTH, 0.24}, {P::PARAM_WIDTH, 0.24}, {P::PARAM_HEIGHT, 2.8}},
     4 * 0.24 * 2.8},
    {"framed beam: (2 x height + width) x length",
     S::BICU_FRAMED_BEAM,
     {{P::PARAM_LENGTH, 6}, {P::PARAM_WIDTH, 0.3}, {P::PARAM_HEIGHT, 0.6}},
     (2 * 0.6 + 0.3) * 6.0},
    {"stair beam counts as a beam",
     S::BICU_STAIR_BEAM,
     {{P::PARAM_LENGTH, 3}, {P::PARAM_WIDTH, 0.2}, {P::PARAM_HEIGHT, 0.4}},
     (2 * 0.4 + 0.2) * 3.0},
    {"shear wall: 2 x length x height",
     S::BICU_SHEAR_WALL,
     {{P::PARAM_LENGTH, 5}, {P::PARAM_WIDTH, 0.2}, {P::PARAM_HEIGHT, 3}},
     2 * 5.0 * 3.0},
    {"slab: its area", T::BICU_STRUCTURE_FLOOR, {{P::PARAM_AREA, 36.5}, {P::PARAM_THICKNESS, 0.12}}, 36.5},
    {"ramp slab: its area", S::OX_DRAWING_RAMP_SLAB, {{P::PARAM_AREA, 12}}, 12},
    {"stair step: its area", S::BICU_STAIR_STEP, {{P::PARAM_AREA, 8.25}}, 8.25},
    {"column without a height", S::BICU_FRAMED_COLUMN, {{P::PARAM_LENGTH, 0.6}, {P::PARAM_WIDTH, 0.4}}, 0},
    {"slab without an area", T::BICU_STRUCTURE_FLOOR, {{P::PARAM_THICKNESS, 0.12}}, 0},
    {"negative dimension gives no area",
     S::BICU_SHEAR_WALL,
     {{P::PARAM_LENGTH, -5}, {P::PARAM_HEIGHT, 3}},
     0},
    {"cushion: not a formed member", S::BICU_CUSHION, {{P::PARAM_AREA, 20}, {P::PARAM_VOLUME, 2}}, 0},
    {"door: not a formed member", T::BICU_NEW_DOOR, {{P::PARAM_WIDTH, 0.9}, {P::PARAM_HEIGHT, 2.1}}, 0},
};

} // namespace

TEST(OxFormworkContactAreaUtilTest, ComputesEachKindFromItsOwnDimensions)
{
    for (const ContactAreaCase& c : kCases)
    {
        oxtest::TestModel model;
        const tolv::IInstance* pInstance = model.AddInstance(c.category, L"构件", c.parameters);
        ox::OxFormworkContactAreaUtil util(&model.Doc());
        // The tolerance absorbs floating-point rounding, since the utility may multiply in another
        // order than the table does.
        EXPECT_NEAR(util.CalcContactArea(pInstance, nullptr, tolv::Constants::MATH_PI_4), c.expected, 1e-9)
            << c.name;
    }
}

TEST(OxFormworkContactAreaUtilTest, TakesMissingDimensionsFromTheType)
{
    oxtest::TestModel model;
    // The type supplies both width and height, but the beam below sets a height of its own, so
    // only the width should be taken from here.
    const tolv::IInstanceType* pType =
        model.AddType(S::BICU_FRAMED_BEAM, L"KL 300x600", {{P::PARAM_WIDTH, 0.3}, {P::PARAM_HEIGHT, 0.6}});
    const tolv::IInstance* pBeam = model.AddInstance(
        S::BICU_FRAMED_BEAM, L"KL1", {{P::PARAM_LENGTH, 4}, {P::PARAM_HEIGHT, 0.5}}, pType->GetElementId());
    // Length 4 and height 0.5 come from the instance and width 0.3 from the type: (2 * 0.5 + 0.3)
    // * 4 = 5.2. Using the type's height of 0.6 would give 6.0 instead.
    ox::OxFormworkContactAreaUtil util(&model.Doc());
    // The instance's own height wins over the type's.
    EXPECT_NEAR(util.CalcContactArea(pBeam, nullptr, tolv::Constants::MATH_PI_4), (2 * 0.5 + 0.3) * 4.0,
                1e-9);
}

TEST(OxFormworkContactAreaUtilTest, NullInstanceOrDocumentGivesZeroWithAWarning)
{
    oxtest::TestModel model;
    const tolv::IInstance* pWall = model.AddInstance(S::BICU_SHEAR_WALL, L"Q1", {{P::PARAM_LENGTH, 1}});
    // The message manager is shared by all tests, so warnings left by earlier ones must go before
    // counting.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    EXPECT_EQ(ox::OxFormworkContactAreaUtil(&model.Doc()).CalcContactArea(nullptr, nullptr, 0.0), 0.0);
    EXPECT_EQ(ox::OxFormworkContactAreaUtil(nullptr).CalcContactArea(pWall, nullptr, 0.0), 0.0);
    // One warning for each of the two calls. The zero alone would not tell a missing argument from
    // a member without formwork.
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), 2u);
}
