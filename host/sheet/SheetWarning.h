#pragma once

#include "DebugMessageMgr.h"

#include <QString>

// A developer warning of the spreadsheet control, raised where the fault is found.
#define OXSHEET_WARN(text) TOLV_DEBUG_WARN(QString(text).toStdWString(), L"OxSheet", L"")
