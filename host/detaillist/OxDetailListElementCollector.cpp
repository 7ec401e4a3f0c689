/*
 * Decides which elements of a document a table counts: an element must have a listed category and
 * pass the template's statistical scope. The constructor reads the template once, turning the
 * scope setting, which is JSON text for storeys and flow sections, into sets of names or ids.
 * Collect then walks the document and puts each element to Admits, which tests kind and category
 * before handing over to Scope. Scope finds storey names through the document and caches them, so
 * even const calls change shared state.
 */
#include "OxDetailListElementCollector.h"

#include "IDocument.h"
#include "IElementBasicInformation.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "ILevel.h"
#include "IOxDetailListTemplate.h"
#include "OxDetailListSameUid.h"
#include "OxDetailListWarnings.h"
#include "StringUtil.h"

#include <json/reader.h>

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace ox
{

namespace
{
// Matched against the number GetStatisticalScopeType returns, so renumbering would change what
// existing templates select.
struct ScopeTypes
{
    static constexpr int Project = 0;
    static constexpr int Floor = 1;
    static constexpr int Selection = 2;
    static constexpr int FlowSection = 3;
    static constexpr int Condition = 4;
};

// Yields the value stored under one member of the settings object; `value` is untouched on
// failure.
bool ParseSetting(const std::wstring& text, const char* member, Json::Value& value)
{
    Json::Value root;
    // The settings are written by jsoncpp's classic writers, so they are read by its classic reader.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::Reader reader;
    try
    {
        if (!reader.parse(tolv::StringUtil::ToString(text), root, false))
            return false;
    }
    catch (const std::exception&)
    {
        // The reader throws on nesting deeper than it allows.
        return false;
    }
#pragma GCC diagnostic pop
    // The object test has to come first, because isMember may only be asked of an object or null.
    if (!root.isObject() || !root.isMember(member))
        return false;
    value = root[member];
    return true;
}

// An empty array succeeds and adds nothing, so a scope can be readable and still admit no element.
// On failure, the names before the bad entry stay in the set.
bool ReadNames(const Json::Value& array, std::set<std::wstring>& names)
{
    if (!array.isArray())
        return false;
    for (const Json::Value& name : array)
    {
        if (!name.isString())
            return false;
        names.insert(tolv::StringUtil::ToWString(name.asString()));
    }
    return true;
}
} // namespace

// The test of the template's statistical scope.
class OxDetailListElementCollector::Scope
{
public:
    Scope(const tolv::IDocument& document, const IOxDetailListTemplate& t, OxDetailListWarnings& warnings)
        : m_document(document), m_type(t.GetStatisticalScopeType())
    {
        // Each unreadable case leaves m_usable false and adds its warning here, once, rather than
        // for each element tested.
        switch (m_type)
        {
        case ScopeTypes::Project:
        case ScopeTypes::Condition:
            m_usable = true;
            break;
        case ScopeTypes::Selection:
            m_picked.insert(t.GetSelectedElementIds().begin(), t.GetSelectedElementIds().end());
            m_usable = true;
            break;
        case ScopeTypes::Floor:
            m_usable = ReadStoreys(t.GetStatisticalScopeSetting());
            if (!m_usable)
                warnings.Add(L"保存的统计范围无法读取：统计楼层设置有误");
            break;
        case ScopeTypes::FlowSection:
            m_usable = ReadFlowSections(t.GetStatisticalScopeSetting());
            if (!m_usable)
                warnings.Add(L"保存的统计范围无法读取：流水段设置有误");
            break;
        default:
            warnings.Add(L"保存的统计范围无法读取：未知的统计范围类型" + std::to_wstring(m_type));
            break;
        }
    }

    bool IsReadable() const { return m_usable; }
    bool IsWholeProject() const { return m_type == ScopeTypes::Project || m_type == ScopeTypes::Condition; }

    bool Admits(const tolv::IElement& element, const tolv::IElementBasicInformation& information) const
    {
        // Needed before the switch: its default branch admits everything, so an unknown type would
        // otherwise count the whole document, and a setting that failed halfway may have left
        // names in the sets.
        if (!m_usable)
            return false;
        switch (m_type)
        {
        case ScopeTypes::Selection:
            return m_picked.count(element.GetElementId()) > 0;
        case ScopeTypes::Floor:
            // An element without a storey has the empty name, so it passes only if the setting
            // lists an empty name.
            return m_storeys.count(StoreyOf(information)) > 0;
        case ScopeTypes::FlowSection:
        {
            // Storey and section must match as a pair: with {"1F": ["A"], "2F": ["B"]}, an element
            // on 1F in section B is refused although both names occur.
            const auto found = m_flowSections.find(StoreyOf(information));
            return found != m_flowSections.end() && found->second.count(information.GetFlowSectionName()) > 0;
        }
        default:
            return true;
        }
    }

private:
    bool ReadStoreys(const std::wstring& setting)
    {
        Json::Value array;
        return ParseSetting(setting, "统计楼层", array) && ReadNames(array, m_storeys);
    }

    bool ReadFlowSections(const std::wstring& setting)
    {
        Json::Value object;
        if (!ParseSetting(setting, "流水段", object) || !object.isObject())
            return false;
        for (const std::string& storey : object.getMemberNames())
            if (!ReadNames(object[storey], m_flowSections[tolv::StringUtil::ToWString(storey)]))
                return false;
        return true;
    }

    // The name of the element's storey (empty when it stands on none), looked up once per storey.
    const std::wstring& StoreyOf(const tolv::IElementBasicInformation& information) const
    {
        const tolv::ElementId levelId = information.GetLevelId();
        auto found = m_storeyNames.find(levelId);
        if (found != m_storeyNames.end())
            return found->second;
        const auto* generic = tolv::quick_cast<tolv::IGenericElement>(m_document.GetElement(levelId));
        const tolv::IExternalObject* object = generic ? generic->GetExternalObject() : nullptr;
        const auto* level =
            object ? static_cast<const ILevel*>(object->QueryObject(ILevel::ClassType())) : nullptr;
        // Empty names are cached too, so a level that gives none is not looked up again. The
        // returned reference survives later insertions, since unordered_map does not move its
        // elements when it rehashes.
        return m_storeyNames.emplace(levelId, level ? level->GetName() : std::wstring()).first->second;
    }

    const tolv::IDocument& m_document;
    int m_type;
    bool m_usable = false;
    // Only the container that belongs to m_type is filled; the others stay empty.
    std::unordered_set<tolv::ElementId> m_picked;
    std::set<std::wstring> m_storeys;
    std::map<std::wstring, std::set<std::wstring>> m_flowSections;
    // Filled from const calls without a lock, so one Scope must not serve two threads at once.
    mutable std::unordered_map<tolv::ElementId, std::wstring> m_storeyNames;
};

// The template and the warnings are used only during construction, but the document is kept by
// reference and must outlive this collector and its copies.
OxDetailListElementCollector::OxDetailListElementCollector(const tolv::IDocument& document,
                                                           const IOxDetailListTemplate& t,
                                                           OxDetailListWarnings& warnings)
    : m_document(document), m_scope(std::make_unique<Scope>(document, t, warnings))
{
    // Templates list a few dozen categories at most, so a plain list is the fastest lookup.
    for (const tolv::UniIdentity& uid : t.GetCategoryUids())
        if (std::find(m_categories.begin(), m_categories.end(), uid) == m_categories.end())
            m_categories.push_back(uid);
}

// Copying the parsed Scope avoids reading the setting again and repeating its warning. It also
// copies the storey cache, so no other thread may be running Admits on `other` meanwhile.
OxDetailListElementCollector::OxDetailListElementCollector(const OxDetailListElementCollector& other)
    : m_document(other.m_document), m_categories(other.m_categories),
      m_scope(std::make_unique<Scope>(*other.m_scope))
{
}

// Defined here because unique_ptr can only delete Scope where that class is complete.
OxDetailListElementCollector::~OxDetailListElementCollector() = default;

bool OxDetailListElementCollector::IsScopeReadable() const
{
    return m_scope->IsReadable();
}

bool OxDetailListElementCollector::IsWholeProject() const
{
    return m_scope->IsWholeProject();
}

bool OxDetailListElementCollector::Admits(const tolv::IElement& element) const
{
    // Generic elements of a listed category (site equipment, say) count like instances; the
    // category keeps storeys, templates and tables out unless a template lists them.
    if (!tolv::quick_cast<tolv::IInstance>(&element) && !tolv::quick_cast<tolv::IGenericElement>(&element))
        return false;
    const tolv::IElementBasicInformation* information = element.GetBasicInformation();
    if (!information)
        return false;
    const tolv::UniIdentity category = information->GetCategoryUid();
    // The category test runs first, so storeys are looked up only for elements of listed
    // categories.
    return std::any_of(m_categories.begin(), m_categories.end(),
                       [&](const tolv::UniIdentity& listed)
                       { return OxDetailListSameUid(listed, category); }) &&
           m_scope->Admits(element, *information);
}

std::vector<const tolv::IElement*> OxDetailListElementCollector::Collect() const
{
    std::vector<const tolv::IElement*> elements;
    // Without categories Admits would refuse every element, so the walk is skipped.
    if (m_categories.empty())
        return elements;
    for (const tolv::IElement* element : m_document.GetAllElements())
        if (Admits(*element))
            elements.push_back(element);
    return elements;
}

} // namespace ox
