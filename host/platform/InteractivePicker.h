#pragma once

#include "IGraphicsNodeReference.h"
#include "IPickEventHandler.h"
#include "IPickFilter.h"
#include "OwnerPtr.h"
#include "PlatformExport.h"
#include "Vector3d.h"

#include <string>
#include <vector>

namespace tolv
{

class IPickerProvider;

// Interactive picking of elements through the installed IPickerProvider. Without one it
// answers "cancelled" with a developer warning.
class TOLV_PLATFORM_EXPORT InteractivePicker
{
public:
    enum ResultType : int
    {
        Failed = 0,
        Finished = 1,
        Cancelled = 2,
    };
    struct PickerResult
    {
        int ResultType = Failed;
        Vector3d PickedPoint;
    };

    // Runs a pick. The filter is told the pick target first, then asked about every picked
    // element; `nodes` receives the accepted picks (replacing what it held).
    // `multiple` allows more than one element; `snap` and the handler are kept for the host.
    static PickerResult Select(bool multiple, bool snap, OwnerPtr<IPickFilter> filter,
                               const std::wstring& prompt, const std::wstring& statusPrompt, Vector3d& point,
                               std::vector<OwnerPtr<IGraphicsNodeReference>>& nodes, bool keepSelection,
                               OwnerPtr<IPickEventHandler> handler);

    // Installs `provider` (not owned; null removes it) and answers the one it replaces.
    static IPickerProvider* SetProvider(IPickerProvider* provider);
    static IPickerProvider* GetProvider();
};

} // namespace tolv
