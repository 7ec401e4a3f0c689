/*
 * Owns the open documents and takes them through creating, loading, saving, activating and
 * closing. A created or loaded document goes through Adopt, which numbers it, pairs it with a UI
 * document, lists it and only then raises the opened event. Saving, closing and activating refuse
 * a document that is not in that list. Handlers run inside these calls and may call back in, so
 * the list can change across a raise.
 */
#include "DocumentManager.h"

#include "DebugMessageMgr.h"
#include "IDocumentEventArgs.h"
#include "KelDocUpgradeManager.h"
#include "ModelFile.h"

#include <algorithm>

namespace tolv
{

DocumentManager* DocumentManager::Instance()
{
    static DocumentManager manager;
    return &manager;
}

IDocumentManager* IDocumentManager::Get()
{
    return DocumentManager::Instance();
}

IUiDocumentViewManager* IUiDocumentViewManager::Get()
{
    return DocumentManager::Instance();
}

DocumentManager::~DocumentManager()
{
    // Documents go without events at exit: their handlers may be gone already.
    m_current = nullptr;
    m_documents.clear();
}

IDocument* DocumentManager::Adopt(std::unique_ptr<Document> document)
{
    document->SetRuntimeId(RuntimeId(m_nextRuntimeId++));
    Entry entry;
    // The UI document takes the raw address, which stays valid when the owning pointer moves into
    // the entry on the next line.
    entry.uiDocument = std::make_unique<UiDocument>(document.get());
    entry.document = std::move(document);
    IDocument* adopted = entry.document.get();
    m_documents.push_back(std::move(entry));
    m_event.Raise(adopted, DET_Opened);
    return adopted;
}

const DocumentManager::Entry* DocumentManager::Find(const IDocument* document) const
{
    for (const Entry& entry : m_documents)
        if (entry.document.get() == document)
            return &entry;
    return nullptr;
}

IDocument* DocumentManager::CreateDocument()
{
    return Adopt(std::make_unique<Document>());
}

IDocument* DocumentManager::OpenDocument(const std::wstring& filePath, std::wstring& errorMessage)
{
    auto document = std::make_unique<Document>();
    int formatVersion = 0;
    // On failure the partly read document is destroyed here, having never been listed or
    // announced.
    if (!ModelFile::Read(filePath, document.get(), formatVersion, errorMessage))
        return nullptr;
    document->SetFilePath(filePath);
    document->SetModified(false);
    if (formatVersion < ModelFile::kFormatVersion)
    {
        // Runs before Adopt, so handlers of the opened event see the upgraded model. It is marked
        // modified because the file still holds the older format.
        KelDocUpgradeManager::GetInstance()->UpgradeDocument(document.get());
        document->SetModified(true);
    }
    return Adopt(std::move(document));
}

bool DocumentManager::SaveDocument(IDocument* document, const std::wstring& filePath,
                                   std::wstring& errorMessage)
{
    auto* own = dynamic_cast<Document*>(document);
    if (!own || !Find(own))
    {
        errorMessage = L"no open document to save";
        return false;
    }
    if (!ModelFile::Write(own, filePath, errorMessage))
        return false;
    // Path and modified flag change only after a successful write, so a failed save leaves both as
    // they were.
    own->SetFilePath(filePath);
    own->SetModified(false);
    m_event.Raise(own, DET_Saved);
    return true;
}

bool DocumentManager::CloseDocument(IDocument* document)
{
    if (!Find(document))
        return false;
    m_event.Raise(document, DET_AboutToClose);
    if (m_current == document)
        m_current = nullptr;
    // Searched afresh after the event: a handler may have closed this document already, or opened
    // another and so moved the entries.
    const auto found =
        std::find_if(m_documents.begin(), m_documents.end(),
                     [document](const Entry& entry) { return entry.document.get() == document; });
    if (found == m_documents.end())
        return false;
    // Taken out first: handlers run while it is destroyed must not find it open.
    Entry closing = std::move(*found);
    m_documents.erase(found);
    return true;
}

void DocumentManager::CloseAllDocuments()
{
    // Closes from the newest back, reading the list again each round because handlers can change
    // it.
    while (!m_documents.empty())
        CloseDocument(m_documents.back().document.get());
}

bool DocumentManager::ActivateDocument(IDocument* document)
{
    // Null is refused as well, since no entry holds a null document.
    if (!Find(document))
        return false;
    m_current = document;
    m_event.Raise(document, DET_Activated);
    return true;
}

std::vector<IDocument*> DocumentManager::GetDocuments() const
{
    std::vector<IDocument*> documents;
    for (const Entry& entry : m_documents)
        documents.push_back(entry.document.get());
    return documents;
}

IUiDocument* DocumentManager::GetCurrentUiDocument() const
{
    const Entry* entry = Find(m_current);
    return entry ? entry->uiDocument.get() : nullptr;
}

} // namespace tolv
