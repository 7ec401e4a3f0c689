#pragma once

#include "IOxModelViewDlgRefreshEventHandler.h"

#include <QString>
#include <Qt>

#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace tolv
{
class IElement;
}

namespace ox
{

// Data of the model-view panel's tree items, in column 0.
constexpr int ModelViewItemKindRole = Qt::UserRole + 100;
constexpr int DetailListTableItemKind = 11;
constexpr int ModelViewElementIdRole = Qt::UserRole + 1;

// Keeps the panel's node "明细表" in step with the current document's detail-list tables.
class OxDetailListModelViewDlgRefreshEventHandler : public IOxModelViewDlgRefreshEventHandler
{
public:
    // The node's icon path and label, built once while the library loads (the label is
    // translated then, once) and released when it unloads.
    class NodeConstants
    {
    public:
        NodeConstants();
        ~NodeConstants();
        NodeConstants(const NodeConstants&) = delete;
        NodeConstants& operator=(const NodeConstants&) = delete;

        static const std::wstring& GetIconPath();
        static const QString& GetLabel();

    private:
        std::wstring m_iconPath;
        QString m_label;
    };

    void On(IOxModelViewDlgEventArgs* pArgs) override;

    void BuildDetailListObjectWidgetItems(QTreeWidget* pTreeWidget,
                                          const std::vector<tolv::IElement*>& elements);
    QTreeWidgetItem* FindTopLevelItemByText(QTreeWidget* pTreeWidget, const QString& text);
};

} // namespace ox
