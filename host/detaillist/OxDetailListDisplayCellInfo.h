#pragma once

#include "OxDetailListValueStorageType.h"

#include <string>

namespace ox
{

// Row kinds of a cell.
struct OxDetailListRowKinds
{
    static constexpr int Head = 0;
    static constexpr int Body = 1;
    static constexpr int Total = 2;
};

// Where a cell's text comes from.
struct OxDetailListSourceKinds
{
    static constexpr int Literal = 0;
    static constexpr int KeyValue = 1;
    static constexpr int Formula = 2;
    static constexpr int SerialNumber = 3;
};

// One cell of a template's layout: a title or header cell, the pattern of a column's body
// cells, or a cell of the total row. Rows and columns are 1-based and inclusive.
struct OxDetailListDisplayCellInfo
{
    // The key that names the table itself in a title cell.
    static constexpr const wchar_t* TableNameKey = L"DetailListTableName";

    std::wstring key;
    std::wstring text;
    std::wstring extraText;
    OxDetailListValueStorageType valueType = OxDetailListValueStorageTypes::Text;
    int rowKind = -1;
    int sourceKind = -1;
    int sumFlag = 0;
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

    bool operator==(const OxDetailListDisplayCellInfo& other) const;
    bool operator!=(const OxDetailListDisplayCellInfo& other) const { return !(*this == other); }
};

} // namespace ox
