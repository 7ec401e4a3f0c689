// The display command: a new list gets its table in one committed transaction, an existing one
// is renamed after its template and regenerated, both then show in the viewer; ids that name
// nothing usable only warn.

#include "UI/Command/OxCreateDetailListDisplayDialogCmd.h"
#include "BuiltInParameterUniIdentities.h"
#include "CommandTestSupport.h"
#include "DebugMessageMgr.h"
#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"
#include "IAction.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElement.h"
#include "IInstance.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "ScopedTranslations.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

namespace
{

using namespace commandtest;
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;

// The command parameters carry ids as plain integers, so the cases need the invalid id as a
// number. The fixture's constructor checks that it still equals ElementId::InvalidID.
constexpr tolv::Int64 InvalidId = -1;

// A wall schedule: one row per wall length, a count column.
class DisplayCommandTest : public CommandTest
{
protected:
    DisplayCommandTest()
    {
        EXPECT_EQ(tolv::ElementId::InvalidID.AsInt64(), InvalidId);
        // Two different lengths make two data rows. With title, header and total, that is the five
        // rows the new-list test expects.
        AddWall(3.0);
        AddWall(4.5);
        m_pTemplate = WriteWallTemplate(L"墙明细表");
    }

    // The templates written here differ only in their name and element id. A table regenerated
    // from either keeps the same columns, so a test can tell a rename from a change of layout.
    ox::IOxDetailListTemplate* WriteWallTemplate(const std::wstring& name)
    {
        detaillisttest::TemplateDefinition definition;
        definition.name = name;
        definition.categories = {S::BICU_SHEAR_WALL};
        definition.columns = {{L"长度", 3, P::PARAM_LENGTH, false}, {L"数量", 2, {}, true}};
        return detaillisttest::WriteTemplate(*Doc(), definition);
    }

    // A wall adds a row only if its length is new to the list, so tests that count rows have to
    // pass lengths not used before.
    void AddWall(double length)
    {
        detaillisttest::DetailListTestModel::SetParameters(m_document.AddInstance(S::BICU_SHEAR_WALL, L"墙"),
                                                           {detaillisttest::Number(P::PARAM_LENGTH, length)});
    }

    tolv::Int64 TemplateId() const { return m_pTemplate->GetElementId().AsInt64(); }

    // Runs the command and returns what was seen of the viewer, or an empty optional if none
    // appeared. The command is expected to return no action in every case, whether it shows a
    // list, warns or does nothing.
    std::optional<ViewerSeen> Run(const tolv::CommandParameters& parameters)
    {
        return RunSeeingViewer(Doc(),
                               [&]() { EXPECT_EQ(m_command.ExecuteCommand(parameters).get(), nullptr); });
    }

    ox::OxCreateDetailListDisplayDialogCmd m_command;
    // Set once by the constructor and never deleted here. TemplateId() reads through it, so it has
    // to stay valid for the whole test.
    ox::IOxDetailListTemplate* m_pTemplate = nullptr;
};

TEST_F(DisplayCommandTest, ANewListGetsItsTableInOneCommittedTransactionBeforeTheViewerShowsIt)
{
    // With this translation in place the transaction name has to come out in English. The next
    // test installs none and expects the Chinese source text, so the two together show that the
    // name is translated.
    const ScopedTranslations translations{{L"创建明细表", L"Create a detail list"}};
    struct Case
    {
        const char* what;
        tolv::CommandParameters parameters;
    };
    const Case cases[] = {
        {"the table id invalid, as the create dialog sends it",
         {{L"DetailListTemplateId", TemplateId()}, {L"DetailListTableId", InvalidId}}},
        {"without a table id", {{L"DetailListTemplateId", TemplateId()}}},
    };
    // The document is not reset between the cases, so this carries the tables left by the previous
    // one. The first commit must hold 0 + 1 tables, the second 1 + 1.
    std::vector<TableState> tables;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this the second case would also count the commit of the first, and the check for
        // exactly one would fail.
        m_commits.Clear();
        const std::optional<ViewerSeen> seen = Run(c.parameters);

        // One transaction, holding the table bound, named and generated.
        ASSERT_EQ(m_commits.Commits().size(), 1u);
        const CommitRecord& commit = m_commits.Commits()[0];
        EXPECT_EQ(commit.transactionName, L"Create a detail list");
        ASSERT_EQ(commit.tables.size(), tables.size() + 1);
        // The check relies on a new table coming last in the recorded list.
        const TableState& created = commit.tables.back();
        EXPECT_EQ(created.templateId, TemplateId());
        EXPECT_EQ(created.name, L"墙明细表");
        // Title, header, a row per length and the total.
        EXPECT_EQ(created.rowCount, 5);
        // The document after the command must match the state at the commit, so nothing may change
        // the tables once the transaction is closed, not even showing them.
        EXPECT_EQ(TablesOf(Doc()), commit.tables);
        tables = commit.tables;

        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->windowTitle, QStringLiteral("明细表"));
        EXPECT_EQ(seen->titleCell, QStringLiteral("墙明细表"));
        EXPECT_FALSE(seen->insideTransaction);
        EXPECT_TRUE(WarningMessages().empty());
    }
}

