#pragma once

#include "ElementId.h"
#include "InteractionTestSupport.h"
#include "OxDetailListCategoryInfo.h"

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

namespace ox
{
class IOxDetailListTemplate;
class OxDetailListTemplateBuilder;
} // namespace ox

namespace templatebuildertest
{

// The columns of a configuration, as the dialog leaves them in the selected-parameter builder.
struct Columns
{
    std::vector<std::wstring> selected;
    std::vector<std::wstring> sums;
    std::vector<std::wstring> totals;
    bool merge = true;
    bool totalRow = true;
};

// Sets the builder's columns and flags.
void SetColumns(ox::OxDetailListTemplateBuilder& builder, const Columns& columns);
// Chooses the categories under one group.
void SetCategories(ox::OxDetailListTemplateBuilder& builder, const std::wstring& groupName,
                   const std::vector<ox::OxDetailListCategoryInfo>& categories);

// A new configuration (kind 2, mode 0) of the document.
std::unique_ptr<ox::OxDetailListTemplateBuilder> NewBuilder(tolv::IDocument* pDoc);
// The configuration of a stored template (kind 2, mode 1).
std::unique_ptr<ox::OxDetailListTemplateBuilder> EditBuilder(tolv::IDocument* pDoc,
                                                             const tolv::ElementId& templateId);

ox::IOxDetailListTemplate* FindTemplate(tolv::IDocument* pDoc, const tolv::ElementId& templateId);
std::size_t TemplateCount(tolv::IDocument* pDoc);
// Every element of the document with its stored data, to tell whether anything changed.
Json::Value Snapshot(tolv::IDocument* pDoc);

} // namespace templatebuildertest
