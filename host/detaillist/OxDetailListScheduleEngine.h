#pragma once

#include <string>
#include <vector>

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{

class IOxDetailListTemplate;
class OxDetailListTableContent;
class OxDetailListWarnings;

// Generates the cells of a table from its template over the elements of its scope: the
// filter groups, the values of the body cells, merging, order, subtotal and total rows,
// and the layout. The cost grows linearly with the number of elements.
class OxDetailListScheduleEngine
{
public:
    static void Generate(const tolv::IDocument& document, const IOxDetailListTemplate& detailListTemplate,
                         const std::wstring& tableName, const std::vector<const tolv::IElement*>& elements,
                         OxDetailListTableContent& content, OxDetailListWarnings& warnings);
};

} // namespace ox
