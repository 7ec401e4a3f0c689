#pragma once

#include "PlatformExport.h"

namespace tolv
{

class IDocumentEventHandler;

// The document manager's event; handlers are told in the order they were added and are not owned.
class TOLV_PLATFORM_EXPORT IDocumentEvent
{
public:
    virtual ~IDocumentEvent();
    virtual bool AddHandler(IDocumentEventHandler* handler) = 0;
    virtual bool RemoveHandler(IDocumentEventHandler* handler) = 0;
};

} // namespace tolv
