/*
 * Answers what is known about a detail-list parameter of a given document, from a store keyed by
 * the document's run-time identity. The const and the writable lookup lead to the same map, which
 * the first request creates and then fills by walking the catalogue's groups, their categories and
 * the parameters of each category. IsSumParam goes through that lookup too, so it can be the call
 * that triggers the fill.
 */
#include "OxDetailListParamInfoMapManager.h"

#include "IDocument.h"
#include "IDocumentManager.h"
#include "IOxDetailListCategoryParamsManager.h"
#include "OxDetailListUtil.h"
#include "OxDocumentUtils.h"
#include "OxUiDebugWarn.h"

namespace ox
{

namespace
{

// The open document of that run-time identity; the current document when none is open, as
// for a document that the document manager does not hold.
tolv::IDocument* DocumentOf(tolv::RuntimeId runtimeId)
{
    if (tolv::IDocumentManager* pManager = tolv::IDocumentManager::Get())
    {
        for (tolv::IDocument* pDoc : pManager->GetDocuments())
        {
            if (pDoc && pDoc->GetRuntimeId() == runtimeId)
                return pDoc;
        }
    }
    return OxDocumentUtils::GetCurrentDocument();
}

} // namespace

OxDetailListParamInfoMapManager* OxDetailListParamInfoMapManager::Get()
{
    // A function-local static is built on the first call, so the instance exists even for a caller
    // that runs during static initialisation.
    static OxDetailListParamInfoMapManager s_instance;
    return &s_instance;
}

OxDetailListParamInfoMapManager::OxDetailListParamInfoMapManager() = default;
// A copy holds its own maps; what is added to it does not reach the instance that Get returns.
OxDetailListParamInfoMapManager::OxDetailListParamInfoMapManager(
    const OxDetailListParamInfoMapManager& other) = default;
OxDetailListParamInfoMapManager::OxDetailListParamInfoMapManager(OxDetailListParamInfoMapManager&& other) =
    default;
OxDetailListParamInfoMapManager&
OxDetailListParamInfoMapManager::operator=(const OxDetailListParamInfoMapManager& other) = default;
OxDetailListParamInfoMapManager&
OxDetailListParamInfoMapManager::operator=(OxDetailListParamInfoMapManager&& other) = default;
OxDetailListParamInfoMapManager::~OxDetailListParamInfoMapManager() = default;

OxDetailListParamInfoMapManager::DocToParamInfosMap& OxDetailListParamInfoMapManager::GetDocToParamInfosMap()
{
    return m_docToParamInfosMap;
}

const OxDetailListParamInfoMapManager::NameToParamInfoMap&
OxDetailListParamInfoMapManager::GetNameToParamInfoMap(tolv::RuntimeId runtimeId)
{
    return GetNameToParamInfoMapFW(runtimeId);
}

OxDetailListParamInfoMapManager::NameToParamInfoMap&
OxDetailListParamInfoMapManager::GetNameToParamInfoMapFW(tolv::RuntimeId runtimeId)
{
    auto found = m_docToParamInfosMap.find(runtimeId);
    if (found != m_docToParamInfosMap.end())
        return found->second;
    // The entry is created before it is filled, so a later lookup finds it whatever the fill
    // brought in. Other documents' entries may be added meanwhile: std::map keeps references to
    // its elements valid on insertion.
    NameToParamInfoMap& nameToParamInfoMap = m_docToParamInfosMap[runtimeId];
    InitNameToParamInfoMap(runtimeId, nameToParamInfoMap);
    return nameToParamInfoMap;
}

bool OxDetailListParamInfoMapManager::IsSumParam(tolv::RuntimeId runtimeId, const std::wstring& paramName)
{
    const NameToParamInfoMap& nameToParamInfoMap = GetNameToParamInfoMapFW(runtimeId);
    const auto found = nameToParamInfoMap.find(paramName);
    if (found == nameToParamInfoMap.end())
    {
        OX_UI_WARN(L"未找到对应的参数：" + paramName);
        return false;
    }
    const OxDetailListParamInfo paramInfo = found->second;
    if (paramInfo.GetName().empty())
    {
        OX_UI_WARN(L"未找到对应的参数信息：" + paramName);
        return false;
    }
    // Both conditions are needed: an enumeration may be stored as a number and yet be shown as
    // text, and such a column has nothing to add up.
    return OxDetailListValueStorageTypes::IsNumeric(paramInfo.GetCellValueType()) &&
           !OxDetailListUtil::IsEnumParamNeedDisplayAsString(paramName);
}

void OxDetailListParamInfoMapManager::InitNameToParamInfoMap(tolv::RuntimeId runtimeId,
                                                             NameToParamInfoMap& nameToParamInfoMap)
{
    IOxDetailListCategoryParamsManager* pCategoryParamsManager = IOxDetailListCategoryParamsManager::Get();
    if (!pCategoryParamsManager)
    {
        OX_UI_WARN(L"pCategoryParamsManager为空");
        return;
    }
    // The catalogue answers by the document's own category tree, so each document is asked
    // about as itself.
    const tolv::IDocument* pDoc = DocumentOf(runtimeId);
    for (const std::wstring& groupName : pCategoryParamsManager->GetGroupNames())
    {
        for (const OxDetailListCategoryInfo& categoryInfo :
             pCategoryParamsManager->GetCategoryInfosByGroupName(groupName))
        {
            // emplace leaves an existing name alone, so when two categories share a parameter
            // name, the description from the category visited first is kept.
            for (const OxDetailListParamInfo& paramInfo :
                 pCategoryParamsManager->GetParamInfosByCategory(pDoc, categoryInfo.GetCategoryUid(), true))
                nameToParamInfoMap.emplace(paramInfo.GetName(), paramInfo);
        }
    }
}

} // namespace ox
