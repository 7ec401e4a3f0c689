/*
 * Fills the command menu afresh at each opening and runs the command behind a chosen entry.
 * Rebuild walks a fixed table of groups and then the remaining registered commands, and AddEntry
 * turns each id into an action whose state is taken at that moment. An action keeps only its
 * command id and target, so RunCommand looks the command up and tests everything again before
 * executing it. The selected list is likewise resolved in the current document each time it is
 * needed.
 */
#include "OxCommandMenu.h"

#include "ICommand.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IJournalCommandData.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "ISelection.h"
#include "JournalUtils.h"
#include "OxCommandLabels.h"
#include "OxSelectedDetailList.h"
#include "RilpCommandBase.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ox
{
namespace
{

// AddEntry stores the command id under this key and FindAction compares it, so an entry can be
// found whatever its label says.
constexpr const char* kCommandIdProperty = "oxCommandId";

void RecordInJournalWhenAsked(const tolv::ICommand* pCommand)
{
    auto pRilpCommand = dynamic_cast<const RilpCommandBase*>(pCommand);
    // A command not derived from RilpCommandBase fails the cast and goes unrecorded, like one that
    // declines recording.
    if (!pRilpCommand || !pRilpCommand->IsRecordedInJournal())
        return;
    tolv::OwnerPtr<tolv::IJournalCommandData> opData = tolv::IJournalCommandData::Create();
    opData->SetCommandId(pCommand->GetCommandId());
    tolv::JournalUtils::RecordCommand(std::move(opData));
}

const IOxDetailListTable* TableOf(const tolv::ElementId& tableId)
{
    tolv::IDocument* pDoc = tolv::IDocumentManager::Get()->GetCurrentDocument();
    if (tableId == tolv::ElementId::InvalidID || !pDoc)
        return nullptr;
    return IOxDetailListTable::Get(pDoc->GetElement(tableId));
}

// Lists made in the configuration dialog have a template type; the fixed lists have none, and
// their viewer offers no way back to the dialog either.
bool IsConfigurable(const IOxDetailListTable& table)
{
    // The document is used without a null test: callers pass a table that TableOf has just
    // returned, which it does only while there is a current document.
    const tolv::IDocument* pDoc = tolv::IDocumentManager::Get()->GetCurrentDocument();
    auto* pGeneric = tolv::quick_cast<tolv::IGenericElement>(pDoc->GetElement(table.GetTemplateId()));
    auto* pTemplate =
        pGeneric ? dynamic_cast<const IOxDetailListTemplate*>(pGeneric->GetExternalObject()) : nullptr;
    return pTemplate && pTemplate->GetTemplateType() != 0;
}

} // namespace

OxCommandMenu::OxCommandMenu(const QString& title, QWidget* parent) : QMenu(title, parent)
{
    connect(this, &QMenu::aboutToShow, this, &OxCommandMenu::Rebuild);
}

void OxCommandMenu::Rebuild()
{
    using Group = std::vector<std::pair<const wchar_t*, Target>>;
    // The order here is the order in the menu. An id that is not registered adds no entry, so the
    // table may list commands of an add-in that is not loaded.
    static const Group groups[] = {
        {{L"OxCreatCivilConstructionDetailListCommand", Target::Document},
         {L"OxCreatDoorAndWindowDetailListCommand", Target::Document},
         {L"OxCreatFormworkContactAreaDetailListCmd", Target::Document},
         {L"OxConstructionMachineryDetailListCommand", Target::Document},
         {L"OxCreatTemporaryFacilityDetailListCommand", Target::Document},
         {L"OxCreatCustomizeDetailListCommand", Target::Document}},
        {{L"oxCreateDetailListDisplayDialog", Target::ListInParameters},
         {L"oxCreateDetailListConfigDialog", Target::ConfigurableListInParameters},
         {L"oxExportDetailList", Target::ListInPanel},
         {L"oxRemoveDetailList", Target::ListInPanel}},
        {{L"OxDetailListExportParams", Target::Document},
         {L"OxDetailListExportSelectedElementParams", Target::SelectedElements}},
    };
    // This deletes the actions made by the previous Rebuild, so a pointer from FindAction must not
    // be kept across it.
    clear();
    const tolv::ICommandManager* pManager = tolv::ICommandManager::Get();
    // Starts as the full list of registered ids; each grouped id is struck out below, which leaves
    // the commands that belong to no group.
    std::vector<std::wstring> others = pManager ? pManager->GetCommandIds() : std::vector<std::wstring>();
    // The menu shows no separator at its ends nor two in a row.
    for (const Group& group : groups)
    {
        addSeparator();
        for (const auto& [commandId, target] : group)
        {
            AddEntry(commandId, target);
            others.erase(std::remove(others.begin(), others.end(), commandId), others.end());
        }
    }
    addSeparator();
    for (const std::wstring& commandId : others)
        AddEntry(commandId, Target::Document);
    const QList<QAction*> entries = actions();
    // The separators are always added, so an empty menu shows as separators alone, not as an empty
    // action list. Without a command manager, for example, there are four separators and no entry,
    // and the disabled placeholder is added.
    if (std::all_of(entries.begin(), entries.end(),
                    [](const QAction* pAction) { return pAction->isSeparator(); }))
        addAction(QString::fromUtf8("（没有可用的命令）"))->setEnabled(false);
}

void OxCommandMenu::AddEntry(const std::wstring& commandId, Target target)
{
    const tolv::ICommandManager* pManager = tolv::ICommandManager::Get();
    const tolv::ICommand* pCommand = pManager ? pManager->GetCommand(commandId) : nullptr;
    if (!pCommand)
        return;
    QAction* pAction = addAction(OxCommandLabels::GetLabel(commandId));
    pAction->setProperty(kCommandIdProperty, QString::fromStdWString(commandId));
    pAction->setToolTip(QString::fromStdWString(commandId));
    pAction->setEnabled(pCommand->IsEnabled() && IsAvailable(target));
    pAction->setVisible(pCommand->IsVisible());
    // The id is captured by value because the caller's string may be a temporary that is gone
    // before the click. The command pointer is not captured; RunCommand fetches it again.
    connect(pAction, &QAction::triggered, this,
            [this, commandId, target]() { RunCommand(commandId, target); });
}

QAction* OxCommandMenu::FindAction(const std::wstring& commandId) const
{
    const QString id = QString::fromStdWString(commandId);
    for (QAction* pAction : actions())
        if (!pAction->isSeparator() && pAction->property(kCommandIdProperty).toString() == id)
            return pAction;
    return nullptr;
}

bool OxCommandMenu::IsAvailable(Target target)
{
    switch (target)
    {
    case Target::ListInParameters:
    case Target::ListInPanel:
        return TableOf(OxSelectedDetailList::GetTableId()) != nullptr;
    case Target::ConfigurableListInParameters:
    {
        const IOxDetailListTable* pTable = TableOf(OxSelectedDetailList::GetTableId());
        return pTable && IsConfigurable(*pTable);
    }
    case Target::SelectedElements:
        return !tolv::ISelection::Get()->GetGraphicsNodeReferences().empty();
    // Nothing needs to be selected here, so the command's own IsEnabled alone decides.
    case Target::Document:
        break;
    }
    return true;
}

// Returns true with the parameters untouched for targets that need none, and false only when the
// selected list can no longer be found. A list with id 34 made from template 12 gives
// DetailListTemplateId 12 and DetailListTableId 34.
bool OxCommandMenu::MakeParameters(Target target, tolv::CommandParameters& parameters)
{
    if (target != Target::ListInParameters && target != Target::ConfigurableListInParameters)
        return true;
    const tolv::ElementId tableId = OxSelectedDetailList::GetTableId();
    const IOxDetailListTable* pTable = TableOf(tableId);
    if (!pTable)
        return false;
    parameters[L"DetailListTemplateId"] = pTable->GetTemplateId().AsInt64();
    parameters[L"DetailListTableId"] = tableId.AsInt64();
    return true;
}

void OxCommandMenu::RunCommand(const std::wstring& commandId, Target target)
{
    tolv::ICommandManager* pManager = tolv::ICommandManager::Get();
    const tolv::ICommand* pCommand = pManager ? pManager->GetCommand(commandId) : nullptr;
    tolv::CommandParameters parameters;
    // The order matters: the null test guards IsEnabled, and the parameters are filled only once
    // the command is known to be enabled and its target available.
    if (!pCommand || !pCommand->IsEnabled() || !IsAvailable(target) || !MakeParameters(target, parameters))
    {
        emit commandFailed(QString::fromStdWString(commandId));
        return;
    }
    // Recorded before execution, so a command that then fails is still in the journal, while one
    // refused above is not.
    RecordInJournalWhenAsked(pCommand);
    if (!pManager->ExecuteCommand(commandId, parameters))
        emit commandFailed(QString::fromStdWString(commandId));
}

} // namespace ox
