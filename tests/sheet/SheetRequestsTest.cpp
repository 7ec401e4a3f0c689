/*
 * Sends requests to the spreadsheet control as signature texts with arguments and checks how they
 * are read, converted, answered or refused. The first test looks at the signature alone, which is
 * brought to one normal spelling. The others go through the container of SheetTest, apart from a
 * read-only check that calls the control directly. The warning count is part of the result: a
 * served request adds none, while a refused or unknown one does.
 */
#include "SheetCallArgs.h"
#include "SheetControl.h"
#include "SheetSignature.h"
#include "SheetTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstring>

namespace
{

TEST(SheetSignatureTest, SpacingAndTextTypeWordsAreNormalised)
{
    // Spaces and tabs go, and "string", "char*" and "char *" all become "QString", so differently
    // spelled texts end up equal. The & of a reference parameter stays, and so does a name without
    // parentheses.
    const std::pair<const char*, const char*> cases[] = {
        {"SetCellInput(int, int, int, int)", "SetCellInput(int,int,int,int)"},
        {" SetRowHeight ( int ,int,\tint, int ) ", "SetRowHeight(int,int,int,int)"},
        {"S(int,int,int,string)", "S(int,int,int,QString)"},
        {"S(int, int, int, QString)", "S(int,int,int,QString)"},
        {"SetDroplistCell(int, int, int, char*, int)", "SetDroplistCell(int,int,int,QString,int)"},
        {"SetDroplistCell(int,int,int,char *,int)", "SetDroplistCell(int,int,int,QString,int)"},
        {"GetSelectRange(int &, int&, int&, int&)", "GetSelectRange(int&,int&,int&,int&)"},
        {"GetCurSheet( )", "GetCurSheet()"},
        {"ResetContent", "ResetContent"},
    };
    for (const auto& [raw, normal] : cases)
        EXPECT_EQ(oxsheet::SheetSignature(raw).Text(), normal) << raw;
    // A text that is too long and a null pointer both give an empty signature.
    EXPECT_TRUE(oxsheet::SheetSignature(std::string(300, 'x').c_str()).Text().empty());
    EXPECT_TRUE(oxsheet::SheetSignature(nullptr).Text().empty());
}

class SheetRequestsTest : public SheetTest
{
};

// Every signature text the module sends, spelled as it sends it, with arguments it passes.
TEST_F(SheetRequestsTest, EverySignatureTheModuleSendsIsAnswered)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("all.xls"));
    const QVariant none;
    struct Request
    {
        const char* signature;
        QList<QVariant> args;
    };
    // The requests run in this order on one control, so later ones build on earlier ones: the
    // sheet is inserted before it is deleted, cells are merged before their range is asked for and
    // unmerged after, and the export comes before ResetContent. Keep such pairs in order when
    // adding a request.
    const std::vector<Request> requests = {
        {"LocalizeControl(int)", {2052}},
        {"GetTotalSheets()", {}},
        {"InsertSheet(int,int)", {1, 1}},
        {"DeleteSheet(int,int)", {1, 1}},
        {"SetWorkbookReadonly(bool)", {true}},
        {"SetRows(int,int)", {20, 0}},
        {"SetCols(int,int)", {10, 0}},
        {"GetRows(int)", {0}},
        {"GetCols(int)", {0}},
        {"SetCellBorder(int,int,int,int,int)", {1, 1, 0, 0, 2}},
        {"FindColorIndex(int,int)", {16777215, 1}},
        {"SetCellBackColor(int,int,int,int)", {1, 1, 0, 1}},
        {"SetCellTextColor(int,int,int,int)", {1, 1, 0, 0}},
        {"GetCellTextColor(int,int,int)", {1, 1, 0}},
        {"SetCellBorderClr(int,int,int,int)", {1, 1, 0, 0}},
        {"SetCellInput(int, int, int, int)", {1, 1, 0, 5}},
        {"S(int,int,int,string)", {1, 1, 0, QStringLiteral("明细表")}},
        {"SetCellString(int,int,int,string)", {2, 1, 0, QStringLiteral("x")}},
        {"D(int,int,int,double)", {3, 1, 0, 2.5}},
        {"SetCellDouble(int,int,int,double)", {4, 1, 0, 7.0}},
        {"GetCellString(int,int,int)", {1, 1, 0}},
        {"GetCellString2(int,int,int)", {1, 1, 0}},
        {"GetCellDouble2(int,int,int)", {3, 1, 0}},
        {"SetCellAlign(int,int,int,int)", {1, 1, 0, 36}},
        {"GetCellAlign(int,int,int)", {1, 1, 0}},
        {"SetCellDateStyle(int,int,int,int)", {4, 1, 0, 1}},
        {"SetCellTextStyle(int,int,int,int)", {1, 1, 0, 1}},
        {"FindFontIndex(QString,int)", {QStringLiteral("黑体"), 1}},
        {"GetFontName(int)", {1}},
        {"GetCellFont(int,int,int)", {1, 1, 0}},
        {"SetCellFont(int,int,int,int)", {1, 1, 0, 1}},
        {"GetCellFontSize(int,int,int)", {1, 1, 0}},
        {"SetCellFontSize(int,int,int,int)", {1, 1, 0, 12}},
        {"GetCellFontStyle(int,int,int)", {1, 1, 0}},
        {"SetCellFontStyle(int,int,int,int)", {1, 1, 0, 2}},
        {"MergeCells(int,int,int,int)", {1, 2, 3, 3}},
        {"GetMergeRange(int,int,int,int,int,int)", {1, 2, 0, 0, 0, 0}},
        {"UnmergeCells(int,int,int,int)", {1, 2, 3, 3}},
        {"GetCurSheet()", {}},
        {"SetCurSheet(int)", {0}},
        {"Sheet()", {}},
        {"GetRowBestHeight(int)", {1}},
        {"SetRowHeight(int, int, int, int)", {1, 30, 1, 0}},
        {"SetRowHeight(int,int,int,int)", {1, 30, 2, 0}},
        {"GetRowHeight(int,int,int)", {1, 1, 0}},
        {"GetColBestWidth(int)", {1}},
        {"SetColWidth(int, int, int, int)", {1, 90, 1, 0}},
        {"SetColWidth(int,int,int,int)", {1, 90, 2, 0}},
        {"GetColWidth(int,int,int)", {1, 1, 0}},
        {"InsertRow(int,int,int)", {5, 1, 0}},
        {"DeleteRow(int,int,int)", {5, 1, 0}},
        {"InsertCol(int,int,int)", {5, 1, 0}},
        {"ClearArea(int,int,int,int,int,int)", {5, 5, 6, 6, 0, 0}},
        {"DrawGridLine(int,int,int,int,int,int,int)", {5, 5, 6, 6, 0, 2, 1}},
        {"ShowGridLine(int,int)", {0, 0}},
        {"SelectRange(int&, int&, int&, int&)", {1, 1, 2, 2}},
        {"GetSelectRange(int&, int&, int&, int&)", {-1, -1, -1, -1}},
        {"GetFirstSelectedCell(int&, int&)", {0, 0}},
        {"GetNextSelectedCell(int&, int&)", {0, 0}},
        {"GetCurrentCol()", {}},
        {"GetCurrentRow()", {}},
        {"CopyRange(int, int, int, int)", {-1, -1, -1, -1}},
        {"Paste(int, int, int, int, int)", {-1, -1, -1, 0, 0}},
        {"CutRange(int, int, int, int)", {-1, -1, -1, -1}},
        {"SetDroplistCell(int, int, int, char*, int)", {2, 2, 0, QByteArray("甲\n乙"), 0}},
        {"SetSheetLabel(int, string)", {0, QStringLiteral("明细表")}},
        {"GetSheetLabel(int)", {0}},
        {"DiscardUndo()", {}},
        {"EnableUndo(int)", {1}},
        {"GetUndoState()", {}},
        {"GetRedoState()", {}},
        {"Undo()", {}},
        {"Redo()", {}},
        {"ExportExcelFileEx(string, int)", {file, 0}},
        {"ResetContent()", {}},
    };
    for (const Request& request : requests)
    {
        // The list form can write reference values back into its list, so each call gets a copy
        // and the table stays as written.
        QList<QVariant> args = request.args;
        const QVariant answer = sheet.dynamicCall(request.signature, args);
        EXPECT_TRUE(answer.isValid()) << request.signature;
    }
    EXPECT_EQ(WarningCount(), 0u);

    // Requests the control serves but refuses, saying why.
    for (const char* refused : {"PrintRange(int,int,int,int)", "SetFormula(int,int,int,string)"})
    {
        // The answer here is a valid -1, unlike the invalid answer to an unknown signature. The
        // warning count was 0 before this loop, so the two refusals bring it to 2.
        QList<QVariant> args{1, 1, 1, 1};
        if (QByteArray(refused).startsWith("SetFormula"))
            args = {1, 1, 0, QStringLiteral("=A1")};
        EXPECT_EQ(sheet.dynamicCall(refused, args).toInt(), -1) << refused;
    }
    EXPECT_EQ(WarningCount(), 2u);
}

