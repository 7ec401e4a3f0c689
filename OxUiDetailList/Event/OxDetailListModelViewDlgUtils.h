#pragma once

class QTreeWidget;
class QTreeWidgetItem;

namespace tolv
{
class IDocument;
}

namespace ox
{

class IModelViewDlg;
class IOxModelViewDlgEventArgs;

// What the panel handlers of the detail-list tables share.
namespace DetailListModelViewDlgUtils
{

// The panel's tree of an event the handlers act on (type 1); null otherwise or when the event
// lacks a panel or a tree (only missing arguments are warned about).
QTreeWidget* GetEventTreeWidget(IOxModelViewDlgEventArgs* pArgs);

// The tree of the application's panel "oxModelViewDlg"; null, silently, without panel or tree.
QTreeWidget* GetModelViewTreeWidget();

// The model document of the current UI document, or null. A missing manager or model document is
// a developer warning; a missing UI document only with `warnWithoutUiDocument`.
tolv::IDocument* GetCurrentDbDocument(bool warnWithoutUiDocument);

// Whether the item stands for a detail-list table (its kind role).
bool IsTableItem(const QTreeWidgetItem& item);

// The one selected item of the tree when it stands for a detail-list table, else null. With
// `warnUnlessSingle`, a selection of none or several items is a developer warning.
QTreeWidgetItem* GetSelectedTableItem(QTreeWidget* pTreeWidget, bool warnUnlessSingle);

// Records "oxRemoveDetailList" in the journal, then sends it; the command asks the user.
void RecordAndSendRemoveDetailList();

} // namespace DetailListModelViewDlgUtils
} // namespace ox
