#pragma once

#include "ElementId.h"
#include "OwnerPtr.h"
#include "ui_OxCreateDetailListDlg.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

namespace tolv
{
class IDocument;
}

namespace ox
{

class OxDetailListCategoryAndParamBuilder;
class OxDetailListCategoryInfo;
class OxDetailListSelectedParamBuilder;
class OxDetailListTemplateBuilder;

// The dialog in which a user creates a detail list or edits an existing one. It owns the
// builder it edits for its whole life and changes the document only through that builder.
class OxCreateDetailListDlg : public QDialog
{
    Q_OBJECT

public:
    using SelectedCategories = std::map<std::wstring, std::vector<OxDetailListCategoryInfo>>;

    OxCreateDetailListDlg(tolv::OwnerPtr<OxDetailListTemplateBuilder>&& opTemplateBuilder,
                          tolv::IDocument* pDoc, QWidget* parent);
    ~OxCreateDetailListDlg() override;

    std::wstring GetDetailListTemplateName() const;
    tolv::ElementId GetTemplateId() const;

public slots:
    // Copies the name field into the builder whenever the field loses the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onMoveRequested(const QPoint& cursorPos, const QPoint& offset);
    void OnCategoryTreeItemClicked(QTreeWidgetItem* item, int column);
    void DoubleClickParamTreeItem(QTreeWidgetItem* pItem, int nColumn);
    void OnDisplayCommonAttributesStatusChange(bool status);

private:
    // The builder's sub-builders; null, with a developer warning, when they are missing.
    OxDetailListCategoryAndParamBuilder* GetCategoryAndParamBuilder() const;
    OxDetailListSelectedParamBuilder* GetSelectedParamBuilder() const;

    void InitDialog();
    void InitDialogInfo();
    void EnableListButtons(bool enable);

    // The category tree.
    void InitCategoryTree();
    void UpdateCategoriesCheckStatus();
    void UpdateSelectedItemInfoToBuilder(SelectedCategories& selection);
    static std::vector<OxDetailListCategoryInfo>::const_iterator
    FindCategoryByGuidString(std::vector<OxDetailListCategoryInfo>::const_iterator begin,
                             std::vector<OxDetailListCategoryInfo>::const_iterator end,
                             const std::wstring& guid);

    // The parameter tree and the check boxes.
    void UpdateParamsTree();
    void UpdateParamsTreeDisable();
    void UpdateCheckBoxStatus();
    static void ClearTreeWidget(QTreeWidget* tree);

    // The chosen-column list.
    void AddParamNameToParamList(const std::wstring& name);
    void UpdateParamList();
    void InsertParamListRow(int row, const std::wstring& name);
    void UpdateListItemStatus(QListWidgetItem* item);
    void UpdateListWidgetStatus();
    void UpdateSumAndTotalBtnStatus();
    static void ClearListWidget(QListWidget* list);

    Ui::CreateDetailListUI m_Ui;
    tolv::OwnerPtr<OxDetailListTemplateBuilder> m_pDetailListTemplateBuilder;
    tolv::IDocument* m_pDoc;
};

} // namespace ox
