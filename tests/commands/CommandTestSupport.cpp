/*
 * Observes a command from outside: the transactions it commits, the detail-list tables they leave,
 * the viewer it opens and the warnings it raises. CommandTest joins these up: its constructor
 * makes the document current, hooks the commit log onto it and then empties the warnings and
 * recorded actions. From then on a commit runs CommitRecorder, which appends a snapshot from
 * TablesOf to the vector the test reads. RunSeeingViewer runs a command with a modal watcher in
 * place and returns what the viewer showed.
 */
#include "CommandTestSupport.h"

#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElement.h"
#include "IEndOfTransactionProcessor.h"
#include "IOxDetailListTable.h"
#include "IUserTransaction.h"
#include "ModalDialogDriver.h"
#include "PexClientUtil.h"
#include "RegisterSheetControls.h"
#include "UI/Dlg/OxDetailListWidget.h"
#include "UI/Dlg/OxDetailListWidgetOperaterDlg.h"
#include "UserTransactionUtils.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <ostream>

namespace commandtest
{
namespace
{

// Writes into the vector of a CommitLog by reference, so that log must outlive the document that
// holds this processor.
class CommitRecorder : public tolv::IEndOfTransactionProcessor
{
public:
    CommitRecorder(tolv::IDocument* pDoc, std::vector<CommitRecord>& commits)
        : m_pDoc(pDoc), m_commits(commits)
    {
    }
    tolv::Int64 GetId() const override { return m_id; }
    void Execute() override
    {
        CommitRecord record;
        // The name is asked for here, while the document still counts as being in the transaction.
        tolv::IUserTransaction::IsInUserTransaction(m_pDoc, &record.transactionName);
        record.tables = TablesOf(m_pDoc);
        m_commits.push_back(record);
    }

private:
    tolv::IDocument* m_pDoc;
    std::vector<CommitRecord>& m_commits;
    tolv::Int64 m_id = GenerateId();
};

} // namespace

bool TableState::operator==(const TableState& other) const
{
    return id == other.id && templateId == other.templateId && name == other.name &&
           rowCount == other.rowCount;
}

void PrintTo(const TableState& state, std::ostream* os)
{
    *os << "table " << state.id << " of template " << state.templateId << " \""
        << QString::fromStdWString(state.name).toStdString() << "\" with " << state.rowCount << " rows";
}

std::vector<TableState> TablesOf(const tolv::IDocument* pDoc)
{
    std::vector<TableState> tables;
    for (tolv::IElement* pElement :
         pDoc->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW))
    {
        // Element pointers are not kept, only copied values, so a record stays readable after the
        // tables change or go.
        const ox::IOxDetailListTable* pTable = ox::IOxDetailListTable::Get(pElement);
        if (pTable)
            tables.push_back({pTable->GetElementId().AsInt64(), pTable->GetTemplateId().AsInt64(),
                              pTable->GetName(), pTable->GetRowCount()});
    }
    return tables;
}

void CommitLog::Watch(tolv::IDocument* pDoc)
{
    tolv::UserTransactionUtils::AddEndOfProcessorAfterRegenerateAll(
        pDoc, tolv::OwnerPtr<tolv::IEndOfTransactionProcessor>(new CommitRecorder(pDoc, m_commits)));
}

std::optional<ViewerSeen> RunSeeingViewer(tolv::IDocument* pDoc, const std::function<void()>& run)
{
    constexpr int TimeoutMs = 200;
    std::optional<ViewerSeen> seen;
    bool watching = true;
    // The watcher has to be in place before run(), which may not return until its modal window is
    // closed.
    oxtest::WhenModalShown(
        [&](QWidget* modal)
        {
            watching = false;
            // Another kind of modal is closed as well but leaves `seen` empty.
            auto* pViewer = qobject_cast<ox::OxDetailListWidgetOperaterDlg*>(modal);
            if (pViewer)
            {
                auto* pWidget = pViewer->findChild<ox::OxDetailListWidget*>();
                seen =
                    ViewerSeen{pViewer->windowTitle(), pWidget ? pWidget->GetCellString(1, 1, 0) : QString(),
                               tolv::IUserTransaction::IsInUserTransaction(pDoc, nullptr)};
                // A picture of the list as the user sees it, on request.
                if (qEnvironmentVariableIsSet("OX_GRAB_DIR"))
                    pViewer->grab().save(
                        QDir(qEnvironmentVariable("OX_GRAB_DIR")).filePath(seen->titleCell + ".png"));
            }
            // Closing the window lets a blocked run() go on.
            modal->close();
        },
        TimeoutMs, [&]() { watching = false; });
    run();
    // A watcher that found no window runs out here, so that it cannot meet a later test's.
    while (watching)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return seen;
}

std::vector<std::wstring> WarningMessages()
{
    std::vector<std::wstring> messages;
    for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
        messages.push_back(warning.message);
    return messages;
}

CommandTest::CommandTest()
{
    // The clearing comes last, so that nothing raised by the setup itself counts against a test.
    // m_commits is declared before m_document and so is destroyed after it, as the log requires.
    oxsheet::RegisterSheetControls();
    tolv::IDocumentManager::Get()->ActivateDocument(m_document.Get());
    m_commits.Watch(m_document.Get());
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    pex::PexClientUtil::ClearRecordedActions();
}

CommandTest::~CommandTest()
{
    // Commands sent by a test run now, not in the next one.
    QApplication::processEvents();
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
}

} // namespace commandtest
