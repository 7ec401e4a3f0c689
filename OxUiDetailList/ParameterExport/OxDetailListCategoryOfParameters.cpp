#include "OxDetailListCategoryOfParameters.h"

#include "FilePath.h"
#include "GuidUtils.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "OxDetailListDataFolder.h"
#include "OxUiDebugWarn.h"

#include <pugixml.hpp>

namespace ox
{

namespace
{
// False for a missing attribute, a text that is no GUID and the all-zero GUID.
bool ReadUid(const pugi::xml_node& entry, const char* attribute, tolv::UniIdentity& uid)
{
    tolv::GUID guid;
    if (!tolv::GuidUtils::TryParse(pugi::as_wide(entry.attribute(attribute).value()), guid))
        return false;
    uid = tolv::UniIdentity(guid);
    return uid.IsValid();
}
} // namespace

OxDetailListCategoryOfParameters::OxDetailListCategoryOfParameters()
    : OxDetailListCategoryOfParameters(GetExecutableDirectory())
{
}

OxDetailListCategoryOfParameters::OxDetailListCategoryOfParameters(const std::wstring& executableDirectory)
{
    // The catalogue is never looked for relative to the working directory.
    if (executableDirectory.empty() || tolv::FilePath::IsRelativePath(executableDirectory))
    {
        OX_UI_WARN(L"可执行文件目录未知，无法读取类别目录DetailListCategories.xml");
        return;
    }
    ReadCatalogue(tolv::FilePath::Combine(tolv::FilePath::Combine(executableDirectory, L"OxDetailList"),
                                          L"DetailListCategories.xml"));
}

OxDetailListCategoryOfParameters::~OxDetailListCategoryOfParameters() = default;

const OxDetailListCategoryOfParameters::CategoryGroups&
OxDetailListCategoryOfParameters::GetCategoryGroups() const
{
    return m_categoryGroups;
}

void OxDetailListCategoryOfParameters::ReadCatalogue(const std::wstring& path)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(pugi::as_utf8(path).c_str());
    // A truncated or malformed file gives no groups at all rather than the part before the fault.
    if (!result)
    {
        OX_UI_WARN(L"无法读取类别目录：" + path + L"（" + pugi::as_wide(result.description()) + L"）");
        return;
    }
    const pugi::xml_node root = document.child("DetailListCategories");
    if (!root)
    {
        OX_UI_WARN(L"类别目录的根元素不是DetailListCategories：" + path);
        return;
    }
    for (const pugi::xml_node& group : root.children())
        if (group.type() == pugi::node_element)
            m_categoryGroups[pugi::as_wide(group.name())] = ReadGroup(group, path);
}

std::vector<OxDetailListCategoryInfo>
OxDetailListCategoryOfParameters::ReadGroup(const pugi::xml_node& group, const std::wstring& path) const
{
    std::vector<OxDetailListCategoryInfo> categories;
    tolv::UniIdentity pendingTop = tolv::UniIdentity::InvalidUid;
    for (const pugi::xml_node& entry : group.children())
    {
        if (entry.type() != pugi::node_element)
            continue;
        const bool isSubCategory = *entry.attribute("ParentGuid").value() != '\0';
        tolv::UniIdentity category;
        tolv::UniIdentity top;
        if (!ReadUid(entry, "Guid", category) || (isSubCategory && !ReadUid(entry, "ParentGuid", top)))
        {
            OX_UI_WARN(L"类别目录中有无法识别的类别标识，已跳过：" + path + L" 第" +
                       std::to_wstring(entry.offset_debug()) + L"字节");
            continue;
        }
        if (isSubCategory)
        {
            categories.emplace_back(top, category);
            pendingTop = tolv::UniIdentity::InvalidUid;
            continue;
        }
        if (pendingTop.IsValid())
            categories.emplace_back(pendingTop);
        pendingTop = category;
    }
    if (pendingTop.IsValid())
        categories.emplace_back(pendingTop);
    return categories;
}

int OxDetailListCategoryOfParameters::GetParametertValueType(
    const tolv::OwnerPtr<tolv::IParameter>& parameter) const
{
    if (!parameter || !parameter->IsValidParameter())
    {
        OX_UI_WARN(L"opParameter无效");
        return 4;
    }
    const tolv::IParameterValueStorage* storage = parameter->GetParameterValueStorage();
    if (!storage)
    {
        OX_UI_WARN(L"opParameter没有值存储");
        return 4;
    }
    switch (storage->GetParameterStorageType())
    {
    case tolv::PST_Bool:
        return 1;
    case tolv::PST_Int:
        return 2;
    case tolv::PST_Double:
        return 3;
    case tolv::PST_String:
        return 4;
    default:
        return 0;
    }
}

std::wstring OxDetailListCategoryOfParameters::GetValueTypeText(int valueType) const
{
    return valueType >= 1 && valueType <= 4 ? std::to_wstring(valueType) : L"0";
}

} // namespace ox
