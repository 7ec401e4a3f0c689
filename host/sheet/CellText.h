#pragma once

#include "SheetCell.h"

#include <QString>

namespace oxsheet
{

// A text that is a plain decimal number (an optional minus, digits without a leading zero,
// optional decimals) of at most 15 digits, which a number shows again exactly: its value
// and its decimals. False for any other text.
bool ReadEnteredNumber(const QString& text, double& number, int& decimals);
// The text of a cell as entered: its text, or its number written out.
QString EnteredText(const SheetCell& cell);
// The text of a cell as shown: numbers of a date-styled cell read as dates.
QString ShownText(const SheetCell& cell);
// The same without a copy: the cell's own text where it shows that, else made written out.
const QString& ShownText(const SheetCell& cell, QString& made);

} // namespace oxsheet
