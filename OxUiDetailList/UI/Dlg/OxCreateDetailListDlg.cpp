/*
 * Implements the dialog in which a detail list is configured and hands the result on to other
 * commands. The widgets are a view of the template builder the dialog owns: slots write each
 * choice into the builder, and the Update methods redraw the widgets from it. OK validates the
 * configuration, writes the template and sends the display command with the template and table
 * ids. Picking elements closes the dialog, locks the rest of the window, writes the template and
 * sends the configuration command, which opens a dialog on that template again. Rejecting the
 * dialog deletes a template that no table shows.
 */
#include "OxCreateDetailListDlg.h"

#include "BuiltInCategoryUniIdentities.h"
#include "FilePath.h"
#include "FilePathManager.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentEvent.h"
#include "IDocumentEventArgs.h"
#include "IDocumentEventHandler.h"
#include "IDocumentManager.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IGraphicsNodeReference.h"
#include "IOxDetailListTable.h"
#include "IPickFilter.h"
#include "IPickTarget.h"
#include "IUiDocumentViewManager.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "Interaction/OxDetailListParamInfoMapManager.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "Interaction/OxDetailListTemplateConfigXmlUtils.h"
#include "InteractivePicker.h"
#include "OxCategoryReplacementUtils.h"
#include "OxDetailListDataFolder.h"
#include "OxDetailListDialogFrame.h"
#include "OxDetailListFilterConditionSettingDlg.h"
#include "OxDetailListFloorSettingDlg.h"
#include "OxDetailListFlowSectionSettingDlg.h"
#include "OxDetailListSelectionPromptDlg.h"
#include "OxDetailListTransactionScope.h"
#include "OxDetailListWordsSettingDlg.h"
#include "OxDocumentUtils.h"
#include "OxHolletRibbonControl.h"
#include "OxParamListItemWidget.h"
#include "OxUiDebugWarn.h"
#include "OxUiInteractionUtils.h"
#include "OxUiTable.h"
#include "RilpUiPlatformUtils.h"
#include "StringUtil.h"
#include "UiCommonDialog.h"
#include "WyStyleSheetHelper.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <set>
#include <unordered_set>
#include <utility>

namespace ox
{
namespace
{

// The title bar's text; shown as it is, never translated.
const std::wstring DetailListSettingTitle = L"明细表设置";

// Set on the top-level group items alone. UpdateSelectedItemInfoToBuilder climbs from the clicked
// item to its root to read it, so a new kind of top-level item would need it too.
constexpr int CategoryTreeGroupNameRole = Qt::UserRole + 1;
constexpr int CategoryTreeGuidRole = Qt::UserRole + 2;
// The GUID texts of the categories an item stands for: a group all of its own, a top category
// those filed under it, a sub-category itself.
constexpr int CategoryTreeMembersRole = Qt::UserRole + 3;

// The two top-level items of the parameter tree, shown as they are.
const QString GeneralFieldsItemText = QString::fromUtf8("通用字段");
const QString ElementParamsItemText = QString::fromUtf8("构件属性");

// Settings shared by the category tree and the parameter tree; both are prepared again after each
// clearing and before they are filled.
void PrepareTree(QTreeWidget* tree)
{
    // With sorting on, Qt would rearrange the items by their text as they are inserted, and the
    // order in which the builder lists groups, categories and parameters would be lost.
    tree->setSortingEnabled(false);
    tree->setAutoScroll(true);
    tree->setDragEnabled(false);
}

// The one spelling of a category's key in this dialog: the members stored on tree items and the
// set of chosen categories are both made here, so that they can be compared as plain text.
QString GuidText(const tolv::UniIdentity& uid)
{
    return QString::fromStdWString(uid.GetGuidString());
}

// The library's name of the category as the platform shows it, or the GUID of one the library
// lacks: nothing a list counts is hidden.
QString DisplayName(const tolv::ICategoryLibrary& library, const tolv::UniIdentity& uid)
{
    const tolv::ICategory* pCategory = library.GetCategory(uid);
    // The replacement is looked up with the identity as well as the name, so both are passed. The
    // GUID is shown just when the library has no such category.
    return pCategory ? QString::fromStdWString(
                           OxCategoryReplacementUtils::GetReplacedCategoryName(pCategory->GetName(), uid))
                     : GuidText(uid);
}

// Giving the parent to the constructor appends the item behind its siblings and leaves its
// deletion to the parent. The caller still has to add the members, without which the item stands
// for no category.
QTreeWidgetItem* AddCategoryItem(QTreeWidgetItem* pParent, const QString& name, const tolv::UniIdentity& uid)
{
    auto* pItem = new QTreeWidgetItem(pParent, {name});
    // Qt draws a check box only for an item that has been given a check state, so this line also
    // makes the item tickable. The real state comes later from UpdateCategoriesCheckStatus.
    pItem->setCheckState(0, Qt::Unchecked);
    pItem->setData(0, CategoryTreeGuidRole, GuidText(uid));
    return pItem;
}

// Appends one category to those the item stands for. The order of calls is kept, and the same
// category is not filtered out when added twice.
void AddMember(QTreeWidgetItem* pItem, const tolv::UniIdentity& categoryUid)
{
    // data() returns a copy, so the list is read, extended and stored again. An item without
    // members yields an empty list from the unset value, so the first call needs no special case.
    pItem->setData(0, CategoryTreeMembersRole,
                   pItem->data(0, CategoryTreeMembersRole).toStringList() << GuidText(categoryUid));
}

// Compares the direct children only and returns the first match. A sub-category further down with
// the same text is therefore not taken for a top category when AddGroupItem looks for one.
QTreeWidgetItem* FindChildByText(const QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; i < parent->childCount(); ++i)
    {
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    }
    return nullptr;
}

// A linear search, good enough for the one or two lookups of a single row. A refresh of the whole
// list goes through NameSet instead.
bool Contains(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// For looking names up in lists that may be as long as the columns.
std::unordered_set<std::wstring> NameSet(const std::vector<std::wstring>& names)
{
    return std::unordered_set<std::wstring>(names.begin(), names.end());
}

// The ids that the display command and the configuration command hand to their base class.
// SendCommand is given nothing but this text, so a change on one side has to be made on the other.
const wchar_t* const DisplayDialogCommandId = L"oxCreateDetailListDisplayDialog";
const wchar_t* const ConfigDialogCommandId = L"oxCreateDetailListConfigDialog";

// Admits elements of the chosen categories only.
class InstanceFilter : public tolv::IPickFilter
{
public:
    // Takes the categories by value: the filter keeps its own list and does not depend on the
    // dialog's builder while the user is picking.
    InstanceFilter(tolv::IDocument* pDoc, std::vector<tolv::UniIdentity> categoryUids)
        : m_pDoc(pDoc), m_categoryUids(std::move(categoryUids))
    {
    }

    // Refuses whatever cannot be traced to a category: no document, no such element, no basic
    // information or an invalid category. An element that is simply not found is refused without a
    // warning, as that is nothing unusual while picking.
    bool AllowElement(const tolv::ElementId& elementId) override
    {
        if (!m_pDoc)
        {
            OX_UI_WARN(L"m_pDoc为空");
            return false;
        }
        const tolv::IElement* pElement = m_pDoc->GetElement(elementId);
        if (!pElement)
            return false;
        const tolv::IElementBasicInformation* pInfo = pElement->GetBasicInformation();
        if (!pInfo)
        {
            OX_UI_WARN(L"pElementBasicInformation为空");
            return false;
        }
        const tolv::UniIdentity categoryUid = pInfo->GetCategoryUid();
        if (!categoryUid.IsValid())
            return false;
        // Compared by GUID text, like the categories in the tree. With an empty category list
        // any_of is false, so no element at all is admitted.
        return std::any_of(m_categoryUids.begin(), m_categoryUids.end(),
                           [&categoryUid](const tolv::UniIdentity& uid)
                           { return uid.GetGuidString() == categoryUid.GetGuidString(); });
    }

    // A node is judged by the element it belongs to, so both ways of picking obey the same
    // category rule.
    bool AllowGraphicsNode(const tolv::IGraphicsNodeReference& node) override
    {
        return AllowElement(node.GetElementId());
    }

    bool SetPickTargetOption(tolv::IPickTarget* target) override
    {
        if (!target)
        {
            OX_UI_WARN(L"pPickTarget为空");
            return false;
        }
        target->EnableElementPicking();
        return true;
    }

private:
    tolv::IDocument* m_pDoc;
    std::vector<tolv::UniIdentity> m_categoryUids;
};

// The host's panels, ribbons and other model views, locked (false) or unlocked (true) for picking.
void EnableAllPanel(tolv::IUiDocument* pUiDoc, bool enable)
{
    for (OxUiPanelType panelType :
         {OxUiPanelType_Output, OxUiPanelType_ToolBar, OxUiPanelType_Property, OxUiPanelType_ModelView})
        OxUiInteractionUtils::EnablePanel(pUiDoc, panelType, enable);
    if (enable)
        OxHolletRibbonControl::EnableRibbons();
    else
        OxHolletRibbonControl::DisableRibbons();
    OxUiInteractionUtils::EnableModelViewExceptUiView(pUiDoc, enable);
}

// Holds the window locked for as long as it lives, and gives the locks back exactly once: at
// its end, or when the picked document is about to close (its UI document still exists then).
class PickingLock : public tolv::IDocumentEventHandler
{
public:
    // Without a current UI document nothing is locked and no handler is registered. Release then
    // has nothing to undo, and IsDocumentClosed stays false for the life of the object.
    explicit PickingLock(tolv::IDocument* pDoc) : m_pDoc(pDoc)
    {
        tolv::IUiDocumentViewManager* pViewManager = tolv::IUiDocumentViewManager::Get();
        m_pUiDoc = pViewManager ? pViewManager->GetCurrentUiDocument() : nullptr;
        if (!m_pUiDoc)
        {
            OX_UI_WARN(L"pUiDoc为空");
            return;
        }
        EnableAllPanel(m_pUiDoc, false);
        tolv::IDocumentManager* pDocumentManager = tolv::IDocumentManager::Get();
        // The lock holds even when there is no event to listen to. Only the closing of the
        // document then goes unnoticed, and the destructor gives the locks back.
        m_pEvent = pDocumentManager ? pDocumentManager->GetDocumentEvent() : nullptr;
        if (m_pEvent)
            m_pEvent->AddHandler(this);
    }
    // Release does nothing here when the closing document has already triggered it. The handler
    // must be taken out in either case, or the event would go on calling an object that no longer
    // exists.
    ~PickingLock() override
    {
        Release();
        if (m_pEvent)
            m_pEvent->RemoveHandler(this);
    }
    // A copy would unlock the window a second time, and would not itself be registered with the
    // event, although its destructor removes a handler.
    PickingLock(const PickingLock&) = delete;
    PickingLock& operator=(const PickingLock&) = delete;

    // Called for the events of other documents too, so both the document and the event type are
    // checked. Closing some other document leaves the lock in place.
    void On(tolv::IDocumentEventArgs* args) override
    {
        if (!args || args->GetDocument() != m_pDoc || args->GetEventType() != tolv::DET_AboutToClose)
            return;
        // Must happen now, while the UI document can still be reached. It also clears the pointer,
        // so that the destructor does not touch the UI document after it is gone.
        Release();
        m_documentClosed = true;
    }

    bool IsDocumentClosed() const { return m_documentClosed; }

private:
    // Can be called any number of times: clearing m_pUiDoc turns the second and later calls into
    // no-ops, which is how the locks come back exactly once.
    void Release()
    {
        if (m_pUiDoc)
            EnableAllPanel(m_pUiDoc, true);
        m_pUiDoc = nullptr;
    }

    // Used for nothing but comparison with the document of an incoming event; the lock does not
    // call into it.
    tolv::IDocument* m_pDoc;
    // Not null exactly as long as the window is locked by this object.
    tolv::IUiDocument* m_pUiDoc = nullptr;
    tolv::IDocumentEvent* m_pEvent = nullptr;
    // Once true it stays true. EnterEditMode reads it after each pick, because the picker's result
    // does not say that the document went away.
    bool m_documentClosed = false;
};

// The prompt dialog, run and gone; true when it was confirmed with its OK button.
bool ConfirmedInPrompt(const std::wstring& text, bool showCancel)
{
    // Both conditions must hold: a dialog accepted with another result, or one closed in any other
    // way, counts as not confirmed. With showCancel false the prompt serves as a plain notice
    // whose answer the caller ignores.
    OxDetailListSelectionPromptDlg prompt(text, showCancel, nullptr, false);
    return prompt.exec() == QDialog::Accepted && prompt.m_nResult == 1;
}

// Refreshes the scope builder from the document (and the template) and runs its dialog, which
// keeps or restores the selection itself.
template <typename ScopeDialog>
void RunScopeDialog(OxDetailListScopeSettingBuilderBase* pScopeBuilder, const tolv::ElementId& templateId,
                    QWidget* parent)
{
    // ScopeDialog can be any dialog that is constructed from a scope builder and a parent and has
    // exec(). The floor and the flow-section settings share this path.
    if (!pScopeBuilder)
    {
        OX_UI_WARN(L"pScopeSettingBuilder为空");
        return;
    }
    // Has to come before the dialog is constructed, because the dialog is handed the builder and
    // should find the document's present entries in it.
    pScopeBuilder->UpdateBuilderInfosByTemplateId(templateId);
    ScopeDialog dialog(pScopeBuilder, parent);
    dialog.exec();
}

// A source text: export and import both pass it through the translator, so the two file dialogs
// offer the same kind of file.
const wchar_t* const ConfigFileFilter = L"XML文件(*.XML)";

// A failure text followed, on its own line, by the reason when there is one.
std::wstring FailureText(const std::wstring& failure, const std::wstring& reason)
{
    return reason.empty() ? failure : failure + L"\n" + reason;
}

// True when a table of the document shows the template.
bool HasTable(tolv::IDocument* pDoc, const tolv::ElementId& templateId)
{
    // Looks at the tables themselves instead of trusting an id kept by the builder. This is the
    // last check before RemoveTemplateWithoutTable deletes a template, so a table missed here
    // would lose the template it shows.
    for (tolv::IElement* pElement :
         pDoc->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW))
    {
        const IOxDetailListTable* pTable = IOxDetailListTable::Get(pElement);
        // Get may give null for an element of this category that carries no detail list; such an
        // element is passed over.
        if (pTable && pTable->GetTemplateId() == templateId)
            return true;
    }
    return false;
}

// Translates the title only. Callers pass a text that is already translated, or, as with a name
// the builder refuses, one that is shown as it comes.
void ShowWarning(const std::wstring& text)
{
    tolv::UiCommonDialog::ShowMessageBox(OxUiTableTr(L"警告"), text, tolv::UiCommonDialog::OkOnly);
}

} // namespace

