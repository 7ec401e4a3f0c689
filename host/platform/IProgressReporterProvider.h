#pragma once

#include "IProgressReporter.h"

namespace tolv
{

class TOLV_PLATFORM_EXPORT IProgressReporterProvider
{
public:
    virtual ~IProgressReporterProvider();
    virtual OwnerPtr<IProgressReporter> CreateProgressReporter(const std::wstring& title, bool modal) = 0;

    // Installs `provider` (not owned; null removes it) and answers the one it replaces.
    static IProgressReporterProvider* SetProvider(IProgressReporterProvider* provider);
    static IProgressReporterProvider* GetProvider();
};

} // namespace tolv
