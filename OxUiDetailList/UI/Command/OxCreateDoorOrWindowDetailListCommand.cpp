/*
 * Turns the shared create dialog into a preset for doors and windows. The base command calls
 * LogCommandUsage first and CustomizeTemplateBuilder just before it makes the dialog; both forward
 * to OxDetailListPreset.
 */
#include "OxCreateDoorOrWindowDetailListCommand.h"

#include "BuiltInCategoryUniIdentities.h"
#include "UI/Command/OxDetailListPreset.h"

namespace ox
{

namespace
{

using T = tolv::BuiltInCategoryUniIdentities;

const OxDetailListPreset& DoorAndWindowPreset()
{
    // Built on the first call and then shared. The values follow the member order of
    // OxDetailListPreset: 数量 is the one sum word, and the last list leaves the total words empty.
    static const OxDetailListPreset preset{L"门窗明细表",
                                           {{L"主体结构", {T::BICU_NEW_DOOR, T::BICU_NEW_WINDOW}}},
                                           {L"类别", L"族名称", L"类型名称", L"宽度", L"高度", L"数量"},
                                           {L"数量"},
                                           {}};
    return preset;
}

} // namespace

OxCreateDoorOrWindowDetailListCommand::OxCreateDoorOrWindowDetailListCommand()
    : OxCreateDetailListConfigDialogCmdBase(L"OxCreatDoorAndWindowDetailListCommand")
{
}

void OxCreateDoorOrWindowDetailListCommand::CustomizeTemplateBuilder(
    OxDetailListTemplateBuilder* pTemplateBuilder)
{
    DoorAndWindowPreset().ApplyTo(pTemplateBuilder);
}

bool OxCreateDoorOrWindowDetailListCommand::LogCommandUsage()
{
    return OxDetailListPreset::LogUsage();
}

} // namespace ox
