/*
 * Serves the detail-list panel with template lookup and removal, checks on XML names, text and
 * file paths, and the gathering of a category's displayable parameters. A gathering starts in
 * GetGatheringInputs; elements and family types are then fed as parameter lists to
 * ParamGathering::TakeInSource, which describes new names, while a SourcePass narrows down the
 * names its sources share. Result turns these into descriptions at the end, so it must come after
 * the sources. Two things outlive a call: the document's parameter registry, which is added to but
 * not overwritten here, and the caller's cache of cloned parameters.
 */
#include "OxDetailListUiUtils.h"

#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "Event/OxDetailListModelViewDlgUtils.h"
#include "FilePath.h"
#include "FileSystem.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IExternalObject.h"
#include "IFamily.h"
#include "IFamilyType.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "ILinkElementProxy.h"
#include "IOxDetailListCategoryParamsManager.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "Interaction/OxDetailListParamInfoMapManager.h"
#include "OxDetailListTransactionScope.h"
#include "OxDetailListUtil.h"
#include "OxDocumentUtils.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "ParameterTypeIds.h"
#include "RilpDocUtils.h"
#include "StructureCategoryUtils.h"
#include "UiCommonDialog.h"

#include <QString>
#include <QTreeWidgetItem>

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace ox
{
namespace DetailListUiUtils
{

namespace
{

using ParamList = std::vector<const tolv::IParameter*>;
using Warn = DeveloperWarn;
using NameList = std::vector<std::wstring>;
// What decides the names a source offers: each parameter's definition (a definition names its
// parameters), or the parameter itself where it has none.
using SourceKey = std::vector<const void*>;

// One pass over the sources of a gathering. The common names are the last source's names that
// every source offers, so a source like one taken in before only changes which one came last:
// many elements share their parameters' definitions, and their names are read once.
class SourcePass
{
public:
    // The displayable names of a source like this one taken in before, or null.
    const NameList* Known(const SourceKey& key) const
    {
        // The pointer leads into m_sources and may be handed to TakeInKnown, which keeps the
        // address.
        const auto found = m_sources.find(key);
        return found == m_sources.end() ? nullptr : &found->second;
    }
    void TakeInNew(const SourceKey& key, NameList names)
    {
        // The names move into the map first and are used from there, because m_pLastNames has to
        // point at something that outlives this call.
        const NameList& kept = m_sources.emplace(key, std::move(names)).first->second;
        // A null m_pLastNames marks the first source, whose names are taken whole. An empty
        // m_shared could not serve as that mark: a first source without displayable names also
        // leaves it empty, and from then on it has to stay empty.
        m_shared = m_pLastNames ? IntersectNameLists(m_shared, kept) : kept;
        m_pLastNames = &kept;
    }
    // m_shared is left alone, since intersecting with the same names again removes nothing. The
    // argument must be the list that Known returned, not a temporary, because its address is kept.
    void TakeInKnown(const NameList& names) { m_pLastNames = &names; }
    // A source counts even when it offers nothing displayable: then no name is common.
    NameList CommonNames() const
    {
        // The last intersection removes no name but sets the order. With sources [w, h], then [h,
        // w, d], then the first again, m_shared is [h, w] and the last names are [w, h], so the
        // result is [w, h]. Without any source the result is empty.
        return m_pLastNames ? IntersectNameLists(m_shared, *m_pLastNames) : NameList();
    }

private:
    // Entries of a std::map keep their address when others are added, which m_pLastNames relies
    // on. For the same reason a SourcePass must not be copied: the copy would point into the map
    // of the original.
    std::map<SourceKey, NameList> m_sources;
    // The names that all distinct sources so far have in common, in the order of the newest
    // distinct one.
    NameList m_shared;
    const NameList* m_pLastNames = nullptr;
};

// What one gathering for a category collects: each displayable parameter once by name, in
// order of first appearance, every one of them registered for the document.
class ParamGathering
{
public:
    // Both pointers must be valid for the life of the object: the document is dereferenced already
    // in the initializer list, the catalogue at the first name. GetGatheringInputs guarantees this
    // when it returns true.
    ParamGathering(tolv::IDocument* pDoc, const IOxDetailListCategoryParamsManager* pCatalogue,
                   const tolv::UniIdentity& categoryUid)
        : m_pDoc(pDoc), m_pCatalogue(pCatalogue), m_categoryUid(categoryUid),
          m_registry(OxDetailListParamInfoMapManager::Get()->GetNameToParamInfoMapFW(pDoc->GetRuntimeId()))
    {
    }

    // A source like an earlier one brings no new description: its names are not read again.
    void TakeInSource(const ParamList& params, SourcePass& pass)
    {
        // The key has one entry for each parameter, in order, null ones included. The same
        // parameters in another order therefore make a new source, which costs another reading of
        // the names but gives the same common names.
        m_key.clear();
        for (const tolv::IParameter* pParam : params)
            m_key.push_back(KeyOf(pParam));
        if (const NameList* pKnown = pass.Known(m_key))
            pass.TakeInKnown(*pKnown);
        else
            pass.TakeInNew(m_key, DisplayableNames(params));
    }

    // Everything gathered, or the registry's descriptions of the common names.
    std::vector<OxDetailListParamInfo> Result(const NameList& commonNames, bool onlyCommon,
                                              const Warn& warn) const
    {
        // These are the descriptions built during this gathering, even for a name that the
        // registry already described in its own way.
        if (!onlyCommon)
            return m_infos;
        std::vector<OxDetailListParamInfo> common;
        for (const std::wstring& name : commonNames)
        {
            // Each common name has passed through Describe, which leaves an entry in the registry,
            // so a miss means that the entry was removed in between. Such a name is dropped with a
            // warning and the others are still returned.
            const auto found = m_registry.find(name);
            if (found == m_registry.end())
                warn(L"没有找到参数：" + name);
            else
                common.push_back(found->second);
        }
        return common;
    }

private:
    static const void* KeyOf(const tolv::IParameter* pParam)
    {
        const tolv::IParameterDefinition* pDefinition = pParam ? pParam->GetParameterDefinition() : nullptr;
        // The cast gives both branches a common type. A null parameter yields a null key entry.
        return pDefinition ? static_cast<const void*>(pDefinition) : pParam;
    }

    // The names of the source's valid, displayable parameters, each described when new.
    NameList DisplayableNames(const ParamList& params)
    {
        // A name can occur twice here, for instance when an instance and its type both offer it.
        // Describe ignores the second one, and the callers pass the common names through
        // UniqueNames.
        NameList names;
        for (const tolv::IParameter* pParam : params)
        {
            // Null and invalid parameters add no name, yet the source itself still counts for the
            // common names.
            if (!pParam || !pParam->IsValidParameter())
                continue;
            std::wstring name = pParam->GetName();
            if (!IsDisplayable(name))
                continue;
            // This has to come before the push_back below, which moves the name away.
            Describe(*pParam, name);
            names.push_back(std::move(name));
        }
        return names;
    }

    // The catalogue is asked once per name: elements of a category share most of their names.
    bool IsDisplayable(const std::wstring& name)
    {
        // Refusals are remembered as well as approvals, so a hidden name is not asked for again
        // either. The answers hold for one document and category, which are fixed for the life of
        // the object.
        auto found = m_displayable.find(name);
        if (found == m_displayable.end())
            found = m_displayable.emplace(name, m_pCatalogue->IsParamDisplayable(m_pDoc, m_categoryUid, name))
                        .first;
        return found->second;
    }

    void Describe(const tolv::IParameter& param, const std::wstring& name)
    {
        // The first parameter of a name decides its value type and definition; later ones of the
        // same name are ignored even if they differ. The order in which sources are taken in
        // therefore matters.
        if (!m_names.insert(name).second)
            return;
        const OxDetailListParamInfo info(name, OxDetailListUtil::GetParametertValueType(&param),
                                         param.GetParameterDefinitionUid(), false, false, std::wstring());
        m_infos.push_back(info);
        // A description registered earlier, by the catalogue or another writer, stays.
        m_registry.emplace(name, info);
    }

    tolv::IDocument* m_pDoc;
    const IOxDetailListCategoryParamsManager* m_pCatalogue;
    tolv::UniIdentity m_categoryUid;
    // A reference to the document's own map, not a copy: what is added here stays visible after
    // the gathering has ended.
    OxDetailListParamInfoMapManager::NameToParamInfoMap& m_registry;
    std::vector<OxDetailListParamInfo> m_infos;
    // The names already in m_infos, kept apart for quick lookup while the vector keeps the order
    // of appearance.
    std::set<std::wstring> m_names;
    std::map<std::wstring, bool> m_displayable;
    // Reused from source to source.
    SourceKey m_key;
};

// Appends the element's own parameters; false (warned) without parameter access.
bool GetOwnParams(const tolv::IElement& element, ParamList& params, const Warn& warn)
{
    const tolv::IElementParameters* pParams = element.GetElementParameters();
    if (!pParams)
    {
        warn(L"元素的参数为空");
        return false;
    }
    const ParamList own = pParams->GetAllParameters();
    // Appending rather than assigning lets GetInstanceAndTypeParams put the type's parameters
    // behind the instance's.
    params.insert(params.end(), own.begin(), own.end());
    return true;
}

// An instance's own parameters followed by its type's; false (warned) when either is missing.
bool GetInstanceAndTypeParams(const tolv::IElement& instance, ParamList& params, const Warn& warn)
{
    const tolv::IElementBasicInformation* pBasicInfo = instance.GetBasicInformation();
    const tolv::IElement* pTypeElement = pBasicInfo ? pBasicInfo->GetTypeElement() : nullptr;
    if (!pTypeElement)
    {
        warn(L"实例的类型为空");
        return false;
    }
    // If the second call fails, `params` already holds the instance's own parameters. On false the
    // content must not be used; GetCachedSourceParams drops its entry and clears the list at the
    // next call.
    return GetOwnParams(instance, params, warn) && GetOwnParams(*pTypeElement, params, warn);
}

using GetSourceParams = std::function<bool(const tolv::IElement&, ParamList&, const Warn&)>;

// Fills `params` with the element's cached parameters or, the first time, with those that
// `getParams` gives, cached then; false when those are missing.
bool GetCachedSourceParams(TypeParamInfoCache& cache, const tolv::IElement& element,
                           const GetSourceParams& getParams, ParamList& params, const Warn& warn)
{
    params.clear();
    // The key is the element's id alone. It tells neither the document nor which `getParams`
    // filled the entry, so one cache must serve a single document and ask for an element in the
    // same way each time.
    const auto [entry, isNew] = cache.try_emplace(element.GetElementId().AsInt64());
    std::vector<tolv::OwnerPtr<tolv::IParameter>>& clones = entry->second;
    // A hit answers with the clones made the first time. Changes to the element's parameters since
    // then are not seen while the entry exists.
    if (!isNew)
    {
        for (const tolv::OwnerPtr<tolv::IParameter>& opClone : clones)
            params.push_back(opClone.get());
        return true;
    }
    if (!getParams(element, params, warn))
    {
        // The empty entry made by try_emplace has to go, otherwise the next call would take it for
        // a hit and report an element without parameters instead of trying again.
        cache.erase(entry);
        return false;
    }
    // This first time `params` keeps pointing at the element's own parameters; later calls give
    // pointers to the clones, which the cache owns and which stay valid as long as the entry does.
    clones.reserve(params.size());
    for (const tolv::IParameter* pParam : params)
        clones.push_back(pParam->Clone());
    return true;
}

// Takes in each element that `accepts` as a source. Null elements and those whose parameters
// are missing are skipped without counting.
void TakeInElements(const std::vector<tolv::IElement*>& elements,
                    const std::function<bool(tolv::IElement*)>& accepts, const GetSourceParams& getParams,
                    TypeParamInfoCache& cache, ParamGathering& gathering, SourcePass& pass, const Warn& warn)
{
    // One list serves all elements; GetCachedSourceParams empties it before each filling.
    ParamList params;
    for (tolv::IElement* pElement : elements)
    {
        if (!pElement)
        {
            warn(L"元素为空");
            continue;
        }
        // `accepts` is asked first so that a rejected element has no parameters read and leaves no
        // entry in the cache.
        if (accepts(pElement) && GetCachedSourceParams(cache, *pElement, getParams, params, warn))
            gathering.TakeInSource(params, pass);
    }
}

// The family types under the top category, each a source; link proxies stand for their element.
void TakeInFamilyTypes(const tolv::IDocument& doc, const tolv::UniIdentity& topCategoryUid,
                       ParamGathering& gathering, SourcePass& pass)
{
    for (tolv::IElement* pElement : doc.GetElementsByCategory(topCategoryUid))
    {
        // Only the loop's own pointer is replaced, so the family behind a link is handled below
        // like a local one.
        if (const tolv::ILinkElementProxy* pProxy = tolv::quick_cast<tolv::ILinkElementProxy>(pElement))
            pElement = pProxy->GetLinkedElement();
        const tolv::IFamily* pFamily = tolv::quick_cast<tolv::IFamily>(pElement);
        if (!pFamily)
            continue;
        // Parameters of family types do not go through the cache and are read in each gathering. A
        // null type is passed over without counting, whereas a type without parameters counts and
        // leaves no common name.
        for (const tolv::IFamilyType* pType : pFamily->GetFamilyTypes())
        {
            if (pType)
                gathering.TakeInSource(pType->GetParameters(), pass);
        }
    }
}

// What every gathering starts from.
struct GatheringInputs
{
    tolv::IDocument* pDoc = nullptr;
    std::vector<tolv::IElement*> elements;
    const IOxDetailListCategoryParamsManager* pCatalogue = nullptr;
};

// False for a category without elements in the current document, and (warned) without a
// current document or a catalogue.
bool GetGatheringInputs(const tolv::UniIdentity& categoryUid, GatheringInputs& inputs, const Warn& warn)
{
    inputs.pDoc = OxDocumentUtils::GetCurrentDocument();
    if (!inputs.pDoc)
    {
        warn(L"pDoc为空");
        return false;
    }
    inputs.elements = RilpDocUtils::GetElementsByCategory(inputs.pDoc, categoryUid);
    // An empty category is an ordinary case and raises no warning. Returning here also guarantees
    // at least one element to callers, one of which looks at the first.
    if (inputs.elements.empty())
        return false;
    inputs.pCatalogue = IOxDetailListCategoryParamsManager::Get();
    if (!inputs.pCatalogue)
    {
        warn(L"pCategoryParamsManager为空");
        return false;
    }
    return true;
}

bool IsGenericElement(tolv::IElement* pElement)
{
    return tolv::quick_cast<tolv::IGenericElement>(pElement) != nullptr;
}

bool IsInstance(tolv::IElement* pElement)
{
    return tolv::quick_cast<tolv::IInstance>(pElement) != nullptr;
}

// The list's name is the user's own text: only the fixed words around it are translated.
bool ConfirmRemoval(const QTreeWidgetItem& item)
{
    const std::wstring question = OxUiTableTr(L"是否删除") + item.text(0).toStdWString() + OxUiTableTr(L"？");
    // Any answer other than 1 counts as a refusal.
    return tolv::UiCommonDialog::ShowMessageBox(OxUiTableTr(L"警告"), question, 5) == 1;
}

} // namespace

tolv::IElement* GetTableTemplate(tolv::IDocument* pDocument, const tolv::ElementId& tableId)
{
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return nullptr;
    }
    tolv::IElement* pTableElement = pDocument->GetElement(tableId);
    if (!pTableElement)
    {
        OX_UI_WARN(L"明细表元素不存在");
        return nullptr;
    }
    IOxDetailListTable* pTable = IOxDetailListTable::Get(pTableElement);
    if (!pTable)
    {
        OX_UI_WARN(L"元素不是明细表");
        return nullptr;
    }
    // The path runs from the table's element to its table interface, to the template id, to the
    // template's element. Each step has its own warning, so the log tells where the chain broke.
    const tolv::ElementId templateId = pTable->GetTemplateId();
    if (templateId == tolv::ElementId::InvalidID)
    {
        OX_UI_WARN(L"明细表的模板Id无效");
        return nullptr;
    }
    tolv::IElement* pTemplateElement = pDocument->GetElement(templateId);
    if (!pTemplateElement)
        OX_UI_WARN(L"明细表模板元素不存在");
    return pTemplateElement;
}

void RemoveDetailList(QTreeWidgetItem* pItem)
{
    if (!pItem)
    {
        OX_UI_WARN(L"pItem为空");
        return;
    }
    if (!DetailListModelViewDlgUtils::IsTableItem(*pItem))
        return;
    const tolv::ElementId tableId(pItem->data(0, ModelViewElementIdRole).toLongLong());
    tolv::IDocument* pDocument = DetailListModelViewDlgUtils::GetCurrentDbDocument(true);
    if (!pDocument)
        return;
    // A table whose template cannot be found is not deleted, and the user is not even asked.
    const tolv::IElement* pTemplateElement = GetTableTemplate(pDocument, tableId);
    if (!pTemplateElement)
        return;
    // The id is taken as a value before anything is deleted, since the template is found through
    // the table and could not be looked up once that is gone.
    const tolv::ElementId templateId = pTemplateElement->GetElementId();
    if (!ConfirmRemoval(*pItem))
        return;

    // The scope is opened after the user has answered, so no transaction is held open during the
    // question. The last argument makes the undo work inside a caller's transaction too, where
    // otherwise a deleted table would stay deleted when deleting its template fails.
    OxDetailListTransactionScope transaction(pDocument, OxUiTableTr(L"删除明细表"), true);
    if (!transaction.IsOpen())
        return;
    // A table without its template, or a template without its table, must not be left behind:
    // dropping the scope undoes a deletion that went through.
    if (!pDocument->DeleteElement(tableId, 0) || !pDocument->DeleteElement(templateId, 0))
    {
        OX_UI_WARN(L"明细表或其模板删除失败");
        return;
    }
    if (!transaction.Commit())
        OX_UI_WARN(L"删除明细表的事务提交失败");
}

IOxDetailListTemplate* GetDetailListTemplate(tolv::IDocument* pDocument, const tolv::ElementId& templateId)
{
    // A null document and an id without an element both end as a null pointer here, and no warning
    // is given; GetTemplateToEdit adds one.
    tolv::IGenericElement* pGenericElement =
        tolv::quick_cast<tolv::IGenericElement>(pDocument ? pDocument->GetElement(templateId) : nullptr);
    // The template is not an element itself but the external object that a generic element
    // carries, hence the second cast.
    return pGenericElement ? dynamic_cast<IOxDetailListTemplate*>(pGenericElement->GetExternalObject())
                           : nullptr;
}

const IOxDetailListTemplate* GetTemplateToEdit(const tolv::ElementId& templateId, const DeveloperWarn& warn)
{
    // A missing current document is not checked here, because the overload below handles null.
    return GetTemplateToEdit(OxDocumentUtils::GetCurrentDocument(), templateId, warn);
}

const IOxDetailListTemplate* GetTemplateToEdit(tolv::IDocument* pDocument, const tolv::ElementId& templateId,
                                               const DeveloperWarn& warn)
{
    // The id is checked before the document, so when both are unusable only the id is reported.
    if (templateId == tolv::ElementId::InvalidID)
    {
        warn(L"传入的模板Id无效");
        return nullptr;
    }
    if (!pDocument)
    {
        warn(L"pDoc为空");
        return nullptr;
    }
    const IOxDetailListTemplate* pTemplate = GetDetailListTemplate(pDocument, templateId);
    if (!pTemplate)
        warn(L"pDetailListTemplate为空");
    return pTemplate;
}

std::vector<std::wstring> UniqueNames(const std::vector<std::wstring>& names)
{
    std::vector<std::wstring> unique;
    std::set<std::wstring> seen;
    // insert reports true just for the first occurrence, so [b, a, b] becomes [b, a]. Copying the
    // set instead would lose the order.
    std::copy_if(names.begin(), names.end(), std::back_inserter(unique),
                 [&](const std::wstring& name) { return seen.insert(name).second; });
    return unique;
}

namespace
{
bool IsXmlNameStartChar(char32_t c)
{
    // The gaps matter: 0xD7 and 0xF7, the multiplication and division signs, and 0x37E, the Greek
    // question mark, are no name characters. The colon is absent because IsXmlName decides about
    // it.
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsXmlNameChar(char32_t c)
{
    // These may follow but not begin a name: "D2" is a name, "2D" is not.
    return IsXmlNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}
} // namespace

bool IsXmlName(const std::wstring& name, bool colonAllowed)
{
    const auto isColon = [colonAllowed](wchar_t c) { return colonAllowed && c == L':'; };
    // The test for emptiness has to come first, as front() on an empty string is undefined. "a:b"
    // passes only with colonAllowed. Each wchar_t is judged as a whole code point; halves of a
    // surrogate pair lie outside the ranges and are refused.
    return !name.empty() &&
           (isColon(name.front()) || IsXmlNameStartChar(static_cast<char32_t>(name.front()))) &&
           std::all_of(name.begin(), name.end(),
                       [&](wchar_t c) { return isColon(c) || IsXmlNameChar(static_cast<char32_t>(c)); });
}

bool IsXmlChar(char32_t c)
{
    // Left out are the control characters below 0x20 other than tab, line feed and carriage
    // return, the surrogates 0xD800 to 0xDFFF, and 0xFFFE and 0xFFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

std::wstring XmlTextFault(const std::wstring& text)
{
    const auto found = std::find_if(text.begin(), text.end(),
                                    [](wchar_t c) { return !IsXmlChar(static_cast<char32_t>(c)); });
    if (found == text.end())
        return std::wstring();
    // The character is shown by its code, since it may well be invisible: a 0x1 within the text
    // appears as U+0001. The cast to unsigned is what the %X format requires.
    return OxUiTableTr(L"名称中含有XML文件不能保存的字符") +
           QString::asprintf("U+%04X", static_cast<unsigned>(*found)).toStdWString() + L"：" + text;
}

bool IsAbsoluteFilePath(const std::wstring& path, std::wstring& message)
{
    if (!path.empty() && !tolv::FilePath::IsRelativePath(path))
        return true;
    // An empty path is replaced by a visible placeholder, so the message does not end in nothing.
    // `message` is left untouched on success.
    message = OxUiTableTr(L"文件路径无效：") + (path.empty() ? OxUiTableTr(L"（空）") : path);
    return false;
}

bool SaveXmlDocument(const pugi::xml_document& document, const std::wstring& path, std::wstring& message)
{
    if (!IsAbsoluteFilePath(path, message))
        return false;
    std::ostringstream content;
    // The text is built completely in memory before the file is touched. With encoding_auto
    // pugixml writes UTF-8, and without a flag against it, it adds a declaration when the document
    // has none.
    document.save(content, "\t", pugi::format_indent, pugi::encoding_auto);
    std::wstring reason;
    if (tolv::FileSystem::WriteFileAtomically(path, content.str(), reason))
        return true;
    message = OxUiTableTr(L"无法写入文件：") + path + L"（" + reason + L"）";
    return false;
}

std::vector<std::wstring> IntersectNameLists(const std::vector<std::wstring>& first,
                                             const std::vector<std::wstring>& second)
{
    // The two arguments are not interchangeable: [a, b] and [b, c, b] give [b, b], the other way
    // round [b]. SourcePass relies on this by passing the later source second.
    const std::set<std::wstring> firstNames(first.begin(), first.end());
    std::vector<std::wstring> common;
    std::copy_if(second.begin(), second.end(), std::back_inserter(common),
                 [&](const std::wstring& name) { return firstNames.count(name) > 0; });
    return common;
}

std::vector<OxDetailListParamInfo>
GetAdditionalDisplayedTypeParamInfosByCategory(TypeParamInfoCache& cache,
                                               const tolv::UniIdentity& categoryUid, bool onlyCommon)
{
    const Warn warn = [](const std::wstring& message) { OX_UI_WARN(message); };
    // The first element stands for its whole category: if it is a generic element, nothing is
    // gathered here.
    GatheringInputs inputs;
    // Categories of generic elements are served by GetExternalObjectParamInfos.
    if (!GetGatheringInputs(categoryUid, inputs, warn) || IsGenericElement(inputs.elements.front()))
        return {};
    const tolv::ICategoryLibrary* pCategoryLibrary = tolv::ICategoryLibrary::Get(inputs.pDoc);
    if (!pCategoryLibrary)
    {
        warn(L"pCategoryLibrary为空");
        return {};
    }
    // Families are searched under the top category, while the catalogue is asked about
    // displayability for the category that was passed in.
    const tolv::UniIdentity topCategoryUid =
        StructureCategoryUtils::GetTopCategory(pCategoryLibrary->GetUidTree(), categoryUid);

    ParamGathering gathering(inputs.pDoc, inputs.pCatalogue, categoryUid);
    // Family types and instances need separate passes. If all types offer A and B and all
    // instances B and C, the common names are A, B and C; a single pass would leave only B. The
    // gathering is shared, so B is still described just once, from the family types.
    SourcePass familyPass;
    TakeInFamilyTypes(*inputs.pDoc, topCategoryUid, gathering, familyPass);
    SourcePass instancePass;
    TakeInElements(inputs.elements, IsInstance, GetInstanceAndTypeParams, cache, gathering, instancePass,
                   warn);
    // Names common to every family type, then those common to every instance.
    NameList commonNames = familyPass.CommonNames();
    const NameList instanceNames = instancePass.CommonNames();
    // A name common to both groups is in the list twice now; UniqueNames below keeps the first.
    commonNames.insert(commonNames.end(), instanceNames.begin(), instanceNames.end());
    return gathering.Result(UniqueNames(commonNames), onlyCommon, warn);
}

std::vector<OxDetailListParamInfo>
GetExternalObjectParamInfos(TypeParamInfoCache& cache, const tolv::UniIdentity& categoryUid, bool onlyCommon)
{
    const Warn warn = [](const std::wstring& message) { OX_UI_WARN(message); };
    GatheringInputs inputs;
    if (!GetGatheringInputs(categoryUid, inputs, warn))
        return {};
    ParamGathering gathering(inputs.pDoc, inputs.pCatalogue, categoryUid);
    SourcePass pass;
    // One pass is enough, as the generic elements are the only kind of source here. Other elements
    // of the category are passed over and do not reduce the common names.
    TakeInElements(inputs.elements, IsGenericElement, GetOwnParams, cache, gathering, pass, warn);
    return gathering.Result(UniqueNames(pass.CommonNames()), onlyCommon, warn);
}

// The owner is taken by reference, so the parameter stays the caller's. The invalid type stands
// for a missing parameter as well as for a missing definition; just the warnings tell them apart.
tolv::UniIdentity GetParameterDisplayType(const tolv::OwnerPtr<tolv::IParameter>& opParameter)
{
    if (!opParameter)
    {
        OX_UI_WARN(L"opParameter为空");
        return tolv::GetParameterTypeId_Invalid();
    }
    const tolv::IParameterDefinition* pDefinition = opParameter->GetParameterDefinition();
    if (!pDefinition)
    {
        OX_UI_WARN(L"pParameterDefinition为空");
        return tolv::GetParameterTypeId_Invalid();
    }
    return pDefinition->GetParameterTypeId();
}

} // namespace DetailListUiUtils
} // namespace ox
