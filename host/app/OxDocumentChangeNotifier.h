#pragma once

#include "ElementId.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace tolv
{
class IDocument;
class IElementsChangeEventArgs;
} // namespace tolv

namespace ox
{

class OxElementsChangeSubscription;

// Emits `changed` once control returns to the event loop after one or more committed
// transactions changed the watched document, with the elements they added, changed and deleted.
class OxDocumentChangeNotifier : public QObject
{
    Q_OBJECT

public:
    // The elements of the transactions since the last `changed`, each list in commit order. Changes
    // of parameters alone are not listed (no view follows them element by element) but they too
    // make `changed` come.
    struct Changes
    {
        std::vector<tolv::ElementId> added;
        // Name, type, storey, flow section or external object.
        std::vector<tolv::ElementId> dataChanged;
        std::vector<tolv::ElementId> deleted;
    };

    explicit OxDocumentChangeNotifier(QObject* parent = nullptr);
    ~OxDocumentChangeNotifier() override;

    // Stops watching the previous document and forgets what it had not yet told; null watches none.
    void Watch(tolv::IDocument* pDocument);

signals:
    void changed(const ox::OxDocumentChangeNotifier::Changes& changes);

private:
    void Collect(const tolv::IElementsChangeEventArgs* pArgs);
    void Emit();

    std::unique_ptr<OxElementsChangeSubscription> m_pSubscription;
    Changes m_pending;
    QTimer m_timer;
};

} // namespace ox
