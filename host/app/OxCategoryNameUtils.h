#pragma once

#include "UniIdentity.h"

#include <QString>

namespace tolv
{
class IDocument;
}

namespace ox
{

class OxCategoryNameUtils
{
public:
    // The category's display name from its name in the document's library, else its identity's text.
    static QString GetName(const tolv::IDocument* pDoc, const tolv::UniIdentity& categoryUid);
};

} // namespace ox
