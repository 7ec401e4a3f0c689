// The requests each wrapper of the spreadsheet widget and its windowless twin sends to the
// control, pinned with a recording control, and how the answers are read.
#include "RecordedRequests.h"
#include "UI/Dlg/OxDetailListObject.h"
#include "UI/Dlg/OxDetailListWidget.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <QColor>

#include <functional>
#include <memory>

namespace
{

using widgettest::RequestLines;
using Recorder = oxsheet::SheetCallRecorder;

// One wrapper call: the answers scripted before it, the requests expected and the result.
struct WrapperCase
{
    // Shown as the trace of a failing case, so it also says what is special about a case when one
    // wrapper has several.
    const char* name;
    // Runs after the widget is built and its log emptied, so the answers serve the call under test
    // and not the construction.
    std::function<void(Recorder&)> script;
    std::function<QVariant(ox::OxDetailListWidget&)> call;
    // Compared as a whole: the order counts, an extra request fails the case, and an empty list
    // means that the wrapper must turn the call down before it reaches the control.
    QStringList requests;
    // A wrapper that returns nothing, or hands back the missing answer of the control, is expected
    // to give an invalid QVariant.
    QVariant result;
};

// The lambdas of void wrappers end in "call, None()": the comma operator runs the call, drops its
// void result and yields this value, so that each lambda returns something a QVariant can hold.
QVariant None()
{
    return QVariant();
}

// Leaves the control without scripted answers. CanUndo under this script shows that a missing
// answer is read as false.
void NoScript(Recorder&) {}

// A widget without a table on a recording control; the log starts after its construction.
class ControlWrappersTest : public ::testing::Test
{
protected:
    void SetUp() override { FreshWidget(); }

    // A new recorder, so that answers scripted for one call do not answer the next.
    void FreshWidget()
    {
        // The recorder has to be replaced and registered before the widget is made, because the
        // widget already talks to its control while it is being constructed.
        m_control.recorder = std::make_shared<Recorder>();
        oxsheet::RecordingSheetControl::RegisterAs(oxsheet::SpreadsheetControlClassId, m_control.recorder);
        // The new widget is complete before the assignment destroys the previous one, so for a
        // moment two widgets exist, each constructed under its own recorder.
        m_pWidget = std::make_unique<ox::OxDetailListWidget>(nullptr, nullptr);
        // Construction without a table sends requests and raises a warning of its own. Both logs
        // are emptied here so that a test sees just what its own calls cause.
        Log().ClearLog();
        WarningLog::Clear();
    }
    // Looks the recorder up anew at each call. A reference kept across FreshWidget would still
    // mean the earlier recorder, so tests call Log() again after it.
    Recorder& Log() { return *m_control.recorder; }

