#include "IProgressReporter.h"
#include "IProgressReporterProvider.h"
#include "SilentProgressReporter.h"

namespace tolv
{

namespace
{
IProgressReporterProvider*& CurrentProvider()
{
    static IProgressReporterProvider* provider = nullptr;
    return provider;
}
} // namespace

OwnerPtr<IProgressReporter> IProgressReporter::CreateProgressReporter(const std::wstring& title, bool modal)
{
    IProgressReporterProvider* provider = CurrentProvider();
    if (provider)
        return provider->CreateProgressReporter(title, modal);
    return MakeOwner<SilentProgressReporter>();
}

IProgressReporterProvider* IProgressReporterProvider::SetProvider(IProgressReporterProvider* provider)
{
    IProgressReporterProvider* previous = CurrentProvider();
    CurrentProvider() = provider;
    return previous;
}

IProgressReporterProvider* IProgressReporterProvider::GetProvider()
{
    return CurrentProvider();
}

} // namespace tolv
