/*
 * Declares the view of an element's basic data that callers reach through its interface; it stores
 * nothing but a reference to the element.
 */
#pragma once

#include "IElementBasicInformation.h"

namespace tolv
{

// Declared only, because Element.h includes this header to hold the object by value.
class Element;

class TOLV_PLATFORM_EXPORT ElementBasicInformation final : public IElementBasicInformation
{
public:
    explicit ElementBasicInformation(Element& element) : m_element(element) {}

    UniIdentity GetCategoryUid() const override;
    std::wstring GetName() const override;
    IElement* GetTypeElement() const override;
    ElementId GetTypeElementId() const override;
    ElementId GetLevelId() const override;
    std::wstring GetFlowSectionName() const override;
    void SetName(const std::wstring& name) override;
    void SetTypeElementId(const ElementId& typeId) override;
    void SetLevelId(const ElementId& levelId) override;
    void SetFlowSectionName(const std::wstring& name) override;

private:
    // The element holds this object as a member, so the reference stays valid for its whole life.
    Element& m_element;
};

} // namespace tolv
