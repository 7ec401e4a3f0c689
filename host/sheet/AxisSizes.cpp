/*
 * Keeps individual sizes in a vector that ends at the last non-zero entry, so its length is also
 * the highest custom index.
 */
#include "AxisSizes.h"

#include <algorithm>

namespace oxsheet
{

int AxisSizes::Size(int index) const
{
    return IsCustom(index) ? m_sizes[index - 1] : m_defaultSize;
}

bool AxisSizes::IsCustom(int index) const
{
    return index >= 1 && index <= LastCustom() && m_sizes[index - 1] > 0;
}

// `index` must be at least 1; 0 pixels returns the entry to the default size.
void AxisSizes::Set(int index, int pixels)
{
    if (index > LastCustom())
        m_sizes.resize(index, 0);
    m_sizes[index - 1] = pixels;
    TrimDefaults();
}

void AxisSizes::Insert(int index, int count)
{
    if (index <= LastCustom())
        m_sizes.insert(m_sizes.begin() + (index - 1), count, 0);
}

void AxisSizes::Remove(int index, int count)
{
    if (index > LastCustom())
        return;
    // With 5 sizes stored, removing 3 from index 4 gives min(5, 6) = 5, so only entries 4 and 5
    // go.
    const int last = std::min(LastCustom(), index - 1 + count);
    m_sizes.erase(m_sizes.begin() + (index - 1), m_sizes.begin() + last);
    TrimDefaults();
}

void AxisSizes::Truncate(int count)
{
    if (LastCustom() > count)
        m_sizes.resize(count);
    TrimDefaults();
}

void AxisSizes::TrimDefaults()
{
    while (!m_sizes.empty() && m_sizes.back() == 0)
        m_sizes.pop_back();
}

} // namespace oxsheet
