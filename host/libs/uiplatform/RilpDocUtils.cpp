/*
 * Forwards a category query to the document, after a check that turns a null document into a
 * warning and an empty list.
 */
#include "RilpDocUtils.h"

#include "DebugMessageMgr.h"
#include "IDocument.h"

namespace ox
{

std::vector<tolv::IElement*> RilpDocUtils::GetElementsByCategory(const tolv::IDocument* pDoc,
                                                                 const tolv::UniIdentity& categoryUid)
{
    if (!pDoc)
    {
        TOLV_DEBUG_WARN(L"pDoc为空", L"ox", L"2024-01-01");
        return {};
    }
    return pDoc->GetElementsByCategory(categoryUid);
}

} // namespace ox
