/*
 * Lets a test act on a modal widget although exec() blocks the code that opened it. A polling
 * timer set up beforehand keeps firing inside the modal loop, finds the widget and hands it to a
 * callback, or gives up after a time limit. Accepting and rejecting are built on that same
 * watcher.
 */
#include "ModalDialogDriver.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace oxtest
{

void WhenModalShown(std::function<void(QWidget*)> action, int timeoutMs, std::function<void()> onTimeout)
{
    auto timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [=]()
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal && modal->isVisible())
                         {
                             // Stopped before the action runs: an action that starts an event loop
                             // of its own would otherwise let the timer fire again and run it
                             // twice.
                             timer->stop();
                             timer->deleteLater();
                             action(modal);
                             return;
                         }
                         if (clock->elapsed() > timeoutMs)
                         {
                             timer->stop();
                             timer->deleteLater();
                             if (onTimeout)
                                 onTimeout();
                         }
                     });
    timer->start();
}

static void CloseNextModal(bool accept, int timeoutMs)
{
    WhenModalShown(
        [accept](QWidget* modal)
        {
            if (auto dialog = qobject_cast<QDialog*>(modal))
                accept ? dialog->accept() : dialog->reject();
            else
                modal->close();
        },
        timeoutMs);
}

void AcceptNextModal(int timeoutMs)
{
    CloseNextModal(true, timeoutMs);
}

void RejectNextModal(int timeoutMs)
{
    CloseNextModal(false, timeoutMs);
}

} // namespace oxtest
