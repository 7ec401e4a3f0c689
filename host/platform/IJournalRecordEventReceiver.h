#pragma once

#include "PlatformExport.h"

namespace tolv
{

class IJournalUiObject;

// Lets a module keep its own widgets and events out of the journal. Every answer defaults to false.
class TOLV_PLATFORM_EXPORT IJournalRecordEventReceiver
{
public:
    virtual ~IJournalRecordEventReceiver();
    virtual bool ShouldIgnoreRecordQEvent(const IJournalUiObject* uiObject, int eventType) const;
    virtual bool ShouldIgnoreRecordQWidget(const IJournalUiObject* uiObject) const;
    virtual bool ShouldIgnoreVerifyQWidget(const IJournalUiObject* uiObject) const;
    virtual bool ShouldFilterEvent(const IJournalUiObject* uiObject, int eventType) const;
};

} // namespace tolv
