/*
 * Keeps the journal of the process: the ids of recorded commands and the receivers that can veto
 * the recording of a widget. The functions of JournalUtils work on one shared Journal without
 * locking, so calls must not overlap across threads. The default answers of a receiver are all no,
 * so an implementation overrides just the questions it cares about.
 */
#include "JournalUtils.h"

#include "IJournalRecordEventReceiver.h"
#include "JournalCommandData.h"
#include "JournalUiObject.h"

#include <algorithm>

namespace tolv
{

namespace
{
struct Journal
{
    // Borrowed pointers: a receiver must be unregistered before it is destroyed, or the next query
    // calls a dead object.
    std::vector<IJournalRecordEventReceiver*> receivers;
    std::vector<std::wstring> commandIds;
};

Journal& TheJournal()
{
    // Built on first use, so code that registers during static initialization finds it ready.
    static Journal journal;
    return journal;
}
} // namespace

OwnerPtr<IJournalCommandData> IJournalCommandData::Create()
{
    return MakeOwner<JournalCommandData>();
}

OwnerPtr<IJournalUiObject> IJournalUiObject::Create(QObject* object)
{
    return MakeOwner<JournalUiObject>(object);
}

bool IJournalRecordEventReceiver::ShouldIgnoreRecordQEvent(const IJournalUiObject*, int) const
{
    return false;
}

bool IJournalRecordEventReceiver::ShouldIgnoreRecordQWidget(const IJournalUiObject*) const
{
    return false;
}

bool IJournalRecordEventReceiver::ShouldIgnoreVerifyQWidget(const IJournalUiObject*) const
{
    return false;
}

bool IJournalRecordEventReceiver::ShouldFilterEvent(const IJournalUiObject*, int) const
{
    return false;
}

bool JournalUtils::RegisterJournalRecordEventReceiver(IJournalRecordEventReceiver* receiver)
{
    auto& receivers = TheJournal().receivers;
    // With duplicates refused, a single Unregister is enough to remove a receiver.
    if (!receiver || std::find(receivers.begin(), receivers.end(), receiver) != receivers.end())
        return false;
    receivers.push_back(receiver);
    return true;
}

bool JournalUtils::UnregisterJournalRecordEventReceiver(IJournalRecordEventReceiver* receiver)
{
    auto& receivers = TheJournal().receivers;
    const auto found = std::find(receivers.begin(), receivers.end(), receiver);
    if (found == receivers.end())
        return false;
    receivers.erase(found);
    return true;
}

std::vector<IJournalRecordEventReceiver*> JournalUtils::GetJournalRecordEventReceivers()
{
    return TheJournal().receivers;
}

bool JournalUtils::ShouldIgnoreRecordQWidget(const IJournalUiObject* uiObject)
{
    // Stops at the first yes, so later receivers may not be asked. A receiver must not register or
    // unregister during the call, since that would invalidate the loop.
    for (IJournalRecordEventReceiver* receiver : TheJournal().receivers)
        if (receiver->ShouldIgnoreRecordQWidget(uiObject))
            return true;
    return false;
}

bool JournalUtils::RecordCommand(OwnerPtr<IJournalCommandData> data)
{
    if (!data)
        return false;
    TheJournal().commandIds.push_back(data->GetCommandId());
    return true;
}

std::vector<std::wstring> JournalUtils::GetRecordedCommandIds()
{
    return TheJournal().commandIds;
}

void JournalUtils::ClearRecordedCommands()
{
    TheJournal().commandIds.clear();
}

} // namespace tolv