TEST_F(DisplayCommandTest, AnExistingListTakesTheTemplatesNameAndIsRegeneratedKeepingItsBinding)
{
    ox::IOxDetailListTable* pTable = detaillisttest::MakeTable(*Doc(), m_pTemplate);
    ASSERT_NE(pTable, nullptr);
    // Taken before the third wall is added. The length 6.0 is new to the list, so regenerating has
    // to give exactly one row more.
    const int rowsBefore = pTable->GetRowCount();
    AddWall(6.0);
    // The list was renamed in the create dialog, which wrote another template for it.
    ox::IOxDetailListTemplate* pRenamed = WriteWallTemplate(L"剪力墙明细表");
    // Cleared after all the setup, so that the single commit expected below can only be the
    // command's own.
    m_commits.Clear();

    const std::optional<ViewerSeen> seen = Run({{L"DetailListTemplateId", pRenamed->GetElementId().AsInt64()},
                                                {L"DetailListTableId", pTable->GetElementId().AsInt64()}});

    ASSERT_EQ(m_commits.Commits().size(), 1u);
    EXPECT_EQ(m_commits.Commits()[0].transactionName, L"创建明细表");
    // The id is that of the table passed in, so no second table was made. The template id is still
    // that of the first template, although the command was given the renamed one: only the name is
    // taken from the latter.
    const std::vector<TableState> expected = {
        {pTable->GetElementId().AsInt64(), TemplateId(), L"剪力墙明细表", rowsBefore + 1}};
    EXPECT_EQ(m_commits.Commits()[0].tables, expected);
    EXPECT_EQ(TablesOf(Doc()), expected);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->titleCell, QStringLiteral("剪力墙明细表"));
    EXPECT_FALSE(seen->insideTransaction);
    EXPECT_TRUE(WarningMessages().empty());
}

TEST_F(DisplayCommandTest, WrongIdsOnlyWarn)
{
    ox::IOxDetailListTable* pTable = detaillisttest::MakeTable(*Doc(), m_pTemplate);
    const tolv::Int64 tableId = pTable->GetElementId().AsInt64();
    // An element that exists but is of the wrong kind. Finding something under the id is not
    // enough; the command also has to check what it found.
    const tolv::Int64 wallId = m_document.AddInstance(S::BICU_SHEAR_WALL, L"墙")->GetElementId().AsInt64();
    // Must be an id that no element of this document has.
    constexpr tolv::Int64 MissingId = 987654;
    struct Case
    {
        const char* what;
        tolv::CommandParameters parameters;
        std::wstring warning;
    };
    // The cases with a wrong table id pass a good template id, so their warning can only come from
    // the table lookup.
    const Case cases[] = {
        {"no element of the template id", {{L"DetailListTemplateId", MissingId}}, L"明细表模板不存在"},
        {"the template id names an instance", {{L"DetailListTemplateId", wallId}}, L"明细表模板不存在"},
        {"the template id names a table", {{L"DetailListTemplateId", tableId}}, L"明细表模板不存在"},
        {"no element of the table id",
         {{L"DetailListTemplateId", TemplateId()}, {L"DetailListTableId", MissingId}},
         L"明细表不存在"},
        {"the table id names the template",
         {{L"DetailListTemplateId", TemplateId()}, {L"DetailListTableId", TemplateId()}},
         L"明细表不存在"},
        {"the table id names an instance",
         {{L"DetailListTemplateId", TemplateId()}, {L"DetailListTableId", wallId}},
         L"明细表不存在"},
    };
    // Taken once, after the table and the extra wall exist. Each case is compared with it, so a
    // change made by one would also show in those after it.
    const std::vector<TableState> tables = TablesOf(Doc());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Warnings pile up in one shared manager. Each case expects a list of exactly one, so
        // those of the case before have to go first.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        EXPECT_FALSE(Run(c.parameters));
        EXPECT_EQ(WarningMessages(), std::vector<std::wstring>{c.warning});
        EXPECT_TRUE(m_commits.Commits().empty());
        EXPECT_EQ(TablesOf(Doc()), tables);
    }
}

