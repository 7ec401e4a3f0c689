#pragma once

#include "CommandBase.h"
#include "OxLibExport.h"

namespace tolv
{
class IDocument;
}

namespace ox
{

// Base of the application's commands: enabled while an editable document is open.
class OX_LIB_EXPORT RilpCommandBase : public tolv::CommandBase
{
public:
    // `recordInJournal`: the application records each run from its menu in the journal.
    RilpCommandBase(const std::wstring& commandId, bool recordInJournal);

    bool IsEnabled() const override;
    bool IsRecordedInJournal() const { return m_bRecordInJournal; }

protected:
    // The current document, or null.
    tolv::IDocument* GetCurDocument() const;

private:
    bool m_bRecordInJournal;
};

} // namespace ox
