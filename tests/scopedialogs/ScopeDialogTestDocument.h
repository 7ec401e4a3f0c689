#pragma once

#include "ScopeTestDocument.h"

// Storeys with Chinese names, as users name them: 一层 (一段, 二段), 二层 (一段) and 三层 (none), in
// that order.
class ScopeDialogTestDocument : public ScopeTestDocument
{
public:
    ScopeDialogTestDocument()
    {
        AddStorey(L"一层", {L"一段", L"二段"});
        AddStorey(L"二层", {L"一段"});
        AddStorey(L"三层");
    }
};
