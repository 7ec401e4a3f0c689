/*
 * Reads a request argument as text and writes results back through the caller's reference
 * pointers, ignoring those without a place to go.
 */
#include "SheetCallArgs.h"

namespace oxsheet
{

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
