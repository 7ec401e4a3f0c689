/*
 * Gathers the element ids of change events into one pending set and hands them on in a single
 * signal. Collect fills the set and starts a zero-interval timer, whose timeout calls Emit.
 */
#include "OxDocumentChangeNotifier.h"

#include "IElementsChangeEvent.h"
#include "IElementsChangeEventArgs.h"
#include "OxElementsChangeSubscription.h"

namespace ox
{
namespace
{

// Returns null for other change types, so their ids are dropped.
std::vector<tolv::ElementId>* ListOf(OxDocumentChangeNotifier::Changes& changes, int changeType)
{
    switch (changeType)
    {
    case tolv::ECT_Added:
        return &changes.added;
    case tolv::ECT_DataChanged:
        return &changes.dataChanged;
    case tolv::ECT_Deleted:
        return &changes.deleted;
    default:
        return nullptr;
    }
}

} // namespace

OxDocumentChangeNotifier::OxDocumentChangeNotifier(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &OxDocumentChangeNotifier::Emit);
}

// Defined here because destroying the unique_ptr needs the complete subscription type, which the
// header only declares.
OxDocumentChangeNotifier::~OxDocumentChangeNotifier() = default;

void OxDocumentChangeNotifier::Watch(tolv::IDocument* pDocument)
{
    // Dropped first, so the old subscription is gone before the pending ids are cleared and a new
    // one is made.
    m_pSubscription.reset();
    m_timer.stop();
    m_pending = Changes();
    if (pDocument)
        m_pSubscription = std::make_unique<OxElementsChangeSubscription>(
            pDocument, [this](tolv::IElementsChangeEventArgs* pArgs) { Collect(pArgs); });
}

void OxDocumentChangeNotifier::Collect(const tolv::IElementsChangeEventArgs* pArgs)
{
    const auto pEvent = pArgs ? dynamic_cast<const tolv::IElementsChangeEvent*>(pArgs->GetEvent()) : nullptr;
    // Ids are appended without merging: an element added and then deleted before the signal stands
    // in both lists.
    if (std::vector<tolv::ElementId>* pList = pEvent ? ListOf(m_pending, pEvent->GetChangeType()) : nullptr)
        pList->insert(pList->end(), pArgs->GetElementIds().begin(), pArgs->GetElementIds().end());
    // Started for every event, even one that listed nothing; a restart while it is running still
    // gives one timeout.
    m_timer.start();
}

void OxDocumentChangeNotifier::Emit()
{
    // Taken first: a listener may change the document again.
    const Changes changes = std::move(m_pending);
    m_pending = Changes();
    // Changes a listener commits now go into the fresh set and arrive with a later signal.
    emit changed(changes);
}

} // namespace ox
