/*
 * Keeps one selection for the whole process and rebuilds its nodes from the element ids it is
 * given.
 */
#include "ISelection.h"

namespace tolv
{

ISelection* ISelection::Get()
{
    static ISelection selection;
    return &selection;
}

void ISelection::SetSelectedElements(const std::vector<ElementId>& elementIds)
{
    m_nodes.clear();
    for (const ElementId& id : elementIds)
        m_nodes.push_back(IGraphicsNodeReference::Create(id));
}

} // namespace tolv
