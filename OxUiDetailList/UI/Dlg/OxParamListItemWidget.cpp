/*
 * Shows or hides two marks independently; the constructor clears the label and applies both flags
 * through the same setters that callers can use later.
 */
#include "OxParamListItemWidget.h"

namespace ox
{

OxParamListItemWidget::OxParamListItemWidget(bool showSum, bool showTotal) : QWidget(nullptr)
{
    m_ui.setupUi(this);
    m_ui.label_text->setText(QString());
    SetSumButtonVisible(showSum);
    SetTotalButtonVisible(showTotal);
}

void OxParamListItemWidget::SetSumButtonVisible(bool visible)
{
    m_ui.Btn_sum->setVisible(visible);
}

void OxParamListItemWidget::SetTotalButtonVisible(bool visible)
{
    m_ui.Btn_total->setVisible(visible);
}

} // namespace ox
