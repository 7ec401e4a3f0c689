/*
 * A second entry point to the current document that only forwards to OxDocumentUtils.
 */
#include "OxInteractionUtils.h"

#include "OxDocumentUtils.h"

namespace ox
{

tolv::IDocument* OxInteractionUtils::GetCurrentDocument()
{
    return OxDocumentUtils::GetCurrentDocument();
}

} // namespace ox
