#pragma once

#include <cstddef>
#include <string>

namespace tolv
{
class IDocument;
}

namespace ox
{

class IOxDetailListTemplate;
class OxDetailListElementCollector;
class OxDetailListTableContent;
class OxDetailListWarnings;

// Generates the cells of a table from its template over the elements the collector admits:
// the filter groups, the values of the body cells, merging, order, subtotal and total rows,
// and the layout. One pass over the document's elements; the cost grows linearly with them.
// A large document is read in parts of at least `elementsPerPart` elements on threads of
// their own (0: in one part); the cells and warnings are the same however it is parted.
class OxDetailListScheduleEngine
{
public:
    static constexpr std::size_t DefaultElementsPerPart = 4096;

    static void Generate(const tolv::IDocument& document, const IOxDetailListTemplate& detailListTemplate,
                         const std::wstring& tableName, const OxDetailListElementCollector& collector,
                         OxDetailListTableContent& content, OxDetailListWarnings& warnings,
                         std::size_t elementsPerPart = DefaultElementsPerPart);
};

} // namespace ox
