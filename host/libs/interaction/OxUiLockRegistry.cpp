/*
 * Counts the locks on each window part and enables its widgets only at depth zero. Attaching a
 * widget and changing a depth both end in ApplyEnabled.
 */
#include "OxUiLockRegistry.h"

#include "DebugMessageMgr.h"

namespace ox
{

OxUiLockRegistry* OxUiLockRegistry::Get()
{
    static OxUiLockRegistry instance;
    return &instance;
}

void OxUiLockRegistry::AttachWidget(int part, QWidget* widget)
{
    if (!widget)
        return;
    // The first use creates the part with depth 0, so locks may come before widgets; a widget
    // attached to a locked part is disabled at once.
    Part& entry = m_parts[part];
    entry.widgets.emplace_back(widget);
    ApplyEnabled(entry);
}

void OxUiLockRegistry::SetEnabled(int part, bool enable)
{
    // Two disables give depth 2; one enable leaves 1, still locked, and the next frees the part.
    Part& entry = m_parts[part];
    if (!enable)
        ++entry.depth;
    else if (entry.depth > 0)
        --entry.depth;
    else
    {
        TOLV_DEBUG_WARN(L"解锁的界面部分没有被锁定", L"ox", L"2024-01-01");
        return;
    }
    ApplyEnabled(entry);
}

int OxUiLockRegistry::GetLockDepth(int part) const
{
    auto it = m_parts.find(part);
    return it == m_parts.end() ? 0 : it->second.depth;
}

int OxUiLockRegistry::GetTotalLockDepth() const
{
    int total = 0;
    for (const auto& entry : m_parts)
        total += entry.second.depth;
    return total;
}

void OxUiLockRegistry::ApplyEnabled(Part& part)
{
    // A QPointer turns null when its widget is deleted, so dead widgets are skipped.
    for (const QPointer<QWidget>& widget : part.widgets)
        if (widget)
            widget->setEnabled(part.depth == 0);
}

} // namespace ox