// Takes over the builder, which the commands sent later still need for its ids; the dialog must
// therefore outlive its slots. The window is frameless because it has a title bar of its own,
// whose signals are connected below.
OxCreateDetailListDlg::OxCreateDetailListDlg(tolv::OwnerPtr<OxDetailListTemplateBuilder>&& opTemplateBuilder,
                                             tolv::IDocument* pDoc, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_pDetailListTemplateBuilder(std::move(opTemplateBuilder)),
      m_pDoc(pDoc)
{
    // Creates the widgets that InitDialog fills, so nothing may touch m_Ui before it.
    m_Ui.setupUi(this);
    InitDialog();
    // The name field has no signal connected: its text reaches the builder through eventFilter
    // when the field loses the focus. The filter on the category tree catches the keys that toggle
    // a box.
    m_Ui.lineEdit_name->installEventFilter(this);
    m_Ui.familyNameTree->installEventFilter(this);
    ConnectSignals();
}

// Each signal once, after the initialisation, so that filling the widgets reaches no slot.
void OxCreateDetailListDlg::ConnectSignals()
{
    using Dlg = OxCreateDetailListDlg;
    // reject is virtual, so although the base class is named here, the dialog's own reject runs
    // and the clean-up of an unshown template takes place on this way out as well.
    connect(m_Ui.rilp_title, &WyTitleBar::closeRequested, this, &QDialog::reject);
    connect(m_Ui.rilp_title, &WyTitleBar::moveRequested, this, &Dlg::onMoveRequested);
    connect(m_Ui.okButton, &QPushButton::clicked, this, &Dlg::OnClickOk);
    connect(m_Ui.cancelButton, &QPushButton::clicked, this, &Dlg::OnClickCancel);
    // itemClicked comes from the user alone. With itemChanged, each setCheckState in
    // UpdateCategoriesCheckStatus would call the slot again in the middle of the refresh.
    connect(m_Ui.familyNameTree, &QTreeWidget::itemClicked, this, &Dlg::OnCategoryTreeItemClicked);
    connect(m_Ui.paramtersTree, &QTreeWidget::itemDoubleClicked, this, &Dlg::DoubleClickParamTreeItem);
    connect(m_Ui.moveDelBtn, &QPushButton::clicked, this, &Dlg::OnDeleteClick);
    connect(m_Ui.moveUpBtn, &QPushButton::clicked, this, &Dlg::OnMoveUpClick);
    connect(m_Ui.moveDownBtn, &QPushButton::clicked, this, &Dlg::OnMoveDownClick);
    // Unlike the clicked signals, this one also fires when code changes the current row. Its slot
    // just recomputes the state of the buttons, so the extra calls change nothing in the
    // configuration.
    connect(m_Ui.selParamList, &QListWidget::itemSelectionChanged, this, &Dlg::OnSelItemListChanged);
    connect(m_Ui.Btn_import, &QPushButton::clicked, this, &Dlg::OnImportClick);
    connect(m_Ui.Btn_export, &QPushButton::clicked, this, &Dlg::OnExportClick);
    // clicked, not toggled, is used for the check boxes and the radio buttons: setChecked does not
    // emit it, so UpdateCheckBoxStatus and ShowScope can set them from the builder without running
    // the slots.
    connect(m_Ui.checkBox_commonAttribute, &QCheckBox::clicked, this,
            &Dlg::OnDisplayCommonAttributesStatusChange);
    connect(m_Ui.checkBox_merge, &QCheckBox::clicked, this, &Dlg::OnMergeParamStatusChange);
    connect(m_Ui.checkBox_total, &QCheckBox::clicked, this, &Dlg::OnDisplayParamTotalStatusChange);
    connect(m_Ui.Btn_fieldSetting, &QPushButton::clicked, this, &Dlg::OnWordsSettingBtnClicked);
    connect(m_Ui.radioButton_project, &QRadioButton::clicked, this, &Dlg::OnRadioButtonProjectClicked);
    connect(m_Ui.radioButton_floor, &QRadioButton::clicked, this, &Dlg::OnRadioButtonFloorClicked);
    connect(m_Ui.radioButton_flowSection, &QRadioButton::clicked, this,
            &Dlg::OnRadioButtonFlowSectionClicked);
    connect(m_Ui.radioButton_selection, &QRadioButton::clicked, this, &Dlg::OnRadioButtonSelectionClicked);
    connect(m_Ui.radioButton_condition, &QRadioButton::clicked, this, &Dlg::OnRadioButtonConditionClicked);
    connect(m_Ui.Btn_floor, &QPushButton::clicked, this, &Dlg::OnPushButtonFloorEditClicked);
    connect(m_Ui.Btn_flowSection, &QPushButton::clicked, this, &Dlg::OnPushButtonFlowSectionEditClicked);
    connect(m_Ui.Btn_condition, &QPushButton::clicked, this, &Dlg::OnPushButtonConditionEditClicked);
    connect(m_Ui.Btn_selection, &QPushButton::clicked, this, &Dlg::OnPushButtonSelectionClick);
    connect(m_Ui.Btn_sum, &QPushButton::clicked, this, &Dlg::OnSumButtonClick);
    connect(m_Ui.Btn_total, &QPushButton::clicked, this, &Dlg::OnTotalButtonClick);
}

OxCreateDetailListDlg::~OxCreateDetailListDlg()
{
    // The builder goes before the widgets.
    m_pDetailListTemplateBuilder.reset();
}

std::wstring OxCreateDetailListDlg::GetDetailListTemplateName() const
{
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return std::wstring();
    }
    return m_pDetailListTemplateBuilder->GetName();
}

