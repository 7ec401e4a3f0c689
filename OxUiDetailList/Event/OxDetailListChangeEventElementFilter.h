#pragma once

#include "IOxChangeEventElementFilter.h"

namespace ox
{

class IModelViewDlg;

// Tells the model-view panel that its tree needs a refresh when a detail-list table changed.
class OxDetailListChangeEventElementFilter : public IOxChangeEventElementFilter
{
public:
    OxDetailListChangeEventElementFilter(IModelViewDlg* pModelViewDlg, const std::wstring& filterName);

    // Raises the panel's refresh flag for a table element (never lowers it); answers the flag.
    bool DoFilter(const tolv::IElement* pElement) override;

private:
    IModelViewDlg* m_pModelViewDlg;
};

} // namespace ox
