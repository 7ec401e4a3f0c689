#pragma once

#include "UniIdentity.h"

#include <string>
#include <vector>

namespace ox
{

class OxDetailListTemplateBuilder;

// A ready-made detail list that a preset command puts into a fresh configuration: its base
// name, categories by group, columns, sums and subtotals; every preset merges same lines, shows
// the total row and offers only the parameters common to its categories.
class OxDetailListPreset
{
public:
    struct CategoryGroup
    {
        // Used as it is; the other texts pass through the translator.
        std::wstring name;
        std::vector<tolv::UniIdentity> categories;
    };

    std::wstring baseName;
    std::vector<CategoryGroup> groups;
    std::vector<std::wstring> columns;
    std::vector<std::wstring> sumWords;
    std::vector<std::wstring> totalWords;

    // Replaces the builder's name and categories and adds the columns and marks. Nothing is
    // applied when no name can be generated for the list.
    void ApplyTo(OxDetailListTemplateBuilder* pBuilder) const;
    // The usage-log entry every preset records.
    static bool LogUsage();
};

} // namespace ox
