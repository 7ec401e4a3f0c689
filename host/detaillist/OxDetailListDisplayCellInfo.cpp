/*
 * Compares two cells through tuples of references built by Fields, so no string is copied. A field
 * added to the struct counts in equality only once it is listed in Fields.
 */
#include "OxDetailListDisplayCellInfo.h"

#include <tuple>

namespace ox
{

namespace
{
auto Fields(const OxDetailListDisplayCellInfo& c)
{
    return std::tie(c.key, c.text, c.extraText, c.valueType, c.rowKind, c.sourceKind, c.sumFlag, c.firstRow,
                    c.lastRow, c.firstColumn, c.lastColumn, c.layoutValue1, c.alignment, c.layoutValue2,
                    c.layoutValue3, c.layoutValue4, c.layoutValue5);
}
} // namespace

bool OxDetailListDisplayCellInfo::operator==(const OxDetailListDisplayCellInfo& other) const
{
    return Fields(*this) == Fields(other);
}

} // namespace ox
