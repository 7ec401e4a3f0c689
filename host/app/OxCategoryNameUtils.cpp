#include "OxCategoryNameUtils.h"

#include "ICategory.h"
#include "ICategoryLibrary.h"

namespace ox
{

QString OxCategoryNameUtils::GetName(const tolv::IDocument* pDoc, const tolv::UniIdentity& categoryUid)
{
    const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(pDoc);
    const tolv::ICategory* pCategory = pLibrary ? pLibrary->GetCategory(categoryUid) : nullptr;
    return QString::fromStdWString(pCategory ? pCategory->GetName() : categoryUid.GetGuidString());
}

} // namespace ox
