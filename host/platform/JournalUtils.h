#pragma once

#include "OwnerPtr.h"
#include "PlatformExport.h"

#include <string>
#include <vector>

namespace tolv
{

class IJournalCommandData;
class IJournalRecordEventReceiver;
class IJournalUiObject;

// The journal: the commands recorded, and the receivers asked before a widget is recorded.
class TOLV_PLATFORM_EXPORT JournalUtils
{
public:
    // The receiver is not owned. False when it is null or already registered.
    static bool RegisterJournalRecordEventReceiver(IJournalRecordEventReceiver* receiver);
    static bool UnregisterJournalRecordEventReceiver(IJournalRecordEventReceiver* receiver);
    static std::vector<IJournalRecordEventReceiver*> GetJournalRecordEventReceivers();
    // True when some receiver says the widget is not to be recorded.
    static bool ShouldIgnoreRecordQWidget(const IJournalUiObject* uiObject);

    // Takes ownership; false for empty data.
    static bool RecordCommand(OwnerPtr<IJournalCommandData> data);
    // The command ids recorded, oldest first.
    static std::vector<std::wstring> GetRecordedCommandIds();
    static void ClearRecordedCommands();
};

} // namespace tolv
