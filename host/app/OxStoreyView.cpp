/*
 * Shows a document's levels as top-level rows with name and elevation, and their flow sections as
 * child rows; the rows hold copied text, so ShowDocument must be called again after the model
 * changes.
 */
#include "OxStoreyView.h"

#include "BuiltInCategoryUniIdentities.h"
#include "IDocument.h"
#include "ILevel.h"
#include "OxLevelUtils.h"

#include <QHeaderView>

namespace ox
{

OxStoreyView::OxStoreyView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("storeyView");
    setHeaderLabels({QString::fromUtf8("楼层 / 流水段"), QString::fromUtf8("标高 (mm)")});
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void OxStoreyView::ShowDocument(const tolv::IDocument* pDoc)
{
    // Cleared before the null test, so a null document leaves an empty view.
    clear();
    if (!pDoc)
        return;
    for (const tolv::IElement* pElement :
         pDoc->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION))
    {
        const ILevel* pLevel = OxLevelUtils::GetLevel(pElement);
        if (!pLevel)
            continue;
        // No decimals are shown: 3000.4 appears as 3000.
        auto pItem = new QTreeWidgetItem(this, {QString::fromStdWString(pLevel->GetName()),
                                                QString::number(pLevel->GetElevation(), 'f', 0)});
        for (const std::wstring& flowSection : pLevel->GetFlowSectionNames())
            new QTreeWidgetItem(pItem, {QString::fromStdWString(flowSection)});
        pItem->setExpanded(true);
    }
}

} // namespace ox
