#pragma once

#include "CategoryUidTree.h"
#include "PlatformExport.h"
#include "UniIdentity.h"

#include <string>
#include <vector>

namespace tolv
{

class ICategory;
class IDocument;

// The categories of a document (the model file carries them).
class TOLV_PLATFORM_EXPORT ICategoryLibrary
{
public:
    virtual ~ICategoryLibrary();

    // The library of `document`; null without a document.
    static ICategoryLibrary* Get(const IDocument* document);

    virtual const CategoryUidTree& GetUidTree() const = 0;
    // Null when the category is unknown.
    virtual const ICategory* GetCategory(const UniIdentity& uid) const = 0;
    // The top category above `uid` (itself for a top category), or InvalidUid when unknown.
    virtual UniIdentity GetTopCategoryUid(const UniIdentity& uid) const = 0;
    // In the order they were added.
    virtual std::vector<const ICategory*> GetAllCategories() const = 0;
    // Adds a category (parent = uid for a top category); false when the uid is invalid or taken.
    virtual bool AddCategory(const UniIdentity& uid, const std::wstring& name,
                             const UniIdentity& parentUid) = 0;
};

} // namespace tolv
