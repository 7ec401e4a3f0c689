#pragma once

#include "OxDetailListParamInfo.h"
#include "OxUiDetailListExport.h"
#include "RuntimeId.h"

#include <map>
#include <string>

namespace ox
{

// Per open document (by run-time identity), what is known about each parameter that a
// detail-list column can show, by name. A document's map is filled from the catalogue on its
// first lookup; afterwards writers only add names it lacks, so the first description of a
// name stays. Entries live until the library unloads.
class OX_UI_DETAILLIST_EXPORT OxDetailListParamInfoMapManager
{
public:
    using NameToParamInfoMap = std::map<std::wstring, OxDetailListParamInfo>;
    using DocToParamInfosMap = std::map<tolv::RuntimeId, NameToParamInfoMap>;

    // The single instance, never null.
    static OxDetailListParamInfoMapManager* Get();

    OxDetailListParamInfoMapManager(const OxDetailListParamInfoMapManager& other);
    OxDetailListParamInfoMapManager(OxDetailListParamInfoMapManager&& other);
    OxDetailListParamInfoMapManager& operator=(const OxDetailListParamInfoMapManager& other);
    OxDetailListParamInfoMapManager& operator=(OxDetailListParamInfoMapManager&& other);
    ~OxDetailListParamInfoMapManager();

    DocToParamInfosMap& GetDocToParamInfosMap();
    // The document's map, filled from the catalogue on its first lookup.
    const NameToParamInfoMap& GetNameToParamInfoMap(tolv::RuntimeId runtimeId);
    // The same map, for writers; they insert only names it lacks.
    NameToParamInfoMap& GetNameToParamInfoMapFW(tolv::RuntimeId runtimeId);
    // Whether a column of that name may be summed: a numeric parameter not shown as text.
    bool IsSumParam(tolv::RuntimeId runtimeId, const std::wstring& paramName);

private:
    OxDetailListParamInfoMapManager();

    void InitNameToParamInfoMap(tolv::RuntimeId runtimeId, NameToParamInfoMap& nameToParamInfoMap);

    DocToParamInfosMap m_docToParamInfosMap;
};

} // namespace ox
