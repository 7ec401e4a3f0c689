/*
 * Loads the category catalogue from XML into a list of named groups. Read checks the file, parses
 * it and walks the children of the root element; ReadGroup turns each child into a list of
 * categories, with ReadUid converting the identities. Failures of the file or its root end the
 * reading with an empty list, while a bad category costs only that entry.
 */
#include "OxDetailListCategoryGroupsFile.h"

#include "DebugMessageMgr.h"
#include "FileSystem.h"
#include "GuidUtils.h"

#include <pugixml.hpp>

#include <algorithm>

namespace ox
{

namespace
{
bool ReadUid(const pugi::xml_node& entry, const char* attribute, tolv::UniIdentity& uid)
{
    tolv::GUID guid;
    if (!tolv::GuidUtils::TryParse(pugi::as_wide(entry.attribute(attribute).value()), guid))
        return false;
    // Text that parses as a GUID is still refused when the identity made from it is not valid.
    uid = tolv::UniIdentity(guid);
    return uid.IsValid();
}

std::vector<OxDetailListCategoryInfo> ReadGroup(const pugi::xml_node& group, const std::wstring& path)
{
    std::vector<OxDetailListCategoryInfo> categories;
    for (const pugi::xml_node& entry : group.children())
    {
        // Comments and text between the elements are nodes too and must not be read as categories.
        if (entry.type() != pugi::node_element)
            continue;
        tolv::UniIdentity category;
        tolv::UniIdentity parent;
        // The presence of the attribute decides, not its content: an entry whose ParentGuid is
        // there but unreadable is dropped instead of becoming a top category of its own.
        const bool hasParent = !entry.attribute("ParentGuid").empty();
        if (!ReadUid(entry, "Guid", category) || (hasParent && !ReadUid(entry, "ParentGuid", parent)))
        {
            TOLV_DEBUG_WARN(L"类别目录中有无法识别的类别标识：" + path + L" 第" +
                                std::to_wstring(entry.offset_debug()) + L"字节",
                            L"", L"");
            continue;
        }
        // The two-argument constructor takes the top category first; both arguments have the same
        // type, so a swap would compile.
        if (hasParent)
            categories.emplace_back(parent, category);
        else
            categories.emplace_back(category);
    }
    return categories;
}
} // namespace

std::vector<OxDetailListCategoryGroupsFile::Group>
OxDetailListCategoryGroupsFile::Read(const std::wstring& path)
{
    std::wstring reason;
    if (!tolv::FileSystem::CheckInputFile(path, 0, reason))
    {
        TOLV_DEBUG_WARN(L"无法读取类别目录：" + path + L"（" + reason + L"）", L"", L"");
        return {};
    }
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(pugi::as_utf8(path).c_str());
    if (!result)
    {
        TOLV_DEBUG_WARN(L"无法读取类别目录：" + path + L"（" + pugi::as_wide(result.description()) + L"）",
                        L"", L"");
        return {};
    }
    const pugi::xml_node root = document.child("DetailListCategories");
    if (!root)
    {
        TOLV_DEBUG_WARN(L"类别目录缺少根元素DetailListCategories：" + path, L"", L"");
        return {};
    }
    std::vector<Group> groups;
    for (const pugi::xml_node& group : root.children())
    {
        if (group.type() != pugi::node_element)
            continue;
        std::wstring name = pugi::as_wide(group.name());
        std::vector<OxDetailListCategoryInfo> categories = ReadGroup(group, path);
        // A later group of the same name replaces the earlier one, in the earlier one's place.
        const auto same =
            std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.first == name; });
        // For groups A, B, A the result is A with the last list, then B. A replaced list is not
        // merged with the new one.
        if (same != groups.end())
            same->second = std::move(categories);
        else
            groups.emplace_back(std::move(name), std::move(categories));
    }
    return groups;
}

} // namespace ox
