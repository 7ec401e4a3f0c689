#pragma once

#include "ElementId.h"
#include "IObject.h"
#include "PlatformExport.h"

namespace tolv
{

class IDocument;
class IElementBasicInformation;
class IElementParameters;

// An element of a document. Its kind is reached by quick cast (QueryObject) to
// IInstance, IInstanceType, IFamily, IGenericElement or ILinkElementProxy.
class TOLV_PLATFORM_EXPORT IElement : public IObject
{
public:
    virtual ElementId GetElementId() const = 0;
    virtual IDocument* GetDocument() const = 0;
    virtual IElementBasicInformation* GetBasicInformation() = 0;
    virtual const IElementBasicInformation* GetBasicInformation() const = 0;
    virtual IElementParameters* GetElementParameters() = 0;
    virtual const IElementParameters* GetElementParameters() const = 0;
};

} // namespace tolv
