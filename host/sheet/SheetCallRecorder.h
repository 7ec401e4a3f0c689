#pragma once

#include "OxSheetExport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QVariant>

#include <deque>
#include <vector>

namespace oxsheet
{

class SheetCallArgs;

// One request as a caller sent it: the raw signature text and the argument values.
struct RecordedCall
{
    QByteArray signature;
    QList<QVariant> arguments;
};

// The log and the script of a recording control: tests read what was sent and decide
// what each request answers. Signatures in the script match in their normal form.
class OXSHEET_EXPORT SheetCallRecorder
{
public:
    // The answer of every later request of this signature that no queued answer serves.
    void SetAnswer(const QByteArray& signature, const QVariant& answer);
    // The answer of the next request of this signature; references are written to the
    // request's reference parameters (list form), in order.
    void QueueAnswer(const QByteArray& signature, const QVariant& answer,
                     const QList<QVariant>& references = QList<QVariant>());

    // Records the request and answers it from the script (invalid QVariant when unscripted).
    QVariant Answer(const char* signature, const SheetCallArgs& args);
    void RecordProperty(const QByteArray& name, const QVariant& value);

    const std::vector<RecordedCall>& Calls() const { return m_calls; }
    // The raw signature texts of the recorded requests, in order.
    QList<QByteArray> Signatures() const;
    const QList<QPair<QByteArray, QVariant>>& Properties() const { return m_properties; }
    void ClearLog();

private:
    struct QueuedAnswer
    {
        QVariant answer;
        QList<QVariant> references;
    };

    static QByteArray Key(const char* signature);

    std::vector<RecordedCall> m_calls;
    QList<QPair<QByteArray, QVariant>> m_properties;
    QHash<QByteArray, QVariant> m_standingAnswers;
    QHash<QByteArray, std::deque<QueuedAnswer>> m_queuedAnswers;
};

} // namespace oxsheet
