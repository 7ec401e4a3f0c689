/*
 * Writes each progress call straight into a record shared with the provider that made it, so the
 * notes outlive the reporter and the reporter may outlive the provider.
 */
#pragma once

#include "RecordingProgressProvider.h"

namespace tolv
{

class RecordingProgressReporter final : public IProgressReporter
{
public:
    explicit RecordingProgressReporter(std::shared_ptr<RecordingProgressProvider::Record> record)
        : m_record(std::move(record))
    {
    }
    void SetProgressText(const std::wstring& text) override { m_record->texts.push_back(text); }
    void SetProgress(double percent) override { m_record->values.push_back(percent); }
    void Finish() override { m_record->finished = true; }

private:
    std::shared_ptr<RecordingProgressProvider::Record> m_record;
};

} // namespace tolv
