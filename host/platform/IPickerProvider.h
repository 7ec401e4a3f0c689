#pragma once

#include "ElementId.h"
#include "PlatformExport.h"

#include <string>
#include <vector>

namespace tolv
{

class IPickFilter;

// Lets the user pick elements: the application over its element view, tests by script.
class TOLV_PLATFORM_EXPORT IPickerProvider
{
public:
    struct Outcome
    {
        int resultType = 0; // InteractivePicker::PickerResult codes
        std::vector<ElementId> elementIds;
    };

    virtual ~IPickerProvider();
    // Runs a pick with `prompt`; the provider may consult `filter` as the user picks. The
    // picker drops whatever the filter refuses.
    virtual Outcome Pick(IPickFilter* filter, const std::wstring& prompt, bool multiple) = 0;
};

} // namespace tolv
