/*
 * Runs a pick through the installed provider and turns the ids it answers into owned node
 * references. Select hands the filter to the provider and then applies it again to the outcome, so
 * refused elements are dropped even if the provider did not consult it.
 */
#include "InteractivePicker.h"

#include "DebugMessageMgr.h"
#include "GraphicsNodeReference.h"
#include "IPickerProvider.h"
#include "PickTarget.h"
#include "ProviderSlot.h"

namespace tolv
{

namespace
{
using Providers = ProviderSlot<IPickerProvider>;
} // namespace

OwnerPtr<IGraphicsNodeReference> IGraphicsNodeReference::Create(const ElementId& elementId)
{
    return MakeOwner<GraphicsNodeReference>(elementId);
}

InteractivePicker::PickerResult InteractivePicker::Select(
    bool multiple, bool, OwnerPtr<IPickFilter> filter, const std::wstring& prompt, const std::wstring&,
    Vector3d& point, std::vector<OwnerPtr<IGraphicsNodeReference>>& nodes, bool, OwnerPtr<IPickEventHandler>)
{
    PickerResult result;
    nodes.clear();
    IPickerProvider* provider = Providers::Get();
    if (!provider)
    {
        TOLV_DEBUG_WARN(L"no picker provider installed; pick answered as cancelled", L"platform", L"");
        result.ResultType = Cancelled;
        return result;
    }
    PickTarget target;
    if (filter)
        filter->SetPickTargetOption(&target);
    const IPickerProvider::Outcome outcome = provider->Pick(filter.get(), prompt, multiple);
    // Passed on even when the filter drops every id, so Finished can come with no nodes.
    result.ResultType = outcome.resultType;
    for (const ElementId& id : outcome.elementIds)
    {
        GraphicsNodeReference node(id);
        if (filter && (!filter->AllowElement(id) || !filter->AllowGraphicsNode(node)))
            continue;
        nodes.push_back(IGraphicsNodeReference::Create(id));
        // A single pick ends at the first accepted id; refused ids before it are passed over.
        if (!multiple)
            break;
    }
    result.PickedPoint = point;
    return result;
}

IPickerProvider* InteractivePicker::SetProvider(IPickerProvider* provider)
{
    return Providers::Set(provider);
}

IPickerProvider* InteractivePicker::GetProvider()
{
    return Providers::Get();
}

} // namespace tolv
