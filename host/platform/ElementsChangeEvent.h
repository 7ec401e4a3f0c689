/*
 * Carries one change type, set when built and handed back as it was given.
 */
#pragma once

#include "IElementsChangeEvent.h"

namespace tolv
{

class ElementsChangeEvent final : public IElementsChangeEvent
{
public:
    explicit ElementsChangeEvent(int changeType) : m_changeType(changeType) {}
    int GetChangeType() const override { return m_changeType; }

private:
    int m_changeType;
};

} // namespace tolv
