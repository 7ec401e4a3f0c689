#pragma once

#include "ElementId.h"

#include <string>

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{
class IOxDetailListTemplate;

namespace DetailListUiUtils
{

// The template element of a detail-list table, or null (with a developer warning).
tolv::IElement* GetTableTemplate(tolv::IDocument* pDocument, const tolv::ElementId& tableId);

// The detail-list template that the element `templateId` carries, or null with the reason in
// `problem`, for the caller's warning.
IOxDetailListTemplate* GetDetailListTemplate(tolv::IDocument* pDocument, const tolv::ElementId& templateId,
                                             std::wstring& problem);

} // namespace DetailListUiUtils
} // namespace ox
