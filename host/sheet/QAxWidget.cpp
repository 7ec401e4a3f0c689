/*
 * Shows a hosted control's view in a layout without margins, which is created before a control is
 * loaded because attachControl adds the view to it.
 */
#include "QAxWidget.h"

#include "ISheetControl.h"

#include <QVBoxLayout>

QAxWidget::QAxWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QAxWidget::QAxWidget(const QString& classId, QWidget* parent, Qt::WindowFlags flags)
    : QAxWidget(parent, flags)
{
    setControl(classId);
}

QAxWidget::~QAxWidget()
{
    // The view reads the control's workbook: it goes first.
    clear();
}

bool QAxWidget::event(QEvent* event)
{
    forwardDynamicProperty(*this, event);
    return QWidget::event(event);
}

void QAxWidget::attachControl(oxsheet::ISheetControl& control)
{
    m_view = control.CreateView(this);
    if (m_view)
        layout()->addWidget(m_view);
}

void QAxWidget::detachControl()
{
    // The QPointer is null when the view is already gone, and deleting null does nothing.
    delete m_view.data();
}
