/*
 * Keeps the categories and answers lookups by id, walks to the top category and lists in the order
 * of adding. AddCategory is the one place that fills the list, the id index and the parent tree,
 * and it updates them together.
 */
#include "CategoryLibrary.h"

namespace tolv
{

const ICategory* CategoryLibrary::GetCategory(const UniIdentity& uid) const
{
    const auto found = m_byUid.find(uid);
    return found == m_byUid.end() ? nullptr : found->second;
}

UniIdentity CategoryLibrary::GetTopCategoryUid(const UniIdentity& uid) const
{
    if (!GetCategory(uid))
        return UniIdentity::InvalidUid;
    // Walks up to a category that is its own parent; a parent the library lacks, or a loop,
    // ends the walk at the last known category.
    UniIdentity current = uid;
    // The step limit ends a loop such as A to B to A. For a chain A to B to B the walk returns B
    // on its second step.
    for (std::size_t steps = 0; steps <= m_categories.size(); ++steps)
    {
        const ICategory* category = GetCategory(current);
        const UniIdentity parent = category->GetParentUid();
        if (parent == current || !GetCategory(parent))
            return current;
        current = parent;
    }
    return current;
}

std::vector<const ICategory*> CategoryLibrary::GetAllCategories() const
{
    std::vector<const ICategory*> categories;
    categories.reserve(m_categories.size());
    for (const auto& category : m_categories)
        categories.push_back(category.get());
    return categories;
}

// Refuses an invalid or already known id. An invalid parent makes the category its own parent,
// hence a top category; a valid parent need not have been added yet.
bool CategoryLibrary::AddCategory(const UniIdentity& uid, const std::wstring& name,
                                  const UniIdentity& parentUid)
{
    if (!uid.IsValid() || GetCategory(uid))
        return false;
    const UniIdentity parent = parentUid.IsValid() ? parentUid : uid;
    m_categories.push_back(std::make_unique<Category>(uid, name, parent));
    m_byUid.emplace(uid, m_categories.back().get());
    m_tree[uid] = parent;
    return true;
}

} // namespace tolv
