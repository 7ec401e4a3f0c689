#include "OxQtProgressProvider.h"

#include "OxQtProgressReporter.h"

namespace ox
{

tolv::OwnerPtr<tolv::IProgressReporter>
OxQtProgressProvider::CreateProgressReporter(const std::wstring& title, bool /*modal*/)
{
    // Every progress window is non-modal (see OxQtProgressReporter).
    return tolv::OwnerPtr<tolv::IProgressReporter>(new OxQtProgressReporter(title));
}

} // namespace ox
