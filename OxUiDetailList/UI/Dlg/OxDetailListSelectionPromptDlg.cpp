/*
 * Shows a frameless warning whose Cancel button and reminder check box are optional. The
 * constructor fills the designed form and connects it; each button stores its result and then
 * closes the dialog.
 */
#include "OxDetailListSelectionPromptDlg.h"

#include "OxDetailListDialogFrame.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"

#include <utility>

namespace ox
{

// The message is translated here, so callers pass the untranslated text.
OxDetailListSelectionPromptDlg::OxDetailListSelectionPromptDlg(std::wstring message, bool showCancel,
                                                               QWidget* parent, bool showRemindCheckBox)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    form.setupUi(this);
    OxDetailListDialogFrame::ApplyStyleSheet(this);
    if (form.rilp_title == nullptr)
    {
        OX_UI_WARN(L"rilp_title为空");
        return;
    }
    OxDetailListDialogFrame::InitTitleBar(form.rilp_title, OxUiTableTrQ(L"警告"));

    form.remindCheckBox->setVisible(showRemindCheckBox);
    form.remindCheckBox->setChecked(false);
    form.cancelButton->setVisible(showCancel);
    form.label->setText(OxUiTableTrQ(std::move(message)));

    connect(form.rilp_title, &WyTitleBar::closeRequested, this, &QDialog::reject);
    connect(form.rilp_title, &WyTitleBar::moveRequested, this,
            &OxDetailListSelectionPromptDlg::OnMoveRequested);
    // These slots are looked up by name at run time, so renaming one means changing its string
    // here too.
    connect(form.okButton, SIGNAL(clicked()), this, SLOT(OnClickOK()));
    connect(form.cancelButton, SIGNAL(clicked()), this, SLOT(OnClickCancel()));
}

OxDetailListSelectionPromptDlg::~OxDetailListSelectionPromptDlg() = default;

void OxDetailListSelectionPromptDlg::OnClickOK()
{
    // Set before accept, which ends exec, so the caller finds the result in place.
    m_nResult = 1;
    accept();
}

void OxDetailListSelectionPromptDlg::OnClickCancel()
{
    m_nResult = 0;
    accept();
}

void OxDetailListSelectionPromptDlg::OnMoveRequested(const QPoint& /*cursorPos*/, const QPoint& offset)
{
    // Moves by the offset from the present position, in place of the missing system frame.
    move(pos() + offset);
}

} // namespace ox
