#pragma once

#include "PlatformExport.h"

namespace tolv
{

class IElement;

// Copies elements within their document.
class TOLV_PLATFORM_EXPORT ICopyOperator
{
public:
    static ICopyOperator* Get();
    // A new element of the same kind, category, name, storey, flow section, parameters and a
    // clone of the external object, with a fresh id; null without a source. Made inside the
    // open transaction, if any.
    IElement* CopyElement(const IElement* source);

private:
    ICopyOperator() = default;
};

} // namespace tolv
