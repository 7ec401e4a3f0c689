/*
 * Refers to an element by id alone, so it keeps nothing alive and may outlast the element.
 */
#pragma once

#include "IGraphicsNodeReference.h"

namespace tolv
{

class GraphicsNodeReference final : public IGraphicsNodeReference
{
public:
    explicit GraphicsNodeReference(const ElementId& elementId) : m_elementId(elementId) {}
    ElementId GetElementId() const override { return m_elementId; }

private:
    ElementId m_elementId;
};

} // namespace tolv
