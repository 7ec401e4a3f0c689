#pragma once

#include "DebugMessageMgr.h"
#include "WeakReferenceable.h"

#include <algorithm>
#include <vector>

namespace ox
{

// Handlers held by plain pointer, in the order added. Each is watched through its weak
// reference, so a handler deleted without being removed is skipped, and calling them
// tolerates a handler that removes or deletes itself (or another) while it is called.
template <typename Handler> class OxHandlerList
{
public:
    void Add(Handler* pHandler)
    {
        if (!pHandler)
        {
            TOLV_DEBUG_WARN(L"pHandler为空", L"ox", L"2024-01-01");
            return;
        }
        if (Contains(pHandler))
        {
            TOLV_DEBUG_WARN(L"处理器已经注册过", L"ox", L"2024-01-01");
            return;
        }
        m_entries.push_back(Entry{pHandler, tolv::WeakPtr<Handler>(pHandler)});
    }

    void Remove(Handler* pHandler)
    {
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                       [pHandler](const Entry& entry) { return entry.pHandler == pHandler; }),
                        m_entries.end());
    }

    // The handlers that still live.
    std::vector<Handler*> GetAll() const
    {
        std::vector<Handler*> handlers;
        for (const Entry& entry : m_entries)
            if (entry.weak.Get())
                handlers.push_back(entry.pHandler);
        return handlers;
    }

    template <typename Args> void Raise(Args* pArgs) const
    {
        const std::vector<Entry> snapshot = m_entries;
        for (const Entry& entry : snapshot)
        {
            Handler* pHandler = entry.weak.Get();
            if (pHandler && Contains(pHandler))
                pHandler->On(pArgs);
        }
    }

private:
    struct Entry
    {
        Handler* pHandler;
        tolv::WeakPtr<Handler> weak;
    };

    bool Contains(Handler* pHandler) const
    {
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [pHandler](const Entry& entry)
                           { return entry.pHandler == pHandler && entry.weak.Get(); });
    }

    std::vector<Entry> m_entries;
};

} // namespace ox
