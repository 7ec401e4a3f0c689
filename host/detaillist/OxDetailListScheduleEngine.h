#pragma once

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
class OxDetailListScheduleEngine
{
public:
    static void Generate(const tolv::IDocument& document, const IOxDetailListTemplate& detailListTemplate,
                         const std::wstring& tableName, const OxDetailListElementCollector& collector,
                         OxDetailListTableContent& content, OxDetailListWarnings& warnings);
};

} // namespace ox
