#pragma once

#include "OxSheetExport.h"

#include <QString>
#include <QVariant>

namespace oxsheet
{

// The arguments of one request to a control, without copies: the caller's values and,
// for the list form of the call, the places where reference parameters are written back.
class OXSHEET_EXPORT SheetCallArgs
{
public:
    static constexpr int MaxCount = 16;

    // values[i] is read; references[i], when given, receives what the control writes back.
    SheetCallArgs(const QVariant* const* values, QVariant* const* references, int count)
        : m_values(values), m_references(references), m_count(count)
    {
    }

    int Count() const { return m_count; }
    const QVariant& Value(int index) const { return *m_values[index]; }

    // Nearly every argument arrives as exactly its parameter's type: read in place, without
    // Qt's conversion, which answers the same for these.
    int Int(int index) const
    {
        const QVariant::Private& value = Value(index).data_ptr();
        return value.type == QMetaType::Int ? value.data.i : Value(index).toInt();
    }
    double Double(int index) const
    {
        const QVariant::Private& value = Value(index).data_ptr();
        return value.type == QMetaType::Double ? value.data.d : Value(index).toDouble();
    }
    bool Bool(int index) const
    {
        const QVariant::Private& value = Value(index).data_ptr();
        return value.type == QMetaType::Bool ? value.data.b : Value(index).toBool();
    }
    // The argument's type id (QVariant::userType), read in place.
    int TypeOf(int index) const { return static_cast<int>(Value(index).data_ptr().type); }
    // Text arguments arrive as QString or, for char* parameters, as 8-bit UTF-8 bytes.
    QString Text(int index) const;

    // Writes a reference parameter back; the value form of the call has no place for it.
    void SetReference(int index, const QVariant& value) const;

private:
    const QVariant* const* m_values;
    QVariant* const* m_references;
    int m_count;
};

} // namespace oxsheet
