/*
 * Combines QAxBase, which loads and calls the control, with QObject, which moc needs as first base
 * and which delivers property events.
 */
#pragma once

#include "OxSheetExport.h"
#include "QAxBase.h"

#include <QObject>

// A windowless container of a control.
class OXSHEET_EXPORT QAxObject : public QObject, public QAxBase
{
    Q_OBJECT

public:
    explicit QAxObject(QObject* parent = nullptr);
    explicit QAxObject(const QString& classId, QObject* parent = nullptr);
    ~QAxObject() override;

protected:
    bool event(QEvent* event) override;
};
