#pragma once

#include "ElementId.h"
#include "OwnerPtr.h"
#include "PlatformExport.h"
#include "RuntimeId.h"
#include "UniIdentity.h"
#include "WeakReferenceable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tolv
{

class IElement;
class IElementsChangeEventHandler;
class IExternalObject;
class IFamily;
class IGenericElement;
class IInstance;
class IInstanceType;
class ILinkElementProxy;

// A model document: elements in document order (the order they were created or read).
// Changes made inside a user transaction are undone when it is dropped uncommitted; changes
// made outside any transaction (building or loading a model) are kept and raise no events.
class TOLV_PLATFORM_EXPORT IDocument : public WeakReferenceable
{
public:
    virtual ~IDocument();

    // Null when absent.
    virtual IElement* GetElement(const ElementId& id) const = 0;
    // Elements whose category is exactly `categoryUid`, in document order.
    virtual std::vector<IElement*> GetElementsByCategory(const UniIdentity& categoryUid) const = 0;
    virtual std::vector<IElement*> GetAllElements() const = 0;
    virtual std::size_t GetElementCount() const = 0;
    // The element at `index` (below GetElementCount()) in document order: a walk without the
    // copy GetAllElements makes.
    virtual IElement* GetElementAt(std::size_t index) const = 0;
    // Deletes the element; false when it does not exist. `flags` is reserved (pass 0).
    virtual bool DeleteElement(const ElementId& id, int flags) = 0;

    virtual RuntimeId GetRuntimeId() const = 0;
    virtual bool IsProjectDocument() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual void SetProjectDocument(bool isProject) = 0;
    // A read-only document refuses new transactions.
    virtual void SetReadOnly(bool isReadOnly) = 0;

    // The model file it was read from or last saved to (empty for a new document).
    virtual std::wstring GetFilePath() const = 0;
    // Changed since it was opened or last saved.
    virtual bool IsModified() const = 0;

    // `handler` is told of each committed change of `changeType` (ElementsChangeType); the
    // document does not own it and forgets it once it is destroyed.
    virtual void AddElementsChangeEventHandler(int changeType, IElementsChangeEventHandler* handler) = 0;
    virtual void RemoveElementsChangeEventHandler(int changeType, IElementsChangeEventHandler* handler) = 0;

    // Creating elements. Each answers null (with a developer warning) for an invalid or unknown
    // category. Elements get fresh ids.
    virtual IInstance* CreateInstance(const UniIdentity& categoryUid, const std::wstring& name,
                                      const ElementId& typeId) = 0;
    virtual IInstanceType* CreateInstanceType(const UniIdentity& categoryUid, const std::wstring& name) = 0;
    virtual IFamily* CreateFamily(const UniIdentity& categoryUid, const std::wstring& name) = 0;
    virtual IGenericElement* CreateGenericElement(const UniIdentity& categoryUid, const std::wstring& name,
                                                  OwnerPtr<IExternalObject> object) = 0;
    virtual ILinkElementProxy* CreateLinkElementProxy(const UniIdentity& categoryUid,
                                                      const std::wstring& name,
                                                      const ElementId& linkedId) = 0;
};

} // namespace tolv
