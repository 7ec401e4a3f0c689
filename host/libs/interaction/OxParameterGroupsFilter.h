#pragma once

#include "IParameterGroupsFilter.h"
#include "OxLibExport.h"
#include "UniIdentity.h"

#include <vector>

namespace ox
{

// The application's parameter order: parameters given an index come first, in the order
// they were given; all others follow in their own order.
class OX_LIB_EXPORT OxParameterGroupsFilter : public tolv::IParameterGroupsFilter
{
public:
    // False when the parameter already has an index (it keeps it).
    bool AddParameterIndex(const tolv::UniIdentity& parameterUid);
    // Its index, or -1 when it has none.
    int GetParameterIndex(const tolv::UniIdentity& parameterUid) const;
    const std::vector<tolv::UniIdentity>& GetOrderedParameterUids() const { return m_orderedUids; }

private:
    std::vector<tolv::UniIdentity> m_orderedUids;
};

} // namespace ox
