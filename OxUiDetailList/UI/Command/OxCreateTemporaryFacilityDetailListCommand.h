#pragma once

#include "UI/Command/OxCreateFixedDetailListCmdBase.h"

namespace ox
{

// "OxCreatTemporaryFacilityDetailListCommand": the fixed list of the temporary facilities,
// with their total price.
class OxCreateTemporaryFacilityDetailListCommand : public OxCreateFixedDetailListCmdBase
{
public:
    OxCreateTemporaryFacilityDetailListCommand();
};

} // namespace ox
