/*
 * Wraps one stream in a compound file, the sector-based container of older Office documents.
 * Layout first settles how many sectors of each kind are needed; the header, directory and tables
 * then take their sector numbers from it. Wrap writes the parts in the order Layout numbers them:
 * data, directory, FAT, DIFAT. Changing that order in one place only would make the numbers point
 * at the wrong sectors.
 */
#include "CompoundFile.h"

#include <QtEndian>

#include <vector>

namespace oxsheet
{

namespace
{

constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSector = 0xFFFFFFFD;
constexpr quint32 DifatSector = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;
constexpr int EntriesPerSector = CompoundFile::SectorSize / 4;
constexpr int HeaderDifatEntries = 109;
constexpr int DirectoryEntrySize = 128;

int SectorsFor(int bytes)
{
    return (bytes + CompoundFile::SectorSize - 1) / CompoundFile::SectorSize;
}

// Sector counts of the file: data, one directory sector, FAT and DIFAT sectors, each FAT
// sector mapping 128 sectors (its own kind included).
struct Layout
{
    int dataSectors = 0;
    int fatSectors = 0;
    int difatSectors = 0;

    // The FAT maps its own sectors too, so its size depends on itself. Starting from zero, the
    // counts only grow until a pass changes nothing. For 10000 bytes there are 20 data sectors;
    // the first pass finds 1 FAT sector for 21 sectors, and the second confirms it for 22.
    explicit Layout(int streamBytes) : dataSectors(SectorsFor(streamBytes))
    {
        for (;;)
        {
            const int total = dataSectors + 1 + fatSectors + difatSectors;
            const int fat = (total + EntriesPerSector - 1) / EntriesPerSector;
            // The header lists the first 109 FAT sectors; each DIFAT sector lists 127 more and
            // uses its last entry as a link. So 110 FAT sectors need one DIFAT sector, and 237
            // need two.
            const int difat = fat > HeaderDifatEntries ? (fat - HeaderDifatEntries + 126) / 127 : 0;
            if (fat == fatSectors && difat == difatSectors)
                return;
            fatSectors = fat;
            difatSectors = difat;
        }
    }
    int DirectorySector() const { return dataSectors; }
    int FirstFatSector() const { return dataSectors + 1; }
    int FirstDifatSector() const { return FirstFatSector() + fatSectors; }
    int TotalSectors() const { return FirstDifatSector() + difatSectors; }
};

class SectorBytes
{
public:
    explicit SectorBytes(QByteArray& out) : m_out(out) {}
    void U8(quint8 value) { m_out.append(static_cast<char>(value)); }
    void U16(quint16 value)
    {
        char bytes[2];
        qToLittleEndian(value, bytes);
        m_out.append(bytes, 2);
    }
    void U32(quint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        m_out.append(bytes, 4);
    }
    void Zeros(int count) { m_out.append(count, '\0'); }

private:
    QByteArray& m_out;
};

void WriteHeader(SectorBytes& out, const Layout& layout)
{
    const unsigned char signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (unsigned char byte : signature)
        out.U8(byte);
    out.Zeros(16);   // class id
    out.U16(0x003E); // minor version
    out.U16(0x0003); // major version: 512-byte sectors
    out.U16(0xFFFE); // little-endian
    out.U16(9);      // sector shift
    out.U16(6);      // mini sector shift
    out.Zeros(6);
    out.U32(0); // directory sectors (always 0 in version 3)
    out.U32(static_cast<quint32>(layout.fatSectors));
    out.U32(static_cast<quint32>(layout.DirectorySector()));
    out.U32(0); // transaction signature
    out.U32(CompoundFile::MiniStreamCutoff);
    out.U32(EndOfChain); // no mini FAT
    out.U32(0);
    out.U32(layout.difatSectors ? static_cast<quint32>(layout.FirstDifatSector()) : EndOfChain);
    out.U32(static_cast<quint32>(layout.difatSectors));
    // The fields above take 76 bytes, and 109 entries of 4 bytes fill the header to exactly 512.
    for (int i = 0; i < HeaderDifatEntries; ++i)
        out.U32(i < layout.fatSectors ? static_cast<quint32>(layout.FirstFatSector() + i) : FreeSector);
}

// Each entry must come to 128 bytes. The name takes 32 UTF-16 units including its closing zero, so
// it may have at most 31 characters.
void WriteDirectoryEntry(SectorBytes& out, const QString& name, quint8 type, quint32 child, quint32 start,
                         quint32 size)
{
    for (int i = 0; i < 32; ++i)
        out.U16(i < name.size() ? name[i].unicode() : 0);
    // The length is in bytes and counts the closing zero: "Root Entry" gives (10 + 1) * 2 = 22. An
    // unused entry has 0.
    out.U16(name.isEmpty() ? 0 : static_cast<quint16>((name.size() + 1) * 2));
    out.U8(type);
    out.U8(1); // black
    out.U32(NoStream);
    out.U32(NoStream);
    out.U32(child);
    out.Zeros(16 + 4 + 8 + 8); // class id, state bits, creation and modification times
    out.U32(start);
    out.U32(size);
    out.U32(0);
}

void WriteDirectory(SectorBytes& out, const QString& streamName, quint32 streamSize)
{
    // The root's child is entry 1, the stream written next; that stream starts at sector 0, where
    // the data begins.
    WriteDirectoryEntry(out, QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    WriteDirectoryEntry(out, streamName, 2, NoStream, 0, streamSize);
    // Unused entries fill the sector, so the FAT that follows starts on a sector boundary.
    for (int i = 2; i < CompoundFile::SectorSize / DirectoryEntrySize; ++i)
        WriteDirectoryEntry(out, QString(), 0, NoStream, 0, 0);
}

std::vector<quint32> FatEntries(const Layout& layout)
{
    // Entries past the last sector keep the free mark, which also fills up the final FAT sector.
    std::vector<quint32> fat(static_cast<std::size_t>(layout.fatSectors) * EntriesPerSector, FreeSector);
    // Each entry names the sector that follows: three data sectors give 1, 2 and the end mark.
    for (int i = 0; i < layout.dataSectors; ++i)
        fat[i] = i + 1 < layout.dataSectors ? static_cast<quint32>(i + 1) : EndOfChain;
    fat[layout.DirectorySector()] = EndOfChain;
    for (int i = 0; i < layout.fatSectors; ++i)
        fat[layout.FirstFatSector() + i] = FatSector;
    for (int i = 0; i < layout.difatSectors; ++i)
        fat[layout.FirstDifatSector() + i] = DifatSector;
    return fat;
}

// Continues the list of FAT sectors where the header stops, and writes nothing when the header
// holds them all.
void WriteDifat(SectorBytes& out, const Layout& layout)
{
    int fatIndex = HeaderDifatEntries;
    for (int sector = 0; sector < layout.difatSectors; ++sector)
    {
        for (int i = 0; i < EntriesPerSector - 1; ++i, ++fatIndex)
            out.U32(fatIndex < layout.fatSectors ? static_cast<quint32>(layout.FirstFatSector() + fatIndex)
                                                 : FreeSector);
        const bool last = sector + 1 == layout.difatSectors;
        out.U32(last ? EndOfChain : static_cast<quint32>(layout.FirstDifatSector() + sector + 1));
    }
}

} // namespace

QByteArray CompoundFile::Wrap(const QString& streamName, QByteArray stream)
{
    // A stream below the cutoff would belong in a mini stream, which this file does not have.
    // Zeros bring it up to the cutoff, and the directory then records the padded size.
    if (stream.size() < MiniStreamCutoff)
        stream.append(MiniStreamCutoff - stream.size(), '\0');
    const Layout layout(stream.size());
    QByteArray file;
    // The extra sector is the header, which has no number: sector n starts at (n + 1) *
    // SectorSize.
    file.reserve((layout.TotalSectors() + 1) * SectorSize);
    SectorBytes out(file);
    WriteHeader(out, layout);
    file.append(stream);
    // Fills the last data sector, so the directory starts on a boundary; these zeros are not
    // counted in the stream's size.
    file.append(layout.dataSectors * SectorSize - stream.size(), '\0');
    WriteDirectory(out, streamName, static_cast<quint32>(stream.size()));
    for (quint32 entry : FatEntries(layout))
        out.U32(entry);
    WriteDifat(out, layout);
    return file;
}

} // namespace oxsheet
