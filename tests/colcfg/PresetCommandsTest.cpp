// The three preset commands: what each puts into a fresh configuration, and what the schedule
// engine makes of it on the sample building.
#include "BuiltInCategoryUniIdentities.h"
#include "ColumnTestDocument.h"
#include "DetailListTestTemplates.h"
#include "IAction.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxDetailListUiUtils.h"
#include "PexClientUtil.h"
#include "ScopedTranslations.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Command/OxCreateCivilConstructionDetailListCmd.h"
#include "UI/Command/OxCreateDoorOrWindowDetailListCommand.h"
#include "UI/Command/OxCreateFormworkContactAreaDetailListCmd.h"
#include "WarningLog.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;
using Names = std::vector<std::wstring>;
using Uids = std::vector<tolv::UniIdentity>;

namespace
{

// Opens the hooks of a preset command to the test.
template <typename Command> class Preset : public Command
{
public:
    using Command::CustomizeTemplateBuilder;
    using Command::LogCommandUsage;
};

// What one preset must produce. The fields up to totals are compared with the builder, the last
// two with the table that the engine makes of it.
struct PresetRow
{
    // Names the preset in the output of a failed check.
    const char* label;
    std::function<void(ox::OxDetailListTemplateBuilder*)> apply;
    std::wstring name;
    std::vector<std::pair<std::wstring, Uids>> groups;
    Names columns, sums, totals;
    // Through the engine: the header row, and the categories of the rows in their order.
    Names headers;
    // Shorter than the lists of categories, as several categories can appear under one name. A row
    // with a name that is not in here fails the order test.
    Names categoryOrder;
};

// Wraps the hook of a command type as a plain function, so that presets of different types fit in
// one table. A new command is made for every call, so nothing carries over.
template <typename Command> std::function<void(ox::OxDetailListTemplateBuilder*)> Apply()
{
    return [](ox::OxDetailListTemplateBuilder* pBuilder)
    { Preset<Command>().CustomizeTemplateBuilder(pBuilder); };
}

// The order is part of the expectation: the groups are compared element by element, and the
// formwork list is derived from this one.
const Uids ConcreteStructure = {S::BICU_SHEAR_WALL,        S::BICU_WALL_UNCATEGORY,
                                S::BICU_FRAMED_BEAM,       S::BICU_LINK_BEAM,
                                S::BICU_RING_BEAM,         S::BICU_LINTEL_BEAM,
                                S::BICU_BEAM_UNCATEGORY,   T::BICU_AXILLARY_ANGLE,
                                T::BICU_STRUCTURE_FLOOR,   T::BICU_NEW_ROOF,
                                T::BICU_CORNICE,           S::OX_DRAWING_RAMP_SLAB,
                                S::BICU_FRAMED_COLUMN,     S::BICU_CONTRSTUCTIONAL_COLUMN,
                                S::BICU_COLUMN_UNCATEGORY, S::BICU_STAIR_STEP,
                                S::BICU_STAIR_PLATFORM,    S::BICU_STAIR_BEAM,
                                T::BICU_NEW_STAIR,         T::BICU_NEW_COMBINED_STAIR};

// The concrete structure without the haunches, cornices, ramps and combined stairs, the stair
// itself before its steps.
Uids FormworkStructure()
{
    // Derived from the concrete list, so a category added there is expected here too unless it is
    // excluded below.
    Uids uids;
    for (const tolv::UniIdentity& uid : ConcreteStructure)
    {
        // The stair is put in just before its first part and skipped at its own place further
        // down, so it is there once. Of twenty categories four drop out and sixteen remain.
        if (uid == S::BICU_STAIR_STEP)
            uids.push_back(T::BICU_NEW_STAIR);
        if (uid != T::BICU_AXILLARY_ANGLE && uid != T::BICU_CORNICE && uid != S::OX_DRAWING_RAMP_SLAB &&
            uid != T::BICU_NEW_COMBINED_STAIR && uid != T::BICU_NEW_STAIR)
            uids.push_back(uid);
    }
    return uids;
}

const std::vector<PresetRow>& PresetRows()
{
    // Built at the first call and then shared by all tests. One test takes the concrete preset by
    // its index 0, so that row has to stay first.
    static const std::vector<PresetRow> rows = {
        {"concrete quantities",
         Apply<ox::OxCreateCivilConstructionDetailListCmd>(),
         L"混凝土工程量明细表",
         {{L"主体结构", ConcreteStructure},
          {L"基础",
           {T::BICU_STRUCTURE_STRIP_FOUNDATION, T::BICU_STRUCTURE_FOUNDATION,
            S::BICU_CONCRETE_INDEPENDENT_FOUNDATION, S::BICU_CONCRETE_PILE_FOUNDATION_CAP, S::BICU_CUSHION,
            S::BICU_SUMP_PIT, S::OX_DRAWING_RAMP_RAFT_FLOOR}}},
         {L"所属楼层", L"混凝土强度等级", L"类别", L"族名称", L"类型名称", L"体积", L"数量"},
         {L"体积", L"数量"},
         {L"所属楼层", L"混凝土强度等级", L"类别"},
         {L"所属楼层", L"混凝土强度等级", L"类别", L"族名称", L"类型名称", L"体积(m\u00B3)", L"数量"},
         {L"墙", L"梁", L"腋角", L"板", L"屋面", L"挑檐", L"柱", L"楼梯", L"组合楼梯", L"条形基础",
          L"筏板基础", L"基础构件"}},
        {"doors and windows",
         Apply<ox::OxCreateDoorOrWindowDetailListCommand>(),
         L"门窗明细表",
         {{L"主体结构", {T::BICU_NEW_DOOR, T::BICU_NEW_WINDOW}}},
         {L"类别", L"族名称", L"类型名称", L"宽度", L"高度", L"数量"},
         {L"数量"},
         {},
         {L"类别", L"族名称", L"类型名称", L"宽度", L"高度", L"数量"},
         {L"门", L"窗"}},
        {"formwork contact area",
         Apply<ox::OxCreateFormworkContactAreaDetailListCmd>(),
         L"模板接触面积明细表",
         {{L"主体结构", FormworkStructure()}},
         {L"所属楼层", L"类别", L"二级类别", L"族名称", L"类型名称", L"模板接触面积"},
         {L"模板接触面积"},
         {L"所属楼层", L"类别"},
         {L"所属楼层", L"类别", L"二级类别", L"族名称", L"类型名称", L"模板接触面积(m\u00B2)"},
         {L"墙", L"梁", L"板", L"屋面", L"柱", L"楼梯"}},
    };
    return rows;
}

// Brings the builder's groups into the form of PresetRow::groups, checking on the way that no
// category was given another as its top.
std::vector<std::pair<std::wstring, Uids>> Groups(ox::OxDetailListTemplateBuilder& builder)
{
    std::vector<std::pair<std::wstring, Uids>> groups;
    for (const auto& group : builder.GetCategoryAndParamBuilder()->GetSelectedCategories())
    {
        Uids uids;
        for (const ox::OxDetailListCategoryInfo& info : group.second)
        {
            // Each category enters alone, as its own top category.
            EXPECT_EQ(info.GetTopCategoryUid(), info.GetCategoryUid());
            uids.push_back(info.GetCategoryUid());
        }
        // In code point order 主 (U+4E3B) comes before 基 (U+57FA).
        groups.emplace_back(group.first, uids);
    }
    // The map walks "主体结构" before "基础", the order the presets list them in.
    return groups;
}

// The 1-based column of the leftmost summed column.
int FirstSummedColumn(const PresetRow& row)
{
    // Finds the first column that is in the sums, whatever the order of the sums. For concrete, 体积
    // is at index 5, which gives column 6.
    const auto found =
        std::find_first_of(row.columns.begin(), row.columns.end(), row.sums.begin(), row.sums.end());
    return static_cast<int>(found - row.columns.begin()) + 1;
}

// The columns that the "合计" label of the last row spans, or (0, 0).
std::pair<int, int> TotalLabelColumns(const ox::IOxDetailListTable& table)
{
    // Goes through the cells by index, as the label is one merged cell whose first and last column
    // tell how far it spans.
    for (int index = 0; index < table.GetCellCount(); ++index)
    {
        ox::OxDetailListTableCellInfo cell;
        // Rows count from 1, so the last row has the number GetRowCount(). The row is checked too,
        // to pass over the same text elsewhere.
        if (table.GetCellInfo(index, cell) && cell.firstRow == table.GetRowCount() && cell.text == L"合计")
            return {cell.firstColumn, cell.lastColumn};
    }
    // Columns count from 1, so this pair cannot be mistaken for a real span.
    return {0, 0};
}

} // namespace

