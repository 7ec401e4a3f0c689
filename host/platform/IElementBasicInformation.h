#pragma once

#include "ElementId.h"
#include "PlatformExport.h"
#include "UniIdentity.h"

#include <string>

namespace tolv
{

class IElement;

// Name, category, type, storey and flow section of an element.
class TOLV_PLATFORM_EXPORT IElementBasicInformation
{
public:
    virtual ~IElementBasicInformation();

    virtual UniIdentity GetCategoryUid() const = 0;
    virtual std::wstring GetName() const = 0;
    // The element type of an instance, or null.
    virtual IElement* GetTypeElement() const = 0;
    virtual ElementId GetTypeElementId() const = 0;
    // The storey element the element stands on (InvalidID when none).
    virtual ElementId GetLevelId() const = 0;
    // Its construction flow section within that storey (empty when none).
    virtual std::wstring GetFlowSectionName() const = 0;

    virtual void SetName(const std::wstring& name) = 0;
    virtual void SetTypeElementId(const ElementId& typeId) = 0;
    virtual void SetLevelId(const ElementId& levelId) = 0;
    virtual void SetFlowSectionName(const std::wstring& name) = 0;
};

} // namespace tolv
