#include "OxDetailListFloorSettingDlg.h"

#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"

#include <QGridLayout>
#include <QListWidget>

#include <algorithm>

namespace ox
{

OxDetailListFloorSettingDlg::OxDetailListFloorSettingDlg(
    OxDetailListScopeSettingBuilderBase* pScopeSettingBuilder, QWidget* parent)
    : OxDetailListScopeSettingDlgBase(pScopeSettingBuilder, parent)
{
    initDialog();
    initConnect();
    initWidgetData();
    updateOkButtonStatus();
}

OxDetailListFloorSettingDlg::~OxDetailListFloorSettingDlg() = default;

void OxDetailListFloorSettingDlg::initDialog()
{
    OxDetailListScopeSettingDlgBase::initDialog();
    initItemWidget();
    raiseWidgets();
    setWidgetTexts(OxUiTableTr(L"楼层设置"));
}

void OxDetailListFloorSettingDlg::initItemWidget()
{
    m_pListWidget = new QListWidget(m_pGridLayoutWidget);
    m_pListWidget->setObjectName("m_pListWidget");
    m_pListWidget->setMouseTracking(false);
    m_pListWidget->setFrameShape(QFrame::Box);
    m_pListWidget->setLineWidth(1);
    m_pListWidget->setAlternatingRowColors(true);
    if (m_pGridLayout == nullptr)
    {
        OX_UI_WARN(L"m_pGridLayout为空");
        return;
    }
    m_pGridLayout->addWidget(m_pListWidget, 0, 0, 1, 1);
}

void OxDetailListFloorSettingDlg::initConnect()
{
    OxDetailListScopeSettingDlgBase::initConnect();
    connect(m_pListWidget, &QListWidget::itemClicked, this, &OxDetailListFloorSettingDlg::OnListItemClicked);
}

OxDetailListFloorSettingBuilder* OxDetailListFloorSettingDlg::GetFloorSettingBuilder() const
{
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
    const bool sorting = m_pListWidget->isSortingEnabled();
    m_pListWidget->setSortingEnabled(false);
    const std::vector<std::wstring>& selected = pBuilder->GetSelectedFloors();
    for (const std::wstring& floor : pBuilder->GetAllFloors())
    {
        auto item = new QListWidgetItem(QString::fromStdWString(floor), m_pListWidget);
        item->setData(ScopeItemNameRole, QString::fromStdWString(floor));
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
    std::vector<std::wstring>& selected = pBuilder->GetSelectedFloors();
    selected.clear();
    for (int row = 0; row < m_pListWidget->count(); ++row)
    {
        const QListWidgetItem* item = m_pListWidget->item(row);
        if (item == nullptr)
        {
            OX_UI_WARN(L"pItem为空");
            continue;
        }
        if (item->checkState() == Qt::Checked)
            selected.push_back(item->data(ScopeItemNameRole).toString().toStdWString());
    }
}

template <typename NewState> void OxDetailListFloorSettingDlg::SetCheckMarks(NewState newState)
{
    for (int row = 0; row < m_pListWidget->count(); ++row)
    {
        QListWidgetItem* item = m_pListWidget->item(row);
        if (item == nullptr)
        {
            OX_UI_WARN(L"pItem为空");
            continue;
        }
        item->setCheckState(newState(item->checkState()));
    }
    onCheckMarksChanged();
}

void OxDetailListFloorSettingDlg::OnListItemClicked(QListWidgetItem* /*item*/)
{
    onCheckMarksChanged();
}

void OxDetailListFloorSettingDlg::OnInvertSelect()
{
    SetCheckMarks(InvertedCheckState);
}

void OxDetailListFloorSettingDlg::OnSelectAll()
{
    SetCheckMarks([](Qt::CheckState) { return Qt::Checked; });
}

void OxDetailListFloorSettingDlg::OnUnSelectAll()
{
    SetCheckMarks([](Qt::CheckState) { return Qt::Unchecked; });
}

} // namespace ox
