#pragma once

#include "RecordingSheetControl.h"
#include "RegisterSheetControls.h"
#include "SheetCallRecorder.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The requests a recording control received, one line each: the signature text exactly as
// sent, then the arguments with their types visible (1, 1.5d, true, "text", b"bytes").
namespace widgettest
{

inline QString ArgumentText(const QVariant& value)
{
    switch (static_cast<QMetaType::Type>(value.type()))
    {
    case QMetaType::Int:
        return QString::number(value.toInt());
    case QMetaType::Double:
        return QString::number(value.toDouble()) + QLatin1Char('d');
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QString:
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    case QMetaType::QByteArray:
        return QStringLiteral("b\"") + QString::fromUtf8(value.toByteArray()) + QLatin1Char('"');
    default:
        return QStringLiteral("?") + QString::fromLatin1(value.typeName());
    }
}

inline QStringList RequestLines(const oxsheet::SheetCallRecorder& recorder)
{
    QStringList lines;
    for (const oxsheet::RecordedCall& call : recorder.Calls())
    {
        QStringList arguments;
        for (const QVariant& argument : call.arguments)
            arguments << ArgumentText(argument);
        lines << QString::fromLatin1(call.signature) +
                     (arguments.isEmpty() ? QString() : QLatin1Char(' ') + arguments.join(QLatin1Char(',')));
    }
    return lines;
}

// Puts a recording control in place of the spreadsheet control while it lives.
class RecordingControlScope
{
public:
    RecordingControlScope()
    {
        oxsheet::RecordingSheetControl::RegisterAs(oxsheet::SpreadsheetControlClassId, recorder);
    }
    ~RecordingControlScope() { oxsheet::RegisterSheetControls(); }
    RecordingControlScope(const RecordingControlScope&) = delete;
    RecordingControlScope& operator=(const RecordingControlScope&) = delete;

    std::shared_ptr<oxsheet::SheetCallRecorder> recorder = std::make_shared<oxsheet::SheetCallRecorder>();
};

} // namespace widgettest
