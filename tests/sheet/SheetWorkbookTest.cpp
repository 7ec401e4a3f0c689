/*
 * Drives a spreadsheet control by name through dynamicCall and checks its sheets, cells, formats,
 * merges, sizes, selection, clipboard and undo. In cell calls the column comes before the row and
 * both count from 1, while sheets count from 0; the setters checked here answer 0 when they accept
 * and -1 when they refuse. Most tests use the fixture's `sheet` and its short helpers. Those about
 * the user's side create a QAxWidget, find the QTableView in it and act on the view's model or
 * selection, where rows come first and both directions count from 0.
 */
#include "SheetTestSupport.h"

#include "QAxWidget.h"
#include "SheetCodes.h"
#include "SheetMetrics.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include <cmath>

namespace
{

class SheetWorkbookTest : public SheetTest
{
protected:
    // Gives the merge that covers a cell as first column, first row, last column, last row, or an
    // empty list if there is none. The call writes its results back into `args`, and mid(2) drops
    // the two inputs: for a merge over columns 1 to 3 of row 1, asking at (3, 1) gives {1, 1, 3,
    // 1}.
    QList<QVariant> MergeOf(int col, int row)
    {
        QList<QVariant> args{col, row, 0, 0, 0, 0};
        const int found = sheet.dynamicCall("GetMergeRange(int,int,int,int,int,int)", args).toInt();
        return found == 0 ? args.mid(2) : QList<QVariant>();
    }
    // Collects the selected cells in the order the control reports them, each as a nested pair of
    // column and row.
    QList<QVariant> WalkSelection()
    {
        QList<QVariant> cells;
        QList<QVariant> cell{0, 0};
        // An answer of 0 means a cell was written into `cell`; any other ends the walk. The
        // QVariant around `cell` matters: append with a bare list would add its two numbers
        // separately instead of one pair.
        for (int answer = sheet.dynamicCall("GetFirstSelectedCell(int&, int&)", cell).toInt(); answer == 0;
             answer = sheet.dynamicCall("GetNextSelectedCell(int&, int&)", cell).toInt())
            cells.append(QVariant(cell));
        return cells;
    }
};

TEST_F(SheetWorkbookTest, DeletingEverySheetLeavesOneEmptyCurrentSheet)
{
    sheet.dynamicCall("InsertSheet(int,int)", 1, 2);
    sheet.dynamicCall("SetCurSheet(int)", 2);
    sheet.dynamicCall("S(int,int,int,string)", 1, 1, 0, "old");
    // Makes the first sheet differ from a new one, so that the 100 rows found at the end prove it
    // was replaced and not just emptied.
    sheet.dynamicCall("SetRows(int,int)", 5, 0);
    EXPECT_EQ(Int("GetTotalSheets()"), 3);

    // Starts at sheet 0 and covers all three, yet a workbook never ends up without a sheet: one
    // with default size and label takes their place.
    sheet.dynamicCall("DeleteSheet(int,int)", 0, Int("GetTotalSheets()"));
    EXPECT_EQ(Int("GetTotalSheets()"), 1);
    EXPECT_EQ(Int("GetCurSheet()"), 0);
    EXPECT_EQ(Text(1, 1), QString());
    EXPECT_EQ(Int("GetRows(int)", 0), 100);
    EXPECT_EQ(sheet.dynamicCall("GetSheetLabel(int)", 0).toString(), QStringLiteral("Sheet1"));
}

TEST_F(SheetWorkbookTest, DeletingSheetsKeepsTheCurrentOneWhereItCan)
{
    sheet.dynamicCall("InsertSheet(int,int)", 1, 3); // Sheet1..Sheet4
    sheet.dynamicCall("SetCurSheet(int)", 3);
    // Removes a sheet in front of the current one. The current sheet stays the same but moves from
    // index 3 to 2.
    sheet.dynamicCall("DeleteSheet(int,int)", 1, 1);
    EXPECT_EQ(Int("GetCurSheet()"), 2);
    // Three sheets are left, so a start at 5 lies outside and nothing is deleted.
    EXPECT_EQ(Int("DeleteSheet(int,int)", 5, 1), -1);
    EXPECT_EQ(Int("GetTotalSheets()"), 3);
}

TEST_F(SheetWorkbookTest, SheetLabelsFollowTheFileFormatsRules)
{
    sheet.dynamicCall("InsertSheet(int,int)", 1, 1);
    EXPECT_EQ(Int("SetSheetLabel(int, string)", 0, QStringLiteral("混凝土明细表")), 0);
    // In turn: empty, a slash, square brackets, 32 characters where 31 are allowed, the label
    // sheet 0 already has, and a leading apostrophe.
    for (const QString& bad :
         {QString(), QStringLiteral("a/b"), QStringLiteral("[x]"), QString(32, QLatin1Char('x')),
          QStringLiteral("混凝土明细表"), QStringLiteral("'q")})
        EXPECT_EQ(Int("SetSheetLabel(int, string)", 1, bad), -1) << bad.toStdString();
    // The refused labels left the old one in place.
    EXPECT_EQ(sheet.dynamicCall("GetSheetLabel(int)", 1).toString(), QStringLiteral("Sheet2"));
}

TEST_F(SheetWorkbookTest, RowAndColumnCountsBoundTheCells)
{
    sheet.dynamicCall("SetRows(int,int)", 12, 0);
    sheet.dynamicCall("SetCols(int,int)", 7, 0);
    EXPECT_EQ(Int("GetRows(int)", 0), 12);
    EXPECT_EQ(Int("GetCols(int)", 0), 7);
    // The counts are inclusive bounds: column 7 of 7 and row 12 of 12 is still a cell, and one
    // step further in either direction is refused.
    EXPECT_EQ(Int("S(int,int,int,string)", 7, 12, 0, "corner"), 0);
    EXPECT_EQ(Int("S(int,int,int,string)", 8, 12, 0, "outside"), -1);
    EXPECT_EQ(Int("S(int,int,int,string)", 1, 13, 0, "outside"), -1);
    EXPECT_EQ(Int("S(int,int,int,string)", 1, 1, 3, "no sheet"), -1);
    EXPECT_TRUE(Warned(QStringLiteral("outside sheet 0")));
    // Shrinks by one row and grows back, so that row 12 exists again and can be read; its text
    // must not reappear.
    sheet.dynamicCall("SetRows(int,int)", 11, 0);
    sheet.dynamicCall("SetRows(int,int)", 12, 0);
    EXPECT_EQ(Text(7, 12), QString()); // shrinking dropped it
}

TEST_F(SheetWorkbookTest, TextAndNumbersReadBack)
{
    sheet.dynamicCall("S(int,int,int,string)", 1, 1, 0, QStringLiteral("体积(m³)"));
    sheet.dynamicCall("D(int,int,int,double)", 2, 1, 0, 12.5);
    sheet.dynamicCall("SetCellDouble(int,int,int,double)", 3, 1, 0, -3.0);
    // Written as text, yet it reads back as the number 7.25 below, while text that is no number
    // reads as 0.0.
    sheet.dynamicCall("S(int,int,int,string)", 4, 1, 0, "7.25");
    EXPECT_EQ(Text(1, 1), QStringLiteral("体积(m³)"));
    EXPECT_EQ(Text(2, 1), QStringLiteral("12.5"));
    // A whole number is shown without decimals.
    EXPECT_EQ(Text(3, 1), QStringLiteral("-3"));
    EXPECT_DOUBLE_EQ(sheet.dynamicCall("GetCellDouble2(int,int,int)", 2, 1, 0).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(sheet.dynamicCall("GetCellDouble2(int,int,int)", 4, 1, 0).toDouble(), 7.25);
    EXPECT_DOUBLE_EQ(sheet.dynamicCall("GetCellDouble2(int,int,int)", 1, 1, 0).toDouble(), 0.0);
}

TEST_F(SheetWorkbookTest, AlignmentIsOneHorizontalPlusOneVerticalFlag)
{
    // The flags form two groups, 1, 2, 4 and 64 for one direction and 8, 16, 32 and 128 for the
    // other. A value may take at most one from each, as 36 = 4 + 32 does; 0 takes none.
    for (int valid : {0, 1, 2, 4, 64, 8, 16, 32, 128, 36, 1 + 8, 64 + 128, 2 + 16})
    {
        EXPECT_EQ(Int("SetCellAlign(int,int,int,int)", 1, 1, 0, valid), 0) << valid;
        EXPECT_EQ(Int("GetCellAlign(int,int,int)", 1, 1, 0), valid);
    }
    sheet.dynamicCall("SetCellAlign(int,int,int,int)", 1, 1, 0, 36);
    // Two flags of one group clash: 3 = 1 + 2, 24 = 8 + 16, 65 = 1 + 64, and 36 + 8 holds both 32
    // and 8. 256 and -1 lie outside the flags.
    for (int invalid : {3, 6, 24, 48, 65, 256, -1, 36 + 8})
        EXPECT_EQ(Int("SetCellAlign(int,int,int,int)", 1, 1, 0, invalid), -1) << invalid;
    // A refused value leaves the last accepted one untouched.
    EXPECT_EQ(Int("GetCellAlign(int,int,int)", 1, 1, 0), 36);
}

TEST_F(SheetWorkbookTest, BordersHaveFourSidesAndEightStyles)
{
    EXPECT_EQ(Int("SetCellBorder(int,int,int,int,int)", 1, 1, 0, 0, 2), 0);
    // The last two arguments are side and style, both counted from 0: side 3 and style 7 are the
    // highest accepted, side 4 and style 8 the first refused.
    EXPECT_EQ(Int("SetCellBorder(int,int,int,int,int)", 1, 1, 0, 3, 7), 0);
    EXPECT_EQ(Int("SetCellBorder(int,int,int,int,int)", 1, 1, 0, 4, 2), -1);
    EXPECT_EQ(Int("SetCellBorder(int,int,int,int,int)", 1, 1, 0, 1, 8), -1);
}

TEST_F(SheetWorkbookTest, ColourLookupIsIdempotentAndThePaletteHoldsFiftySixColours)
{
    // With 1 as the last argument a missing colour is added to the palette; with 0 it is only
    // looked up, and a missing one gives -1.
    const int white = Int("FindColorIndex(int,int)", 16777215, 1);
    EXPECT_EQ(Int("FindColorIndex(int,int)", 16777215, 1), white);
    EXPECT_EQ(Int("FindColorIndex(int,int)", 0x123456, 0), -1);
    QSet<int> indexes{white, Int("FindColorIndex(int,int)", 0, 1)};
    // Adds distinct colours until 56 different indexes have come back. The limit of 100 rounds
    // ends the loop even if the palette never gets that far.
    for (int i = 0; indexes.size() < 56 && i < 100; ++i)
        indexes.insert(Int("FindColorIndex(int,int)", 0x010000 * i + 0x000101, 1));
    EXPECT_EQ(indexes.size(), 56);
    // Indexes count from 0, so 55 is the last one, and 56 is refused as a cell colour below.
    EXPECT_EQ(*std::max_element(indexes.begin(), indexes.end()), 55);
    // Drops earlier warnings so that the one checked below comes from the lookup in the full
    // palette.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    // Full: the nearest colour (pure white is nearest to almost-white).
    EXPECT_EQ(Int("FindColorIndex(int,int)", 0xFEFEFE, 1), white);
    EXPECT_TRUE(Warned(QStringLiteral("56 colours")));
    EXPECT_EQ(Int("SetCellBackColor(int,int,int,int)", 1, 1, 0, 56), -1);
}

TEST_F(SheetWorkbookTest, FontsAreFoundByNameAndSizesAndStylesReadBack)
{
    const int bold = Int("FindFontIndex(QString,int)", QStringLiteral("黑体"), 1);
    EXPECT_EQ(bold, 1);
    // Asking again for a font already in the table gives its index and adds no second entry.
    EXPECT_EQ(Int("FindFontIndex(QString,int)", QStringLiteral("黑体"), 1), bold);
    // The last argument 0 asks for a lookup only, so an unknown font is not added.
    EXPECT_EQ(Int("FindFontIndex(QString,int)", QStringLiteral("楷体"), 0), -1);
    EXPECT_EQ(sheet.dynamicCall("GetFontName(int)", bold).toString(), QStringLiteral("黑体"));
    sheet.dynamicCall("SetCellFont(int,int,int,int)", 2, 2, 0, bold);
    sheet.dynamicCall("SetCellFontSize(int,int,int,int)", 2, 2, 0, 14);
    sheet.dynamicCall("SetCellFontStyle(int,int,int,int)", 2, 2, 0, 10);
    EXPECT_EQ(Int("GetCellFont(int,int,int)", 2, 2, 0), bold);
    EXPECT_EQ(Int("GetCellFontSize(int,int,int)", 2, 2, 0), 14);
    EXPECT_EQ(Int("GetCellFontStyle(int,int,int)", 2, 2, 0), 10);
    // No font has index 9 here, and a font size of 0 is refused as well.
    EXPECT_EQ(Int("SetCellFont(int,int,int,int)", 2, 2, 0, 9), -1);
    EXPECT_EQ(Int("SetCellFontSize(int,int,int,int)", 2, 2, 0, 0), -1);
    // The file format keeps font names of up to 31 characters.
    EXPECT_EQ(Int("FindFontIndex(QString,int)", QString(32, QLatin1Char('f')), 1), -1);
}

TEST_F(SheetWorkbookTest, MergesFollowTheirRules)
{
    sheet.dynamicCall("MergeCells(int,int,int,int)", 2, 2, 2, 2);
    EXPECT_TRUE(MergeOf(2, 2).isEmpty()); // 1x1 is no merge

    sheet.dynamicCall("MergeCells(int,int,int,int)", 1, 1, 3, 1);
    // The first merge covers columns 1 to 3 of row 1, this one columns 1 to 2 of rows 3 and 4. The
    // next merge, column 2 from row 1 to 3, overlaps both.
    sheet.dynamicCall("MergeCells(int,int,int,int)", 1, 3, 2, 4);
    EXPECT_EQ(MergeOf(3, 1), (QList<QVariant>{1, 1, 3, 1}));
    // A new merge over both replaces them.
    sheet.dynamicCall("MergeCells(int,int,int,int)", 2, 1, 2, 3);
    EXPECT_EQ(MergeOf(2, 2), (QList<QVariant>{2, 1, 2, 3}));
    EXPECT_TRUE(MergeOf(1, 1).isEmpty());
    // An overlapped merge goes as a whole: (1, 4) lies outside the new merge and is still no
    // longer merged.
    EXPECT_TRUE(MergeOf(1, 4).isEmpty());

    EXPECT_EQ(Int("MergeCells(int,int,int,int)", 5, 5, 4, 6), -1);   // inverted
    EXPECT_EQ(Int("MergeCells(int,int,int,int)", 5, 5, 5, 200), -1); // outside
    // The two refused calls left the existing merge alone.
    EXPECT_EQ(MergeOf(2, 2), (QList<QVariant>{2, 1, 2, 3}));
    // Naming one cell of a merge is enough to dissolve all of it.
    sheet.dynamicCall("UnmergeCells(int,int,int,int)", 2, 3, 2, 3);
    EXPECT_TRUE(MergeOf(2, 2).isEmpty());
}

TEST_F(SheetWorkbookTest, InsertedAndDeletedRowsMoveCellsAndMerges)
{
    sheet.dynamicCall("S(int,int,int,string)", 1, 3, 0, "third");
    sheet.dynamicCall("MergeCells(int,int,int,int)", 1, 4, 1, 5);
    // Puts two rows in at row 2. The text moves from row 3 to 5, the merge from rows 4 to 5 down
    // to 6 to 7, and 100 rows become 102.
    sheet.dynamicCall("InsertRow(int,int,int)", 2, 2, 0);
    EXPECT_EQ(Text(1, 5), QStringLiteral("third"));
    EXPECT_EQ(MergeOf(1, 6), (QList<QVariant>{1, 6, 1, 7}));
    EXPECT_EQ(Int("GetRows(int)", 0), 102);
    // Deletes rows 5 and 6: the text goes and so does the upper half of the merge. What was row 7
    // becomes row 5, a single cell, which counts as no merge.
    sheet.dynamicCall("DeleteRow(int,int,int)", 5, 2, 0);
    EXPECT_EQ(Text(1, 5), QString());
    EXPECT_EQ(MergeOf(1, 5), QList<QVariant>()); // shrank to a single cell
}

TEST_F(SheetWorkbookTest, SizesTakeUnitCodes)
{
    // The arguments are unit, size, column and sheet; the getters take the unit first as well.
    EXPECT_EQ(Int("SetColWidth(int,int,int,int)", 1, 80, 2, 0), 0);
    EXPECT_EQ(Int("GetColWidth(int,int,int)", 1, 2, 0), 80);
    EXPECT_EQ(Int("SetColWidth(int,int,int,int)", 2, 20, 3, 0), 0); // millimetres
    // At 96 pixels per inch, 20 mm are 20 / 25.4 * 96 = 75.6, which reads back in unit 1 as 76.
    EXPECT_EQ(Int("GetColWidth(int,int,int)", 1, 3, 0), 76);
    EXPECT_EQ(Int("GetColWidth(int,int,int)", 2, 3, 0), 20);
    EXPECT_EQ(Int("SetRowHeight(int,int,int,int)", 3, 15, 4, 0), 0); // points
    // 15 points are 15 / 72 * 96 = 20 in unit 1.
    EXPECT_EQ(Int("GetRowHeight(int,int,int)", 1, 4, 0), 20);
    EXPECT_EQ(Int("GetRowHeight(int,int,int)", 1, 5, 0), 20); // default
    // An unknown unit code is refused, and so is a width of 0.
    EXPECT_EQ(Int("SetColWidth(int,int,int,int)", 9, 20, 3, 0), -1);
    EXPECT_EQ(Int("SetColWidth(int,int,int,int)", 1, 0, 3, 0), -1);
    // A layout may size columns beyond those it fills.
    EXPECT_EQ(Int("SetColWidth(int,int,int,int)", 1, 50, 40, 0), 0);
}

TEST_F(SheetWorkbookTest, BestSizesFollowTheTextAndIgnoreWideMerges)
{
    // Measured while the sheet is empty: these are the sizes a line without content gets, and the
    // merge check below uses the width again.
    const int emptyWidth = Int("GetColBestWidth(int)", 1);
    const int emptyHeight = Int("GetRowBestHeight(int)", 1);
    EXPECT_EQ(emptyWidth, 68);
    EXPECT_EQ(emptyHeight, 20);

    sheet.dynamicCall("S(int,int,int,string)", 1, 1, 0, "short");
    sheet.dynamicCall("S(int,int,int,string)", 1, 2, 0, QStringLiteral("一段相当长的说明文字"));
    const int width = Int("GetColBestWidth(int)", 1);
    sheet.dynamicCall("S(int,int,int,string)", 1, 3, 0,
                      QStringLiteral("short\n一段相当长的说明文字，还要更长一些"));
    // The longer text stands on the second line of its cell, so the width has to come from the
    // longest line and not from the first one.
    EXPECT_GT(Int("GetColBestWidth(int)", 1), width);

    const int oneLine = Int("GetRowBestHeight(int)", 1);
    // Row 3 holds the cell with a line break. Asking for more than one and a half times a single
    // line avoids tying the test to exact font heights.
    const int twoLines = Int("GetRowBestHeight(int)", 3);
    EXPECT_GT(twoLines, oneLine + oneLine / 2);

    // A title merged over three columns widens none of them, but its rows still count.
    sheet.dynamicCall("S(int,int,int,string)", 2, 5, 0,
                      QStringLiteral("很长很长很长很长很长很长很长很长的标题"));
    // Covers columns 2 to 4 within one row, so the title no longer belongs to a single column but
    // still belongs to a single row.
    sheet.dynamicCall("MergeCells(int,int,int,int)", 2, 5, 4, 5);
    EXPECT_EQ(Int("GetColBestWidth(int)", 2), emptyWidth);
    EXPECT_EQ(Int("GetRowBestHeight(int)", 5), oneLine);
    // A bigger font makes a taller row.
    sheet.dynamicCall("SetCellFontSize(int,int,int,int)", 1, 1, 0, 24);
    EXPECT_GT(Int("GetRowBestHeight(int)", 1), oneLine);

    // Lines before the first have no best size.
    for (const char* request : {"GetRowBestHeight(int)", "GetColBestWidth(int)"})
    {
        // For these the answer is an invalid QVariant and not a number, so a caller can tell it
        // from a size.
        for (int line : {0, -1})
            EXPECT_FALSE(sheet.dynamicCall(request, line).isValid()) << request << " " << line;
    }
    EXPECT_TRUE(Warned(QStringLiteral("line 0 has no best size")));
}

// A date cell shows its day; a number no day stands for shows as the number it is.
TEST_F(SheetWorkbookTest, ADateCellShowsItsDayOrTheNumberWhenNoDayIsThatFar)
{
    // Day 0 is 1899-12-30, so 1.75 is the next day with its fraction dropped. 9.3e18 lies just
    // above the largest signed 64-bit integer, about 9.22e18, and 5e15 well below it; neither is a
    // day that can be shown, so both appear as numbers.
    const struct
    {
        double number;
        QString shown;
    } cases[] = {{45000.0, "2023-03-15"}, {1.75, "1899-12-31"}, {1e300, "1e+300"},
                 {-1e300, "-1e+300"},     {9.3e18, "9.3e+18"},  {5e15, "5e+15"}};
    for (const auto& c : cases)
    {
        // Names the number in a failure message, since all cases run through the same lines.
        SCOPED_TRACE(c.number);
        sheet.dynamicCall("D(int,int,int,double)", 1, 1, 0, c.number);
        sheet.dynamicCall("SetCellDateStyle(int,int,int,int)", 1, 1, 0, 1);
        EXPECT_EQ(sheet.dynamicCall("GetCellString2(int,int,int)", 1, 1, 0).toString(), c.shown);
        // Measuring the column also has to cope with the numbers that are no day.
        EXPECT_GT(Int("GetColBestWidth(int)", 1), 0);
    }
}

// Whatever a cell holds (text, a number set or typed, a date, several lines), its column is
// as wide as the widest text it shows, as the font engine lays that text out.
TEST_F(SheetWorkbookTest, ABestWidthHoldsTheWidestTextShown)
{
    sheet.dynamicCall("D(int,int,int,double)", 1, 1, 0, 1234567.25);
    sheet.dynamicCall("S(int,int,int,string)", 1, 2, 0, "1");
    sheet.dynamicCall("D(int,int,int,double)", 2, 1, 0, 45000.0);
    sheet.dynamicCall("SetCellDateStyle(int,int,int,int)", 2, 1, 0, 1);
    sheet.dynamicCall("S(int,int,int,string)", 3, 1, 0, "12.50");
    sheet.dynamicCall("S(int,int,int,string)", 3, 2, 0, "-7");
    // The text ends in a line break, so splitting it yields an empty last line, which adds no
    // width.
    sheet.dynamicCall("S(int,int,int,string)", 4, 1, 0, QStringLiteral("ab\n一段较长的文字\n"));
    sheet.dynamicCall("S(int,int,int,string)", 5, 1, 0, QStringLiteral("混凝土矩形梁"));
    sheet.dynamicCall("D(int,int,int,double)", 5, 2, 0, -0.5);

    // The font a cell with default style gets, taken from the same table class, so that the widths
    // computed here can be compared exactly.
    const QFontMetricsF metrics(oxsheet::FontTable().FontFor(oxsheet::CellStyle()));
    for (int col = 1; col <= 5; ++col)
    {
        double widest = 0.0;
        for (int row = 1; row <= 2; ++row)
        {
            // Takes the text as shown, so a date is measured as 2023-03-15 and not as 45000.
            const QString shown = sheet.dynamicCall("GetCellString2(int,int,int)", col, row, 0).toString();
            for (const QString& line : shown.split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        // Widths are whole numbers, so the widest line is rounded up before the padding is added;
        // rounding down could cut the text off.
        EXPECT_EQ(Int("GetColBestWidth(int)", col),
                  static_cast<int>(std::ceil(widest)) + oxsheet::SheetMetrics::HorizontalPadding)
            << "column " << col;
    }
    EXPECT_EQ(sheet.dynamicCall("GetCellString2(int,int,int)", 2, 1, 0).toString(),
              QStringLiteral("2023-03-15"));

    // Each cell is measured in its own font, however the fonts of a column alternate.
    oxsheet::CellStyle large;
    large.fontSize = 24;
    const QFontMetricsF largeMetrics(oxsheet::FontTable().FontFor(large));
    // Row 1 keeps the default font; rows 2 and 3 get size 24.
    const QString texts[] = {QStringLiteral("WWWWWWWWWWWW"), QStringLiteral("WWWWWWW"), QStringLiteral("WW")};
    for (int row = 1; row <= 3; ++row)
    {
        sheet.dynamicCall("S(int,int,int,string)", 6, row, 0, texts[row - 1]);
        if (row != 1)
            sheet.dynamicCall("SetCellFontSize(int,int,int,int)", 6, row, 0, 24);
    }
    // Row 3 is left out because it has the font of row 2 and fewer of the same letter, so it
    // cannot be the widest.
    const double widest =
        std::max(metrics.horizontalAdvance(texts[0]), largeMetrics.horizontalAdvance(texts[1]));
    EXPECT_EQ(Int("GetColBestWidth(int)", 6),
              static_cast<int>(std::ceil(widest)) + oxsheet::SheetMetrics::HorizontalPadding);
}

TEST_F(SheetWorkbookTest, SelectionIsWalkedRowByRow)
{
    EXPECT_TRUE(WalkSelection().isEmpty());
    // The corners are given from bottom right to top left. The walk still starts at the top left
    // and finishes row 3 before row 4.
    sheet.dynamicCall("SelectRange(int&, int&, int&, int&)", 3, 4, 2, 3);
    EXPECT_EQ(WalkSelection(), (QList<QVariant>{QVariantList{2, 3}, QVariantList{3, 3}, QVariantList{2, 4},
                                                QVariantList{3, 4}}));
    // The current cell is the corner named first, column 3 and row 4, not the top left one.
    EXPECT_EQ(Int("GetCurrentCol()"), 3);
    EXPECT_EQ(Int("GetCurrentRow()"), 4);
    // Four zeros clear the selection.
    sheet.dynamicCall("SelectRange(int&, int&, int&, int&)", 0, 0, 0, 0);
    EXPECT_TRUE(WalkSelection().isEmpty());
    EXPECT_EQ(Int("SelectRange(int&, int&, int&, int&)", 1, 1, 1, 500), -1);
}

// The user selects in the view; the program then walks the selection, asking for the
// current sheet at every cell and formatting it, while the view catches up in between.
TEST_F(SheetWorkbookTest, TheSelectionLoopReachesEveryCellTheUserSelected)
{
    QAxWidget widget(nullptr, Qt::SubWindow);
    ASSERT_TRUE(widget.setControl(oxsheet::SpreadsheetControlClassId));
    auto* view = widget.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // Model indexes are row first and from 0: (1, 1) to (2, 3) are rows 2 to 3 and columns 2 to 4
    // in the control's own counting.
    view->selectionModel()->select(QItemSelection(view->model()->index(1, 1), view->model()->index(2, 3)),
                                   QItemSelectionModel::ClearAndSelect);
    QList<QVariant> cell{0, 0};
    for (int answer = widget.dynamicCall("GetFirstSelectedCell(int&, int&)", cell).toInt(); answer == 0;
         answer = widget.dynamicCall("GetNextSelectedCell(int&, int&)", cell).toInt())
    {
        const int sheetIndex = widget.dynamicCall("GetCurSheet()").toInt();
        widget.dynamicCall("SetCellAlign(int,int,int,int)", cell[0].toInt(), cell[1].toInt(), sheetIndex, 9);
        // Lets the view handle pending updates between two steps. The walk has to keep its place
        // through that and through the calls above.
        QCoreApplication::processEvents();
    }
    // Looks one cell beyond the selection on every side, so a cell formatted by mistake shows up
    // as well as one left out.
    for (int row = 1; row <= 4; ++row)
    {
        for (int col = 1; col <= 5; ++col)
        {
            const bool selected = row >= 2 && row <= 3 && col >= 2 && col <= 4;
            EXPECT_EQ(widget.dynamicCall("GetCellAlign(int,int,int)", col, row, 0).toInt(), selected ? 9 : 0)
                << col << "," << row;
        }
    }
}

TEST_F(SheetWorkbookTest, CopyCutAndPasteMoveCells)
{
    sheet.dynamicCall("S(int,int,int,string)", 1, 1, 0, "a");
    sheet.dynamicCall("D(int,int,int,double)", 2, 1, 0, 4.0);
    sheet.dynamicCall("SelectRange(int&, int&, int&, int&)", 1, 1, 2, 1);
    // -1 in all four places stands for the current selection, here columns 1 to 2 of row 1.
    sheet.dynamicCall("CopyRange(int, int, int, int)", -1, -1, -1, -1);
    // The target names where the top left cell goes; the others keep their distance, so column 2
    // lands in column 4.
    sheet.dynamicCall("Paste(int, int, int, int, int)", 3, 5, 0, 0, 0);
    EXPECT_EQ(Text(3, 5), QStringLiteral("a"));
    EXPECT_EQ(Text(4, 5), QStringLiteral("4"));
    sheet.dynamicCall("CutRange(int, int, int, int)", 1, 1, 1, 1);
    // Cutting empties the source at once, without waiting for a paste, and counts as a step that
    // can be undone.
    EXPECT_EQ(Text(1, 1), QString());
    EXPECT_EQ(Int("GetUndoState()"), 1);
    sheet.dynamicCall("Undo()");
    EXPECT_EQ(Text(1, 1), QStringLiteral("a"));
}

TEST_F(SheetWorkbookTest, ReadOnlyBindsTheUserNotTheProgram)
{
    QAxWidget widget(nullptr, Qt::SubWindow);
    ASSERT_TRUE(widget.setControl(oxsheet::SpreadsheetControlClassId));
    auto* view = widget.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    // Locks column 2 of row 1, which is index (0, 1) in the model, and leaves its neighbour
    // editable.
    widget.dynamicCall("SetCellInput(int, int, int, int)", 2, 1, 0, 5);
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);

    widget.dynamicCall("SetWorkbookReadonly(bool)", true);
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    // The flags alone would not stop a direct setData, so the model has to refuse the write
    // itself.
    EXPECT_FALSE(model->setData(model->index(0, 0), QStringLiteral("typed"), Qt::EditRole));
    EXPECT_EQ(widget.dynamicCall("S(int,int,int,string)", 1, 1, 0, "program").toInt(), 0);
    EXPECT_EQ(widget.dynamicCall("GetCellString(int,int,int)", 1, 1, 0).toString(),
              QStringLiteral("program"));
}

TEST_F(SheetWorkbookTest, UserEditsCanBeUndoneAndRedone)
{
    QAxWidget widget(nullptr, Qt::SubWindow);
    ASSERT_TRUE(widget.setControl(oxsheet::SpreadsheetControlClassId));
    QAbstractItemModel* model = widget.findChild<QTableView*>()->model();
    // Reads the cell anew at each call, so the same expression serves before and after each undo
    // step.
    const auto text = [&]() { return widget.dynamicCall("GetCellString(int,int,int)", 1, 1, 0).toString(); };
    widget.dynamicCall("S(int,int,int,string)", 1, 1, 0, "before");
    EXPECT_EQ(widget.dynamicCall("GetUndoState()").toInt(), 0); // the program's writes are not undone

    // Writing through the model with EditRole stands for the user typing; unlike the program's S
    // call it is recorded for undo.
    ASSERT_TRUE(model->setData(model->index(0, 0), QStringLiteral("12.5"), Qt::EditRole));
    // Typed text that is a number can be read as one.
    EXPECT_EQ(widget.dynamicCall("GetCellDouble2(int,int,int)", 1, 1, 0).toDouble(), 12.5);
    EXPECT_EQ(widget.dynamicCall("GetUndoState()").toInt(), 1);
    widget.dynamicCall("Undo()");
    EXPECT_EQ(text(), QStringLiteral("before"));
    EXPECT_EQ(widget.dynamicCall("GetRedoState()").toInt(), 1);
    widget.dynamicCall("Redo()");
    EXPECT_EQ(text(), QStringLiteral("12.5"));

    // Rows inserted above move the cell the edit names: the history goes.
    widget.dynamicCall("InsertRow(int,int,int)", 1, 1, 0);
    EXPECT_EQ(widget.dynamicCall("GetUndoState()").toInt(), 0);

    model->setData(model->index(0, 0), QStringLiteral("again"), Qt::EditRole);
    widget.dynamicCall("DiscardUndo()");
    EXPECT_EQ(widget.dynamicCall("GetUndoState()").toInt(), 0);
    // With recording switched off, the next edit must leave no step to undo.
    widget.dynamicCall("EnableUndo(int)", 0);
    model->setData(model->index(0, 0), QStringLiteral("unrecorded"), Qt::EditRole);
    EXPECT_EQ(widget.dynamicCall("GetUndoState()").toInt(), 0);
}

} // namespace
