/*
 * Drives Qt dialogs from tests the way a user would, through clicks and key events, and reports a
 * missing button or check box as a test failure.
 */
#include "DialogTestSupport.h"

#include "ModalDialogDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace scopetest
{

int ExecDriven(QDialog& dialog, std::function<void(QWidget*)> drive)
{
    // Must be registered before exec, which blocks until the dialog closes.
    oxtest::WhenModalShown(std::move(drive), 5000,
                           [&dialog]()
                           {
                               ADD_FAILURE() << "the dialog was never shown";
                               // Without this exec would not return and the test run would hang;
                               // -1 differs from both Accepted and Rejected.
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
    // With no focused child the dialog itself gets the keys.
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void ClickCheckBox(QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    // The style works out the box from the item's rectangle, its features and its text. visualRect
    // is in viewport coordinates, so the click below goes to the viewport and not to the view.
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    ASSERT_TRUE(box.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

} // namespace scopetest
