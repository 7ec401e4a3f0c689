#pragma once

#include "PlatformExport.h"

namespace tolv
{

class IDocument;

// The user-interface side of an open document.
class TOLV_PLATFORM_EXPORT IUiDocument
{
public:
    virtual ~IUiDocument();
    virtual IDocument* GetDbDocument() const = 0;
};

} // namespace tolv
