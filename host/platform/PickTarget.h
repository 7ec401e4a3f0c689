/*
 * Holds one flag, off at first, that can be switched on but has no off switch.
 */
#pragma once

#include "IPickTarget.h"

namespace tolv
{

class PickTarget final : public IPickTarget
{
public:
    void EnableElementPicking() override { m_elementPicking = true; }
    bool IsElementPickingEnabled() const override { return m_elementPicking; }

private:
    bool m_elementPicking = false;
};

} // namespace tolv
