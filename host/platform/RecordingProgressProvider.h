#pragma once

#include "IProgressReporterProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace tolv
{

// Progress for tests: records every reporter's title, texts, values and whether it
// finished. Installs itself while it lives.
class TOLV_PLATFORM_EXPORT RecordingProgressProvider : public IProgressReporterProvider
{
public:
    struct Record
    {
        std::wstring title;
        bool modal = false;
        std::vector<std::wstring> texts;
        std::vector<double> values;
        bool finished = false;
    };

    RecordingProgressProvider();
    ~RecordingProgressProvider() override;
    RecordingProgressProvider(const RecordingProgressProvider&) = delete;
    RecordingProgressProvider& operator=(const RecordingProgressProvider&) = delete;

    OwnerPtr<IProgressReporter> CreateProgressReporter(const std::wstring& title, bool modal) override;
    // One record per reporter created, oldest first.
    std::vector<Record> GetRecords() const;

private:
    IProgressReporterProvider* m_pPrevious = nullptr;
    std::vector<std::shared_ptr<Record>> m_records;
};

} // namespace tolv
