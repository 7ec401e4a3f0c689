#pragma once

#include "ElementId.h"

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{
namespace DetailListUiUtils
{

// The template element of a detail-list table, or null (with a developer warning).
tolv::IElement* GetTableTemplate(tolv::IDocument* pDocument, const tolv::ElementId& tableId);

} // namespace DetailListUiUtils
} // namespace ox
