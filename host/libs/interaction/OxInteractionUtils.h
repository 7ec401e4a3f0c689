#pragma once

#include "OxLibExport.h"

namespace tolv
{
class IDocument;
}

namespace ox
{

class OX_LIB_EXPORT OxInteractionUtils
{
public:
    // The same document as OxDocumentUtils::GetCurrentDocument.
    static tolv::IDocument* GetCurrentDocument();
};

} // namespace ox
