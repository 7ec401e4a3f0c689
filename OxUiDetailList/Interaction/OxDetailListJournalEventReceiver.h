#pragma once

#include "OxJournalRecordEventReceiver.h"

namespace ox
{

// Keeps the row widgets of the chosen-column list out of the host's journal.
class OxDetailListJournalEventReceiver : public OxJournalRecordEventReceiver
{
public:
    bool ShouldIgnoreRecordQWidget(const tolv::IJournalUiObject* pUiObject) const override;
};

} // namespace ox
