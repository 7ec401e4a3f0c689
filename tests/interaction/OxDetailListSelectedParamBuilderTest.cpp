/*
 * Checks the builder that holds a detail list's chosen columns along with the sum and total marks
 * set on them. New-mode builders are changed through their own methods or by assigning to the
 * lists they expose by reference. RoundTrip writes a builder's state into a template and builds an
 * edit-mode builder from that template's id, so writing and reading back are tested against each
 * other. Warnings gather in one shared manager and are compared as a whole list, so a test has to
 * clear them whenever earlier steps may have added some.
 */
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "InteractionTestSupport.h"
#include "OxDetailListCheckBoxStatus.h"

#include <gtest/gtest.h>

#include <functional>

using namespace interactiontest;

namespace
{

using Builder = ox::OxDetailListSelectedParamBuilder;
using NameList = std::vector<std::wstring>;

// The mode is the builder's first constructor argument. The tests pair this one with an invalid
// template id, and EditMode with the id of the template to read.
const int NewMode = 0;
const int EditMode = 1;

// A body cell of a column as the template's layout stores it.
ox::OxDetailListDisplayCellInfo BodyCell(const std::wstring& key, bool summed, int column)
{
    ox::OxDetailListDisplayCellInfo cell;
    cell.key = key;
    cell.text = key;
    cell.rowKind = ox::OxDetailListRowKinds::Body;
    cell.sourceKind = ox::OxDetailListSourceKinds::KeyValue;
    cell.sumFlag = summed ? 1 : 0;
    // First and last are equal in both directions, so the cell covers one grid position. Cells of
    // one template share the row and differ only in the column.
    cell.firstRow = cell.lastRow = 3;
    cell.firstColumn = cell.lastColumn = column;
    return cell;
}

class SelectedParamBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        m_document.Activate();
    }

    // A template of the current document, changed by `write` in a committed transaction.
    ox::IOxDetailListTemplate* Template(const std::function<void(ox::IOxDetailListTemplate&)>& write)
    {
        ox::IOxDetailListTemplate* pTemplate = AddTemplate(m_document.Get(), {});
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(m_document.Get(), L"写模板", true);
        write(*pTemplate);
        opTransaction->Commit();
        return pTemplate;
    }

    // The builder's columns with their marks written into a template as the writer does, and
    // read back by a new builder in edit mode.
    Builder RoundTrip(Builder& builder, bool withCheckBoxStatus = true)
    {
        const ox::IOxDetailListTemplate* pTemplate = Template(
            [&](ox::IOxDetailListTemplate& t)
            {
                std::wstring message;
                const NameList& columns = builder.GetSelectedParams();
                // Columns count from 1 while the list counts from 0, so the name at k = 2 goes to
                // column 3. The sum mark travels on the cell itself.
                for (std::size_t k = 0; k < columns.size(); ++k)
                    t.AddBodyCellInfo(
                        BodyCell(columns[k], builder.IsSumWord(columns[k]), static_cast<int>(k) + 1),
                        message);
                // Both calls derive their lists from the builder's own columns and marks, not from
                // the cells just added; they give the same kind of result on a template without
                // cells.
                builder.AddGroupParamToTemplate(&t);
                builder.AddTotalParamToTemplate(&t);
                // Returning here leaves the template without a status object, so the reading
                // builder has to manage without stored flags.
                if (!withCheckBoxStatus)
                    return;
                auto opStatus = tolv::MakeOwner<ox::OxDetailListCheckBoxStatus>();
                opStatus->SetIsMergeSameLines(builder.IsMergeSameLines());
                opStatus->SetIsDisplayTotalLines(builder.IsDisplayTotalLines());
                t.SetCheckBoxStatus(std::move(opStatus));
            });
        // Only the element id is handed over, so whatever the new builder reports must have come
        // out of the template.
        return Builder(EditMode, pTemplate->GetElementId());
    }

    OpenDocument m_document;
};