// Here the command stays silent, while the test above expects a warning. The line between them is
// the id: a template id of -1 counts as absent, just like a missing key, whereas 987654 is a real
// request that fails. A table id alone is not enough to start the command.
TEST_F(DisplayCommandTest, ParametersWithoutATemplateAreNotForIt)
{
    const std::pair<const char*, tolv::CommandParameters> cases[] = {
        {"no parameters", {}},
        {"only a table id", {{L"DetailListTableId", 5}}},
        {"an invalid template id", {{L"DetailListTemplateId", InvalidId}, {L"DetailListTableId", InvalidId}}},
        {"another key", {{L"Other", TemplateId()}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        EXPECT_FALSE(Run(c.second));
        EXPECT_TRUE(WarningMessages().empty());
        EXPECT_TRUE(m_commits.Commits().empty());
        EXPECT_TRUE(TablesOf(Doc()).empty());
    }
}

TEST_F(DisplayCommandTest, WithoutATransactionNothingIsWrittenAndNothingShown)
{
    ox::IOxDetailListTable* pTable = detaillisttest::MakeTable(*Doc(), m_pTemplate);
    // Renamed after the table was made, so the table still has the old name. If the command got as
    // far as updating it, the name would differ from the snapshot below.
    m_pTemplate->SetName(L"改名");
    const std::vector<TableState> tables = TablesOf(Doc());
    const std::pair<const char*, tolv::CommandParameters> cases[] = {
        {"a new list", {{L"DetailListTemplateId", TemplateId()}}},
        {"an existing list",
         {{L"DetailListTemplateId", TemplateId()}, {L"DetailListTableId", pTable->GetElementId().AsInt64()}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        // Another transaction of the document is still open.
        tolv::OwnerPtr<tolv::IUserTransaction> opOther = tolv::IUserTransaction::Create(Doc(), L"别的", true);
        ASSERT_TRUE(opOther);
        EXPECT_FALSE(Run(c.second));
        EXPECT_EQ(TablesOf(Doc()), tables);
        // Ends the other transaction without a commit, as the empty commit list confirms. The
        // tables are compared before and after it, so a write that only shows once it has ended is
        // caught too.
        opOther.reset();
        EXPECT_EQ(TablesOf(Doc()), tables);
        EXPECT_TRUE(m_commits.Commits().empty());
        const std::vector<std::wstring> warnings = WarningMessages();
        ASSERT_FALSE(warnings.empty());
        // Only the last warning is fixed, which leaves room for others reported before it when the
        // transaction is refused.
        EXPECT_EQ(warnings.back(), L"opTransaction为空");
    }
}

// Uses no fixture, because the fixture brings a document with it. The parameters are well formed,
// so the missing document is the only reason left for the warning.
TEST(DisplayCommandWithoutDocumentTest, Warns)
{
    // A document left open by an earlier test would make this one check something else, so it
    // stops here in that case.
    ASSERT_EQ(tolv::IDocumentManager::Get()->GetCurrentDocument(), nullptr);
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    ox::OxCreateDetailListDisplayDialogCmd command;
    EXPECT_EQ(command.ExecuteCommand({{L"DetailListTemplateId", 1}}).get(), nullptr);
    const auto& warnings = tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].message, L"pDoc为空");
    EXPECT_EQ(warnings[0].function, "ox::OxCreateDetailListDisplayDialogCmd::ExecuteCommand");
}

} // namespace
