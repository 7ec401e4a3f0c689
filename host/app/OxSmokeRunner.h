#pragma once

#include "CommandParameters.h"
#include "ElementId.h"
#include "OxModalAutoAccepter.h"

#include <QString>

#include <string>
#include <tuple>
#include <vector>

namespace tolv
{
class IDocument;
}

namespace ox
{

class OxHostSession;
class OxSmokeDialogProvider;

// The start-up check: opens a model, loads the add-in and walks every command the add-in
// registered, in the order of registration, answering every dialog with OK: each preset and
// fixed-template command must make one list, the display command shows the newest list again,
// any other command must run and settle. Given an export folder, each list made is exported
// from its viewer into it. Then it saves to a temporary file and reopens it. Each step prints
// its outcome; the run passes only when every step did what it should and no developer warning
// was raised.
class OxSmokeRunner
{
public:
    // `exportFolder` empty: the lists are not exported.
    explicit OxSmokeRunner(OxHostSession& session, const QString& exportFolder = QString());

    // The process exit code: 0 when the run passed.
    int Run(const QString& modelPath);

private:
    // (element id, external object type, name) of each detail-list table of the document.
    using TableKey = std::tuple<tolv::Int64, std::string, std::wstring>;
    // What a command did while it ran.
    struct CommandRun
    {
        bool ran = false;
        int answered = 0;
        int refused = 0;
        std::vector<TableKey> newTables;
        std::size_t removedTables = 0;
    };

    bool Check(const QString& step, bool ok, const QString& detail = QString());
    void WalkModuleCommands(OxSmokeDialogProvider& dialogs);
    CommandRun RunCommand(const std::wstring& commandId, const tolv::CommandParameters& parameters);
    static QString RunDetail(const CommandRun& run);
    bool RunListCommand(const std::wstring& commandId, OxSmokeDialogProvider& dialogs);
    bool RunDisplayCommand(const std::wstring& commandId);
    bool RunOtherCommand(const std::wstring& commandId);
    bool RunPanelCommand(const std::wstring& commandId);
    bool SelectNewestListInPanel();
    bool CheckExports(const std::wstring& commandId, const CommandRun& run,
                      const OxSmokeDialogProvider& dialogs, std::size_t savedBefore,
                      std::size_t messagesBefore);
    bool SaveAndReopen();
    void ExportFromViewer(QWidget* modal);
    static std::vector<TableKey> GetTables(const tolv::IDocument* pDoc);
    static void WaitUntilIdle();

    OxHostSession& m_session;
    QString m_exportFolder;
    // Where the commands save what is not an export of a list made; empty when there is none.
    QString m_scratchFolder;
    // Set while a list command runs with an export folder: its viewer exports first.
    bool m_bExportViewer = false;
    // Answers every dialog of the run, also one that reports a failure.
    OxModalAutoAccepter m_accepter;
    bool m_bPassed = true;
};

} // namespace ox
