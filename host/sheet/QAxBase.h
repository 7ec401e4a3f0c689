#pragma once

#include "OxSheetExport.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QEvent;
class QObject;

namespace oxsheet
{
class ISheetControl;
}

// The part shared by the containers of a control: loading it by class identifier and
// calling it by signature text.
class OXSHEET_EXPORT QAxBase
{
public:
    QAxBase();
    virtual ~QAxBase();
    QAxBase(const QAxBase&) = delete;
    QAxBase& operator=(const QAxBase&) = delete;

    // Loads the control registered under the class identifier (braces optional, any case).
    // Unknown: false, and every later call answers an invalid QVariant.
    bool setControl(const QString& classId);
    QString control() const;
    void clear();
    bool isNull() const;

    // Value form: the arguments up to the first invalid QVariant are passed.
    QVariant dynamicCall(const char* function, const QVariant& var1 = QVariant(),
                         const QVariant& var2 = QVariant(), const QVariant& var3 = QVariant(),
                         const QVariant& var4 = QVariant(), const QVariant& var5 = QVariant(),
                         const QVariant& var6 = QVariant(), const QVariant& var7 = QVariant(),
                         const QVariant& var8 = QVariant());
    // List form: afterwards the list holds what the control wrote to reference parameters.
    QVariant dynamicCall(const char* function, QList<QVariant>& vars);

protected:
    // A container with a window shows the control's view in it.
    virtual void attachControl(oxsheet::ISheetControl& control);
    virtual void detachControl();
    // Hands a dynamic property set on the container on to the control; the caller's event
    // handling goes on either way.
    void forwardDynamicProperty(QObject& container, QEvent* event);

private:
    std::unique_ptr<oxsheet::ISheetControl> m_control;
    QString m_classId;
};
