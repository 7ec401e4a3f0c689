#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

namespace tolv
{
class IDocument;
}

namespace ox
{

class OxElementsChangeSubscription;

// Emits `changed` once control returns to the event loop after one or more committed
// transactions changed the watched document.
class OxDocumentChangeNotifier : public QObject
{
    Q_OBJECT

public:
    explicit OxDocumentChangeNotifier(QObject* parent = nullptr);
    ~OxDocumentChangeNotifier() override;

    // Stops watching the previous document; null watches none.
    void Watch(tolv::IDocument* pDocument);

signals:
    void changed();

private:
    std::unique_ptr<OxElementsChangeSubscription> m_pSubscription;
    QTimer m_timer;
};

} // namespace ox
