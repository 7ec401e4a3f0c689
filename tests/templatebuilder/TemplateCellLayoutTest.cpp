// The four-row cell layout that the template builder writes.
#include "BuiltInCategoryUniIdentities.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "TemplateBuilderTestSupport.h"
#include "WarningLog.h"

#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace templatebuildertest;
using interactiontest::Info;
using ox::OxDetailListDisplayCellInfo;
using Types = ox::OxDetailListValueStorageTypes;
using C = tolv::BuiltInCategoryUniIdentities;

namespace
{

// What the tests look at of a cell.
struct Cell
{
    std::wstring key;
    std::wstring text;
    int valueType;
    // 0 in the title and header rows, 1 in the body row and 2 in the total row.
    int rowKind;
    // 1 for the title, the body cells and the total cells of summed columns; 0 for the column
    // headers and the total label.
    int sourceKind;
    // 1 for a summed column's body and total cells, otherwise 0.
    int sumFlag;
    // 1 for the title, 2 for the headers, 3 for the body and 4 for the totals.
    int row;
    // Columns count from 1 and the last one is included, so a span that covers nothing has its
    // last column below its first.
    int firstColumn;
    int lastColumn;

    bool operator==(const Cell& other) const
    {
        return key == other.key && text == other.text && valueType == other.valueType &&
               rowKind == other.rowKind && sourceKind == other.sourceKind && sumFlag == other.sumFlag &&
               row == other.row && firstColumn == other.firstColumn && lastColumn == other.lastColumn;
    }
    // GoogleTest prints a cell with this operator when a comparison fails. The texts pass through
    // QString because a narrow stream cannot print std::wstring.
    friend std::ostream& operator<<(std::ostream& out, const Cell& cell)
    {
        return out << "{" << QString::fromStdWString(cell.key).toStdString() << ", "
                   << QString::fromStdWString(cell.text).toStdString() << ", type " << cell.valueType
                   << ", kind " << cell.rowKind << "/" << cell.sourceKind << ", sum " << cell.sumFlag
                   << ", row " << cell.row << ", columns " << cell.firstColumn << "-" << cell.lastColumn
                   << "}";
    }
};

std::vector<Cell> Cells(const std::vector<OxDetailListDisplayCellInfo>& infos)
{
    std::vector<Cell> cells;
    for (const OxDetailListDisplayCellInfo& info : infos)
    {
        // Checks that no cell spans several rows, which lets Cell keep a single row number.
        EXPECT_EQ(info.firstRow, info.lastRow);
        cells.push_back({info.key, info.text, info.valueType, info.rowKind, info.sourceKind, info.sumFlag,
                         info.firstRow, info.firstColumn, info.lastColumn});
    }
    return cells;
}

const std::wstring TableName = OxDetailListDisplayCellInfo::TableNameKey;

// Supplies a catalogue for walls and a current document. The catalogue has its own 数量 of type
// Double, so that name exists both as a catalogue parameter and as a pseudo-parameter.
class TemplateCellLayoutTest : public ::testing::Test
{
protected:
    TemplateCellLayoutTest()
    {
        m_catalogue.AddGroup(L"主体结构", {ox::OxDetailListCategoryInfo(C::BICU_WALL)});
        m_catalogue.SetParams(C::BICU_WALL, {Info(L"体积", Types::Double), Info(L"面积", Types::Double),
                                             Info(L"材料", Types::Text), Info(L"数量", Types::Double)});
        m_doc.Activate();
    }

    // Writes a new template with the columns and answers it.
    ox::IOxDetailListTemplate* Write(const Columns& columns, const std::wstring& name = L"墙明细表")
    {
        // Kept as a member so that a test can still ask the builder for its template id after the
        // write. No category is chosen, so the cells depend on the columns and the name.
        m_opBuilder = NewBuilder(m_doc.Get());
        m_opBuilder->SetName(name);
        SetColumns(*m_opBuilder, columns);
        // An ASSERT macro needs a function returning void, so a failure is just recorded here and
        // the callers check the pointer for null.
        EXPECT_TRUE(m_opBuilder->UpdateTemplate());
        return FindTemplate(m_doc.Get(), m_opBuilder->GetDetailListTemplateId());
    }

