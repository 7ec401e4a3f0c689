/*
 * Holds the formatting part of a table cell as a value that can be compared and shared. Equality
 * tells whether two cells can use the same style, and ApplyTo writes the style back into a full
 * cell. The defaults equal those of OxDetailListDisplayCellInfo.
 */
#pragma once

#include "OxDetailListTableCellInfo.h"

namespace ox
{

// Everything of a table cell but its text and place; many cells share one.
struct OxDetailListCellStyle
{
    OxDetailListValueStorageType valueType = OxDetailListValueStorageTypes::Text;
    int rowKind = -1;
    int sourceKind = -1;
    int layoutValue1 = 4;
    int alignment = 36;
    int layoutValue2 = 2;
    int layoutValue3 = 0;
    int layoutValue4 = 0;
    int layoutValue5 = 1;

    // A new field must be added here and in ApplyTo; left out here, cells that differ in it would
    // count as having one style.
    bool operator==(const OxDetailListCellStyle& other) const
    {
        return valueType == other.valueType && rowKind == other.rowKind && sourceKind == other.sourceKind &&
               layoutValue1 == other.layoutValue1 && alignment == other.alignment &&
               layoutValue2 == other.layoutValue2 && layoutValue3 == other.layoutValue3 &&
               layoutValue4 == other.layoutValue4 && layoutValue5 == other.layoutValue5;
    }

    // Overwrites the style fields only; the cell's other members keep their values.
    void ApplyTo(OxDetailListTableCellInfo& cell) const
    {
        cell.valueType = valueType;
        cell.rowKind = rowKind;
        cell.sourceKind = sourceKind;
        cell.layoutValue1 = layoutValue1;
        cell.alignment = alignment;
        cell.layoutValue2 = layoutValue2;
        cell.layoutValue3 = layoutValue3;
        cell.layoutValue4 = layoutValue4;
        cell.layoutValue5 = layoutValue5;
    }
};

} // namespace ox
