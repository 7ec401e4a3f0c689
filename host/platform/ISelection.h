/*
 * Holds the selected elements as node references that the selection owns and shows by const
 * reference.
 */
#pragma once

#include "ElementId.h"
#include "IGraphicsNodeReference.h"
#include "OwnerPtr.h"
#include "PlatformExport.h"

#include <vector>

namespace tolv
{

// The current selection of the application, in selection order.
class TOLV_PLATFORM_EXPORT ISelection
{
public:
    static ISelection* Get();

    // The answer is the live list: SetSelectedElements and Clear destroy the nodes a caller still
    // looks at.
    const std::vector<OwnerPtr<IGraphicsNodeReference>>& GetGraphicsNodeReferences() const { return m_nodes; }
    void SetSelectedElements(const std::vector<ElementId>& elementIds);
    void Clear() { m_nodes.clear(); }

private:
    ISelection() = default;
    std::vector<OwnerPtr<IGraphicsNodeReference>> m_nodes;
};

} // namespace tolv
