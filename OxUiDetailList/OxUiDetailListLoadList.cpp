// What the library sets up while it loads, before the host calls InitializeAddin, and takes
// down when it unloads. The order is this class's member order, not the link order of the
// source files; members are destroyed in reverse, after the objects created on first use.

#include "CommandRegistrar.h"
#include "DocumentUpgrader/OxConcreteStrengthDocumentUpgrader.h"
#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "OxFormworkContactAreaHandler.h"
#include "OxUiTable.h"
#include "ParameterExport/OxDetailListExportParamsCommand.h"
#include "ParameterExport/OxDetailListExportSelectedElementParamsCmd.h"
#include "UI/Command/OxCreateCivilConstructionDetailListCmd.h"
#include "UI/Command/OxCreateConstructionMachineryDetailListCommand.h"
#include "UI/Command/OxCreateCustomizeDetailListCommand.h"
#include "UI/Command/OxCreateDetailListConfigDialogCmdBase.h"
#include "UI/Command/OxCreateDetailListDisplayDialogCmd.h"
#include "UI/Command/OxCreateDoorOrWindowDetailListCommand.h"
#include "UI/Command/OxCreateFormworkContactAreaDetailListCmd.h"
#include "UI/Command/OxCreateTemporaryFacilityDetailListCommand.h"
#include "UI/Command/OxExportDetailListCmd.h"
#include "UI/Command/OxRemoveDetailListCmd.h"

namespace ox
{
namespace
{

class OxUiDetailListLoadList
{
    // 1. The formwork handler: registered first, removed last.
    FormworkContactAreaHandlerRegistrar m_formworkContactAreaHandlerRegistrar;
    // 2. The upgrade manager owns the upgrader until the library unloads.
    ConcreteStrengthDocUpgraderRegistrar m_concreteStrengthDocUpgraderRegistrar;
    // 3. The panel node's icon path and label (translated now, once).
    OxDetailListModelViewDlgRefreshEventHandler::NodeConstants m_modelViewNodeConstants;
    // 4. The command registrars, in the order of registration, each at its place as its command
    //    is written: "OxDetailListExportParams", "OxDetailListExportSelectedElementParams",
    //    "OxCreatCivilConstructionDetailListCommand", "OxConstructionMachineryDetailListCommand",
    //    "OxCreatCustomizeDetailListCommand", "oxCreateDetailListConfigDialog",
    //    "oxCreateDetailListDisplayDialog", "OxCreatDoorAndWindowDetailListCommand",
    //    "OxCreatFormworkContactAreaDetailListCmd", "OxCreatTemporaryFacilityDetailListCommand",
    //    "oxExportDetailList", "oxRemoveDetailList".
    CommandRegistrar<OxDetailListExportParamsCommand> m_exportParamsCommandRegistrar{OxUiTableModuleName};
    CommandRegistrar<OxDetailListExportSelectedElementParamsCmd>
        m_exportSelectedElementParamsCommandRegistrar{OxUiTableModuleName};
    CommandRegistrar<OxCreateCivilConstructionDetailListCmd> m_civilConstructionCommandRegistrar{
        OxUiTableModuleName};
    CommandRegistrar<OxCreateConstructionMachineryDetailListCommand> m_constructionMachineryCommandRegistrar{
        OxUiTableModuleName};
    CommandRegistrar<OxCreateCustomizeDetailListCommand> m_customizeCommandRegistrar{OxUiTableModuleName};
    CommandRegistrar<OxCreateDetailListConfigDialogCmdBase> m_configDialogCommandRegistrar{
        OxUiTableModuleName};
    CommandRegistrar<OxCreateDetailListDisplayDialogCmd> m_displayDialogCommandRegistrar{OxUiTableModuleName};
    CommandRegistrar<OxCreateDoorOrWindowDetailListCommand> m_doorOrWindowCommandRegistrar{
        OxUiTableModuleName};
    CommandRegistrar<OxCreateFormworkContactAreaDetailListCmd> m_formworkContactAreaCommandRegistrar{
        OxUiTableModuleName};
    CommandRegistrar<OxCreateTemporaryFacilityDetailListCommand> m_temporaryFacilityCommandRegistrar{
        OxUiTableModuleName};
    CommandRegistrar<OxExportDetailListCmd> m_exportCommandRegistrar{OxUiTableModuleName};
    CommandRegistrar<OxRemoveDetailListCmd> m_removeCommandRegistrar{OxUiTableModuleName};
    // 5. Then the constants of the dialogs and the spreadsheet widget.
};

const OxUiDetailListLoadList s_loadList;

} // namespace
} // namespace ox
