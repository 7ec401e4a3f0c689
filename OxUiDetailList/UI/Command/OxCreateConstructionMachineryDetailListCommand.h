#pragma once

#include "UI/Command/OxCreateFixedDetailListCmdBase.h"

namespace ox
{

// "OxConstructionMachineryDetailListCommand": the fixed list of the construction machinery,
// with its total rated power and total price.
class OxCreateConstructionMachineryDetailListCommand : public OxCreateFixedDetailListCmdBase
{
public:
    OxCreateConstructionMachineryDetailListCommand();
};

} // namespace ox
