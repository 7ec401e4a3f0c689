/*
 * Opens the create dialog of the base class with a template filled in for concrete quantities. The
 * command itself holds no state: the base asks for its adjustments through
 * CustomizeTemplateBuilder, which applies one constant preset with the title, two named groups of
 * categories and three lists of column names.
 */
#include "OxCreateCivilConstructionDetailListCmd.h"

#include "BuiltInCategoryUniIdentities.h"
#include "CmdStatusUtils.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Command/OxDetailListPreset.h"

namespace ox
{

namespace
{

using S = StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

const OxDetailListPreset& ConcretePreset()
{
    // Built on the first call and then shared, so the category identities are read only when a
    // template is first customised and not while the program's static objects are being set up.
    // The two shorter name lists at the end repeat names from the full column list before them; a
    // column that is renamed there has to be renamed in them too.
    static const OxDetailListPreset preset{
        L"混凝土工程量明细表",
        {{L"主体结构", {S::BICU_SHEAR_WALL,        S::BICU_WALL_UNCATEGORY,
                        S::BICU_FRAMED_BEAM,       S::BICU_LINK_BEAM,
                        S::BICU_RING_BEAM,         S::BICU_LINTEL_BEAM,
                        S::BICU_BEAM_UNCATEGORY,   T::BICU_AXILLARY_ANGLE,
                        T::BICU_STRUCTURE_FLOOR,   T::BICU_NEW_ROOF,
                        T::BICU_CORNICE,           S::OX_DRAWING_RAMP_SLAB,
                        S::BICU_FRAMED_COLUMN,     S::BICU_CONTRSTUCTIONAL_COLUMN,
                        S::BICU_COLUMN_UNCATEGORY, S::BICU_STAIR_STEP,
                        S::BICU_STAIR_PLATFORM,    S::BICU_STAIR_BEAM,
                        T::BICU_NEW_STAIR,         T::BICU_NEW_COMBINED_STAIR}},
         {L"基础",
          {T::BICU_STRUCTURE_STRIP_FOUNDATION, T::BICU_STRUCTURE_FOUNDATION,
           S::BICU_CONCRETE_INDEPENDENT_FOUNDATION, S::BICU_CONCRETE_PILE_FOUNDATION_CAP, S::BICU_CUSHION,
           S::BICU_SUMP_PIT, S::OX_DRAWING_RAMP_RAFT_FLOOR}}},
        {L"所属楼层", L"混凝土强度等级", L"类别", L"族名称", L"类型名称", L"体积", L"数量"},
        {L"体积", L"数量"},
        {L"所属楼层", L"混凝土强度等级", L"类别"}};
    return preset;
}

} // namespace

OxCreateCivilConstructionDetailListCmd::OxCreateCivilConstructionDetailListCmd()
    : OxCreateDetailListConfigDialogCmdBase(L"OxCreatCivilConstructionDetailListCommand")
{
}

bool OxCreateCivilConstructionDetailListCmd::IsEnabled() const
{
    // Adds only the project environment to the base's own conditions.
    return OxCreateDetailListConfigDialogCmdBase::IsEnabled() && CmdStatusUtils::IsInProjectEnvironment();
}

void OxCreateCivilConstructionDetailListCmd::CustomizeTemplateBuilder(
    OxDetailListTemplateBuilder* pTemplateBuilder)
{
    // The preset is constant, so every new list starts from the same values.
    ConcretePreset().ApplyTo(pTemplateBuilder);
}

bool OxCreateCivilConstructionDetailListCmd::LogCommandUsage()
{
    return OxDetailListPreset::LogUsage();
}

} // namespace ox
