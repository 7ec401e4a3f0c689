#pragma once

#include "OxLibExport.h"

#include <string>

// The application's style sheet for dialogs framed by WyTitleBar (property "use_rilp_title").
class OX_LIB_EXPORT WyStyleSheetHelper
{
public:
    static WyStyleSheetHelper* Instance();

    std::wstring GetCurrentStyleData() const;

private:
    WyStyleSheetHelper() = default;
};
