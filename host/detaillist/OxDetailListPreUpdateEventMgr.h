/*
 * Holds the handler list as plain pointers it does not own, so a handler must be removed before it
 * is destroyed.
 */
#pragma once

#include "IOxDetailListPreUpdateEventMgr.h"

#include <vector>

namespace ox
{

class OxDetailListPreUpdateEventMgr : public IOxDetailListPreUpdateEventMgr
{
public:
    void AddHandler(IOxDetailListPreUpdateEventHandler* handler) override;
    void RemoveHandler(IOxDetailListPreUpdateEventHandler* handler) override;
    void RaiseEvent(IOxDetailListPreUpdateEventArgs* args) override;

private:
    std::vector<IOxDetailListPreUpdateEventHandler*> m_handlers;
};

} // namespace ox
