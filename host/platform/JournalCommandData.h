/*
 * Holds one command id by value, empty until SetCommandId, for the journal to copy when recording.
 */
#pragma once

#include "IJournalCommandData.h"

namespace tolv
{

class JournalCommandData final : public IJournalCommandData
{
public:
    void SetCommandId(const std::wstring& commandId) override { m_commandId = commandId; }
    std::wstring GetCommandId() const override { return m_commandId; }

private:
    std::wstring m_commandId;
};

} // namespace tolv
