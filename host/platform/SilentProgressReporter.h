#pragma once

#include "IProgressReporter.h"

namespace tolv
{

// The reporter used when no provider shows progress.
class SilentProgressReporter final : public IProgressReporter
{
public:
    void SetProgressText(const std::wstring&) override {}
    void SetProgress(double) override {}
    void Finish() override {}
};

} // namespace tolv
