/*
 * Carries a pick request to the element view: the view is brought forward, the editing mode is
 * set, and RunPick blocks until the pick ends. If the view is already destroyed, `m_pView` is null
 * and a default outcome returns at once.
 */
#include "OxElementViewPickerProvider.h"

#include "CmdStatusUtils.h"
#include "IPickFilter.h"
#include "OxElementView.h"

namespace ox
{

OxElementViewPickerProvider::OxElementViewPickerProvider(OxElementView* pView,
                                                         std::function<void()> bringToFront)
    : m_pView(pView), m_bringToFront(std::move(bringToFront))
{
}

tolv::IPickerProvider::Outcome OxElementViewPickerProvider::Pick(tolv::IPickFilter* filter,
                                                                 const std::wstring& prompt, bool multiple)
{
    if (!m_pView)
        return Outcome();
    if (m_bringToFront)
        m_bringToFront();
    // Without a filter every element may be picked.
    const OxElementView::ElementFilter allow = [filter](const tolv::ElementId& id)
    { return !filter || filter->AllowElement(id); };
    CmdStatusUtils::SetInEditMode(true);
    Outcome outcome = m_pView->RunPick(allow, QString::fromStdWString(prompt), multiple);
    CmdStatusUtils::SetInEditMode(false);
    return outcome;
}

} // namespace ox