tolv::ElementId OxCreateDetailListDlg::GetTemplateId() const
{
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return tolv::ElementId::InvalidID;
    }
    return m_pDetailListTemplateBuilder->GetDetailListTemplateId();
}

// Watches two widgets for one event each: the name field losing the focus and a key press in the
// category tree. Everything else goes to the base class. Without a builder it returns false, which
// lets the event reach its widget.
bool OxCreateDetailListDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return false;
    }
    // Untrimmed: OK trims and checks the name when it reads the field again.
    if (watched == m_Ui.lineEdit_name && event && event->type() == QEvent::FocusOut)
        m_pDetailListTemplateBuilder->SetName(m_Ui.lineEdit_name->text().toStdWString());
    // The cast holds because the event type is tested before it. A handled key is swallowed by
    // returning true; otherwise the tree would toggle the same box once more and undo the change.
    if (watched == m_Ui.familyNameTree && event && event->type() == QEvent::KeyPress &&
        ToggleCurrentCategory(*static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void OxCreateDetailListDlg::onMoveRequested(const QPoint& /*cursorPos*/, const QPoint& offset)
{
    // The frameless window has no system title bar to drag it by, so each shift reported by the
    // dialog's own title bar is added to the present position.
    move(pos() + offset);
}

// Null when the dialog has no builder, like GetSelectedParamBuilder below. Callers test the
// returned pointer and so need no separate test of the template builder.
OxDetailListCategoryAndParamBuilder* OxCreateDetailListDlg::GetCategoryAndParamBuilder() const
{
    return m_pDetailListTemplateBuilder ? m_pDetailListTemplateBuilder->GetCategoryAndParamBuilder()
                                        : nullptr;
}

OxDetailListSelectedParamBuilder* OxCreateDetailListDlg::GetSelectedParamBuilder() const
{
    return m_pDetailListTemplateBuilder ? m_pDetailListTemplateBuilder->GetSelectedParamBuilder() : nullptr;
}

// Brings the widgets to an empty, disabled state first and fills them from the builder at the end.
// The parts an import has to repeat are in UpdateDialogInfo; the name, the style and the title bar
// are set once, in InitDialogInfo.
void OxCreateDetailListDlg::InitDialog()
{
    InitDialogInfo();
    ClearTreeWidget(m_Ui.familyNameTree);
    ClearTreeWidget(m_Ui.paramtersTree);
    ClearListWidget(m_Ui.selParamList);
    EnableListButtons(false);
    UpdateDialogInfo();
}

// The order matters: the category items must exist before they can be ticked, and the rows before
// UpdateListWidgetStatus can show their marks, since a new row starts with both hidden. An import
// runs the same sequence on a filled dialog, so the steps that build items clear the old ones
// first.
void OxCreateDetailListDlg::UpdateDialogInfo()
{
    InitCategoryTree();
    UpdateCategoriesCheckStatus();
    UpdateParamsTree();
    UpdateParamList();
    UpdateCheckBoxStatus();
    UpdateListWidgetStatus();
    UpdateSumAndTotalBtnStatus();
    UpdateStatisticalScopeType();
}

void OxCreateDetailListDlg::InitDialogInfo()
{
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return;
    }
    m_Ui.lineEdit_name->setText(QString::fromStdWString(m_pDetailListTemplateBuilder->GetName()));
    if (!WyStyleSheetHelper::Instance())
    {
        OX_UI_WARN(L"WyStyleSheetHelper为空");
        return;
    }
    OxDetailListDialogFrame::ApplyStyleSheet(this);
    OxDetailListDialogFrame::InitTitleBar(m_Ui.rilp_title, QString::fromStdWString(DetailListSettingTitle));
    // The condition filter stores no condition yet, so it is not offered.
    m_Ui.radioButton_condition->hide();
    EnableListButtons(false);
}

// The flag governs deleting and moving, which work on any row. Whether a column can be summed or
// subtotalled depends on the column, so those two buttons are worked out afresh whatever the flag
// says.
void OxCreateDetailListDlg::EnableListButtons(bool enable)
{
    m_Ui.moveDelBtn->setEnabled(enable);
    m_Ui.moveUpBtn->setEnabled(enable);
    m_Ui.moveDownBtn->setEnabled(enable);
    UpdateSumAndTotalBtnStatus();
}

// Rebuilds the whole tree with every box unticked; UpdateCategoriesCheckStatus must follow to show
// the selection. The old items go before the library is looked up, so a failure leaves an empty
// tree and not an outdated one.
void OxCreateDetailListDlg::InitCategoryTree()
{
    OxDetailListCategoryAndParamBuilder* pBuilder = GetCategoryAndParamBuilder();
    if (!pBuilder)
        return;
    ClearTreeWidget(m_Ui.familyNameTree);
    PrepareTree(m_Ui.familyNameTree);
    tolv::IDocument* pDoc = OxDocumentUtils::GetCurrentDocument();
    if (!pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    const tolv::ICategoryLibrary* pCategoryLibrary = tolv::ICategoryLibrary::Get(pDoc);
    if (!pCategoryLibrary)
    {
        OX_UI_WARN(L"pCategoryLibrary为空");
        return;
    }
    // What the list counts must have an item, a category the catalogue lacks too.
    pBuilder->OfferSelectedCategories();
    for (const std::wstring& groupName : pBuilder->GetGroupNames())
        AddGroupItem(*pCategoryLibrary, groupName, pBuilder->GetCategoriesByGroupName(groupName));
    m_Ui.familyNameTree->expandAll();
}

// Builds up to three levels: group, top category, sub-category. For the categories A (top A), B
// (top A) and C (top C), the group stands for A, B and C. Item A stands for A and B and gets the
// children B and A, each standing for itself. Item C stands for C alone and gets no child, because
// ticking it can mean nothing else.
void OxCreateDetailListDlg::AddGroupItem(const tolv::ICategoryLibrary& library, const std::wstring& groupName,
                                         const std::vector<OxDetailListCategoryInfo>& categories)
{
    const QString group = QString::fromStdWString(groupName);
    auto* pGroupItem = new QTreeWidgetItem(m_Ui.familyNameTree, {group});
    pGroupItem->setCheckState(0, Qt::Unchecked);
    pGroupItem->setData(0, CategoryTreeGroupNameRole, group);
    // Top categories listed as categories of their own, with the item that stands for them.
    std::vector<std::pair<QTreeWidgetItem*, tolv::UniIdentity>> ownEntries;
    for (const OxDetailListCategoryInfo& info : categories)
    {
        // Each category is recorded on every level it belongs to, so a tick on any item can be
        // turned into categories without walking its children.
        AddMember(pGroupItem, info.GetCategoryUid());
        // The warning does not stop the item from being made; DisplayName then shows the GUID in
        // place of a name.
        if (!library.GetCategory(info.GetTopCategoryUid()))
            OX_UI_WARN(L"pTopCategory为空");
        const QString topName = DisplayName(library, info.GetTopCategoryUid());
        // The first category filed under a top category creates its item, whether that is the top
        // category itself or one of its sub-categories. The order of the input therefore does not
        // matter.
        QTreeWidgetItem* pTopItem = FindChildByText(pGroupItem, topName);
        if (!pTopItem)
            pTopItem = AddCategoryItem(pGroupItem, topName, info.GetTopCategoryUid());
        AddMember(pTopItem, info.GetCategoryUid());
        if (info.GetCategoryUid() == info.GetTopCategoryUid())
        {
            // Put off until the loop is over: only then is it known whether the item has
            // sub-categories beside which it needs an entry of its own.
            ownEntries.emplace_back(pTopItem, info.GetCategoryUid());
            continue;
        }
        if (!library.GetCategory(info.GetCategoryUid()))
            OX_UI_WARN(L"pCategory为空");
        AddMember(
            AddCategoryItem(pTopItem, DisplayName(library, info.GetCategoryUid()), info.GetCategoryUid()),
            info.GetCategoryUid());
    }
    // Beside its sub-categories a top category gets an item of its own, so that it can be
    // chosen alone (slabs without ramp slabs).
    for (const auto& ownEntry : ownEntries)
    {
        // The check reads the children made in the loop above. An item without any already stands
        // for its category alone, and a child would merely repeat it.
        if (ownEntry.first->childCount() > 0)
            AddMember(AddCategoryItem(ownEntry.first, DisplayName(library, ownEntry.second), ownEntry.second),
                      ownEntry.second);
    }
}

// Derives each box from the builder's selection and reads nothing from the tree's present marks.
// It can therefore be called after any change to put parents, children and repeated categories
// right together.
void OxCreateDetailListDlg::UpdateCategoriesCheckStatus()
{
    OxDetailListCategoryAndParamBuilder* pBuilder = GetCategoryAndParamBuilder();
    if (!pBuilder)
        return;
    // A set of GUID texts, since every item of the tree looks up each of its members in it.
    std::set<QString> chosen;
    for (const tolv::UniIdentity& uid : pBuilder->GetSelectedCategoryUids())
        chosen.insert(GuidText(uid));
    // Every mark from the selection: a category shown in two groups shows one state.
    for (QTreeWidgetItemIterator it(m_Ui.familyNameTree); *it; ++it)
    {
        // An item standing for A and B is unticked when neither is chosen, partly ticked with A
        // alone (1 of 2) and ticked with both (2 of 2).
        const QStringList members = (*it)->data(0, CategoryTreeMembersRole).toStringList();
        // The zero count is tested first below. An item with no members has 0 of 0 chosen and so
        // ends up unticked, not ticked.
        const auto chosenCount =
            std::count_if(members.begin(), members.end(),
                          [&chosen](const QString& guid) { return chosen.count(guid) > 0; });
        (*it)->setCheckState(0, chosenCount == 0                ? Qt::Unchecked
                                : chosenCount == members.size() ? Qt::Checked
                                                                : Qt::PartiallyChecked);
    }
}

// Applies one tick to every category the item stands for: one for a sub-category, several for a
// top category or a group. Categories outside the item keep their state.
void OxCreateDetailListDlg::UpdateSelectedItemInfoToBuilder(const QTreeWidgetItem& item, bool chosen)
{
    OxDetailListCategoryAndParamBuilder* pBuilder = GetCategoryAndParamBuilder();
    if (!pBuilder)
        return;
    // The group name is stored on the root item only. A clicked group is its own root, in which
    // case the loop does not run.
    const QTreeWidgetItem* pGroupItem = &item;
    while (pGroupItem->parent())
        pGroupItem = pGroupItem->parent();
    const std::wstring group = pGroupItem->data(0, CategoryTreeGroupNameRole).toString().toStdWString();
    // Kept as a local copy, so the iterator found below stays valid while the builder's selection
    // is being changed.
    const std::vector<OxDetailListCategoryInfo> groupCategories = pBuilder->GetCategoriesByGroupName(group);
    for (const QString& guid : item.data(0, CategoryTreeMembersRole).toStringList())
    {
        const auto found =
            FindCategoryByGuidString(groupCategories.begin(), groupCategories.end(), guid.toStdWString());
        // A member the builder no longer lists in this group is passed over, and the remaining
        // ones are still applied.
        if (found == groupCategories.end())
            continue;
        // Selecting names the group the tick was made in. Deselecting names the category alone, so
        // it does not matter in which of several groups the tick was taken away.
        if (chosen)
            pBuilder->SelectCategory(group, *found);
        else
            pBuilder->DeselectCategory(found->GetCategoryUid());
    }
}

// Returns the given end when no category has the GUID. The result points into the caller's vector,
// which has to live as long as the iterator is used.
std::vector<OxDetailListCategoryInfo>::const_iterator
OxCreateDetailListDlg::FindCategoryByGuidString(std::vector<OxDetailListCategoryInfo>::const_iterator begin,
                                                std::vector<OxDetailListCategoryInfo>::const_iterator end,
                                                const std::wstring& guid)
{
    return std::find_if(begin, end,
                        [&guid](const OxDetailListCategoryInfo& info)
                        { return info.GetCategoryUid().GetGuidString() == guid; });
}

// Also called by ToggleCurrentCategory, so mouse and keyboard take the same path. It expects the
// box to carry its new state already.
void OxCreateDetailListDlg::OnCategoryTreeItemClicked(QTreeWidgetItem* item, int /*column*/)
{
    if (!GetCategoryAndParamBuilder() || !item)
        return;
    // Qt has toggled the box already (a partial one becomes ticked); a click beside a partly
    // ticked box changes nothing. Only what the clicked item stands for changes.
    const Qt::CheckState state = item->checkState(0);
    if (state != Qt::PartiallyChecked)
        UpdateSelectedItemInfoToBuilder(*item, state == Qt::Checked);
    // One tick can change boxes on other levels and in other groups, so all of them are worked out
    // again.
    UpdateCategoriesCheckStatus();
    // Which parameters are on offer depends on the chosen categories. The columns already chosen
    // are left as they are.
    UpdateParamsTree();
}

// Returns true when the key was used up, which makes eventFilter swallow it. Without a current
// item, or for any other key, the tree handles the press itself. A partly ticked box becomes
// ticked, as with the mouse.
bool OxCreateDetailListDlg::ToggleCurrentCategory(const QKeyEvent& keyEvent)
{
    QTreeWidgetItem* pItem = m_Ui.familyNameTree->currentItem();
    if ((keyEvent.key() != Qt::Key_Space && keyEvent.key() != Qt::Key_Select) || !pItem)
        return false;
    // A box toggled from the keyboard changes the list as a click on it does.
    pItem->setCheckState(0, pItem->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // The state set above is either ticked or unticked, so the slot passes the change on to the
    // builder and does not take it for a click beside the box.
    OnCategoryTreeItemClicked(pItem, 0);
    return true;
}

// Rebuilds the offered parameters from the chosen categories. It must run after each change of the
// categories or of the common-parameters option, because the builder does not refill the tree by
// itself.
void OxCreateDetailListDlg::UpdateParamsTree()
{
    OxDetailListCategoryAndParamBuilder* pBuilder = GetCategoryAndParamBuilder();
    if (!pBuilder)
        return;
    // The builder first has to work out its names; GetGeneralFieldNames and GetParamNames below
    // are read after this step. With the option on, only the parameters common to the chosen
    // categories are built.
    if (pBuilder->IsOnlyDisplaySameParams())
        pBuilder->BuildSameParamNames();
    else
        pBuilder->BuildAllParamNames();
    ClearTreeWidget(m_Ui.paramtersTree);
    PrepareTree(m_Ui.paramtersTree);
    // Without any category group the tree stays empty, headings included.
    if (!pBuilder->GetGroupNames().empty())
    {
        // Created without a parent, the headings belong to the tree from the moment they are
        // inserted, and ClearTreeWidget deletes them at the next rebuild.
        auto* pGeneralItem = new QTreeWidgetItem({GeneralFieldsItemText});
        auto* pParamsItem = new QTreeWidgetItem({ElementParamsItemText});
        m_Ui.paramtersTree->insertTopLevelItem(0, pGeneralItem);
        m_Ui.paramtersTree->insertTopLevelItem(1, pParamsItem);
        for (const std::wstring& name : pBuilder->GetGeneralFieldNames())
            new QTreeWidgetItem(pGeneralItem, {QString::fromStdWString(name)});
        for (const std::wstring& name : pBuilder->GetParamNames())
            new QTreeWidgetItem(pParamsItem, {QString::fromStdWString(name)});
        m_Ui.paramtersTree->expandAll();
    }
    // The new items are all enabled, so the chosen ones have to be disabled again after every
    // rebuild.
    UpdateParamsTreeDisable();
}

void OxCreateDetailListDlg::UpdateParamsTreeDisable()
{
    OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    // A chosen column is offered no second time.
    const std::unordered_set<std::wstring> chosen = NameSet(pBuilder->GetSelectedParams());
    // The flag is set both ways: an item whose column has been deleted from the list becomes
    // available again in the same pass.
    for (QTreeWidgetItemIterator it(m_Ui.paramtersTree); *it; ++it)
        (*it)->setDisabled(chosen.count((*it)->text(0).toStdWString()) > 0);
}

void OxCreateDetailListDlg::OnDisplayCommonAttributesStatusChange(bool status)
{
    OxDetailListCategoryAndParamBuilder* pBuilder = GetCategoryAndParamBuilder();
    if (!pBuilder)
        return;
    // Stored before the rebuild, which reads the option from the builder.
    pBuilder->SetOnlyDisplaySameParams(status);
    UpdateParamsTree();
}

// A disabled item is a column that is already chosen. Refusing it here keeps the names in the list
// distinct, which the marks, the moves and the removal rely on, as they find a column by its name.
void OxCreateDetailListDlg::DoubleClickParamTreeItem(QTreeWidgetItem* pItem, int /*nColumn*/)
{
    // The two top-level items are headings, not parameters.
    if (!pItem || pItem->isDisabled() || !pItem->parent())
        return;
    AddParamNameToParamList(pItem->text(0).toStdWString());
    UpdateParamsTreeDisable();
}

void OxCreateDetailListDlg::UpdateCheckBoxStatus()
{
    OxDetailListCategoryAndParamBuilder* pCategoryBuilder = GetCategoryAndParamBuilder();
    const OxDetailListSelectedParamBuilder* pSelectedBuilder = GetSelectedParamBuilder();
    if (!pCategoryBuilder || !pSelectedBuilder)
        return;
    m_Ui.checkBox_commonAttribute->setChecked(pCategoryBuilder->IsOnlyDisplaySameParams());
    m_Ui.checkBox_merge->setChecked(pSelectedBuilder->IsMergeSameLines());
    m_Ui.checkBox_total->setChecked(pSelectedBuilder->IsDisplayTotalLines());
}

void OxCreateDetailListDlg::ClearTreeWidget(QTreeWidget* tree)
{
    if (!tree)
        return;
    // takeTopLevelItem hands the item over to the caller, so it must be deleted here; its children
    // go with it.
    while (tree->topLevelItemCount() > 0)
        delete tree->takeTopLevelItem(0);
    tree->clear();
}

// Adds the column to the view and to the builder, at the end in the view. The caller disables the
// parameter tree's item afterwards, once the builder knows the column.
void OxCreateDetailListDlg::AddParamNameToParamList(const std::wstring& name)
{
    OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    if (name.empty())
        return;
    // count() as the row means behind the last one. The new row becomes the current one, so the
    // move and mark buttons apply to the column just added.
    m_Ui.selParamList->setCurrentItem(InsertParamListRow(m_Ui.selParamList->count(), name));
    EnableListButtons(true);
    pBuilder->Add(name);
}

// Rebuilds the rows in the builder's order. The marks are not shown yet: UpdateListWidgetStatus
// has to follow.
void OxCreateDetailListDlg::UpdateParamList()
{
    const OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    ClearListWidget(m_Ui.selParamList);
    const std::vector<std::wstring>& names = pBuilder->GetSelectedParams();
    // All rows first, then their widgets, then the last row current: a visible list lays
    // itself out again whenever rows come while it has row widgets or a row is made current,
    // which row by row would cost the square of the rows.
    QStringList texts;
    texts.reserve(static_cast<int>(names.size()));
    for (const std::wstring& name : names)
        texts.append(QString::fromStdWString(name));
    m_Ui.selParamList->addItems(texts);
    for (int i = 0; i < m_Ui.selParamList->count(); ++i)
        GiveRowWidget(m_Ui.selParamList->item(i));
    if (!names.empty())
        m_Ui.selParamList->setCurrentRow(m_Ui.selParamList->count() - 1);
    // An empty list ends with all its buttons disabled, a filled one with the buttons that suit
    // the last row.
    EnableListButtons(!names.empty());
}

QListWidgetItem* OxCreateDetailListDlg::InsertParamListRow(int row, const std::wstring& name)
{
    auto* pItem = new QListWidgetItem(QString::fromStdWString(name));
    // The item has to be in the list before it can be given a row widget.
    m_Ui.selParamList->insertItem(row, pItem);
    GiveRowWidget(pItem);
    return pItem;
}

// The row widget of a row, its marks hidden to begin with.
void OxCreateDetailListDlg::GiveRowWidget(QListWidgetItem* item)
{
    // The list takes ownership of the row widget. The column's name stays the text of the item,
    // which is where the other methods read it; the widget adds just the two marks.
    m_Ui.selParamList->setItemWidget(item, new OxParamListItemWidget(false, false));
}

// Refreshes one row after a move or a mark. An absent item is passed on as well, because
// ShowRowMarks is the place that reports it.
void OxCreateDetailListDlg::UpdateListItemStatus(QListWidgetItem* item)
{
    OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    const std::wstring name = item ? item->text().toStdWString() : std::wstring();
    ShowRowMarks(item, pBuilder && Contains(pBuilder->GetSumWords(), name),
                 pBuilder && Contains(pBuilder->GetTotalWords(), name));
}

// Refreshes all rows, for use after the list was filled or the field settings were open. The two
// name sets are made once before the loop, so the cost does not grow with rows times marks.
void OxCreateDetailListDlg::UpdateListWidgetStatus()
{
    OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    const std::unordered_set<std::wstring> sums = NameSet(pBuilder->GetSumWords());
    const std::unordered_set<std::wstring> totals = NameSet(pBuilder->GetTotalWords());
    for (int i = 0; i < m_Ui.selParamList->count(); ++i)
    {
        QListWidgetItem* pItem = m_Ui.selParamList->item(i);
        const std::wstring name = pItem->text().toStdWString();
        ShowRowMarks(pItem, sums.count(name) > 0, totals.count(name) > 0);
    }
}

void OxCreateDetailListDlg::ShowRowMarks(QListWidgetItem* item, bool summed, bool subtotalled)
{
    // The cast yields null when the row has no widget or one of another type; both end in the
    // warning below and leave the row as it is.
    auto* pRowWidget =
        item ? qobject_cast<OxParamListItemWidget*>(m_Ui.selParamList->itemWidget(item)) : nullptr;
    if (!pRowWidget)
    {
        OX_UI_WARN(L"pItemWidget为空");
        return;
    }
    if (!GetSelectedParamBuilder())
        return;
    // A column is marked either summed or subtotalled; summing wins.
    pRowWidget->SetSumButtonVisible(summed);
    pRowWidget->SetTotalButtonVisible(!summed && subtotalled);
}

// Enables the two mark buttons for the current column. Called after every change of the row, the
// list or the marks, since either button can depend on all three.
void OxCreateDetailListDlg::UpdateSumAndTotalBtnStatus()
{
    const QListWidgetItem* pCurrentItem = m_Ui.selParamList->currentItem();
    // Without a current row there is no column to mark, so both buttons go off.
    if (!pCurrentItem || m_Ui.selParamList->count() == 0)
    {
        m_Ui.Btn_sum->setEnabled(false);
        m_Ui.Btn_total->setEnabled(false);
        return;
    }
    const std::wstring name = pCurrentItem->text().toStdWString();
    OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    if (!m_pDoc)
    {
        OX_UI_WARN(L"m_pDoc为空");
        return;
    }
    OxDetailListParamInfoMapManager* pRegistry = OxDetailListParamInfoMapManager::Get();
    // Parameters are registered per document, so the value type of a name is looked up under the
    // id of this dialog's document.
    const tolv::RuntimeId runtimeId = m_pDoc->GetRuntimeId();
    const OxDetailListParamInfoMapManager::NameToParamInfoMap& paramInfos =
        pRegistry->GetNameToParamInfoMap(runtimeId);
    // A column the registry does not know has no value type, so it is never summed. It is no
    // fault: a configuration from another project keeps its columns, and a model may have lost
    // a parameter since the list was made.
    const bool known = paramInfos.find(name) != paramInfos.end();
    // A button stays enabled for a column marked in its own list, so that a second click can take
    // the mark away. A column in the sum list has sum on and subtotal off; one in the subtotal
    // list has it the other way round; an unmarked one has both, provided the registry allows it
    // to be summed. IsSumParam is asked about known names only.
    m_Ui.Btn_sum->setEnabled(known && !Contains(pBuilder->GetTotalWords(), name) &&
                             pRegistry->IsSumParam(runtimeId, name));
    m_Ui.Btn_total->setEnabled(!Contains(pBuilder->GetSumWords(), name));
}

void OxCreateDetailListDlg::ClearListWidget(QListWidget* list)
{
    if (!list)
        return;
    // The row widgets are taken off while their items still exist to be looked up; clear() then
    // deletes the items.
    for (int i = 0; i < list->count(); ++i)
        list->removeItemWidget(list->item(i));
    list->clear();
}

// Swaps the column in `row` with the one above it, in the view and in the builder. With rows A, B,
// C, moving C up means row 2 and direction 1: the rows become A, C, B and the builder is told to
// move C up. Moving B down means the same row 2 with direction 2: the rows end up the same, but
// the builder is told to move B down.
void OxCreateDetailListDlg::MoveUpList(QListWidget* list, int row, int direction)
{
    if (!list || row <= 0)
        return;
    QListWidgetItem* pLower = list->item(row);
    QListWidgetItem* pUpper = list->item(row - 1);
    if (!pLower || !pUpper)
    {
        OX_UI_WARN(L"列表项为空");
        return;
    }
    OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    // The rows keep their widgets; only the columns they show change places.
    const QString lowerText = pLower->text();
    // Both texts are saved before either is overwritten; the calls to the builder further down
    // also need them as they were before the swap.
    const QString upperText = pUpper->text();
    pUpper->setText(lowerText);
    pLower->setText(upperText);
    // The marks belong to the columns while the widgets stayed in their rows, so both rows have to
    // look up their marks again.
    UpdateListItemStatus(pUpper);
    UpdateListItemStatus(pLower);
    if (direction == 1)
        pBuilder->MoveUp(lowerText.toStdWString());
    else
        pBuilder->MoveDown(upperText.toStdWString());
}

// The common end of the list buttons. Clicking a button can take the focus away from the list, so
// it is given back, and the buttons are then matched to what is left in the list.
void OxCreateDetailListDlg::FinishListAction()
{
    m_Ui.selParamList->setFocus();
    EnableListButtons(m_Ui.selParamList->count() > 0);
}

void OxCreateDetailListDlg::OnMoveUpClick()
{
    const int row = m_Ui.selParamList->currentRow();
    if (row > 0)
    {
        MoveUpList(m_Ui.selParamList, row, 1);
        // The current row follows the column, so repeated clicks carry the same column further up.
        m_Ui.selParamList->setCurrentRow(row - 1);
    }
    FinishListAction();
}

void OxCreateDetailListDlg::OnMoveDownClick()
{
    const int row = m_Ui.selParamList->currentRow();
    // Needs a row below the current one. With no current row the index is -1, and nothing moves.
    if (row >= 0 && row < m_Ui.selParamList->count() - 1)
    {
        // MoveUpList expects the lower row of the pair, which for a move down is the row after the
        // current one.
        MoveUpList(m_Ui.selParamList, row + 1, 2);
        m_Ui.selParamList->setCurrentRow(row + 1);
    }
    FinishListAction();
}

void OxCreateDetailListDlg::OnDeleteClick()
{
    OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    QListWidget* pList = m_Ui.selParamList;
    int row = pList->currentRow();
    if (pList->count() > 0 && row >= 0 && pList->item(row))
    {
        // The builder comes first, as the name is read from the item that is deleted two lines
        // below.
        pBuilder->Remove(pList->item(row)->text().toStdWString());
        pList->removeItemWidget(pList->item(row));
        // takeItem passes the item to the caller, so it has to be deleted here. Of three rows,
        // deleting row 1 leaves 1 < 2 and row 1 stays current; deleting row 2 leaves 2 < 2 false
        // and row 0 becomes current.
        delete pList->takeItem(row);
        // The next row takes the deleted one's place; after the last one the list starts over.
        if (pList->count() > 0)
            pList->setCurrentRow(row < pList->count() ? row : 0);
    }
    // Makes the deleted column available in the parameter tree again.
    UpdateParamsTreeDisable();
    FinishListAction();
}

void OxCreateDetailListDlg::OnSelItemListChanged()
{
    EnableListButtons(m_Ui.selParamList->count() > 0);
}

// Adds the current column to the given list or takes it out. The list is the builder's own, passed
// by reference, so the change needs no further storing. That a column is not marked in both lists
// rests on the disabled button, not on a test here.
void OxCreateDetailListDlg::ToggleCurrentColumnIn(std::vector<std::wstring>& names)
{
    QListWidgetItem* pCurrentItem = m_Ui.selParamList->currentItem();
    if (!pCurrentItem)
    {
        OX_UI_WARN(L"当前列表项为空");
        return;
    }
    const std::wstring name = pCurrentItem->text().toStdWString();
    const auto found = std::find(names.begin(), names.end(), name);
    // New marks go to the end, so the list is in the order of marking and not in the order of the
    // columns.
    if (found == names.end())
        names.push_back(name);
    else
        names.erase(found);
    m_Ui.selParamList->setFocus();
    UpdateListItemStatus(pCurrentItem);
    // Marked in one list, the column cannot be marked in the other.
    UpdateSumAndTotalBtnStatus();
}

void OxCreateDetailListDlg::OnSumButtonClick()
{
    if (OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder())
        ToggleCurrentColumnIn(pBuilder->GetSumWords());
}

void OxCreateDetailListDlg::OnTotalButtonClick()
{
    if (OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder())
        ToggleCurrentColumnIn(pBuilder->GetTotalWords());
}

void OxCreateDetailListDlg::OnMergeParamStatusChange(bool status)
{
    if (OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder())
        pBuilder->SetIsMergeSameLines(status);
}

void OxCreateDetailListDlg::OnDisplayParamTotalStatusChange(bool status)
{
    if (OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder())
        pBuilder->SetIsDisplayTotalLines(status);
}

void OxCreateDetailListDlg::OnWordsSettingBtnClicked()
{
    const OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    if (pBuilder->GetSelectedParams().empty())
    {
        ShowWarning(OxUiTableTr(L"没有选择参数，请先选择参数！"));
        return;
    }
    {
        // The settings dialog works directly on this dialog's builder. The block ends its life
        // before the rows are refreshed from what it left there.
        OxDetailListWordsSettingDlg dialog(m_pDetailListTemplateBuilder.get(), nullptr);
        dialog.exec();
    }
    UpdateListWidgetStatus();
    // The settings may have marked the current column.
    UpdateSumAndTotalBtnStatus();
}

// Checks what the builder holds, not the widgets, and stops at the first failure, so the user sees
// one warning at a time: categories, then columns, then the scope. A missing sub-builder fails
// without a message box.
bool OxCreateDetailListDlg::ValidateConfiguration()
{
    OxDetailListCategoryAndParamBuilder* pCategoryBuilder = GetCategoryAndParamBuilder();
    const OxDetailListSelectedParamBuilder* pSelectedBuilder = GetSelectedParamBuilder();
    OxDetailListStatisticalScopeBuilder* pScopeBuilder =
        m_pDetailListTemplateBuilder ? m_pDetailListTemplateBuilder->GetStatisticalScopeBuilder() : nullptr;
    if (!pCategoryBuilder || !pSelectedBuilder || !pScopeBuilder)
    {
        OX_UI_WARN(L"明细表的子构建器为空");
        return false;
    }
    if (pCategoryBuilder->GetSelectedCategories().empty())
    {
        ShowWarning(OxUiTableTr(L"没有选择类别，请先选择类别！"));
        return false;
    }
    if (pSelectedBuilder->GetSelectedParams().empty())
    {
        ShowWarning(OxUiTableTr(L"没有选择需要显示的参数去，请先选择参数！"));
        return false;
    }
    const int scopeType = pScopeBuilder->GetStatisticalScopeType();
    // A stored type no radio button stands for leaves none checked: the user chooses one.
    if (!OxDetailListStatisticalScopeType::IsKnown(scopeType))
    {
        ShowWarning(OxUiTableTr(L"没有选择统计范围，请先选择统计范围！"));
        return false;
    }
    // Floors and flow sections are scopes chosen from a list, so each needs at least one entry.
    // They are checked only while they are the active scope; an empty floor choice does not matter
    // for a list over the whole project.
    if (scopeType == OxDetailListStatisticalScopeType::Floor)
    {
        const OxDetailListFloorSettingBuilder* pFloorBuilder = pScopeBuilder->GetFloorSettingBuilder();
        if (!pFloorBuilder)
        {
            OX_UI_WARN(L"pFloorSettingBuilder为空");
            return false;
        }
        if (pFloorBuilder->IsSelectionEmpty())
        {
            ShowWarning(OxUiTableTr(L"没有选择楼层，请先选择楼层！"));
            return false;
        }
    }
    if (scopeType == OxDetailListStatisticalScopeType::FlowSection)
    {
        const OxDetailListFlowSectionSettingBuilder* pFlowSectionBuilder =
            pScopeBuilder->GetFlowSectionSettingBuilder();
        if (!pFlowSectionBuilder)
        {
            OX_UI_WARN(L"pFlowSectionSettingBuilder为空");
            return false;
        }
        if (pFlowSectionBuilder->IsSelectionEmpty())
        {
            ShowWarning(OxUiTableTr(L"没有选择流水段，请先选择流水段！"));
            return false;
        }
    }
    return true;
}

// Used before every write of the template, by OK and by picking. When the name is refused, the
// user is told why and this method leaves the builder's name alone.
bool OxCreateDetailListDlg::StoreValidName()
{
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return false;
    }
    // Read from the field and not from the builder, whose copy is untrimmed and is refreshed only
    // when the field loses the focus.
    const std::wstring name = tolv::StringUtil::TrimSpace(m_Ui.lineEdit_name->text().toStdWString());
    std::wstring message;
    if (!m_pDetailListTemplateBuilder->IsDetailListNameValid(name, message))
    {
        // The builder's reason is shown as it comes.
        ShowWarning(message);
        return false;
    }
    m_pDetailListTemplateBuilder->SetName(name);
    return true;
}

// Expects a builder; the callers have checked for one. Only ids travel with the command, so
// whatever the receiver needs must already be written to the document.
bool OxCreateDetailListDlg::SendCommandWithDetailListIds(const std::wstring& commandId)
{
    tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
    if (!pCommandManager)
    {
        OX_UI_WARN(L"pCommandManager为空");
        return false;
    }
    // The table id is sent even when there is no table yet. The display command takes an invalid
    // one to mean that a new table is to be created, and a valid one that the existing table is to
    // be renamed and generated again.
    const tolv::CommandParameters parameters{
        {DetailListTemplateIdParameter,
         tolv::CommandParameterValue(m_pDetailListTemplateBuilder->GetDetailListTemplateId().AsInt64())},
        {DetailListTableIdParameter,
         tolv::CommandParameterValue(m_pDetailListTemplateBuilder->GetDetailListTableId().AsInt64())}};
    return pCommandManager->SendCommand(commandId, parameters);
}

void OxCreateDetailListDlg::OnClickOk()
{
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return;
    }
    // The name is looked at only after the configuration has passed, so two warnings do not follow
    // each other.
    if (!ValidateConfiguration() || !StoreValidName())
        return;
    // Written while the dialog is still open, so that a failure leaves the user's choices at hand.
    if (!m_pDetailListTemplateBuilder->UpdateTemplate())
    {
        ShowWarning(OxUiTableTr(L"明细表模板写入失败，请重试！"));
        return;
    }
    // accept and not reject: reject would delete the template just written, which may have no
    // table until the display command has made one.
    accept();
    hide();
    // Sent once the dialog is out of sight, because the command opens the table viewer, which is
    // modal until the user closes it.
    SendCommandWithDetailListIds(DisplayDialogCommandId);
}

void OxCreateDetailListDlg::OnClickCancel()
{
    // The dialog's own reject, clean-up included. A list that has a table keeps its template
    // there, so the ids sent below still name something that exists.
    reject();
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return;
    }
    // Only a list with a table has a viewer to go back to.
    if (m_pDetailListTemplateBuilder->GetDetailListTableId() == tolv::ElementId::InvalidID)
        return;
    // The choices made in the builder were not written on this way out, so the viewer shows the
    // list after its stored template.
    SendCommandWithDetailListIds(DisplayDialogCommandId);
}

