// Requests on the workbook: sheets, palette, fonts, read-only, reset, export.
#include "SheetRequestSupport.h"
#include "SheetRequestTable.h"
#include "XlsExporter.h"

namespace oxsheet
{

namespace
{

// InsertSheet (index, count): count new sheets before index.
QVariant InsertSheet(SheetControl& control, const SheetCallArgs& args)
{
    Workbook& workbook = control.GetWorkbook();
    const int index = args.Int(0);
    const int count = args.Int(1);
    // An index equal to the sheet count is allowed and appends: with 3 sheets, 3 adds at the end
    // and 4 is refused.
    if (index < 0 || index > workbook.SheetCount() || count < 1)
    {
        OXSHEET_WARN(QStringLiteral("cannot insert %1 sheets at %2 of %3")
                         .arg(count)
                         .arg(index)
                         .arg(workbook.SheetCount()));
        return Refused();
    }
    workbook.InsertSheets(index, count);
    return Done();
}

// DeleteSheet (first, count): the sheets first .. first + count - 1, those that exist.
QVariant DeleteSheet(SheetControl& control, const SheetCallArgs& args)
{
    Workbook& workbook = control.GetWorkbook();
    const int first = args.Int(0);
    const int count = args.Int(1);
    // Only the first sheet must exist. The count may run past the last one: with 3 sheets, first 1
    // and count 10 is accepted and covers sheets 1 and 2.
    if (!workbook.HasSheet(first) || count < 1)
    {
        OXSHEET_WARN(QStringLiteral("cannot delete %1 sheets from %2 of %3")
                         .arg(count)
                         .arg(first)
                         .arg(workbook.SheetCount()));
        return Refused();
    }
    // The fonts stay, and with them the widths measured: a table laid out again measures
    // only its new texts.
    workbook.DeleteSheets(first, count);
    return Done();
}

// Refuses for two reasons, each with one warning: SheetOf raises its own for a bad index, and a
// label the workbook does not accept is reported here. The old label stays in both cases.
QVariant SetSheetLabel(SheetControl& control, const SheetCallArgs& args)
{
    Workbook& workbook = control.GetWorkbook();
    const QString label = args.Text(1);
    Worksheet* sheet = SheetOf(workbook, args.Int(0));
    if (!sheet)
        return Refused();
    if (!workbook.IsLabelAcceptable(args.Int(0), label))
    {
        OXSHEET_WARN(QStringLiteral("\"%1\" cannot label a sheet").arg(label));
        return Refused();
    }
    sheet->SetLabel(label);
    return Done();
}

QVariant SetCurSheet(SheetControl& control, const SheetCallArgs& args)
{
    // The sheet itself is not needed; SheetOf serves as the range check and raises the warning, so
    // the current index never moves to a sheet that does not exist.
    if (!SheetOf(control.GetWorkbook(), args.Int(0)))
        return Refused();
    control.GetWorkbook().SetCurrentIndex(args.Int(0));
    return Done();
}

// Serves two signatures, GetCurSheet() and Sheet().
QVariant CurrentSheet(SheetControl& control, const SheetCallArgs&)
{
    return control.GetWorkbook().CurrentIndex();
}

// FindColorIndex (0x00BBGGRR, add): add 1 adds a missing colour.
QVariant FindColorIndex(SheetControl& control, const SheetCallArgs& args)
{
    // Any second argument other than 1 only looks the colour up.
    return control.GetWorkbook().Palette().Find(args.Int(0), args.Int(1) == 1);
}

// The font text comes first, and the second argument follows the rule of FindColorIndex: only 1
// may add.
QVariant FindFontIndex(SheetControl& control, const SheetCallArgs& args)
{
    return control.GetWorkbook().Fonts().Find(args.Text(0), args.Int(1) == 1);
}

QVariant GetFontName(SheetControl& control, const SheetCallArgs& args)
{
    const FontTable& fonts = control.GetWorkbook().Fonts();
    if (!fonts.IsValid(args.Int(0)))
    {
        OXSHEET_WARN(QStringLiteral("font %1 does not exist").arg(args.Int(0)));
        // The answer is a name, so failure is an empty variant and not the -1 of Refused(), which
        // a caller could read as text.
        return QVariant();
    }
    return fonts.NameAt(args.Int(0));
}

// Also clears the control's metrics, which DeleteSheet leaves in place. It answers true, not the 0
// of Done().
QVariant ResetContent(SheetControl& control, const SheetCallArgs&)
{
    control.GetWorkbook().Reset();
    control.Metrics().Clear();
    return true;
}

// ExportExcelFileEx (path, flag): 1 written, 0 not (the flag has no meaning yet). What the
// user should hear of it beyond that is asked for afterwards.
QVariant ExportExcelFile(SheetControl& control, const SheetCallArgs& args)
{
    control.LastExport() = XlsExporter::Export(control.GetWorkbook(), args.Text(0));
    return control.LastExport().written ? 1 : 0;
}

// Stays in the table although it does nothing, so that the request is recognised and answered with
// a warning and -1. Its arguments are not read.
QVariant PrintRange(SheetControl&, const SheetCallArgs&)
{
    OXSHEET_WARN(QStringLiteral("the spreadsheet control cannot print"));
    return Refused();
}

} // namespace

void AddWorkbookRequests(SheetRequestTable& table)
{
    table.Add("GetTotalSheets()", false,
              [](SheetControl& control, const SheetCallArgs&)
              { return QVariant(control.GetWorkbook().SheetCount()); });
    table.Add("GetCurSheet()", false, CurrentSheet);
    table.Add("Sheet()", false, CurrentSheet);
    table.Add("SetCurSheet(int)", true, SetCurSheet);
    table.Add("InsertSheet(int,int)", true, InsertSheet);
    table.Add("DeleteSheet(int,int)", true, DeleteSheet);
    table.Add("SetSheetLabel(int,QString)", true, SetSheetLabel);
    table.Add("GetSheetLabel(int)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  const Worksheet* sheet = SheetOf(control.GetWorkbook(), args.Int(0));
                  return sheet ? QVariant(sheet->Label()) : QVariant();
              });
    table.Add("ResetContent()", true, ResetContent);
    table.Add("SetWorkbookReadonly(bool)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  control.GetWorkbook().SetReadOnly(args.Bool(0));
                  return Done();
              });
    // Texts of the control are not localised; the request is taken as it comes.
    table.Add("LocalizeControl(int)", false, [](SheetControl&, const SheetCallArgs&) { return Done(); });
    table.Add("FindColorIndex(int,int)", false, FindColorIndex);
    table.Add("FindFontIndex(QString,int)", false, FindFontIndex);
    table.Add("GetFontName(int)", false, GetFontName);
    table.Add("ExportExcelFileEx(QString,int)", false, ExportExcelFile);
    // Why the last export wrote nothing; empty after one that wrote its file.
    table.Add("GetExportFault()", false,
              [](SheetControl& control, const SheetCallArgs&)
              { return QVariant(control.LastExport().fault); });
    // The cells whose text the last export cut to what a cell of the file holds.
    table.Add("GetExportCutCells()", false,
              [](SheetControl& control, const SheetCallArgs&)
              { return QVariant(control.LastExport().cutCells); });
    table.Add("PrintRange(int,int,int,int)", false, PrintRange);
}

} // namespace oxsheet
