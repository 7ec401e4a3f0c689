/*
 * Saves a detail-list configuration as an XML file and loads such a file back into a builder.
 * Export checks every text first, then appends nine children to the root in a fixed order; import
 * reads them by position, so the two orders must stay the same. Import fills a scratch builder,
 * checks its categories, texts and columns against the document, and copies the result into the
 * caller's builder only when all of that passed. For a scope of picked elements the file holds the
 * type alone. Refusals are explained to the user through the message argument.
 */
#include "Interaction/OxDetailListTemplateConfigXmlUtils.h"

#include "GuidUtils.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "Interaction/OxDetailListParamInfoMapManager.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "Interaction/OxDetailListXmlFileReader.h"
#include "OxDetailListUiUtils.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"

#include <QString>

#include <pugixml.hpp>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ox
{

namespace
{

// This spelling is part of the file format: export writes it and import looks the root up by it,
// so changing it would make files already saved unreadable.
const char* const RootName = "OxDetailListTempalteCfg";
// TemplateName, GroupNames, ParameterNames, StatisticalScope, SumWords, TotalWords and the flags.
constexpr std::size_t ConfigChildCount = 9;

// The user's text for a fault of a named thing; a name that is empty is called so.
std::wstring Reason(const wchar_t* fault, const std::wstring& name)
{
    // The name is joined on after the translated text, so translations need no placeholder for it.
    return OxUiTableTr(fault) + (name.empty() ? OxUiTableTr(L"（空）") : name);
}

// Skips comments and text between elements, so that positions count elements only and a comment
// added by hand does not shift them. The nodes are handles into the document and are valid only
// while it lives. A null node gives an empty list.
std::vector<pugi::xml_node> ElementChildren(const pugi::xml_node& node)
{
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node& child : node.children())
    {
        if (child.type() == pugi::node_element)
            children.push_back(child);
    }
    return children;
}

// A missing attribute and an empty one both give an empty string. Where the difference matters, as
// in ReadScopeType, the attribute itself has to be tested.
std::wstring Attribute(const pugi::xml_node& node, const char* name)
{
    return pugi::as_wide(node.attribute(name).value());
}

// Adds an attribute without looking for one of that name, so it must be called once per name and
// node. Texts are wide in the program and UTF-8 in pugixml.
void SetAttribute(pugi::xml_node& node, const char* name, const std::wstring& value)
{
    node.append_attribute(name).set_value(pugi::as_utf8(value).c_str());
}

void AppendNamed(pugi::xml_node& parent, const char* element, const char* attribute,
                 const std::wstring& value)
{
    pugi::xml_node child = parent.append_child(element);
    SetAttribute(child, attribute, value);
}

// The list element is written even when there are no names. Leaving it out would move every later
// child up one place and break reading by position.
void AppendNames(pugi::xml_node& root, const char* list, const char* item,
                 const std::vector<std::wstring>& names)
{
    pugi::xml_node listNode = root.append_child(list);
    for (const std::wstring& name : names)
        AppendNamed(listNode, item, "Name", name);
}

void AppendFlag(pugi::xml_node& root, const char* element, bool checked)
{
    // pugixml writes the bool as true or false, which as_bool reads back on import.
    root.append_child(element).append_attribute("IsChecked").set_value(checked);
}

// Takes one name from each child element, whatever that element is called, and keeps the file's
// order. A child without the attribute gives an empty name rather than being skipped.
std::vector<std::wstring> ReadNames(const pugi::xml_node& list, const char* attribute)
{
    std::vector<std::wstring> names;
    for (const pugi::xml_node& item : ElementChildren(list))
        names.push_back(Attribute(item, attribute));
    return names;
}

// The texts of the scope that a file holds: the storeys or the flow sections of its type.
std::vector<std::wstring> ScopeTexts(OxDetailListStatisticalScopeBuilder& scope)
{
    // Stays empty for the other scope types, since the file then holds no scope texts that would
    // need checking.
    std::vector<std::wstring> texts;
    if (scope.GetStatisticalScopeType() == OxDetailListStatisticalScopeType::Floor &&
        scope.GetFloorSettingBuilder())
        texts = scope.GetFloorSettingBuilder()->GetSelectedFloors();
    if (scope.GetStatisticalScopeType() == OxDetailListStatisticalScopeType::FlowSection &&
        scope.GetFlowSectionSettingBuilder())
    {
        // Flattened only for the check: storey F1 with sections A and B gives F1, A, B.
        for (const auto& storey : scope.GetFlowSectionSettingBuilder()->GetSelectedFlowSections())
        {
            texts.push_back(storey.first);
            texts.insert(texts.end(), storey.second.begin(), storey.second.end());
        }
    }
    return texts;
}

// Whether a file can carry every text of the configuration as it is: group names become element
// names, everything else attribute values.
bool CheckTexts(OxDetailListTemplateBuilder& builder, std::wstring& message)
{
    // Group names are tested on the spot by the stricter rule for element names; the other texts
    // are collected here and share one check at the end.
    std::vector<std::wstring> texts{builder.GetName()};
    if (OxDetailListCategoryAndParamBuilder* pCategories = builder.GetCategoryAndParamBuilder())
    {
        for (const auto& group : pCategories->GetSelectedCategories())
        {
            // Without a colon, which namespace-aware readers would take for a prefix: the rule of
            // every file of this module whose element names are group names.
            if (!DetailListUiUtils::IsXmlName(group.first, false))
            {
                message = Reason(L"分组名称不能作为XML元素名：", group.first);
                return false;
            }
        }
    }
    if (OxDetailListSelectedParamBuilder* pParams = builder.GetSelectedParamBuilder())
    {
        // The list type is spelled out because the columns come as a const vector and the other
        // two do not, so the pointer types differ and could not be deduced.
        for (const std::vector<std::wstring>* pNames :
             std::initializer_list<const std::vector<std::wstring>*>{
                 &pParams->GetSelectedParams(), &pParams->GetSumWords(), &pParams->GetTotalWords()})
            texts.insert(texts.end(), pNames->begin(), pNames->end());
    }
    if (OxDetailListStatisticalScopeBuilder* pScope = builder.GetStatisticalScopeBuilder())
    {
        const std::vector<std::wstring> scopeTexts = ScopeTexts(*pScope);
        texts.insert(texts.end(), scopeTexts.begin(), scopeTexts.end());
    }
    // Stops at the first text with a fault, so the user is told about one problem at a time.
    for (const std::wstring& text : texts)
    {
        const std::wstring fault = DetailListUiUtils::XmlTextFault(text);
        if (!fault.empty())
        {
            message = fault;
            return false;
        }
    }
    return true;
}

// The result points into the given list, so it is valid only while that list is alive and
// unchanged; null means no repeats. For A, B, A it points to the third element.
const std::wstring* FirstDuplicate(const std::vector<std::wstring>& names)
{
    std::unordered_set<std::wstring> seen;
    for (const std::wstring& name : names)
    {
        if (!seen.insert(name).second)
            return &name;
    }
    return nullptr;
}

// Known means registered for this document's runtime id, so the answer depends on which parameters
// have been registered before the call.
bool IsKnownParam(const tolv::IDocument& document, const std::wstring& name)
{
    const OxDetailListParamInfoMapManager::NameToParamInfoMap& paramInfos =
        OxDetailListParamInfoMapManager::Get()->GetNameToParamInfoMap(document.GetRuntimeId());
    return paramInfos.find(name) != paramInfos.end();
}

// Each column once; sums and subtotals are columns, never both, and a sum of a parameter this
// model knows is summable. Every name is looked up in a set: a file may hold any number of them.
bool CheckColumns(OxDetailListSelectedParamBuilder& params, const tolv::IDocument& document,
                  std::wstring& message)
{
    const std::vector<std::wstring>& sums = params.GetSumWords();
    const std::vector<std::wstring>& totals = params.GetTotalWords();
    // Each list is checked by itself, because a name is meant to appear both among the columns and
    // in one of the other two lists.
    for (const std::vector<std::wstring>* pNames : {&params.GetSelectedParams(), &sums, &totals})
    {
        if (const std::wstring* pDuplicate = FirstDuplicate(*pNames))
        {
            message = Reason(L"参数重复：", *pDuplicate);
            return false;
        }
    }
    const std::unordered_set<std::wstring> columns(params.GetSelectedParams().begin(),
                                                   params.GetSelectedParams().end());
    for (const std::vector<std::wstring>* pNames : {&sums, &totals})
    {
        for (const std::wstring& name : *pNames)
        {
            if (columns.count(name) == 0)
            {
                message = Reason(L"求和或小计的参数不是明细表的列：", name);
                return false;
            }
        }
    }
    // Testing the sums against the subtotals is enough, as a name in both lists is met from either
    // side.
    const std::unordered_set<std::wstring> subtotals(totals.begin(), totals.end());
    for (const std::wstring& name : sums)
    {
        if (subtotals.count(name) > 0)
        {
            message = Reason(L"参数不能同时求和与小计：", name);
            return false;
        }
        // A column this model does not know, from another project say, is kept as it is.
        if (IsKnownParam(document, name) &&
            !OxDetailListParamInfoMapManager::Get()->IsSumParam(document.GetRuntimeId(), name))
        {
            message = Reason(L"参数不能求和：", name);
            return false;
        }
    }
    return true;
}

// The uid is assigned only on success. Text that parses as a GUID but gives an invalid identity is
// refused just like text that does not parse.
bool ParseUid(const std::wstring& text, tolv::UniIdentity& uid, std::wstring& message)
{
    tolv::GUID guid;
    if (tolv::GuidUtils::TryParse(text, guid) && tolv::UniIdentity(guid).IsValid())
    {
        uid = tolv::UniIdentity(guid);
        return true;
    }
    message = Reason(L"无法识别的类别标识：", text);
    return false;
}

// Every category of the file, and its top category, is one of this document's: a category it
// does not have would count nothing.
bool CheckCategories(OxDetailListCategoryAndParamBuilder& categories, const tolv::IDocument& document,
                     std::wstring& message)
{
    // Without a library the first category met is refused. A configuration without categories
    // passes, as there is nothing to look up.
    const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(&document);
    for (const auto& group : categories.GetSelectedCategories())
    {
        for (const OxDetailListCategoryInfo& info : group.second)
        {
            for (const tolv::UniIdentity& uid : {info.GetTopCategoryUid(), info.GetCategoryUid()})
            {
                if (!pLibrary || !pLibrary->GetCategory(uid))
                {
                    // The group is named too, since the GUID alone would hardly tell the user
                    // where in the file to look.
                    message = Reason(L"类别库中没有该类别：", uid.GetGuidString()) + OxUiTableTr(L"（分组“") +
                              group.first + OxUiTableTr(L"”）");
                    return false;
                }
            }
        }
    }
    return true;
}

// A missing attribute is the whole project; anything else must name a known type.
bool ReadScopeType(const pugi::xml_attribute& attribute, int& type, std::wstring& message)
{
    // Absent and empty are treated differently: without the attribute the type is Project, while
    // an empty value goes on to the number test and is refused.
    if (!attribute)
    {
        type = OxDetailListStatisticalScopeType::Project;
        return true;
    }
    const std::wstring text = pugi::as_wide(attribute.value());
    bool isNumber = false;
    type = QString::fromStdWString(text).toInt(&isNumber);
    // Both tests are needed. For 3 the type is FlowSection; 7 is a number but no known type, and
    // 1.5 or a word is no integer at all.
    if (isNumber && OxDetailListStatisticalScopeType::IsKnown(type))
        return true;
    message = Reason(L"未知的统计范围类型：", text);
    return false;
}

// The children of the file's root in order, or an empty list with the reason.
std::vector<pugi::xml_node> LoadConfigChildren(pugi::xml_document& document, const std::wstring& filePath,
                                               std::wstring& message)
{
    // The document belongs to the caller because the returned nodes point into it.
    if (!OxDetailListXmlFileReader::Load(filePath, document, message))
        return {};
    std::vector<pugi::xml_node> children = ElementChildren(document.child(RootName));
    // The structure check compares the names of the first four children, and the count covers the
    // five behind them. It guarantees that indexes 0 to 8 exist for ReadConfiguration; further
    // children are accepted and ignored.
    if (OxDetailListTemplateConfigXmlUtils::CheckConfigFileStructure(document, pugi::as_wide(RootName)) &&
        children.size() >= ConfigChildCount)
        return children;
    message = OxUiTableTr(L"文件不是明细表配置：") + filePath;
    return {};
}

// The nine children by position into a builder that holds nothing else yet.
bool ReadConfiguration(const std::vector<pugi::xml_node>& children, OxDetailListTemplateBuilder& builder,
                       std::wstring& message)
{
    // Dereferenced without a test, so the builder must have been made with DetailListKind. The
    // scratch builder of the import is, and its children come from LoadConfigChildren, which
    // guarantees nine of them.
    OxDetailListCategoryAndParamBuilder& categories = *builder.GetCategoryAndParamBuilder();
    OxDetailListSelectedParamBuilder& params = *builder.GetSelectedParamBuilder();
    builder.SetName(Attribute(children[0], "Name"));
    if (!OxDetailListTemplateConfigXmlUtils::ImportDetailListSelectedCategories(&categories, children[1],
                                                                                message))
        return false;
    // The list is replaced as a whole, past the warning that Add gives for a repeated name.
    // CheckColumns finds repeats afterwards, also in the sums and subtotals read below.
    params.GetSelectedParamsFW() = ReadNames(children[2], "Name");
    if (!OxDetailListTemplateConfigXmlUtils::ImportDetailListStatisticalScope(
            builder.GetStatisticalScopeBuilder(), children[3], message))
        return false;
    params.GetSumWords() = ReadNames(children[4], "Name");
    params.GetTotalWords() = ReadNames(children[5], "Name");
    // The flags are taken by position and their element names are not compared. A missing
    // IsChecked counts as not checked.
    categories.SetOnlyDisplaySameParams(children[6].attribute("IsChecked").as_bool(false));
    params.SetIsMergeSameLines(children[7].attribute("IsChecked").as_bool(false));
    params.SetIsDisplayTotalLines(children[8].attribute("IsChecked").as_bool(false));
    return true;
}

// Everything a file holds, from a builder that has read it; picked elements stay as they were.
void ApplyConfiguration(OxDetailListTemplateBuilder& from, OxDetailListTemplateBuilder& to)
{
    // Nothing here reports a failure, so all checks must be done before the call. Both builders
    // need their sub-builders: the scratch one has them by its kind, the caller's is tested by
    // HasSubBuilders.
    to.SetName(from.GetName());
    OxDetailListCategoryAndParamBuilder& fromCategories = *from.GetCategoryAndParamBuilder();
    OxDetailListCategoryAndParamBuilder& toCategories = *to.GetCategoryAndParamBuilder();
    toCategories.GetSelectedCategories() = fromCategories.GetSelectedCategories();
    toCategories.SetOnlyDisplaySameParams(fromCategories.IsOnlyDisplaySameParams());

    OxDetailListSelectedParamBuilder& fromParams = *from.GetSelectedParamBuilder();
    OxDetailListSelectedParamBuilder& toParams = *to.GetSelectedParamBuilder();
    toParams.GetSelectedParamsFW() = fromParams.GetSelectedParams();
    toParams.GetSumWords() = fromParams.GetSumWords();
    toParams.GetTotalWords() = fromParams.GetTotalWords();
    toParams.SetIsMergeSameLines(fromParams.IsMergeSameLines());
    toParams.SetIsDisplayTotalLines(fromParams.IsDisplayTotalLines());

    OxDetailListStatisticalScopeBuilder& fromScope = *from.GetStatisticalScopeBuilder();
    OxDetailListStatisticalScopeBuilder& toScope = *to.GetStatisticalScopeBuilder();
    toScope.SetStatisticalScopeType(fromScope.GetStatisticalScopeType());
    // Only the selection that belongs to the file's scope type is replaced. If the file has a
    // FlowSection scope, storeys chosen earlier stay in their builder and are there again when the
    // user switches back to Floor.
    if (fromScope.GetStatisticalScopeType() == OxDetailListStatisticalScopeType::Floor)
        toScope.GetFloorSettingBuilder()->GetSelectedFloors() =
            fromScope.GetFloorSettingBuilder()->GetSelectedFloors();
    if (fromScope.GetStatisticalScopeType() == OxDetailListStatisticalScopeType::FlowSection)
        toScope.GetFlowSectionSettingBuilder()->GetSelectedFlowSections() =
            fromScope.GetFlowSectionSettingBuilder()->GetSelectedFlowSections();
}

// The sub-builders that a configuration is written from and read into.
bool HasSubBuilders(OxDetailListTemplateBuilder& builder, std::wstring& message)
{
    // A builder of another kind than DetailListKind has none of these. Import and export test this
    // once at the start and use the pointers freely afterwards. The log gets the technical reason,
    // the user a general one.
    OxDetailListStatisticalScopeBuilder* pScope = builder.GetStatisticalScopeBuilder();
    if (builder.GetCategoryAndParamBuilder() && builder.GetSelectedParamBuilder() && pScope &&
        pScope->GetFloorSettingBuilder() && pScope->GetFlowSectionSettingBuilder())
        return true;
    OX_UI_WARN(L"明细表配置的子构建器为空");
    message = OxUiTableTr(L"明细表配置不完整");
    return false;
}

} // namespace

