#pragma once

#include "ConcreteCategories.h"
#include "IDocument.h"
#include "IOxDetailListTable.h"
#include "IUserTransaction.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"

#include <string>
#include <vector>

namespace oxbench
{

// The concrete list of the benchmarks: merged lines grouped by storey, flow section, grade,
// category, type and length; volume and count summed; a subtotal per storey; the total row.
// The columns in the order the user adds them; every one but the summed ones groups the lines.
inline const std::vector<std::wstring>& ConcreteListColumns()
{
    static const std::vector<std::wstring> columns = {L"所属楼层", L"流水段",   L"混凝土强度等级",
                                                      L"类别",     L"二级类别", L"类型名称",
                                                      L"长度",     L"体积",     L"数量"};
    return columns;
}

const wchar_t ConcreteListName[] = L"混凝土工程量明细表";

// The configuration dialog's work: categories ticked under the first group that lists them,
// columns added, sums and the subtotal marked, both switches on, then OK.
inline tolv::ElementId WriteConcreteTemplate(tolv::IDocument* document)
{
    ox::OxDetailListTemplateBuilder builder(document, ox::OxDetailListTemplateBuilder::DetailListKind, 0,
                                            tolv::ElementId::InvalidID, tolv::ElementId::InvalidID);
    builder.SetName(ConcreteListName);
    ox::OxDetailListCategoryAndParamBuilder* categories = builder.GetCategoryAndParamBuilder();
    TickConcreteCategories(*categories);
    categories->BuildAllParamNames();
    ox::OxDetailListSelectedParamBuilder* selected = builder.GetSelectedParamBuilder();
    for (const std::wstring& column : ConcreteListColumns())
        selected->Add(column);
    selected->GetSumWords() = {L"体积", L"数量"};
    selected->GetTotalWords() = {L"所属楼层"};
    selected->SetIsMergeSameLines(true);
    selected->SetIsDisplayTotalLines(true);
    return builder.UpdateTemplate() ? builder.GetDetailListTemplateId() : tolv::ElementId::InvalidID;
}

// A new table of the template, named like it, in a transaction of its own.
inline ox::IOxDetailListTable* CreateConcreteTable(tolv::IDocument* document,
                                                   const tolv::ElementId& templateId)
{
    tolv::OwnerPtr<tolv::IUserTransaction> transaction =
        tolv::IUserTransaction::Create(document, L"创建明细表", true);
    ox::IOxDetailListTable* table = ox::IOxDetailListTable::Create(document);
    table->SetTemplateId(templateId);
    table->SetName(ConcreteListName);
    transaction->Commit();
    return table;
}

// As the viewer's update button: the table regenerated in a transaction of its own.
inline void UpdateTable(tolv::IDocument* document, ox::IOxDetailListTable* table)
{
    tolv::OwnerPtr<tolv::IUserTransaction> transaction =
        tolv::IUserTransaction::Create(document, L"更新明细表", true);
    table->Update();
    transaction->Commit();
}

} // namespace oxbench
