/*
 * Brings the detail-list branch of the model-view tree in line with the document. On takes the
 * table elements of the current document and passes them to BuildDetailListObjectWidgetItems,
 * which finds or creates the root item by its label and then compares its children with the tables
 * by name. Matching items are reused, outdated ones deleted and missing ones created. The label
 * and icon path come from a NodeConstants object that publishes itself through a file-level
 * pointer, so one must be alive while the tree is built.
 */
#include "OxDetailListModelViewDlgRefreshEventHandler.h"

#include "BuiltInCategoryUniIdentities.h"
#include "IDocument.h"
#include "IElement.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IModelViewDlg.h"
#include "IOxDetailListTable.h"
#include "OxDocumentUtils.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"

#include <QIcon>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <map>

namespace ox
{
namespace
{

// Set by the NodeConstants constructor and cleared by its destructor; not owned.
const OxDetailListModelViewDlgRefreshEventHandler::NodeConstants* s_pNodeConstants = nullptr;

const QString UnnamedTableName = QStringLiteral("未命名");

QTreeWidgetItem* CreateItem(const QString& text)
{
    // The 0 is the item type, not a parent: the item belongs to nobody until the caller adds it to
    // the tree.
    QTreeWidgetItem* pItem = new QTreeWidgetItem(0);
    pItem->setIcon(0, QIcon(QString::fromStdWString(
                          OxDetailListModelViewDlgRefreshEventHandler::NodeConstants::GetIconPath())));
    pItem->setText(0, text);
    return pItem;
}

// Table names, ordered by their UTF-16 code units, to the table element of that name first in
// the document's list.
std::map<QString, tolv::ElementId> MapTableNamesToIds(const std::vector<tolv::IElement*>& elements)
{
    std::map<QString, tolv::ElementId> nameToId;
    for (tolv::IElement* pElement : elements)
    {
        if (!pElement)
        {
            OX_UI_WARN(L"pElement为空");
            continue;
        }
        tolv::IGenericElement* pGenericElement = tolv::quick_cast<tolv::IGenericElement>(pElement);
        if (!pGenericElement)
        {
            OX_UI_WARN(L"明细表元素不是IGenericElement");
            continue;
        }
        const IOxDetailListTable* pTable =
            dynamic_cast<const IOxDetailListTable*>(pGenericElement->GetExternalObject());
        if (!pTable)
            continue;
        const QString name = QString::fromStdWString(pTable->GetName());
        // emplace keeps the first id for a name. Tables named "A", "", "A", "" give two entries,
        // "A" and the unnamed text, each with the first matching id.
        nameToId.emplace(name.isEmpty() ? UnnamedTableName : name, pElement->GetElementId());
    }
    return nameToId;
}

} // namespace

OxDetailListModelViewDlgRefreshEventHandler::NodeConstants::NodeConstants()
    : m_iconPath(L":/images/DetailList/DetailList_16x16.png"), m_label(OxUiTableTrQ(L"明细表"))
{
    s_pNodeConstants = this;
}

OxDetailListModelViewDlgRefreshEventHandler::NodeConstants::~NodeConstants()
{
    s_pNodeConstants = nullptr;
}

const std::wstring& OxDetailListModelViewDlgRefreshEventHandler::NodeConstants::GetIconPath()
{
    // A static, because the function returns a reference that must stay valid without an instance.
    static const std::wstring s_none;
    return s_pNodeConstants ? s_pNodeConstants->m_iconPath : s_none;
}

const QString& OxDetailListModelViewDlgRefreshEventHandler::NodeConstants::GetLabel()
{
    static const QString s_none;
    return s_pNodeConstants ? s_pNodeConstants->m_label : s_none;
}

void OxDetailListModelViewDlgRefreshEventHandler::On(IOxModelViewDlgEventArgs* pArgs)
{
    if (!pArgs)
    {
        OX_UI_WARN(L"pArgs为空");
        return;
    }
    if (pArgs->GetEventType() != 1)
        return;
    IModelViewDlg* pModelViewDlg = pArgs->GetModelViewDlg();
    if (!pModelViewDlg)
    {
        OX_UI_WARN(L"pModelViewDlg为空");
        return;
    }
    QTreeWidget* pTreeWidget = pModelViewDlg->GetTreeWidget();
    if (!pTreeWidget)
    {
        OX_UI_WARN(L"pTreeWidget为空");
        return;
    }
    tolv::IDocument* pDocument = OxDocumentUtils::GetCurrentDocument();
    if (!pDocument)
        return;
    BuildDetailListObjectWidgetItems(
        pTreeWidget,
        pDocument->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW));
}