// Escape, the title bar's close request and the Cancel button all come through here, which is why
// the clean-up sits in this method and not in OnClickCancel.
void OxCreateDetailListDlg::reject()
{
    QDialog::reject();
    RemoveTemplateWithoutTable();
}

void OxCreateDetailListDlg::RemoveTemplateWithoutTable()
{
    // Only the hand-over after picking edits a template that no table shows yet.
    if (!m_pDetailListTemplateBuilder || m_pDetailListTemplateBuilder->GetMode() != DetailListEditMode ||
        m_pDetailListTemplateBuilder->GetDetailListTableId() != tolv::ElementId::InvalidID)
        return;
    tolv::IDocument* pDoc = m_pDetailListTemplateBuilder->GetDocument();
    const tolv::ElementId templateId = m_pDetailListTemplateBuilder->GetDetailListTemplateId();
    // The document is asked once more before anything is deleted: the template may be gone
    // already, and a table may show it although the builder knows of none.
    if (!pDoc || !DetailListUiUtils::GetDetailListTemplate(pDoc, templateId) || HasTable(pDoc, templateId))
        return;
    OxDetailListTransactionScope transaction(pDoc, OxUiTableTr(L"删除明细表模板"));
    // The steps depend on each other from left to right: nothing is deleted without an open
    // transaction, and nothing is committed unless the deletion succeeded. A failure is only
    // reported, since the dialog has closed by then.
    if (!transaction.IsOpen() || !pDoc->DeleteElement(templateId, 0) || !transaction.Commit())
        OX_UI_WARN(L"明细表模板删除失败");
}

