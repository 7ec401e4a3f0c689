/*
 * Shows a document as a two-level tree, category rows over element rows, and lets a caller pick
 * from it. ShowDocument builds the rows and stores an element id in each element row; selection
 * and picking read the ids back from there. RunPick blocks its caller in a local event loop while
 * the window goes on handling events, and `m_pPickLoop` is both the sign that a pick runs and the
 * way the buttons and Escape end it.
 */
#include "OxElementView.h"

#include "IDocument.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IFamily.h"
#include "IInstanceType.h"
#include "ILevel.h"
#include "InteractivePicker.h"
#include "OxCategoryNameUtils.h"
#include "OxLevelUtils.h"

#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace ox
{
namespace
{

// Category rows carry no value under this role, which is how GetSelectedElementIds tells them from
// element rows.
constexpr int kElementIdRole = Qt::UserRole + 1;
// The order must match the header labels set in the constructor.
enum Column
{
    NameColumn,
    StoreyColumn,
    FlowSectionColumn,
    TypeColumn,
    IdColumn,
};

QString StoreyName(const tolv::IDocument* pDoc, const tolv::ElementId& storeyId)
{
    // An id that leads to no level gives an empty cell.
    const ILevel* pLevel = OxLevelUtils::GetLevel(pDoc->GetElement(storeyId));
    return pLevel ? QString::fromStdWString(pLevel->GetName()) : QString();
}

// Families and element types are shown through their instances.
bool IsListed(const tolv::IElement* pElement)
{
    return !tolv::quick_cast<tolv::IFamily>(pElement) && !tolv::quick_cast<tolv::IInstanceType>(pElement);
}

// The returned item has no parent; the caller owns it until it is added to a category row.
QTreeWidgetItem* CreateElementItem(const tolv::IDocument* pDoc, const tolv::IElement* pElement)
{
    auto pItem = new QTreeWidgetItem();
    const tolv::IElementBasicInformation* pInfo = pElement->GetBasicInformation();
    if (pInfo)
    {
        pItem->setText(NameColumn, QString::fromStdWString(pInfo->GetName()));
        pItem->setText(StoreyColumn, StoreyName(pDoc, pInfo->GetLevelId()));
        pItem->setText(FlowSectionColumn, QString::fromStdWString(pInfo->GetFlowSectionName()));
        const tolv::IElement* pType = pInfo->GetTypeElement();
        const tolv::IElementBasicInformation* pTypeInfo = pType ? pType->GetBasicInformation() : nullptr;
        if (pTypeInfo)
            pItem->setText(TypeColumn, QString::fromStdWString(pTypeInfo->GetName()));
    }
    pItem->setText(IdColumn, QString::number(pElement->GetElementId().AsInt64()));
    pItem->setData(NameColumn, kElementIdRole,
                   QVariant::fromValue<qlonglong>(pElement->GetElementId().AsInt64()));
    return pItem;
}

} // namespace

OxElementView::OxElementView(QWidget* parent) : QWidget(parent)
{
    m_pPromptBar = new QFrame(this);
    m_pPromptBar->setObjectName("pickPromptBar");
    m_pPromptBar->setFrameShape(QFrame::StyledPanel);
    m_pPromptLabel = new QLabel(m_pPromptBar);
    auto finishButton = new QPushButton(QString::fromUtf8("完成"), m_pPromptBar);
    finishButton->setObjectName("pickFinishButton");
    auto cancelButton = new QPushButton(QString::fromUtf8("取消"), m_pPromptBar);
    cancelButton->setObjectName("pickCancelButton");
    auto barLayout = new QHBoxLayout(m_pPromptBar);
    barLayout->addWidget(m_pPromptLabel, 1);
    barLayout->addWidget(finishButton);
    barLayout->addWidget(cancelButton);
    m_pPromptBar->hide();

    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName("elementTree");
    m_pTree->setHeaderLabels({QString::fromUtf8("名称"), QString::fromUtf8("楼层"),
                              QString::fromUtf8("流水段"), QString::fromUtf8("类型"),
                              QString::fromUtf8("编号")});
    m_pTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pTree->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPromptBar);
    layout->addWidget(m_pTree);

    // FinishPick and CancelPick do nothing while no pick runs.
    connect(finishButton, &QPushButton::clicked, this, &OxElementView::FinishPick);
    connect(cancelButton, &QPushButton::clicked, this, &OxElementView::CancelPick);
    connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &OxElementView::selectionChanged);
}

