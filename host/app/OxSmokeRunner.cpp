#include "OxSmokeRunner.h"

#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElementBasicInformation.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "OxHostMainWindow.h"
#include "OxHostSession.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace ox
{
namespace
{

// The commands that create a detail list, presets first, then the fixed templates.
const std::wstring kListCommands[] = {
    L"OxCreatCivilConstructionDetailListCommand", L"OxCreatDoorAndWindowDetailListCommand",
    L"OxCreatFormworkContactAreaDetailListCmd",   L"OxConstructionMachineryDetailListCommand",
    L"OxCreatTemporaryFacilityDetailListCommand",
};

constexpr int kCommandTimeoutMs = 60000;
constexpr int kIdleRoundsNeeded = 5;

bool IsIdle()
{
    return tolv::ICommandManager::Get()->GetPendingCommandCount() == 0 && !QApplication::activeModalWidget();
}

} // namespace

OxSmokeRunner::OxSmokeRunner(OxHostSession& session) : m_session(session) {}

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
    for (const std::wstring& commandId : kListCommands)
        if (tolv::ICommandManager::Get()->GetCommand(commandId))
            RunListCommand(commandId);
    SaveAndReopen();
    m_session.Shutdown();
    const std::size_t warnings = tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size();
    Check("no developer warning", warnings == 0, QString::number(warnings) + " raised");
    std::printf("smoke: %s\n", m_bPassed ? "passed" : "FAILED");
    return m_bPassed ? 0 : 1;
}

bool OxSmokeRunner::Check(const QString& step, bool ok, const QString& detail)
{
    std::printf("smoke: %s: %s%s\n", step.toUtf8().constData(), ok ? "ok" : "FAILED",
                detail.isEmpty() ? "" : (" (" + detail + ")").toUtf8().constData());
    std::fflush(stdout);
    m_bPassed = m_bPassed && ok;
    return ok;
}

bool OxSmokeRunner::RunListCommand(const std::wstring& commandId)
{
    const tolv::IDocument* pDoc = m_session.GetMainWindow()->GetDocument();
    const std::size_t tablesBefore = GetTables(pDoc).size();
    const int answeredBefore = m_accepter.GetAcceptedCount();
    const int refusedBefore = m_accepter.GetRefusedCount();
    const bool ran = tolv::ICommandManager::Get()->ExecuteCommand(commandId, tolv::CommandParameters());
    WaitUntilIdle();
    const std::size_t tablesAfter = GetTables(pDoc).size();
    const QString detail =
        QString("%1 dialog(s) answered, %2 refused, %3 new list(s)")
            .arg(m_accepter.GetAcceptedCount() - answeredBefore)
            .arg(m_accepter.GetRefusedCount() - refusedBefore)
            .arg(static_cast<long long>(tablesAfter) - static_cast<long long>(tablesBefore));
    return Check("run " + QString::fromStdWString(commandId),
                 ran && IsIdle() && m_accepter.GetRefusedCount() == refusedBefore &&
                     tablesAfter == tablesBefore + 1,
                 detail);
}

bool OxSmokeRunner::SaveAndReopen()
{
    OxHostMainWindow* pWindow = m_session.GetMainWindow();
    QTemporaryDir folder;
    if (!folder.isValid())
        return Check("make a temporary folder", false, QDir::tempPath() + ": " + folder.errorString());
    const QString path = QDir(folder.path()).filePath("smoke.oxmodel");
    const std::vector<TableKey> tablesBefore = GetTables(pWindow->GetDocument());
    std::wstring errorMessage;
    if (!Check("save to a temporary file",
               tolv::IDocumentManager::Get()->SaveDocument(pWindow->GetDocument(), path.toStdWString(),
                                                           errorMessage),
               QString::fromStdWString(errorMessage)))
        return false;
    if (!Check("reopen the saved file", pWindow->OpenModel(path)))
        return false;
    return Check("every detail list found again", GetTables(pWindow->GetDocument()) == tablesBefore,
                 QString::number(tablesBefore.size()) + " list(s)");
}

std::vector<OxSmokeRunner::TableKey> OxSmokeRunner::GetTables(const tolv::IDocument* pDoc)
{
    std::vector<TableKey> tables;
    if (!pDoc)
        return tables;
    for (const tolv::IElement* pElement :
         pDoc->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW))
    {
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
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        idleRounds = IsIdle() ? idleRounds + 1 : 0;
    }
}

} // namespace ox
