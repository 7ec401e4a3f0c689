#include "SheetCallArgs.h"

namespace oxsheet
{

SheetCallArgs::SheetCallArgs(const QVariant* const* values, QVariant* const* references, int count)
    : m_values(values), m_references(references), m_count(count)
{
}

int SheetCallArgs::Int(int index) const
{
    return Value(index).toInt();
}

double SheetCallArgs::Double(int index) const
{
    return Value(index).toDouble();
}

bool SheetCallArgs::Bool(int index) const
{
    return Value(index).toBool();
}

QString SheetCallArgs::Text(int index) const
{
    const QVariant& value = Value(index);
    if (value.userType() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

void SheetCallArgs::SetReference(int index, const QVariant& value) const
{
    if (m_references && m_references[index])
        *m_references[index] = value;
}

} // namespace oxsheet
