#pragma once

#include "Any.h"
#include "OwnerPtr.h"
#include "PlatformExport.h"

class QObject;

namespace tolv
{

// A user-interface object the journal is about to record.
class TOLV_PLATFORM_EXPORT IJournalUiObject
{
public:
    virtual ~IJournalUiObject();
    // A journal object for a Qt object.
    static OwnerPtr<IJournalUiObject> Create(QObject* object);
    // Holds the control as a QObject*.
    virtual Any GetUiObject() const = 0;
};

} // namespace tolv
