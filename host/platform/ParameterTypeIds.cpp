/*
 * Both answers are fixed values: the invalid identity that UniIdentity defines, and a GUID spelled
 * out here.
 */
#include "ParameterTypeIds.h"

namespace tolv
{

UniIdentity GetParameterTypeId_Invalid()
{
    return UniIdentity::InvalidUid;
}

UniIdentity GetParameterTypeId_None()
{
    // {5E1B0A57-3C0D-4D59-9B7E-2A61F0C4D001}
    return UniIdentity(GUID{0x5E1B0A57, 0x3C0D, 0x4D59, {0x9B, 0x7E, 0x2A, 0x61, 0xF0, 0xC4, 0xD0, 0x01}});
}

} // namespace tolv
