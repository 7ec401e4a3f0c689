/*
 * Writes a whole detail list from a definition supplied by the derived command. ExecuteCommand
 * first gathers the parameter definitions and a free table name, which can stop it before anything
 * is written. It then opens a transaction in which the template gets its configuration and a
 * four-row layout and the table is bound to it. The viewer opens after the commit.
 */
#include "OxCreateFixedDetailListCmdBase.h"

#include "CmdStatusUtils.h"
#include "IAction.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IParameterDefinition.h"
#include "OxDetailListUtil.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "PexClientUtil.h"
#include "UI/Command/OxDetailListCommandUtils.h"

#include <map>
#include <utility>

namespace ox
{
namespace
{

using Definition = OxFixedDetailListDefinition;
using Definitions = std::map<std::wstring, const tolv::IParameterDefinition*>;
using Types = OxDetailListValueStorageTypes;

constexpr const wchar_t* StatisticalTypeParameter = L"StatisticalType";
constexpr int FilterGroupNumber = 1;

// The definitions of the registered parameters by name; empty when one is missing, so that
// nothing is written without it.
Definitions FindDefinitions(const Definition& definition)
{
    Definitions definitions;
    for (const Definition::Parameter& parameter : definition.parameters)
    {
        const tolv::IParameterDefinition* pDefinition = parameter.getDefinition();
        if (!pDefinition)
        {
            OX_UI_WARN(L"参数定义为空: " + parameter.name);
            // Dropping what was found so far gives the caller a single test for failure. A
            // definition without parameters yields an empty map too and stops the command in the
            // same way.
            return {};
        }
        definitions[parameter.name] = pDefinition;
    }
    return definitions;
}

// Only elements tagged as the list's kind count.
OxDetailListFilterGroupInfo StatisticalTypeFilter(const std::wstring& tag)
{
    // Builds two conditions joined by And: StatisticalType equals the tag, and StatisticalType is
    // not empty. An element with another tag fails the first, an untagged one the second.
    OxDetailListFilterGroupInfo group;
    group.name = L"Test";
    group.groupNumber = FilterGroupNumber;
    OxDetailListFilterConditionInfo condition;
    condition.parameterName = StatisticalTypeParameter;
    condition.joinKind = OxDetailListFilterJoinKinds::And;
    condition.value = tag;
    condition.compareKind = OxDetailListFilterCompareKinds::Equal;
    condition.valueType = Types::Text;
    group.conditions.push_back(condition);
    // push_back stored a copy, so the first condition keeps the tag while this record turns into
    // the second; parameter name, join and value type carry over.
    condition.value.clear();
    condition.compareKind = OxDetailListFilterCompareKinds::NotEqual;
    group.conditions.push_back(condition);
    return group;
}

void WriteConfiguration(IOxDetailListTemplate& detailListTemplate, const Definition& definition,
                        const tolv::IDocument* pDoc, const Definitions& definitions)
{
    for (const tolv::UniIdentity& categoryUid : definition.getCategories(pDoc))
        detailListTemplate.AddCategory(categoryUid);
    // at() finds each name: FindDefinitions returns either an entry for every parameter or an
    // empty map, and the command stops on the empty one.
    for (const Definition::Parameter& parameter : definition.parameters)
        detailListTemplate.AddParameter(parameter.name, parameter.valueType,
                                        definitions.at(parameter.name)->GetUid());
    detailListTemplate.AddFilterGroup(StatisticalTypeFilter(definition.statisticalTypeTag));
    for (const Definition::Formula& formula : definition.formulas)
        detailListTemplate.AddFormulaParameter(formula.name, Types::Double, formula.expression);
    for (const std::wstring& name : definition.groupParameters)
        detailListTemplate.AddGroupParameter(name);
}

std::wstring HeaderText(const Definition::Column& column, const Definitions& definitions)
{
    // A column's own header text is translated and wins; otherwise the name of the parameter
    // definition found under bodyName is used. A column without such a definition, like a formula,
    // needs its own header or the cell stays blank.
    if (!column.header.empty())
        return OxUiTableTr(column.header);
    const auto found = definitions.find(column.bodyName);
    return found == definitions.end() ? std::wstring() : found->second->GetName();
}

void PlaceInRow(OxDetailListDisplayCellInfo& cell, int row, int firstColumn, int lastColumn)
{
    cell.firstRow = cell.lastRow = row;
    cell.firstColumn = firstColumn;
    cell.lastColumn = lastColumn;
}

// Title, header, body and total rows. One cell record serves them all: each cell changes
// only what differs from the one before.
void WriteLayout(IOxDetailListTemplate& detailListTemplate, const Definition& definition,
                 const std::wstring& tableName, const Definitions& definitions)
{
    // Rows and columns count from 1, both ends included. With ten columns the title covers row 1,
    // columns 1 to 10; rows 2 and 3 hold ten header and ten body cells; in row 4 the label covers
    // columns 1 to 9 and the sum stands in column 10. A definition therefore needs at least two
    // columns, with the total price last.
    const int columnCount = static_cast<int>(definition.columns.size());
    std::wstring message;
    OxDetailListDisplayCellInfo cell;
    // The title keeps the name the table was given here.
    cell.text = tableName;
    cell.valueType = Types::Text;
    cell.rowKind = OxDetailListRowKinds::Head;
    cell.sourceKind = OxDetailListSourceKinds::Literal;
    PlaceInRow(cell, 1, 1, columnCount);
    detailListTemplate.AddHeadCellInfo(cell, message);
    for (int k = 1; k <= columnCount; ++k)
    {
        cell.text = HeaderText(definition.columns[k - 1], definitions);
        PlaceInRow(cell, 2, k, k);
        detailListTemplate.AddHeadCellInfo(cell, message);
    }
    cell.rowKind = OxDetailListRowKinds::Body;
    for (int k = 1; k <= columnCount; ++k)
    {
        const Definition::Column& column = definition.columns[k - 1];
        cell.key = cell.text = column.bodyName;
        cell.valueType = column.valueType;
        cell.sourceKind = column.sourceKind;
        cell.sumFlag = column.sumFlag;
        PlaceInRow(cell, 3, k, k);
        detailListTemplate.AddBodyCellInfo(cell, message);
    }
    cell.rowKind = OxDetailListRowKinds::Total;
    // The record still describes the last body column. Key, type, source and sum flag are reset so
    // that the label is plain text and not one more value of that column.
    cell.key.clear();
    cell.text = OxUiTableTr(L"合计");
    cell.valueType = Types::Text;
    cell.sourceKind = OxDetailListSourceKinds::Literal;
    cell.sumFlag = 0;
    PlaceInRow(cell, 4, 1, columnCount - 1);
    detailListTemplate.AddTotalCellInfo(cell, message);
    // Refers to the formula by name, so the definition has to declare one called
    // Definition::TotalPrice.
    cell.key = Definition::TotalPrice;
    cell.valueType = Types::Double;
    cell.sourceKind = OxDetailListSourceKinds::Formula;
    cell.sumFlag = 1;
    PlaceInRow(cell, 4, columnCount, columnCount);
    detailListTemplate.AddTotalCellInfo(cell, message);
}

} // namespace

OxCreateFixedDetailListCmdBase::OxCreateFixedDetailListCmdBase(const std::wstring& commandId,
                                                               OxFixedDetailListDefinition definition)
    : RilpCommandBase(commandId, true), m_definition(std::move(definition))
{
}

bool OxCreateFixedDetailListCmdBase::IsEnabled() const
{
    return RilpCommandBase::IsEnabled() && CmdStatusUtils::IsInProjectEnvironment() &&
           !CmdStatusUtils::IsInEditMode();
}

tolv::OwnerPtr<tolv::IAction>
OxCreateFixedDetailListCmdBase::ExecuteCommand(const tolv::CommandParameters& /*parameters*/)
{
    // Logged before the checks, so a run that stops at one of them is recorded too.
    pex::PexClientUtil::InsertAnotherActionAndLog(L"OxLogGeneralDerailListCmd", L"noGroup", true, {}, {});
    tolv::IDocument* pDoc = GetCurDocument();
    if (!pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return nullptr;
    }
    const Definitions definitions = FindDefinitions(m_definition);
    if (definitions.empty())
        return nullptr;
    // Fetched once, before the transaction, because the same name becomes both the title cell and
    // the table's name.
    const std::wstring tableName =
        OxDetailListUtil::GetAvailableTableName(pDoc, OxUiTableTr(m_definition.tableBaseName));
    if (tableName.empty())
    {
        OX_UI_WARN(L"明细表名称为空");
        return nullptr;
    }
    // Set by the lambda through its reference. Use it only after a successful commit, since a
    // failed one undoes the table it points to.
    IOxDetailListTable* pTable = nullptr;
    const auto create = [&]()
    {
        const std::wstring templateName = OxUiTableTr(m_definition.templateName);
        IOxDetailListTemplate* pTemplate =
            IOxDetailListTemplate::CreateDetailListTemplate(pDoc, templateName);
        if (!pTemplate)
        {
            OX_UI_WARN(L"明细表模板创建失败");
            return false;
        }
        pTemplate->SetName(templateName);
        WriteConfiguration(*pTemplate, m_definition, pDoc, definitions);
        WriteLayout(*pTemplate, m_definition, tableName, definitions);
        pTable = IOxDetailListTable::Create(pDoc);
        if (!pTable)
        {
            OX_UI_WARN(L"明细表创建失败");
            // Returning false leaves the transaction uncommitted, so no template remains without
            // its table.
            return false;
        }
        // Binding and name come before Update, which generates the table from them.
        pTable->SetTemplateId(pTemplate->GetElementId());
        pTable->SetName(tableName);
        pTable->Update();
        return true;
    };
    if (DetailListCommandUtils::CreateInTransaction(pDoc, create))
        DetailListCommandUtils::ShowTableViewer(pTable);
    return nullptr;
}

} // namespace ox