    // Declared before the widget, and therefore destroyed after it: the registration scope
    // outlives the widget that uses the control.
    widgettest::RecordingControlScope m_control;
    std::unique_ptr<ox::OxDetailListWidget> m_pWidget;
};

// Builds a second widget beside the one of the fixture, because the fixture has already thrown
// away the requests of its own construction.
TEST_F(ControlWrappersTest, ConstructionLoadsAndLocalisesTheControlAndEmptiesItWithoutATable)
{
    auto recorder = std::make_shared<oxsheet::SheetCallRecorder>();
    // The class id is written out here, where the fixture uses the constant, so the test also pins
    // which control the widget loads. Changing the constant alone makes this test fail.
    oxsheet::RecordingSheetControl::RegisterAs(QStringLiteral("{01e85c96-0576-423c-aa35-4de078412088}"),
                                               recorder);
    // Three sheets reported by the control must come back as the count in "DeleteSheet(int,int)
    // 0,3": start at sheet 0 and remove three.
    recorder->SetAnswer("GetTotalSheets()", 3);
    ox::OxDetailListWidget widget(nullptr, nullptr);
    EXPECT_EQ(RequestLines(*recorder),
              (QStringList{"LocalizeControl(int) 2052", "GetTotalSheets()", "DeleteSheet(int,int) 0,3",
                           "SetWorkbookReadonly(bool) true"}));
    // The fixture cleared the warnings after building its own widget, so the single message
    // belongs to the widget built here. The assertion is fatal because the next line reads the
    // first element.
    ASSERT_EQ(WarningLog::Messages().size(), 1u);
    EXPECT_EQ(WarningLog::Messages()[0], L"m_pDetailListTable为空");
    // Qt::SubWindow consists of more than one bit, and other window types share some of them. The
    // masked flags are therefore compared with the full value instead of being tested for
    // non-zero.
    EXPECT_EQ(widget.windowFlags() & Qt::SubWindow, Qt::SubWindow);
}

// Runs a table of independent calls, each on a fresh widget. The arguments within a call mostly
// differ from one another, so a wrapper that swaps two of them sends a different line. A few
// wrappers do more than forward: GetCellDouble asks GetCellDouble2, DeleteAllSheets first asks for
// the number of sheets, and DisableUndo and EnableUndo discard the history and then send their
// switch twice.
TEST_F(ControlWrappersTest, EachWrapperSendsItsSignatureWithItsArgumentsAndReadsTheAnswer)
{
    // Derived values in the table: a colour travels as red + 256 * green + 65536 * blue without
    // its alpha, so QColor(1, 2, 3, 50) becomes 1 + 512 + 196608 = 197121. A font style is toggled
    // against the current one: 10 with 8 gives 2, and 2 with 8 gives 10. Border kind 4 expands to
    // the sides 0, 2, 1 and 3 in that order, while kind 1 stays one request. A font size that is
    // no number is sent as 0.
    const std::vector<WrapperCase> cases{
        {"ClearArea",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.ClearArea(1, 2, 3, 4, 5, 6), None(); },
         {"ClearArea(int,int,int,int,int,int) 1,2,3,4,5,6"},
         None()},
        {"D",
         [](Recorder& r) { r.SetAnswer("D(int,int,int,double)", 0); },
         [](ox::OxDetailListWidget& w) { return w.D(2, 3, 0, 1.5); },
         {"D(int,int,int,double) 2,3,0,1.5d"},
         0},
        {"DeleteSheet",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.DeleteSheet(0, 2), None(); },
         {"DeleteSheet(int,int) 0,2"},
         None()},
        {"DeleteRow",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.DeleteRow(4, 2, 0), None(); },
         {"DeleteRow(int,int,int) 4,2,0"},
         None()},
        {"DrawGridLine",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.DrawGridLine(1, 2, 3, 4, 5, 6, 7), None(); },
         {"DrawGridLine(int,int,int,int,int,int,int) 1,2,3,4,5,6,7"},
         None()},
        {"FindColorIndex",
         [](Recorder& r) { r.SetAnswer("FindColorIndex(int,int)", 9); },
         [](ox::OxDetailListWidget& w) { return w.FindColorIndex(255, 1); },
         {"FindColorIndex(int,int) 255,1"},
         9},
        {"FindFontIndex",
         [](Recorder& r) { r.SetAnswer("FindFontIndex(QString,int)", 3); },
         [](ox::OxDetailListWidget& w) { return w.FindFontIndex(QStringLiteral("宋体"), 1); },
         {"FindFontIndex(QString,int) \"宋体\",1"},
         3},
        {"GetCellAlign",
         [](Recorder& r) { r.SetAnswer("GetCellAlign(int,int,int)", 36); },
         [](ox::OxDetailListWidget& w) { return w.GetCellAlign(1, 2, 0); },
         {"GetCellAlign(int,int,int) 1,2,0"},
         36},
        {"GetCellDouble asks the second form",
         [](Recorder& r) { r.SetAnswer("GetCellDouble2(int,int,int)", 2.5); },
         [](ox::OxDetailListWidget& w) { return w.GetCellDouble(1, 2, 0); },
         {"GetCellDouble2(int,int,int) 1,2,0"},
         2.5},
        {"GetCellDouble2",
         [](Recorder& r) { r.SetAnswer("GetCellDouble2(int,int,int)", 2.5); },
         [](ox::OxDetailListWidget& w) { return w.GetCellDouble2(1, 2, 0); },
         {"GetCellDouble2(int,int,int) 1,2,0"},
         2.5},
        {"GetCellFontSize",
         [](Recorder& r) { r.SetAnswer("GetCellFontSize(int,int,int)", 11); },
         [](ox::OxDetailListWidget& w) { return w.GetCellFontSize(1, 2, 0); },
         {"GetCellFontSize(int,int,int) 1,2,0"},
         11},
        {"GetCellFontStyle",
         [](Recorder& r) { r.SetAnswer("GetCellFontStyle(int,int,int)", 6); },
         [](ox::OxDetailListWidget& w)
         {
             // Starts at a value the control does not answer, so a wrapper that left the reference
             // alone would yield -1 and not the expected 6.
             int style = -1;
             w.GetCellFontStyle(1, 2, 0, style);
             return style;
         },
         {"GetCellFontStyle(int,int,int) 1,2,0"},
         6},
        {"GetCellString",
         [](Recorder& r) { r.SetAnswer("GetCellString(int,int,int)", QStringLiteral("梁")); },
         [](ox::OxDetailListWidget& w) { return w.GetCellString(1, 2, 0); },
         {"GetCellString(int,int,int) 1,2,0"},
         QStringLiteral("梁")},
        {"GetCellString2",
         [](Recorder& r) { r.SetAnswer("GetCellString2(int,int,int)", QStringLiteral("柱")); },
         [](ox::OxDetailListWidget& w) { return w.GetCellString2(1, 2, 0); },
         {"GetCellString2(int,int,int) 1,2,0"},
         QStringLiteral("柱")},
        {"GetCellTextColor",
         [](Recorder& r) { r.SetAnswer("GetCellTextColor(int,int,int)", 4); },
         [](ox::OxDetailListWidget& w) { return w.GetCellTextColor(1, 2, 0); },
         {"GetCellTextColor(int,int,int) 1,2,0"},
         4},
        {"GetColWidth",
         [](Recorder& r) { r.SetAnswer("GetColWidth(int,int,int)", 64); },
         [](ox::OxDetailListWidget& w) { return w.GetColWidth(1, 3, 0); },
         {"GetColWidth(int,int,int) 1,3,0"},
         64},
        {"GetCols",
         [](Recorder& r) { r.SetAnswer("GetCols(int)", 13); },
         [](ox::OxDetailListWidget& w) { return w.GetCols(0); },
         {"GetCols(int) 0"},
         13},
        {"GetCurSheet",
         [](Recorder& r) { r.SetAnswer("GetCurSheet()", 1); },
         [](ox::OxDetailListWidget& w) { return w.GetCurSheet(); },
         {"GetCurSheet()"},
         1},
        {"GetCurrentCol",
         [](Recorder& r) { r.SetAnswer("GetCurrentCol()", 5); },
         [](ox::OxDetailListWidget& w) { return w.GetCurrentCol(); },
         {"GetCurrentCol()"},
         5},
        {"GetCurrentRow",
         [](Recorder& r) { r.SetAnswer("GetCurrentRow()", 7); },
         [](ox::OxDetailListWidget& w) { return w.GetCurrentRow(); },
         {"GetCurrentRow()"},
         7},
        {"GetFontName",
         [](Recorder& r) { r.SetAnswer("GetFontName(int)", QStringLiteral("黑体")); },
         [](ox::OxDetailListWidget& w) { return QString::fromStdWString(w.GetFontName(2)); },
         {"GetFontName(int) 2"},
         QStringLiteral("黑体")},
        {"GetMergeRange",
         [](Recorder& r) { r.SetAnswer("GetMergeRange(int,int,int,int,int,int)", 1); },
         [](ox::OxDetailListWidget& w) { return w.GetMergeRange(1, 2, 0, 0, 0, 0); },
         {"GetMergeRange(int,int,int,int,int,int) 1,2,0,0,0,0"},
         1},
        {"GetRowHeight",
         [](Recorder& r) { r.SetAnswer("GetRowHeight(int,int,int)", 22); },
         [](ox::OxDetailListWidget& w) { return w.GetRowHeight(1, 2, 0); },
         {"GetRowHeight(int,int,int) 1,2,0"},
         22},
        {"GetRows",
         [](Recorder& r) { r.SetAnswer("GetRows(int)", 30); },
         [](ox::OxDetailListWidget& w) { return w.GetRows(0); },
         {"GetRows(int) 0"},
         30},
        {"GetSelectRange reads the four references",
         [](Recorder& r) {
             // The 0 is the return value; the list holds what the control writes into the four
             // reference arguments. The key is spelled without blanks, although the recorded
             // signature has them after the commas.
             r.QueueAnswer("GetSelectRange(int&,int&,int&,int&)", 0, {2, 3, 4, 5});
         },
         [](ox::OxDetailListWidget& w)
         {
             // The expected request shows 0,0,0,0 and not -1: the wrapper sends zeros of its own
             // and copies the control's values to the caller afterwards.
             int corners[4] = {-1, -1, -1, -1};
             w.GetSelectRange(corners[0], corners[1], corners[2], corners[3]);
             // Joins the four outputs into one text, so that a single QVariant checks both their
             // values and their order.
             return QStringLiteral("%1 %2 %3 %4")
                 .arg(corners[0])
                 .arg(corners[1])
                 .arg(corners[2])
                 .arg(corners[3]);
         },
         {"GetSelectRange(int&, int&, int&, int&) 0,0,0,0"},
         QStringLiteral("2 3 4 5")},
        {"GetSheetLabel",
         [](Recorder& r) { r.SetAnswer("GetSheetLabel(int)", QStringLiteral("明细")); },
         [](ox::OxDetailListWidget& w)
         {
             // The control returns the label as its answer, and the wrapper hands it on through
             // the reference, so the lambda returns the variable and not the result of the call.
             QString label;
             w.GetSheetLabel(0, label);
             return label;
         },
         {"GetSheetLabel(int) 0"},
         QStringLiteral("明细")},
        {"GetTotalSheets",
         [](Recorder& r) { r.SetAnswer("GetTotalSheets()", 2); },
         [](ox::OxDetailListWidget& w) { return w.GetTotalSheets(); },
         {"GetTotalSheets()"},
         2},
        {"InsertCol",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.InsertCol(2, 1, 0), None(); },
         {"InsertCol(int,int,int) 2,1,0"},
         None()},
        {"InsertRow",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.InsertRow(2, 1, 0), None(); },
         {"InsertRow(int,int,int) 2,1,0"},
         None()},
        {"InsertSheet",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.InsertSheet(1, 1), None(); },
         {"InsertSheet(int,int) 1,1"},
         None()},
        {"MergeCells",
         [](Recorder& r) { r.SetAnswer("MergeCells(int,int,int,int)", 0); },
         [](ox::OxDetailListWidget& w) { return w.MergeCells(1, 2, 3, 4); },
         {"MergeCells(int,int,int,int) 1,2,3,4"},
         0},
        {"PrintRange",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.PrintRange(1, 2, 3, 4), None(); },
         {"PrintRange(int,int,int,int) 1,2,3,4"},
         None()},
        {"Redo", NoScript, [](ox::OxDetailListWidget& w) { return w.Redo(), None(); }, {"Redo()"}, None()},
        {"ResetContent",
         [](Recorder& r) { r.SetAnswer("ResetContent()", true); },
         [](ox::OxDetailListWidget& w) { return w.ResetContent(); },
         {"ResetContent()"},
         true},
        {"S",
         [](Recorder& r) { r.SetAnswer("S(int,int,int,string)", 0); },
         [](ox::OxDetailListWidget& w) { return w.S(2, 3, 0, QStringLiteral("体积(m³)")); },
         {"S(int,int,int,string) 2,3,0,\"体积(m³)\""},
         0},
        {"S with the text made an argument",
         [](Recorder& r) { r.SetAnswer("S(int,int,int,string)", 0); },
         [](ox::OxDetailListWidget& w) { return w.S(2, 3, 0, QVariant(QStringLiteral("体积(m³)"))); },
         {"S(int,int,int,string) 2,3,0,\"体积(m³)\""},
         0},
        {"SelectRange in the value form",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SelectRange(1, 2, 3, 4), None(); },
         {"SelectRange(int&, int&, int&, int&) 1,2,3,4"},
         None()},
        {"SetCellAlign passes the value unchanged",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellAlign(1, 2, 0, 34); },
         {"SetCellAlign(int,int,int,int) 1,2,0,34"},
         None()},
        {"SetCellBorder",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellBorder(1, 2, 0, 3, 2); },
         {"SetCellBorder(int,int,int,int,int) 1,2,0,3,2"},
         None()},
        {"SetCellBorderClr",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellBorderClr(1, 2, 0, 5); },
         {"SetCellBorderClr(int,int,int,int) 1,2,0,5"},
         None()},
        {"SetCellDateStyle",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellDateStyle(1, 2, 0, 1); },
         {"SetCellDateStyle(int,int,int,int) 1,2,0,1"},
         None()},
        {"SetCellDouble",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellDouble(1, 2, 0, 0.25); },
         {"SetCellDouble(int,int,int,double) 1,2,0,0.25d"},
         None()},
        {"SetCellInput",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellInput(1, 2, 0, 5), None(); },
         {"SetCellInput(int, int, int, int) 1,2,0,5"},
         None()},
        {"SetCellString",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellString(1, 2, 0, QStringLiteral("墙")); },
         {"SetCellString(int,int,int,string) 1,2,0,\"墙\""},
         None()},
        {"SetCellTextStyle",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellTextStyle(1, 2, 0, 1), None(); },
         {"SetCellTextStyle(int,int,int,int) 1,2,0,1"},
         None()},
        {"SetColWidth",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetColWidth(1, 80, 3, 0), None(); },
         {"SetColWidth(int,int,int,int) 1,80,3,0"},
         None()},
        {"SetCols",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCols(9, 0), None(); },
         {"SetCols(int,int) 9,0"},
         None()},
        {"SetCurSheet",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCurSheet(1), None(); },
         {"SetCurSheet(int) 1"},
         None()},
        {"SetFormula",
         [](Recorder& r) { r.SetAnswer("SetFormula(int,int,int,string)", 1); },
         [](ox::OxDetailListWidget& w) { return w.SetFormula(1, 2, 0, QStringLiteral("=A1+B1")); },
         {"SetFormula(int,int,int,string) 1,2,0,\"=A1+B1\""},
         1},
        {"SetRowHeight",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetRowHeight(1, 24, 2, 0), None(); },
         {"SetRowHeight(int,int,int,int) 1,24,2,0"},
         None()},
        {"SetRows",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetRows(12, 0), None(); },
         {"SetRows(int,int) 12,0"},
         None()},
        {"SetWorkbookReadonly",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetWorkbookReadonly(false), None(); },
         {"SetWorkbookReadonly(bool) false"},
         None()},
        {"ShowGridLine",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.ShowGridLine(0, 0), None(); },
         {"ShowGridLine(int,int) 0,0"},
         None()},
        {"Undo", NoScript, [](ox::OxDetailListWidget& w) { return w.Undo(), None(); }, {"Undo()"}, None()},
        {"UnmergeCells",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.UnmergeCells(1, 2, 3, 4); },
         {"UnmergeCells(int,int,int,int) 1,2,3,4"},
         None()},
        {"CanRedo",
         [](Recorder& r) { r.SetAnswer("GetRedoState()", 1); },
         [](ox::OxDetailListWidget& w) { return w.CanRedo(); },
         {"GetRedoState()"},
         true},
        {"CanUndo without an answer",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.CanUndo(); },
         {"GetUndoState()"},
         false},
        {"ExportExcelFileEx",
         [](Recorder& r) { r.SetAnswer("ExportExcelFileEx(string, int)", 1); },
         [](ox::OxDetailListWidget& w) { return w.ExportExcelFileEx(QStringLiteral("/tmp/表.xls"), 0); },
         {"ExportExcelFileEx(string, int) \"/tmp/表.xls\",0"},
         true},
        {"DeleteAllSheets",
         [](Recorder& r) { r.SetAnswer("GetTotalSheets()", 4); },
         [](ox::OxDetailListWidget& w) { return w.DeleteAllSheets(), None(); },
         {"GetTotalSheets()", "DeleteSheet(int,int) 0,4"},
         None()},
        {"GetCellFont names the cell's font index",
         [](Recorder& r)
         {
             // The two answers form a chain: the font index 7 given for the cell must turn up as
             // the argument of GetFontName, whose answer is the result.
             r.SetAnswer("GetCellFont(int,int,int)", 7);
             r.SetAnswer("GetFontName(int)", QStringLiteral("宋体"));
         },
         [](ox::OxDetailListWidget& w) { return QString::fromStdWString(w.GetCellFont(1, 2, 0)); },
         {"GetCellFont(int,int,int) 1,2,0", "GetFontName(int) 7"},
         QStringLiteral("宋体")},
        {"SetCellBackColor as 0x00BBGGRR",
         [](Recorder& r) { r.SetAnswer("FindColorIndex(int,int)", 12); },
         [](ox::OxDetailListWidget& w) { return w.SetCellBackColor(1, 2, 0, QColor(1, 2, 3, 50)); },
         {"FindColorIndex(int,int) 197121,1", "SetCellBackColor(int,int,int,int) 1,2,0,12"},
         None()},
        {"SetCellTextColor",
         [](Recorder& r) { r.SetAnswer("FindColorIndex(int,int)", 2); },
         [](ox::OxDetailListWidget& w) { return w.SetCellTextColor(1, 2, 0, QColor(255, 0, 0)), None(); },
         {"FindColorIndex(int,int) 255,1", "SetCellTextColor(int,int,int,int) 1,2,0,2"},
         None()},
        {"SetCellFont",
         [](Recorder& r) { r.SetAnswer("FindFontIndex(QString,int)", 3); },
         [](ox::OxDetailListWidget& w) { return w.SetCellFont(1, 2, 0, QStringLiteral("黑体")); },
         {"FindFontIndex(QString,int) \"黑体\",1", "SetCellFont(int,int,int,int) 1,2,0,3"},
         None()},
        {"SetCellFontSize",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellFontSize(1, 2, 0, QStringLiteral("12")); },
         {"SetCellFontSize(int,int,int,int) 1,2,0,12"},
         None()},
        {"SetCellFontSize of no number",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellFontSize(1, 2, 0, QStringLiteral("大")); },
         {"SetCellFontSize(int,int,int,int) 1,2,0,0"},
         None()},
        {"SetCellFontStyle clears a set bit",
         [](Recorder& r) { r.SetAnswer("GetCellFontStyle(int,int,int)", 10); },
         [](ox::OxDetailListWidget& w) { return w.SetCellFontStyle(1, 2, 0, 8); },
         {"GetCellFontStyle(int,int,int) 1,2,0", "SetCellFontStyle(int,int,int,int) 1,2,0,2"},
         None()},
        {"SetCellFontStyle sets a clear bit",
         [](Recorder& r) { r.SetAnswer("GetCellFontStyle(int,int,int)", 2); },
         [](ox::OxDetailListWidget& w) { return w.SetCellFontStyle(1, 2, 0, 8); },
         {"GetCellFontStyle(int,int,int) 1,2,0", "SetCellFontStyle(int,int,int,int) 1,2,0,10"},
         None()},
        {"SetCellFontStyle adds another value",
         [](Recorder& r) { r.SetAnswer("GetCellFontStyle(int,int,int)", 2); },
         [](ox::OxDetailListWidget& w) { return w.SetCellFontStyle(1, 2, 0, 1); },
         {"GetCellFontStyle(int,int,int) 1,2,0", "SetCellFontStyle(int,int,int,int) 1,2,0,3"},
         None()},
        {"SetCellBorders on all sides",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellBorders(1, 2, 0, 4, 2), None(); },
         {"SetCellBorder(int,int,int,int,int) 1,2,0,0,2", "SetCellBorder(int,int,int,int,int) 1,2,0,2,2",
          "SetCellBorder(int,int,int,int,int) 1,2,0,1,2", "SetCellBorder(int,int,int,int,int) 1,2,0,3,2"},
         None()},
        {"SetCellBorders on one side",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCellBorders(1, 2, 0, 1, 2), None(); },
         {"SetCellBorder(int,int,int,int,int) 1,2,0,1,2"},
         None()},
        {"MergeSelectedCells",
         [](Recorder& r) {
             // Four different corners show that the selection reaches MergeCells in the order in
             // which it was read. The copy, cut and paste cases below script no selection; those
             // wrappers start from -1 and send the -1 on.
             r.QueueAnswer("GetSelectRange(int&,int&,int&,int&)", 0, {2, 3, 4, 5});
         },
         [](ox::OxDetailListWidget& w) { return w.MergeSelectedCells(), None(); },
         {"GetSelectRange(int&, int&, int&, int&) 0,0,0,0", "MergeCells(int,int,int,int) 2,3,4,5"},
         None()},
        {"UnmergeSelectedCells",
         [](Recorder& r) {
             // The same corners as for merging, so that the two wrappers differ just in the
             // request that follows the selection.
             r.QueueAnswer("GetSelectRange(int&,int&,int&,int&)", 0, {2, 3, 4, 5});
         },
         [](ox::OxDetailListWidget& w) { return w.UnmergeSelectedCells(), None(); },
         {"GetSelectRange(int&, int&, int&, int&) 0,0,0,0", "UnmergeCells(int,int,int,int) 2,3,4,5"},
         None()},
        {"CopySelection",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.CopySelection(), None(); },
         {"GetSelectRange(int&, int&, int&, int&) -1,-1,-1,-1", "CopyRange(int, int, int, int) -1,-1,-1,-1"},
         None()},
        {"CutSelection",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.CutSelection(), None(); },
         {"GetSelectRange(int&, int&, int&, int&) -1,-1,-1,-1", "CutRange(int, int, int, int) -1,-1,-1,-1"},
         None()},
        {"PasteToSelection",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.PasteToSelection(1, 2, 3), None(); },
         {"GetSelectRange(int&, int&, int&, int&) -1,-1,-1,-1", "Paste(int, int, int, int, int) -1,-1,1,2,3"},
         None()},
        {"DisableUndo",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.DisableUndo(), None(); },
         {"DiscardUndo()", "EnableUndo(int) 0", "EnableUndo(int) 0"},
         None()},
        {"EnableUndo",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.EnableUndo(), None(); },
         {"DiscardUndo()", "EnableUndo(int) 1", "EnableUndo(int) 1"},
         None()},
        {"SetCurSheetLabel",
         [](Recorder& r) { r.SetAnswer("GetCurSheet()", 1); },
         [](ox::OxDetailListWidget& w) { return w.SetCurSheetLabel(QStringLiteral("汇总")); },
         {"GetCurSheet()", "SetSheetLabel(int, string) 1,\"汇总\""},
         true},
        {"SetCurSheetLabel without a label",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetCurSheetLabel(QString()); },
         {},
         false},
        {"SetSheetLabel",
         [](Recorder& r) { r.SetAnswer("GetTotalSheets()", 2); },
         [](ox::OxDetailListWidget& w) { return w.SetSheetLabel(1, QStringLiteral("明细")); },
         {"GetTotalSheets()", "SetSheetLabel(int, string) 1,\"明细\""},
         true},
        {"SetSheetLabel beyond the sheets",
         [](Recorder& r) { r.SetAnswer("GetTotalSheets()", 2); },
         [](ox::OxDetailListWidget& w) { return w.SetSheetLabel(2, QStringLiteral("明细")); },
         {"GetTotalSheets()"},
         false},
        {"SetSheetLabel without a label",
         [](Recorder& r) { r.SetAnswer("GetTotalSheets()", 2); },
         [](ox::OxDetailListWidget& w) { return w.SetSheetLabel(0, QString()); },
         {"GetTotalSheets()"},
         false},
        {"SetDroplistCell",
         [](Recorder& r) { r.SetAnswer("Sheet()", 1); },
         [](ox::OxDetailListWidget& w) {
             // The shown index counts from zero, so 1 picks the second of the three items. The
             // items go out as one byte string joined by line breaks, and the picked text is then
             // written into the cell with S. In the cases below, an empty list, an index equal to
             // the number of items and a negative index are refused without any request, not even
             // the one for the sheet.
             return w.SetDroplistCell(
                 2, 3, {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}, 1, 0);
         },
         {"Sheet()", "SetDroplistCell(int, int, int, char*, int) 2,3,1,b\"一\n二\n三\",0",
          "S(int,int,int,string) 2,3,1,\"二\""},
         true},
        {"SetDroplistCell without items",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetDroplistCell(2, 3, {}, 0, 0); },
         {},
         false},
        {"SetDroplistCell showing no item of the list",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetDroplistCell(2, 3, {QStringLiteral("一")}, 1, 0); },
         {},
         false},
        {"SetDroplistCell showing a negative index",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.SetDroplistCell(2, 3, {QStringLiteral("一")}, -1, 0); },
         {},
         false},
        {"AutoFitRowsAndCols over no rows",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.AutoFitRowsAndCols(0, 3, 1, 1); },
         {},
         false},
        {"AutoFitRowsAndCols over no columns",
         NoScript,
         [](ox::OxDetailListWidget& w) { return w.AutoFitRowsAndCols(3, 0, 1, 1); },
         {},
         false},
    };
    // Expectations inside the loop are not fatal, so one failing wrapper does not hide the results
    // of those after it.
    for (const WrapperCase& wrapperCase : cases)
    {
        SCOPED_TRACE(wrapperCase.name);
        // This must come before the script: it replaces the recorder, and answers set earlier
        // would stay behind with the old one.
        FreshWidget();
        wrapperCase.script(Log());
        // The call is kept apart from the checks because the request log is complete only after
        // the wrapper has returned.
        const QVariant result = wrapperCase.call(*m_pWidget);
        EXPECT_EQ(RequestLines(Log()), wrapperCase.requests);
        EXPECT_EQ(result, wrapperCase.result);
    }
}