OxDetailListStatisticalScopeBuilder* OxCreateDetailListDlg::GetStatisticalScopeBuilder() const
{
    OxDetailListStatisticalScopeBuilder* pScopeBuilder =
        m_pDetailListTemplateBuilder ? m_pDetailListTemplateBuilder->GetStatisticalScopeBuilder() : nullptr;
    if (!pScopeBuilder)
        OX_UI_WARN(L"m_opOxDetailListStatisticalScopeBuilder为空");
    return pScopeBuilder;
}

void OxCreateDetailListDlg::HideAllEditButtons()
{
    m_Ui.Btn_floor->hide();
    m_Ui.Btn_flowSection->hide();
    m_Ui.Btn_condition->hide();
    m_Ui.Btn_selection->hide();
}

// Stores the scope and brings the radio button and the edit buttons in line with it; at most one
// edit button stays visible. A null editButton means that the scope has nothing to edit.
void OxCreateDetailListDlg::ShowScope(int scopeType, QRadioButton* radioButton, QPushButton* editButton)
{
    OxDetailListStatisticalScopeBuilder* pScopeBuilder = GetStatisticalScopeBuilder();
    if (!pScopeBuilder)
        return;
    pScopeBuilder->SetStatisticalScopeType(scopeType);
    // Needed when the call comes from UpdateStatisticalScopeType and not from a click, as the
    // button is not checked yet in that case.
    radioButton->setChecked(true);
    HideAllEditButtons();
    if (editButton)
        editButton->show();
}

