/*
 * Fills a read-only table of two columns with the name, category and valid parameters of one
 * element. ShowElement rebuilds the table from nothing on each call: basic information first, then
 * the parameters sorted through the platform's groups filter. The rows hold copied text, so a
 * later change to the element shows only after another call.
 */
#include "OxPropertyView.h"

#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IParameter.h"
#include "OxCategoryNameUtils.h"
#include "OxParameterGroupsFilter.h"
#include "Platform.h"

#include <QHeaderView>

#include <algorithm>
#include <climits>

namespace ox
{
namespace
{

int OrderIndex(const OxParameterGroupsFilter* pFilter, const tolv::IParameter* pParameter)
{
    // A missing filter and an unlisted parameter both give a negative index, which becomes INT_MAX
    // and sorts last.
    const int index = pFilter ? pFilter->GetParameterIndex(pParameter->GetParameterDefinitionUid()) : -1;
    return index < 0 ? INT_MAX : index;
}

std::vector<const tolv::IParameter*> OrderedParameters(const tolv::IElement* pElement)
{
    const tolv::IElementParameters* pParameters = pElement->GetElementParameters();
    if (!pParameters)
        return {};
    std::vector<const tolv::IParameter*> parameters = pParameters->GetAllParameters();
    // The cast gives null when another kind of filter is installed; all parameters then tie and
    // keep the order they came in.
    auto pFilter = dynamic_cast<const OxParameterGroupsFilter*>(
        tolv::Platform::GetPlatform()->GetParameterGroupsFilter());
    // The sort must be stable because unlisted parameters compare equal. Indexes -1, 2, 0, -1 for
    // a, b, c, d give c, b, a, d.
    std::stable_sort(parameters.begin(), parameters.end(),
                     [pFilter](const tolv::IParameter* a, const tolv::IParameter* b)
                     { return OrderIndex(pFilter, a) < OrderIndex(pFilter, b); });
    return parameters;
}

} // namespace

OxPropertyView::OxPropertyView(QWidget* parent) : QTableWidget(0, 2, parent)
{
    setObjectName("propertyView");
    setHorizontalHeaderLabels({QString::fromUtf8("参数"), QString::fromUtf8("值")});
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void OxPropertyView::ShowElement(const tolv::IElement* pElement)
{
    setRowCount(0);
    if (!pElement)
        return;
    if (const tolv::IElementBasicInformation* pInfo = pElement->GetBasicInformation())
    {
        AddRow(QString::fromUtf8("名称"), QString::fromStdWString(pInfo->GetName()));
        AddRow(QString::fromUtf8("类别"),
               OxCategoryNameUtils::GetName(pElement->GetDocument(), pInfo->GetCategoryUid()));
    }
    for (const tolv::IParameter* pParameter : OrderedParameters(pElement))
        if (pParameter && pParameter->IsValidParameter())
            AddRow(QString::fromStdWString(pParameter->GetName()),
                   QString::fromStdWString(pParameter->GetValueAsString()));
    // Done after the rows are in, so the width fits the longest name; the value column stretches
    // over the rest.
    resizeColumnToContents(0);
}

void OxPropertyView::AddRow(const QString& name, const QString& value)
{
    // Sorting stays off in this table; with it on, placing the first item could move the row
    // before the second is set.
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(name));
    setItem(row, 1, new QTableWidgetItem(value));
}

} // namespace ox
