/*
 * Shows the element tree with a prompt bar above it and turns it into a modal-like pick surface on
 * demand. The notifier feeds document changes straight into the model, while selection changes are
 * passed on as the view's own signal. RunPick switches to pick mode and blocks in a local event
 * loop; the buttons, Escape or a caller end that loop through FinishPick or CancelPick, and
 * m_pPickLoop being set is what marks a pick as running.
 */
#include "OxElementView.h"

#include "InteractivePicker.h"
#include "OxDocumentChangeNotifier.h"
#include "OxElementTreeModel.h"

#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace ox
{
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

    m_pModel = new OxElementTreeModel(this);
    m_pTree = new QTreeView(this);
    m_pTree->setObjectName("elementTree");
    m_pTree->setModel(m_pModel);
    // Lets the tree take one row's height for all rows instead of measuring each, which matters
    // with many elements.
    m_pTree->setUniformRowHeights(true);
    m_pTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pNotifier = new OxDocumentChangeNotifier(this);

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPromptBar);
    layout->addWidget(m_pTree);

    connect(finishButton, &QPushButton::clicked, this, &OxElementView::FinishPick);
    connect(cancelButton, &QPushButton::clicked, this, &OxElementView::CancelPick);
    // Has to follow setModel, which gives the tree a new selection model; a connection to an
    // earlier one would get no signals.
    connect(m_pTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OxElementView::selectionChanged);
    connect(m_pNotifier, &OxDocumentChangeNotifier::changed, m_pModel, &OxElementTreeModel::ApplyChanges);
}

void OxElementView::ShowDocument(tolv::IDocument* pDoc)
{
    // Both get the same pointer, so the changes reported belong to the document whose rows are
    // shown.
    m_pNotifier->Watch(pDoc);
    m_pModel->SetDocument(pDoc);
}

std::vector<tolv::ElementId> OxElementView::GetSelectedElementIds() const
{
    // Only enabled rows are selected: during a pick those the filter admits.
    std::vector<tolv::ElementId> ids;
    // Asking for one column yields each selected row once, not once per column.
    for (const QModelIndex& index : m_pTree->selectionModel()->selectedRows(OxElementTreeModel::NameColumn))
    {
        const tolv::ElementId id = m_pModel->GetElementId(index);
        if (id.IsValid())
            ids.push_back(id);
    }
    return ids;
}

tolv::IPickerProvider::Outcome OxElementView::RunPick(const ElementFilter& allow, const QString& prompt,
                                                      bool multiple)
{
    tolv::IPickerProvider::Outcome outcome;
    // Returns the outcome as constructed and leaves the running pick alone.
    if (IsPicking())
        return outcome;
    BeginPickMode(allow, prompt, multiple);
    QEventLoop loop;
    m_pPickLoop = &loop;
    // Blocks here while the window goes on handling events; the value is the one passed to exit by
    // FinishPick or CancelPick.
    const int result = loop.exec();
    // The loop is a local object, so the pointer is cleared at once and a late button click finds
    // nothing to end.
    m_pPickLoop = nullptr;
    outcome.resultType = result;
    // Read before EndPickMode, while the filter still applies. A cancelled pick returns no ids.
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
    // The tree has the focus during a pick, and keys it does not handle reach this parent widget.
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
    // Cleared before the filter is set: disabling a row does not deselect it, so an element the
    // filter rejects could otherwise end up in the result.
    m_pTree->clearSelection();
    m_pTree->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                       : QAbstractItemView::SingleSelection);
    m_pModel->SetEnabledFilter(allow);
    m_pTree->setFocus();
}

void OxElementView::EndPickMode()
{
    // An empty filter makes flags admit every element again.
    m_pModel->SetEnabledFilter(nullptr);
    m_pTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pPromptBar->hide();
}

} // namespace ox
