/*
 * Fills a two-level check tree from the builder's map of storeys to flow sections, and writes the
 * ticked sections back into the builder's selection. The constructor sets the order: initDialog
 * builds the frame and the tree, initConnect hooks up the clicks, initWidgetData loads names and
 * marks. Loading, saving and the selection buttons walk the tree through forEachItem. A click or a
 * selection button ends in onCheckMarksChanged, which rewrites the builder's selection and then
 * refreshes the OK button.
 */
#include "OxDetailListFlowSectionSettingDlg.h"

#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "UI/OxQWidgetUtils.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

namespace ox
{
namespace
{

// The item shows the translated name; its data keeps the name as the builder holds it.
QTreeWidgetItem* AddNamedItem(QTreeWidgetItem* item, const std::wstring& name)
{
    item->setText(0, OxUiTableTrQ(name));
    item->setData(0, OxDetailListScopeSettingDlgBase::ScopeItemNameRole, QString::fromStdWString(name));
    // An item shows a check box once it has a check state, so even an unticked one must be given
    // its state here.
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

// Reads the data role and not the text, so names still match the builder's when the tree shows
// translations.
std::wstring ItemName(const QTreeWidgetItem* item)
{
    return item->data(0, OxDetailListScopeSettingDlgBase::ScopeItemNameRole).toString().toStdWString();
}

} // namespace

OxDetailListFlowSectionSettingDlg::OxDetailListFlowSectionSettingDlg(
    OxDetailListScopeSettingBuilderBase* pScopeSettingBuilder, QWidget* parent)
    : OxDetailListScopeSettingDlgBase(pScopeSettingBuilder, parent)
{
    // Called here because the base constructor could not yet reach this class's overrides.
    // initConnect needs the tree that initDialog creates, and initWidgetData fills that tree.
    initDialog();
    initConnect();
    initWidgetData();
    updateOkButtonStatus();
}

OxDetailListFlowSectionSettingDlg::~OxDetailListFlowSectionSettingDlg() = default;

void OxDetailListFlowSectionSettingDlg::initDialog()
{
    // The base part goes first: it creates the grid widget and the grid layout that initItemWidget
    // puts the tree into.
    OxDetailListScopeSettingDlgBase::initDialog();
    completeDialog(OxUiTableTr(L"流水段设置"));
}

void OxDetailListFlowSectionSettingDlg::initItemWidget()
{
    m_pTreeWidget = new QTreeWidget(m_pGridLayoutWidget);
    m_pTreeWidget->headerItem()->setText(0, QString());
    auto headerItem = new QTreeWidgetItem();
    headerItem->setBackground(0, QBrush(QColor(186, 186, 186), Qt::SolidPattern));
    headerItem->setForeground(0, QBrush(QColor(0, 0, 0), Qt::SolidPattern));
    m_pTreeWidget->setHeaderItem(headerItem);
    m_pTreeWidget->setUniformRowHeights(false);
    // Without sorting, rows stay in the order in which the builder yields them.
    m_pTreeWidget->setSortingEnabled(false);
    m_pTreeWidget->setAnimated(false);
    m_pTreeWidget->setAllColumnsShowFocus(false);
    m_pTreeWidget->setWordWrap(false);
    QHeaderView* header = m_pTreeWidget->header();
    header->setVisible(false);
    header->setCascadingSectionResizes(true);
    header->setDefaultSectionSize(120);
    header->setHighlightSections(true);
    header->setMinimumSectionSize(25);
    header->setProperty("showSortIndicator", QVariant(true));
    placeItemWidget(m_pTreeWidget, "m_pTreeWidget");
}

void OxDetailListFlowSectionSettingDlg::initConnect()
{
    OxDetailListScopeSettingDlgBase::initConnect();
    connect(m_pTreeWidget, &QTreeWidget::itemClicked, this,
            &OxDetailListFlowSectionSettingDlg::OnTreeItemClicked);
}

OxDetailListFlowSectionSettingBuilder* OxDetailListFlowSectionSettingDlg::GetFlowSectionSettingBuilder() const
{
    // The result is null both for a missing builder and for one of another type, so callers need a
    // single check.
    return dynamic_cast<OxDetailListFlowSectionSettingBuilder*>(m_pScopeSettingBuilder);
}

void OxDetailListFlowSectionSettingDlg::initWidgetData()
{
    OxDetailListFlowSectionSettingBuilder* pBuilder = GetFlowSectionSettingBuilder();
    if (pBuilder == nullptr)
    {
        OX_UI_WARN(L"pFlowSectionSettingBuilder为空");
        return;
    }
    const bool sorting = m_pTreeWidget->isSortingEnabled();
    for (const auto& storey : pBuilder->GetAllFlowSections())
    {
        // Giving the parent to the constructor appends the item and hands its ownership to the
        // tree.
        QTreeWidgetItem* storeyItem = AddNamedItem(new QTreeWidgetItem(m_pTreeWidget), storey.first);
        for (const std::wstring& flowSection : storey.second)
            AddNamedItem(new QTreeWidgetItem(storeyItem), flowSection);
    }
    // Marked once every section is there, so that each storey's mark counts all of them.
    const OxDetailListFlowSectionSettingBuilder::FlowSectionMap& selected =
        pBuilder->GetSelectedFlowSections();
    // Matching goes by name within one storey, so equal section names in two storeys stay apart.
    // With F1 holding A and B, and F1: [A] selected, A is checked and B keeps the unchecked state
    // from AddNamedItem. The visit with a null section does nothing here.
    forEachItem(
        [this, &selected](QTreeWidgetItem* storeyItem, QTreeWidgetItem* sectionItem)
        {
            const auto selectedOfStorey = selected.find(ItemName(storeyItem));
            if (sectionItem == nullptr || selectedOfStorey == selected.end())
                return;
            const std::vector<std::wstring>& names = selectedOfStorey->second;
            if (std::find(names.begin(), names.end(), ItemName(sectionItem)) == names.end())
                return;
            sectionItem->setCheckState(0, Qt::Checked);
            OxQWidgetUtils::UpdataTreeWidgetItemCheckStatus(m_pTreeWidget, sectionItem, 0);
        });
    m_pTreeWidget->setSortingEnabled(sorting);
    m_pTreeWidget->expandAll();
}

void OxDetailListFlowSectionSettingDlg::updateScopeSettingBuilder()
{
    OxDetailListFlowSectionSettingBuilder* pBuilder = GetFlowSectionSettingBuilder();
    if (pBuilder == nullptr)
    {
        OX_UI_WARN(L"pFlowSectionSettingBuilder为空");
        return;
    }
    OxDetailListFlowSectionSettingBuilder::FlowSectionMap& selected = pBuilder->GetSelectedFlowSections();
    // The map is rebuilt from nothing, so unticked sections drop out. A storey gets its key with
    // its first ticked section: F1 with A ticked and B not, and F2 with nothing ticked, give F1:
    // [A] and no entry for F2.
    selected.clear();
    forEachItem(
        [&selected](const QTreeWidgetItem* storeyItem, const QTreeWidgetItem* sectionItem)
        {
            if (sectionItem != nullptr && sectionItem->checkState(0) == Qt::Checked)
                selected[ItemName(storeyItem)].push_back(ItemName(sectionItem));
        });
}

void OxDetailListFlowSectionSettingDlg::setCheckMarks(const CheckStateChange& newState)
{
    // Storeys and sections are each changed from their own mark, without a recount. This keeps
    // them consistent: inverting a partial storey with A checked and B unchecked swaps A and B,
    // and the storey rightly stays partial.
    forEachItem(
        [&newState](QTreeWidgetItem* storeyItem, QTreeWidgetItem* sectionItem)
        {
            QTreeWidgetItem* item = sectionItem != nullptr ? sectionItem : storeyItem;
            item->setCheckState(0, newState(item->checkState(0)));
        });
    // Called once after the walk, so the builder is rewritten once and not for each item.
    onCheckMarksChanged();
}

void OxDetailListFlowSectionSettingDlg::forEachItem(
    const std::function<void(QTreeWidgetItem* storeyItem, QTreeWidgetItem* sectionItem)>& visit) const
{
    for (int row = 0; row < m_pTreeWidget->topLevelItemCount(); ++row)
    {
        QTreeWidgetItem* storeyItem = m_pTreeWidget->topLevelItem(row);
        if (storeyItem == nullptr)
        {
            OX_UI_WARN(L"pStoreyItem为空");
            continue;
        }
        // The storey comes before its sections, and comes even when it has none, so a childless
        // storey gets its mark from setCheckMarks too.
        visit(storeyItem, nullptr);
        for (int index = 0; index < storeyItem->childCount(); ++index)
        {
            QTreeWidgetItem* sectionItem = storeyItem->child(index);
            if (sectionItem == nullptr)
            {
                OX_UI_WARN(L"pSectionItem为空");
                continue;
            }
            visit(storeyItem, sectionItem);
        }
    }
}

void OxDetailListFlowSectionSettingDlg::OnTreeItemClicked(QTreeWidgetItem* item, int column)
{
    // The view toggles a clicked check box before it emits itemClicked, so the item already
    // carries its new mark here.
    OxQWidgetUtils::UpdataTreeWidgetItemCheckStatus(m_pTreeWidget, item, column);
    onCheckMarksChanged();
}

} // namespace ox