void OxDetailListModelViewDlgRefreshEventHandler::BuildDetailListObjectWidgetItems(
    QTreeWidget* pTreeWidget, const std::vector<tolv::IElement*>& elements)
{
    if (!pTreeWidget)
    {
        OX_UI_WARN(L"pTreeWidget为空");
        return;
    }
    const QString& label = NodeConstants::GetLabel();
    QTreeWidgetItem* pRoot = FindTopLevelItemByText(pTreeWidget, label);
    if (elements.empty())
    {
        // takeTopLevelItem gives up ownership, so the item must be deleted here; its children go
        // with it.
        if (pRoot)
            delete pTreeWidget->takeTopLevelItem(pTreeWidget->indexOfTopLevelItem(pRoot));
        return;
    }
    if (!pRoot)
    {
        pRoot = CreateItem(label);
        pTreeWidget->addTopLevelItem(pRoot);
    }

    // Items that still match a table keep their place; the others go, and new tables get items.
    std::map<QString, tolv::ElementId> nameToId = MapTableNamesToIds(elements);
    // Removal waits until the loop is done, since taking a child out would shift the indexes of
    // those after it.
    std::vector<QTreeWidgetItem*> staleItems;
    const int childCount = pRoot->childCount();
    for (int index = 0; index < childCount; ++index)
    {
        QTreeWidgetItem* pChild = pRoot->child(index);
        if (!pChild)
            continue;
        const auto found = nameToId.find(pChild->text(0));
        if (found == nameToId.end())
        {
            staleItems.push_back(pChild);
            continue;
        }
        // The name may now belong to another element, for instance after a table was deleted and a
        // new one took its name, so the id is written again.
        pChild->setData(0, ModelViewElementIdRole, static_cast<qlonglong>(found->second.AsInt64()));
        // What stays in the map has no item yet. With children A and B and tables B and C, A
        // becomes stale, B is kept and C is left for the last loop.
        nameToId.erase(found);
    }
    for (QTreeWidgetItem* pStale : staleItems)
    {
        pRoot->removeChild(pStale);
        delete pStale;
    }
    for (const auto& [name, id] : nameToId)
    {
        QTreeWidgetItem* pItem = CreateItem(name);
        pItem->setData(0, ModelViewItemKindRole, DetailListTableItemKind);
        // An item without an id is ignored by the double-click handler, which also rejects
        // negative ids.
        if (id.AsInt64() >= 0)
            pItem->setData(0, ModelViewElementIdRole, static_cast<qlonglong>(id.AsInt64()));
        pRoot->addChild(pItem);
    }
    pRoot->setExpanded(true);
    // New items are appended at the end, so the branch is sorted again by text.
    pRoot->sortChildren(0, Qt::AscendingOrder);
}

QTreeWidgetItem* OxDetailListModelViewDlgRefreshEventHandler::FindTopLevelItemByText(QTreeWidget* pTreeWidget,
                                                                                     const QString& text)
{
    if (!pTreeWidget)
        return nullptr;
    for (int index = 0; index < pTreeWidget->topLevelItemCount(); ++index)
    {
        QTreeWidgetItem* pItem = pTreeWidget->topLevelItem(index);
        if (pItem && pItem->text(0) == text)
            return pItem;
    }
    return nullptr;
}

} // namespace ox
