/*
 * Gives access to a database document through a raw pointer that it never deletes.
 */
#pragma once

#include "IUiDocument.h"

namespace tolv
{

class UiDocument final : public IUiDocument
{
public:
    explicit UiDocument(IDocument* document) : m_document(document) {}
    IDocument* GetDbDocument() const override { return m_document; }

private:
    IDocument* m_document;
};

} // namespace tolv
