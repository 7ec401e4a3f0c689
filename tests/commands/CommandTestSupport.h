#pragma once

#include "ElementId.h"
#include "Int64.h"
#include "ModuleTestDocument.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolv
{
class IDocument;
}

namespace commandtest
{

// A detail-list table as the document holds it at one moment.
struct TableState
{
    tolv::Int64 id;
    tolv::Int64 templateId;
    std::wstring name;
    int rowCount;

    bool operator==(const TableState& other) const;
};
void PrintTo(const TableState& state, std::ostream* os);

std::vector<TableState> TablesOf(const tolv::IDocument* pDoc);

// What a committed transaction held when it ended.
struct CommitRecord
{
    std::wstring transactionName;
    std::vector<TableState> tables;
};

// Notes every committed transaction of the document: its name and the tables at its end.
// Keep it alive as long as the document.
class CommitLog
{
public:
    void Watch(tolv::IDocument* pDoc);
    const std::vector<CommitRecord>& Commits() const { return m_commits; }
    void Clear() { m_commits.clear(); }

private:
    std::vector<CommitRecord> m_commits;
};

// What the table viewer showed when it opened.
struct ViewerSeen
{
    QString windowTitle;
    // The text of the spreadsheet's first cell: the list's title.
    QString titleCell;
    bool insideTransaction;
};

// Runs `run`; a viewer that opens meanwhile is looked at and closed. Empty when none opened.
std::optional<ViewerSeen> RunSeeingViewer(tolv::IDocument* pDoc, const std::function<void()>& run);

// The messages of the developer warnings raised since the last clear.
std::vector<std::wstring> WarningMessages();

// The current project document (every category of the model base), with the spreadsheet
// controls registered and a log of its commits; warnings and usage actions cleared.
class CommandTest : public ::testing::Test
{
protected:
    CommandTest();
    ~CommandTest() override;

    tolv::IDocument* Doc() const { return m_document.Get(); }

    CommitLog m_commits;
    ModuleTestDocument m_document;
};

} // namespace commandtest
