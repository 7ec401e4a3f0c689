/*
 * Polls for the active modal widget on a timer and answers it, so a run can go on with nobody at
 * the screen. The number of tries is kept on the widget itself, which lets each tick decide
 * between answering again and giving up.
 */
#include "OxModalAutoAccepter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ox
{
namespace
{

constexpr int kTickMs = 20;
constexpr int kMaxAttempts = 5;
constexpr const char* kAttemptsProperty = "oxAutoAcceptAttempts";

QAbstractButton* OkButtonOf(QWidget* modal)
{
    // With no accepting or yes button, such as a box with just No and Cancel, the null result
    // makes Accept call accept() instead.
    if (auto box = qobject_cast<QMessageBox*>(modal))
    {
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::AcceptRole ||
                box->buttonRole(button) == QMessageBox::YesRole)
                return button;
        return nullptr;
    }
    auto button = modal->findChild<QPushButton*>("okButton");
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

} // namespace

OxModalAutoAccepter::OxModalAutoAccepter(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &OxModalAutoAccepter::OnTick);
    m_timer.start();
}

void OxModalAutoAccepter::OnTick()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // A widget not seen before has no such property, which reads as 0, so its first try is 1.
    const int attempts = modal->property(kAttemptsProperty).toInt() + 1;
    modal->setProperty(kAttemptsProperty, attempts);
    if (attempts == 1)
    {
        ++m_acceptedCount;
        if (m_firstLook)
            m_firstLook(modal);
    }
    // Tries 1 to 5 answer the dialog; the sixth tick that still finds it open rejects it.
    if (attempts <= kMaxAttempts)
    {
        Accept(modal);
        return;
    }
    ++m_refusedCount;
    if (auto dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

void OxModalAutoAccepter::Accept(QWidget* modal)
{
    if (QAbstractButton* button = OkButtonOf(modal))
        button->click();
    else if (auto dialog = qobject_cast<QDialog*>(modal))
        dialog->accept();
    else
        modal->close();
}

} // namespace ox
