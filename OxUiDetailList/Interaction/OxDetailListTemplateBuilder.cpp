/*
 * Gathers the name, categories, columns and scope of one detail list and writes them into a
 * template element of the document. The constructor builds three sub-builders through Init and
 * InitBuilder, the dialogs' choices are held there, and UpdateTemplate later turns them into
 * template content. UpdateTemplate opens a transaction, creates the template when no id is held
 * yet, and passes on to WriteTemplate, which resets and refills it step by step and stops at the
 * first failure. The display cells take their value types from a registry kept per document
 * runtime id, which InitBuilder seeds with the pseudo-parameters.
 */
#include "Interaction/OxDetailListTemplateBuilder.h"

#include "IDocument.h"
#include "IOxDetailListCategoryParamsManager.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListParamInfoMapManager.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "OxDetailListTransactionScope.h"
#include "OxDetailListUiUtils.h"
#include "OxDetailListUtil.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace ox
{

namespace
{

// What every template's state is set to once it is written.
constexpr int WrittenTemplateState = 2;

// Pseudo-parameters that every detail list can show, with their value types.
const std::vector<std::pair<std::wstring, OxDetailListValueStorageType>>& PseudoParameters()
{
    // Built once, on the first call. The names serve as registry keys, so a column is found only
    // under exactly this spelling.
    static const std::vector<std::pair<std::wstring, OxDetailListValueStorageType>> parameters = {
        {L"序号", OxDetailListValueStorageTypes::Text},   {L"数量", OxDetailListValueStorageTypes::Integer},
        {L"类别", OxDetailListValueStorageTypes::Text},   {L"二级类别", OxDetailListValueStorageTypes::Text},
        {L"族名称", OxDetailListValueStorageTypes::Text}, {L"类型名称", OxDetailListValueStorageTypes::Text},
        {L"流水段", OxDetailListValueStorageTypes::Text}};
    return parameters;
}

// The header text of a parameter with its unit; only exactly these names get one.
void AppendUnitToParamName(std::wstring& text)
{
    // The angle sign is U+00BA, as the lists have always shown it.
    static const std::wstring Angle = L"(\u00BA)";
    // The whole text is compared, not a part of it: 长度 becomes 长度(m), while a longer name that
    // only contains 长度 gets nothing unless it has its own entry.
    static const std::vector<std::pair<std::wstring, std::wstring>> units = {{L"倾斜角度", Angle},
                                                                             {L"坡度角", Angle},
                                                                             {L"底部倾斜角度", Angle},
                                                                             {L"角度", Angle},
                                                                             {L"横截面旋转", Angle},
                                                                             {L"起重臂回转角度", Angle},
                                                                             {L"起重臂回转起始角度", Angle},
                                                                             {L"起重臂回转终止角度", Angle},
                                                                             {L"吊臂旋转角度", Angle},
                                                                             {L"屋面坡度 ", Angle},
                                                                             {L"体积", L"(m\u00B3)"},
                                                                             {L"面积", L"(m\u00B2)"},
                                                                             {L"模板接触面积", L"(m\u00B2)"},
                                                                             {L"长度", L"(m)"}};
    const auto found =
        std::find_if(units.begin(), units.end(),
                     [&](const std::pair<std::wstring, std::wstring>& unit) { return unit.first == text; });
    if (found != units.end())
        text += found->second;
}

// The first description of that name (as text when the library shows the enumeration so), or
// one with an empty name and no identity.
OxDetailListParamInfo GetParamInfoByName(std::vector<OxDetailListParamInfo>& infos, const std::wstring& name)
{
    // The first match wins, so the order in which the caller appended its sources decides which
    // description a repeated name gets.
    const auto found =
        std::find_if(infos.begin(), infos.end(),
                     [&](const OxDetailListParamInfo& info) { return info.GetName() == name; });
    // The caller can read the result without a null check; the value type None and the invalid
    // identity tell that nothing was found.
    if (found == infos.end())
        return OxDetailListParamInfo(std::wstring(), OxDetailListValueStorageTypes::None,
                                     tolv::UniIdentity::InvalidUid, false, false, std::wstring());
    // This changes the entry in the caller's list as well as the returned copy. Setting it again
    // on a later lookup gives the same result.
    if (OxDetailListUtil::IsEnumParamNeedDisplayAsString(name))
        found->SetCellValueType(OxDetailListValueStorageTypes::Text);
    return *found;
}

// The elements are moved out of the second list, so it should be a temporary or a list that is not
// read afterwards.
void Append(std::vector<OxDetailListParamInfo>& infos, std::vector<OxDetailListParamInfo>&& more)
{
    infos.insert(infos.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Rows and columns count from 1 and both ends are included. A cell stays within one row but may
// span columns: with 5 columns the title gets row 1, columns 1 to 5.
void PlaceCell(OxDetailListDisplayCellInfo& cell, int row, int firstColumn, int lastColumn)
{
    cell.firstRow = row;
    cell.lastRow = row;
    cell.firstColumn = firstColumn;
    cell.lastColumn = lastColumn;
}

} // namespace

// Init relies on the mode, document and id already being stored, because InitBuilder reads them
// from the members. For another kind the three sub-builders stay null and UpdateTemplate returns
// false.
OxDetailListTemplateBuilder::OxDetailListTemplateBuilder(tolv::IDocument* pDoc, int kind, int mode,
                                                         const tolv::ElementId& templateId,
                                                         const tolv::ElementId& tableId)
    : m_kind(kind), m_mode(mode), m_pDoc(pDoc), m_templateId(templateId), m_tableId(tableId)
{
    if (m_kind == DetailListKind)
        Init(mode, templateId);
}

// Members go in reverse order: the scope builder first, the name last.
OxDetailListTemplateBuilder::~OxDetailListTemplateBuilder() = default;

// A list being edited takes its stored name. A new one starts with a name that
// GetAvailableTableName derives for this document from the default text.
void OxDetailListTemplateBuilder::Init(int mode, const tolv::ElementId& templateId)
{
    InitBuilder();
    m_templateId = templateId;
    if (mode == DetailListEditMode)
        UpdateBuilderInfosByTemplateId(templateId);
    else
        m_name = OxDetailListUtil::GetAvailableTableName(m_pDoc, OxUiTableTr(L"未命名明细表"));
}

void OxDetailListTemplateBuilder::InitBuilder()
{
    m_opOxDetailListCategoryAndParamBuilder = tolv::OwnerPtr<OxDetailListCategoryAndParamBuilder>(
        new OxDetailListCategoryAndParamBuilder(m_mode, m_templateId));
    m_opOxDetailListSelectedParamBuilder = tolv::OwnerPtr<OxDetailListSelectedParamBuilder>(
        new OxDetailListSelectedParamBuilder(m_mode, m_templateId));
    m_opOxDetailListStatisticalScopeBuilder = tolv::OwnerPtr<OxDetailListStatisticalScopeBuilder>(
        new OxDetailListStatisticalScopeBuilder(m_pDoc, m_mode, m_templateId));
    // The sub-builders are made before this test, so they exist even without a document; only the
    // registration below needs its runtime id.
    if (!m_pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    OxDetailListParamInfoMapManager::NameToParamInfoMap& registry =
        OxDetailListParamInfoMapManager::Get()->GetNameToParamInfoMapFW(m_pDoc->GetRuntimeId());
    // An emplace leaves an entry that is already there untouched, so a second builder on the same
    // document neither duplicates nor overwrites what is registered.
    for (const auto& parameter : PseudoParameters())
        registry.emplace(parameter.first,
                         OxDetailListParamInfo(parameter.first, parameter.second,
                                               tolv::UniIdentity::InvalidUid, false, false, std::wstring()));
}

// Reads only the name; the sub-builders were given the mode and id at construction. When no
// template is returned, the name held so far stays.
void OxDetailListTemplateBuilder::UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId)
{
    const IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetTemplateToEdit(
        m_pDoc, templateId, [](const std::wstring& message) { OX_UI_WARN(message); });
    if (!pTemplate)
        return;
    m_name = pTemplate->GetName();
}

// A name is checked in one of two ways. Without a template id it goes straight to the general
// check; with one, the template's own stored name is accepted first. While list A is edited, A
// passes at once and B goes through the general check.
bool OxDetailListTemplateBuilder::IsDetailListNameValid(const std::wstring& name, std::wstring& message)
{
    if (m_templateId == tolv::ElementId::InvalidID)
        return OxDetailListUtil::IsDetailListNameValid(m_pDoc, name, message);
    const IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetDetailListTemplate(m_pDoc, m_templateId);
    if (!pTemplate)
    {
        OX_UI_WARN(L"pDetailListTemplate为空");
        return false;
    }
    if (pTemplate->GetName() == name)
        return true;
    return OxDetailListUtil::IsDetailListNameValid(m_pDoc, name, message);
}

// Returns true only after everything was written and committed. Each early return drops the
// transaction scope, so a half-filled template is not committed from here.
bool OxDetailListTemplateBuilder::UpdateTemplate()
{
    if (!m_opOxDetailListSelectedParamBuilder || !m_opOxDetailListStatisticalScopeBuilder)
    {
        OX_UI_WARN(L"明细表的子构建器为空");
        return false;
    }
    // The builder's own document: the template belongs to the document it was configured for.
    if (!m_pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return false;
    }
    // The transaction has to be open before the template is created, since otherwise a later
    // failure could not undo the creation.
    OxDetailListTransactionScope transaction(m_pDoc, OxUiTableTr(L"生成明细表模板"));
    if (!transaction.IsOpen())
        return false;
    // Remembered now because the id is replaced as soon as the template exists, and the failure
    // path must still know who created it.
    const bool createsTemplate = m_templateId == tolv::ElementId::InvalidID;
    if (createsTemplate)
    {
        IOxDetailListTemplate* pTemplate = IOxDetailListTemplate::CreateDetailListTemplate(m_pDoc, m_name);
        if (!pTemplate)
        {
            OX_UI_WARN(L"明细表模板创建失败");
            return false;
        }
        // WriteTemplate and the scope builder find the template by this id, so it must be set
        // before they run. A later UpdateTemplate then rewrites the same template instead of
        // creating another.
        m_templateId = pTemplate->GetElementId();
    }
    // Commit is reached only when every part was written.
    if (WriteTemplate() && transaction.Commit())
        return true;
    // Dropping the transaction rolls back the template it created.
    if (createsTemplate && !transaction.JoinsOuterTransaction())
        m_templateId = tolv::ElementId::InvalidID;
    // Inside an outer transaction the new template may still stand, as its fate is the caller's
    // decision. Its id is kept in that case, so another attempt writes into it.
    return false;
}

// The steps share one template pointer, while the scope builder gets the id and looks the template
// up itself. A false return can leave the template partly filled, which is why the caller must not
// commit then.
bool OxDetailListTemplateBuilder::WriteTemplate()
{
    IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetDetailListTemplate(m_pDoc, m_templateId);
    if (!pTemplate)
    {
        OX_UI_WARN(L"pDetailListTemplate为空");
        return false;
    }
    // Reset goes first: the steps below set and add content, and a Reset after any of them would
    // drop what it had written.
    pTemplate->Reset();
    pTemplate->SetName(m_name);
    pTemplate->SetTemplateType(m_kind);
    if (!AddSelectedParamToTemplate(pTemplate))
        return false;
    m_opOxDetailListSelectedParamBuilder->AddGroupParamToTemplate(pTemplate);
    m_opOxDetailListSelectedParamBuilder->AddTotalParamToTemplate(pTemplate);
    if (!UpdateCheckBoxStatusToTemplate(pTemplate))
        return false;
    pTemplate->SetStatisticalScopeType(m_opOxDetailListStatisticalScopeBuilder->GetStatisticalScopeType());
    // The scope type is set before its selection is saved, and the cells are added only when that
    // save succeeded.
    if (!m_opOxDetailListStatisticalScopeBuilder->SaveStatisticalScopeSettingToTemplate(m_templateId) ||
        !AddDisplayCellInfoToTemplate(pTemplate))
        return false;
    // Set last, so a template whose writing stopped halfway does not get this state.
    pTemplate->SetTemplateState(WrittenTemplateState);
    return true;
}

// For each distinct category this gathers the parameter descriptions from three sources and
// registers every chosen column against them. The same column is therefore registered once per
// category, possibly with a different type or identity.
bool OxDetailListTemplateBuilder::AddSelectedParamToTemplate(IOxDetailListTemplate* pTemplate)
{
    if (!pTemplate || !m_opOxDetailListCategoryAndParamBuilder || !m_opOxDetailListSelectedParamBuilder)
    {
        OX_UI_WARN(L"pTemplate或子构建器为空");
        return false;
    }
    const IOxDetailListCategoryParamsManager* pCatalogue = IOxDetailListCategoryParamsManager::Get();
    if (!pCatalogue)
    {
        OX_UI_WARN(L"pCategoryParamsManager为空");
        return false;
    }
    OxDetailListCategoryAndParamBuilder& categories = *m_opOxDetailListCategoryAndParamBuilder;
    // Taken by reference, so both helper calls below work on the one cache that the category
    // builder owns, for all categories of the loop.
    TypeParamInfoCache& cache = categories.GetTypeParamInfoCache();
    // A category chosen in two groups is counted once.
    std::set<tolv::UniIdentity> written;
    for (const auto& group : categories.GetSelectedCategories())
    {
        for (const OxDetailListCategoryInfo& category : group.second)
        {
            const tolv::UniIdentity& categoryUid = category.GetCategoryUid();
            // The insert reports whether the identity was new. If a category sits in groups X and
            // Y, the second visit ends here and adds neither the category nor its parameters
            // again.
            if (!written.insert(categoryUid).second)
                continue;
            pTemplate->AddCategory(categoryUid);
            std::vector<OxDetailListParamInfo> infos =
                pCatalogue->GetParamInfosByCategory(m_pDoc, categoryUid, true);
            // The catalogue's descriptions stand first in the list, then these, then those of the
            // external objects. GetParamInfoByName takes the first match, so changing the order
            // can change the type and identity of a name found in more than one.
            Append(infos, DetailListUiUtils::GetAdditionalDisplayedTypeParamInfosByCategory(
                              cache, categoryUid, false));
            Append(infos, DetailListUiUtils::GetExternalObjectParamInfos(cache, categoryUid, false));
            // A column the category lacks is registered without a type or identity.
            for (const std::wstring& name : m_opOxDetailListSelectedParamBuilder->GetSelectedParams())
            {
                // General fields are not registered per category. They still get their header and
                // body cells in AddDisplayCellInfoToTemplate.
                if (categories.IsGeneralFieldName(name))
                    continue;
                const OxDetailListParamInfo info = GetParamInfoByName(infos, name);
                // The column's own name is passed rather than the one in the description, which is
                // empty when the category lacks the parameter.
                pTemplate->AddCategoryParameter(category.GetTopCategoryUid(), categoryUid, name,
                                                info.GetCellValueType(), info.GetParameterUid());
            }
        }
    }
    return true;
}

bool OxDetailListTemplateBuilder::UpdateCheckBoxStatusToTemplate(IOxDetailListTemplate* pTemplate)
{
    if (!pTemplate || !m_opOxDetailListCategoryAndParamBuilder || !m_opOxDetailListSelectedParamBuilder)
    {
        OX_UI_WARN(L"pTemplate或子构建器为空");
        return false;
    }
    tolv::OwnerPtr<OxDetailListCheckBoxStatus> opStatus(new OxDetailListCheckBoxStatus);
    opStatus->SetOnlyDisplaySameParams(m_opOxDetailListCategoryAndParamBuilder->IsOnlyDisplaySameParams());
    opStatus->SetIsMergeSameLines(m_opOxDetailListSelectedParamBuilder->IsMergeSameLines());
    opStatus->SetIsDisplayTotalLines(m_opOxDetailListSelectedParamBuilder->IsDisplayTotalLines());
    // Ownership of the flags goes to the template here, so the local pointer must not be used
    // afterwards.
    pTemplate->SetCheckBoxStatus(std::move(opStatus));
    return true;
}

// One record is filled and passed for each cell in turn; a cell changes only the fields it
// names, the others keep the previous cell's values.
bool OxDetailListTemplateBuilder::AddDisplayCellInfoToTemplate(IOxDetailListTemplate* pTemplate)
{
    if (!pTemplate || !m_opOxDetailListSelectedParamBuilder)
    {
        OX_UI_WARN(L"pTemplate或m_opOxDetailListSelectedParamBuilder为空");
        return false;
    }
    OxDetailListSelectedParamBuilder& selected = *m_opOxDetailListSelectedParamBuilder;
    const std::vector<std::wstring>& columns = selected.GetSelectedParams();
    const int columnCount = static_cast<int>(columns.size());
    std::wstring message;

    // The grid has fixed rows: 1 for the title, 2 for the headers, 3 for the body and 4 for the
    // totals. Header and label cells are Literal and carry their text; the title, body and total
    // cells are KeyValue and carry a key.
    OxDetailListDisplayCellInfo cell;
    cell.key = OxDetailListDisplayCellInfo::TableNameKey;
    cell.text = m_name;
    cell.valueType = OxDetailListValueStorageTypes::Text;
    cell.rowKind = OxDetailListRowKinds::Head;
    cell.sourceKind = OxDetailListSourceKinds::KeyValue;
    PlaceCell(cell, 1, 1, columnCount);
    pTemplate->AddHeadCellInfo(cell, message);

    cell.sourceKind = OxDetailListSourceKinds::Literal;
    for (int column = 1; column <= columnCount; ++column)
    {
        cell.text = columns[column - 1];
        // The unit goes onto the cell's copy only. The column list keeps the bare name, which the
        // registry and the sum list are searched with.
        AppendUnitToParamName(cell.text);
        PlaceCell(cell, 2, column, column);
        pTemplate->AddHeadCellInfo(cell, message);
    }

    if (!m_pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return false;
    }
    const OxDetailListParamInfoMapManager::NameToParamInfoMap& registry =
        OxDetailListParamInfoMapManager::Get()->GetNameToParamInfoMap(m_pDoc->GetRuntimeId());

    cell.rowKind = OxDetailListRowKinds::Body;
    cell.sourceKind = OxDetailListSourceKinds::KeyValue;
    for (int column = 1; column <= columnCount; ++column)
    {
        const std::wstring& name = columns[column - 1];
        // Searched with find because the map is read-only here and an unknown name must not add an
        // entry.
        const auto found = registry.find(name);
        // A column the registry does not know stays, as text, so that editing the list keeps it.
        cell.key = name;
        cell.text = name;
        cell.valueType =
            found != registry.end() ? found->second.GetCellValueType() : OxDetailListValueStorageTypes::Text;
        cell.sumFlag = selected.IsSumWord(name) ? 1 : 0;
        PlaceCell(cell, 3, column, column);
        pTemplate->AddBodyCellInfo(cell, message);
    }

    // Row 4 needs both the flag and at least one summed column; without either the grid ends at
    // row 3, which is a normal result.
    if (!selected.IsDisplayTotalLines() || selected.GetSumWords().empty())
        return true;
    cell.rowKind = OxDetailListRowKinds::Total;
    cell.sourceKind = OxDetailListSourceKinds::KeyValue;
    cell.sumFlag = 1;
    // The label covers the columns left of the leftmost total cell.
    int labelEnd = columnCount;
    // The sums come in the order they were marked, not in column order, hence the running minimum.
    // With columns A, B, C, D and sums D then C, labelEnd goes from 4 to 4 to 3, and the label
    // covers columns 1 to 2.
    for (const std::wstring& name : selected.GetSumWords())
    {
        const int column = GetParamCellColIndex(name);
        const auto found = registry.find(name);
        // A sum that is no longer a column, or that the registry does not know, gets no total cell
        // and does not shorten the label.
        if (column == -1 || found == registry.end())
            continue;
        labelEnd = std::min(labelEnd, column);
        cell.valueType = found->second.GetCellValueType();
        cell.key = name;
        PlaceCell(cell, 4, column, column);
        pTemplate->AddTotalCellInfo(cell, message);
    }
    cell.valueType = OxDetailListValueStorageTypes::Text;
    cell.sourceKind = OxDetailListSourceKinds::Literal;
    cell.sumFlag = 0;
    cell.text = L"合计";
    cell.key.clear();
    PlaceCell(cell, 4, 1, labelEnd - 1);
    pTemplate->AddTotalCellInfo(cell, message);
    return true;
}

// Turns the 0-based position in the column list into the grid's 1-based column: for columns A, B,
// C the name B gives 2. The result follows the current order, so it is out of date once a column
// moves.
int OxDetailListTemplateBuilder::GetParamCellColIndex(const std::wstring& paramName) const
{
    if (!m_opOxDetailListSelectedParamBuilder)
    {
        OX_UI_WARN(L"m_opOxDetailListSelectedParamBuilder为空");
        return -1;
    }
    const std::vector<std::wstring>& columns = m_opOxDetailListSelectedParamBuilder->GetSelectedParams();
    const auto found = std::find(columns.begin(), columns.end(), paramName);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin()) + 1;
}

OxDetailListCategoryAndParamBuilder* OxDetailListTemplateBuilder::GetCategoryAndParamBuilder() const
{
    return m_opOxDetailListCategoryAndParamBuilder.get();
}

OxDetailListSelectedParamBuilder* OxDetailListTemplateBuilder::GetSelectedParamBuilder() const
{
    return m_opOxDetailListSelectedParamBuilder.get();
}

OxDetailListStatisticalScopeBuilder* OxDetailListTemplateBuilder::GetStatisticalScopeBuilder() const
{
    return m_opOxDetailListStatisticalScopeBuilder.get();
}

} // namespace ox
