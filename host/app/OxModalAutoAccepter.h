#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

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

    // Called once for each modal dialog before it is first answered, to act in it first.
    void SetFirstLook(std::function<void(QWidget*)> firstLook) { m_firstLook = std::move(firstLook); }

    int GetAcceptedCount() const { return m_acceptedCount; }
    int GetRefusedCount() const { return m_refusedCount; }

private:
    void OnTick();
    static void Accept(QWidget* modal);

    QTimer m_timer;
    std::function<void(QWidget*)> m_firstLook;
    int m_acceptedCount = 0;
    int m_refusedCount = 0;
};

} // namespace ox
