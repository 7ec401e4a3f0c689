/*
 * Answers whether a project document is current and keeps the edit-mode flag.
 */
#include "CmdStatusUtils.h"

#include "IDocument.h"
#include "OxDocumentUtils.h"

namespace ox
{
namespace
{

// One flag for the whole process, not one per document; it starts as false.
bool& EditModeFlag()
{
    static bool inEditMode = false;
    return inEditMode;
}

} // namespace

bool CmdStatusUtils::IsInProjectEnvironment()
{
    const tolv::IDocument* pDoc = OxDocumentUtils::GetCurrentDocument();
    return pDoc && pDoc->IsProjectDocument();
}

bool CmdStatusUtils::IsInEditMode()
{
    return EditModeFlag();
}

void CmdStatusUtils::SetInEditMode(bool inEditMode)
{
    EditModeFlag() = inEditMode;
}

} // namespace ox