void OxElementView::ShowDocument(const tolv::IDocument* pDoc)
{
    m_pTree->clear();
    if (!pDoc)
        return;
    // Finds the row of a category already met; the rows themselves stand in the order in which
    // their first element turns up, not in the order of this map.
    std::map<tolv::UniIdentity, QTreeWidgetItem*> categoryItems;
    for (const tolv::IElement* pElement : pDoc->GetAllElements())
    {
        const tolv::IElementBasicInformation* pInfo = pElement ? pElement->GetBasicInformation() : nullptr;
        if (!pInfo || !IsListed(pElement))
            continue;
        // A category met for the first time gives a null entry here, and the reference lets the
        // new row be stored in the map directly.
        QTreeWidgetItem*& pCategoryItem = categoryItems[pInfo->GetCategoryUid()];
        if (!pCategoryItem)
        {
            pCategoryItem =
                new QTreeWidgetItem(m_pTree, {OxCategoryNameUtils::GetName(pDoc, pInfo->GetCategoryUid())});
            // Enabled but not selectable, so a category row can be opened yet does not enter the
            // selection.
            pCategoryItem->setFlags(Qt::ItemIsEnabled);
        }
        pCategoryItem->addChild(CreateElementItem(pDoc, pElement));
    }
    // The counts are known only now: a category with three listed elements gets the ending `(3)`.
    for (const auto& entry : categoryItems)
        entry.second->setText(
            NameColumn,
            QString("%1 (%2)").arg(entry.second->text(NameColumn)).arg(entry.second->childCount()));
}

std::vector<tolv::ElementId> OxElementView::GetSelectedElementIds() const
{
    std::vector<tolv::ElementId> ids;
    for (QTreeWidgetItem* pItem : m_pTree->selectedItems())
    {
        const QVariant id = pItem->data(NameColumn, kElementIdRole);
        // Rows the pick filter refuses are disabled and left out.
        if (id.isValid() && !pItem->isDisabled())
            ids.emplace_back(id.toLongLong());
    }
    return ids;
}

std::vector<QTreeWidgetItem*> OxElementView::ElementItems() const
{
    std::vector<QTreeWidgetItem*> items;
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* pCategoryItem = m_pTree->topLevelItem(i);
        for (int j = 0; j < pCategoryItem->childCount(); ++j)
            items.push_back(pCategoryItem->child(j));
    }
    return items;
}

tolv::IPickerProvider::Outcome OxElementView::RunPick(const ElementFilter& allow, const QString& prompt,
                                                      bool multiple)
{
    tolv::IPickerProvider::Outcome outcome;
    // A nested pick would overwrite `m_pPickLoop` and leave the outer loop without a way to end.
    if (IsPicking())
        return outcome;
    BeginPickMode(allow, prompt, multiple);
    QEventLoop loop;
    // Points to a local, so it must be null again before this method returns.
    m_pPickLoop = &loop;
    const int result = loop.exec();
    m_pPickLoop = nullptr;
    outcome.resultType = result;
    // Read before EndPickMode, which enables the refused rows again; after a cancel no ids are
    // filled in.
    if (result == tolv::InteractivePicker::Finished)
        outcome.elementIds = GetSelectedElementIds();
    EndPickMode();
    return outcome;
}

void OxElementView::FinishPick()
{
    if (m_pPickLoop)
        m_pPickLoop->exit(tolv::InteractivePicker::Finished);
}

void OxElementView::CancelPick()
{
    if (m_pPickLoop)
        m_pPickLoop->exit(tolv::InteractivePicker::Cancelled);
}

void OxElementView::keyPressEvent(QKeyEvent* event)
{
    // Escape arrives here when the focused tree has not accepted the key.
    if (IsPicking() && event->key() == Qt::Key_Escape)
    {
        CancelPick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OxElementView::BeginPickMode(const ElementFilter& allow, const QString& prompt, bool multiple)
{
    m_pPromptLabel->setText(prompt);
    m_pPromptBar->show();
    // An earlier selection must not count as picked.
    m_pTree->clearSelection();
    m_pTree->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection);
    // The filter is asked once per element at the start, so `allow` is not needed after this
    // method.
    for (QTreeWidgetItem* pItem : ElementItems())
        pItem->setDisabled(!allow(tolv::ElementId(pItem->data(NameColumn, kElementIdRole).toLongLong())));
    m_pTree->setFocus();
}

void OxElementView::EndPickMode()
{
    for (QTreeWidgetItem* pItem : ElementItems())
        pItem->setDisabled(false);
    // Back to the mode the constructor set, whichever one the pick used.
    m_pTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pPromptBar->hide();
}

} // namespace ox
