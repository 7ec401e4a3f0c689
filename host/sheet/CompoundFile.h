#pragma once

#include <QByteArray>
#include <QString>

namespace oxsheet
{

// A compound file (version 3, 512-byte sectors) holding one stream under the root
// storage. Streams shorter than the 4096-byte cutoff would belong in the mini stream;
// they are padded to the cutoff instead, which readers skip as data after the end.
class CompoundFile
{
public:
    static constexpr int SectorSize = 512;
    static constexpr int MiniStreamCutoff = 4096;

    static QByteArray Wrap(const QString& streamName, QByteArray stream);
};

} // namespace oxsheet
