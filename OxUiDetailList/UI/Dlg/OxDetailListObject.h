#pragma once

#include "QAxObject.h"
#include "UI/Dlg/OxDetailListControlWrappers.h"

namespace ox
{

// The spreadsheet control without a window, driven by the same requests as the widget.
class OxDetailListObject : public OxDetailListControlWrappers<OxDetailListObject, QAxObject>
{
public:
    explicit OxDetailListObject(QObject* pParent);
    ~OxDetailListObject() override;

    // Best sizes exactly as the control measures them.
    bool AutoFitRowsAndCols(int lastRow, int lastColumn, int firstRow, int firstColumn);
    // The cell's horizontal and vertical alignment flags, 0 for an axis without one.
    void GetCellAlignFlags(int column, int row, int sheet, int& horizontal, int& vertical);
    // A flag of one axis keeps the cell's flag of the other.
    QVariant SetCellAlign(int column, int row, int sheet, int alignment);
};

} // namespace ox