// The three switches are properties of the control and not methods, so the recorder keeps them in
// a separate list.
TEST_F(ControlWrappersTest, TheAllowPropertiesAreSetOnTheControl)
{
    m_pWidget->SetAllowCopy(true);
    m_pWidget->SetAllowCut(false);
    m_pWidget->SetAllowPaste(true);
    // The values alternate, so a setter that ignores its argument, or writes to a neighbouring
    // property, does not match. The order is that of the three calls above.
    const QList<QPair<QByteArray, QVariant>> expected{
        {"AllowCopy", true}, {"AllowCut", false}, {"AllowPaste", true}};
    EXPECT_EQ(Log().Properties(), expected);
    // No method may be called as a side effect of setting a property.
    EXPECT_TRUE(Log().Calls().empty());
}

// Covers the values around the one that means success, since a plain conversion to bool would also
// accept 2 and -1.
TEST_F(ControlWrappersTest, AnExportSucceedsOnlyWhenTheControlAnswersOne)
{
    // The last entry is an invalid QVariant, the same as a control that gives no answer. It must
    // count as a failed export.
    const std::vector<std::pair<QVariant, bool>> answers{
        {1, true}, {0, false}, {2, false}, {-1, false}, {QVariant(), false}};
    for (const auto& [answer, succeeded] : answers)
    {
        // Each answer gets its own widget and recorder, so no earlier answer can serve a later
        // export.
        FreshWidget();
        Log().SetAnswer("ExportExcelFileEx(string, int)", answer);
        // The answer is added to the failure message; for the invalid QVariant that text is empty.
        EXPECT_EQ(m_pWidget->ExportExcelFileEx(QStringLiteral("a.xls"), 0), succeeded)
            << answer.toString().toStdString();
    }
}

