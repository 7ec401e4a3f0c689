/*
 * Hands out reporters that write into records kept here, and holds the progress provider slot from
 * construction to destruction.
 */
#include "RecordingProgressProvider.h"

#include "RecordingProgressReporter.h"

namespace tolv
{

RecordingProgressProvider::RecordingProgressProvider() : m_pPrevious(SetProvider(this)) {}

RecordingProgressProvider::~RecordingProgressProvider()
{
    // A provider installed later stays in place.
    if (GetProvider() == this)
        SetProvider(m_pPrevious);
}

OwnerPtr<IProgressReporter> RecordingProgressProvider::CreateProgressReporter(const std::wstring& title,
                                                                              bool modal)
{
    auto record = std::make_shared<Record>();
    record->title = title;
    record->modal = modal;
    // The reporter shares this record, so what it notes later shows up in the next GetRecords.
    m_records.push_back(record);
    return MakeOwner<RecordingProgressReporter>(record);
}

std::vector<RecordingProgressProvider::Record> RecordingProgressProvider::GetRecords() const
{
    std::vector<Record> records;
    for (const auto& record : m_records)
        records.push_back(*record);
    return records;
}

} // namespace tolv
