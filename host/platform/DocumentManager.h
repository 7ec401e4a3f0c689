/*
 * Declares the one object behind both the document and the UI document view interfaces. Each open
 * document sits in an entry beside its UI document, and the current document is a plain pointer
 * into those entries. The private constructor leaves Instance as the way to reach it.
 */
#pragma once

#include "Document.h"
#include "DocumentEvent.h"
#include "IDocumentManager.h"
#include "IUiDocumentViewManager.h"
#include "UiDocument.h"

#include <memory>
#include <vector>

namespace tolv
{

// The document manager; it also answers as the UI document view manager, whose current UI
// document is that of the current document.
class DocumentManager final : public IDocumentManager, public IUiDocumentViewManager
{
public:
    static DocumentManager* Instance();
    ~DocumentManager() override;

    IDocumentEvent* GetDocumentEvent() override { return &m_event; }
    IDocument* CreateDocument() override;
    IDocument* OpenDocument(const std::wstring& filePath, std::wstring& errorMessage) override;
    bool SaveDocument(IDocument* document, const std::wstring& filePath, std::wstring& errorMessage) override;
    bool CloseDocument(IDocument* document) override;
    void CloseAllDocuments() override;
    bool ActivateDocument(IDocument* document) override;
    IDocument* GetCurrentDocument() const override { return m_current; }
    std::vector<IDocument*> GetDocuments() const override;

    IUiDocument* GetCurrentUiDocument() const override;

private:
    struct Entry
    {
        // Declared before the UI document, which was built on it: members are destroyed in reverse
        // order, so the UI document goes first.
        std::unique_ptr<Document> document;
        std::unique_ptr<UiDocument> uiDocument;
    };

    DocumentManager() = default;
    IDocument* Adopt(std::unique_ptr<Document> document);
    const Entry* Find(const IDocument* document) const;

    DocumentEvent m_event;
    std::vector<Entry> m_documents;
    // Not owned; null until a document is activated and again once that document closes.
    IDocument* m_current = nullptr;
    // Counts up and is not reused: closing document 1 does not free its number, so the next one
    // gets 2.
    Int64 m_nextRuntimeId = 1;
};

} // namespace tolv