// Scripts a selection of two cells. A return value of 0 means that a cell was delivered through
// the references, and 1 means that there are no more.
TEST_F(ControlWrappersTest, TheSelectionLoopVisitsEachSelectedCellOnTheCurrentSheet)
{
    Log().QueueAnswer("GetFirstSelectedCell(int&,int&)", 0, {2, 3});
    Log().QueueAnswer("GetNextSelectedCell(int&,int&)", 0, {4, 3});
    // Ends the loop. No reference values are needed, because the cell is not used once the return
    // value is 1.
    Log().QueueAnswer("GetNextSelectedCell(int&,int&)", 1);
    // Two different sheets are queued to show that the sheet is asked again for each cell: the
    // first cell is written on sheet 0 and the second on sheet 1.
    Log().QueueAnswer("GetCurSheet()", 0);
    Log().QueueAnswer("GetCurSheet()", 1);
    m_pWidget->SetSelectedCellsAlign(33);
    // GetNextSelectedCell is sent 0,0 and not the cell visited before, so the position within the
    // selection is kept by the control and not passed by the wrapper.
    EXPECT_EQ(RequestLines(Log()),
              (QStringList{"GetFirstSelectedCell(int&, int&) 0,0", "GetCurSheet()",
                           "SetCellAlign(int,int,int,int) 2,3,0,33", "GetNextSelectedCell(int&, int&) 0,0",
                           "GetCurSheet()", "SetCellAlign(int,int,int,int) 4,3,1,33",
                           "GetNextSelectedCell(int&, int&) 0,0"}));
}

