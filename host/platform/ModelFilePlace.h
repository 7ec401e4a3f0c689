#pragma once

#include <string>

namespace tolv
{

// A place in a model file, such as elements[3].parameters[1]. Built on the stack as the
// reader descends and only spelled out when a fault is reported.
class ModelFilePlace
{
public:
    ModelFilePlace(const char* key) : m_key(key) {}
    ModelFilePlace(const ModelFilePlace& parent, const char* key) : m_parent(&parent), m_key(key) {}
    ModelFilePlace(const ModelFilePlace& parent, int index) : m_parent(&parent), m_index(index) {}

    std::string ToString() const
    {
        std::string text = m_parent ? m_parent->ToString() : std::string();
        if (m_key)
            return text.empty() ? std::string(m_key) : text + "." + m_key;
        return text + "[" + std::to_string(m_index) + "]";
    }

private:
    const ModelFilePlace* m_parent = nullptr;
    const char* m_key = nullptr;
    int m_index = 0;
};

} // namespace tolv
