/*
 * Builds a frameless dialog from its generated form and routes the title bar and the two buttons
 * to closing or moving it. The outcome reaches the caller just as the accepted or rejected result
 * of QDialog.
 */
#include "OxDetailListFilterConditionSettingDlg.h"

#include "OxDetailListDialogFrame.h"
#include "OxUiTable.h"
#include "ui_OxDetailListFilterConditionSettingDlg.h"

namespace ox
{

OxDetailListFilterConditionSettingDlg::OxDetailListFilterConditionSettingDlg(
    OxDetailListTemplateBuilder* /*pBuilder*/, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_opUi(new Ui::OxDetailListFilterConditionSettingDlg)
{
    // Creates the child widgets, so it must run before InitDialog and the connections, which use
    // them.
    m_opUi->setupUi(this);
    InitDialog();
    // Without a system frame the window has no close button or drag area of its own; these two
    // signals replace them.
    connect(m_opUi->rilp_title, &WyTitleBar::closeRequested, this, &QDialog::reject);
    connect(m_opUi->rilp_title, &WyTitleBar::moveRequested, this,
            &OxDetailListFilterConditionSettingDlg::onMoveRequested);
    connect(m_opUi->okButton, &QPushButton::clicked, this, &OxDetailListFilterConditionSettingDlg::OnApply);
    connect(m_opUi->cancelButton, &QPushButton::clicked, this,
            &OxDetailListFilterConditionSettingDlg::OnCancle);
}

OxDetailListFilterConditionSettingDlg::~OxDetailListFilterConditionSettingDlg() = default;

void OxDetailListFilterConditionSettingDlg::InitDialog()
{
    OxDetailListDialogFrame::ApplySettingsPalette(this);
    OxDetailListDialogFrame::ApplyStyleSheet(this);
    OxDetailListDialogFrame::InitTitleBar(m_opUi->rilp_title, OxUiTableTrQ(L"过滤条件设置"));
}

void OxDetailListFilterConditionSettingDlg::onMoveRequested(const QPoint& /*cursorPos*/, const QPoint& offset)
{
    // The offset is relative: a dialog at (100, 50) with offset (5, -3) moves to (105, 47).
    move(pos() + offset);
}

void OxDetailListFilterConditionSettingDlg::OnApply()
{
    accept();
}

void OxDetailListFilterConditionSettingDlg::OnCancle()
{
    reject();
}

} // namespace ox
