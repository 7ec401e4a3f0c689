#pragma once

#include "OxDetailListValueStorageType.h"

#include <string>

namespace ox
{

// One cell of a generated table. Rows and columns are 1-based and inclusive; a cell that
// covers several rows or columns is merged over them.
struct OxDetailListTableCellInfo
{
    std::wstring text;
    OxDetailListValueStorageType valueType = OxDetailListValueStorageTypes::Text;
    int rowKind = -1;
    int sourceKind = -1;
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
    int layoutValue1 = 4;
    int alignment = 36;
    int layoutValue2 = 2;
    int layoutValue3 = 0;
    int layoutValue4 = 0;
    int layoutValue5 = 1;
};

} // namespace ox
