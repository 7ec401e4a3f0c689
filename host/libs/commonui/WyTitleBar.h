#pragma once

#include "OxLibExport.h"

#include <QPoint>
#include <QWidget>

#include <string>

class QLabel;
class QToolButton;

// Title bar of the frameless dialogs: icon, title, minimise, maximise and close buttons.
// Dragging it asks the owner to move by the cursor's offset; the owner decides how to move.
class OX_LIB_EXPORT WyTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit WyTitleBar(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setText(const std::wstring& text);
    QString text() const;

    void setIconVisible(bool visible);
    void setMaxButtonVisible(bool visible);
    void setMinButtonVisible(bool visible);

signals:
    void closeRequested();
    // cursorPos is the cursor's global position, offset its move since the last report.
    void moveRequested(const QPoint& cursorPos, const QPoint& offset);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ToggleMaximized();

    QLabel* m_pIcon = nullptr;
    QLabel* m_pTitle = nullptr;
    QToolButton* m_pMinButton = nullptr;
    QToolButton* m_pMaxButton = nullptr;
    QToolButton* m_pCloseButton = nullptr;
    bool m_bDragging = false;
    QPoint m_lastCursorPos;
};
