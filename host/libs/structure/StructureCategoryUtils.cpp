#include "StructureCategoryUtils.h"

#include "DebugMessageMgr.h"

namespace ox
{

tolv::UniIdentity StructureCategoryUtils::GetTopCategory(const tolv::CategoryUidTree& uidTree,
                                                         const tolv::UniIdentity& categoryUid)
{
    tolv::UniIdentity current = categoryUid;
    // A well-formed tree reaches its top within as many steps as it has entries; a longer
    // walk means a cycle.
    for (std::size_t step = 0; step <= uidTree.size(); ++step)
    {
        auto it = uidTree.find(current);
        if (it == uidTree.end())
            break;
        if (it->second == current)
            return current;
        current = it->second;
    }
    TOLV_DEBUG_WARN(L"类别不在类别树中", L"ox", L"2024-01-01");
    return tolv::UniIdentity::InvalidUid;
}

} // namespace ox