// All checks come before the XML is built, and the file is touched only by the last call, so a
// refused configuration leaves an existing file as it was.
bool OxDetailListTemplateConfigXmlUtils::ExportCofigFile(OxDetailListTemplateBuilder* pBuilder,
                                                         const std::wstring& filePath, std::wstring& message)
{
    if (!pBuilder)
    {
        OX_UI_WARN(L"pBuilder为空");
        message = OxUiTableTr(L"明细表配置不完整");
        return false;
    }
    // The checks run from left to right and stop at the first failure, so the message belongs to
    // that one. CheckTexts uses the sub-builders and so comes after HasSubBuilders.
    if (!DetailListUiUtils::IsAbsoluteFilePath(filePath, message) || !HasSubBuilders(*pBuilder, message) ||
        !CheckTexts(*pBuilder, message))
        return false;
    OxDetailListSelectedParamBuilder& params = *pBuilder->GetSelectedParamBuilder();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(RootName);
    // From here to the flags the order of the nine children is the file format: ReadConfiguration
    // takes them as indexes 0 to 8. A new child can only go at the end, and raising
    // ConfigChildCount for it would refuse files saved before.
    AppendNamed(root, "TemplateName", "Name", pBuilder->GetName());
    // This helper and the one for the scope return without adding their element when given null.
    // The sub-builders were tested above, so no child is left out here.
    ExportDetailListSelectedCategories(pBuilder->GetCategoryAndParamBuilder(), root);
    AppendNames(root, "ParameterNames", "ParameterName", params.GetSelectedParams());
    ExportDetailListStatisticalScope(pBuilder->GetStatisticalScopeBuilder(), root);
    AppendNames(root, "SumWords", "SumWord", params.GetSumWords());
    AppendNames(root, "TotalWords", "TotalWord", params.GetTotalWords());
    AppendFlag(root, "DisplayCommonAttributesChecked",
               pBuilder->GetCategoryAndParamBuilder()->IsOnlyDisplaySameParams());
    AppendFlag(root, "IsMergeParamChecked", params.IsMergeSameLines());
    AppendFlag(root, "IsDisplayTotalChecked", params.IsDisplayTotalLines());
    return DetailListUiUtils::SaveXmlDocument(document, filePath, message);
}

