#pragma once

#include "ui_OxParamListItemWidget.h"

#include <QWidget>

namespace ox
{

// Lies over a row of the chosen-column list and marks, at its right end, a summed column and a
// subtotal column. The marks only show; nothing is connected to them.
class OxParamListItemWidget : public QWidget
{
    Q_OBJECT

public:
    OxParamListItemWidget(bool showSum, bool showTotal);

    void SetSumButtonVisible(bool visible);
    void SetTotalButtonVisible(bool visible);

private:
    Ui::OxParamListItemWidgetUI m_ui;
};

} // namespace ox