TEST(PresetCommandsTest, EachPresetFillsAFreshConfiguration)
{
    ColumnTestDocument document;
    for (const PresetRow& row : PresetRows())
    {
        SCOPED_TRACE(row.label);
        // A builder without columns for each preset, so what is found afterwards comes from the
        // preset alone.
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = document.MakeBuilder({});
        WarningLog warnings;
        row.apply(opBuilder.get());
        // A text or parameter that a preset could not apply would show up as a warning here.
        EXPECT_EQ(warnings.Messages(), Names{});
        EXPECT_EQ(opBuilder->GetName(), row.name);
        EXPECT_EQ(Groups(*opBuilder), row.groups);
        EXPECT_TRUE(opBuilder->GetCategoryAndParamBuilder()->IsOnlyDisplaySameParams());
        ox::OxDetailListSelectedParamBuilder& params = *opBuilder->GetSelectedParamBuilder();
        EXPECT_EQ(params.GetSelectedParams(), row.columns);
        EXPECT_EQ(params.GetSumWords(), row.sums);
        EXPECT_EQ(params.GetTotalWords(), row.totals);
        EXPECT_TRUE(params.IsMergeSameLines());
        EXPECT_TRUE(params.IsDisplayTotalLines());
    }
}

TEST(PresetCommandsTest, TextsAreTranslatedButGroupNamesAreNot)
{
    ColumnTestDocument document;
    // The translations include one for the group 主体结构, which must not be used; the untranslated
    // name has to remain the key.
    const ScopedTranslations translations{{L"门窗明细表", L"Doors and windows"},
                                          {L"主体结构", L"Structure"},
                                          {L"数量", L"Count"},
                                          {L"宽度", L"Width"},
                                          {L"", L"-"}};
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = document.MakeBuilder({});
    Preset<ox::OxCreateDoorOrWindowDetailListCommand>().CustomizeTemplateBuilder(opBuilder.get());
    EXPECT_EQ(opBuilder->GetName(), L"Doors and windows");
    EXPECT_EQ(opBuilder->GetCategoryAndParamBuilder()->GetSelectedCategories().count(L"主体结构"), 1u);
    // Only texts with a translation change, so 高度 stays beside Width.
    EXPECT_EQ(opBuilder->GetSelectedParamBuilder()->GetSelectedParams(),
              (Names{L"类别", L"族名称", L"类型名称", L"Width", L"高度", L"Count"}));
    // The sum is translated like the column, or it would no longer name one of the columns.
    EXPECT_EQ(opBuilder->GetSelectedParamBuilder()->GetSumWords(), Names{L"Count"});
}