void OxCreateDetailListDlg::OnRadioButtonProjectClicked()
{
    ShowScope(OxDetailListStatisticalScopeType::Project, m_Ui.radioButton_project, nullptr);
}

void OxCreateDetailListDlg::OnRadioButtonFloorClicked()
{
    ShowScope(OxDetailListStatisticalScopeType::Floor, m_Ui.radioButton_floor, m_Ui.Btn_floor);
}

void OxCreateDetailListDlg::OnRadioButtonFlowSectionClicked()
{
    ShowScope(OxDetailListStatisticalScopeType::FlowSection, m_Ui.radioButton_flowSection,
              m_Ui.Btn_flowSection);
}

void OxCreateDetailListDlg::OnRadioButtonConditionClicked()
{
    // No condition is stored, so there is nothing to edit.
    ShowScope(OxDetailListStatisticalScopeType::Condition, m_Ui.radioButton_condition, nullptr);
}

// Ends in one of three ways: back to the stored scope when no category is chosen, a plain change
// of scope when elements were picked earlier, or a new pick.
void OxCreateDetailListDlg::OnRadioButtonSelectionClicked()
{
    OxDetailListCategoryAndParamBuilder* pCategoryBuilder = GetCategoryAndParamBuilder();
    OxDetailListStatisticalScopeBuilder* pScopeBuilder = GetStatisticalScopeBuilder();
    if (!pCategoryBuilder || !pScopeBuilder)
        return;
    if (pCategoryBuilder->GetSelectedCategories().empty())
    {
        // Nothing could be picked: the buttons go back to the scope the list keeps.
        UpdateStatisticalScopeType();
        ShowWarning(OxUiTableTr(L"没有选择类别，请先选择类别！"));
        return;
    }
    // Elements picked earlier are kept and used again. To replace them, the user goes through the
    // edit button shown beside the scope.
    if (!pScopeBuilder->GetSelectedElementIds().empty())
    {
        ShowScope(OxDetailListStatisticalScopeType::Selection, m_Ui.radioButton_selection,
                  m_Ui.Btn_selection);
        return;
    }
    // The widgets change, but the builder's scope type does not: EnterEditMode sets it once
    // elements have been picked. Until then the builder can still tell which scope to go back to.
    m_Ui.radioButton_selection->setChecked(true);
    HideAllEditButtons();
    m_Ui.Btn_selection->show();
    StartPicking();
}

