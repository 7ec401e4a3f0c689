#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace ox
{

// Answers every modal dialog with OK once it is shown: the dialog's own OK button when it
// has one, else accept. A dialog still open after several answers (it refuses its input)
// is rejected and counted as refused.
class OxModalAutoAccepter : public QObject
{
    Q_OBJECT

public:
    explicit OxModalAutoAccepter(QObject* parent = nullptr);

    int GetAcceptedCount() const { return m_acceptedCount; }
    int GetRefusedCount() const { return m_refusedCount; }

private:
    void OnTick();
    static void Accept(QWidget* modal);

    QTimer m_timer;
    int m_acceptedCount = 0;
    int m_refusedCount = 0;
};

} // namespace ox
