/*
 * Answers pick requests from a queue, oldest first, and notes each prompt, even when no outcome is
 * left. The filter is ignored, so queued elements come back without being tested against it.
 */
#include "ScriptedPickerProvider.h"

#include "DebugMessageMgr.h"
#include "InteractivePicker.h"

namespace tolv
{

ScriptedPickerProvider::ScriptedPickerProvider() : m_pPrevious(InteractivePicker::SetProvider(this)) {}

ScriptedPickerProvider::~ScriptedPickerProvider()
{
    // Leaves a provider that was installed later in its place.
    if (InteractivePicker::GetProvider() == this)
        InteractivePicker::SetProvider(m_pPrevious);
}

void ScriptedPickerProvider::QueueOutcome(int resultType, std::vector<ElementId> elementIds)
{
    m_outcomes.push_back(Outcome{resultType, std::move(elementIds)});
}

IPickerProvider::Outcome ScriptedPickerProvider::Pick(IPickFilter*, const std::wstring& prompt, bool)
{
    m_prompts.push_back(prompt);
    if (m_outcomes.empty())
    {
        TOLV_DEBUG_WARN(L"no scripted pick for " + prompt, L"test", L"");
        return Outcome{InteractivePicker::Cancelled, {}};
    }
    // Moved out before pop_front destroys the queue's own copy.
    Outcome outcome = std::move(m_outcomes.front());
    m_outcomes.pop_front();
    return outcome;
}

} // namespace tolv
