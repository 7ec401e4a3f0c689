#pragma once

#include "SheetCell.h"

#include <QString>

namespace oxsheet
{

// The text of a cell as entered: its text, or its number written out.
QString EnteredText(const SheetCell& cell);
// The text of a cell as shown: numbers of a date-styled cell read as dates.
QString ShownText(const SheetCell& cell);

} // namespace oxsheet
