#include "OxCreateDetailListDlg.h"

#include "BuiltInCategoryUniIdentities.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListParamInfoMapManager.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxCategoryReplacementUtils.h"
#include "OxDetailListDialogFrame.h"
#include "OxDocumentUtils.h"
#include "OxParamListItemWidget.h"
#include "OxUiDebugWarn.h"
#include "UI/OxQWidgetUtils.h"
#include "WyStyleSheetHelper.h"

#include <QEvent>

#include <algorithm>

namespace ox
{
namespace
{

// The title bar's text; shown as it is, never translated.
const std::wstring DetailListSettingTitle = L"明细表设置";

constexpr int CategoryTreeGroupNameRole = Qt::UserRole + 1;
constexpr int CategoryTreeGuidRole = Qt::UserRole + 2;

// The two top-level items of the parameter tree, shown as they are.
const QString GeneralFieldsItemText = QString::fromUtf8("通用字段");
const QString ElementParamsItemText = QString::fromUtf8("构件属性");

void PrepareTree(QTreeWidget* tree)
{
    tree->setSortingEnabled(false);
    tree->setAutoScroll(true);
    tree->setDragEnabled(false);
}

QString DisplayName(const tolv::ICategory& category, const tolv::UniIdentity& uid)
{
    return QString::fromStdWString(
        OxCategoryReplacementUtils::GetReplacedCategoryName(category.GetName(), uid));
}

QString GuidText(const tolv::UniIdentity& uid)
{
    return QString::fromStdWString(uid.GetGuidString());
}

QTreeWidgetItem* FindChildByText(const QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; i < parent->childCount(); ++i)
    {
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    }
    return nullptr;
}

// Column caps and supports start ticked; the selection takes them up at the next click on the tree.
Qt::CheckState InitialTopCategoryState(const tolv::UniIdentity& topCategoryUid)
{
    const bool preset = topCategoryUid == tolv::BuiltInCategoryUniIdentities::BICU_COLUMN_CAP ||
                        topCategoryUid == tolv::BuiltInCategoryUniIdentities::BICU_COLUMN_SUPPORT;
    return preset ? Qt::Checked : Qt::Unchecked;
}

bool Contains(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

OxCreateDetailListDlg::OxCreateDetailListDlg(tolv::OwnerPtr<OxDetailListTemplateBuilder>&& opTemplateBuilder,
                                             tolv::IDocument* pDoc, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_pDetailListTemplateBuilder(std::move(opTemplateBuilder)),
      m_pDoc(pDoc)
{
    m_Ui.setupUi(this);
    InitDialog();
    m_Ui.lineEdit_name->installEventFilter(this);
    connect(m_Ui.rilp_title, &WyTitleBar::closeRequested, this, &QDialog::reject);
    connect(m_Ui.rilp_title, &WyTitleBar::moveRequested, this, &OxCreateDetailListDlg::onMoveRequested);
    connect(m_Ui.familyNameTree, &QTreeWidget::itemClicked, this,
            &OxCreateDetailListDlg::OnCategoryTreeItemClicked);
    connect(m_Ui.paramtersTree, &QTreeWidget::itemDoubleClicked, this,
            &OxCreateDetailListDlg::DoubleClickParamTreeItem);
    connect(m_Ui.checkBox_commonAttribute, &QCheckBox::clicked, this,
            &OxCreateDetailListDlg::OnDisplayCommonAttributesStatusChange);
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
    return QDialog::eventFilter(watched, event);
}

void OxCreateDetailListDlg::onMoveRequested(const QPoint& /*cursorPos*/, const QPoint& offset)
{
    move(pos() + offset);
}

OxDetailListCategoryAndParamBuilder* OxCreateDetailListDlg::GetCategoryAndParamBuilder() const
{
    return m_pDetailListTemplateBuilder ? m_pDetailListTemplateBuilder->GetCategoryAndParamBuilder()
                                        : nullptr;
}

OxDetailListSelectedParamBuilder* OxCreateDetailListDlg::GetSelectedParamBuilder() const
{
    return m_pDetailListTemplateBuilder ? m_pDetailListTemplateBuilder->GetSelectedParamBuilder() : nullptr;
}

void OxCreateDetailListDlg::InitDialog()
{
    InitDialogInfo();
    ClearTreeWidget(m_Ui.familyNameTree);
    ClearTreeWidget(m_Ui.paramtersTree);
    ClearListWidget(m_Ui.selParamList);
    EnableListButtons(false);
    InitCategoryTree();
    UpdateCategoriesCheckStatus();
    UpdateParamsTree();
    UpdateParamList();
    UpdateCheckBoxStatus();
    UpdateListWidgetStatus();
    UpdateSumAndTotalBtnStatus();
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

void OxCreateDetailListDlg::EnableListButtons(bool enable)
{
    m_Ui.moveDelBtn->setEnabled(enable);
    m_Ui.moveUpBtn->setEnabled(enable);
    m_Ui.moveDownBtn->setEnabled(enable);
    UpdateSumAndTotalBtnStatus();
}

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
    for (const std::wstring& groupName : pBuilder->GetGroupNames())
    {
        const QString group = QString::fromStdWString(groupName);
        auto* pGroupItem = new QTreeWidgetItem(m_Ui.familyNameTree, {group});
        pGroupItem->setCheckState(0, Qt::Unchecked);
        pGroupItem->setData(0, CategoryTreeGroupNameRole, group);
        for (const OxDetailListCategoryInfo& info : pBuilder->GetCategoriesByGroupName(groupName))
        {
            const tolv::ICategory* pTopCategory = pCategoryLibrary->GetCategory(info.GetTopCategoryUid());
            if (!pTopCategory)
            {
                OX_UI_WARN(L"pTopCategory为空");
                continue;
            }
            const QString topName = DisplayName(*pTopCategory, info.GetTopCategoryUid());
            QTreeWidgetItem* pTopItem = FindChildByText(pGroupItem, topName);
            if (!pTopItem)
            {
                pTopItem = new QTreeWidgetItem(pGroupItem, {topName});
                pTopItem->setCheckState(0, InitialTopCategoryState(info.GetTopCategoryUid()));
                pTopItem->setData(0, CategoryTreeGuidRole, GuidText(info.GetTopCategoryUid()));
            }
            if (info.GetCategoryUid() == info.GetTopCategoryUid())
                continue;
            const tolv::ICategory* pCategory = pCategoryLibrary->GetCategory(info.GetCategoryUid());
            if (!pCategory)
            {
                OX_UI_WARN(L"pCategory为空");
                continue;
            }
            auto* pSubItem = new QTreeWidgetItem(pTopItem, {DisplayName(*pCategory, info.GetCategoryUid())});
            pSubItem->setCheckState(0, Qt::Unchecked);
            pSubItem->setData(0, CategoryTreeGuidRole, GuidText(info.GetCategoryUid()));
        }
    }
    m_Ui.familyNameTree->expandAll();
}

void OxCreateDetailListDlg::UpdateCategoriesCheckStatus()
{
    OxDetailListCategoryAndParamBuilder* pBuilder = GetCategoryAndParamBuilder();
    if (!pBuilder)
        return;
    const SelectedCategories& selection = pBuilder->GetSelectedCategories();
    for (int i = 0; i < m_Ui.familyNameTree->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* pGroupItem = m_Ui.familyNameTree->topLevelItem(i);
        const QVariant groupName = pGroupItem->data(0, CategoryTreeGroupNameRole);
        if (!groupName.isValid())
            continue;
        const auto selected = selection.find(groupName.toString().toStdWString());
        // An empty list chooses nothing, like a missing one.
        if (selected == selection.end() || selected->second.empty())
            continue;
        const std::vector<OxDetailListCategoryInfo>& chosen = selected->second;
        const bool wholeGroup = chosen.size() == pBuilder->GetCategoriesByGroupName(selected->first).size();
        pGroupItem->setCheckState(0, wholeGroup ? Qt::Checked : Qt::PartiallyChecked);
        for (int j = 0; j < pGroupItem->childCount(); ++j)
        {
            QTreeWidgetItem* pTopItem = pGroupItem->child(j);
            const QVariant topGuid = pTopItem->data(0, CategoryTreeGuidRole);
            if (!topGuid.isValid())
                continue;
            auto isChosen = [&chosen](const QVariant& guid)
            {
                return FindCategoryByGuidString(chosen.begin(), chosen.end(),
                                                guid.toString().toStdWString()) != chosen.end();
            };
            if (pTopItem->childCount() == 0)
            {
                if (isChosen(topGuid))
                    pTopItem->setCheckState(0, Qt::Checked);
                continue;
            }
            int chosenCount = 0;
            for (int k = 0; k < pTopItem->childCount(); ++k)
            {
                QTreeWidgetItem* pSubItem = pTopItem->child(k);
                const QVariant subGuid = pSubItem->data(0, CategoryTreeGuidRole);
                if (subGuid.isValid() && isChosen(subGuid))
                {
                    pSubItem->setCheckState(0, Qt::Checked);
                    ++chosenCount;
                }
            }
            if (chosenCount == pTopItem->childCount())
                pTopItem->setCheckState(0, Qt::Checked);
            else if (chosenCount > 0)
                pTopItem->setCheckState(0, Qt::PartiallyChecked);
        }
    }
}

void OxCreateDetailListDlg::UpdateSelectedItemInfoToBuilder(SelectedCategories& selection)
{
    OxDetailListCategoryAndParamBuilder* pBuilder = GetCategoryAndParamBuilder();
    if (!pBuilder)
        return;
    selection.clear();
    for (int i = 0; i < m_Ui.familyNameTree->topLevelItemCount(); ++i)
    {
        const QTreeWidgetItem* pGroupItem = m_Ui.familyNameTree->topLevelItem(i);
        const QVariant groupName = pGroupItem->data(0, CategoryTreeGroupNameRole);
        if (!groupName.isValid() || pGroupItem->checkState(0) == Qt::Unchecked)
            continue;
        const std::wstring group = groupName.toString().toStdWString();
        const std::vector<OxDetailListCategoryInfo> groupCategories =
            pBuilder->GetCategoriesByGroupName(group);
        if (pGroupItem->checkState(0) == Qt::Checked)
        {
            selection[group] = groupCategories;
            continue;
        }
        std::vector<OxDetailListCategoryInfo> chosen;
        auto appendWhere = [&](const QVariant& guid, auto uidOf)
        {
            const std::wstring guidText = guid.toString().toStdWString();
            for (const OxDetailListCategoryInfo& info : groupCategories)
            {
                if (uidOf(info).GetGuidString() == guidText)
                    chosen.push_back(info);
            }
        };
        for (int j = 0; j < pGroupItem->childCount(); ++j)
        {
            const QTreeWidgetItem* pTopItem = pGroupItem->child(j);
            const QVariant topGuid = pTopItem->data(0, CategoryTreeGuidRole);
            if (!topGuid.isValid())
                continue;
            if (pTopItem->checkState(0) == Qt::Checked)
            {
                appendWhere(topGuid,
                            [](const OxDetailListCategoryInfo& info) { return info.GetTopCategoryUid(); });
                continue;
            }
            if (pTopItem->checkState(0) != Qt::PartiallyChecked)
                continue;
            for (int k = 0; k < pTopItem->childCount(); ++k)
            {
                const QTreeWidgetItem* pSubItem = pTopItem->child(k);
                const QVariant subGuid = pSubItem->data(0, CategoryTreeGuidRole);
                if (pSubItem->checkState(0) == Qt::Checked && subGuid.isValid())
                    appendWhere(subGuid,
                                [](const OxDetailListCategoryInfo& info) { return info.GetCategoryUid(); });
            }
        }
        selection[group] = chosen;
    }
}

std::vector<OxDetailListCategoryInfo>::const_iterator
OxCreateDetailListDlg::FindCategoryByGuidString(std::vector<OxDetailListCategoryInfo>::const_iterator begin,
                                                std::vector<OxDetailListCategoryInfo>::const_iterator end,
                                                const std::wstring& guid)
{
    return std::find_if(begin, end,
                        [&guid](const OxDetailListCategoryInfo& info)
                        { return info.GetCategoryUid().GetGuidString() == guid; });
}

void OxCreateDetailListDlg::OnCategoryTreeItemClicked(QTreeWidgetItem* item, int /*column*/)
{
    OxDetailListCategoryAndParamBuilder* pBuilder = GetCategoryAndParamBuilder();
    if (!pBuilder)
        return;
    // The marks live in column 0 whichever column was clicked.
    OxQWidgetUtils::UpdataTreeWidgetItemCheckStatus(m_Ui.familyNameTree, item, 0);
    UpdateSelectedItemInfoToBuilder(pBuilder->GetSelectedCategories());
    UpdateParamsTree();
}

void OxCreateDetailListDlg::UpdateParamsTree()
{
    OxDetailListCategoryAndParamBuilder* pBuilder = GetCategoryAndParamBuilder();
    if (!pBuilder)
        return;
    if (pBuilder->IsOnlyDisplaySameParams())
        pBuilder->BuildSameParamNames();
    else
        pBuilder->BuildAllParamNames();
    ClearTreeWidget(m_Ui.paramtersTree);
    PrepareTree(m_Ui.paramtersTree);
    if (!pBuilder->GetGroupNames().empty())
    {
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
    UpdateParamsTreeDisable();
}

void OxCreateDetailListDlg::UpdateParamsTreeDisable()
{
    OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    // A chosen column is offered no second time.
    for (QTreeWidgetItemIterator it(m_Ui.paramtersTree); *it; ++it)
        (*it)->setDisabled(pBuilder->IsParamSelected((*it)->text(0).toStdWString()));
}

void OxCreateDetailListDlg::OnDisplayCommonAttributesStatusChange(bool status)
{
    OxDetailListCategoryAndParamBuilder* pBuilder = GetCategoryAndParamBuilder();
    if (!pBuilder)
        return;
    pBuilder->SetOnlyDisplaySameParams(status);
    UpdateParamsTree();
}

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
    const OxDetailListCategoryAndParamBuilder* pCategoryBuilder = GetCategoryAndParamBuilder();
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
    while (tree->topLevelItemCount() > 0)
        delete tree->takeTopLevelItem(0);
    tree->clear();
}

void OxCreateDetailListDlg::AddParamNameToParamList(const std::wstring& name)
{
    OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    if (name.empty())
        return;
    InsertParamListRow(m_Ui.selParamList->count(), name);
    EnableListButtons(true);
    pBuilder->Add(name);
}

void OxCreateDetailListDlg::UpdateParamList()
{
    const OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    ClearListWidget(m_Ui.selParamList);
    const std::vector<std::wstring>& names = pBuilder->GetSelectedParams();
    for (size_t i = 0; i < names.size(); ++i)
        InsertParamListRow(static_cast<int>(i), names[i]);
    EnableListButtons(!names.empty());
}

// A row with the column's name under a row widget whose marks start hidden; it becomes current.
void OxCreateDetailListDlg::InsertParamListRow(int row, const std::wstring& name)
{
    auto* pItem = new QListWidgetItem(QString::fromStdWString(name));
    m_Ui.selParamList->insertItem(row, pItem);
    m_Ui.selParamList->setItemWidget(pItem, new OxParamListItemWidget(false, false));
    m_Ui.selParamList->setCurrentItem(pItem);
}

void OxCreateDetailListDlg::UpdateListItemStatus(QListWidgetItem* item)
{
    auto* pRowWidget =
        item ? qobject_cast<OxParamListItemWidget*>(m_Ui.selParamList->itemWidget(item)) : nullptr;
    if (!pRowWidget)
    {
        OX_UI_WARN(L"pItemWidget为空");
        return;
    }
    OxDetailListSelectedParamBuilder* pBuilder = GetSelectedParamBuilder();
    if (!pBuilder)
        return;
    const std::wstring name = item->text().toStdWString();
    // A column is marked either summed or subtotalled; summing wins.
    const bool summed = Contains(pBuilder->GetSumWords(), name);
    pRowWidget->SetSumButtonVisible(summed);
    pRowWidget->SetTotalButtonVisible(!summed && Contains(pBuilder->GetTotalWords(), name));
}

void OxCreateDetailListDlg::UpdateListWidgetStatus()
{
    for (int i = 0; i < m_Ui.selParamList->count(); ++i)
        UpdateListItemStatus(m_Ui.selParamList->item(i));
}

void OxCreateDetailListDlg::UpdateSumAndTotalBtnStatus()
{
    const QListWidgetItem* pCurrentItem = m_Ui.selParamList->currentItem();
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
    const tolv::RuntimeId runtimeId = m_pDoc->GetRuntimeId();
    const OxDetailListParamInfoMapManager::NameToParamInfoMap& paramInfos =
        pRegistry->GetNameToParamInfoMap(runtimeId);
    if (paramInfos.find(name) == paramInfos.end())
    {
        OX_UI_WARN(L"没有找到该参数的信息：" + name);
        return;
    }
    m_Ui.Btn_sum->setEnabled(!Contains(pBuilder->GetTotalWords(), name) &&
                             pRegistry->IsSumParam(runtimeId, name));
    m_Ui.Btn_total->setEnabled(!Contains(pBuilder->GetSumWords(), name));
}

void OxCreateDetailListDlg::ClearListWidget(QListWidget* list)
{
    if (!list)
        return;
    for (int i = 0; i < list->count(); ++i)
        list->removeItemWidget(list->item(i));
    list->clear();
}

} // namespace ox
