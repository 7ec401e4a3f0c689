#pragma once

#include "OxLibExport.h"

namespace tolv
{
class IDocument;
}

namespace ox
{

class OX_LIB_EXPORT OxDocumentUtils
{
public:
    // The document of the current UI document, or null when none is open.
    static tolv::IDocument* GetCurrentDocument();
};

} // namespace ox