TEST(PresetCommandsTest, WithoutANameForTheListNothingOfThePresetIsApplied)
{
    // Without a document the builder cannot supply a default name, and the preset gives up before
    // it sets categories or columns.
    ox::OxDetailListTemplateBuilder builder(nullptr, ox::OxDetailListTemplateBuilder::DetailListKind, 0,
                                            tolv::ElementId::InvalidID, tolv::ElementId::InvalidID);
    WarningLog warnings;
    Preset<ox::OxCreateCivilConstructionDetailListCmd>().CustomizeTemplateBuilder(&builder);
    // Only the last message is checked, as other warnings may come before it.
    EXPECT_EQ(warnings.Messages().back(), L"wsDefaultName名称为空");
    EXPECT_TRUE(builder.GetCategoryAndParamBuilder()->GetSelectedCategories().empty());
    EXPECT_TRUE(builder.GetSelectedParamBuilder()->GetSelectedParams().empty());

    // Needed because the next check compares the whole list of messages.
    warnings.Clear();
    Preset<ox::OxCreateFormworkContactAreaDetailListCmd>().CustomizeTemplateBuilder(nullptr);
    EXPECT_EQ(warnings.Messages(), Names{L"pTemplateBuilder为空"});
}

TEST(PresetCommandsTest, APresetLogsItsUseEvenWithoutADocument)
{
    // The record is kept for the whole process, so actions of earlier tests have to go before the
    // count below means anything.
    pex::PexClientUtil::ClearRecordedActions();
    WarningLog warnings;
    Preset<ox::OxCreateDoorOrWindowDetailListCommand> command;
    // The command returns nothing for lack of a document, yet its use is already recorded by then.
    EXPECT_EQ(command.ExecuteCommand({}), nullptr);
    ASSERT_EQ(pex::PexClientUtil::GetRecordedActions().size(), 1u);
    EXPECT_EQ(pex::PexClientUtil::GetRecordedActions()[0].action, L"OxLogGeneralDerailListCmd");
    EXPECT_EQ(pex::PexClientUtil::GetRecordedActions()[0].group, L"noGroup");
    EXPECT_EQ(warnings.Messages(), Names{L"pDoc为空"});
}

