/*
 * Keeps two stacks of steps; undoing or redoing moves a step from one to the other.
 */
#include "UndoHistory.h"

namespace oxsheet
{

void UndoHistory::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled)
        Discard();
}

void UndoHistory::Record(UndoStep step)
{
    if (!m_enabled)
        return;
    // A new edit makes the undone steps unusable, since they build on a state that is gone.
    m_redo.clear();
    m_undo.push_back(std::move(step));
    if (m_undo.size() > MaxSteps)
        m_undo.pop_front();
}

// The caller must make sure there is a step to take; an empty stack is not checked.
UndoStep UndoHistory::TakeUndo()
{
    UndoStep step = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back(step);
    return step;
}

UndoStep UndoHistory::TakeRedo()
{
    UndoStep step = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back(step);
    return step;
}

void UndoHistory::Discard()
{
    m_undo.clear();
    m_redo.clear();
}

} // namespace oxsheet
