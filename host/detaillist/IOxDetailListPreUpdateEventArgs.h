#pragma once

#include "ElementId.h"
#include "UniIdentity.h"

#include <vector>

namespace tolv
{
class IDocument;
}

namespace ox
{

// What a table update is about to count.
class IOxDetailListPreUpdateEventArgs
{
public:
    virtual ~IOxDetailListPreUpdateEventArgs();
    virtual tolv::IDocument* GetDocument() const = 0;
    // The elements within the table's statistical scope, in document order.
    virtual const std::vector<tolv::ElementId>& GetElementIds() const = 0;
    // The template's categories.
    virtual const std::vector<tolv::UniIdentity>& GetCategoryUids() const = 0;
    virtual tolv::ElementId GetTemplateId() const = 0;
};

} // namespace ox
