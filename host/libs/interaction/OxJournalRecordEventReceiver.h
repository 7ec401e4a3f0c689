#pragma once

#include "IJournalRecordEventReceiver.h"
#include "OxLibExport.h"

namespace ox
{

// Base of the add-ins' journal filters. It keeps out of the journal every control that
// carries the dynamic property kIgnoreProperty set to true; derived filters add their own.
class OX_LIB_EXPORT OxJournalRecordEventReceiver : public tolv::IJournalRecordEventReceiver
{
public:
    static constexpr const char* kIgnoreProperty = "oxJournalIgnore";

    bool ShouldIgnoreRecordQWidget(const tolv::IJournalUiObject* pUiObject) const override;
};

} // namespace ox
