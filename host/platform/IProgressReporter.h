#pragma once

#include "OwnerPtr.h"
#include "PlatformExport.h"

#include <string>

namespace tolv
{

// Shows the progress of a long operation; released when the operation ends.
class TOLV_PLATFORM_EXPORT IProgressReporter
{
public:
    virtual ~IProgressReporter();
    // Through the installed IProgressReporterProvider; a silent reporter when none is installed.
    static OwnerPtr<IProgressReporter> CreateProgressReporter(const std::wstring& title, bool modal);

    virtual void SetProgressText(const std::wstring& text) = 0;
    // 0 to 100.
    virtual void SetProgress(double percent) = 0;
    virtual void Finish() = 0;
};

} // namespace tolv