// The steps go from cheap to costly: path and builders, then the file, then its content against
// the document. Until ApplyConfiguration the caller's builder is only read, so every earlier
// return leaves it as it was.
bool OxDetailListTemplateConfigXmlUtils::ImportCofigFile(OxDetailListTemplateBuilder* pBuilder,
                                                         const std::wstring& filePath, std::wstring& message)
{
    if (!pBuilder)
    {
        OX_UI_WARN(L"pBuilder为空");
        message = OxUiTableTr(L"明细表配置不完整");
        return false;
    }
    if (!DetailListUiUtils::IsAbsoluteFilePath(filePath, message) || !HasSubBuilders(*pBuilder, message))
        return false;
    const tolv::IDocument* pDoc = pBuilder->GetDocument();
    if (!pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        message = OxUiTableTr(L"明细表配置不完整");
        return false;
    }
    // Declared before the nodes and kept until the end of the function, since they are handles
    // into it.
    pugi::xml_document document;
    const std::vector<pugi::xml_node> children = LoadConfigChildren(document, filePath, message);
    if (children.empty())
        return false;
    // Read and checked aside, so that a bad file changes nothing.
    OxDetailListTemplateBuilder scratch(pBuilder->GetDocument(), OxDetailListTemplateBuilder::DetailListKind,
                                        0, tolv::ElementId::InvalidID, tolv::ElementId::InvalidID);
    // Reading must come first, as it fills what the two checks look at. The categories are then
    // known to exist before their parameters are gathered below.
    if (!ReadConfiguration(children, scratch, message) ||
        !CheckCategories(*scratch.GetCategoryAndParamBuilder(), *pDoc, message) ||
        !CheckTexts(scratch, message))
        return false;
    // Whether a column can be summed is known once the parameters that the file's categories
    // offer in this model are registered, as the dialog registers them.
    scratch.GetCategoryAndParamBuilder()->BuildAllParamNames();
    // Running this before the registration would let a sum through that cannot be summed, because
    // CheckColumns accepts names the registry does not know.
    if (!CheckColumns(*scratch.GetSelectedParamBuilder(), *pDoc, message))
        return false;
    // The first and only change to the caller's builder.
    ApplyConfiguration(scratch, *pBuilder);
    return true;
}