TEST_F(SelectedParamBuilderTest, AddMoveAndRemoveColumns)
{
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    for (const wchar_t* name : {L"A", L"B", L"C", L"D"})
        builder.Add(name);
    // A second B is refused with a warning and leaves the four columns as they were.
    builder.Add(L"B");
    EXPECT_EQ(builder.GetSelectedParams(), (NameList{L"A", L"B", L"C", L"D"}));
    EXPECT_EQ(WarningTexts(), NameList{L"参数列表中已有同名参数"});
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings()[0].function,
              "ox::OxDetailListSelectedParamBuilder::Add");
    // The marks are deliberately in another order than the columns, so a move that also reordered
    // them would show in the later checks.
    builder.GetSumWords() = {L"D", L"B"};
    builder.GetTotalWords() = {L"C", L"A"};

    // Drops the warning about the second B; otherwise the check that the moves warn about nothing
    // would fail.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    // The rows build on each other: each expected list is the start of the next move. Moving C up
    // turns A B C D into A C B D, moving A down gives C A B D, and moving B down gives C A D B.
    const struct
    {
        void (Builder::*move)(const std::wstring&);
        const wchar_t* name;
        NameList columns;
    } moves[] = {
        {&Builder::MoveUp, L"A", {L"A", L"B", L"C", L"D"}},   // the first stays
        {&Builder::MoveDown, L"D", {L"A", L"B", L"C", L"D"}}, // the last stays
        {&Builder::MoveUp, L"C", {L"A", L"C", L"B", L"D"}},
        {&Builder::MoveDown, L"A", {L"C", L"A", L"B", L"D"}},
        {&Builder::MoveDown, L"B", {L"C", L"A", L"D", L"B"}},
    };
    for (const auto& m : moves)
    {
        (builder.*m.move)(m.name);
        EXPECT_EQ(builder.GetSelectedParams(), m.columns) << m.name;
    }
    EXPECT_TRUE(WarningTexts().empty());
    builder.MoveUp(L"X");
    builder.MoveDown(L"X");
    EXPECT_EQ(WarningTexts(), (NameList{L"没有对应的参数名", L"没有对应的参数名"}));
    EXPECT_EQ(builder.GetSelectedParams(), (NameList{L"C", L"A", L"D", L"B"}));
    // Only the columns move.
    EXPECT_EQ(builder.GetSumWords(), (NameList{L"D", L"B"}));
    EXPECT_EQ(builder.GetTotalWords(), (NameList{L"C", L"A"}));

    // A removed column leaves no mark behind, even one in both lists.
    builder.GetTotalWords().push_back(L"D");
    // D is now a column, a sum word and a total word. Removing it turns the sum words D, B into B
    // and the total words C, A, D into C, A. X is in no list, so its removal changes nothing.
    builder.Remove(L"D");
    builder.Remove(L"X");
    EXPECT_EQ(builder.GetSelectedParams(), (NameList{L"C", L"A", L"B"}));
    EXPECT_EQ(builder.GetSumWords(), NameList{L"B"});
    EXPECT_EQ(builder.GetTotalWords(), (NameList{L"C", L"A"}));
    EXPECT_FALSE(builder.IsParamSelected(L"D"));
    EXPECT_TRUE(builder.IsSumWord(L"B"));
    EXPECT_FALSE(builder.IsSumWord(L"D"));

    // Both flags are raised first, so that the check after Clear proves they were reset and not
    // merely still at their defaults.
    builder.SetIsMergeSameLines(true);
    builder.SetIsDisplayTotalLines(true);
    builder.Clear();
    EXPECT_TRUE(builder.GetSelectedParams().empty() && builder.GetSumWords().empty() &&
                builder.GetTotalWords().empty());
    EXPECT_FALSE(builder.IsMergeSameLines() || builder.IsDisplayTotalLines());
}

