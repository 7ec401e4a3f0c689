// Another library of the host that asks the module's parameter registry, linked against the
// module's shared library: it builds only while the registry's members are exported.

#include "Interaction/OxDetailListParamInfoMapManager.h"

#define OX_PARAM_INFO_CLIENT_EXPORT extern "C" __attribute__((visibility("default")))

OX_PARAM_INFO_CLIENT_EXPORT const void* OxParamInfoClientRegistry()
{
    return ox::OxDetailListParamInfoMapManager::Get();
}

OX_PARAM_INFO_CLIENT_EXPORT bool OxParamInfoClientIsSumParam(long long runtimeId, const wchar_t* name)
{
    return ox::OxDetailListParamInfoMapManager::Get()->IsSumParam(tolv::RuntimeId(runtimeId), name);
}

OX_PARAM_INFO_CLIENT_EXPORT int OxParamInfoClientCountNames(long long runtimeId)
{
    return static_cast<int>(
        ox::OxDetailListParamInfoMapManager::Get()->GetNameToParamInfoMap(tolv::RuntimeId(runtimeId)).size());
}
