/*
 * Carries a QObject pointer, which it does not own, to journal receivers wrapped in an Any.
 */
#pragma once

#include "IJournalUiObject.h"

namespace tolv
{

class JournalUiObject final : public IJournalUiObject
{
public:
    explicit JournalUiObject(QObject* object) : m_object(object) {}
    Any GetUiObject() const override { return Any(m_object); }

private:
    QObject* m_object;
};

} // namespace tolv