void OxDetailListTemplateConfigXmlUtils::ExportDetailListSelectedCategories(
    OxDetailListCategoryAndParamBuilder* pBuilder, pugi::xml_node& root)
{
    if (!pBuilder)
    {
        OX_UI_WARN(L"pBuilder为空");
        return;
    }
    pugi::xml_node groups = root.append_child("GroupNames");
    for (const auto& group : pBuilder->GetSelectedCategories())
    {
        // The group name itself becomes the element name. That is why CheckTexts holds group names
        // to the stricter rule before this is reached.
        pugi::xml_node groupNode = groups.append_child(pugi::as_utf8(group.first).c_str());
        for (const OxDetailListCategoryInfo& info : group.second)
        {
            pugi::xml_node category = groupNode.append_child("Category");
            // A category that is its own top is written with an empty ParentGuid, which the import
            // turns back into an info made from the one identity. The attribute is written in both
            // cases.
            const bool isOwnTop = info.GetTopCategoryUid() == info.GetCategoryUid();
            SetAttribute(category, "ParentGuid",
                         isOwnTop ? std::wstring() : info.GetTopCategoryUid().GetGuidString());
            SetAttribute(category, "Guid", info.GetCategoryUid().GetGuidString());
        }
    }
}

void OxDetailListTemplateConfigXmlUtils::ExportDetailListStatisticalScope(
    OxDetailListStatisticalScopeBuilder* pBuilder, pugi::xml_node& root)
{
    if (!pBuilder)
    {
        OX_UI_WARN(L"pBuilder为空");
        return;
    }
    pugi::xml_node scope = root.append_child("StatisticalScope");
    // Stored as its number, so the values of the enumeration are part of the file format and must
    // not be renumbered.
    scope.append_attribute("Scope").set_value(pBuilder->GetStatisticalScopeType());
    // Floor and FlowSection are the types with children here. For Project, Selection and Condition
    // the element carries its Scope attribute and nothing more.
    if (pBuilder->GetStatisticalScopeType() == OxDetailListStatisticalScopeType::Floor)
    {
        OxDetailListFloorSettingBuilder* pFloors = pBuilder->GetFloorSettingBuilder();
        if (!pFloors)
        {
            OX_UI_WARN(L"pFloorSettingBuilder为空");
            return;
        }
        for (const std::wstring& floor : pFloors->GetSelectedFloors())
            AppendNamed(scope, "floorName", "Floor", floor);
    }
    if (pBuilder->GetStatisticalScopeType() == OxDetailListStatisticalScopeType::FlowSection)
    {
        OxDetailListFlowSectionSettingBuilder* pFlowSections = pBuilder->GetFlowSectionSettingBuilder();
        if (!pFlowSections)
        {
            OX_UI_WARN(L"pFlowSectionSettingBuilder为空");
            return;
        }
        // One element per storey with its sections nested inside: storey F1 with sections A and B
        // gives one FlowLayerName holding two FlowName children. The import relies on this nesting
        // to know which storey a section belongs to.
        for (const auto& storey : pFlowSections->GetSelectedFlowSections())
        {
            pugi::xml_node storeyNode = scope.append_child("FlowLayerName");
            SetAttribute(storeyNode, "FlowLayer", storey.first);
            for (const std::wstring& flowSection : storey.second)
                AppendNamed(storeyNode, "FlowName", "Flow", flowSection);
        }
    }
}

