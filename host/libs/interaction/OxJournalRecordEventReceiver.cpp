/*
 * Reads a dynamic property of the control behind a journal object to decide whether to ignore it.
 */
#include "OxJournalRecordEventReceiver.h"

#include "IJournalUiObject.h"

#include <QObject>
#include <QVariant>

namespace ox
{

bool OxJournalRecordEventReceiver::ShouldIgnoreRecordQWidget(const tolv::IJournalUiObject* pUiObject) const
{
    if (!pUiObject)
        return false;
    auto pObject = pUiObject->GetUiObject().Cast<QObject*>();
    // An unset property gives an invalid QVariant, whose toBool is false, so unmarked controls are
    // not ignored here.
    return pObject && pObject->property(kIgnoreProperty).toBool();
}

} // namespace ox
