/*
 * Prepares the create dialog for a list that sums the formwork contact area of structural
 * elements. It supplies the preset data and one more condition for being enabled, while the base
 * command owns the builder, the dialog and the order in which the hooks are called.
 */
#include "OxCreateFormworkContactAreaDetailListCmd.h"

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

const OxDetailListPreset& FormworkContactAreaPreset()
{
    // The single group 主体结构 mixes category ids from two sets, S and T. After the columns come the
    // sum words and then the total words: the area is summed, and 所属楼层 and 类别 are marked for
    // subtotals.
    static const OxDetailListPreset preset{
        L"模板接触面积明细表",
        {{L"主体结构",
          {S::BICU_SHEAR_WALL, S::BICU_WALL_UNCATEGORY, S::BICU_FRAMED_BEAM, S::BICU_LINK_BEAM,
           S::BICU_RING_BEAM, S::BICU_LINTEL_BEAM, S::BICU_BEAM_UNCATEGORY, T::BICU_STRUCTURE_FLOOR,
           T::BICU_NEW_ROOF, S::BICU_FRAMED_COLUMN, S::BICU_CONTRSTUCTIONAL_COLUMN, S::BICU_COLUMN_UNCATEGORY,
           T::BICU_NEW_STAIR, S::BICU_STAIR_STEP, S::BICU_STAIR_PLATFORM, S::BICU_STAIR_BEAM}}},
        {L"所属楼层", L"类别", L"二级类别", L"族名称", L"类型名称", L"模板接触面积"},
        {L"模板接触面积"},
        {L"所属楼层", L"类别"}};
    return preset;
}

} // namespace

OxCreateFormworkContactAreaDetailListCmd::OxCreateFormworkContactAreaDetailListCmd()
    : OxCreateDetailListConfigDialogCmdBase(L"OxCreatFormworkContactAreaDetailListCmd")
{
}

bool OxCreateFormworkContactAreaDetailListCmd::IsEnabled() const
{
    return OxCreateDetailListConfigDialogCmdBase::IsEnabled() && CmdStatusUtils::IsInProjectEnvironment();
}

void OxCreateFormworkContactAreaDetailListCmd::CustomizeTemplateBuilder(
    OxDetailListTemplateBuilder* pTemplateBuilder)
{
    FormworkContactAreaPreset().ApplyTo(pTemplateBuilder);
}

bool OxCreateFormworkContactAreaDetailListCmd::LogCommandUsage()
{
    return OxDetailListPreset::LogUsage();
}

} // namespace ox
