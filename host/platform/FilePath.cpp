/*
 * Tests and joins paths as plain text, without asking the file system.
 */
#include "FilePath.h"

namespace tolv
{

namespace
{
bool IsSeparator(wchar_t c)
{
    return c == L'/' || c == L'\\';
}
} // namespace

bool FilePath::IsRelativePath(const std::wstring& path)
{
    if (path.empty())
        return false;
    if (IsSeparator(path[0]))
        return false;
    // A letter and a colon are enough, so "C:x" counts as absolute too.
    const bool hasDrive = path.size() >= 2 && path[1] == L':' &&
                          ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
    return !hasDrive;
}

std::wstring FilePath::Combine(const std::wstring& first, const std::wstring& second)
{
    if (first.empty())
        return second;
    if (second.empty())
        return first;
    std::size_t skip = 0;
    // Leading separators of the second part are dropped, so "a/" and "//b" give "a/b", and a
    // rooted second part can't displace the first.
    while (skip < second.size() && IsSeparator(second[skip]))
        ++skip;
    const std::wstring rest = second.substr(skip);
    if (IsSeparator(first.back()))
        return first + rest;
    return first + L'/' + rest;
}

} // namespace tolv
