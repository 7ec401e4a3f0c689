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

} // namespace oxsheet
