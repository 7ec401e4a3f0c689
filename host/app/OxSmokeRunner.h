#pragma once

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

// The start-up check: opens a model, loads the add-in, runs each preset and fixed-template
// command the add-in has (answering every dialog with OK), saves to a temporary file and
// reopens it. Each step prints its outcome; the run passes only when every step did what it
// should and no developer warning was raised.
class OxSmokeRunner
{
public:
    explicit OxSmokeRunner(OxHostSession& session);

    // The process exit code: 0 when the run passed.
    int Run(const QString& modelPath);

private:
    // (element id, external object type, name) of each detail-list table of the document.
    using TableKey = std::tuple<tolv::Int64, std::string, std::wstring>;

    bool Check(const QString& step, bool ok, const QString& detail = QString());
    bool RunListCommand(const std::wstring& commandId);
    bool SaveAndReopen();
    static std::vector<TableKey> GetTables(const tolv::IDocument* pDoc);
    static void WaitUntilIdle();

    OxHostSession& m_session;
    // Answers every dialog of the run, also one that reports a failure.
    OxModalAutoAccepter m_accepter;
    bool m_bPassed = true;
};

} // namespace ox
