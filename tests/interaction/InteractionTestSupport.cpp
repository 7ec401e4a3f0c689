#include "InteractionTestSupport.h"

#include "CategoryCatalogue.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IDocumentManager.h"

#include <algorithm>

namespace interactiontest
{

ox::OxDetailListParamInfo Info(const std::wstring& name, ox::OxDetailListValueStorageType valueType)
{
    return ox::OxDetailListParamInfo(name, valueType, tolv::UniIdentity::InvalidUid, false, false, L"");
}

std::vector<std::wstring> Names(const std::vector<ox::OxDetailListParamInfo>& infos)
{
    std::vector<std::wstring> names;
    for (const ox::OxDetailListParamInfo& info : infos)
        names.push_back(info.GetName());
    return names;
}

FakeCatalogue::FakeCatalogue() : m_pReplaced(ox::IOxDetailListCategoryParamsManager::Install(this)) {}

FakeCatalogue::~FakeCatalogue()
{
    ox::IOxDetailListCategoryParamsManager::Install(m_pReplaced);
}

void FakeCatalogue::AddGroup(const std::wstring& groupName,
                             const std::vector<ox::OxDetailListCategoryInfo>& categories)
{
    m_groupNames.push_back(groupName);
    m_groups[groupName] = categories;
}

void FakeCatalogue::SetParams(const tolv::UniIdentity& categoryUid,
                              const std::vector<ox::OxDetailListParamInfo>& params)
{
    m_params[categoryUid] = params;
}

void FakeCatalogue::SetParamsFor(const tolv::IDocument* document, const tolv::UniIdentity& categoryUid,
                                 const std::vector<ox::OxDetailListParamInfo>& params)
{
    m_documentParams[{document, categoryUid}] = params;
}

std::vector<ox::OxDetailListCategoryInfo>
FakeCatalogue::GetCategoryInfosByGroupName(const std::wstring& groupName) const
{
    const auto found = m_groups.find(groupName);
    return found == m_groups.end() ? std::vector<ox::OxDetailListCategoryInfo>() : found->second;
}

std::vector<ox::OxDetailListParamInfo>
FakeCatalogue::GetParamInfosByCategory(const tolv::IDocument* document, const tolv::UniIdentity& categoryUid,
                                       bool) const
{
    m_askedDocuments.push_back(document);
    std::vector<ox::OxDetailListParamInfo> params;
    const auto own = m_params.find(categoryUid);
    if (own != m_params.end())
        params = own->second;
    const auto forDocument = m_documentParams.find({document, categoryUid});
    if (forDocument != m_documentParams.end())
        params.insert(params.end(), forDocument->second.begin(), forDocument->second.end());
    return params;
}

bool FakeCatalogue::IsParamDisplayable(const tolv::IDocument*, const tolv::UniIdentity&,
                                       const std::wstring& parameterName) const
{
    return std::find(m_hidden.begin(), m_hidden.end(), parameterName) == m_hidden.end();
}

OpenDocument::OpenDocument() : m_pDoc(tolv::IDocumentManager::Get()->CreateDocument())
{
    tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(m_pDoc);
    for (const ox::CategoryCatalogueEntry& entry : ox::kCategoryCatalogue)
        pLibrary->AddCategory(entry.uid, entry.name, entry.parent);
}

OpenDocument::~OpenDocument()
{
    tolv::IDocumentManager::Get()->CloseDocument(m_pDoc);
}

void OpenDocument::Activate()
{
    tolv::IDocumentManager::Get()->ActivateDocument(m_pDoc);
}

} // namespace interactiontest