TEST_F(SelectedParamBuilderTest, GroupByAndTotalParametersDerivedWhenWritten)
{
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    builder.GetSelectedParamsFW() = {L"序号", L"A", L"B", L"C", L"D"};
    builder.GetSumWords() = {L"B"};
    builder.GetTotalWords() = {L"C", L"序号"};
    const ox::IOxDetailListTemplate* pTemplate = Template(
        [&](ox::IOxDetailListTemplate& t)
        {
            builder.AddGroupParamToTemplate(&t);
            builder.AddTotalParamToTemplate(&t);
        });
    // The group parameters are the columns in their order without the summed ones and without 序号:
    // of the five columns, 序号 and B drop out and A, C, D remain. 序号 is likewise dropped from the
    // total words, which leaves C.
    EXPECT_EQ(pTemplate->GetGroupParameters(), (NameList{L"A", L"C", L"D"}));
    EXPECT_EQ(pTemplate->GetTotalParameters(), NameList{L"C"});

    builder.AddGroupParamToTemplate(nullptr);
    builder.AddTotalParamToTemplate(nullptr);
    EXPECT_EQ(WarningTexts(), (NameList{L"pDetailListTemplate为空", L"pDetailListTemplate为空"}));
}

TEST_F(SelectedParamBuilderTest, EditModeReadsBackColumnsMarksAndFlags)
{
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    builder.GetSelectedParamsFW() = {L"序号", L"类别", L"体积", L"所属楼层", L"数量"};
    // The sum words are set against the column order, 数量 being column 5 and 体积 column 3. The
    // template keeps the mark per cell and not the order of marking, so they return as 体积, 数量. The
    // total words are stored as a list and keep their order.
    builder.GetSumWords() = {L"数量", L"体积"};
    builder.GetTotalWords() = {L"所属楼层", L"类别"};
    builder.SetIsMergeSameLines(true);
    builder.SetIsDisplayTotalLines(true);
    Builder readBack = RoundTrip(builder);
    EXPECT_EQ(readBack.GetSelectedParams(), builder.GetSelectedParams());
    EXPECT_EQ(readBack.GetSumWords(), (NameList{L"体积", L"数量"})); // in column order
    EXPECT_EQ(readBack.GetTotalWords(), (NameList{L"所属楼层", L"类别"}));
    EXPECT_TRUE(readBack.IsMergeSameLines());
    EXPECT_TRUE(readBack.IsDisplayTotalLines());
    EXPECT_TRUE(WarningTexts().empty());

    // The flags come from the check-box status, also when totals are stored.
    builder.SetIsDisplayTotalLines(false);
    EXPECT_FALSE(RoundTrip(builder).IsDisplayTotalLines());
}

TEST_F(SelectedParamBuilderTest, TotalsWithoutCheckBoxStatusShowTheTotalRow)
{
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    builder.GetSelectedParamsFW() = {L"A", L"B"};
    builder.GetTotalWords() = {L"A"};
    // This flag is set but never reaches the template, so it reads back as false. The total row is
    // still shown because the stored total parameter A implies it.
    builder.SetIsMergeSameLines(true);
    const Builder readBack = RoundTrip(builder, false);
    EXPECT_TRUE(readBack.IsDisplayTotalLines());
    EXPECT_FALSE(readBack.IsMergeSameLines());
    EXPECT_EQ(WarningTexts(), NameList{L"pDetailListCheckBoxStatus为空"});
}

TEST_F(SelectedParamBuilderTest, EditModeWithoutATemplateReadsNothing)
{
    for (const MissingTemplate& c : MissingTemplates(m_document))
    {
        // Clearing inside the loop lets each case be compared with exactly the one warning its own
        // constructor call raises.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        Builder builder(EditMode, c.templateId);
        EXPECT_TRUE(builder.GetSelectedParams().empty()) << c.label;
        EXPECT_FALSE(builder.IsMergeSameLines() || builder.IsDisplayTotalLines()) << c.label;
        EXPECT_EQ(WarningTexts(), NameList{c.warning}) << c.label;
    }
}

} // namespace
