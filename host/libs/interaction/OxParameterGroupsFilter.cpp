/*
 * Orders parameters by their position in a vector of identities that only grows.
 */
#include "OxParameterGroupsFilter.h"

#include <algorithm>

namespace ox
{

bool OxParameterGroupsFilter::AddParameterIndex(const tolv::UniIdentity& parameterUid)
{
    if (GetParameterIndex(parameterUid) >= 0)
        return false;
    // Appending leaves earlier indexes unchanged: the third distinct identity gets index 2.
    m_orderedUids.push_back(parameterUid);
    return true;
}

int OxParameterGroupsFilter::GetParameterIndex(const tolv::UniIdentity& parameterUid) const
{
    auto it = std::find(m_orderedUids.begin(), m_orderedUids.end(), parameterUid);
    return it == m_orderedUids.end() ? -1 : static_cast<int>(it - m_orderedUids.begin());
}

} // namespace ox
