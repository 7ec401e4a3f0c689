/*
 * An element of kind Family. Its types are kept in the element state instead of a member here, so
 * they are restored along with the rest of that state.
 */
#pragma once

#include "Element.h"
#include "IFamily.h"

namespace tolv
{

class TOLV_PLATFORM_EXPORT FamilyElement final : public ElementOf<IFamily>
{
public:
    FamilyElement(Document& document, const ElementId& id, const UniIdentity& categoryUid)
        : ElementOf(document, ElementKind::Family, id, categoryUid)
    {
    }

    std::vector<const IFamilyType*> GetFamilyTypes() const override;
    void AddFamilyType(const std::wstring& name, const std::vector<const IParameter*>& parameters) override;
};

} // namespace tolv
