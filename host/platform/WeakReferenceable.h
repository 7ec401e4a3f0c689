#pragma once

#include "PlatformExport.h"

#include <memory>

namespace tolv
{

// Base of objects that others may watch through a WeakPtr: once the object is destroyed,
// every WeakPtr to it reads null.
class TOLV_PLATFORM_EXPORT WeakReferenceable
{
public:
    WeakReferenceable();
    WeakReferenceable(const WeakReferenceable&);
    WeakReferenceable& operator=(const WeakReferenceable&) { return *this; }
    virtual ~WeakReferenceable();

    // The flag that WeakPtr reads; false once this object is gone.
    std::shared_ptr<const bool> GetAliveFlag() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive;
};

// A weak reference: Get() gives the object while it lives, then null.
template <typename T> class WeakPtr
{
public:
    WeakPtr() = default;
    WeakPtr(T* object) : m_object(object)
    {
        if (object)
            m_alive = object->GetAliveFlag();
    }

    T* Get() const { return m_alive && *m_alive ? m_object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset()
    {
        m_object = nullptr;
        m_alive.reset();
    }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

} // namespace tolv
