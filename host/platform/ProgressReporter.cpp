/*
 * Routes progress requests to the installed provider, kept in one slot that creating, setting and
 * reading all share.
 */
#include "IProgressReporter.h"
#include "IProgressReporterProvider.h"
#include "ProviderSlot.h"
#include "SilentProgressReporter.h"

namespace tolv
{

namespace
{
using Providers = ProviderSlot<IProgressReporterProvider>;
} // namespace

OwnerPtr<IProgressReporter> IProgressReporter::CreateProgressReporter(const std::wstring& title, bool modal)
{
    IProgressReporterProvider* provider = Providers::Get();
    if (provider)
        return provider->CreateProgressReporter(title, modal);
    // With no provider the caller still gets a reporter, whose calls do nothing, rather than null.
    return MakeOwner<SilentProgressReporter>();
}

IProgressReporterProvider* IProgressReporterProvider::SetProvider(IProgressReporterProvider* provider)
{
    return Providers::Set(provider);
}

IProgressReporterProvider* IProgressReporterProvider::GetProvider()
{
    return Providers::Get();
}

} // namespace tolv
