/*
 * Offers dynamic property changes to the hosted control, then lets QObject handle the event as
 * usual.
 */
#include "QAxObject.h"

QAxObject::QAxObject(QObject* parent) : QObject(parent) {}

QAxObject::QAxObject(const QString& classId, QObject* parent) : QObject(parent)
{
    setControl(classId);
}

QAxObject::~QAxObject() = default;

bool QAxObject::event(QEvent* event)
{
    forwardDynamicProperty(*this, event);
    return QObject::event(event);
}
