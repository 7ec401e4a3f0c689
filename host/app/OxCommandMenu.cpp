/*
 * Fills a menu from the command manager and runs the entry chosen. Entries hold only a command's
 * identifier, not its pointer; RunCommand looks the command up again, since it may have gone or
 * been disabled after the menu opened. FindAction finds an entry by the same identifier, kept as a
 * property on the action.
 */
#include "OxCommandMenu.h"

#include "ICommand.h"
#include "ICommandManager.h"
#include "IJournalCommandData.h"
#include "JournalUtils.h"
#include "OxCommandLabels.h"
#include "RilpCommandBase.h"

namespace ox
{
namespace
{

constexpr const char* kCommandIdProperty = "oxCommandId";

void RecordInJournalWhenAsked(const tolv::ICommand* pCommand)
{
    // Commands that do not derive from RilpCommandBase are not recorded here.
    auto pRilpCommand = dynamic_cast<const RilpCommandBase*>(pCommand);
    if (!pRilpCommand || !pRilpCommand->IsRecordedInJournal())
        return;
    tolv::OwnerPtr<tolv::IJournalCommandData> opData = tolv::IJournalCommandData::Create();
    opData->SetCommandId(pCommand->GetCommandId());
    tolv::JournalUtils::RecordCommand(std::move(opData));
}

} // namespace

OxCommandMenu::OxCommandMenu(const QString& title, QWidget* parent) : QMenu(title, parent)
{
    connect(this, &QMenu::aboutToShow, this, &OxCommandMenu::Rebuild);
}

void OxCommandMenu::Rebuild()
{
    // Deletes the entries of the last opening, so a pointer got from FindAction does not outlast a
    // rebuild.
    clear();
    tolv::ICommandManager* pManager = tolv::ICommandManager::Get();
    if (!pManager)
        return;
    for (const std::wstring& commandId : pManager->GetCommandIds())
    {
        const tolv::ICommand* pCommand = pManager->GetCommand(commandId);
        if (!pCommand)
            continue;
        QAction* pAction = addAction(OxCommandLabels::GetLabel(commandId));
        pAction->setProperty(kCommandIdProperty, QString::fromStdWString(commandId));
        pAction->setToolTip(QString::fromStdWString(commandId));
        pAction->setEnabled(pCommand->IsEnabled());
        pAction->setVisible(pCommand->IsVisible());
        // `commandId` is captured by value because the loop variable is gone when the action
        // fires.
        connect(pAction, &QAction::triggered, this, [this, commandId]() { RunCommand(commandId); });
    }
    if (actions().isEmpty())
        addAction(QString::fromUtf8("（没有可用的命令）"))->setEnabled(false);
}

QAction* OxCommandMenu::FindAction(const std::wstring& commandId) const
{
    const QString id = QString::fromStdWString(commandId);
    for (QAction* pAction : actions())
        if (pAction->property(kCommandIdProperty).toString() == id)
            return pAction;
    return nullptr;
}

void OxCommandMenu::RunCommand(const std::wstring& commandId)
{
    tolv::ICommandManager* pManager = tolv::ICommandManager::Get();
    const tolv::ICommand* pCommand = pManager ? pManager->GetCommand(commandId) : nullptr;
    if (!pCommand || !pCommand->IsEnabled())
    {
        emit commandFailed(QString::fromStdWString(commandId));
        return;
    }
    // Recorded before the run, so a command whose execution then fails has its journal entry too.
    RecordInJournalWhenAsked(pCommand);
    if (!pManager->ExecuteCommand(commandId, tolv::CommandParameters()))
        emit commandFailed(QString::fromStdWString(commandId));
}

} // namespace ox
