#pragma once

#include "ISheetControl.h"
#include "OxSheetExport.h"
#include "SheetEditor.h"
#include "SheetMetrics.h"
#include "SheetRequestCache.h"
#include "Workbook.h"
#include "XlsExportReport.h"

#include <QPointer>

namespace oxsheet
{

class SheetView;

// The spreadsheet control: a workbook served request by request (SheetRequestTable), with
// a table view when a container with a window asks for one.
class OXSHEET_EXPORT SheetControl : public ISheetControl
{
public:
    SheetControl();
    ~SheetControl() override;

    QVariant Invoke(const char* signature, const SheetCallArgs& args) override;
    void SetProperty(const QByteArray& name, const QVariant& value) override;
    QWidget* CreateView(QWidget* parent) override;

    Workbook& GetWorkbook() { return m_workbook; }
    const Workbook& GetWorkbook() const { return m_workbook; }
    SheetMetrics& Metrics() { return m_metrics; }
    SheetEditor& Editor() { return m_editor; }
    // How the last export to a file went.
    XlsExportReport& LastExport() { return m_lastExport; }

    // What the user may do in the view (properties "AllowCopy", "AllowCut", "AllowPaste").
    bool AllowsCopy() const { return m_allowCopy; }
    bool AllowsCut() const { return m_allowCut; }
    bool AllowsPaste() const { return m_allowPaste; }

private:
    Workbook m_workbook;
    SheetRequestCache m_requests;
    SheetMetrics m_metrics;
    SheetEditor m_editor{m_workbook};
    bool m_allowCopy = true;
    bool m_allowCut = true;
    bool m_allowPaste = true;
    QPointer<SheetView> m_view;
    XlsExportReport m_lastExport;
};

} // namespace oxsheet
