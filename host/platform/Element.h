#pragma once

#include "ElementBasicInformation.h"
#include "ElementParameters.h"
#include "ElementState.h"
#include "IElement.h"
#include "IExternalObject.h"
#include "UniIdentity.h"

namespace tolv
{

class Document;

enum class ElementKind
{
    Instance,
    InstanceType,
    Family,
    Generic,
    Link,
};

// Change flags an element reports to its document before it changes.
enum ElementChangeFlags : int
{
    ECF_Parameters = 1,
    ECF_Data = 2,
};

// The data and behaviour every kind of element shares. Each kind (ElementOf<I>) also derives
// from its interface; Self() is that interface as an IElement. Every change goes through
// BeginChange, so that an open transaction can keep the state from before.
class TOLV_PLATFORM_EXPORT Element
{
public:
    Element(Document& document, ElementKind kind, const ElementId& id, const UniIdentity& categoryUid);
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    virtual IElement* Self() = 0;
    const IElement* Self() const { return const_cast<Element*>(this)->Self(); }

    ElementKind GetKind() const { return m_kind; }
    const ElementId& GetId() const { return m_id; }
    const UniIdentity& GetCategoryUid() const { return m_categoryUid; }
    Document& GetOwnerDocument() const { return m_document; }
    IDocument* GetInterfaceDocument() const;
    Int64 GetSequence() const { return m_sequence; }
    void SetSequence(Int64 sequence) { m_sequence = sequence; }

    const ElementState& GetState() const { return m_state; }
    // Tells the document what is about to change (ElementChangeFlags), then gives the state to change.
    ElementState& BeginChange(int flags);
    // Put back the parts of a state a transaction kept (no change is reported): the
    // parameters, or everything else.
    void RestoreParameters(std::vector<Parameter> parameters) { m_state.parameters = std::move(parameters); }
    void RestoreData(ElementState data)
    {
        data.parameters = std::move(m_state.parameters);
        m_state = std::move(data);
    }
    // Fills the state of a new element (no change is reported).
    ElementState& InitialState() { return m_state; }

    IExternalObject* GetExternalObject() const { return m_external.get(); }
    // Replaces the external object, reported to the document as a change.
    void ReplaceExternalObject(OwnerPtr<IExternalObject> object);
    // Swaps the external object without reporting; answers the one it held.
    OwnerPtr<IExternalObject> ExchangeExternalObject(OwnerPtr<IExternalObject> object);

    ElementBasicInformation& BasicInformation() { return m_basicInformation; }
    ElementParameters& Parameters() { return m_parameters; }

    // The element behind an interface pointer of this platform, or null.
    static Element* From(const IElement* element);

private:
    Document& m_document;
    ElementKind m_kind;
    ElementId m_id;
    UniIdentity m_categoryUid;
    Int64 m_sequence = 0;
    ElementState m_state;
    OwnerPtr<IExternalObject> m_external;
    ElementBasicInformation m_basicInformation;
    ElementParameters m_parameters;
};

// An element of the kind interface I (IInstance, IGenericElement, ...).
template <typename I> class ElementOf : public I, public Element
{
public:
    ElementOf(Document& document, ElementKind kind, const ElementId& id, const UniIdentity& categoryUid)
        : Element(document, kind, id, categoryUid)
    {
    }

    IElement* Self() override { return this; }

    ElementId GetElementId() const override { return GetId(); }
    IDocument* GetDocument() const override { return GetInterfaceDocument(); }
    IElementBasicInformation* GetBasicInformation() override { return &BasicInformation(); }
    const IElementBasicInformation* GetBasicInformation() const override
    {
        return &const_cast<ElementOf*>(this)->BasicInformation();
    }
    IElementParameters* GetElementParameters() override { return &Parameters(); }
    const IElementParameters* GetElementParameters() const override
    {
        return &const_cast<ElementOf*>(this)->Parameters();
    }

    using IObject::QueryObject;
    const void* QueryObject(const ClassTypeId& classType) const override
    {
        return classType == I::ClassType() ? static_cast<const I*>(this) : nullptr;
    }
};

} // namespace tolv
