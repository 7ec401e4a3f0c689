/*
 * Fills a two-column table with the name, category and parameters of one element. ShowElement
 * rebuilds the rows: OrderedParameters sorts by the platform's groups filter, then ValueText picks
 * an enumeration name, a formatted number or plain text for each value. The view keeps a weak
 * reference to the document and the element's id, not the element itself, so Refresh can look the
 * element up again after a change.
 */
#include "OxPropertyView.h"

#include "IDocument.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "OxBuiltInParameterDefinitions.h"
#include "OxCategoryNameUtils.h"
#include "OxDetailListEnumTexts.h"
#include "OxDetailListNumberFormat.h"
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
    const int index = pFilter ? pFilter->GetParameterIndex(pParameter->GetParameterDefinitionUid()) : -1;
    // Parameters the filter does not order get the largest index and so sort last: indexes 2, -1,
    // 0 end up as 0, 2, -1.
    return index < 0 ? INT_MAX : index;
}

std::vector<const tolv::IParameter*> OrderedParameters(const tolv::IElement* pElement)
{
    const tolv::IElementParameters* pParameters = pElement->GetElementParameters();
    if (!pParameters)
        return {};
    std::vector<const tolv::IParameter*> parameters = pParameters->GetAllParameters();
    // Null when the platform holds another kind of filter or none; all parameters then compare
    // equal.
    auto pFilter = dynamic_cast<const OxParameterGroupsFilter*>(
        tolv::Platform::GetPlatform()->GetParameterGroupsFilter());
    // Stable, so parameters with equal indexes keep the order the element gives them.
    std::stable_sort(parameters.begin(), parameters.end(),
                     [pFilter](const tolv::IParameter* a, const tolv::IParameter* b)
                     { return OrderIndex(pFilter, a) < OrderIndex(pFilter, b); });
    return parameters;
}

int StorageTypeOf(const tolv::IParameter& parameter)
{
    const tolv::IParameterValueStorage* pStorage = parameter.GetParameterValueStorage();
    return pStorage ? pStorage->GetParameterStorageType() : tolv::PST_None;
}

// The name of an enumeration's value, as the lists show it; false for no enumeration or a code
// that names nothing.
bool GetEnumText(const tolv::IParameter& parameter, std::wstring& text)
{
    const bool isEnum = OxDetailListEnumTexts::IsEnumDefinition(parameter.GetParameterDefinitionUid()) ||
                        OxDetailListEnumTexts::IsEnumName(parameter.GetName());
    // Text storage is ruled out before the value is read as an integer code.
    return isEnum && StorageTypeOf(parameter) != tolv::PST_String &&
           OxDetailListEnumTexts::GetText(parameter.GetValueAsInt(), text);
}

QString NumberText(const tolv::IParameter& parameter, OxDetailListValueStorageType type)
{
    const QString number =
        QString::fromStdString(OxDetailListNumberFormat::Format(parameter.GetValueAsDouble(), type));
    // A number "3.5" with the unit "m" gives "3.5 m"; without a unit no space is added.
    const std::wstring unit = OxBuiltInParameterDefinitions::GetUnit(parameter.GetParameterDefinitionUid());
    return unit.empty() ? number : number + ' ' + QString::fromStdWString(unit);
}

// The text a parameter's value is shown with.
QString ValueText(const tolv::IParameter& parameter)
{
    std::wstring text;
    // Tried before the storage type, since an enumeration stored as an integer would otherwise
    // show its code. A code without a name falls through and is shown as its storage type asks.
    if (GetEnumText(parameter, text))
        return QString::fromStdWString(text);
    switch (StorageTypeOf(parameter))
    {
    case tolv::PST_Int:
        return NumberText(parameter, OxDetailListValueStorageTypes::Integer);
    case tolv::PST_Double:
        return NumberText(parameter, OxDetailListValueStorageTypes::Double);
    default:
        return QString::fromStdWString(parameter.GetValueAsString());
    }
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
    m_document = pElement ? pElement->GetDocument() : nullptr;
    m_elementId = pElement ? pElement->GetElementId() : tolv::ElementId::InvalidID;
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
            AddRow(QString::fromStdWString(pParameter->GetName()), ValueText(*pParameter));
    resizeColumnToContents(0);
}

void OxPropertyView::Refresh()
{
    const tolv::IDocument* pDoc = m_document.Get();
    // A document that is gone and a missing element both end in ShowElement(nullptr), which also
    // forgets the document and the id; later refreshes stay empty until ShowElement gets an
    // element again.
    ShowElement(pDoc ? pDoc->GetElement(m_elementId) : nullptr);
}

void OxPropertyView::AddRow(const QString& name, const QString& value)
{
    const int row = rowCount();
    // The row must exist before its cells are set; the table then owns the items.
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(name));
    setItem(row, 1, new QTableWidgetItem(value));
}

} // namespace ox
