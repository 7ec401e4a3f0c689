/*
 * Flags the model-view panel for refresh when a filtered element carries a detail-list table as
 * its external object. The panel is held by plain pointer and is not owned here.
 */
#include "OxDetailListChangeEventElementFilter.h"

#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IModelViewDlg.h"
#include "IOxDetailListTable.h"
#include "OxUiDebugWarn.h"

namespace ox
{

OxDetailListChangeEventElementFilter::OxDetailListChangeEventElementFilter(IModelViewDlg* pModelViewDlg,
                                                                           const std::wstring& filterName)
    : IOxChangeEventElementFilter(filterName), m_pModelViewDlg(pModelViewDlg)
{
}

bool OxDetailListChangeEventElementFilter::DoFilter(const tolv::IElement* pElement)
{
    if (!m_pModelViewDlg)
    {
        OX_UI_WARN(L"m_pModelViewDlg为空");
        return false;
    }
    const tolv::IGenericElement* pGenericElement = tolv::quick_cast<tolv::IGenericElement>(pElement);
    if (pGenericElement && dynamic_cast<const IOxDetailListTable*>(pGenericElement->GetExternalObject()))
        m_pModelViewDlg->SetNeedRefresh(true);
    // Once the flag is up, the answer is true for unrelated elements as well, until something else
    // lowers it.
    return m_pModelViewDlg->IsNeedRefresh();
}

} // namespace ox
