/*
 * Lets the user pick an XML file and has the catalogue written to it. ExecuteCommand passes an
 * empty list, which stands for the whole catalogue, while the static ExportToChosenFile also takes
 * a list from another command, so both exports share one dialog and one failure message. The work
 * is finished when ExecuteCommand returns, so it hands back no action.
 */
#include "OxDetailListExportParamsCommand.h"

#include "CmdStatusUtils.h"
#include "FilePath.h"
#include "IAction.h"
#include "OxDetailListCategoryOfParameters.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "RilpUiPlatformUtils.h"
#include "UiCommonDialog.h"

namespace ox
{

OxDetailListExportParamsCommand::OxDetailListExportParamsCommand()
    : RilpCommandBase(L"OxDetailListExportParams", true)
{
}

bool OxDetailListExportParamsCommand::IsEnabled() const
{
    return RilpCommandBase::IsEnabled() && CmdStatusUtils::IsInProjectEnvironment() &&
           !CmdStatusUtils::IsInEditMode();
}

tolv::OwnerPtr<tolv::IAction> OxDetailListExportParamsCommand::ExecuteCommand(const tolv::CommandParameters&)
{
    tolv::IDocument* pDoc = GetCurDocument();
    if (!pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return nullptr;
    }
    ExportToChosenFile(pDoc, {});
    return nullptr;
}

void OxDetailListExportParamsCommand::ExportToChosenFile(
    tolv::IDocument* pDoc, const std::vector<OxDetailListCategoryInfo>& categories)
{
    const std::wstring documentsFolder = RilpUiPlatformUtils::GetDefaultUserDocumentsPath();
    // The dialog's default path is built from this folder; without it the export ends with no
    // message.
    if (documentsFolder.empty())
        return;
    const std::wstring title = OxUiTableTr(L"导出所有参数");
    const std::wstring path = tolv::UiCommonDialog::ShowSaveFileDialog(
        title, tolv::FilePath::Combine(documentsFolder, L"DetailListParams"), OxUiTableTr(L"XML文件(*.XML)"),
        std::wstring());
    // No path chosen ends the run before the catalogue is read.
    if (path.empty())
        return;
    // The catalogue is read anew for each export, so a changed catalogue file takes effect on the
    // next run.
    const OxDetailListCategoryOfParameters catalogue;
    std::wstring reason;
    if (!catalogue.SaveCategoryOfParamsToXML(pDoc, path, categories, &reason))
        tolv::UiCommonDialog::ShowMessageBox(title, OxUiTableTr(L"参数导出失败：") + reason,
                                             tolv::UiCommonDialog::OkOnly);
}

} // namespace ox
