#include "OxDetailListElementCollector.h"

#include "IDocument.h"
#include "IElementBasicInformation.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "ILevel.h"
#include "IOxDetailListTemplate.h"
#include "OxDetailListWarnings.h"
#include "StringUtil.h"

#include <json/reader.h>

#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace ox
{

namespace
{
using ElementTest = std::function<bool(const tolv::IElement&, const tolv::IElementBasicInformation&)>;

struct ScopeTypes
{
    static constexpr int Project = 0;
    static constexpr int Floor = 1;
    static constexpr int Selection = 2;
    static constexpr int FlowSection = 3;
    static constexpr int Condition = 4;
};

// Storey names by storey element, looked up once each.
class StoreyNames
{
public:
    explicit StoreyNames(const tolv::IDocument& document) : m_document(document) {}

    // Empty when the element stands on no storey.
    const std::wstring& Of(const tolv::IElementBasicInformation& information)
    {
        const tolv::ElementId levelId = information.GetLevelId();
        auto found = m_names.find(levelId);
        if (found == m_names.end())
            found = m_names.emplace(levelId, Lookup(levelId)).first;
        return found->second;
    }

private:
    std::wstring Lookup(const tolv::ElementId& levelId) const
    {
        const auto* generic = tolv::quick_cast<tolv::IGenericElement>(m_document.GetElement(levelId));
        const tolv::IExternalObject* object = generic ? generic->GetExternalObject() : nullptr;
        const auto* level =
            object ? static_cast<const ILevel*>(object->QueryObject(ILevel::ClassType())) : nullptr;
        return level ? level->GetName() : std::wstring();
    }

    const tolv::IDocument& m_document;
    std::unordered_map<tolv::ElementId, std::wstring> m_names;
};

bool ParseSetting(const std::wstring& text, const char* member, Json::Value& value)
{
    Json::Value root;
    // The settings are written by jsoncpp's classic writers, so they are read by its classic reader.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::Reader reader;
    const bool parsed = reader.parse(tolv::StringUtil::ToString(text), root, false);
#pragma GCC diagnostic pop
    if (!parsed || !root.isObject() || !root.isMember(member))
        return false;
    value = root[member];
    return true;
}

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

bool StoreyTest(const IOxDetailListTemplate& t, StoreyNames& storeys, ElementTest& test)
{
    Json::Value array;
    auto names = std::make_shared<std::set<std::wstring>>();
    if (!ParseSetting(t.GetStatisticalScopeSetting(), "统计楼层", array) || !ReadNames(array, *names))
        return false;
    test = [names, &storeys](const tolv::IElement&, const tolv::IElementBasicInformation& information)
    { return names->count(storeys.Of(information)) > 0; };
    return true;
}

bool FlowSectionTest(const IOxDetailListTemplate& t, StoreyNames& storeys, ElementTest& test)
{
    Json::Value object;
    if (!ParseSetting(t.GetStatisticalScopeSetting(), "流水段", object) || !object.isObject())
        return false;
    auto sections = std::make_shared<std::map<std::wstring, std::set<std::wstring>>>();
    for (const std::string& storey : object.getMemberNames())
        if (!ReadNames(object[storey], (*sections)[tolv::StringUtil::ToWString(storey)]))
            return false;
    test = [sections, &storeys](const tolv::IElement&, const tolv::IElementBasicInformation& information)
    {
        const auto found = sections->find(storeys.Of(information));
        return found != sections->end() && found->second.count(information.GetFlowSectionName()) > 0;
    };
    return true;
}

ElementTest SelectionTest(const IOxDetailListTemplate& t)
{
    auto picked = std::make_shared<std::unordered_set<tolv::ElementId>>(t.GetSelectedElementIds().begin(),
                                                                        t.GetSelectedElementIds().end());
    return [picked](const tolv::IElement& element, const tolv::IElementBasicInformation&)
    { return picked->count(element.GetElementId()) > 0; };
}

// The test of the template's scope; false for a scope that cannot be used.
bool ScopeTest(const IOxDetailListTemplate& t, StoreyNames& storeys, ElementTest& test,
               OxDetailListWarnings& warnings)
{
    switch (t.GetStatisticalScopeType())
    {
    case ScopeTypes::Project:
    case ScopeTypes::Condition:
        test = [](const tolv::IElement&, const tolv::IElementBasicInformation&) { return true; };
        return true;
    case ScopeTypes::Selection:
        test = SelectionTest(t);
        return true;
    case ScopeTypes::Floor:
        if (StoreyTest(t, storeys, test))
            return true;
        warnings.Add(L"统计楼层设置无法读取或没有选择楼层");
        return false;
    case ScopeTypes::FlowSection:
        if (FlowSectionTest(t, storeys, test))
            return true;
        warnings.Add(L"流水段设置无法读取或没有选择流水段");
        return false;
    default:
        warnings.Add(L"未知的统计范围类型" + std::to_wstring(t.GetStatisticalScopeType()));
        return false;
    }
}
} // namespace

std::vector<const tolv::IElement*> OxDetailListElementCollector::Collect(const tolv::IDocument& document,
                                                                         const IOxDetailListTemplate& t,
                                                                         OxDetailListWarnings& warnings)
{
    std::vector<const tolv::IElement*> elements;
    StoreyNames storeys(document);
    ElementTest inScope;
    if (!ScopeTest(t, storeys, inScope, warnings))
        return elements;
    const std::unordered_set<tolv::UniIdentity, tolv::UniIdentityHash> categories(t.GetCategoryUids().begin(),
                                                                                  t.GetCategoryUids().end());
    if (categories.empty())
        return elements;
    for (const tolv::IElement* element : document.GetAllElements())
    {
        if (!tolv::quick_cast<tolv::IInstance>(element))
            continue;
        const tolv::IElementBasicInformation* information = element->GetBasicInformation();
        if (information && categories.count(information->GetCategoryUid()) && inScope(*element, *information))
            elements.push_back(element);
    }
    return elements;
}

} // namespace ox
