#pragma once

#include "OxDetailListScopeSettingDlgBase.h"

class QListWidget;
class QListWidgetItem;

namespace ox
{

class OxDetailListFloorSettingBuilder;

// Chooses the storeys a detail list counts: one checkable item per storey of the document.
class OxDetailListFloorSettingDlg : public OxDetailListScopeSettingDlgBase
{
    Q_OBJECT

public:
    // `pScopeSettingBuilder` is the storey builder; it is not owned.
    OxDetailListFloorSettingDlg(OxDetailListScopeSettingBuilderBase* pScopeSettingBuilder, QWidget* parent);
    ~OxDetailListFloorSettingDlg() override;

protected:
    void initItemWidget() override;
    void updateScopeSettingBuilder() override;
    void initDialog() override;
    void initConnect() override;
    void setCheckMarks(const CheckStateChange& newState) override;

private:
    void initWidgetData();
    OxDetailListFloorSettingBuilder* GetFloorSettingBuilder() const;
    // Visits the items in list order.
    void forEachItem(const std::function<void(QListWidgetItem*)>& visit) const;

    QListWidget* m_pListWidget = nullptr;

protected slots:
    void OnListItemClicked(QListWidgetItem* item);
};

} // namespace ox
