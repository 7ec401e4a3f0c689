/*
 * Shows the builder's floors as a checkable list and carries the ticks between the two. The
 * constructor fills the list from the builder, and updateScopeSettingBuilder writes the ticked
 * names back. In between, the list items alone hold the user's choice, and the builder stays as it
 * was.
 */
#include "OxDetailListFloorSettingDlg.h"

#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"

#include <QListWidget>

#include <algorithm>

namespace ox
{

OxDetailListFloorSettingDlg::OxDetailListFloorSettingDlg(
    OxDetailListScopeSettingBuilderBase* pScopeSettingBuilder, QWidget* parent)
    : OxDetailListScopeSettingDlgBase(pScopeSettingBuilder, parent)
{
    // The order matters: the list widget must exist before it is connected and filled, and the OK
    // button is updated once the ticks are in place.
    initDialog();
    initConnect();
    initWidgetData();
    updateOkButtonStatus();
}

OxDetailListFloorSettingDlg::~OxDetailListFloorSettingDlg() = default;

void OxDetailListFloorSettingDlg::initDialog()
{
    OxDetailListScopeSettingDlgBase::initDialog();
    completeDialog(OxUiTableTr(L"楼层设置"));
}

void OxDetailListFloorSettingDlg::initItemWidget()
{
    m_pListWidget = new QListWidget(m_pGridLayoutWidget);
    placeItemWidget(m_pListWidget, "m_pListWidget");
}

void OxDetailListFloorSettingDlg::initConnect()
{
    OxDetailListScopeSettingDlgBase::initConnect();
    connect(m_pListWidget, &QListWidget::itemClicked, this, &OxDetailListFloorSettingDlg::OnListItemClicked);
}

OxDetailListFloorSettingBuilder* OxDetailListFloorSettingDlg::GetFloorSettingBuilder() const
{
    // Gives null for a null builder or one of another type, so both callers check the result.
    return dynamic_cast<OxDetailListFloorSettingBuilder*>(m_pScopeSettingBuilder);
}

void OxDetailListFloorSettingDlg::initWidgetData()
{
    OxDetailListFloorSettingBuilder* pBuilder = GetFloorSettingBuilder();
    if (pBuilder == nullptr)
    {
        OX_UI_WARN(L"pFloorSettingBuilder为空");
        return;
    }
    // Sorting is off while filling, so that items are not moved at each insertion, and then put
    // back as it was.
    const bool sorting = m_pListWidget->isSortingEnabled();
    m_pListWidget->setSortingEnabled(false);
    const std::vector<std::wstring>& selected = pBuilder->GetSelectedFloors();
    for (const std::wstring& floor : pBuilder->GetAllFloors())
    {
        // Passing the list as parent appends the item and gives the list its ownership.
        auto item = new QListWidgetItem(QString::fromStdWString(floor), m_pListWidget);
        item->setData(ScopeItemNameRole, QString::fromStdWString(floor));
        // With floors A, B, C and selection B, D, just B is ticked; D gets no item and is dropped
        // at the next write-back.
        const bool isSelected = std::find(selected.begin(), selected.end(), floor) != selected.end();
        item->setCheckState(isSelected ? Qt::Checked : Qt::Unchecked);
    }
    m_pListWidget->setSortingEnabled(sorting);
}

void OxDetailListFloorSettingDlg::updateScopeSettingBuilder()
{
    OxDetailListFloorSettingBuilder* pBuilder = GetFloorSettingBuilder();
    if (pBuilder == nullptr)
    {
        OX_UI_WARN(L"pFloorSettingBuilder为空");
        return;
    }
    // This is the builder's own vector, so clearing it replaces the old selection; no ticks leave
    // it empty.
    std::vector<std::wstring>& selected = pBuilder->GetSelectedFloors();
    selected.clear();
    forEachItem(
        [&selected](QListWidgetItem* item)
        {
            if (item->checkState() == Qt::Checked)
                selected.push_back(item->data(ScopeItemNameRole).toString().toStdWString());
        });
}

void OxDetailListFloorSettingDlg::setCheckMarks(const CheckStateChange& newState)
{
    forEachItem([&newState](QListWidgetItem* item) { item->setCheckState(newState(item->checkState())); });
    // Setting a check state in code does not emit itemClicked, so the change is reported here,
    // once for the whole list.
    onCheckMarksChanged();
}

void OxDetailListFloorSettingDlg::forEachItem(const std::function<void(QListWidgetItem*)>& visit) const
{
    for (int row = 0; row < m_pListWidget->count(); ++row)
    {
        QListWidgetItem* item = m_pListWidget->item(row);
        if (item == nullptr)
        {
            OX_UI_WARN(L"pItem为空");
            continue;
        }
        visit(item);
    }
}

void OxDetailListFloorSettingDlg::OnListItemClicked(QListWidgetItem* /*item*/)
{
    onCheckMarksChanged();
}

} // namespace ox
