#pragma once

#include "OxSheetExport.h"

#include <QString>

namespace oxsheet
{

// The class identifier of the spreadsheet control.
OXSHEET_EXPORT extern const QString SpreadsheetControlClassId;

// Registers the spreadsheet control under its class identifier, as installing it would;
// the application does this at start-up, tests in their set-up.
OXSHEET_EXPORT void RegisterSheetControls();

} // namespace oxsheet
