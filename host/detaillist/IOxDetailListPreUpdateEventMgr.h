#pragma once

namespace ox
{

class IOxDetailListPreUpdateEventArgs;
class IOxDetailListPreUpdateEventHandler;

// Keeps the handlers of the pre-update event; the callers keep ownership of them.
class IOxDetailListPreUpdateEventMgr
{
public:
    static IOxDetailListPreUpdateEventMgr* GetInstance();

    virtual ~IOxDetailListPreUpdateEventMgr();
    // A handler added twice is told once.
    virtual void AddHandler(IOxDetailListPreUpdateEventHandler* handler) = 0;
    virtual void RemoveHandler(IOxDetailListPreUpdateEventHandler* handler) = 0;
    // Tells every handler, in the order added. A handler removed meanwhile is not told.
    virtual void RaiseEvent(IOxDetailListPreUpdateEventArgs* args) = 0;
};

} // namespace ox