// Opens the sample building anew for each test, so lists created by one test do not affect the
// names or tables of another.
class PresetOnSampleBuildingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::wstring error;
        m_pDoc = tolv::IDocumentManager::Get()->OpenDocument(OX_SAMPLE_MODEL, error);
        // A failure here skips the test body, which relies on an open document.
        ASSERT_NE(m_pDoc, nullptr) << QString::fromStdWString(error).toStdString();
        tolv::IDocumentManager::Get()->ActivateDocument(m_pDoc);
    }
    void TearDown() override { tolv::IDocumentManager::Get()->CloseDocument(m_pDoc); }

    // Unlike the builders of the tests above, this one belongs to a real document, so
    // UpdateTemplate can store the list and the engine can fill it.
    std::unique_ptr<ox::OxDetailListTemplateBuilder> PresetBuilder(const PresetRow& row) const
    {
        auto opBuilder = std::make_unique<ox::OxDetailListTemplateBuilder>(
            m_pDoc, ox::OxDetailListTemplateBuilder::DetailListKind, 0, tolv::ElementId::InvalidID,
            tolv::ElementId::InvalidID);
        row.apply(opBuilder.get());
        return opBuilder;
    }

    tolv::IDocument* m_pDoc = nullptr;
};

TEST_F(PresetOnSampleBuildingTest, TheEngineGroupsSubtotalsAndTotalsAsThePresetSays)
{
    for (const PresetRow& row : PresetRows())
    {
        SCOPED_TRACE(row.label);
        std::unique_ptr<ox::OxDetailListTemplateBuilder> opBuilder = PresetBuilder(row);
        // This stores the list in the document; the template id used next refers to the stored
        // one.
        ASSERT_TRUE(opBuilder->UpdateTemplate());
        ox::IOxDetailListTemplate* pTemplate =
            ox::DetailListUiUtils::GetDetailListTemplate(m_pDoc, opBuilder->GetDetailListTemplateId());
        ASSERT_NE(pTemplate, nullptr);
        // Every column but the summed ones groups the rows.
        Names groupBy;
        // For concrete this leaves five of seven columns, without 体积 and 数量.
        for (const std::wstring& column : row.columns)
            if (std::find(row.sums.begin(), row.sums.end(), column) == row.sums.end())
                groupBy.push_back(column);
        EXPECT_EQ(pTemplate->GetGroupParameters(), groupBy);
        EXPECT_EQ(pTemplate->GetTotalParameters(), row.totals);

        const ox::IOxDetailListTable* pTable = detaillisttest::MakeTable(*m_pDoc, pTemplate);
        ASSERT_NE(pTable, nullptr);
        const detaillisttest::Grid grid = detaillisttest::ReadGrid(*pTable);
        // Title, header, at least one row of elements and the total row. The checks below index
        // into these without testing again.
        ASSERT_GE(grid.size(), 4u);
        EXPECT_EQ(grid[0][0], row.name);
        EXPECT_EQ(grid[1], row.headers);
        // The label fills the columns before the first sum: with the first sum in column 6 it
        // spans 1 to 5.
        EXPECT_EQ(TotalLabelColumns(*pTable), std::make_pair(1, FirstSummedColumn(row) - 1));
        // The grid counts from 0, so column 6 is index 5. Only the presence of a total is checked,
        // not its value.
        EXPECT_FALSE(grid.back()[static_cast<std::size_t>(FirstSummedColumn(row) - 1)].empty());

        // A second list of the preset gets a name of its own.
        EXPECT_EQ(PresetBuilder(row)->GetName(), row.name + L"1");
    }
}

