/*
 * Swaps the stored names of three catch-all categories for the wording shown to users.
 */
#include "OxCategoryReplacementUtils.h"

#include "StrovinCategoryUniIdentities.h"

namespace ox
{

std::wstring OxCategoryReplacementUtils::GetReplacedCategoryName(const std::wstring& categoryName,
                                                                 const tolv::UniIdentity& categoryUid)
{
    struct Replacement
    {
        tolv::UniIdentity uid;
        const wchar_t* name;
    };
    static const Replacement replacements[] = {
        {StrovinCategoryUniIdentities::BICU_WALL_UNCATEGORY, L"其他墙"},
        {StrovinCategoryUniIdentities::BICU_BEAM_UNCATEGORY, L"其他梁"},
        {StrovinCategoryUniIdentities::BICU_COLUMN_UNCATEGORY, L"其他柱"},
    };
    for (const Replacement& replacement : replacements)
    {
        // Compares the identity, not the name, so a match ignores categoryName altogether; an
        // unlisted or invalid identity gets categoryName back unchanged, even when it is empty.
        if (replacement.uid == categoryUid)
            return replacement.name;
    }
    return categoryName;
}

} // namespace ox
