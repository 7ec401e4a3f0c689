/*
 * Drives a host session from loading the add-in to shutting down and turns the outcome into an
 * exit code. Between opening the model and saving it, WalkModuleCommands sends each enabled
 * command of one module to the runner for its kind. Those runners share RunCommand, which compares
 * the document's lists before and after the command and counts the dialogs m_accepter answered
 * meanwhile. Results go through Check, which prints them and remembers a failure. m_bExportViewer
 * and the save folder of the dialog provider are switched around a list command, so its viewer is
 * exported and the file can be checked.
 */
#include "OxSmokeRunner.h"

#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "ICommand.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElementBasicInformation.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IOxDetailListTable.h"
#include "OxHostMainWindow.h"
#include "OxHostSession.h"
#include "OxModelViewDlg.h"
#include "OxSelectedDetailList.h"
#include "OxSmokeDialogProvider.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

namespace ox
{
namespace
{

// The module whose commands are walked.
const std::wstring kModuleName = L"OxUiTable";
// The commands that create a detail list: the presets and the fixed templates.
const std::wstring kListCommands[] = {
    L"OxCreatCivilConstructionDetailListCommand", L"OxCreatDoorAndWindowDetailListCommand",
    L"OxCreatFormworkContactAreaDetailListCmd",   L"OxConstructionMachineryDetailListCommand",
    L"OxCreatTemporaryFacilityDetailListCommand",
};
// The command that shows a list again after its configuration was written.
const std::wstring kDisplayCommand = L"oxCreateDetailListDisplayDialog";
// The commands that act on the list selected in the model-view panel, and how many lists each
// takes away (the removal's question is confirmed).
const std::pair<std::wstring, std::size_t> kPanelCommands[] = {{L"oxExportDetailList", 0},
                                                               {L"oxRemoveDetailList", 1}};
// The viewer's export button (its object name is its text) and the module's answer to an export.
const char kExportButton[] = "导出明细表";
const std::wstring kExportDone = L"导出完成！";

// The limit for the wait after one command, and the number of quiet event rounds in a row that
// count as finished.
constexpr int kCommandTimeoutMs = 60000;
constexpr int kIdleRoundsNeeded = 5;

// Also asked after WaitUntilIdle, which returns nothing: a command that is still pending or still
// shows a dialog when the deadline passes fails its check through this.
bool IsIdle()
{
    return tolv::ICommandManager::Get()->GetPendingCommandCount() == 0 && !QApplication::activeModalWidget();
}

// Returns a pointer because 0 is a real answer: null means the command is not a panel command,
// while a pointer to 0 means it is one that removes no list. Callers test the pointer, not the
// number.
const std::size_t* PanelCommandRemovals(const std::wstring& commandId)
{
    for (const auto& command : kPanelCommands)
    {
        if (command.first == commandId)
            return &command.second;
    }
    return nullptr;
}

bool IsListCommand(const std::wstring& commandId)
{
    return std::find(std::begin(kListCommands), std::end(kListCommands), commandId) !=
           std::end(kListCommands);
}

// An .xls file begins as every compound document does.
bool IsSpreadsheetFile(const QFileInfo& file)
{
    static const QByteArray kCompoundFileSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    QFile content(file.absoluteFilePath());
    // A file shorter than the signature gives fewer bytes and so compares unequal.
    return file.isFile() && content.open(QIODevice::ReadOnly) &&
           content.read(kCompoundFileSignature.size()) == kCompoundFileSignature;
}

} // namespace

OxSmokeRunner::OxSmokeRunner(OxHostSession& session, const QString& exportFolder)
    : m_session(session), m_exportFolder(exportFolder)
{
    // The accepter calls this before it first answers a dialog, so the viewer is still open when
    // its export button is clicked.
    m_accepter.SetFirstLook([this](QWidget* modal) { ExportFromViewer(modal); });
}

// Returns 0 when all checks passed and 1 otherwise. A model that does not open ends the run at
// once, as the later steps need one; other failures are recorded and the run goes on, to report as
// much as it can.
int OxSmokeRunner::Run(const QString& modelPath)
{
    OxHostMainWindow* pWindow = m_session.GetMainWindow();
    QObject::connect(pWindow, &OxHostMainWindow::messageShown,
                     [](const QString& text) { std::printf("smoke: %s\n", text.toUtf8().constData()); });
    if (m_session.HasAddin())
        Check("load the add-in", m_session.LoadAddin());
    else
        std::printf("smoke: no add-in beside the executable; only opening and saving the model\n");
    if (!Check("open " + modelPath, pWindow->OpenModel(modelPath)))
        return 1;
    // The folder is made, and checked, when one was asked for. If that fails the name is cleared,
    // so the list commands still run but without their export checks; the run has already failed
    // by then.
    if (!m_exportFolder.isEmpty() &&
        !Check("make the export folder", QDir().mkpath(m_exportFolder), QDir(m_exportFolder).absolutePath()))
        m_exportFolder.clear();
    {
        // What the commands save besides the exports of the lists made goes into a folder of this run.
        QTemporaryDir scratch;
        // Without a temporary folder the name is empty, which makes the save dialogs cancel. The
        // provider is declared after the folder, so it is destroyed, and uninstalled, before the
        // folder is deleted.
        m_scratchFolder = scratch.isValid() ? scratch.path() : QString();
        OxSmokeDialogProvider dialogs(m_scratchFolder);
        WalkModuleCommands(dialogs);
    }
    SaveAndReopen();
    // Shut down before the warnings are counted, so those raised while closing the model and
    // unloading the add-in count too.
    m_session.Shutdown();
    const std::size_t warnings = tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size();
    Check("no developer warning", warnings == 0, QString::number(warnings) + " raised");
    std::printf("smoke: %s\n", m_bPassed ? "passed" : "FAILED");
    return m_bPassed ? 0 : 1;
}

// Hands back its condition, so a caller can report a step and branch on it in one expression. Once
// a step has failed, later successes do not turn m_bPassed true again.
bool OxSmokeRunner::Check(const QString& step, bool ok, const QString& detail)
{
    std::printf("smoke: %s: %s%s\n", step.toUtf8().constData(), ok ? "ok" : "FAILED",
                detail.isEmpty() ? "" : (" (" + detail + ")").toUtf8().constData());
    // Flushed at each step, so the output shows how far the run came if a command ends the
    // process.
    std::fflush(stdout);
    m_bPassed = m_bPassed && ok;
    return ok;
}

void OxSmokeRunner::WalkModuleCommands(OxSmokeDialogProvider& dialogs)
{
    tolv::ICommandManager* pManager = tolv::ICommandManager::Get();
    for (const std::wstring& commandId : pManager->GetCommandIds())
    {
        if (pManager->GetModuleName(commandId) != kModuleName)
            continue;
        const tolv::ICommand* pCommand = pManager->GetCommand(commandId);
        const QString step = "run " + QString::fromStdWString(commandId);
        // A disabled command is reported but not run. That is a failure for the commands in
        // kListCommands and a pass for the others.
        if (!pCommand || !pCommand->IsEnabled())
        {
            // A list command must be usable on an open model; any other may wait for its moment.
            Check(step, !IsListCommand(commandId), "disabled, not run");
            continue;
        }
        if (IsListCommand(commandId))
            RunListCommand(commandId, dialogs);
        else if (commandId == kDisplayCommand)
            RunDisplayCommand(commandId);
        else if (PanelCommandRemovals(commandId))
            RunPanelCommand(commandId);
        else
            RunOtherCommand(commandId);
    }
}

// Runs one command and measures its effect: the counters and the lists are read before it, and the
// differences are taken once the application is idle. The document pointer is fetched before the
// command and used again after it, so a command run here must leave that document open.
OxSmokeRunner::CommandRun OxSmokeRunner::RunCommand(const std::wstring& commandId,
                                                    const tolv::CommandParameters& parameters)
{
    const tolv::IDocument* pDoc = m_session.GetMainWindow()->GetDocument();
    const std::vector<TableKey> tablesBefore = GetTables(pDoc);
    const int answeredBefore = m_accepter.GetAcceptedCount();
    const int refusedBefore = m_accepter.GetRefusedCount();
    CommandRun run;
    run.ran = tolv::ICommandManager::Get()->ExecuteCommand(commandId, parameters);
    WaitUntilIdle();
    run.answered = m_accepter.GetAcceptedCount() - answeredBefore;
    run.refused = m_accepter.GetRefusedCount() - refusedBefore;
    const std::vector<TableKey> tablesAfter = GetTables(pDoc);
    // Compared by id alone, so a list the command renamed is not taken for a new one. Both vectors
    // must be sorted by id for set_difference, which GetTables sees to.
    const auto byId = [](const TableKey& a, const TableKey& b) { return std::get<0>(a) < std::get<0>(b); };
    std::set_difference(tablesAfter.begin(), tablesAfter.end(), tablesBefore.begin(), tablesBefore.end(),
                        std::back_inserter(run.newTables), byId);
    // The lists left are those kept plus the new ones, so what is missing was removed. With 3
    // before, 1 new and 3 after, 3 + 1 - 3 = 1 was removed.
    run.removedTables = tablesBefore.size() + run.newTables.size() - tablesAfter.size();
    return run;
}

QString OxSmokeRunner::RunDetail(const CommandRun& run)
{
    QString detail = QString("%1 dialog(s) answered, %2 refused, %3 new list(s)")
                         .arg(run.answered)
                         .arg(run.refused)
                         .arg(static_cast<qulonglong>(run.newTables.size()));
    if (run.removedTables > 0)
        detail += QString(", %1 removed").arg(static_cast<qulonglong>(run.removedTables));
    return detail;
}

bool OxSmokeRunner::RunListCommand(const std::wstring& commandId, OxSmokeDialogProvider& dialogs)
{
    // The provider keeps the paths and messages of the whole walk; these counts mark where the
    // ones of this command begin.
    const std::size_t savedBefore = dialogs.GetSavedPaths().size();
    const std::size_t messagesBefore = dialogs.GetMessages().size();
    m_bExportViewer = !m_exportFolder.isEmpty();
    dialogs.SetSaveFolder(m_bExportViewer ? m_exportFolder : m_scratchFolder);
    const CommandRun run = RunCommand(commandId, tolv::CommandParameters());
    // Switched back right after the command, so viewers opened by later commands are not exported
    // and their files go to the scratch folder.
    m_bExportViewer = false;
    dialogs.SetSaveFolder(m_scratchFolder);
    // A list command must leave exactly one new list, remove none and have no dialog refused. The
    // export is looked at only after that holds.
    const bool made =
        Check("run " + QString::fromStdWString(commandId),
              run.ran && IsIdle() && run.refused == 0 && run.newTables.size() == 1 && run.removedTables == 0,
              RunDetail(run));
    if (!made || m_exportFolder.isEmpty())
        return made;
    return CheckExports(commandId, run, dialogs, savedBefore, messagesBefore);
}

bool OxSmokeRunner::CheckExports(const std::wstring& commandId, const CommandRun& run,
                                 const OxSmokeDialogProvider& dialogs, std::size_t savedBefore,
                                 std::size_t messagesBefore)
{
    const std::vector<QString> saved(dialogs.GetSavedPaths().begin() + static_cast<long>(savedBefore),
                                     dialogs.GetSavedPaths().end());
    const std::vector<std::wstring> messages(
        dialogs.GetMessages().begin() + static_cast<long>(messagesBefore), dialogs.GetMessages().end());
    const QString step = "export the list of " + QString::fromStdWString(commandId);
    // One saved file is expected for each new list. The caller comes here with exactly one new
    // list, so past this test there is a first path to read.
    if (saved.size() != run.newTables.size())
        return Check(step, false, QString::number(saved.size()) + " file(s) asked for");
    const QFileInfo file(saved.front());
    const bool reported = std::find(messages.begin(), messages.end(), kExportDone) != messages.end();
    // Both signs are needed: the file must start like a spreadsheet, and the module must have
    // reported success among this command's messages.
    return Check(step, IsSpreadsheetFile(file) && reported,
                 QString("%1, %2 bytes%3")
                     .arg(file.absoluteFilePath())
                     .arg(file.exists() ? file.size() : 0)
                     .arg(reported ? "" : ", no \"导出完成！\""));
}

bool OxSmokeRunner::RunDisplayCommand(const std::wstring& commandId)
{
    const QString step = "run " + QString::fromStdWString(commandId);
    const tolv::IDocument* pDoc = m_session.GetMainWindow()->GetDocument();
    const std::vector<TableKey> tables = GetTables(pDoc);
    tolv::CommandParameters parameters;
    // With no list in the document the command still runs, with empty parameters, and is then
    // expected to open no dialog.
    if (!tables.empty())
    {
        // The newest list, as the create dialog hands it over after editing it.
        const tolv::ElementId tableId(std::get<0>(tables.back()));
        // GetTables sorts by id, so the last entry has the highest id and is taken as the newest
        // list.
        const IOxDetailListTable* pTable = IOxDetailListTable::Get(pDoc->GetElement(tableId));
        if (!pTable)
            return Check(step, false, "the newest list is no table");
        parameters[L"DetailListTemplateId"] = pTable->GetTemplateId().AsInt64();
        parameters[L"DetailListTableId"] = tableId.AsInt64();
    }
    const CommandRun run = RunCommand(commandId, parameters);
    // Without a list it has nothing to show; with one it shows it in its viewer.
    const int viewersExpected = tables.empty() ? 0 : 1;
    // Showing a list must not change the document: one answered dialog when there is a list, and
    // no list made or removed.
    return Check(step,
                 run.ran && IsIdle() && run.refused == 0 && run.answered == viewersExpected &&
                     run.newTables.empty() && run.removedTables == 0,
                 RunDetail(run));
}

bool OxSmokeRunner::RunOtherCommand(const std::wstring& commandId)
{
    const CommandRun run = RunCommand(commandId, tolv::CommandParameters());
    // The effect of these commands is not known here, so refused dialogs and changed lists are
    // printed in the detail but do not fail the step.
    return Check("run " + QString::fromStdWString(commandId), run.ran && IsIdle(), RunDetail(run));
}

bool OxSmokeRunner::RunPanelCommand(const std::wstring& commandId)
{
    const QString step = "run " + QString::fromStdWString(commandId);
    // The panel commands act on the selection, so without one the command is not run; the failed
    // selection is what gets reported.
    if (!Check("select the newest list in the panel for " + QString::fromStdWString(commandId),
               SelectNewestListInPanel()))
        return false;
    const CommandRun run = RunCommand(commandId, tolv::CommandParameters());
    // The removals must match the command's entry in kPanelCommands exactly: 1 for
    // oxRemoveDetailList, 0 for oxExportDetailList. The pointer is not null here, since
    // WalkModuleCommands calls this method just for commands found in that table.
    return Check(step,
                 run.ran && IsIdle() && run.refused == 0 && run.newTables.empty() &&
                     run.removedTables == *PanelCommandRemovals(commandId),
                 RunDetail(run));
}

bool OxSmokeRunner::SelectNewestListInPanel()
{
    const std::vector<TableKey> tables = GetTables(m_session.GetMainWindow()->GetDocument());
    OxModelViewDlg* pPanel = m_session.GetMainWindow()->GetModelViewDlg();
    QTreeWidget* pTree = pPanel ? pPanel->GetTreeWidget() : nullptr;
    if (tables.empty() || !pTree)
        return false;
    // The panel lists what the module's refresh handler finds in the document now.
    pPanel->SetNeedRefresh(true);
    // Done before the search, because lists made by earlier commands may not have an item in the
    // tree yet.
    pPanel->Refresh();
    const qlonglong newestId = std::get<0>(tables.back());
    for (QTreeWidgetItemIterator it(pTree); *it; ++it)
    {
        if ((*it)->data(0, OxSelectedDetailList::ElementIdRole).toLongLong() == newestId)
        {
            // OxSelectedDetailList accepts exactly one selected item, so an older selection has to
            // go first.
            pTree->clearSelection();
            pTree->setCurrentItem(*it);
            (*it)->setSelected(true);
            return true;
        }
    }
    return false;
}

void OxSmokeRunner::ExportFromViewer(QWidget* modal)
{
    if (!m_bExportViewer)
        return;
    // Found by object name at any depth of the dialog; a dialog without such a button is left as
    // it is. click() calls directly connected slots before it returns, so an export done there is
    // finished before the accepter answers the viewer.
    if (auto* pButton = modal->findChild<QPushButton*>(QString::fromUtf8(kExportButton)))
        pButton->click();
}

// Saves the model to a temporary file, opens that file in the window and compares the lists.
// Saving goes straight to the document manager with a path of its own, so the window's save dialog
// takes no part.
bool OxSmokeRunner::SaveAndReopen()
{
    OxHostMainWindow* pWindow = m_session.GetMainWindow();
    QTemporaryDir folder;
    if (!folder.isValid())
        return Check("make a temporary folder", false, QDir::tempPath() + ": " + folder.errorString());
    const QString path = QDir(folder.path()).filePath("smoke.oxmodel");
    // The keys are copies of ids and names, not pointers, so they can still be compared after
    // CloseModel has closed the document.
    const std::vector<TableKey> tablesBefore = GetTables(pWindow->GetDocument());
    std::wstring errorMessage;
    // Saved before the message is read: the arguments of one call come in no given order.
    const bool saved = tolv::IDocumentManager::Get()->SaveDocument(pWindow->GetDocument(),
                                                                   path.toStdWString(), errorMessage);
    if (!Check("save to a temporary file", saved, QString::fromStdWString(errorMessage)))
        return false;
    // Closed first, as a user closes a model before opening it again: a large model is not
    // held twice.
    pWindow->CloseModel();
    if (!Check("reopen the saved file", pWindow->OpenModel(path)))
        return false;
    // Ids, type names and names must all match. A list that comes back without its external object
    // has an empty type name and so differs from its earlier key.
    return Check("every detail list found again", GetTables(pWindow->GetDocument()) == tablesBefore,
                 QString::number(tablesBefore.size()) + " list(s)");
}

// Collects one key for each detail list: id, type name, name. The id comes first, so sorting the
// tuples orders them by id; RunCommand, the search for the newest list and the comparison after
// reopening rely on this order. Without a document the result is empty.
std::vector<OxSmokeRunner::TableKey> OxSmokeRunner::GetTables(const tolv::IDocument* pDoc)
{
    std::vector<TableKey> tables;
    if (!pDoc)
        return tables;
    for (const tolv::IElement* pElement :
         pDoc->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW))
    {
        // An element that is not generic, or has no external object, is still listed, with an
        // empty type name, so the counts stay complete.
        auto pGeneric = tolv::quick_cast<tolv::IGenericElement>(pElement);
        const tolv::IExternalObject* pObject = pGeneric ? pGeneric->GetExternalObject() : nullptr;
        const tolv::IElementBasicInformation* pInfo = pElement->GetBasicInformation();
        tables.emplace_back(pElement->GetElementId().AsInt64(),
                            pObject ? pObject->GetTypeName() : std::string(),
                            pInfo ? pInfo->GetName() : std::wstring());
    }
    std::sort(tables.begin(), tables.end());
    return tables;
}

void OxSmokeRunner::WaitUntilIdle()
{
    // Idle for a few rounds in a row: a queued command may open a dialog after a quiet moment.
    QDeadlineTimer deadline(kCommandTimeoutMs);
    int idleRounds = 0;
    while (idleRounds < kIdleRoundsNeeded && !deadline.hasExpired())
    {
        // A modal dialog run from a queued command has its own event loop inside this call; the
        // accepter's timer still fires there and answers it, which lets the call return.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        // One busy round starts the count again: after four idle rounds and a busy one, five more
        // idle rounds are needed.
        idleRounds = IsIdle() ? idleRounds + 1 : 0;
    }
}

} // namespace ox