// Three ways to stop: the control reports no selected cell, it answers once and then falls silent,
// or it does not answer at all.
TEST_F(ControlWrappersTest, TheSelectionLoopStopsOnAnEmptySelectionAndWhenTheControlGivesNoAnswer)
{
    // With 1 as the first return value, neither the sheet nor the cell may be touched, so the log
    // holds this one request.
    Log().QueueAnswer("GetFirstSelectedCell(int&,int&)", 1);
    m_pWidget->SetSelectedCellsFontSize(QStringLiteral("12"));
    EXPECT_EQ(RequestLines(Log()), (QStringList{"GetFirstSelectedCell(int&, int&) 0,0"}));

    // The first answer is the last valid one: a failed request reads as 0, which would
    // otherwise mean one more cell, for ever.
    FreshWidget();
    // No answer is queued for GetNextSelectedCell, so the loop has to tell a missing answer from a
    // returned 0 and end after the cell 1,1.
    Log().QueueAnswer("GetFirstSelectedCell(int&,int&)", 0, {1, 1});
    Log().SetAnswer("FindColorIndex(int,int)", 5);
    m_pWidget->SetSelectedCellsBackColor(QColor(255, 255, 255));
    // White is 255 + 65280 + 16711680 = 16777215. The current sheet is not scripted either; its
    // missing answer is read as 0, which is the third argument of SetCellBackColor.
    EXPECT_EQ(RequestLines(Log()),
              (QStringList{"GetFirstSelectedCell(int&, int&) 0,0", "GetCurSheet()",
                           "FindColorIndex(int,int) 16777215,1", "SetCellBackColor(int,int,int,int) 1,1,0,5",
                           "GetNextSelectedCell(int&, int&) 0,0"}));

    // Here even the first request stays unanswered. Each of the two calls must ask once and give
    // up, which leaves the same line twice.
    FreshWidget();
    m_pWidget->SetSelectedCellsFont(QStringLiteral("宋体"));
    m_pWidget->SetSelectedCellsFontStyle(2);
    EXPECT_EQ(RequestLines(Log()),
              (QStringList{"GetFirstSelectedCell(int&, int&) 0,0", "GetFirstSelectedCell(int&, int&) 0,0"}));
}

