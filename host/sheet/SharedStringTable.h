#pragma once

#include "BiffWriter.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace oxsheet
{

// The workbook's shared strings (SST): every text cell refers to one by index.
class SharedStringTable
{
public:
    // The index of the text, added on first use; every call counts one reference.
    int Add(const QString& text);
    int UniqueCount() const { return m_strings.size(); }

    // SST, split over CONTINUE records where it outgrows one record, then EXTSST.
    void Write(BiffWriter& writer) const;

private:
    struct Bucket
    {
        int streamPosition;
        int recordOffset;
    };

    int StringsPerBucket() const;
    void WriteString(BiffWriter& writer, const QString& text) const;
    void WriteExtSst(BiffWriter& writer, const QVector<Bucket>& buckets) const;

    QHash<QString, int> m_indexes;
    QVector<QString> m_strings;
    int m_references = 0;
};

} // namespace oxsheet
