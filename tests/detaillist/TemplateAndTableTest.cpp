/*
 * Checks the stored objects behind a schedule, the template and the table: reading values back,
 * resetting, saving and reopening, refusing damaged data, rolling back, and handling cells or ids
 * that make no sense. FillEverything and ExpectEverything are a pair, one writing a template and
 * the other demanding exactly those values, so they must be changed together. Several tests call
 * the second one again after a save or a refused load to show that nothing was lost or half
 * changed. Where a real table is needed, it is made from a written template over the building of
 * ScheduleModel.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"
#include "IElementBasicInformation.h"
#include "IGenericElement.h"
#include "IUserTransaction.h"
#include "ModelFile.h"
#include "OxDetailListTableContent.h"
#include "ScheduleModel.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace detaillisttest;

namespace
{
using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

// Goes from the id to the element and on to the object it carries. Gives null when the element is
// not a generic one or carries something other than a template. The tests use it to find a
// template again after reopening or rollback.
ox::IOxDetailListTemplate* TemplateOf(tolv::IDocument& document, const tolv::ElementId& id)
{
    auto* generic = tolv::quick_cast<tolv::IGenericElement>(document.GetElement(id));
    return generic ? dynamic_cast<ox::IOxDetailListTemplate*>(generic->GetExternalObject()) : nullptr;
}

// Framed columns counted by type name.
ox::IOxDetailListTemplate* WriteColumnCountTemplate(tolv::IDocument& document)
{
    // Gives two columns and, for the model's columns, the rows KZ1 with 3 (e1, e2, e5) and KZ2
    // with 1 (e3).
    TemplateDefinition definition;
    definition.categories = {S::BICU_FRAMED_COLUMN};
    definition.columns = {{L"类型名称", 4, {}, false}, {L"数量", 2, {}, true}};
    return WriteTemplate(document, definition);
}

// Only the key and the columns vary. The layout values and the alignment all differ from one
// another, so two of them swapped while storing would show up in a comparison.
ox::OxDetailListDisplayCellInfo Cell(const std::wstring& key, int firstColumn, int lastColumn)
{
    ox::OxDetailListDisplayCellInfo cell;
    cell.key = key;
    // Text and key differ, so one stored in place of the other is noticed.
    cell.text = key + L"文字";
    cell.extraText = L"附加";
    cell.valueType = 3;
    cell.rowKind = 1;
    cell.sourceKind = 2;
    cell.sumFlag = 1;
    cell.firstRow = 3;
    cell.lastRow = 3;
    cell.firstColumn = firstColumn;
    cell.lastColumn = lastColumn;
    cell.layoutValue1 = 7;
    cell.alignment = 34;
    cell.layoutValue2 = 8;
    cell.layoutValue3 = 9;
    cell.layoutValue4 = 10;
    cell.layoutValue5 = 11;
    return cell;
}

// Fills every stored value of a template.
void FillEverything(ox::IOxDetailListTemplate& t)
{
    std::wstring message;
    t.SetTemplateType(2);
    t.SetTemplateState(2);
    // Merging of equal lines is deliberately not set on this status: ExpectEverything checks that
    // it reads back as false. The template takes over the object with the move, so it must not be
    // used afterwards.
    tolv::OwnerPtr<ox::OxDetailListCheckBoxStatus> status(new ox::OxDetailListCheckBoxStatus());
    status->SetOnlyDisplaySameParams(true);
    status->SetIsDisplayTotalLines(true);
    t.SetCheckBoxStatus(std::move(status));
    // This getter returns a reference that can be written through. The ids are out of numeric
    // order, and that order has to be kept.
    t.GetSelectedElementIdsFW() = {tolv::ElementId(7), tolv::ElementId(3)};
    t.AddCategory(S::BICU_SHEAR_WALL);
    t.AddCategory(T::BICU_NEW_DOOR);
    // 体积 is added here and again for doors below. Both entries are kept, giving four parameters,
    // but the list of names holds 体积 once and has three entries.
    t.AddCategoryParameter(T::BICU_WALL, S::BICU_SHEAR_WALL, L"体积", 3,
                           ox::BuiltInParameterUniIdentities::PARAM_VOLUME);
    t.AddParameter(L"StatisticalName", 4, ox::BuiltInParameterUniIdentities::PARAM_STATISTICAL_NAME);
    // An invalid id is a legal value here and must still be invalid when read back.
    t.AddCategoryParameter(T::BICU_NEW_DOOR, T::BICU_NEW_DOOR, L"体积", 0, tolv::UniIdentity::InvalidUid);
    t.AddFormulaParameter(L"TotalPrice", 3, L"a * (b + c)");
    t.AddGroupParameter(L"所属楼层");
    t.AddGroupParameter(L"类别");
    t.AddTotalParameter(L"所属楼层");
    // The two conditions differ in their text and in compareKind, so mixing them up or dropping
    // the second is detected.
    ox::OxDetailListFilterGroupInfo group;
    group.name = L"Test";
    group.groupNumber = 1;
    group.conditions.push_back({L"StatisticalType", 1, L"施工机械", 1, 4});
    group.conditions.push_back({L"StatisticalType", 1, L"", 2, 4});
    t.AddFilterGroup(group);
    t.SetStatisticalScopeType(3);
    t.SetStatisticalScopeSetting(L"{\"流水段\":{}}");
    t.AddHeadCellInfo(Cell(L"DetailListTableName", 1, 2), message);
    t.AddBodyCellInfo(Cell(L"体积", 1, 1), message);
    t.AddBodyCellInfo(Cell(L"TotalPrice", 2, 2), message);
    // The last column lies before the first. The template stores such a range as given and does
    // not correct it.
    t.AddTotalCellInfo(Cell(L"合计", 1, 0), message);
}

// A failed ASSERT leaves only this function, not the test that called it. Those before an index or
// a pointer access keep the helper itself from reading something that is not there.
void ExpectEverything(const ox::IOxDetailListTemplate& t)
{
    // FillEverything does not set the name, so the caller must have created the template as 模板.
    EXPECT_EQ(t.GetName(), L"模板");
    EXPECT_EQ(t.GetTemplateType(), 2);
    EXPECT_EQ(t.GetTemplateState(), 2);
    ASSERT_NE(t.GetCheckBoxStatus(), nullptr);
    EXPECT_TRUE(t.GetCheckBoxStatus()->IsOnlyDisplaySameParams());
    EXPECT_FALSE(t.GetCheckBoxStatus()->IsMergeSameLines());
    EXPECT_TRUE(t.GetCheckBoxStatus()->IsDisplayTotalLines());
    EXPECT_EQ(t.GetSelectedElementIds(),
              (std::vector<tolv::ElementId>{tolv::ElementId(7), tolv::ElementId(3)}));
    EXPECT_EQ(t.GetCategoryUids(), (std::vector<tolv::UniIdentity>{S::BICU_SHEAR_WALL, T::BICU_NEW_DOOR}));
    ASSERT_EQ(t.GetParameters().size(), 4u);
    EXPECT_EQ(t.GetParameters()[0].topCategoryUid, T::BICU_WALL);
    EXPECT_EQ(t.GetParameters()[1].definitionUid, ox::BuiltInParameterUniIdentities::PARAM_STATISTICAL_NAME);
    EXPECT_FALSE(t.GetParameters()[2].definitionUid.IsValid());
    EXPECT_EQ(t.GetParameters()[3].expression, L"a * (b + c)");
    EXPECT_EQ(t.GetParameterNames(), (std::vector<std::wstring>{L"体积", L"StatisticalName", L"TotalPrice"}));
    EXPECT_EQ(t.GetGroupParameters(), (std::vector<std::wstring>{L"所属楼层", L"类别"}));
    EXPECT_EQ(t.GetTotalParameters(), (std::vector<std::wstring>{L"所属楼层"}));
    ASSERT_EQ(t.GetFilterGroups().size(), 1u);
    EXPECT_EQ(t.GetFilterGroups()[0].conditions[1].compareKind, 2);
    EXPECT_EQ(t.GetStatisticalScopeType(), 3);
    EXPECT_EQ(t.GetStatisticalScopeSetting(), L"{\"流水段\":{}}");
    EXPECT_EQ(t.GetHeadCellInfos(),
              (std::vector<ox::OxDetailListDisplayCellInfo>{Cell(L"DetailListTableName", 1, 2)}));
    ASSERT_EQ(t.GetBodyCellCount(), 2);
    ox::OxDetailListDisplayCellInfo body;
    EXPECT_TRUE(t.GetBodyCellInfo(1, body));
    EXPECT_EQ(body, Cell(L"TotalPrice", 2, 2));
    // There are two body cells, so index 2 is just past the end. The call must fail and leave the
    // record as index 1 filled it.
    EXPECT_FALSE(t.GetBodyCellInfo(2, body));
    EXPECT_EQ(body, Cell(L"TotalPrice", 2, 2));
    EXPECT_EQ(t.GetTotalCellInfos(), (std::vector<ox::OxDetailListDisplayCellInfo>{Cell(L"合计", 1, 0)}));
}

TEST(TemplateTest, ANewTemplateIsEmpty)
{
    DetailListTestModel model;
    ox::IOxDetailListTemplate* t = ox::IOxDetailListTemplate::CreateDetailListTemplate(&model.Doc(), L"模板");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetName(), L"模板");
    EXPECT_TRUE(t->GetElementId().IsValid());
    EXPECT_EQ(model.Doc().GetElement(t->GetElementId())->GetBasicInformation() != nullptr, true);
    EXPECT_EQ(t->GetTemplateType(), 0);
    // A new template has no status object at all, rather than one with every box off, so callers
    // must check for null.
    EXPECT_EQ(t->GetCheckBoxStatus(), nullptr);
    EXPECT_TRUE(t->GetCategoryUids().empty());
    EXPECT_EQ(t->GetBodyCellCount(), 0);
    // Without a document the creator returns null.
    EXPECT_EQ(ox::IOxDetailListTemplate::CreateDetailListTemplate(nullptr, L"模板"), nullptr);
}

TEST(TemplateTest, EveryValueReadsBackAndResetKeepsOnlyTheName)
{
    DetailListTestModel model;
    ox::IOxDetailListTemplate* t = ox::IOxDetailListTemplate::CreateDetailListTemplate(&model.Doc(), L"模板");
    FillEverything(*t);
    ExpectEverything(*t);

    // Starts with old text to show that a successful call clears the message instead of leaving it
    // alone.
    std::wstring message = L"旧";
    t->AddBodyCellInfo(Cell(L"x", 1, 1), message);
    EXPECT_EQ(message, L"");
    // FillEverything already added this very total cell, so adding it again must leave a message.
    // The body cell before it repeats a column range already in use and is still accepted.
    t->AddTotalCellInfo(Cell(L"合计", 1, 0), message);
    EXPECT_NE(message, L"");

    // Puts everything back to the state of a new template, including the missing status object,
    // except for the name.
    t->Reset();
    EXPECT_EQ(t->GetName(), L"模板");
    EXPECT_EQ(t->GetTemplateType(), 0);
    EXPECT_EQ(t->GetCheckBoxStatus(), nullptr);
    EXPECT_TRUE(t->GetSelectedElementIds().empty());
    EXPECT_TRUE(t->GetParameterNames().empty());
    EXPECT_TRUE(t->GetFilterGroups().empty());
    EXPECT_EQ(t->GetStatisticalScopeSetting(), L"");
    EXPECT_EQ(t->GetBodyCellCount(), 0);
    EXPECT_TRUE(t->GetHeadCellInfos().empty());
}

TEST(TemplateTest, TemplateAndTableSurviveSaveAndReopen)
{
    ScheduleModel building;
    tolv::Document& document = building.model.Doc();
    // Two templates are saved: this one carries a value in every field but makes no table, while
    // the smaller one below produces real rows to compare.
    ox::IOxDetailListTemplate* full = ox::IOxDetailListTemplate::CreateDetailListTemplate(&document, L"模板");
    FillEverything(*full);
    TemplateDefinition definition;
    definition.categories = {S::BICU_FRAMED_COLUMN};
    definition.columns = {{L"类型名称", 4, {}, false},
                          {L"体积", 3, ox::BuiltInParameterUniIdentities::PARAM_VOLUME, true}};
    ox::IOxDetailListTable* table = MakeTable(document, WriteTemplate(document, definition));
    const Grid before = ReadGrid(*table);
    // Title, header, KZ1, KZ2 and the total row.
    ASSERT_EQ(before.size(), 5u);

    // The model goes through text into a second document. Ids survive this but pointers do not, so
    // the template and the table are looked up in the reopened document by their old ids.
    const std::string text = tolv::ModelFile::WriteText(&document);
    tolv::Document reopened;
    int version = 0;
    std::wstring error;
    ASSERT_TRUE(tolv::ModelFile::ReadText(text, L"内存", &reopened, version, error)) << error.size();
    ExpectEverything(*TemplateOf(reopened, full->GetElementId()));
    ox::IOxDetailListTable* again = ox::IOxDetailListTable::Get(reopened.GetElement(table->GetElementId()));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetName(), definition.name);
    EXPECT_EQ(again->GetTemplateId(), table->GetTemplateId());
    EXPECT_EQ(ReadGrid(*again), before);
    EXPECT_EQ(again->GetSizeInfo().columnWidths, table->GetSizeInfo().columnWidths);
    for (int i = 0; i < table->GetCellCount(); ++i)
    {
        ox::OxDetailListTableCellInfo a, b;
        table->GetCellInfo(i, a);
        again->GetCellInfo(i, b);
        // ReadGrid was compared above; this also covers positions, kinds and layout, which could
        // be lost without changing any visible text.
        EXPECT_EQ(std::tie(a.text, a.valueType, a.rowKind, a.sourceKind, a.firstRow, a.lastRow, a.firstColumn,
                           a.lastColumn, a.alignment, a.layoutValue1, a.layoutValue5),
                  std::tie(b.text, b.valueType, b.rowKind, b.sourceKind, b.firstRow, b.lastRow, b.firstColumn,
                           b.lastColumn, b.alignment, b.layoutValue1, b.layoutValue5));
    }
    // Writing the reopened model must give the identical text. This covers stored values that no
    // check above looks at.
    EXPECT_EQ(tolv::ModelFile::WriteText(&reopened), text);
}

TEST(TemplateTest, DamagedStoredDataIsRefusedWithAReason)
{
    DetailListTestModel model;
    ox::IOxDetailListTemplate* t = ox::IOxDetailListTemplate::CreateDetailListTemplate(&model.Doc(), L"模板");
    FillEverything(*t);
    // The table is linked to the filled template and updated first, so that its saved data holds
    // cells and styles that can be damaged.
    ox::IOxDetailListTable* table = ox::IOxDetailListTable::Create(&model.Doc());
    table->SetTemplateId(t->GetElementId());
    table->Update();
    // Save and Load are reached through IExternalObject, which the same object implements beside
    // its template interface.
    auto* templateObject = dynamic_cast<tolv::IExternalObject*>(t);
    auto* tableObject = dynamic_cast<tolv::IExternalObject*>(table);
    Json::Value templateData, tableData;
    templateObject->Save(templateData);
    tableObject->Save(tableData);

    // Each damage alone; the object must refuse it and stay as it was.
    const std::vector<std::function<void(Json::Value&)>> templateDamages = {
        [](Json::Value& d) { d["version"] = 99; },
        [](Json::Value& d) { d.removeMember("bodyCells"); },
        [](Json::Value& d) { d["categories"][0] = "not a guid"; },
        [](Json::Value& d) { d["bodyCells"][0]["numbers"].resize(3); },
        [](Json::Value& d) { d["checkBoxStatus"] = 5; },
        [](Json::Value& d) { d["selectedElementIds"][0] = "x"; },
        [](Json::Value& d) { d = Json::Value("text"); },
    };
    // Each round damages a new copy of the good data, so damages do not add up. After the refusal
    // the template must still hold every value, which means Load may not change anything before
    // all of the data has proved readable.
    for (const auto& damage : templateDamages)
    {
        Json::Value damaged = templateData;
        damage(damaged);
        std::wstring error;
        EXPECT_FALSE(templateObject->Load(damaged, error));
        EXPECT_NE(error, L"");
        ExpectEverything(*t);
    }
    const int cells = table->GetCellCount();
    // Without cells the damages below would have nothing to spoil.
    ASSERT_GT(cells, 0);
    const std::vector<std::function<void(Json::Value&)>> tableDamages = {
        [](Json::Value& d) { d["content"]["cells"].resize(d["content"]["cells"].size() - 1); },
        [](Json::Value& d) { d["content"]["cells"][0] = 5; },
        [](Json::Value& d) { d["content"]["cells"][1] = 0; },
        [](Json::Value& d) { d["content"]["cells"][5] = 400; },
        [](Json::Value& d) { d["content"]["cells"][6] = 999999; },
        [](Json::Value& d) { d["content"]["styles"][0].resize(2); },
        [](Json::Value& d) { d.removeMember("templateId"); },
    };
    // Counts by index so that a failure can name the damage. For the table, only the reason and an
    // unchanged cell count are checked.
    for (std::size_t i = 0; i < tableDamages.size(); ++i)
    {
        Json::Value damaged = tableData;
        tableDamages[i](damaged);
        std::wstring error;
        EXPECT_FALSE(tableObject->Load(damaged, error)) << "damage " << i;
        EXPECT_NE(error, L"");
        EXPECT_EQ(table->GetCellCount(), cells);
    }
}

TEST(TemplateTest, ChangesRollBackWithTheTransaction)
{
    ScheduleModel building;
    tolv::Document& document = building.model.Doc();
    ox::IOxDetailListTemplate* t = WriteColumnCountTemplate(document);
    ox::IOxDetailListTable* table = MakeTable(document, t);
    const std::wstring nameBefore = t->GetName();
    ASSERT_EQ(nameBefore, TemplateDefinition().name);
    const Grid before = ReadGrid(*table);
    // The text of the whole model serves as the reference at the end; it also covers elements that
    // the test does not touch.
    const std::string modelBefore = tolv::ModelFile::WriteText(&document);
    {
        // Nothing in the block commits the transaction. When the owner goes out of scope at the
        // closing brace, the changes are rolled back.
        tolv::OwnerPtr<tolv::IUserTransaction> transaction =
            tolv::IUserTransaction::Create(&document, L"改", true);
        ASSERT_TRUE(transaction);
        t->SetName(L"改名");
        t->AddCategory(S::BICU_SHEAR_WALL);
        // Changes the list through the writable reference instead of a setter. This way of
        // changing has to be undone as well.
        t->GetSelectedElementIdsFW().push_back(building.e4);
        // Reset wipes the changes just made. Rollback must go back to the state before the first
        // of them, not merely undo the last step.
        t->Reset();
        table->SetName(L"改名");
        table->Update();
        // Shows that the changes really reached the table. Otherwise the comparison after the
        // rollback would prove nothing.
        EXPECT_NE(ReadGrid(*table), before);
        ox::IOxDetailListTable* created = ox::IOxDetailListTable::Create(&document);
        ASSERT_NE(created, nullptr);
    }
    // Both are looked up by id again, so the checks read what the document holds after the
    // rollback.
    t = TemplateOf(document, t->GetElementId());
    table = ox::IOxDetailListTable::Get(document.GetElement(table->GetElementId()));
    ASSERT_NE(t, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(t->GetName(), nameBefore);
    EXPECT_EQ(ReadGrid(*table), before);
    // Equal text also shows that the table created inside the transaction is gone.
    EXPECT_EQ(tolv::ModelFile::WriteText(&document), modelBefore);
}

TEST(TableTest, GetFindsTablesOnly)
{
    ScheduleModel building;
    tolv::Document& document = building.model.Doc();
    ox::IOxDetailListTable* table = ox::IOxDetailListTable::Create(&document);
    ASSERT_NE(table, nullptr);
    tolv::IElement* element = document.GetElement(table->GetElementId());
    EXPECT_EQ(element->GetBasicInformation()->GetCategoryUid(), T::BICU_DETAILLIST_TABLE_VIEW);
    EXPECT_EQ(ox::IOxDetailListTable::Get(element), table);
    EXPECT_EQ(table->GetDocument(), &document);
    // An instance and a storey exist in the document but are no tables, so the answer is null,
    // just as for a null element.
    EXPECT_EQ(ox::IOxDetailListTable::Get(document.GetElement(building.e1)), nullptr);
    EXPECT_EQ(ox::IOxDetailListTable::Get(document.GetElement(building.storey1F)), nullptr);
    EXPECT_EQ(ox::IOxDetailListTable::Get(nullptr), nullptr);
    EXPECT_EQ(ox::IOxDetailListTable::Create(nullptr), nullptr);
}

TEST(TableTest, AMissingTemplateGivesAnEmptyTableAndAWarning)
{
    ScheduleModel building;
    ox::IOxDetailListTable* table = ox::IOxDetailListTable::Create(&building.model.Doc());
    // The id is valid and its element exists, but it is a column and not a template.
    table->SetTemplateId(building.e1);
    // Cleared right before Update, so the single warning counted below can only come from there.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    table->Update();
    EXPECT_EQ(table->GetCellCount(), 0);
    EXPECT_EQ(table->GetRowCount(), 0);
    EXPECT_TRUE(table->GetSizeInfo().columnWidths.empty());
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), 1u);
    ox::OxDetailListTableCellInfo cell;
    // The preset text shows that a failed read leaves the caller's record untouched.
    cell.text = L"不变";
    EXPECT_FALSE(table->GetCellInfo(0, cell));
    EXPECT_EQ(cell.text, L"不变");
}

// One record read cell after cell, as the widget reads a table: each text comes out whole
// whatever the record held before, longer or shorter, ASCII or not.
TEST(TableTest, CellTextsReadIntoOneRecordComeOutWhole)
{
    // Each pair holds the stored UTF-8 bytes and the text expected from them. Long and short texts
    // alternate, so leftovers of a longer one would show. A leading byte order mark is kept as a
    // character, and the stray byte FF becomes the replacement character. The mark's literal is
    // split because "ab" would otherwise be read as more digits of the hex escape.
    const std::vector<std::pair<std::string, std::wstring>> cases = {
        {"\xE6\x9F\xB1\xE5\xAD\x90\xE6\xB7\xB7\xE5\x87\x9D\xE5\x9C\x9F", L"柱子混凝土"},
        {"12.5", L"12.5"},
        {"", L""},
        {"C30 concrete, 450 x 450 mm", L"C30 concrete, 450 x 450 mm"},
        {"7", L"7"},
        {"1F \xE6\x9F\xB1", L"1F 柱"},
        {"\xEF\xBB\xBF"
         "ab",
         L"\uFEFFab"},
        {"x\xFFy", L"x\uFFFDy"},
        {"0.000", L"0.000"},
    };
    ox::OxDetailListTableContent content;
    // A cell refers to its style by index, so a style must be added before the cells.
    const std::uint16_t style = content.AddStyle(ox::OxDetailListCellStyle());
    for (std::size_t i = 0; i < cases.size(); ++i)
        ASSERT_TRUE(
            content.AddCell(cases[i].first, static_cast<int>(i) + 1, static_cast<int>(i) + 1, 1, 1, style));
    // Declared outside the loop on purpose of the check: each read must fully replace what the one
    // before left in the record.
    ox::OxDetailListTableCellInfo cell;
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        ASSERT_TRUE(content.GetCellInfo(static_cast<int>(i), cell));
        EXPECT_EQ(cell.text, cases[i].second) << "cell " << i;
        EXPECT_EQ(cell.firstRow, static_cast<int>(i) + 1);
    }
}

TEST(TableTest, DamagedCellsAreLeftOutNotACrash)
{
    ScheduleModel building;
    tolv::Document& document = building.model.Doc();
    ox::IOxDetailListTemplate* t = WriteColumnCountTemplate(document);
    std::wstring message;
    ox::OxDetailListDisplayCellInfo far = Cell(L"x", 1, 1);
    // A table sized by its largest row number would try to hold two billion rows.
    far.firstRow = far.lastRow = 2000000000;
    t->AddHeadCellInfo(far, message);
    ox::OxDetailListDisplayCellInfo wide = Cell(L"x", -5, 70000);
    t->AddBodyCellInfo(wide, message);
    ox::OxDetailListDisplayCellInfo strange = Cell(L"类型名称", 3, 3);
    // The key and position look normal; only the source kind is out of the ordinary.
    strange.sourceKind = 9;
    t->AddBodyCellInfo(strange, message);
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    const ox::IOxDetailListTable* table = MakeTable(document, t);
    const Grid grid = ReadGrid(*table);
    // Title, header, two type rows and the total. The far-off row has not stretched the table.
    ASSERT_EQ(grid.size(), 5u);
    // The odd cell in column 3 widens the table to three columns but brings no value, so the third
    // cell is empty in each of these rows.
    EXPECT_EQ(grid[2], (std::vector<std::wstring>{L"KZ1", L"3", L""}));
    EXPECT_EQ(grid[3], (std::vector<std::wstring>{L"KZ2", L"1", L""}));
    EXPECT_EQ(grid[4], (std::vector<std::wstring>{L"合计", L"4", L""}));
    // The three odd cells together lead to exactly one warning.
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), 1u);
}
} // namespace
