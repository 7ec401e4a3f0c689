/*
 * Declares the category store, which keeps the same categories in three forms: an owning list, an
 * index by id and a tree of parent ids.
 */
#pragma once

#include "Category.h"
#include "ICategoryLibrary.h"

#include <memory>
#include <unordered_map>

namespace tolv
{

class TOLV_PLATFORM_EXPORT CategoryLibrary final : public ICategoryLibrary
{
public:
    const CategoryUidTree& GetUidTree() const override { return m_tree; }
    const ICategory* GetCategory(const UniIdentity& uid) const override;
    UniIdentity GetTopCategoryUid(const UniIdentity& uid) const override;
    std::vector<const ICategory*> GetAllCategories() const override;
    bool AddCategory(const UniIdentity& uid, const std::wstring& name, const UniIdentity& parentUid) override;

private:
    std::vector<std::unique_ptr<Category>> m_categories;
    // Points into m_categories. The objects are held by unique_ptr, so their addresses survive
    // growth of the vector.
    std::unordered_map<UniIdentity, const Category*, UniIdentityHash> m_byUid;
    CategoryUidTree m_tree;
};

} // namespace tolv
