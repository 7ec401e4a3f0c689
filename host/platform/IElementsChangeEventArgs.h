#pragma once

#include "ElementId.h"
#include "PlatformExport.h"

#include <vector>

namespace tolv
{

class IDocument;
class IElement;
class IEvent;

class TOLV_PLATFORM_EXPORT IElementsChangeEventArgs
{
public:
    virtual ~IElementsChangeEventArgs();
    // An IElementsChangeEvent.
    virtual IEvent* GetEvent() const = 0;
    virtual IDocument* GetDocument() const = 0;
    // The elements of the change, in document order.
    virtual const std::vector<IElement*>& GetElements() const = 0;
    virtual const std::vector<ElementId>& GetElementIds() const = 0;
};

} // namespace tolv
