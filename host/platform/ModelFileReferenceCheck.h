#pragma once

#include "Element.h"

#include <string>

namespace tolv
{

class Document;

// Checks, once a model file is read, what its entries refer to: each category's parent, and
// each element's category, type, storey and linked element. Such a reference that does not
// resolve, or resolves to the wrong kind of thing, would be lost or changed on the next save,
// so the file is refused; the error names the place, as the reader's own faults do.
class ModelFileReferenceCheck
{
public:
    explicit ModelFileReferenceCheck(const Document& document) : m_document(document) {}

    bool CheckCategories(std::wstring& error) const;
    bool CheckElements(std::wstring& error) const;

private:
    bool CheckType(const Element& element, std::wstring& what) const;
    bool CheckStorey(const Element& element, std::wstring& what) const;
    bool CheckLinked(const Element& element, std::wstring& what) const;
    const Element* Target(const ElementId& id, std::wstring& what) const;

    const Document& m_document;
};

} // namespace tolv