// Within each run of the columns before "类别" (storey and grade), the categories come in the
// order the preset lists them: doors before windows, walls before beams, foundations last.
TEST_F(PresetOnSampleBuildingTest, CategoriesFollowThePresetsOrder)
{
    for (const PresetRow& row : PresetRows())
    {
        SCOPED_TRACE(row.label);
        std::unique_ptr<ox::OxDetailListTemplateBuilder> opBuilder = PresetBuilder(row);
        ASSERT_TRUE(opBuilder->UpdateTemplate());
        const ox::IOxDetailListTable* pTable = detaillisttest::MakeTable(
            *m_pDoc,
            ox::DetailListUiUtils::GetDetailListTemplate(m_pDoc, opBuilder->GetDetailListTemplateId()));
        ASSERT_NE(pTable, nullptr);
        const detaillisttest::Grid grid = detaillisttest::ReadGrid(*pTable);
        // Index 2 for concrete, 0 for doors and windows and 1 for formwork.
        const auto category = static_cast<std::size_t>(
            std::find(row.columns.begin(), row.columns.end(), L"类别") - row.columns.begin());
        std::size_t lastRank = 0;
        Names lastRun;
        int stepsChecked = 0;
        // Starts behind title and header and stops before the total row.
        for (std::size_t r = 2; r + 1 < grid.size(); ++r)
        {
            const Names& cells = grid[r];
            // Subtotal rows carry a label instead of a category. Skipping them leaves lastRun and
            // lastRank alone, so rows before and after a subtotal are still compared.
            if (std::any_of(cells.begin(), cells.end(),
                            [](const std::wstring& text)
                            { return text.find(L"小计") != std::wstring::npos; }))
                continue;
            const auto found = std::find(row.categoryOrder.begin(), row.categoryOrder.end(), cells[category]);
            ASSERT_NE(found, row.categoryOrder.end()) << "row " << r + 1;
            const auto rank = static_cast<std::size_t>(found - row.categoryOrder.begin());
            // The cells left of the category. For doors and windows there are none, so all rows
            // form a single run.
            const Names run(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(category));
            // At the first row lastRun is still empty, which equals the empty run of the doors and
            // windows; r > 2 keeps that row from being compared with nothing.
            if (run == lastRun && r > 2)
            {
                EXPECT_GE(rank, lastRank) << "row " << r + 1;
                // Counts the places where the category moves on: ranks 0, 0, 1 give one step,
                // while 1 followed by 0 fails above.
                stepsChecked += rank > lastRank;
            }
            lastRun = run;
            lastRank = rank;
        }
        // Without a single step the order would never have been put to the test.
        EXPECT_GT(stepsChecked, 0);
    }
}

TEST_F(PresetOnSampleBuildingTest, TheConcreteListStartsWithTheFoundationStorey)
{
    std::unique_ptr<ox::OxDetailListTemplateBuilder> opBuilder = PresetBuilder(PresetRows()[0]);
    ASSERT_TRUE(opBuilder->UpdateTemplate());
    const ox::IOxDetailListTable* pTable = detaillisttest::MakeTable(
        *m_pDoc, ox::DetailListUiUtils::GetDetailListTemplate(m_pDoc, opBuilder->GetDetailListTemplateId()));
    ASSERT_NE(pTable, nullptr);
    const detaillisttest::Grid grid = detaillisttest::ReadGrid(*pTable);
    ASSERT_GE(grid.size(), 4u);
    // Row 2 is the first below title and header, and the storey is the first column of this
    // preset.
    EXPECT_EQ(grid[2][0], L"基础层");
}

TEST(PresetCommandsTest, OnlyTheDoorAndWindowListIsOfferedOutsideAProject)
{
    ColumnTestDocument document;
    // The document stays the same and only this flag changes, so the difference in the answers
    // comes from the flag.
    document.m_document.Get()->SetProjectDocument(false);
    EXPECT_FALSE(ox::OxCreateCivilConstructionDetailListCmd().IsEnabled());
    EXPECT_TRUE(ox::OxCreateDoorOrWindowDetailListCommand().IsEnabled());
    EXPECT_FALSE(ox::OxCreateFormworkContactAreaDetailListCmd().IsEnabled());
    document.m_document.Get()->SetProjectDocument(true);
    EXPECT_TRUE(ox::OxCreateCivilConstructionDetailListCmd().IsEnabled());
    EXPECT_TRUE(ox::OxCreateFormworkContactAreaDetailListCmd().IsEnabled());
}
