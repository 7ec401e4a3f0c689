#pragma once

#include "OwnerPtr.h"
#include "PlatformExport.h"

#include <string>

namespace tolv
{

// A command entry of the journal.
class TOLV_PLATFORM_EXPORT IJournalCommandData
{
public:
    virtual ~IJournalCommandData();
    static OwnerPtr<IJournalCommandData> Create();
    virtual void SetCommandId(const std::wstring& commandId) = 0;
    virtual std::wstring GetCommandId() const = 0;
};

} // namespace tolv