// The arguments are last row, last column, first row and first column, with both ends included, so
// 3, 3, 2, 2 covers rows 2 and 3 and columns 2 and 3.
TEST_F(ControlWrappersTest, TheBestFitSizesEveryLineOfTheRangeAndPadsTheColumns)
{
    // The sheet is asked once for the whole range, and the answer 1 has to return as the last
    // argument of each size request.
    Log().SetAnswer("GetCurSheet()", 1);
    Log().SetAnswer("GetRowBestHeight(int)", 22);
    // The queued widths are used one after the other. Column 2 gets 60 + 20 = 80. Column 3 would
    // get 4080 + 20 = 4100 and is cut to 4096, which shows that the limit applies after the
    // padding. Row heights are sent as answered, without padding.
    Log().QueueAnswer("GetColBestWidth(int)", 60);
    Log().QueueAnswer("GetColBestWidth(int)", 4080);
    EXPECT_TRUE(m_pWidget->AutoFitRowsAndCols(3, 3, 2, 2));
    // A best width beyond the control's largest gets the largest.
    EXPECT_EQ(
        RequestLines(Log()),
        (QStringList{"GetCurSheet()", "GetRowBestHeight(int) 2", "SetRowHeight(int, int, int, int) 1,22,2,1",
                     "GetRowBestHeight(int) 3", "SetRowHeight(int, int, int, int) 1,22,3,1",
                     "GetColBestWidth(int) 2", "SetColWidth(int, int, int, int) 1,80,2,1",
                     "GetColBestWidth(int) 3", "SetColWidth(int, int, int, int) 1,4096,3,1"}));
    // Cutting a width to the limit is ordinary behaviour and raises no warning.
    EXPECT_TRUE(WarningLog::Messages().empty());
}

