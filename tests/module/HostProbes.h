#pragma once

#include "DebugMessageMgr.h"
#include "DocumentEvent.h"
#include "IDocumentManager.h"

#include <QFileInfo>
#include <QString>

#include <string>

// How many of the module's document-event handlers the document manager tells: each one warns
// about the missing document of an event without one.
inline int CountModuleDocumentEventHandlers()
{
    tolv::DebugMessageMgr* pMessages = tolv::DebugMessageMgr::GetDebugMessageMgr();
    pMessages->ClearWarnings();
    auto* pDocumentEvent =
        dynamic_cast<tolv::DocumentEvent*>(tolv::IDocumentManager::Get()->GetDocumentEvent());
    if (!pDocumentEvent)
        return -1;
    pDocumentEvent->Raise(nullptr, 0);
    int count = 0;
    for (const tolv::DebugWarning& warning : pMessages->GetWarnings())
    {
        if (QFileInfo(QString::fromStdString(warning.file)).fileName() ==
            "OxDetailListDocumentEventHandler.cpp")
            ++count;
    }
    pMessages->ClearWarnings();
    return count;
}
