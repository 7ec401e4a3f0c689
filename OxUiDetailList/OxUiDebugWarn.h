#pragma once

#include "DebugMessageMgr.h"

// The module's developer warnings: the host's debug message manager with the module's tag.
#define OX_UI_WARN(message) TOLV_DEBUG_WARN((message), L"OxUiTable", L"2026-12-27")
