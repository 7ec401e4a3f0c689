#pragma once

#include "OxLibExport.h"

#include <string>

namespace ox
{

class OX_LIB_EXPORT RilpUiPlatformUtils
{
public:
    // The user's documents folder; empty when it can't be found.
    static std::wstring GetDefaultUserDocumentsPath();
};

} // namespace ox
