#pragma once

#include <vector>

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{

class IOxDetailListTemplate;
class OxDetailListWarnings;

// The elements a table counts before its filters: the instances of the template's
// categories, in document order, within the template's statistical scope.
class OxDetailListElementCollector
{
public:
    // Scope 0 and 4: all; 1: those on the stored storeys; 2: the picked elements that still
    // exist; 3: those in the stored (storey, flow section) pairs. A setting that does not
    // read, or an unknown scope, gives no element and a warning.
    static std::vector<const tolv::IElement*> Collect(const tolv::IDocument& document,
                                                      const IOxDetailListTemplate& detailListTemplate,
                                                      OxDetailListWarnings& warnings);
};

} // namespace ox
