/*
 * Ties a command's availability to the current document, replacing the platform default of
 * enabled.
 */
#include "RilpCommandBase.h"

#include "IDocument.h"
#include "OxDocumentUtils.h"

namespace ox
{

RilpCommandBase::RilpCommandBase(const std::wstring& commandId, bool recordInJournal)
    : tolv::CommandBase(commandId), m_bRecordInJournal(recordInJournal)
{
}

bool RilpCommandBase::IsEnabled() const
{
    const tolv::IDocument* pDoc = GetCurDocument();
    return pDoc && !pDoc->IsReadOnly();
}

// Looked up on each call, so a command follows a switch of documents.
tolv::IDocument* RilpCommandBase::GetCurDocument() const
{
    return OxDocumentUtils::GetCurrentDocument();
}

} // namespace ox
