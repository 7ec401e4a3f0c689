/*
 * Gives the registry a factory that makes a new SheetControl on each call, so containers do not
 * share one.
 */
#include "RegisterSheetControls.h"

#include "SheetControl.h"
#include "SheetControlRegistry.h"

namespace oxsheet
{

const QString SpreadsheetControlClassId = QStringLiteral("01E85C96-0576-423C-AA35-4DE078412088");

void RegisterSheetControls()
{
    SheetControlRegistry::Get().Register(SpreadsheetControlClassId,
                                         []() { return std::make_unique<SheetControl>(); });
}

} // namespace oxsheet
