#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace tolv
{

// Destroys what an OwnerPtr holds. It remembers the object as it was created, so an
// OwnerPtr<Derived> handed on as an OwnerPtr<Base> still destroys the whole object with
// the deleter it was made with.
struct OwnerPtrDeleter
{
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;

    void operator()() const
    {
        if (object && destroy)
            destroy(object);
    }
};

// The platform's owning pointer: an object pointer and a deleter object. Move-only;
// ownership moves with the pointer, and the object dies with the last owner.
template <typename T> class OwnerPtr
{
public:
    OwnerPtr() noexcept = default;
    OwnerPtr(std::nullptr_t) noexcept {}
    // Takes ownership of `object`, destroyed with delete.
    explicit OwnerPtr(T* object) noexcept : m_object(object), m_deleter{EraseType(object), &DeleteAs<T>} {}
    // Takes ownership of `object`, destroyed by `deleter` (given the same object).
    OwnerPtr(T* object, OwnerPtrDeleter deleter) noexcept : m_object(object), m_deleter(deleter) {}

    OwnerPtr(OwnerPtr&& other) noexcept : m_object(other.m_object), m_deleter(other.m_deleter)
    {
        other.Forget();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    OwnerPtr(OwnerPtr<U>&& other) noexcept : m_object(other.get()), m_deleter(other.get_deleter())
    {
        other.ForgetOwnership();
    }
    OwnerPtr& operator=(OwnerPtr&& other) noexcept
    {
        if (this != &other)
        {
            reset();
            m_object = other.m_object;
            m_deleter = other.m_deleter;
            other.Forget();
        }
        return *this;
    }
    OwnerPtr& operator=(std::nullptr_t) noexcept
    {
        reset();
        return *this;
    }
    OwnerPtr(const OwnerPtr&) = delete;
    OwnerPtr& operator=(const OwnerPtr&) = delete;
    ~OwnerPtr() { reset(); }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }
    const OwnerPtrDeleter& get_deleter() const noexcept { return m_deleter; }

    // Gives up ownership without destroying; the caller now owns the object.
    T* release() noexcept
    {
        T* object = m_object;
        Forget();
        return object;
    }
    // Destroys the held object and takes `object` (destroyed with delete).
    void reset(T* object = nullptr) noexcept
    {
        const OwnerPtrDeleter old = m_deleter;
        m_object = object;
        m_deleter = object ? OwnerPtrDeleter{EraseType(object), &DeleteAs<T>} : OwnerPtrDeleter();
        old();
    }

    // Used by the converting move of OwnerPtr<Base>; not for callers.
    void ForgetOwnership() noexcept { Forget(); }

private:
    template <typename U> static void DeleteAs(void* object) { delete static_cast<U*>(object); }
    static void* EraseType(T* object) noexcept { return const_cast<void*>(static_cast<const void*>(object)); }
    void Forget() noexcept
    {
        m_object = nullptr;
        m_deleter = OwnerPtrDeleter();
    }

    T* m_object = nullptr;
    OwnerPtrDeleter m_deleter;
};

// Creates a T owned by the returned pointer.
template <typename T, typename... Args> OwnerPtr<T> MakeOwner(Args&&... args)
{
    return OwnerPtr<T>(new T(std::forward<Args>(args)...));
}

template <typename T, typename U> bool operator==(const OwnerPtr<T>& a, const OwnerPtr<U>& b) noexcept
{
    return a.get() == b.get();
}
template <typename T> bool operator==(const OwnerPtr<T>& a, std::nullptr_t) noexcept
{
    return !a;
}
template <typename T> bool operator!=(const OwnerPtr<T>& a, std::nullptr_t) noexcept
{
    return static_cast<bool>(a);
}

} // namespace tolv