// Checks that integers reach the control by value, over small, negative and large numbers and on
// both sides of 1024 and 1048576.
TEST_F(ControlWrappersTest, EveryIntArgumentArrivesAsItsOwnNumberWhereverItLies)
{
    // 20031 occurs twice with other values in between, so a number that was used before must also
    // arrive correctly again.
    const std::vector<int> values{-1, 0, 1023, 1024, 20031, 1048575, 1048576, 16777215, 3, 20031};
    QStringList expected;
    // The same widget and log serve the whole loop. The expected lines are collected alongside and
    // compared once at the end, after the larger request below.
    for (int value : values)
    {
        m_pWidget->InsertRow(value, 2, 0);
        expected << QStringLiteral("InsertRow(int,int,int) %1,2,0").arg(value);
    }
    // Several values made for one request each keep their own place.
    m_pWidget->DrawGridLine(-7, 1048576, 16777216, -1, 2000000, 2147483647, 16777215);
    // The seven arguments all differ, so two that exchanged places or shared one value would show
    // up. 2147483647 is the largest value of a 32-bit int.
    expected << QStringLiteral(
        "DrawGridLine(int,int,int,int,int,int,int) -7,1048576,16777216,-1,2000000,2147483647,16777215");
    EXPECT_EQ(RequestLines(Log()), expected);
}

// The windowless twin on a recording control.
class ControlObjectTest : public ::testing::Test
{
protected:
    // The members, m_object included, are constructed before SetUp runs, so clearing here removes
    // the request that loading the control has already caused.
    void SetUp() override { m_control.recorder->ClearLog(); }
    Recorder& Log() { return *m_control.recorder; }

    // Declared before the object because members are constructed in this order: the recording
    // control must be registered by the time the object loads its control.
    widgettest::RecordingControlScope m_control;
    ox::OxDetailListObject m_object{nullptr};
};

// Samples wrappers that need several steps, to show that the object sends the same sequences as
// the widget.
TEST_F(ControlObjectTest, ItLoadsAndLocalisesTheControlAndSendsTheWidgetsRequests)
{
    // A scope and an object of its own, since SetUp has emptied the log of the fixture and the
    // construction is part of what is checked here.
    widgettest::RecordingControlScope control;
    ox::OxDetailListObject object(nullptr);
    // Unlike the widget, the object neither deletes the sheets nor makes the workbook read-only
    // when it is built without a table.
    EXPECT_EQ(RequestLines(*control.recorder), (QStringList{"LocalizeControl(int) 2052"}));
    control.recorder->SetAnswer("GetTotalSheets()", 2);
    control.recorder->SetAnswer("FindColorIndex(int,int)", 3);
    object.DeleteAllSheets();
    // Blue lies in the highest of the three bytes: 255 * 65536 = 16711680.
    object.SetCellTextColor(1, 1, 0, QColor(0, 0, 255));
    // The current style has no scripted answer and is read as 0, so toggling 4 sends 4.
    object.SetCellFontStyle(1, 1, 0, 4);
    // The log was not cleared after the construction, so the expected list begins with that line
    // again.
    EXPECT_EQ(
        RequestLines(*control.recorder),
        (QStringList{"LocalizeControl(int) 2052", "GetTotalSheets()", "DeleteSheet(int,int) 0,2",
                     "FindColorIndex(int,int) 16711680,1", "SetCellTextColor(int,int,int,int) 1,1,0,3",
                     "GetCellFontStyle(int,int,int) 1,1,0", "SetCellFontStyle(int,int,int,int) 1,1,0,4"}));
}

