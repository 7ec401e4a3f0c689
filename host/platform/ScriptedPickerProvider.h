#pragma once

#include "IPickerProvider.h"

#include <deque>

namespace tolv
{

// Picking for tests: outcomes from a queue, the prompts recorded. Installs itself while it
// lives. With nothing queued it answers "cancelled" and raises a developer warning.
class TOLV_PLATFORM_EXPORT ScriptedPickerProvider : public IPickerProvider
{
public:
    ScriptedPickerProvider();
    ~ScriptedPickerProvider() override;
    ScriptedPickerProvider(const ScriptedPickerProvider&) = delete;
    ScriptedPickerProvider& operator=(const ScriptedPickerProvider&) = delete;

    void QueueOutcome(int resultType, std::vector<ElementId> elementIds);
    const std::vector<std::wstring>& GetPrompts() const { return m_prompts; }
    std::size_t GetPendingOutcomeCount() const { return m_outcomes.size(); }

    Outcome Pick(IPickFilter* filter, const std::wstring& prompt, bool multiple) override;

private:
    IPickerProvider* m_pPrevious = nullptr;
    std::deque<Outcome> m_outcomes;
    std::vector<std::wstring> m_prompts;
};

} // namespace tolv