TEST_F(SheetRequestsTest, ATextSentAgainFromTheSameBufferIsReadAfresh)
{
    // Two sheets are added to the one a new control has, which gives the 3 expected below.
    sheet.dynamicCall("InsertSheet(int,int)", 1, 2);
    // The buffer keeps its address while its text changes. Anything remembered by the pointer
    // alone would answer GetCurSheet with the earlier count of 3 instead of 0.
    char buffer[64] = "GetTotalSheets()";
    EXPECT_EQ(sheet.dynamicCall(buffer).toInt(), 3);
    std::strcpy(buffer, "GetCurSheet()");
    EXPECT_EQ(sheet.dynamicCall(buffer).toInt(), 0);
    std::strcpy(buffer, "GetTotalSheets( )");
    EXPECT_EQ(sheet.dynamicCall(buffer).toInt(), 3);
}

// Arguments that are not of their parameter's own type reach the request converted as Qt
// converts them, whichever way the caller made them.
TEST_F(SheetRequestsTest, ArgumentsOfAnotherTypeArriveConverted)
{
    const QVariant three[] = {QStringLiteral("3"), QByteArray("3"), 3.0, qlonglong(3), 3u, QVariant(3)};
    for (const QVariant& row : three)
    {
        SCOPED_TRACE(row.typeName());
        // The row arrives in six different types and the text arrives as the int 12, so one call
        // converts in both directions.
        EXPECT_EQ(Int("S(int,int,int,string)", 2, row, 0, 12), 0);
        EXPECT_EQ(Text(2, 3), QStringLiteral("12"));
        // The second argument is the height and the third the row. Both are 3 here, so row 3 gets
        // height 3, which the next call reads back.
        EXPECT_EQ(Int("SetRowHeight(int,int,int,int)", 1, row, row, QVariant(0)), 0);
        EXPECT_EQ(Int("GetRowHeight(int,int,int)", 1, 3, 0), 3);
        // Overwrites the "12" so that the next round can't pass on what this one left. A null
        // QString still makes a valid QVariant, so it counts as an argument and does not end the
        // list.
        sheet.dynamicCall("S(int,int,int,string)", 2, 3, 0, QString());
    }
    // 2.5 is exact in a float as well as in a double, so all three values must show the same text.
    const QVariant halves[] = {2.5, QStringLiteral("2.5"), 2.5f};
    for (const QVariant& half : halves)
    {
        EXPECT_EQ(Int("D(int,int,int,double)", 1, 1, 0, half), 0) << half.typeName();
        EXPECT_EQ(Text(1, 1), QStringLiteral("2.5")) << half.typeName();
    }
    EXPECT_EQ(Int("D(int,int,int,double)", 1, 1, 0, 7), 0);
    EXPECT_EQ(Text(1, 1), QStringLiteral("7"));
    // The expected states alternate, so each call has to change what the one before it set.
    const std::pair<QVariant, bool> flags[] = {
        {true, true}, {false, false}, {1, true}, {0, false}, {QStringLiteral("true"), true}};
    // This control is called without a container, because the test needs its workbook to see the
    // read-only state.
    oxsheet::SheetControl control;
    for (const auto& [flag, readOnly] : flags)
    {
        // The arguments are passed as an array of pointers to the values, so the array and the
        // flag have to live until Invoke returns.
        const QVariant* values[] = {&flag};
        control.Invoke("SetWorkbookReadonly(bool)", oxsheet::SheetCallArgs(values, nullptr, 1));
        EXPECT_EQ(control.GetWorkbook().IsReadOnly(), readOnly) << flag.typeName();
    }
    EXPECT_EQ(WarningCount(), 0u);
}

TEST_F(SheetRequestsTest, UnknownSignaturesAndUnfitArgumentsAnswerInvalidAndWarn)
{
    EXPECT_FALSE(sheet.dynamicCall("Frobnicate(int)", 1).isValid());
    EXPECT_TRUE(Warned(QStringLiteral("no method \"Frobnicate(int)\"")));
    // Leaving out the second value makes it an invalid QVariant, which ends the list, so one
    // argument is counted where two are needed.
    EXPECT_FALSE(sheet.dynamicCall("SetRows(int,int)", 5).isValid());
    EXPECT_TRUE(Warned(QStringLiteral("takes 2 arguments, 1 given")));
    EXPECT_FALSE(sheet.dynamicCall("SetRows(int,int)", QStringLiteral("many"), 0).isValid());
    EXPECT_TRUE(Warned(QStringLiteral("does not fit")));
    // None of the refused calls may have taken effect: the sheet still has the 100 rows it started
    // with.
    EXPECT_EQ(Int("GetRows(int)", 0), 100);
}

} // namespace
