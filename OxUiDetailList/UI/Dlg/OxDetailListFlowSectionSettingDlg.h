#pragma once

#include "OxDetailListScopeSettingDlgBase.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace ox
{

class OxDetailListFlowSectionSettingBuilder;

// Chooses the flow sections a detail list counts, storey by storey: a tree of storeys with their
// flow sections, whose storey marks follow their sections.
class OxDetailListFlowSectionSettingDlg : public OxDetailListScopeSettingDlgBase
{
    Q_OBJECT

public:
    // `pScopeSettingBuilder` is the flow-section builder; it is not owned.
    OxDetailListFlowSectionSettingDlg(OxDetailListScopeSettingBuilderBase* pScopeSettingBuilder,
                                      QWidget* parent);
    ~OxDetailListFlowSectionSettingDlg() override;

protected:
    void initItemWidget() override;
    void updateScopeSettingBuilder() override;
    void initDialog() override;
    void initConnect() override;
    void setCheckMarks(const CheckStateChange& newState) override;

private:
    void initWidgetData();
    OxDetailListFlowSectionSettingBuilder* GetFlowSectionSettingBuilder() const;
    // Visits each storey item (with a null section) and then each of its section items, in tree
    // order.
    void forEachItem(
        const std::function<void(QTreeWidgetItem* storeyItem, QTreeWidgetItem* sectionItem)>& visit) const;
    // Every storey's and section's new mark from its current one.
    template <typename NewState> void SetCheckMarks(NewState newState);

    QTreeWidget* m_pTreeWidget = nullptr;

protected slots:
    void OnTreeItemClicked(QTreeWidgetItem* item, int column);
};

} // namespace ox
