#pragma once

#include "PlatformExport.h"

namespace tolv
{

class IUiDocument;

// Follows the document manager: the current UI document is that of its current document.
class TOLV_PLATFORM_EXPORT IUiDocumentViewManager
{
public:
    virtual ~IUiDocumentViewManager();
    static IUiDocumentViewManager* Get();
    // Null when no document is current.
    virtual IUiDocument* GetCurrentUiDocument() const = 0;
};

} // namespace tolv
