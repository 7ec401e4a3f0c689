#pragma once

#include "ElementId.h"
#include "IOxDetailListCategoryParamsManager.h"
#include "OwnerPtr.h"
#include "OxDetailListParamInfo.h"
#include "UniIdentity.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tolv
{
class IDocument;
class IElement;
class IParameter;
} // namespace tolv

namespace ox
{
class IOxDetailListTemplate;
class OxDetailListCheckBoxStatus;
} // namespace ox

namespace interactiontest
{

// A description as the catalogue or a writer would give it: no identity, no flags.
ox::OxDetailListParamInfo Info(const std::wstring& name, ox::OxDetailListValueStorageType valueType);
std::vector<std::wstring> Names(const std::vector<ox::OxDetailListParamInfo>& infos);
// The texts of the developer warnings raised since they were last cleared.
std::vector<std::wstring> WarningTexts();

// A parameter of an element in the tests: a name (with a definition of its own, the same for
// the same name) and a storage type (tolv::PST_...).
struct Param
{
    std::wstring name;
    int storageType;
};
tolv::UniIdentity DefinitionUid(const std::wstring& name);
std::vector<tolv::OwnerPtr<tolv::IParameter>> MakeParams(const std::vector<Param>& params);
void AddParams(tolv::IElement* pElement, const std::vector<Param>& params);

// A catalogue built in code, in place of the shipped one while it lives. It answers by the
// document's category tree as the data library does (a category's top category adds its
// parameters and its hidden names), tells which documents it was asked about, and can answer
// differently for one document.
class FakeCatalogue : public ox::IOxDetailListCategoryParamsManager
{
public:
    FakeCatalogue();
    ~FakeCatalogue() override;
    FakeCatalogue(const FakeCatalogue&) = delete;
    FakeCatalogue& operator=(const FakeCatalogue&) = delete;

    void AddGroup(const std::wstring& groupName, const std::vector<ox::OxDetailListCategoryInfo>& categories);
    void SetParams(const tolv::UniIdentity& categoryUid,
                   const std::vector<ox::OxDetailListParamInfo>& params);
    // Further parameters of the category, for that document only.
    void SetParamsFor(const tolv::IDocument* document, const tolv::UniIdentity& categoryUid,
                      const std::vector<ox::OxDetailListParamInfo>& params);
    void Hide(const std::wstring& parameterName) { m_hidden.push_back(parameterName); }
    // Hidden for the category and, as the data library hides them, for its sub-categories.
    void HideFor(const tolv::UniIdentity& categoryUid, const std::wstring& parameterName)
    {
        m_hiddenByCategory.insert({categoryUid, parameterName});
    }

    // The document of every GetParamInfosByCategory, in order.
    const std::vector<const tolv::IDocument*>& AskedDocuments() const { return m_askedDocuments; }

    const std::vector<std::wstring>& GetGroupNames() const override { return m_groupNames; }
    std::vector<ox::OxDetailListCategoryInfo>
    GetCategoryInfosByGroupName(const std::wstring& groupName) const override;
    std::vector<ox::OxDetailListParamInfo> GetParamInfosByCategory(const tolv::IDocument* document,
                                                                   const tolv::UniIdentity& categoryUid,
                                                                   bool includeTopCategory) const override;
    bool IsParamDisplayable(const tolv::IDocument* document, const tolv::UniIdentity& categoryUid,
                            const std::wstring& parameterName) const override;

private:
    ox::IOxDetailListCategoryParamsManager* m_pReplaced;
    std::vector<std::wstring> m_groupNames;
    std::map<std::wstring, std::vector<ox::OxDetailListCategoryInfo>> m_groups;
    std::map<tolv::UniIdentity, std::vector<ox::OxDetailListParamInfo>> m_params;
    std::map<std::pair<const tolv::IDocument*, tolv::UniIdentity>, std::vector<ox::OxDetailListParamInfo>>
        m_documentParams;
    std::vector<std::wstring> m_hidden;
    std::set<std::pair<tolv::UniIdentity, std::wstring>> m_hiddenByCategory;
    mutable std::vector<const tolv::IDocument*> m_askedDocuments;
};

// A detail-list template with those categories, written in a committed transaction; the
// check-box status only when given.
ox::IOxDetailListTemplate* AddTemplate(tolv::IDocument* pDoc,
                                       const std::vector<tolv::UniIdentity>& categoryUids,
                                       const ox::OxDetailListCheckBoxStatus* pCheckBoxStatus = nullptr);

// A project document of the document manager with every category of the model base; closed
// when the object goes.
class OpenDocument
{
public:
    OpenDocument();
    ~OpenDocument();
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;

    tolv::IDocument* Get() const { return m_pDoc; }
    // Makes it the host's current document.
    void Activate();

    // Elements made outside any transaction, as when a model is read.
    tolv::ElementId AddType(const tolv::UniIdentity& categoryUid, const std::vector<Param>& params);
    tolv::ElementId AddInstance(const tolv::UniIdentity& categoryUid, const tolv::ElementId& typeId,
                                const std::vector<Param>& params);
    // A family with one type per parameter list.
    tolv::ElementId AddFamily(const tolv::UniIdentity& categoryUid,
                              const std::vector<std::vector<Param>>& types);
    tolv::ElementId AddGenericElement(const tolv::UniIdentity& categoryUid, const std::vector<Param>& params);

private:
    tolv::IDocument* m_pDoc;
};

// Ids for which a builder in edit mode finds no template in the document, with the warning
// that each gives.
struct MissingTemplate
{
    const char* label;
    tolv::ElementId templateId;
    std::wstring warning;
};
std::vector<MissingTemplate> MissingTemplates(OpenDocument& document);

} // namespace interactiontest
