/*
 * Makes a Qt progress window for each reporter the platform asks for, non-modal whatever `modal`
 * says.
 */
#pragma once

#include "IProgressReporterProvider.h"

namespace ox
{

class OxQtProgressProvider : public tolv::IProgressReporterProvider
{
public:
    tolv::OwnerPtr<tolv::IProgressReporter> CreateProgressReporter(const std::wstring& title,
                                                                   bool modal) override;
};

} // namespace ox
