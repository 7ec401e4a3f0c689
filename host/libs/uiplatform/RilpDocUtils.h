#pragma once

#include "OxLibExport.h"
#include "UniIdentity.h"

#include <vector>

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{

class OX_LIB_EXPORT RilpDocUtils
{
public:
    // The document's elements of that category, in document order; empty without a document.
    static std::vector<tolv::IElement*> GetElementsByCategory(const tolv::IDocument* pDoc,
                                                              const tolv::UniIdentity& categoryUid);
};

} // namespace ox
