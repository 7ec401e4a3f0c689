#pragma once

#include <QTableView>

namespace oxsheet
{

class SheetControl;
class SheetTableModel;
struct CellRange;

// The control's window: the current sheet in a table view with its merges, sizes, grid
// lines and selection, and the user's copy, cut, paste, undo and redo keys.
class SheetView : public QTableView
{
    Q_OBJECT

public:
    SheetView(SheetControl& control, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The table, then the cell borders over it and its grid lines.
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyLayout();
    void ApplySizes();
    void ApplySelection();
    void TakeSelection();
    bool SelectedRange(CellRange& range) const;
    bool IsEditable(const CellRange& range) const;
    // Runs a user edit when the workbook allows it (and every cell of range, when given,
    // is editable), then lets the view catch up.
    template <typename Edit> void UserEdit(const CellRange* range, Edit edit);

    SheetControl& m_control;
    SheetTableModel* m_model;
    bool m_applying = false;
};

} // namespace oxsheet
