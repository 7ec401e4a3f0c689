/*
 * Runs the spreadsheet control as a plain ActiveX object and lets one axis of a cell's alignment
 * change without the other. SetCellAlign reads the present alignment, has GetCellAlignFlags split
 * it, and sends the new sum.
 */
#include "OxDetailListObject.h"

#include <algorithm>
#include <array>

namespace ox
{

namespace
{

const QString DetailListControlClsid = QStringLiteral("01E85C96-0576-423C-AA35-4DE078412088");

// The flags of both lists are distinct powers of two, so a sum of one from each list stands for
// exactly one pair.
constexpr std::array<int, 4> HorizontalAlignFlags{1, 2, 4, 64};
constexpr std::array<int, 4> VerticalAlignFlags{8, 16, 32, 128};

bool IsOneOf(const std::array<int, 4>& flags, int value)
{
    return std::find(flags.begin(), flags.end(), value) != flags.end();
}

} // namespace

OxDetailListObject::OxDetailListObject(QObject* pParent) : OxDetailListControlWrappers(pParent)
{
    setControl(DetailListControlClsid);
    Send("LocalizeControl(int)", 2052);
}

OxDetailListObject::~OxDetailListObject() = default;

bool OxDetailListObject::AutoFitRowsAndCols(int lastRow, int lastColumn, int firstRow, int firstColumn)
{
    return FitRowsAndCols(lastRow, lastColumn, firstRow, firstColumn, 0);
}

void OxDetailListObject::GetCellAlignFlags(int column, int row, int sheet, int& horizontal, int& vertical)
{
    horizontal = 0;
    vertical = 0;
    const int alignment = GetCellAlign(column, row, sheet);
    // Tries each flag alone and each pair. 36 matches 4 + 32 and gives horizontal 4, vertical 32;
    // 8 gives 0 and 8. A value that fits nothing leaves both at 0.
    for (int h : HorizontalAlignFlags)
    {
        if (alignment == h)
        {
            horizontal = h;
            return;
        }
        for (int v : VerticalAlignFlags)
        {
            if (alignment == v || alignment == h + v)
            {
                horizontal = alignment == v ? 0 : h;
                vertical = v;
                return;
            }
        }
    }
}

QVariant OxDetailListObject::SetCellAlign(int column, int row, int sheet, int alignment)
{
    int horizontal = 0;
    int vertical = 0;
    GetCellAlignFlags(column, row, sheet, horizontal, vertical);
    // On a cell with 36, flag 2 sends 2 + 32 = 34, and flag 16 sends 4 + 16 = 20. Any value that
    // is not a single flag replaces the whole alignment.
    if (IsOneOf(HorizontalAlignFlags, alignment))
        return SendCellAlign(column, row, sheet, alignment + vertical);
    if (IsOneOf(VerticalAlignFlags, alignment))
        return SendCellAlign(column, row, sheet, horizontal + alignment);
    return SendCellAlign(column, row, sheet, alignment);
}

} // namespace ox
