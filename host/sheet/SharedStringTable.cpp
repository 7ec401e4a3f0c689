#include "SharedStringTable.h"

#include <algorithm>

namespace oxsheet
{

namespace
{

constexpr std::uint16_t SstRecord = 0x00FC;
constexpr std::uint16_t ContinueRecord = 0x003C;
constexpr std::uint16_t ExtSstRecord = 0x00FF;
constexpr std::uint8_t Utf16Flag = 0x01;
constexpr int StringHeader = 3; // character count and flags
constexpr int MaxBuckets = 128;

// UTF-16 units of the first character: two for a surrogate pair.
int LeadingCharacterUnits(const QChar* text, int length)
{
    if (length == 0)
        return 0;
    return length > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
}

// The units of text that fit in room without parting a surrogate pair: readers decode each
// record on its own and reject (or cut) a string whose pair is split.
int UnitsThatFit(const QChar* text, int length, int room)
{
    int count = std::min(room, length);
    if (count > 0 && count < length && text[count - 1].isHighSurrogate() && text[count].isLowSurrogate())
        --count;
    return count;
}

} // namespace

int SharedStringTable::Add(const QString& text)
{
    ++m_references;
    const auto found = m_indexes.constFind(text);
    if (found != m_indexes.constEnd())
        return found.value();
    const int index = m_strings.size();
    m_indexes.insert(text, index);
    m_strings.append(text);
    return index;
}

void SharedStringTable::Write(BiffWriter& writer) const
{
    QVector<Bucket> buckets;
    const int perBucket = StringsPerBucket();
    writer.Begin(SstRecord);
    writer.U32(static_cast<std::uint32_t>(m_references));
    writer.U32(static_cast<std::uint32_t>(m_strings.size()));
    for (int i = 0; i < m_strings.size(); ++i)
    {
        // A string's header and its first character stay in one record.
        const int needed =
            StringHeader + 2 * LeadingCharacterUnits(m_strings[i].constData(), m_strings[i].size());
        if (writer.RecordSize() + needed > BiffWriter::MaxRecordData)
        {
            writer.End();
            writer.Begin(ContinueRecord);
        }
        if (i % perBucket == 0)
            buckets.append(Bucket{writer.Position(), writer.RecordSize() + 4});
        WriteString(writer, m_strings[i]);
    }
    writer.End();
    WriteExtSst(writer, buckets);
}

int SharedStringTable::StringsPerBucket() const
{
    return std::max(8, (m_strings.size() + MaxBuckets - 1) / MaxBuckets);
}

void SharedStringTable::WriteString(BiffWriter& writer, const QString& text) const
{
    writer.U16(static_cast<std::uint16_t>(text.size()));
    writer.U8(Utf16Flag);
    const QChar* next = text.constData();
    int left = text.size();
    while (left > 0)
    {
        int count = UnitsThatFit(next, left, (BiffWriter::MaxRecordData - writer.RecordSize()) / 2);
        if (count == 0)
        {
            // The rest goes on in a CONTINUE record, which repeats the flags first.
            writer.End();
            writer.Begin(ContinueRecord);
            writer.U8(Utf16Flag);
            count = UnitsThatFit(next, left, (BiffWriter::MaxRecordData - 1) / 2);
        }
        writer.Utf16(next, count);
        next += count;
        left -= count;
    }
}

void SharedStringTable::WriteExtSst(BiffWriter& writer, const QVector<Bucket>& buckets) const
{
    writer.Begin(ExtSstRecord);
    writer.U16(static_cast<std::uint16_t>(StringsPerBucket()));
    for (const Bucket& bucket : buckets)
    {
        writer.U32(static_cast<std::uint32_t>(bucket.streamPosition));
        writer.U16(static_cast<std::uint16_t>(bucket.recordOffset));
        writer.U16(0);
    }
    writer.End();
}

} // namespace oxsheet
