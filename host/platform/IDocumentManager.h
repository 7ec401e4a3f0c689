#pragma once

#include "PlatformExport.h"

#include <string>
#include <vector>

namespace tolv
{

class IDocument;
class IDocumentEvent;

// Opens, creates, saves and closes documents and raises the document event
// (DocumentEventType) for each. The manager owns the documents it opened or created.
class TOLV_PLATFORM_EXPORT IDocumentManager
{
public:
    virtual ~IDocumentManager();

    static IDocumentManager* Get();

    virtual IDocumentEvent* GetDocumentEvent() = 0;

    // A new empty project document (no categories, no elements). Raises "opened".
    virtual IDocument* CreateDocument() = 0;
    // Reads a model file. On failure answers null with `errorMessage` naming the file and the
    // place, and nothing is opened. A file of an older format runs the document upgraders.
    // Raises "opened".
    virtual IDocument* OpenDocument(const std::wstring& filePath, std::wstring& errorMessage) = 0;
    // Writes the model file atomically; on failure the old file is left as it was.
    virtual bool SaveDocument(IDocument* document, const std::wstring& filePath,
                              std::wstring& errorMessage) = 0;
    // Raises "about to close", then destroys the document.
    virtual bool CloseDocument(IDocument* document) = 0;
    virtual void CloseAllDocuments() = 0;

    // Makes `document` the current one (also for IUiDocumentViewManager). Raises "activated".
    virtual bool ActivateDocument(IDocument* document) = 0;
    virtual IDocument* GetCurrentDocument() const = 0;
    virtual std::vector<IDocument*> GetDocuments() const = 0;
};

} // namespace tolv
