/*
 * Appends little-endian records to a byte array. Begin writes the type and a blank length, the
 * value writers add data, and End fills the length in. Only one record can be open at a time,
 * since a single start position is kept.
 */
#include "BiffWriter.h"

#include <QtEndian>

#include <cstring>

namespace oxsheet
{

void BiffWriter::Begin(std::uint16_t type)
{
    m_recordStart = m_out.size();
    U16(type);
    U16(0);
}

void BiffWriter::End()
{
    // The length follows the 2-byte type and leaves out the 4 header bytes: 10 bytes since Begin
    // give 6.
    qToLittleEndian<std::uint16_t>(static_cast<std::uint16_t>(RecordSize()),
                                   m_out.data() + m_recordStart + 2);
}

void BiffWriter::Record(std::uint16_t type, const QByteArray& data)
{
    Begin(type);
    m_out.append(data);
    End();
}

void BiffWriter::U16(std::uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    m_out.append(bytes, 2);
}

void BiffWriter::U32(std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_out.append(bytes, 4);
}

void BiffWriter::F64(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    m_out.append(bytes, 8);
}

void BiffWriter::Utf16(const QChar* text, int length)
{
    for (int i = 0; i < length; ++i)
        U16(text[i].unicode());
}

void BiffWriter::ShortString(const QString& text)
{
    // One byte holds the length, so the text may have at most 255 characters.
    U8(static_cast<std::uint8_t>(text.size()));
    U8(0x01);
    Utf16(text.constData(), text.size());
}

void BiffWriter::PatchU32(int position, std::uint32_t value)
{
    qToLittleEndian(value, m_out.data() + position);
}

} // namespace oxsheet
