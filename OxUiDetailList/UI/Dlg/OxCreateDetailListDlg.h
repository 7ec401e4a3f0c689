#pragma once

#include "ElementId.h"
#include "OwnerPtr.h"
#include "ui_OxCreateDetailListDlg.h"

#include <QDialog>

#include <string>
#include <vector>

class QKeyEvent;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tolv
{
class ICategoryLibrary;
class IDocument;
class UniIdentity;
} // namespace tolv

namespace ox
{

class OxDetailListCategoryAndParamBuilder;
class OxDetailListCategoryInfo;
class OxDetailListSelectedParamBuilder;
class OxDetailListStatisticalScopeBuilder;
class OxDetailListTemplateBuilder;

// The dialog in which a user creates a detail list or edits an existing one. It owns the
// builder it edits for its whole life and changes the document only through that builder.
class OxCreateDetailListDlg : public QDialog
{
    Q_OBJECT

public:
    OxCreateDetailListDlg(tolv::OwnerPtr<OxDetailListTemplateBuilder>&& opTemplateBuilder,
                          tolv::IDocument* pDoc, QWidget* parent);
    ~OxCreateDetailListDlg() override;

    std::wstring GetDetailListTemplateName() const;
    tolv::ElementId GetTemplateId() const;

public slots:
    // Copies the name field into the builder whenever the field loses the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A template written only to hand over to this dialog goes again when the dialog is left
    // without OK (Cancel, the title bar's close button, Escape).
    void reject() override;

private slots:
    void onMoveRequested(const QPoint& cursorPos, const QPoint& offset);
    void OnClickOk();
    void OnClickCancel();
    void OnCategoryTreeItemClicked(QTreeWidgetItem* item, int column);
    void DoubleClickParamTreeItem(QTreeWidgetItem* pItem, int nColumn);
    void OnSelItemListChanged();
    void OnDeleteClick();
    void OnMoveUpClick();
    void OnMoveDownClick();
    void OnSumButtonClick();
    void OnTotalButtonClick();
    void OnExportClick();
    void OnImportClick();
    void OnDisplayCommonAttributesStatusChange(bool status);
    void OnMergeParamStatusChange(bool status);
    void OnDisplayParamTotalStatusChange(bool status);
    void OnWordsSettingBtnClicked();
    void OnRadioButtonProjectClicked();
    void OnRadioButtonFloorClicked();
    void OnRadioButtonFlowSectionClicked();
    void OnRadioButtonSelectionClicked();
    void OnRadioButtonConditionClicked();
    void OnPushButtonFloorEditClicked();
    void OnPushButtonFlowSectionEditClicked();
    void OnPushButtonSelectionClick();
    void OnPushButtonConditionEditClicked();

private:
    // The builder's sub-builders; null, with a developer warning, when they are missing.
    OxDetailListCategoryAndParamBuilder* GetCategoryAndParamBuilder() const;
    OxDetailListSelectedParamBuilder* GetSelectedParamBuilder() const;

    void InitDialog();
    void InitDialogInfo();
    // Fills every part of the dialog but the name field from the builder.
    void UpdateDialogInfo();
    void ConnectSignals();
    void EnableListButtons(bool enable);

    // OK's checks in their order; false after showing the first one that fails.
    bool ValidateConfiguration();
    // Sends `commandId` with the builder's template and table ids; false without a command manager.
    bool SendCommandWithDetailListIds(const std::wstring& commandId);

    // The category tree: every mark shows the builder's selection, and a click changes the
    // selection in the clicked item's categories only.
    void InitCategoryTree();
    void AddGroupItem(const tolv::ICategoryLibrary& library, const std::wstring& groupName,
                      const std::vector<OxDetailListCategoryInfo>& categories);
    void UpdateCategoriesCheckStatus();
    // Chooses or unchooses every category the item stands for.
    void UpdateSelectedItemInfoToBuilder(const QTreeWidgetItem& item, bool chosen);
    // Space or Select on the category tree's current item: true when it toggled the item.
    bool ToggleCurrentCategory(const QKeyEvent& keyEvent);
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
    // A row with the column's name and its row widget.
    QListWidgetItem* InsertParamListRow(int row, const std::wstring& name);
    void GiveRowWidget(QListWidgetItem* item);
    void UpdateListItemStatus(QListWidgetItem* item);
    void ShowRowMarks(QListWidgetItem* item, bool summed, bool subtotalled);
    void UpdateListWidgetStatus();
    void UpdateSumAndTotalBtnStatus();
    // Swaps the rows row - 1 and row (row >= 1); direction 1 moves the lower one up, 2 the upper
    // one down, in the builder too.
    void MoveUpList(QListWidget* list, int row, int direction);
    // The closing steps of every list button: the focus back to the list, the buttons refreshed.
    void FinishListAction();
    // Marks or unmarks the current column in one of the builder's lists.
    void ToggleCurrentColumnIn(std::vector<std::wstring>& names);
    static void ClearListWidget(QListWidget* list);

    // The statistical scope and picking.
    OxDetailListStatisticalScopeBuilder* GetStatisticalScopeBuilder() const;
    void UpdateStatisticalScopeType();
    void HideAllEditButtons();
    // Sets the scope type, checks its radio button and shows only its edit button (if any).
    void ShowScope(int scopeType, QRadioButton* radioButton, QPushButton* editButton);
    // The name checked as OK checks it, and stored; false after the message.
    bool StoreValidName();
    void StartPicking();
    void EnterEditMode();
    std::vector<tolv::UniIdentity> GetDetailListCanPickCategory() const;
    void SendCommandToCreateConfigDialog();
    void RemoveTemplateWithoutTable();

    // Configuration files. The text to show for an export; an import that is true has refilled
    // the dialog, one that is false leaves the reason, if any, in `reason`.
    std::wstring ExportConfiguration();
    bool ImportConfiguration(std::wstring& reason);

    Ui::CreateDetailListUI m_Ui;
    tolv::OwnerPtr<OxDetailListTemplateBuilder> m_pDetailListTemplateBuilder;
    tolv::IDocument* m_pDoc;
};

} // namespace ox
