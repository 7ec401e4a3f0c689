/*
 * Implements the storey's setters, copying and JSON form. Whatever changes a stored value, setter
 * or Load, calls AboutToModify before it assigns. Save and Load share the keys "name", "elevation"
 * and "flowSections", so a change to one needs the same in the other.
 */
#include "Level.h"

#include "StringUtil.h"

namespace ox
{

Level::Level(std::wstring name, double elevation, std::vector<std::wstring> flowSectionNames)
    : m_name(std::move(name)), m_elevation(elevation), m_flowSectionNames(std::move(flowSectionNames))
{
}

void Level::SetName(const std::wstring& name)
{
    AboutToModify();
    m_name = name;
}

void Level::SetElevation(double elevation)
{
    AboutToModify();
    m_elevation = elevation;
}

void Level::SetFlowSectionNames(const std::vector<std::wstring>& names)
{
    AboutToModify();
    m_flowSectionNames = names;
}

tolv::OwnerPtr<tolv::IExternalObject> Level::Clone() const
{
    return tolv::MakeOwner<Level>(*this);
}

void Level::Save(Json::Value& data) const
{
    data = Json::Value(Json::objectValue);
    data["name"] = tolv::StringUtil::ToString(m_name);
    data["elevation"] = m_elevation;
    Json::Value& sections = data["flowSections"] = Json::Value(Json::arrayValue);
    for (const std::wstring& section : m_flowSectionNames)
        sections.append(tolv::StringUtil::ToString(section));
}

bool Level::Load(const Json::Value& data, std::wstring& errorMessage)
{
    // isObject has to come first, as jsoncpp accepts a key lookup only on an object or null. A
    // missing key reads as null and so fails its type test.
    if (!data.isObject() || !data["name"].isString() || !data["elevation"].isNumeric() ||
        !data["flowSections"].isArray())
    {
        errorMessage = L"a storey needs \"name\" (text), \"elevation\" (number) and \"flowSections\" (list)";
        return false;
    }
    // Gathered aside so that a bad entry leaves the storey untouched: ["A", 5] fails at 5, before
    // AboutToModify and with the old names still in place.
    std::vector<std::wstring> sections;
    for (const Json::Value& section : data["flowSections"])
    {
        if (!section.isString())
        {
            errorMessage = L"flow-section names must be texts";
            return false;
        }
        sections.push_back(tolv::StringUtil::ToWString(section.asString()));
    }
    AboutToModify();
    m_name = tolv::StringUtil::ToWString(data["name"].asString());
    m_elevation = data["elevation"].asDouble();
    m_flowSectionNames = std::move(sections);
    return true;
}

const void* Level::QueryObject(const tolv::ClassTypeId& classType) const
{
    // The cast to ILevel* comes before the turn into void*: with two base classes the ILevel part
    // may lie at another address than the object, and the caller casts back to ILevel*.
    return classType == ILevel::ClassType() ? static_cast<const ILevel*>(this) : nullptr;
}

} // namespace ox
