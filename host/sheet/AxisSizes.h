#pragma once

#include <vector>

namespace oxsheet
{

// The sizes of the rows (or the columns) of a sheet in pixels: a default, and the sizes
// set one by one. Indexes count from 1.
class AxisSizes
{
public:
    explicit AxisSizes(int defaultSize) : m_defaultSize(defaultSize) {}

    int DefaultSize() const { return m_defaultSize; }
    int Size(int index) const;
    bool IsCustom(int index) const;
    void Set(int index, int pixels);
    // The highest index with a size of its own, 0 when none.
    int LastCustom() const { return static_cast<int>(m_sizes.size()); }

    void Insert(int index, int count);
    void Remove(int index, int count);
    void Truncate(int count);
    void Clear() { m_sizes.clear(); }

private:
    void TrimDefaults();

    int m_defaultSize;
    std::vector<int> m_sizes; // index - 1 -> pixels, 0 for the default
};

} // namespace oxsheet