void OxCreateDetailListDlg::UpdateStatisticalScopeType()
{
    const OxDetailListStatisticalScopeBuilder* pScopeBuilder = GetStatisticalScopeBuilder();
    if (!pScopeBuilder)
        return;
    // Shows the stored scope by running the click slots, which store the same type again. The
    // selection scope cannot go that way, as its slot may start a pick.
    switch (pScopeBuilder->GetStatisticalScopeType())
    {
    case OxDetailListStatisticalScopeType::Project:
        OnRadioButtonProjectClicked();
        break;
    case OxDetailListStatisticalScopeType::Floor:
        OnRadioButtonFloorClicked();
        break;
    case OxDetailListStatisticalScopeType::FlowSection:
        OnRadioButtonFlowSectionClicked();
        break;
    case OxDetailListStatisticalScopeType::Condition:
        OnRadioButtonConditionClicked();
        break;
    case OxDetailListStatisticalScopeType::Selection:
        // As stored: no picking starts.
        m_Ui.radioButton_selection->setChecked(true);
        HideAllEditButtons();
        m_Ui.Btn_selection->show();
        break;
    default:
        break;
    }
}

void OxCreateDetailListDlg::OnPushButtonFloorEditClicked()
{
    OxDetailListStatisticalScopeBuilder* pScopeBuilder = GetStatisticalScopeBuilder();
    if (!pScopeBuilder)
        return;
    // A scope builder was returned, so the template builder it comes from exists and can be used
    // without another check.
    RunScopeDialog<OxDetailListFloorSettingDlg>(pScopeBuilder->GetFloorSettingBuilder(),
                                                m_pDetailListTemplateBuilder->GetDetailListTemplateId(),
                                                this);
}

void OxCreateDetailListDlg::OnPushButtonFlowSectionEditClicked()
{
    OxDetailListStatisticalScopeBuilder* pScopeBuilder = GetStatisticalScopeBuilder();
    if (!pScopeBuilder)
        return;
    RunScopeDialog<OxDetailListFlowSectionSettingDlg>(pScopeBuilder->GetFlowSectionSettingBuilder(),
                                                      m_pDetailListTemplateBuilder->GetDetailListTemplateId(),
                                                      this);
}

void OxCreateDetailListDlg::OnPushButtonConditionEditClicked()
{
    OxDetailListFilterConditionSettingDlg dialog(nullptr, this);
    dialog.exec();
}

void OxCreateDetailListDlg::OnPushButtonSelectionClick()
{
    OxDetailListCategoryAndParamBuilder* pCategoryBuilder = GetCategoryAndParamBuilder();
    if (!pCategoryBuilder)
        return;
    if (pCategoryBuilder->GetSelectedCategories().empty())
    {
        ShowWarning(OxUiTableTr(L"没有选择类别，请先选择类别！"));
        return;
    }
    OxDetailListStatisticalScopeBuilder* pScopeBuilder = GetStatisticalScopeBuilder();
    if (!pScopeBuilder)
        return;
    // Asks before earlier picks are replaced. Agreeing does not clear them yet; that happens in
    // EnterEditMode when a new pick has succeeded.
    if (!pScopeBuilder->GetSelectedElementIds().empty())
    {
        const int answer = tolv::UiCommonDialog::ShowMessageBox(
            OxUiTableTr(L"警告"), OxUiTableTr(L"是否需要重新选择？"), tolv::UiCommonDialog::YesNo);
        // Closing the box counts as a no, so only a clear yes leads on to picking.
        if (answer == tolv::UiCommonDialog::Closed || answer == tolv::UiCommonDialog::Cancel ||
            answer == tolv::UiCommonDialog::No)
            return;
    }
    StartPicking();
}

