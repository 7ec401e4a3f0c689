#pragma once

#include "ElementId.h"
#include "IOxModelViewDlgContextMenuEventHandler.h"

#include <string>

class QTreeWidget;

namespace tolv
{
class IElement;
}

namespace ox
{

// The context menu of a detail-list table in the model-view panel: copy, rename, export, delete.
class OxDetailListModelViewDlgContextMenuEventHandler : public IOxModelViewDlgContextMenuEventHandler
{
    Q_OBJECT

public:
    void On(IOxModelViewDlgEventArgs* pArgs) override;

    // Copies the template element and names the copy; InvalidID when anything fails.
    tolv::ElementId CopyDetailListTableTemplate(const tolv::IElement* pTemplateElement,
                                                const std::wstring& name);

private slots:
    void CopyDetailList();
    void RenameDetailList();
    void RemoveDetailList();
    void ExportDetailList();

private:
    QTreeWidget* m_pTreeWidget = nullptr;
};

} // namespace ox
