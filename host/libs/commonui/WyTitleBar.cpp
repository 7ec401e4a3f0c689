/*
 * Builds a title bar from child widgets and turns clicks and left-button drags into window actions
 * or signals. Minimise and maximise act directly on the top-level window, while closing and moving
 * are only signalled, so they have no effect until an owner connects to them. A drag runs from
 * press through moves to release, and the three mouse handlers share its state in m_bDragging and
 * m_lastCursorPos.
 */
#include "WyTitleBar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace
{

QToolButton* CreateTitleButton(QWidget* parent, const QString& objectName, QStyle::StandardPixmap icon)
{
    auto button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    // Clicking the button leaves the keyboard focus where it was, for instance in an input field
    // of the dialog.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

WyTitleBar::WyTitleBar(QWidget* parent) : QWidget(parent)
{
    // Lets the style sheet paint the bar's background.
    setAttribute(Qt::WA_StyledBackground, true);
    setMinimumHeight(30);

    m_pIcon = new QLabel(this);
    m_pIcon->setObjectName("titleIcon");
    m_pIcon->setPixmap(QApplication::windowIcon().pixmap(16, 16));
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName("titleText");
    m_pMinButton = CreateTitleButton(this, "minButton", QStyle::SP_TitleBarMinButton);
    m_pMaxButton = CreateTitleButton(this, "maxButton", QStyle::SP_TitleBarMaxButton);
    m_pCloseButton = CreateTitleButton(this, "closeButton", QStyle::SP_TitleBarCloseButton);

    auto layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(m_pIcon);
    // Stretch 1 gives the title the spare width, which keeps the buttons at the right edge.
    layout->addWidget(m_pTitle, 1);
    layout->addWidget(m_pMinButton);
    layout->addWidget(m_pMaxButton);
    layout->addWidget(m_pCloseButton);

    connect(m_pCloseButton, &QToolButton::clicked, this, &WyTitleBar::closeRequested);
    // window() is resolved at the click, not here, so the bar may still be reparented after
    // construction.
    connect(m_pMinButton, &QToolButton::clicked, this, [this]() { window()->showMinimized(); });
    connect(m_pMaxButton, &QToolButton::clicked, this, &WyTitleBar::ToggleMaximized);
}

void WyTitleBar::setText(const QString& text)
{
    m_pTitle->setText(text);
}

void WyTitleBar::setText(const std::wstring& text)
{
    setText(QString::fromStdWString(text));
}

QString WyTitleBar::text() const
{
    return m_pTitle->text();
}

void WyTitleBar::setIconVisible(bool visible)
{
    m_pIcon->setVisible(visible);
}

void WyTitleBar::setMaxButtonVisible(bool visible)
{
    m_pMaxButton->setVisible(visible);
}

void WyTitleBar::setMinButtonVisible(bool visible)
{
    m_pMinButton->setVisible(visible);
}

void WyTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        m_bDragging = true;
        // Global coordinates, because local ones would shift with the bar while the window follows
        // the drag.
        m_lastCursorPos = event->globalPos();
    }
    QWidget::mousePressEvent(event);
}

void WyTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
    {
        const QPoint cursorPos = event->globalPos();
        const QPoint offset = cursorPos - m_lastCursorPos;
        // The reference point advances with each event, so offsets are steps, not totals: cursor x
        // at 100, 104, 110 reports 4, then 6.
        m_lastCursorPos = cursorPos;
        if (!offset.isNull())
            emit moveRequested(cursorPos, offset);
    }
    QWidget::mouseMoveEvent(event);
}

void WyTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
    QWidget::mouseReleaseEvent(event);
}

void WyTitleBar::ToggleMaximized()
{
    QWidget* topLevel = window();
    topLevel->isMaximized() ? topLevel->showNormal() : topLevel->showMaximized();
}
