#pragma once

#include "ui_OxDetailListSelectionPromptDlg.h"

#include <QDialog>
#include <QPoint>

#include <string>

namespace ox
{

// A one-line warning while picking a selection set. OK and Cancel both accept the dialog;
// m_nResult tells which of them was pressed (1 OK, 0 Cancel), so a caller tests exec first:
// closing through the title bar or with Escape rejects it.
class OxDetailListSelectionPromptDlg : public QDialog
{
    Q_OBJECT

public:
    OxDetailListSelectionPromptDlg(std::wstring message, bool showCancel, QWidget* parent,
                                   bool showRemindCheckBox);
    ~OxDetailListSelectionPromptDlg() override;

private:
    Ui::OxDetailListSelectionPromptDlg form;

public:
    // Read once exec has returned 1; stays 0 until a button is pressed.
    int m_nResult = 0;

private slots:
    void OnClickOK();
    void OnClickCancel();
    void OnMoveRequested(const QPoint& cursorPos, const QPoint& offset);
};

} // namespace ox