    interactiontest::FakeCatalogue m_catalogue;
    interactiontest::OpenDocument m_doc;
    std::unique_ptr<ox::OxDetailListTemplateBuilder> m_opBuilder;
    WarningLog m_warnings;
};

TEST_F(TemplateCellLayoutTest, FourColumnsWithTwoSumsAndTheTotalRow)
{
    // With four columns the title spans 1 to 4. The sums sit in columns 3 and 4, which leaves 1 to
    // 2 for the label.
    const ox::IOxDetailListTemplate* pTemplate =
        Write({{L"序号", L"类别", L"体积", L"数量"}, {L"体积", L"数量"}, {}, true, true});
    ASSERT_NE(pTemplate, nullptr);
    // A catalogue "数量" of type 3 keeps its type; the pseudo-parameter's 2 is not applied.
    EXPECT_EQ(Cells(pTemplate->GetHeadCellInfos()),
              (std::vector<Cell>{{TableName, L"墙明细表", Types::Text, 0, 1, 0, 1, 1, 4},
                                 {TableName, L"序号", Types::Text, 0, 0, 0, 2, 1, 1},
                                 {TableName, L"类别", Types::Text, 0, 0, 0, 2, 2, 2},
                                 {TableName, L"体积(m\u00B3)", Types::Text, 0, 0, 0, 2, 3, 3},
                                 {TableName, L"数量", Types::Text, 0, 0, 0, 2, 4, 4}}));
    EXPECT_EQ(Cells(pTemplate->GetBodyCellInfos()),
              (std::vector<Cell>{{L"序号", L"序号", Types::Text, 1, 1, 0, 3, 1, 1},
                                 {L"类别", L"类别", Types::Text, 1, 1, 0, 3, 2, 2},
                                 {L"体积", L"体积", Types::Double, 1, 1, 1, 3, 3, 3},
                                 {L"数量", L"数量", Types::Double, 1, 1, 1, 3, 4, 4}}));
    // Total cells keep the text of the last body cell; the label covers the columns before them.
    EXPECT_EQ(Cells(pTemplate->GetTotalCellInfos()),
              (std::vector<Cell>{{L"体积", L"数量", Types::Double, 2, 1, 1, 4, 3, 3},
                                 {L"数量", L"数量", Types::Double, 2, 1, 1, 4, 4, 4},
                                 {L"", L"合计", Types::Text, 2, 0, 0, 4, 1, 2}}));
    // Cell leaves the alignment out, so it is checked apart, with one value for the title and the
    // headers.
    for (const OxDetailListDisplayCellInfo& info : pTemplate->GetHeadCellInfos())
        EXPECT_EQ(info.alignment, 36);
    EXPECT_TRUE(m_warnings.Messages().empty());
}

struct TotalRowCase
{
    const char* what;
    Columns columns;
    // (key, first column, last column) of every total-row cell, the label last.
    std::vector<std::tuple<std::wstring, int, int>> totals;
};

class TotalRowTest : public TemplateCellLayoutTest, public ::testing::WithParamInterface<TotalRowCase>
{
};

TEST_P(TotalRowTest, TotalCellsFollowTheSumListAndTheLabelSpansTheColumnsBefore)
{
    const ox::IOxDetailListTemplate* pTemplate = Write(GetParam().columns);
    ASSERT_NE(pTemplate, nullptr);
    std::vector<std::tuple<std::wstring, int, int>> totals;
    for (const OxDetailListDisplayCellInfo& info : pTemplate->GetTotalCellInfos())
        totals.emplace_back(info.key, info.firstColumn, info.lastColumn);
    // The order counts too: total cells come in the order of the sum list, not of the columns.
    EXPECT_EQ(totals, GetParam().totals);
}

// Without the flag, or with nothing summed, there is no total row at all. With sums 面积 (column 4)
// and 体积 (column 2), the cells come in that order and the label ends at 1, just before the
// leftmost sum. If column 1 is summed, the label runs from 1 to 0. If no summed name is a column,
// the label alone remains and ends at the column count minus 1: 1 for two columns, -1 for none.
INSTANTIATE_TEST_SUITE_P(
    Cases, TotalRowTest,
    ::testing::Values(TotalRowCase{"no total-row flag", {{L"材料", L"体积"}, {L"体积"}, {}, true, false}, {}},
                      TotalRowCase{"nothing summed", {{L"材料", L"体积"}, {}, {}, true, true}, {}},
                      TotalRowCase{"sum list order",
                                   {{L"材料", L"体积", L"类别", L"面积"}, {L"面积", L"体积"}, {}, true, true},
                                   {{L"面积", 4, 4}, {L"体积", 2, 2}, {L"", 1, 1}}},
                      TotalRowCase{"summed first column",
                                   {{L"体积", L"材料"}, {L"体积"}, {}, true, true},
                                   {{L"体积", 1, 1}, {L"", 1, 0}}},
                      TotalRowCase{"a summed name not chosen",
                                   {{L"材料", L"体积"}, {L"面积"}, {}, true, true},
                                   {{L"", 1, 1}}},
                      TotalRowCase{"no columns", {{}, {L"体积"}, {}, true, true}, {{L"", 1, -1}}}),
    [](const ::testing::TestParamInfo<TotalRowCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(TemplateCellLayoutTest, AColumnTheRegistryDoesNotKnowKeepsItsHeaderAndATextBodyCell)
{
    // 自定义参数 is not in the catalogue. Its body cell falls back to Text, and the three columns plus
    // the title make four head cells.
    const ox::IOxDetailListTemplate* pTemplate =
        Write({{L"材料", L"自定义参数", L"体积"}, {L"体积"}, {}, true, true});
    ASSERT_NE(pTemplate, nullptr);
    EXPECT_EQ(pTemplate->GetHeadCellInfos().size(), 4u);
    EXPECT_EQ(Cells(pTemplate->GetBodyCellInfos()),
              (std::vector<Cell>{{L"材料", L"材料", Types::Text, 1, 1, 0, 3, 1, 1},
                                 {L"自定义参数", L"自定义参数", Types::Text, 1, 1, 0, 3, 2, 2},
                                 {L"体积", L"体积", Types::Double, 1, 1, 1, 3, 3, 3}}));

    // So editing the list again keeps the column where it was.
    std::unique_ptr<ox::OxDetailListTemplateBuilder> opEdited =
        EditBuilder(m_doc.Get(), m_opBuilder->GetDetailListTemplateId());
    // The index is the column number counted from 1, and -1 stands for a name without a column,
    // such as 面积 here.
    EXPECT_EQ(opEdited->GetParamCellColIndex(L"自定义参数"), 2);
    EXPECT_EQ(opEdited->GetParamCellColIndex(L"体积"), 3);
    EXPECT_EQ(opEdited->GetParamCellColIndex(L"面积"), -1);
}

TEST_F(TemplateCellLayoutTest, NoColumnsGiveATitleOverNoColumnAndNothingElse)
{
    // The total-row flag is set, but the sum list is empty, so not even a label is written. The
    // title remains and spans 1 to 0.
    const ox::IOxDetailListTemplate* pTemplate = Write({{}, {}, {}, true, true});
    ASSERT_NE(pTemplate, nullptr);
    EXPECT_EQ(Cells(pTemplate->GetHeadCellInfos()),
              (std::vector<Cell>{{TableName, L"墙明细表", Types::Text, 0, 1, 0, 1, 1, 0}}));
    EXPECT_TRUE(pTemplate->GetBodyCellInfos().empty());
    EXPECT_TRUE(pTemplate->GetTotalCellInfos().empty());
}

TEST_F(TemplateCellLayoutTest, UnitsAreAppendedToExactlyTheseHeaderTexts)
{
    // The whole text has to match: 总长度 and 角度值 contain names that take a unit but get none. A
    // trailing space counts as well: 屋面坡度 takes its unit with the space and 长度 without it. The
    // angle mark is U+00BA, not the degree sign U+00B0.
    const std::vector<std::pair<std::wstring, std::wstring>> headers = {
        {L"倾斜角度", L"倾斜角度(\u00BA)"},
        {L"坡度角", L"坡度角(\u00BA)"},
        {L"底部倾斜角度", L"底部倾斜角度(\u00BA)"},
        {L"角度", L"角度(\u00BA)"},
        {L"横截面旋转", L"横截面旋转(\u00BA)"},
        {L"起重臂回转角度", L"起重臂回转角度(\u00BA)"},
        {L"起重臂回转起始角度", L"起重臂回转起始角度(\u00BA)"},
        {L"起重臂回转终止角度", L"起重臂回转终止角度(\u00BA)"},
        {L"吊臂旋转角度", L"吊臂旋转角度(\u00BA)"},
        {L"屋面坡度 ", L"屋面坡度 (\u00BA)"},
        {L"屋面坡度", L"屋面坡度"},
        {L"体积", L"体积(m\u00B3)"},
        {L"面积", L"面积(m\u00B2)"},
        {L"模板接触面积", L"模板接触面积(m\u00B2)"},
        {L"长度", L"长度(m)"},
        {L"长度 ", L"长度 "},
        {L"总长度", L"总长度"},
        {L"角度值", L"角度值"}};
    Columns columns;
    for (const auto& header : headers)
        columns.selected.push_back(header.first);
    const ox::IOxDetailListTemplate* pTemplate = Write(columns);
    ASSERT_NE(pTemplate, nullptr);
    const std::vector<OxDetailListDisplayCellInfo>& cells = pTemplate->GetHeadCellInfos();
    // The title is cell 0, so there is one cell more than there are columns, and the header of
    // column k is cell k + 1. Stopping here on a wrong size keeps the loop inside the vector.
    ASSERT_EQ(cells.size(), headers.size() + 1);
    for (std::size_t k = 0; k < headers.size(); ++k)
        EXPECT_EQ(cells[k + 1].text, headers[k].second) << k;
}

} // namespace
