#pragma once

#include "UniIdentity.h"

#include <memory>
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
// categories, in document order, within the template's statistical scope. Scope 0 and 4:
// all; 1: those on the stored storeys; 2: the picked elements that still exist; 3: those in
// the stored (storey, flow section) pairs. A setting that does not read, or an unknown
// scope, admits no element and gives a warning.
class OxDetailListElementCollector
{
public:
    OxDetailListElementCollector(const tolv::IDocument& document,
                                 const IOxDetailListTemplate& detailListTemplate,
                                 OxDetailListWarnings& warnings);
    ~OxDetailListElementCollector();
    // A copy for another thread: it admits the same elements and keeps caches of its own.
    OxDetailListElementCollector(const OxDetailListElementCollector& other);
    OxDetailListElementCollector& operator=(const OxDetailListElementCollector&) = delete;

    // False when the stored setting does not read or the scope is unknown.
    bool IsScopeReadable() const;
    // Scope 0 or 4: the template's categories alone tell which elements count.
    bool IsWholeProject() const;
    bool Admits(const tolv::IElement& element) const;
    // Every admitted element of the document, in document order.
    std::vector<const tolv::IElement*> Collect() const;

private:
    class Scope;

    const tolv::IDocument& m_document;
    std::vector<tolv::UniIdentity> m_categories;
    std::unique_ptr<Scope> m_scope;
};

} // namespace ox
