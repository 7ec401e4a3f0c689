#pragma once

#include "CellRange.h"
#include "SheetCell.h"

#include <deque>
#include <vector>

namespace oxsheet
{

// The cells of a range of one sheet at one moment.
struct CellsSnapshot
{
    int sheet = 0;
    CellRange range;
    std::vector<SheetCell> cells;
};

// One user edit: the cells it touched before and after.
struct UndoStep
{
    CellsSnapshot before;
    CellsSnapshot after;
};

// The user's edits that can be undone and redone.
class UndoHistory
{
public:
    static constexpr int MaxSteps = 100;

    bool IsEnabled() const { return m_enabled; }
    // Disabling also discards what was recorded.
    void SetEnabled(bool enabled);
    // A new edit; it ends what could be redone.
    void Record(UndoStep step);
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // The step to undo, moved to the redo side (and back for TakeRedo).
    UndoStep TakeUndo();
    UndoStep TakeRedo();
    void Discard();

private:
    bool m_enabled = true;
    std::deque<UndoStep> m_undo;
    std::vector<UndoStep> m_redo;
};

} // namespace oxsheet
