#pragma once

#include "OxSheetExport.h"
#include "QAxBase.h"

#include <QPointer>
#include <QWidget>

// A widget that hosts a control and shows the control's view, filling the widget.
class OXSHEET_EXPORT QAxWidget : public QWidget, public QAxBase
{
    Q_OBJECT

public:
    explicit QAxWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit QAxWidget(const QString& classId, QWidget* parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~QAxWidget() override;

protected:
    bool event(QEvent* event) override;

private:
    void attachControl(oxsheet::ISheetControl& control) override;
    void detachControl() override;

    QPointer<QWidget> m_view;
};
