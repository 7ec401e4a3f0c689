#pragma once

#include "OxUiDetailListExport.h"

#include <QDialog>

class QBoxLayout;
class QPushButton;

namespace tolv
{
class IDocument;
}

namespace ox
{

class IOxDetailListTable;
class OxDetailListWidget;

// The window that shows a detail-list table, with buttons to update it, export it to an .xls
// file and, for a configurable list, reopen its configuration. The table is not owned.
class OX_UI_DETAILLIST_EXPORT OxDetailListWidgetOperaterDlg : public QDialog
{
    Q_OBJECT

public:
    OxDetailListWidgetOperaterDlg(IOxDetailListTable* pTable, QWidget* pParent);

private slots:
    void OnUpdateContent();
    void OnExportExcelFile();
    void OnSettingBtnClick();

private:
    void InitDlg();
    // Whether the table's template can be configured again; a warning when it is missing.
    bool HasConfigurableTemplate(tolv::IDocument* pDocument) const;
    QPushButton* AddButton(QBoxLayout* pRow, const QString& text);

    IOxDetailListTable* m_pDetailListTableView;
    OxDetailListWidget* m_pCurDetailListWidget;
    QPushButton* m_pUpdateBtn;
    QPushButton* m_pExportBtn;
    QPushButton* m_pSettingBtn;
};

} // namespace ox
