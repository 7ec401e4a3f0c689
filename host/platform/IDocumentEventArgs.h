#pragma once

#include "PlatformExport.h"

namespace tolv
{

class IDocument;

// Document event types.
enum DocumentEventType : int
{
    DET_Opened = 0,      // a document was opened from a file or created
    DET_Activated = 1,   // a document became the current one
    DET_Saved = 2,       // a document was saved
    DET_AboutToClose = 3 // a document is about to be closed (still usable)
};

class TOLV_PLATFORM_EXPORT IDocumentEventArgs
{
public:
    virtual ~IDocumentEventArgs();
    virtual IDocument* GetDocument() const = 0;
    // One of DocumentEventType.
    virtual int GetEventType() const = 0;
};

} // namespace tolv
