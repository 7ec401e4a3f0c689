/*
 * Opens the create-list dialog modally over a template builder made for this run. ExecuteCommand
 * asks LogCommandUsage whether to go on, builds either a new configuration or one over the
 * template named in the parameters, lets CustomizeTemplateBuilder fill it and hands it to the
 * dialog. Derived commands change the two hooks, while the order of the steps stays here.
 */
#include "OxCreateDetailListConfigDialogCmdBase.h"

#include "IAction.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "UI/Command/OxDetailListCommandUtils.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"

#include <utility>

namespace ox
{
namespace
{

// Every builder the command makes is of the configurable kind.
constexpr int ConfigurableTemplateKind = 2;
// Goes with invalid ids for template and table; the edit mode takes both from the parameters.
constexpr int NewTemplateMode = 0;
constexpr int EditTemplateMode = 1;

} // namespace

OxCreateDetailListConfigDialogCmdBase::OxCreateDetailListConfigDialogCmdBase(const std::wstring& commandId)
    : RilpCommandBase(commandId, false)
{
}

tolv::OwnerPtr<tolv::IAction>
OxCreateDetailListConfigDialogCmdBase::ExecuteCommand(const tolv::CommandParameters& parameters)
{
    if (!LogCommandUsage())
        return nullptr;
    tolv::IDocument* pDoc = GetCurDocument();
    if (!pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return nullptr;
    }
    tolv::OwnerPtr<OxDetailListTemplateBuilder> opTemplateBuilder;
    if (parameters.empty())
    {
        opTemplateBuilder.reset(new OxDetailListTemplateBuilder(pDoc, ConfigurableTemplateKind,
                                                                NewTemplateMode, tolv::ElementId::InvalidID,
                                                                tolv::ElementId::InvalidID));
    }
    else
    {
        // Parameters that name no template are not meant for this command.
        if (parameters.find(DetailListTemplateIdParameter) == parameters.end())
            return nullptr;
        opTemplateBuilder.reset(new OxDetailListTemplateBuilder(
            pDoc, ConfigurableTemplateKind, EditTemplateMode,
            DetailListCommandUtils::GetElementIdParameter(parameters, DetailListTemplateIdParameter),
            DetailListCommandUtils::GetElementIdParameter(parameters, DetailListTableIdParameter)));
    }
    // Must come before the move below, after which opTemplateBuilder is empty. It runs in both
    // modes, so an override can also receive a builder over an existing template.
    CustomizeTemplateBuilder(opTemplateBuilder.get());
    OxCreateDetailListDlg dialog(std::move(opTemplateBuilder), pDoc, nullptr);
    dialog.exec();
    return nullptr;
}

void OxCreateDetailListConfigDialogCmdBase::CustomizeTemplateBuilder(
    OxDetailListTemplateBuilder* /*pTemplateBuilder*/)
{
}

bool OxCreateDetailListConfigDialogCmdBase::LogCommandUsage()
{
    return true;
}

} // namespace ox
