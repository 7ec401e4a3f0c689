/*
 * Maps ids to panels through plain pointers it never deletes, so a panel must be unregistered
 * before it is destroyed.
 */
#include "IModelViewDlg.h"

#include <map>

namespace ox
{
namespace
{

std::map<std::wstring, IModelViewDlg*>& Registry()
{
    static std::map<std::wstring, IModelViewDlg*> registry;
    return registry;
}

} // namespace

IModelViewDlg::~IModelViewDlg() = default;

IModelViewDlg* IModelViewDlg::Get(const std::wstring& id)
{
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

void IModelViewDlg::RegisterModelViewDlg(const std::wstring& id, IModelViewDlg* pModelViewDlg)
{
    // Registering an id again replaces the earlier panel.
    Registry()[id] = pModelViewDlg;
}

void IModelViewDlg::UnregisterModelViewDlg(const std::wstring& id, IModelViewDlg* pModelViewDlg)
{
    auto it = Registry().find(id);
    // A panel already replaced under its id must not remove its successor.
    if (it != Registry().end() && it->second == pModelViewDlg)
        Registry().erase(it);
}

} // namespace ox
