#pragma once

#include "IPickerProvider.h"

#include <QPointer>

#include <functional>

namespace ox
{

class OxElementView;

// Picks in the element view. The application is in its editing mode while a pick runs.
class OxElementViewPickerProvider : public tolv::IPickerProvider
{
public:
    // `bringToFront` shows the element view before each pick.
    OxElementViewPickerProvider(OxElementView* pView, std::function<void()> bringToFront);

    Outcome Pick(tolv::IPickFilter* filter, const std::wstring& prompt, bool multiple) override;

private:
    QPointer<OxElementView> m_pView;
    std::function<void()> m_bringToFront;
};

} // namespace ox
