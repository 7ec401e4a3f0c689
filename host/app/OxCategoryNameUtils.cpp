/*
 * Looks the category up in the document's library and passes its name through
 * GetReplacedCategoryName; without a library or a matching category, the GUID text of the identity
 * is returned.
 */
#include "OxCategoryNameUtils.h"

#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "OxCategoryReplacementUtils.h"

namespace ox
{

QString OxCategoryNameUtils::GetName(const tolv::IDocument* pDoc, const tolv::UniIdentity& categoryUid)
{
    const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(pDoc);
    const tolv::ICategory* pCategory = pLibrary ? pLibrary->GetCategory(categoryUid) : nullptr;
    if (!pCategory)
        return QString::fromStdWString(categoryUid.GetGuidString());
    return QString::fromStdWString(
        OxCategoryReplacementUtils::GetReplacedCategoryName(pCategory->GetName(), categoryUid));
}

} // namespace ox