bool OxDetailListTemplateConfigXmlUtils::ImportDetailListSelectedCategories(
    OxDetailListCategoryAndParamBuilder* pBuilder, const pugi::xml_node& groupNames, std::wstring& message)
{
    if (!pBuilder)
    {
        OX_UI_WARN(L"pBuilder为空");
        message = OxUiTableTr(L"明细表配置不完整");
        return false;
    }
    // Filled aside and moved into the builder at the end, so one unreadable entry leaves the
    // builder's earlier choice intact.
    OxDetailListCategoryAndParamBuilder::CategoryGroupMap groups;
    for (const pugi::xml_node& group : ElementChildren(groupNames))
    {
        std::vector<OxDetailListCategoryInfo> infos;
        for (const pugi::xml_node& entry : ElementChildren(group))
        {
            const std::wstring guid = Attribute(entry, "Guid");
            const std::wstring parentGuid = Attribute(entry, "ParentGuid");
            // An entry without either identity is passed over quietly. One that has only a
            // ParentGuid is not; it goes on to ParseUid like any other.
            if (guid.empty() && parentGuid.empty())
                continue;
            tolv::UniIdentity categoryUid, topCategoryUid;
            if (!ParseUid(guid, categoryUid, message))
                return false;
            // The counterpart of the export: no parent means the category stands for itself,
            // otherwise the parent comes first in the constructor and the category second.
            if (parentGuid.empty())
                infos.emplace_back(categoryUid);
            else if (ParseUid(parentGuid, topCategoryUid, message))
                infos.emplace_back(topCategoryUid, categoryUid);
            else
                return false;
        }
        // A second element of the same name replaces the first one's list; a group left empty
        // chooses nothing and is kept out, so that no list of empty groups passes as chosen.
        const std::wstring name = pugi::as_wide(group.name());
        // Erasing matters when the name was seen before: if group X has a category in its first
        // element and none in its second, X ends up not chosen at all.
        if (infos.empty())
            groups.erase(name);
        else
            groups[name] = std::move(infos);
    }
    pBuilder->GetSelectedCategories() = std::move(groups);
    return true;
}

