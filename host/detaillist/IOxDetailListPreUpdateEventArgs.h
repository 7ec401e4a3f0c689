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
    // The elements a restricted scope (storeys, picked elements, flow sections) admits, in
    // document order; empty when the whole project counts.
    virtual const std::vector<tolv::ElementId>& GetElementIds() const = 0;
    // The template's categories when the whole project counts; otherwise empty.
    virtual const std::vector<tolv::UniIdentity>& GetCategoryUids() const = 0;
    virtual tolv::ElementId GetTemplateId() const = 0;
};

} // namespace ox
