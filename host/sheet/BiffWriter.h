#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace oxsheet
{

// Writes BIFF8 records (type, length, data; little-endian) into a byte stream.
class BiffWriter
{
public:
    // The most data one record may carry; longer content goes on in CONTINUE records.
    static constexpr int MaxRecordData = 8224;

    explicit BiffWriter(QByteArray& out) : m_out(out) {}

    int Position() const { return m_out.size(); }
    // Bytes of data written into the open record so far.
    int RecordSize() const { return m_out.size() - m_recordStart - 4; }

    void Begin(std::uint16_t type);
    void End();
    // A record whose data the caller has ready.
    void Record(std::uint16_t type, const QByteArray& data);

    void U8(std::uint8_t value) { m_out.append(static_cast<char>(value)); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void F64(double value);
    void Utf16(const QChar* text, int length);
    // A short Unicode string: 1-byte length, flags (UTF-16), characters.
    void ShortString(const QString& text);
    void PatchU32(int position, std::uint32_t value);

private:
    QByteArray& m_out;
    int m_recordStart = 0;
};

} // namespace oxsheet