bool OxDetailListTemplateConfigXmlUtils::ImportDetailListStatisticalScope(
    OxDetailListStatisticalScopeBuilder* pBuilder, const pugi::xml_node& scope, std::wstring& message)
{
    // The last test is for a null node, which pugixml gives for an element that was not found.
    // Both selection builders are required whatever the type, so that the code below can use them
    // directly.
    if (!pBuilder || !pBuilder->GetFloorSettingBuilder() || !pBuilder->GetFlowSectionSettingBuilder() ||
        !scope)
    {
        OX_UI_WARN(L"pBuilder或统计范围为空");
        message = OxUiTableTr(L"明细表配置不完整");
        return false;
    }
    int type = OxDetailListStatisticalScopeType::Project;
    // The type goes into the builder only after it was read and recognised; an unknown one leaves
    // the builder unchanged.
    if (!ReadScopeType(scope.attribute("Scope"), type, message))
        return false;
    pBuilder->SetStatisticalScopeType(type);
    // The storeys replace the earlier selection in file order. Their names are taken as they stand
    // and are not compared with the storeys of the document.
    if (type == OxDetailListStatisticalScopeType::Floor)
        pBuilder->GetFloorSettingBuilder()->GetSelectedFloors() = ReadNames(scope, "Floor");
    if (type == OxDetailListStatisticalScopeType::FlowSection)
    {
        OxDetailListFlowSectionSettingBuilder::FlowSectionMap flowSections;
        for (const pugi::xml_node& storey : ElementChildren(scope))
        {
            const std::vector<std::wstring> names = ReadNames(storey, "Flow");
            // A storey without flow sections adds no entry.
            if (!names.empty())
            {
                // Unlike repeated groups, repeated storeys are joined: F1 with A followed by
                // another F1 with B gives F1 with A and B. A section named twice stays twice.
                std::vector<std::wstring>& storeySections = flowSections[Attribute(storey, "FlowLayer")];
                storeySections.insert(storeySections.end(), names.begin(), names.end());
            }
        }
        pBuilder->GetFlowSectionSettingBuilder()->GetSelectedFlowSections() = std::move(flowSections);
    }
    return true;
}

bool OxDetailListTemplateConfigXmlUtils::CheckConfigFileStructure(const pugi::xml_document& document,
                                                                  const std::wstring& rootName)
{
    // Only these names are compared, in this order, and they must match what ExportCofigFile
    // appends first. The children after them are left to the caller to count.
    static const char* const leadingNames[] = {"TemplateName", "GroupNames", "ParameterNames",
                                               "StatisticalScope"};
    const std::vector<pugi::xml_node> children =
        ElementChildren(document.child(pugi::as_utf8(rootName).c_str()));
    // Needed before std::equal, which is given no end for the second range and would read past the
    // last child if there were fewer than four. A missing root gives no children and ends here
    // too.
    if (children.size() < std::size(leadingNames))
        return false;
    // The child's name is wrapped in a std::string so that the characters are compared; two plain
    // char pointers would compare by address.
    return std::equal(std::begin(leadingNames), std::end(leadingNames), children.begin(),
                      [](const char* name, const pugi::xml_node& child)
                      { return std::string(child.name()) == name; });
}

} // namespace ox
