/*
 * Logs each request with its raw signature and a copy of its arguments, then answers it from the
 * script. Queued answers are used up first, in order, and the standing answer serves once they run
 * out. Script entries are stored and looked up under the same normalised key.
 */
#include "SheetCallRecorder.h"

#include "SheetCallArgs.h"
#include "SheetSignature.h"

namespace oxsheet
{

void SheetCallRecorder::SetAnswer(const QByteArray& signature, const QVariant& answer)
{
    m_standingAnswers.insert(Key(signature.constData()), answer);
}

void SheetCallRecorder::QueueAnswer(const QByteArray& signature, const QVariant& answer,
                                    const QList<QVariant>& references)
{
    m_queuedAnswers[Key(signature.constData())].push_back(QueuedAnswer{answer, references});
}

QVariant SheetCallRecorder::Answer(const char* signature, const SheetCallArgs& args)
{
    RecordedCall call{QByteArray(signature), {}};
    for (int i = 0; i < args.Count(); ++i)
        call.arguments.append(args.Value(i));
    m_calls.push_back(call);

    const QByteArray key = Key(signature);
    auto queued = m_queuedAnswers.find(key);
    // A queue that has been used up stays in the hash, so an empty one must count as none.
    if (queued == m_queuedAnswers.end() || queued->empty())
        return m_standingAnswers.value(key);
    // This has to be a copy, because pop_front destroys the element.
    const QueuedAnswer next = queued->front();
    queued->pop_front();
    // Entry i goes to argument i, and surplus entries are dropped.
    for (int i = 0; i < next.references.size() && i < args.Count(); ++i)
        args.SetReference(i, next.references[i]);
    return next.answer;
}

void SheetCallRecorder::RecordProperty(const QByteArray& name, const QVariant& value)
{
    m_properties.append(qMakePair(name, value));
}

QList<QByteArray> SheetCallRecorder::Signatures() const
{
    QList<QByteArray> signatures;
    for (const RecordedCall& call : m_calls)
        signatures.append(call.signature);
    return signatures;
}

void SheetCallRecorder::ClearLog()
{
    m_calls.clear();
    m_properties.clear();
}

QByteArray SheetCallRecorder::Key(const char* signature)
{
    const SheetSignature normal(signature);
    return QByteArray(normal.Text().data(), static_cast<int>(normal.Text().size()));
}

} // namespace oxsheet
