/*
 * Finds the database document behind the current UI document, by way of the view manager.
 */
#include "OxDocumentUtils.h"

#include "IUiDocument.h"
#include "IUiDocumentViewManager.h"

namespace ox
{

tolv::IDocument* OxDocumentUtils::GetCurrentDocument()
{
    // Each step may yield null, which is handed on instead of being dereferenced.
    tolv::IUiDocumentViewManager* pManager = tolv::IUiDocumentViewManager::Get();
    tolv::IUiDocument* pUiDoc = pManager ? pManager->GetCurrentUiDocument() : nullptr;
    return pUiDoc ? pUiDoc->GetDbDocument() : nullptr;
}

} // namespace ox