void OxCreateDetailListDlg::StartPicking()
{
    // The template is written after picking: its name must be one it can keep.
    if (!StoreValidName())
    {
        // The selection button may be checked already, while the builder still holds the earlier
        // scope; this puts the buttons back in line with it.
        UpdateStatisticalScopeType();
        return;
    }
    // Clears the dialog away so that the model can be reached, and spares the template, which
    // reject might delete. The builder is still used after this line, so the dialog object has to
    // survive until EnterEditMode returns.
    accept();
    EnterEditMode();
}

std::vector<tolv::UniIdentity> OxCreateDetailListDlg::GetDetailListCanPickCategory() const
{
    OxDetailListCategoryAndParamBuilder* pCategoryBuilder = GetCategoryAndParamBuilder();
    if (!pCategoryBuilder)
    {
        OX_UI_WARN(L"m_opOxDetailListCategoryAndParamBuilder为空");
        return {};
    }
    return pCategoryBuilder->GetSelectedCategoryUids();
}

// Lets the user pick in the model with the rest of the window locked, stores the picks in the
// builder and hands over to a new configuration dialog. The loop repeats while a pick has to be
// done again.
void OxCreateDetailListDlg::EnterEditMode()
{
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return;
    }
    tolv::IDocument* pDoc = m_pDetailListTemplateBuilder->GetDocument();
    // Read once before the loop; each round copies it into a fresh filter, because the picker
    // takes ownership of the filter.
    const std::vector<tolv::UniIdentity> categoryUids = GetDetailListCanPickCategory();
    const std::wstring prompt = OxUiTableTr(L"请选择模型");
    std::vector<tolv::OwnerPtr<tolv::IGraphicsNodeReference>> nodes;
    tolv::Vector3d point;
    bool documentClosed = false;
    {
        // Lives only in this block, so the panels and ribbons are unlocked before the
        // configuration dialog is opened below.
        const PickingLock lock(pDoc);
        for (;;)
        {
            // Drops what an earlier round returned, so that the test for an empty pick judges the
            // present round alone.
            nodes.clear();
            const tolv::InteractivePicker::PickerResult result = tolv::InteractivePicker::Select(
                true, false, tolv::MakeOwner<InstanceFilter>(pDoc, categoryUids), prompt, prompt, point,
                nodes, false, tolv::OwnerPtr<tolv::IPickEventHandler>());
            // Checked before the result is looked at: once the document has closed, neither the
            // picked nodes nor the builder may be used any more.
            if (lock.IsDocumentClosed())
                break;
            if (result.ResultType == tolv::InteractivePicker::Finished)
            {
                // Finishing without a single element is not accepted as a selection. The user is
                // told so and picks again.
                if (nodes.empty())
                {
                    ConfirmedInPrompt(OxUiTableTr(L"您未选中任何构件，请先选中构件"), false);
                    continue;
                }
                OxDetailListStatisticalScopeBuilder* pScopeBuilder = GetStatisticalScopeBuilder();
                if (!pScopeBuilder)
                    continue;
                // A reference into the builder: the new picks replace the earlier ones in place,
                // and no separate store is needed.
                std::vector<tolv::ElementId>& selectedIds = pScopeBuilder->GetSelectedElementIds();
                selectedIds.clear();
                for (const tolv::OwnerPtr<tolv::IGraphicsNodeReference>& opNode : nodes)
                {
                    if (opNode)
                        selectedIds.push_back(opNode->GetElementId());
                    else
                        OX_UI_WARN(L"pGraphicsNodeReference为空");
                }
                // Set together with the ids, so the scope changes to the selection only when a
                // pick has been finished.
                pScopeBuilder->SetStatisticalScopeType(OxDetailListStatisticalScopeType::Selection);
                break;
            }
            if (result.ResultType == tolv::InteractivePicker::Cancelled &&
                ConfirmedInPrompt(OxUiTableTr(L"取消将无法完成选择集选择，确认返回？"), true))
                continue;
            // Leaves the loop with the earlier ids and scope type untouched. The configuration
            // still goes back to a dialog below, unless the document was closed.
            break;
        }
        // Copied out because the lock ends with this block, while the answer is needed after it.
        documentClosed = lock.IsDocumentClosed();
    }
    // The configuration belonged to the closed document: there is nothing left to write it into.
    if (documentClosed)
        return;
    SendCommandToCreateConfigDialog();
}

void OxCreateDetailListDlg::SendCommandToCreateConfigDialog()
{
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return;
    }
    // The next dialog gets ids, not this builder, so choices that are not written here would be
    // lost. ValidateConfiguration is not asked, as columns may still be missing at this stage; a
    // template left over from this step is what RemoveTemplateWithoutTable deletes.
    if (!m_pDetailListTemplateBuilder->UpdateTemplate())
    {
        ShowWarning(OxUiTableTr(L"明细表模板写入失败，请重试！"));
        return;
    }
    SendCommandWithDetailListIds(ConfigDialogCommandId);
}

void OxCreateDetailListDlg::OnExportClick()
{
    // ExportConfiguration runs to its end first, file dialog included; the box then shows whatever
    // text it returned, success or failure.
    tolv::UiCommonDialog::ShowMessageBox(OxUiTableTr(L"导出配置提示"), ExportConfiguration(),
                                         tolv::UiCommonDialog::OkOnly);
}

// Returns the message for the user in place of a status, so every way out has to yield a
// translated text. An empty folder or path gives the failure text without a reason.
std::wstring OxCreateDetailListDlg::ExportConfiguration()
{
    const std::wstring failure = OxUiTableTr(L"导出明细表配置失败!");
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return failure;
    }
    const std::wstring folder = RilpUiPlatformUtils::GetDefaultUserDocumentsPath();
    if (folder.empty())
        return failure;
    const std::wstring path = tolv::UiCommonDialog::ShowSaveFileDialog(
        OxUiTableTr(L"导出明细表配置"), tolv::FilePath::Combine(folder, OxUiTableTr(L"明细表配置")),
        OxUiTableTr(ConfigFileFilter), std::wstring());
    if (path.empty())
        return failure;
    std::wstring reason;
    // Writes the builder's present state, so choices that have not been stored in the template yet
    // are exported too. The reason is appended to the message when the writer gives one.
    if (!OxDetailListTemplateConfigXmlUtils::ExportCofigFile(m_pDetailListTemplateBuilder.get(), path,
                                                             reason))
        return FailureText(failure, reason);
    return OxUiTableTr(L"导出明细表至文件") + path + OxUiTableTr(L"成功!");
}

void OxCreateDetailListDlg::OnImportClick()
{
    OxDetailListCategoryAndParamBuilder* pCategoryBuilder = GetCategoryAndParamBuilder();
    if (!pCategoryBuilder)
    {
        OX_UI_WARN(L"m_opOxDetailListCategoryAndParamBuilder为空");
        return;
    }
    // The question is asked only when categories are chosen. Any answer other than OK, closing the
    // box included, ends the import before a file is chosen.
    if (!pCategoryBuilder->GetSelectedCategories().empty() &&
        tolv::UiCommonDialog::ShowMessageBox(
            OxUiTableTr(L"注意"),
            OxUiTableTr(L"导入新的配置，您刚刚进行的配置将不被保存!\n您可以通过创建或导出的方式来进行保存。"),
            tolv::UiCommonDialog::OkCancel) != tolv::UiCommonDialog::Ok)
        return;
    std::wstring reason;
    const std::wstring text = ImportConfiguration(reason)
                                  ? OxUiTableTr(L"导入明细表配置成功!")
                                  : FailureText(OxUiTableTr(L"导入明细表配置失败!"), reason);
    tolv::UiCommonDialog::ShowMessageBox(OxUiTableTr(L"导入明细表配置提示"), text,
                                         tolv::UiCommonDialog::OkOnly);
}

// Returns false with an empty reason when there is no folder or no path; OnImportClick then shows
// the failure text alone.
bool OxCreateDetailListDlg::ImportConfiguration(std::wstring& reason)
{
    std::wstring folder = tolv::FilePathManager::Get()->GetLogsFolderPath().GetFullPath();
    if (folder.empty())
        return false;
    // A relative folder is taken from the program's directory, not from the working directory,
    // which can differ from one start to the next.
    if (tolv::FilePath::IsRelativePath(folder))
        folder = tolv::FilePath::Combine(GetExecutableDirectory(), folder);
    const std::wstring path = tolv::UiCommonDialog::ShowOpenFileDialog(OxUiTableTr(L"导入明细表配置"), folder,
                                                                       OxUiTableTr(ConfigFileFilter), false);
    if (path.empty())
        return false;
    // The file is checked whole before anything of the builder changes, a missing one included.
    if (!OxDetailListTemplateConfigXmlUtils::ImportCofigFile(m_pDetailListTemplateBuilder.get(), path,
                                                             reason))
        return false;
    // The import has replaced what the builder holds, so the trees, the columns with their marks,
    // the options and the scope are all drawn again from it.
    UpdateDialogInfo();
    return true;
}

} // namespace ox
