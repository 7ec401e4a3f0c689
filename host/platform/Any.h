#pragma once

#include <any>
#include <utility>

namespace tolv
{

// Holds one value of any copyable type, or nothing.
class Any
{
public:
    Any() = default;
    template <typename T> explicit Any(T value) : m_value(std::move(value)) {}

    bool IsEmpty() const { return !m_value.has_value(); }
    template <typename T> bool Is() const { return std::any_cast<T>(&m_value) != nullptr; }
    // The held value, or a default T when the held value is of another type.
    template <typename T> T Cast() const
    {
        const T* value = std::any_cast<T>(&m_value);
        return value ? *value : T();
    }

private:
    std::any m_value;
};

} // namespace tolv
