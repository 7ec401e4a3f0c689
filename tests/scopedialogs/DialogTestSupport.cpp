#include "DialogTestSupport.h"

#include "ModalDialogDriver.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QToolButton>
#include <gtest/gtest.h>

namespace scopetest
{

int ExecDriven(QDialog& dialog, std::function<void(QWidget*)> drive)
{
    oxtest::WhenModalShown(std::move(drive), 5000,
                           [&dialog]()
                           {
                               ADD_FAILURE() << "the dialog was never shown";
                               dialog.done(-1);
                           });
    return dialog.exec();
}

void ClickTitleBarClose(QWidget* dialog)
{
    auto closeButton = dialog->findChild<QToolButton*>("closeButton");
    ASSERT_NE(closeButton, nullptr);
    closeButton->click();
}

void PressKey(QWidget* dialog, int key)
{
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

} // namespace scopetest
