/*
 * Each change event restarts a single-shot timer of zero length, so three commits made before
 * control returns to the event loop give one `changed`, emitted outside the change event itself.
 */
#include "OxDocumentChangeNotifier.h"

#include "OxElementsChangeSubscription.h"

namespace ox
{

OxDocumentChangeNotifier::OxDocumentChangeNotifier(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &OxDocumentChangeNotifier::changed);
}

OxDocumentChangeNotifier::~OxDocumentChangeNotifier() = default;

void OxDocumentChangeNotifier::Watch(tolv::IDocument* pDocument)
{
    m_pSubscription.reset();
    if (pDocument)
        m_pSubscription = std::make_unique<OxElementsChangeSubscription>(
            pDocument, [this](tolv::IElementsChangeEventArgs*) { m_timer.start(); });
}

} // namespace ox
