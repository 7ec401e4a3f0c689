#pragma once

#include "IObject.h"
#include "OwnerPtr.h"
#include "PlatformExport.h"

#include <json/value.h>

#include <string>

namespace tolv
{

class IDocument;
class IGenericElement;

// The data that a generic element carries. The model file stores it as its type name and
// the Json::Value that Save writes; ExternalObjectRegistry recreates it by type name and
// Load reads it back.
//
// Every member that changes the object must call AboutToModify() before it changes
// anything: an open transaction then keeps a copy of the owner element, so that a rollback
// restores this object (through Load of the saved copy).
class TOLV_PLATFORM_EXPORT IExternalObject : public IObject
{
public:
    IExternalObject() = default;
    IExternalObject(const IExternalObject&) {}
    IExternalObject& operator=(const IExternalObject&) { return *this; }

    // Registry key, e.g. "ox.Level". Stable: it is written into model files.
    virtual std::string GetTypeName() const = 0;
    // A copy without an owner element.
    virtual OwnerPtr<IExternalObject> Clone() const = 0;
    // Writes the whole state into `data`.
    virtual void Save(Json::Value& data) const = 0;
    // Replaces the whole state by `data`; on bad data answers false with the reason and
    // leaves the object as it was.
    virtual bool Load(const Json::Value& data, std::wstring& errorMessage) = 0;

    // The element that carries the object, or null before it is attached.
    IGenericElement* GetOwnerElement() const { return m_pOwner; }
    // The owner's document, or null.
    IDocument* GetDocument() const;
    // Set by the platform when the object is attached to (or detached from) an element.
    void SetOwnerElement(IGenericElement* owner) { m_pOwner = owner; }

protected:
    void AboutToModify();

private:
    IGenericElement* m_pOwner = nullptr;
};

} // namespace tolv
