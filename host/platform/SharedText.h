#pragma once

#include "PlatformExport.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace tolv
{

// An immutable wide text whose copies share one block of storage. Parameter texts repeat
// across the elements of a model (storeys, materials): a copy costs a count, not a copy of the
// characters, and the handle is one pointer. The empty text holds no block.
class TOLV_PLATFORM_EXPORT SharedText
{
public:
    SharedText() noexcept = default;
    explicit SharedText(std::wstring_view text);
    SharedText(const SharedText& other) noexcept;
    SharedText(SharedText&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    SharedText& operator=(const SharedText& other) noexcept;
    SharedText& operator=(SharedText&& other) noexcept;
    ~SharedText() { Release(); }

    std::wstring_view View() const noexcept;
    std::wstring ToWString() const { return std::wstring(View()); }
    bool IsEmpty() const noexcept { return m_block == nullptr; }

private:
    // The characters follow the header in the same allocation.
    struct Block
    {
        std::atomic<std::size_t> references;
        std::size_t length;
    };

    void Release() noexcept;

    Block* m_block = nullptr;
};

} // namespace tolv
