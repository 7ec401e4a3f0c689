#pragma once

#include "OxSheetExport.h"

#include <QByteArray>
#include <QVariant>

class QWidget;

namespace oxsheet
{

class SheetCallArgs;

// A control that a container (QAxWidget, QAxObject) hosts and drives by signature texts.
class OXSHEET_EXPORT ISheetControl
{
public:
    virtual ~ISheetControl() = default;

    // One request: the signature text exactly as the caller wrote it, and its arguments.
    // A request the control cannot serve answers an invalid QVariant.
    virtual QVariant Invoke(const char* signature, const SheetCallArgs& args) = 0;
    // A property set on the container (QObject::setProperty) reaches the control here.
    virtual void SetProperty(const QByteArray& name, const QVariant& value) = 0;
    // The control's window, made a child of parent; null for a control without one.
    virtual QWidget* CreateView(QWidget* parent) = 0;
};

} // namespace oxsheet
