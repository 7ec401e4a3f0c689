/*
 * Reads the category catalogue into named groups once, at construction, and on request writes
 * categories with their parameters to an XML file. A save first settles which groups to write,
 * then builds the whole document in memory, category by category: family type parameters, then
 * those of the instances, then those of the instances' types. Failures travel as text, where an
 * empty string means success, and the public save turns that into a bool. Texts go through one
 * setter that notes the first one XML cannot hold, and the finished tree is checked for such a
 * fault before the disk is touched.
 */
#include "OxDetailListCategoryOfParameters.h"

#include "FilePath.h"
#include "GuidUtils.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IFamily.h"
#include "IFamilyType.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "IParameterValueStorage.h"
#include "OxCategoryReplacementUtils.h"
#include "OxDetailListDataFolder.h"
#include "OxDetailListUiUtils.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "ParameterTypeIds.h"
#include "RilpDocUtils.h"

#include <pugixml.hpp>

#include <set>

namespace ox
{

namespace
{
// False for a missing attribute, a text that is no GUID and the all-zero GUID.
bool ReadUid(const pugi::xml_node& entry, const char* attribute, tolv::UniIdentity& uid)
{
    // A missing attribute reads as an empty string in pugixml, so it takes the same path as a text
    // that does not parse. In that case uid keeps its old value.
    tolv::GUID guid;
    if (!tolv::GuidUtils::TryParse(pugi::as_wide(entry.attribute(attribute).value()), guid))
        return false;
    // From here uid is overwritten even if the result turns out to be false, so a caller may use
    // it only after true.
    uid = tolv::UniIdentity(guid);
    return uid.IsValid();
}

// "0" for a definition of the empty parameter type, else "1".
std::wstring DefinitionValueTypeText(const tolv::IParameterDefinition& definition)
{
    // These codes share the ValueType attribute with the codes of GetValueTypeText but mean
    // something else: "1" here says only that the definition has a parameter type, while on a
    // TypeParameter node "1" means yes/no.
    return definition.GetParameterTypeId().GetGuid() == tolv::GetParameterTypeId_None().GetGuid() ? L"0"
                                                                                                  : L"1";
}

// Accepts null, and gives an empty name for it or for an element without basic information.
std::wstring ElementName(const tolv::IElement* pElement)
{
    const tolv::IElementBasicInformation* pInfo = pElement ? pElement->GetBasicInformation() : nullptr;
    return pInfo ? pInfo->GetName() : std::wstring();
}

// The instances of a category, and its generic elements unless only typed elements are wanted.
std::vector<tolv::IElement*> PlacedElements(const std::vector<tolv::IElement*>& elements, bool typedOnly)
{
    std::vector<tolv::IElement*> placed;
    for (tolv::IElement* pElement : elements)
    {
        // A null entry is kept on purpose of the count: WriteElementParameters meets it and warns,
        // whereas dropping it here would hide it. Instances pass in both modes, generic elements
        // only when typedOnly is false.
        if (!pElement || tolv::quick_cast<tolv::IInstance>(pElement) ||
            (!typedOnly && tolv::quick_cast<tolv::IGenericElement>(pElement)))
            placed.push_back(pElement);
    }
    return placed;
}
} // namespace

OxDetailListCategoryOfParameters::OxDetailListCategoryOfParameters()
    : OxDetailListCategoryOfParameters(GetExecutableDirectory())
{
}

// A directory that is refused, or a catalogue that cannot be read, leaves the object usable with
// no groups; nothing is thrown from here and the only sign is the warning.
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

// Fills m_categoryGroups and returns early on failure, before the first group is stored. Comments
// and text between the groups are skipped. If two groups have the same name, the later one
// replaces the earlier, because the result is assigned and not appended.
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

// Turns the flat list of entries into category infos with one entry of look-ahead. A top category
// is held in pendingTop until the next valid entry shows whether it stands alone. For the entries
// A, B, C with C naming B as parent, A is held, B releases A and is held itself, and C adds the
// pair (B, C) and drops B, which gives A, (B, C).
std::vector<OxDetailListCategoryInfo>
OxDetailListCategoryOfParameters::ReadGroup(const pugi::xml_node& group, const std::wstring& path) const
{
    std::vector<OxDetailListCategoryInfo> categories;
    tolv::UniIdentity pendingTop = tolv::UniIdentity::InvalidUid;
    for (const pugi::xml_node& entry : group.children())
    {
        if (entry.type() != pugi::node_element)
            continue;
        // A missing and an empty ParentGuid both make the entry a top category. Only a non-empty
        // one that cannot be read gets the entry skipped.
        const bool isSubCategory = *entry.attribute("ParentGuid").value() != '\0';
        tolv::UniIdentity category;
        tolv::UniIdentity top;
        if (!ReadUid(entry, "Guid", category) || (isSubCategory && !ReadUid(entry, "ParentGuid", top)))
        {
            OX_UI_WARN(L"类别目录中有无法识别的类别标识，已跳过：" + path + L" 第" +
                       std::to_wstring(entry.offset_debug()) + L"字节");
            // Skipping leaves pendingTop as it is, so a bad entry between a top category and its
            // sub-category does not separate them.
            continue;
        }
        if (isSubCategory)
        {
            categories.emplace_back(top, category);
            // The held top category is now represented by the pair just added. Without this reset
            // it would also be listed on its own at the next top category or at the end.
            pendingTop = tolv::UniIdentity::InvalidUid;
            continue;
        }
        if (pendingTop.IsValid())
            categories.emplace_back(pendingTop);
        pendingTop = category;
    }
    // The last entry has no successor to release it, so a top category at the end of the group is
    // added here.
    if (pendingTop.IsValid())
        categories.emplace_back(pendingTop);
    return categories;
}

// The reason is reported as a warning in every failing case, and copied out only if the caller
// passed a string. On success that string is not touched, so it may still hold an older text.
bool OxDetailListCategoryOfParameters::SaveCategoryOfParamsToXML(
    tolv::IDocument* pDoc, const std::wstring& path, const std::vector<OxDetailListCategoryInfo>& categories,
    std::wstring* pFailureReason) const
{
    std::wstring reason;
    if (!pDoc)
        reason = L"pDoc为空";
    else if (!tolv::ICategoryLibrary::Get(pDoc))
        reason = L"pCategoryLibrary为空";
    else
        reason = WriteXmlFile(pDoc, path, categories);
    if (reason.empty())
        return true;
    OX_UI_WARN(reason);
    if (pFailureReason)
        *pFailureReason = reason;
    return false;
}

std::wstring
OxDetailListCategoryOfParameters::WriteXmlFile(tolv::IDocument* pDoc, const std::wstring& path,
                                               const std::vector<OxDetailListCategoryInfo>& categories) const
{
    // Group names are all checked before the tree is built, since pugixml would take an unsuitable
    // element name without complaint.
    const CategoryGroups groups = GroupsToWrite(categories);
    for (const auto& group : groups)
        // A group becomes an element of that name; without a colon, so that namespace-aware
        // readers take the file as well.
        if (!DetailListUiUtils::IsXmlName(group.first, false))
            return OxUiTableTr(L"类别分组名称不能用作XML元素名：") + group.first;
    pugi::xml_document document;
    // This root name differs from the one ReadCatalogue accepts, so an exported file is not
    // readable as a catalogue.
    pugi::xml_node root = document.append_child("OxDetailListCategoryOfParmeters");
    // The member outlives a save. Without this reset, one failed export would make each later
    // export from the same object fail too. As const methods write it, two saves must not run on
    // one object at the same time.
    m_unwritableTextFault.clear();
    for (const auto& [groupName, entries] : groups)
    {
        pugi::xml_node group = root.append_child(pugi::as_utf8(groupName).c_str());
        for (const OxDetailListCategoryInfo& info : entries)
            WriteCategory(group, pDoc, info);
    }
    if (!m_unwritableTextFault.empty())
        return m_unwritableTextFault;
    std::wstring message;
    return DetailListUiUtils::SaveXmlDocument(document, path, message) ? std::wstring() : message;
}

// Records a fault instead of returning it, which keeps the writing methods free of error paths.
// The attribute is added even then, as WriteXmlFile discards the tree when a fault is set.
void OxDetailListCategoryOfParameters::SetTextAttribute(pugi::xml_node& node, const char* name,
                                                        const std::wstring& value) const
{
    // A name the file cannot hold as it is makes the whole export fail: written as a character
    // reference that XML forbids, or cut at a NUL, it would be another name or no file at all.
    const std::wstring fault = DetailListUiUtils::XmlTextFault(value);
    if (!fault.empty() && m_unwritableTextFault.empty())
        m_unwritableTextFault = fault;
    node.append_attribute(name).set_value(pugi::as_utf8(value).c_str());
}

OxDetailListCategoryOfParameters::CategoryGroups
OxDetailListCategoryOfParameters::GroupsToWrite(const std::vector<OxDetailListCategoryInfo>& categories) const
{
    // The second condition also protects the use of begin() below, which needs at least one group
    // to borrow a name from.
    if (categories.empty() || m_categoryGroups.empty())
        return m_categoryGroups;
    // A list is written whole, in its order, under the first group: the export also serves to
    // find the parameters of categories the catalogue does not hold yet.
    return {{m_categoryGroups.begin()->first, categories}};
}

// Relies on SaveCategoryOfParamsToXML having found the document and its category library non-null;
// neither is tested again here.
void OxDetailListCategoryOfParameters::WriteCategory(pugi::xml_node& group, const tolv::IDocument* pDoc,
                                                     const OxDetailListCategoryInfo& info) const
{
    const tolv::UniIdentity& categoryUid = info.GetCategoryUid();
    const tolv::ICategory* pCategory = tolv::ICategoryLibrary::Get(pDoc)->GetCategory(categoryUid);
    if (!pCategory)
    {
        OX_UI_WARN(L"curCategory为空");
        return;
    }
    pugi::xml_node category = group.append_child("Category");
    SetTextAttribute(category, "Name",
                     OxCategoryReplacementUtils::GetReplacedCategoryName(pCategory->GetName(), categoryUid));
    SetTextAttribute(category, "Guid", categoryUid.GetGuidString());
    SetTextAttribute(category, "Display", L"1");
    // Family types are looked up under the top category, not the category itself. Two
    // sub-categories of one top category therefore each repeat the same family type parameters.
    WriteFamilyTypeParameters(category, pDoc, info.GetTopCategoryUid());
    // The document lists a category's types beside its instances; only the placed elements are
    // written, and only instances have a type to write in the type pass.
    const std::vector<tolv::IElement*> elements = RilpDocUtils::GetElementsByCategory(pDoc, categoryUid);
    WriteElementParameters(category, PlacedElements(elements, false), false);
    WriteElementParameters(category, PlacedElements(elements, true), true);
}

void OxDetailListCategoryOfParameters::WriteFamilyTypeParameters(
    pugi::xml_node& category, const tolv::IDocument* pDoc, const tolv::UniIdentity& topCategoryUid) const
{
    // Keyed by definition, not by parameter name, and shared by all families of this call. If
    // three family types carry the same definition, one node is written, bearing the name of the
    // first.
    std::set<std::wstring> seenDefinitions;
    for (const tolv::IElement* pElement : pDoc->GetElementsByCategory(topCategoryUid))
    {
        const tolv::IFamily* pFamily = tolv::quick_cast<tolv::IFamily>(pElement);
        if (!pFamily)
            continue;
        const std::vector<const tolv::IFamilyType*> familyTypes = pFamily->GetFamilyTypes();
        if (familyTypes.empty())
            OX_UI_WARN(L"familyTypes为空");
        for (const tolv::IFamilyType* pFamilyType : familyTypes)
        {
            if (!pFamilyType)
            {
                OX_UI_WARN(L"pFamilyType为空");
                continue;
            }
            for (const tolv::IParameter* pParameter : pFamilyType->GetParameters())
            {
                if (!pParameter)
                {
                    OX_UI_WARN(L"pParameter为空");
                    continue;
                }
                if (!seenDefinitions.insert(pParameter->GetParameterDefinitionUid().GetGuidString()).second)
                    continue;
                WriteDefinedParameter(category, false, *pParameter, pFamilyType->GetName());
            }
        }
    }
}

// Runs once per pass with a fresh set of seen definitions, so a definition found on both an
// instance and its type appears twice, as InstanceParameter and as TypeParameter. Within a pass
// the first carrier wins, and its name is the one written.
void OxDetailListCategoryOfParameters::WriteElementParameters(pugi::xml_node& category,
                                                              const std::vector<tolv::IElement*>& elements,
                                                              bool typePass) const
{
    std::set<std::wstring> seenDefinitions;
    for (const tolv::IElement* pElement : elements)
    {
        const tolv::IElementBasicInformation* pInfo = pElement ? pElement->GetBasicInformation() : nullptr;
        if (!pInfo)
        {
            OX_UI_WARN(L"pElement或其基本信息为空");
            continue;
        }
        // Each pass writes the parameters of the element that carries them: the instance or its type.
        const tolv::IElement* pCarrier = typePass ? pInfo->GetTypeElement() : pElement;
        const tolv::IElementParameters* pParameters = pCarrier ? pCarrier->GetElementParameters() : nullptr;
        if (!pParameters)
        {
            OX_UI_WARN(typePass ? L"类型或其参数为空" : L"pElementParameters为空");
            continue;
        }
        for (const tolv::IParameter* pParameter : pParameters->GetAllParameters())
        {
            if (!pParameter || !pParameter->IsValidParameter())
            {
                OX_UI_WARN(L"参数无效");
                continue;
            }
            // Comes after the validity test, so that an invalid parameter cannot claim a
            // definition and suppress a valid one on a later element.
            if (!seenDefinitions.insert(pParameter->GetParameterDefinitionUid().GetGuidString()).second)
                continue;
            if (typePass)
                WriteTypeParameter(category, *pParameter, ElementName(pCarrier));
            else
                WriteDefinedParameter(category, true, *pParameter, pInfo->GetName());
        }
    }
}

// A parameter without a definition still gets its node, with an empty ValueType and without the
// attribute naming its owner.
void OxDetailListCategoryOfParameters::WriteDefinedParameter(pugi::xml_node& category, bool instance,
                                                             const tolv::IParameter& parameter,
                                                             const std::wstring& ownerName) const
{
    const tolv::IParameterDefinition* pDefinition = parameter.GetParameterDefinition();
    pugi::xml_node node = category.append_child(instance ? "InstanceParameter" : "FamilyTypeParameter");
    SetTextAttribute(node, "Name", parameter.GetName());
    if (instance)
        SetTextAttribute(node, "DefineName", pDefinition ? pDefinition->GetName() : std::wstring());
    SetTextAttribute(node, "ParameterId", parameter.GetParameterDefinitionUid().GetGuidString());
    if (!pDefinition)
    {
        OX_UI_WARN(L"pParameterDefinition为空");
        SetTextAttribute(node, "ValueType", L"");
        return;
    }
    SetTextAttribute(node, "ValueType", DefinitionValueTypeText(*pDefinition));
    SetTextAttribute(node, instance ? "InstanceName" : "TypeName", ownerName);
}

void OxDetailListCategoryOfParameters::WriteTypeParameter(pugi::xml_node& category,
                                                          const tolv::IParameter& parameter,
                                                          const std::wstring& typeName) const
{
    pugi::xml_node node = category.append_child("TypeParameter");
    SetTextAttribute(node, "Name", parameter.GetName());
    SetTextAttribute(node, "ParameterId", parameter.GetParameterDefinitionUid().GetGuidString());
    // GetParametertValueType takes an owning pointer, while this method has only a reference,
    // hence the clone. It lives until the end of this statement.
    SetTextAttribute(node, "ValueType", GetValueTypeText(GetParametertValueType(parameter.Clone())));
    SetTextAttribute(node, "TypeName", typeName);
}

// The code follows the kind of storage, not the parameter type of the definition. An invalid
// parameter and one without storage give 4, which a reader of the file cannot tell from real text.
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

// Codes outside 1 to 4 collapse to "0": 3 gives "3", while 5 and -1 both give "0".
std::wstring OxDetailListCategoryOfParameters::GetValueTypeText(int valueType) const
{
    return valueType >= 1 && valueType <= 4 ? std::to_wstring(valueType) : L"0";
}

} // namespace ox
