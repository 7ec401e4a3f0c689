#pragma once

#include "ElementId.h"
#include "IParameter.h"
#include "Int64.h"
#include "OwnerPtr.h"
#include "OxDetailListParamInfo.h"
#include "UniIdentity.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QTreeWidgetItem;

namespace pugi
{
class xml_document;
} // namespace pugi

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{

class IOxDetailListTemplate;

// The mode of a builder that edits an existing template (any other mode: a new one).
constexpr int DetailListEditMode = 1;

// Clones of element parameters, by the value of the element's id: an instance's own parameters
// followed by its type's, or a generic element's own. Kept by the category-and-parameter
// builder so that repeated gatherings do not ask the platform again. Hashed: every gathering
// looks up each element of its category.
using TypeParamInfoCache = std::unordered_map<tolv::Int64, std::vector<tolv::OwnerPtr<tolv::IParameter>>>;

namespace DetailListUiUtils
{

// The template element of a detail-list table, or null (with a developer warning).
tolv::IElement* GetTableTemplate(tolv::IDocument* pDocument, const tolv::ElementId& tableId);
// Deletes the detail list of a table item of the model-view panel, table and template, once the
// user has confirmed; inside a caller's transaction the deletions join it. Either both are
// deleted or, when one fails, neither. Any other item is ignored.
void RemoveDetailList(QTreeWidgetItem* pItem);

// Raises a developer warning under the name of the function that hands it in.
using DeveloperWarn = std::function<void(const std::wstring&)>;

// The detail-list template of that element of the document, or null.
IOxDetailListTemplate* GetDetailListTemplate(tolv::IDocument* pDocument, const tolv::ElementId& templateId);
// The template of that id in the current document, for a builder in edit mode; null, with a
// warning, for an invalid id, without a current document or for an element that is no template.
const IOxDetailListTemplate* GetTemplateToEdit(const tolv::ElementId& templateId, const DeveloperWarn& warn);
// The same in the given document.
const IOxDetailListTemplate* GetTemplateToEdit(tolv::IDocument* pDocument, const tolv::ElementId& templateId,
                                               const DeveloperWarn& warn);

// Each name once, in order of first occurrence.
std::vector<std::wstring> UniqueNames(const std::vector<std::wstring>& names);

// Whether `name` can be the name of an XML element. Without `colonAllowed`, also within what
// namespace-aware readers take.
bool IsXmlName(const std::wstring& name, bool colonAllowed);
// Whether an XML 1.0 document can hold the character at all, as text or as a reference.
bool IsXmlChar(char32_t c);
// Empty when an XML document can hold every character of the text; otherwise the user's reason,
// naming the first character it cannot, and the text.
std::wstring XmlTextFault(const std::wstring& text);
// Whether the path is absolute; a relative one would depend on the working directory, and
// `message` says it is not valid.
bool IsAbsoluteFilePath(const std::wstring& path, std::wstring& message);
// Writes the document, indented by tabs, as the file at an absolute path whole, or leaves the
// file as it was; on failure `message` tells the user why, with the system's reason.
bool SaveXmlDocument(const pugi::xml_document& document, const std::wstring& path, std::wstring& message);
// The names of `second`, in its order and with its repetitions, that `first` holds.
std::vector<std::wstring> IntersectNameLists(const std::vector<std::wstring>& first,
                                             const std::vector<std::wstring>& second);

// The displayable parameters of the current document's family types under the category's top
// category and of the category's instances (their own and their types'), each registered in
// the parameter registry. All of them once by name, family types first; or, with onlyCommon,
// the registry's descriptions of the names that every family type or every instance offers.
// Empty for a category without elements or one of generic elements.
std::vector<OxDetailListParamInfo>
GetAdditionalDisplayedTypeParamInfosByCategory(TypeParamInfoCache& cache,
                                               const tolv::UniIdentity& categoryUid, bool onlyCommon);
// The same for the own parameters of the category's generic elements (external objects).
std::vector<OxDetailListParamInfo>
GetExternalObjectParamInfos(TypeParamInfoCache& cache, const tolv::UniIdentity& categoryUid, bool onlyCommon);
// The parameter type of the parameter's definition; the invalid type without one.
tolv::UniIdentity GetParameterDisplayType(const tolv::OwnerPtr<tolv::IParameter>& opParameter);

} // namespace DetailListUiUtils
} // namespace ox
