#pragma once

#include "ui_OxDetailListWordsSettingDlg.h"

#include <QDialog>
#include <QPoint>

#include <string>
#include <vector>

class QListWidgetItem;

namespace ox
{

class OxDetailListSelectedParamBuilder;
class OxDetailListTemplateBuilder;

// Marks each chosen column as summed or as a subtotal column, never both. Every click edits the
// builder's sum and total lists at once; OK keeps them, Cancel puts back the lists as they were
// when the dialog was opened.
class OxDetailListWordsSettingDlg : public QDialog
{
    Q_OBJECT

public:
    // The builder is not owned and must outlive the dialog.
    OxDetailListWordsSettingDlg(OxDetailListTemplateBuilder* pBuilder, QWidget* parent);
    ~OxDetailListWordsSettingDlg() override;

private:
    void InitDialog();
    // The two boxes for the column the item shows.
    void UpdateCheckStatusForItem(QListWidgetItem* pItem);
    OxDetailListSelectedParamBuilder* SelectedParamBuilder() const;
    // Marks or unmarks the current column in one of the two lists, then shows its state again.
    void MarkCurrentColumn(std::vector<std::wstring>& (OxDetailListSelectedParamBuilder::*list)(),
                           bool status, const std::wstring& missingWarning);

    Ui::OxDetailListWordsSettingDlgUI form;
    OxDetailListTemplateBuilder* m_pDetailListTemplateBuilder;
    std::vector<std::wstring> m_savedSumWords;
    std::vector<std::wstring> m_savedTotalWords;

private slots:
    void onMoveRequested(const QPoint& cursorPos, const QPoint& offset);
    void OnParamSumCheckBoxClicked(bool status);
    void OnParamTotalCheckBoxClicked(bool status);
    void OnOkBtnClicked();
    void OnCancelBtnClicked();
    void OnSelectedListItemChanged();
};

} // namespace ox