// An alignment is a sum of at most one horizontal flag (1, 2, 4, 64) and one vertical flag (8, 16,
// 32, 128). The object replaces just the axis that the request names, whereas the widget sends the
// requested value unchanged.
TEST_F(ControlObjectTest, ItsAlignmentKeepsTheOtherAxisOfTheCell)
{
    struct AlignCase
    {
        // What the control reports for the cell before the change.
        int current;
        int requested;
        // The merged value that must be written back.
        int sent;
    };
    // 36 is 4 + 32: requesting 2 replaces the 4 and gives 2 + 32 = 34, requesting 8 replaces the
    // 32 and gives 4 + 8 = 12, and 33 names both axes and replaces both. The current value 5 is 1
    // + 4, two horizontal flags at once; it counts as no alignment, so 128 is sent alone.
    const std::vector<AlignCase> cases{{36, 2, 34},  {36, 8, 12}, {36, 33, 33},  {4, 16, 20},
                                       {16, 64, 80}, {0, 1, 1},   {5, 128, 128}, {130, 32, 34}};
    for (const AlignCase& alignCase : cases)
    {
        // The object is shared by the cases, so the log is emptied for each one to hold just its
        // own read and write.
        Log().ClearLog();
        // Queued and not set, because each case needs its own current value for the single read it
        // makes.
        Log().QueueAnswer("GetCellAlign(int,int,int)", alignCase.current);
        m_object.SetCellAlign(2, 3, 0, alignCase.requested);
        EXPECT_EQ(RequestLines(Log()),
                  (QStringList{"GetCellAlign(int,int,int) 2,3,0",
                               QStringLiteral("SetCellAlign(int,int,int,int) 2,3,0,%1").arg(alignCase.sent)}))
            << alignCase.current << " + " << alignCase.requested;
    }
}

// Tests the split on which the merging of axes depends: a sum is accepted only if it holds no more
// than one flag per axis.
TEST_F(ControlObjectTest, ItsAlignmentFlagsSplitASumOfOneFlagPerAxis)
{
    struct FlagsCase
    {
        int alignment;
        int horizontal;
        int vertical;
    };
    // 3 is 1 + 2, two horizontal flags, and gives 0 for both axes. 200 is 128 + 64 + 8: its two
    // vertical flags spoil the whole value, so the horizontal 64 is not reported either.
    const std::vector<FlagsCase> cases{{36, 4, 32},   {64, 64, 0}, {128, 0, 128}, {1 + 128, 1, 128},
                                       {1 + 8, 1, 8}, {3, 0, 0},   {0, 0, 0},     {200, 0, 0}};
    for (const FlagsCase& flagsCase : cases)
    {
        Log().QueueAnswer("GetCellAlign(int,int,int)", flagsCase.alignment);
        // Both outputs start at -1, so the expected zeros prove that they were written even where
        // the alignment is not accepted.
        int horizontal = -1;
        int vertical = -1;
        m_object.GetCellAlignFlags(1, 1, 0, horizontal, vertical);
        EXPECT_EQ(horizontal, flagsCase.horizontal) << flagsCase.alignment;
        EXPECT_EQ(vertical, flagsCase.vertical) << flagsCase.alignment;
    }
}

// Shows that the selection loop of the object goes through its merging SetCellAlign, which reads
// each cell before writing it.
TEST_F(ControlObjectTest, ItsSelectionLoopAlignsWithItsOwnAlignment)
{
    Log().QueueAnswer("GetFirstSelectedCell(int&,int&)", 0, {1, 2});
    Log().QueueAnswer("GetNextSelectedCell(int&,int&)", 1);
    // Requesting 1 against 36 = 4 + 32 replaces the horizontal 4 and keeps the vertical 32, so 33
    // is written. The widget's loop would send the 1 as it is.
    Log().SetAnswer("GetCellAlign(int,int,int)", 36);
    m_object.SetSelectedCellsAlign(1);
    EXPECT_EQ(RequestLines(Log()),
              (QStringList{"GetFirstSelectedCell(int&, int&) 0,0", "GetCurSheet()",
                           "GetCellAlign(int,int,int) 1,2,0", "SetCellAlign(int,int,int,int) 1,2,0,33",
                           "GetNextSelectedCell(int&, int&) 0,0"}));
}

// Differs from the widget in the padding alone: the best width is sent as answered, with the same
// upper limit.
TEST_F(ControlObjectTest, ItsBestFitGivesTheBestWidthUnpadded)
{
    Log().SetAnswer("GetRowBestHeight(int)", 20);
    // 60 stays 60, where the widget would send 80, and 5000 is cut to 4096.
    Log().QueueAnswer("GetColBestWidth(int)", 60);
    Log().QueueAnswer("GetColBestWidth(int)", 5000);
    EXPECT_TRUE(m_object.AutoFitRowsAndCols(1, 2, 1, 1));
    // The sheet is asked for but not scripted, so its missing answer appears as sheet 0 in the
    // size requests.
    EXPECT_EQ(
        RequestLines(Log()),
        (QStringList{"GetCurSheet()", "GetRowBestHeight(int) 1", "SetRowHeight(int, int, int, int) 1,20,1,0",
                     "GetColBestWidth(int) 1", "SetColWidth(int, int, int, int) 1,60,1,0",
                     "GetColBestWidth(int) 2", "SetColWidth(int, int, int, int) 1,4096,2,0"}));
    // The first row 2 lies after the last row 1, so the range is empty and the result is false.
    EXPECT_FALSE(m_object.AutoFitRowsAndCols(1, 2, 2, 1));
}

} // namespace
