/*
 * Loads a control from the registry and relays signature calls and dynamic properties to it.
 * setControl creates the control and then hands it to attachControl, while clear runs
 * detachControl before destroying it. Without a control, calls answer an invalid QVariant and
 * property changes are dropped.
 */
#include "QAxBase.h"

#include "ISheetControl.h"
#include "SheetCallArgs.h"
#include "SheetControlRegistry.h"
#include "SheetWarning.h"

#include <QDynamicPropertyChangeEvent>
#include <QObject>

QAxBase::QAxBase() = default;

// Defined here because destroying m_control needs the complete ISheetControl type, which the
// header only declares.
QAxBase::~QAxBase() = default;

bool QAxBase::setControl(const QString& classId)
{
    // The previous control goes even when the new identifier turns out to be unknown.
    clear();
    m_control = oxsheet::SheetControlRegistry::Get().Create(classId);
    if (!m_control)
    {
        OXSHEET_WARN(QStringLiteral("no control is registered under \"%1\"").arg(classId));
        return false;
    }
    m_classId = oxsheet::SheetControlRegistry::NormaliseClassId(classId);
    attachControl(*m_control);
    return true;
}

QString QAxBase::control() const
{
    return m_classId;
}

void QAxBase::clear()
{
    if (!m_control)
        return;
    detachControl();
    m_control.reset();
    m_classId.clear();
}

bool QAxBase::isNull() const
{
    return !m_control;
}

QVariant QAxBase::dynamicCall(const char* function, const QVariant& var1, const QVariant& var2,
                              const QVariant& var3, const QVariant& var4, const QVariant& var5,
                              const QVariant& var6, const QVariant& var7, const QVariant& var8)
{
    if (!m_control || !function)
        return QVariant();
    const QVariant* const all[] = {&var1, &var2, &var3, &var4, &var5, &var6, &var7, &var8};
    int count = 0;
    // With var1 and var3 valid but var2 invalid, count stops at 1 and var3 is not passed.
    while (count < 8 && all[count]->isValid())
        ++count;
    return m_control->Invoke(function, oxsheet::SheetCallArgs(all, nullptr, count));
}

QVariant QAxBase::dynamicCall(const char* function, QList<QVariant>& vars)
{
    if (!m_control || !function)
        return QVariant();
    if (vars.size() > oxsheet::SheetCallArgs::MaxCount)
    {
        OXSHEET_WARN(
            QStringLiteral("%1: too many arguments (%2)").arg(QLatin1String(function)).arg(vars.size()));
        return QVariant();
    }
    // The pointers lead to the caller's own list elements, so what the control writes lands there.
    QVariant* places[oxsheet::SheetCallArgs::MaxCount] = {};
    for (int i = 0; i < vars.size(); ++i)
        places[i] = &vars[i];
    return m_control->Invoke(function, oxsheet::SheetCallArgs(places, places, vars.size()));
}

void QAxBase::attachControl(oxsheet::ISheetControl&) {}

void QAxBase::detachControl() {}

void QAxBase::forwardDynamicProperty(QObject& container, QEvent* event)
{
    if (!m_control || event->type() != QEvent::DynamicPropertyChange)
        return;
    const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
    // The event carries only the name, so the value is read back; a removed property arrives as an
    // invalid QVariant.
    m_control->SetProperty(name, container.property(name.constData()));
}
