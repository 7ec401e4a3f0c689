// The per-document libraries are reached through the document.
#include "Document.h"

namespace tolv
{

ICategoryLibrary* ICategoryLibrary::Get(const IDocument* document)
{
    // The cast gives null for a null document or another implementation of IDocument, and the
    // caller then gets null. Constness is dropped because the interface hands out a modifiable
    // library.
    auto* own = const_cast<Document*>(dynamic_cast<const Document*>(document));
    return own ? &own->GetCategoryLibrary() : nullptr;
}

IParameterDefinitionLibrary* IParameterDefinitionLibrary::Get(const IDocument* document)
{
    auto* own = const_cast<Document*>(dynamic_cast<const Document*>(document));
    return own ? &own->GetParameterDefinitionLibrary() : nullptr;
}

} // namespace tolv
