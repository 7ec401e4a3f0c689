/*
 * Keeps a reference count, a length and the characters in one allocation, and frees it with the
 * last handle.
 */
#include "SharedText.h"

#include <cstring>
#include <new>

namespace tolv
{

SharedText::SharedText(std::wstring_view text)
{
    static_assert(sizeof(Block) % alignof(wchar_t) == 0, "the characters follow the header");
    if (text.empty())
        return;
    // With a 16-byte header and 4-byte characters, "abc" takes 16 + 12 = 28 bytes; no terminating
    // zero is stored.
    void* memory = ::operator new(sizeof(Block) + text.size() * sizeof(wchar_t));
    m_block = new (memory) Block{{1}, text.size()};
    std::memcpy(static_cast<void*>(m_block + 1), text.data(), text.size() * sizeof(wchar_t));
}

SharedText::SharedText(const SharedText& other) noexcept : m_block(other.m_block)
{
    // Relaxed order is enough, since the other handle keeps the block alive meanwhile.
    if (m_block)
        m_block->references.fetch_add(1, std::memory_order_relaxed);
}

SharedText& SharedText::operator=(const SharedText& other) noexcept
{
    SharedText copy(other);
    return *this = std::move(copy);
}

SharedText& SharedText::operator=(SharedText&& other) noexcept
{
    // Moving onto itself would otherwise release the block and then read it.
    if (this != &other)
    {
        Release();
        m_block = other.m_block;
        other.m_block = nullptr;
    }
    return *this;
}

std::wstring_view SharedText::View() const noexcept
{
    if (!m_block)
        return std::wstring_view();
    return std::wstring_view(reinterpret_cast<const wchar_t*>(m_block + 1), m_block->length);
}

void SharedText::Release() noexcept
{
    // The value from before the subtraction comes back, so 1 marks the last handle.
    if (m_block && m_block->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
        m_block->~Block();
        ::operator delete(m_block);
    }
    m_block = nullptr;
}

} // namespace tolv
