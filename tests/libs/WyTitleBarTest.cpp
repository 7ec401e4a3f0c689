/*
 * Checks the title bar's visible parts and the signals it sends, and the style sheet for framed
 * dialogs. The bar does not move or close a window in these tests: it emits closeRequested and
 * moveRequested, which signal spies record. Dragging is driven by synthetic mouse events sent
 * straight to the bar, and the style is tried on a real dialog whose button geometry is compared
 * after it is shown.
 */
#include "WyTitleBar.h"
#include "WyStyleSheetHelper.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& globalPos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The local position is derived from the global one, so the two agree as they would in a real
    // event; sendEvent delivers it before returning, so the spies can be read at once.
    QMouseEvent event(type, widget->mapFromGlobal(globalPos), globalPos, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Finds a part by its object name and gives null when there is none, so the names used in the
// tests must match those set by the bar.
QWidget* Child(WyTitleBar& bar, const char* name)
{
    return bar.findChild<QWidget*>(name);
}

} // namespace

TEST(WyTitleBarTest, ShowsTextAndHidesTheParts)
{
    WyTitleBar bar;
    bar.setText(std::wstring(L"明细表设置"));
    bar.setIconVisible(false);
    bar.setMaxButtonVisible(false);
    bar.setMinButtonVisible(false);
    // isVisible() is false for any child of a hidden window. Without show() the three checks for
    // hidden parts would pass for the wrong reason and the one for the close button would fail.
    bar.show();

    EXPECT_EQ(bar.text(), QString::fromUtf8("明细表设置"));
    EXPECT_FALSE(Child(bar, "titleIcon")->isVisible());
    EXPECT_FALSE(Child(bar, "maxButton")->isVisible());
    EXPECT_FALSE(Child(bar, "minButton")->isVisible());
    EXPECT_TRUE(Child(bar, "closeButton")->isVisible());
}

TEST(WyTitleBarTest, CloseButtonRequestsClose)
{
    WyTitleBar bar;
    QSignalSpy spy(&bar, &WyTitleBar::closeRequested);
    qobject_cast<QToolButton*>(Child(bar, "closeButton"))->click();
    EXPECT_EQ(spy.count(), 1);
}

TEST(WyTitleBarTest, DragReportsEachOffsetOnlyWhileTheButtonIsDown)
{
    WyTitleBar bar;
    bar.resize(300, 30);
    bar.show();
    QSignalSpy spy(&bar, &WyTitleBar::moveRequested);

    const QPoint start = bar.mapToGlobal(QPoint(50, 10));
    SendMouse(&bar, QEvent::MouseMove, start + QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    SendMouse(&bar, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&bar, QEvent::MouseMove, start + QPoint(7, -3), Qt::NoButton, Qt::LeftButton);
    SendMouse(&bar, QEvent::MouseMove, start + QPoint(10, 2), Qt::NoButton, Qt::LeftButton);
    SendMouse(&bar, QEvent::MouseButtonRelease, start + QPoint(10, 2), Qt::LeftButton, Qt::NoButton);
    SendMouse(&bar, QEvent::MouseMove, start + QPoint(40, 40), Qt::NoButton, Qt::NoButton);

    // Of the four moves sent, the ones before the press and after the release report nothing,
    // which leaves two.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].toPoint(), start + QPoint(7, -3));
    EXPECT_EQ(spy[0][1].toPoint(), QPoint(7, -3));
    // Offsets count from the previous move, not from the press: (10, 2) minus (7, -3) is (3, 5).
    EXPECT_EQ(spy[1][1].toPoint(), QPoint(3, 5));
}

TEST(WyStyleSheetHelperTest, GivesOneStyleForFramedDialogs)
{
    ASSERT_NE(WyStyleSheetHelper::Instance(), nullptr);
    EXPECT_EQ(WyStyleSheetHelper::Instance(), WyStyleSheetHelper::Instance());
    const std::wstring style = WyStyleSheetHelper::Instance()->GetCurrentStyleData();
    EXPECT_NE(style.find(L"use_rilp_title"), std::wstring::npos);
}

TEST(WyStyleSheetHelperTest, FramedDialogsKeepTheSizesOfTheirButtons)
{
    // A form's small icon buttons and its short buttons beside radio buttons must stay as placed.
    QDialog dialog;
    dialog.setStyleSheet(QString::fromStdWString(WyStyleSheetHelper::Instance()->GetCurrentStyleData()));
    // Set before show(), because Qt matches property selectors when it polishes a widget and does
    // not match them again by itself when the property changes later.
    dialog.setProperty("use_rilp_title", true);
    auto* pIconButton = new QPushButton(&dialog);
    pIconButton->setGeometry(50, 10, 19, 19);
    pIconButton->setMaximumSize(19, 19);
    auto* pTextButton = new QPushButton(QString::fromUtf8("编辑"), &dialog);
    pTextButton->setGeometry(110, 50, 41, 21);
    dialog.show();
    // A minimum width or height for buttons in the style would enlarge these two beyond the sizes
    // set above once the dialog is polished.
    EXPECT_EQ(pIconButton->geometry(), QRect(50, 10, 19, 19));
    EXPECT_EQ(pTextButton->geometry(), QRect(110, 50, 41, 21));
}
