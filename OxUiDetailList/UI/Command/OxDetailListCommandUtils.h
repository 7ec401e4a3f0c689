#pragma once

#include "CommandParameters.h"
#include "ElementId.h"

#include <functional>
#include <string>

namespace tolv
{
class IDocument;
}

namespace ox
{

class IOxDetailListTable;

namespace DetailListCommandUtils
{

// The element id a command parameter holds; ElementId::InvalidID when the key is absent.
tolv::ElementId GetElementIdParameter(const tolv::CommandParameters& parameters, const std::wstring& key);

// Runs `writeChanges` in a new user transaction of the document named Tr("创建明细表") and
// commits it when `writeChanges` succeeds. Without a transaction nothing is written; a failed
// write is rolled back whole. The transaction is gone when this returns, so that what runs next
// (the table viewer) starts outside it. True only when the changes were committed.
bool CreateInTransaction(tolv::IDocument* pDocument, const std::function<bool()>& writeChanges);

// Shows the table in the table viewer, modally, until the user closes it.
void ShowTableViewer(IOxDetailListTable* pTable);

} // namespace DetailListCommandUtils
} // namespace ox
