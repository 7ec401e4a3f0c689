#pragma once

#include <set>
#include <string>
#include <vector>

namespace ox
{

// Collects the developer warnings of one table update, each once however many elements
// raise it, and issues them at the end.
class OxDetailListWarnings
{
public:
    void Add(const std::wstring& message);
    // Adds the warnings of another collection, in its order.
    void AddAll(const OxDetailListWarnings& other);
    bool IsEmpty() const { return m_messages.empty(); }
    // Issues every collected warning, prefixed with the table's name.
    void Issue(const std::wstring& tableName);

private:
    std::vector<std::wstring> m_messages;
    std::set<std::wstring> m_seen;
};

} // namespace ox
