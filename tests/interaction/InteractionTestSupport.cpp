/*
 * Gives the interaction tests a catalogue held in memory and real documents to run against. A fake
 * catalogue takes the installed manager's place when constructed and gives it back when destroyed,
 * so nested ones have to end in reverse order. An open document owns its model for the same kind
 * of span and is filled with the category tree. The two meet when the catalogue is asked about a
 * document: it finds a category's top category through that document's library, then merges the
 * parameters or checks the hidden names of both. The remaining helpers make elements and templates
 * and read back the warnings raised.
 */
#include "InteractionTestSupport.h"

#include "BuiltInCategoryUniIdentities.h"
#include "CategoryCatalogue.h"
#include "DebugMessageMgr.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElementParameters.h"
#include "IFamily.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "IOxDetailListTemplate.h"
#include "IParameter.h"
#include "IUserTransaction.h"
#include "UnknownExternalObject.h"

#include <QUuid>

#include <algorithm>

namespace interactiontest
{

namespace
{
// As the document's library gives it; a category without one is its own.
tolv::UniIdentity TopCategoryOf(const tolv::IDocument* document, const tolv::UniIdentity& categoryUid)
{
    // With no document the library stays null and the category comes back unchanged, so callers
    // can test "top == categoryUid" to learn that there is nothing above it.
    const tolv::ICategoryLibrary* pLibrary = document ? tolv::ICategoryLibrary::Get(document) : nullptr;
    const tolv::UniIdentity top =
        pLibrary ? pLibrary->GetTopCategoryUid(categoryUid) : tolv::UniIdentity::InvalidUid;
    return top.IsValid() ? top : categoryUid;
}
} // namespace

ox::OxDetailListParamInfo Info(const std::wstring& name, ox::OxDetailListValueStorageType valueType)
{
    return ox::OxDetailListParamInfo(name, valueType, tolv::UniIdentity::InvalidUid, false, false, L"");
}

// Order and duplicates are kept, so a test can compare the sequence of names and not just the set.
std::vector<std::wstring> Names(const std::vector<ox::OxDetailListParamInfo>& infos)
{
    std::vector<std::wstring> names;
    for (const ox::OxDetailListParamInfo& info : infos)
        names.push_back(info.GetName());
    return names;
}

// Reading does not clear the warnings: a second call also returns the earlier texts, which is why
// tests that check several cases clear them in between.
std::vector<std::wstring> WarningTexts()
{
    std::vector<std::wstring> texts;
    for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
        texts.push_back(warning.message);
    return texts;
}

tolv::UniIdentity DefinitionUid(const std::wstring& name)
{
    // A version 5 UUID is computed from the namespace and the name alone. Two calls with "Q"
    // therefore give one definition, and elements made separately share it.
    static const QUuid space = QUuid::fromString(QStringLiteral("{6BA7B810-9DAD-11D1-80B4-00C04FD430C8}"));
    const QUuid uuid = QUuid::createUuidV5(space, QString::fromStdWString(name));
    tolv::GUID guid{};
    // Copied field by field, so the result does not depend on both structs having the same memory
    // layout.
    guid.Data1 = uuid.data1;
    guid.Data2 = uuid.data2;
    guid.Data3 = uuid.data3;
    std::copy(std::begin(uuid.data4), std::end(uuid.data4), std::begin(guid.Data4));
    return tolv::UniIdentity(guid);
}

// The returned vector owns the parameters; raw pointers taken from it are good only while it
// lives.
std::vector<tolv::OwnerPtr<tolv::IParameter>> MakeParams(const std::vector<Param>& params)
{
    std::vector<tolv::OwnerPtr<tolv::IParameter>> made;
    for (const Param& param : params)
        made.push_back(tolv::IParameter::Create(DefinitionUid(param.name), param.name, param.storageType));
    return made;
}

void AddParams(tolv::IElement* pElement, const std::vector<Param>& params)
{
    // The vector made here lives until the loop ends and keeps ownership throughout; the element
    // is handed plain pointers.
    for (const tolv::OwnerPtr<tolv::IParameter>& opParam : MakeParams(params))
        pElement->GetElementParameters()->AddParameter(opParam.get());
}

// The member m_pReplaced is declared first, so Install receives this object before its maps are
// constructed. Nothing may query the catalogue until the constructor has finished.
FakeCatalogue::FakeCatalogue() : m_pReplaced(ox::IOxDetailListCategoryParamsManager::Install(this)) {}

FakeCatalogue::~FakeCatalogue()
{
    // A catalogue made in an inner scope puts the outer one back here. Ended out of order, it
    // would reinstall a catalogue that is already gone.
    ox::IOxDetailListCategoryParamsManager::Install(m_pReplaced);
}

void FakeCatalogue::AddGroup(const std::wstring& groupName,
                             const std::vector<ox::OxDetailListCategoryInfo>& categories)
{
    // The map sorts by name, so the order of adding is kept apart in this vector. Adding a group
    // name twice would list it twice, with the later categories under both.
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
    // The key is the document's address, so the entry answers only for that very object.
    m_documentParams[{document, categoryUid}] = params;
}

std::vector<ox::OxDetailListCategoryInfo>
FakeCatalogue::GetCategoryInfosByGroupName(const std::wstring& groupName) const
{
    const auto found = m_groups.find(groupName);
    // An unknown group gives an empty list and leaves the map as it was.
    return found == m_groups.end() ? std::vector<ox::OxDetailListCategoryInfo>() : found->second;
}

// The category's own parameters come first, then those set for this document, then those of the
// top category whose names are not held yet. With 跨度 (3) on a sub-category and 截面宽度 (3), 跨度 (2) on
// its top, the answer is 跨度 (3), 截面宽度 (3).
std::vector<ox::OxDetailListParamInfo>
FakeCatalogue::GetParamInfosByCategory(const tolv::IDocument* document, const tolv::UniIdentity& categoryUid,
                                       bool includeTopCategory) const
{
    // Noted before any lookup, so a question that finds nothing is counted too.
    m_askedDocuments.push_back(document);
    std::vector<ox::OxDetailListParamInfo> params;
    const auto own = m_params.find(categoryUid);
    if (own != m_params.end())
        params = own->second;
    const auto forDocument = m_documentParams.find({document, categoryUid});
    if (forDocument != m_documentParams.end())
        params.insert(params.end(), forDocument->second.begin(), forDocument->second.end());
    const tolv::UniIdentity top = TopCategoryOf(document, categoryUid);
    const auto ofTop = m_params.find(top);
    if (!includeTopCategory || top == categoryUid || ofTop == m_params.end())
        return params;
    // Names are compared with the growing list, so a name repeated within the top category's own
    // list is also added once.
    for (const ox::OxDetailListParamInfo& param : ofTop->second)
        if (std::none_of(params.begin(), params.end(),
                         [&param](const ox::OxDetailListParamInfo& held)
                         { return held.GetName() == param.GetName(); }))
            params.push_back(param);
    return params;
}

bool FakeCatalogue::IsParamDisplayable(const tolv::IDocument* document, const tolv::UniIdentity& categoryUid,
                                       const std::wstring& parameterName) const
{
    const auto hiddenFor = [&](const tolv::UniIdentity& category) {
        return m_hiddenByCategory.count({category, parameterName}) != 0;
    };
    // Hiding works downwards only: a name hidden for a top category is hidden for its
    // sub-categories, while one hidden for a sub-category still shows for the top.
    return std::find(m_hidden.begin(), m_hidden.end(), parameterName) == m_hidden.end() &&
           !hiddenFor(categoryUid) && !hiddenFor(TopCategoryOf(document, categoryUid));
}

OpenDocument::OpenDocument() : m_pDoc(tolv::IDocumentManager::Get()->CreateDocument())
{
    tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(m_pDoc);
    // The parent given with each entry is what TopCategoryOf later reads back through this
    // library.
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

tolv::ElementId OpenDocument::AddType(const tolv::UniIdentity& categoryUid, const std::vector<Param>& params)
{
    tolv::IInstanceType* pType = m_pDoc->CreateInstanceType(categoryUid, L"类型");
    AddParams(pType, params);
    return pType->GetElementId();
}

tolv::ElementId OpenDocument::AddInstance(const tolv::UniIdentity& categoryUid, const tolv::ElementId& typeId,
                                          const std::vector<Param>& params)
{
    tolv::IInstance* pInstance = m_pDoc->CreateInstance(categoryUid, L"实例", typeId);
    AddParams(pInstance, params);
    return pInstance->GetElementId();
}

tolv::ElementId OpenDocument::AddFamily(const tolv::UniIdentity& categoryUid,
                                        const std::vector<std::vector<Param>>& types)
{
    tolv::IFamily* pFamily = m_pDoc->CreateFamily(categoryUid, L"族");
    for (const std::vector<Param>& type : types)
    {
        const std::vector<tolv::OwnerPtr<tolv::IParameter>> params = MakeParams(type);
        // These are borrowed pointers; the owning vector above has to outlive the AddFamilyType
        // call.
        std::vector<const tolv::IParameter*> plain;
        for (const tolv::OwnerPtr<tolv::IParameter>& opParam : params)
            plain.push_back(opParam.get());
        pFamily->AddFamilyType(L"族类型", plain);
    }
    return pFamily->GetElementId();
}

tolv::ElementId OpenDocument::AddGenericElement(const tolv::UniIdentity& categoryUid,
                                                const std::vector<Param>& params)
{
    tolv::IGenericElement* pElement = m_pDoc->CreateGenericElement(
        categoryUid, L"外部对象",
        tolv::OwnerPtr<tolv::IExternalObject>(new tolv::UnknownExternalObject("test", Json::Value())));
    AddParams(pElement, params);
    return pElement->GetElementId();
}

ox::IOxDetailListTemplate* AddTemplate(tolv::IDocument* pDoc,
                                       const std::vector<tolv::UniIdentity>& categoryUids,
                                       const ox::OxDetailListCheckBoxStatus* pCheckBoxStatus)
{
    // Opened before the template is created and committed after its last change, so that
    // categories and status belong to one transaction.
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(pDoc, L"模板", true);
    ox::IOxDetailListTemplate* pTemplate = ox::IOxDetailListTemplate::CreateDetailListTemplate(pDoc, L"模板");
    for (const tolv::UniIdentity& categoryUid : categoryUids)
        pTemplate->AddCategory(categoryUid);
    // The template takes an owned copy, so the caller's status may be a local. Without one the
    // template has no status at all, which is a case of its own for the builder.
    if (pCheckBoxStatus)
        pTemplate->SetCheckBoxStatus(tolv::MakeOwner<ox::OxDetailListCheckBoxStatus>(*pCheckBoxStatus));
    opTransaction->Commit();
    return pTemplate;
}

std::vector<MissingTemplate> MissingTemplates(OpenDocument& document)
{
    // This adds a wall to the caller's document, because the third case needs an element that
    // exists but is no template. The second case needs an id that no element there has; both give
    // the same warning.
    const tolv::ElementId wall =
        document.AddInstance(tolv::BuiltInCategoryUniIdentities::BICU_WALL, tolv::ElementId::InvalidID, {});
    return {{"invalid id", tolv::ElementId::InvalidID, L"传入的模板Id无效"},
            {"no such element", tolv::ElementId(987654), L"pDetailListTemplate为空"},
            {"not a template", wall, L"pDetailListTemplate为空"}};
}

} // namespace interactiontest
