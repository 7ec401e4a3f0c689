#pragma once

#include "OxLibExport.h"

namespace ox
{

// The application's state as the commands' enabling rules see it.
class OX_LIB_EXPORT CmdStatusUtils
{
public:
    // A project document is current.
    static bool IsInProjectEnvironment();
    // The user is in an editing mode (picking elements in the element view).
    static bool IsInEditMode();
    // The application enters and leaves the editing mode.
    static void SetInEditMode(bool inEditMode);
};

} // namespace ox
