#pragma once

#include "OwnerPtr.h"

#include <QDialog>
#include <QPoint>

namespace Ui
{
class OxDetailListFilterConditionSettingDlg;
}

namespace ox
{

class OxDetailListTemplateBuilder;

// The settings of the condition-filter scope. No condition is stored yet, so the form only shows
// its sample choices and both buttons just close it.
class OxDetailListFilterConditionSettingDlg : public QDialog
{
    Q_OBJECT

public:
    // The builder is not read: there is nothing of it to show yet.
    OxDetailListFilterConditionSettingDlg(OxDetailListTemplateBuilder* pBuilder, QWidget* parent);
    ~OxDetailListFilterConditionSettingDlg() override;

private:
    void InitDialog();

    tolv::OwnerPtr<Ui::OxDetailListFilterConditionSettingDlg> m_opUi;

private slots:
    void onMoveRequested(const QPoint& cursorPos, const QPoint& offset);
    void OnApply();
    void OnCancle();
};

} // namespace ox
