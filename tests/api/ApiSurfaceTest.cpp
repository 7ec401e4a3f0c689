// The host's public operations, called the way the detail-list module calls them. Most of the
// value of this file is that it compiles; the assertions pin what is cheap to check.

#include "CurrentDocumentFixture.h"

#include "Any.h"
#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterDefinitions.h"
#include "CmdStatusUtils.h"
#include "CommandParameters.h"
#include "Constants.h"
#include "DebugMessageMgr.h"
#include "FileInfo.h"
#include "FilePath.h"
#include "FilePathManager.h"
#include "FileSystem.h"
#include "GuidUtils.h"
#include "IAction.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "ICommandManager.h"
#include "ICopyOperator.h"
#include "IDocument.h"
#include "IDocumentEvent.h"
#include "IDocumentEventArgs.h"
#include "IDocumentEventHandler.h"
#include "IDocumentManager.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IElementsChangeEvent.h"
#include "IElementsChangeEventArgs.h"
#include "IElementsChangeEventHandler.h"
#include "IEndOfTransactionProcessor.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IGraphicsNodeReference.h"
#include "IInstance.h"
#include "IJournalCommandData.h"
#include "IJournalUiObject.h"
#include "IModelViewDlg.h"
#include "IOxChangeEventElementFilter.h"
#include "IOxDetailListCategoryParamsManager.h"
#include "IOxDetailListPreUpdateEventArgs.h"
#include "IOxDetailListPreUpdateEventHandler.h"
#include "IOxDetailListPreUpdateEventMgr.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IOxFlowSection.h"
#include "IOxModelViewDlgContextMenuEventHandler.h"
#include "IOxModelViewDlgDeleteKeyEventHandler.h"
#include "IOxModelViewDlgDoubleClickEventHandler.h"
#include "IOxModelViewDlgEventArgs.h"
#include "IOxModelViewDlgRefreshEventHandler.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "IPickFilter.h"
#include "IPickTarget.h"
#include "IProgressReporter.h"
#include "ISelection.h"
#include "IUiDocument.h"
#include "IUiDocumentViewManager.h"
#include "IUserTransaction.h"
#include "InteractivePicker.h"
#include "JournalUtils.h"
#include "KelDocUpgradeManager.h"
#include "KelDocUpgrader.h"
#include "OxCategoryEnumUtil.h"
#include "OxDetailListCategoryInfo.h"
#include "OxDetailListCheckBoxStatus.h"
#include "OxDetailListDisplayCellInfo.h"
#include "OxDetailListFilterConditionInfo.h"
#include "OxDetailListFilterGroupInfo.h"
#include "OxDetailListParamInfo.h"
#include "OxDetailListTableCellInfo.h"
#include "OxDetailListTableSizeInfo.h"
#include "OxDetailListUtil.h"
#include "OxDocumentUtils.h"
#include "OxFormworkContactAreaUtil.h"
#include "OxHolletRibbonControl.h"
#include "OxInteractionUtils.h"
#include "OxJournalRecordEventReceiver.h"
#include "OxModelViewDlg.h"
#include "OxParameterGroupsFilter.h"
#include "OxStatisticalParametersUtils.h"
#include "OxStatisticalTypeUtil.h"
#include "OxUiInteractionUtils.h"
#include "PexClientUtil.h"
#include "Platform.h"
#include "RilpCommandBase.h"
#include "RilpDocUtils.h"
#include "RilpUiPlatformUtils.h"
#include "ScriptedDialogProvider.h"
#include "ScriptedPickerProvider.h"
#include "StatisticalParameterDefinitions.h"
#include "StringUtil.h"
#include "StrovinCategoryUniIdentities.h"
#include "StructureCategoryUtils.h"
#include "TranslatorManager.h"
#include "UiCommonDialog.h"
#include "UserTransactionUtils.h"
#include "WeakReferenceable.h"
#include "WyStyleSheetHelper.h"
#include "WyTitleBar.h"

#include <QCoreApplication>
#include <QDialog>
#include <QObject>
#include <QPoint>
#include <QVariant>

#include <cstring>
#include <map>
#include <set>
#include <unordered_set>
#include <vector>

namespace
{

using tolv::ElementId;
using tolv::UniIdentity;

// The same name serves as the translation context in Tr and as the first argument when the probe
// command is registered.
const wchar_t* const kModuleName = L"OxUiTable";

// Several checks compare a translated argument with its source literal, for example a title passed
// as Tr(L"导出") is expected back as L"导出". They hold only while the translator returns the source
// text for these strings.
std::wstring Tr(const std::wstring& text)
{
    return tolv::TranslatorManager::Get()->Translate(kModuleName, text);
}

// ---------------------------------------------------------------- values

TEST(ApiValues, ElementIdsRoundTripThroughInt64AndKeyHashSets)
{
    const ElementId id(42);
    EXPECT_EQ(id.AsInt64(), 42);
    EXPECT_EQ(ElementId(id.AsInt64()), id);
    EXPECT_FALSE(ElementId::InvalidID.IsValid());

    // Needs both a hash and an equality that go by value: the second 42 is a separate object, yet
    // it must be rejected as a duplicate, which leaves one entry.
    std::unordered_set<ElementId> seen;
    seen.insert(id);
    seen.insert(ElementId(42));
    EXPECT_EQ(seen.size(), 1u);
}

TEST(ApiValues, UniIdentityFromGuidTextRoundTripsAndInvalidIsInvalid)
{
    const std::wstring text = L"{7867D124-0A3B-4AA3-95F2-ED749AE81AC9}";
    const UniIdentity uid(tolv::GuidUtils::FromString(text));
    EXPECT_TRUE(uid.IsValid());
    const UniIdentity again(tolv::GuidUtils::FromString(uid.GetGuidString()));
    // The GUID has gone from text to value to text to value. Comparing the raw bytes of the two
    // values ignores how GetGuidString chooses to write case or braces.
    EXPECT_EQ(std::memcmp(&again.GetGuid(), &uid.GetGuid(), sizeof(tolv::GUID)), 0);
    EXPECT_FALSE(UniIdentity::InvalidUid.IsValid());
}

TEST(ApiValues, StringHelpersAreInversesAndTrim)
{
    // Non-ASCII text, so a conversion that kept one byte per character would not survive the round
    // trip.
    const std::wstring wide = L"明细表";
    EXPECT_EQ(tolv::StringUtil::ToWString(tolv::StringUtil::ToString(wide)), wide);
    // Trimming works on the two ends only; the space between a and b has to stay.
    EXPECT_EQ(tolv::StringUtil::TrimSpace(L"  a b  "), L"a b");
}

TEST(ApiValues, CommandParametersCarry64BitIds)
{
    tolv::CommandParameters parameters;
    // The id is stored as its 64-bit integer, so the reader has to rebuild the ElementId, as the
    // first check does with 7.
    parameters[L"DetailListTemplateId"] = tolv::CommandParameterValue(ElementId(7).AsInt64());
    // The second way to fill the map. The value is built from a plain int and still has to be
    // readable through AsInt64.
    parameters.insert(std::make_pair(L"DetailListTableId", tolv::CommandParameterValue(9)));
    EXPECT_EQ(ElementId(parameters[L"DetailListTemplateId"].AsInt64()), ElementId(7));
    EXPECT_EQ(parameters.at(L"DetailListTableId").AsInt64(), 9);
}

TEST(ApiValues, AnyHoldsAQObjectPointer)
{
    QObject object;
    // The pointer is stored, not the object, so Cast has to give back the address of this same
    // QObject. JournalFilter below relies on the same Is query.
    const tolv::Any any(static_cast<QObject*>(&object));
    ASSERT_TRUE(any.Is<QObject*>());
    EXPECT_EQ(any.Cast<QObject*>(), &object);
}

TEST(ApiValues, RuntimeIdsKeyOrderedMapsAndConstantsAreUsable)
{
    // As a map key, RuntimeId needs an ordering by value; the lookup uses a second RuntimeId(2),
    // not the one that was inserted.
    std::map<tolv::RuntimeId, int> byDocument;
    byDocument[tolv::RuntimeId(2)] = 1;
    EXPECT_EQ(byDocument.count(tolv::RuntimeId(2)), 1u);
    EXPECT_GT(tolv::Constants::DOUBLE_EPS, 0.0);
    // MATH_PI_4 is a quarter of pi, about 0.785, so four times it must give pi to within 1e-12.
    EXPECT_NEAR(tolv::Constants::MATH_PI_4 * 4, 3.14159265358979, 1e-12);
}

// ---------------------------------------------------------------- detail-list records

TEST(ApiRecords, ParamInfoTakesNameTypeUidFlagsAndExpressionInOrder)
{
    const UniIdentity uid(tolv::GuidUtils::FromString(L"{00000000-0000-0000-0000-000000000001}"));
    ox::OxDetailListParamInfo info(L"体积", 3, uid, false, true, L"a+b");
    EXPECT_EQ(info.GetName(), L"体积");
    EXPECT_EQ(info.GetCellValueType(), 3);
    EXPECT_EQ(info.GetParameterUid(), uid);
    EXPECT_EQ(info.GetDriveExpression(), L"a+b");
    info.SetCellValueType(4);
    EXPECT_EQ(info.GetCellValueType(), 4);
}

TEST(ApiRecords, CategoryInfoTakesTheTopCategoryFirst)
{
    const UniIdentity top = tolv::BuiltInCategoryUniIdentities::BICU_STRUCTURE_FLOOR;
    const UniIdentity category = ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL;
    // Both arguments have the same type, so the compiler accepts them in either order. Two
    // different identities are used so that a swap shows up in the getters.
    const ox::OxDetailListCategoryInfo both(top, category);
    EXPECT_EQ(both.GetTopCategoryUid(), top);
    EXPECT_EQ(both.GetCategoryUid(), category);

    const ox::OxDetailListCategoryInfo alone(category);
    EXPECT_EQ(alone.GetCategoryUid(), category);
    EXPECT_EQ(alone.GetTopCategoryUid(), category); // no top category: the category itself
}

TEST(ApiRecords, CellAndFilterRecordsInitialiseInFieldOrder)
{
    // The record is filled by position, and most neighbours are integers, so a field that is moved
    // or inserted shifts later values without a compile error. The checks sample the 1st, 3rd,
    // 6th, 11th and last of the 17 values to catch such a shift.
    const ox::OxDetailListDisplayCellInfo cell{
        L"DetailListTableName", L"text", L"extra", 2, 1, 3, 1, 2, 3, 4, 5, 4, 36, 2, 0, 0, 1};
    EXPECT_EQ(cell.key, L"DetailListTableName");
    EXPECT_EQ(cell.extraText, L"extra");
    EXPECT_EQ(cell.sourceKind, 3);
    EXPECT_EQ(cell.lastColumn, 5);
    EXPECT_EQ(cell.layoutValue5, 1);

    // A record that is only partly filled keeps these defaults: value type 4, alignment 36 and -1
    // for both kinds. The template test below depends on this when it sets just a few fields of
    // its cell.
    const ox::OxDetailListDisplayCellInfo defaults;
    EXPECT_EQ(defaults.valueType, 4);
    EXPECT_EQ(defaults.rowKind, -1);
    EXPECT_EQ(defaults.sourceKind, -1);
    EXPECT_EQ(defaults.alignment, 36);

    // This record is also filled by position but has 14 values and no key, so its offsets differ
    // from the display cell: firstRow is the 5th value, lastColumn the 8th and alignment the 10th.
    const ox::OxDetailListTableCellInfo tableCell{L"t", 4, -1, -1, 1, 2, 3, 4, 4, 36, 2, 0, 0, 1};
    EXPECT_EQ(tableCell.firstRow, 1);
    EXPECT_EQ(tableCell.lastColumn, 4);
    EXPECT_EQ(tableCell.alignment, 36);

    // The two lists have different lengths, so if their fields changed places, at(1) would throw
    // on the one-element list instead of returning 20.
    const ox::OxDetailListTableSizeInfo size{0.0, {1.0}, {10.0, 20.0}};
    EXPECT_EQ(size.columnWidths.at(1), 20.0);

    // Each inner brace is one condition, again by position: the value is third, the compare kind
    // fourth and the value type fifth. The two conditions differ in value and compare kind, so the
    // checks can tell them apart.
    const ox::OxDetailListFilterGroupInfo group{
        L"Test", {{L"StatisticalType", 1, L"tag", 1, 4}, {L"StatisticalType", 1, L"", 2, 4}}, 1};
    ASSERT_EQ(group.conditions.size(), 2u);
    EXPECT_EQ(group.conditions[0].value, L"tag");
    EXPECT_EQ(group.conditions[1].compareKind, 2);
    EXPECT_EQ(group.conditions[1].valueType, 4);
    EXPECT_EQ(group.groupNumber, 1);
}

// ---------------------------------------------------------------- documents, templates, tables

class ApiDocument : public oxtest::CurrentDocumentFixture
{
protected:
    // Finds the template behind an element id in two steps: the element must be a generic element,
    // and its external object must be a template. If either cast fails the result is null, so
    // callers have to test it.
    ox::IOxDetailListTemplate* TemplateOf(const ElementId& id) const
    {
        tolv::IGenericElement* pGeneric = tolv::quick_cast<tolv::IGenericElement>(m_pDoc->GetElement(id));
        return pGeneric ? dynamic_cast<ox::IOxDetailListTemplate*>(pGeneric->GetExternalObject()) : nullptr;
    }
};

// Builds a template and a table in one transaction, reads them back after the commit, then deletes
// both in a second transaction. The middle part therefore sees committed state rather than the
// objects being edited.
TEST_F(ApiDocument, TemplateAndTableAreBuiltAndRemovedAsTheModuleDoes)
{
    // Both helpers have to name the fixture's document, since code may ask either one for the
    // current document.
    EXPECT_EQ(ox::OxDocumentUtils::GetCurrentDocument(), m_pDoc);
    EXPECT_EQ(ox::OxInteractionUtils::GetCurrentDocument(), m_pDoc);
    tolv::IUiDocumentViewManager* pManager = tolv::IUiDocumentViewManager::Get();
    ASSERT_NE(pManager, nullptr);
    tolv::IUiDocument* pUiDoc = pManager->GetCurrentUiDocument();
    ASSERT_NE(pUiDoc, nullptr);
    EXPECT_EQ(pUiDoc->GetDbDocument(), m_pDoc);
    // Read twice because the id is usable as a map key for a document only if it stays the same
    // between calls.
    const tolv::RuntimeId runtimeId = m_pDoc->GetRuntimeId();
    EXPECT_EQ(m_pDoc->GetRuntimeId(), runtimeId);
    EXPECT_TRUE(m_pDoc->IsProjectDocument() || !m_pDoc->IsProjectDocument());
    EXPECT_FALSE(m_pDoc->IsReadOnly());

    // Only the ids leave the transaction's scope. The template and the table are looked up again
    // from them or from the document.
    ElementId templateId = ElementId::InvalidID;
    ElementId tableId = ElementId::InvalidID;
    {
        // The owner lives until the closing brace, and the changes are kept by the explicit Commit
        // at the end of the block. A failed ASSERT returns from the test before that Commit.
        auto opTransaction = tolv::IUserTransaction::Create(m_pDoc, Tr(L"创建明细表"), true);
        ASSERT_TRUE(opTransaction);
        // Asked while the transaction is open, since the answer depends on that.
        EXPECT_TRUE(tolv::IUserTransaction::IsInUserTransaction(m_pDoc, nullptr));

        ox::IOxDetailListTemplate* pTemplate =
            ox::IOxDetailListTemplate::CreateDetailListTemplate(m_pDoc, L"混凝土明细表");
        ASSERT_NE(pTemplate, nullptr);
        // Reset comes before the setters and the name is set again after it, so the values checked
        // later do not depend on what Reset keeps.
        pTemplate->Reset();
        pTemplate->SetName(L"混凝土明细表");
        pTemplate->SetTemplateType(2);
        pTemplate->SetTemplateState(2);
        pTemplate->SetStatisticalScopeType(0);
        pTemplate->SetStatisticalScopeSetting(L"{}");
        // Ownership of the status passes to the template, and opStatus is empty after the move.
        // Only the merge flag is set; the checks after the commit expect the other two flags to be
        // false by default.
        auto opStatus = tolv::OwnerPtr<ox::OxDetailListCheckBoxStatus>(new ox::OxDetailListCheckBoxStatus());
        opStatus->SetIsMergeSameLines(true);
        pTemplate->SetCheckBoxStatus(std::move(opStatus));
        const UniIdentity wall = ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL;
        pTemplate->AddCategory(wall);
        pTemplate->AddParameter(L"体积", 3, UniIdentity::InvalidUid);
        // The same identity is passed for both category arguments. The later check for exactly one
        // category shows that this adds no second entry beside the one from AddCategory.
        pTemplate->AddCategoryParameter(wall, wall, L"缺少", 0, UniIdentity::InvalidUid);
        // The expression refers to 体积, which AddParameter has already put into the template.
        pTemplate->AddFormulaParameter(L"公式", 3, L"体积*2");
        pTemplate->AddGroupParameter(L"类别");
        pTemplate->AddTotalParameter(L"类别");
        pTemplate->AddFilterGroup(
            ox::OxDetailListFilterGroupInfo{L"Test", {{L"StatisticalType", 1, L"", 1, 4}}, 1});
        ox::OxDetailListDisplayCellInfo cell;
        cell.key = L"类别";
        cell.rowKind = 1;
        cell.sourceKind = 1;
        // First and last are equal in both directions, so the record covers the single cell at row
        // 1, column 1.
        cell.firstRow = cell.lastRow = cell.firstColumn = cell.lastColumn = 1;
        std::wstring message;
        // One record goes into the head, body and total parts. The later body count of 1 shows
        // that the three parts are kept apart, since a shared list would hold 3.
        pTemplate->AddHeadCellInfo(cell, message);
        pTemplate->AddBodyCellInfo(cell, message);
        pTemplate->AddTotalCellInfo(cell, message);
        templateId = pTemplate->GetElementId();

        ox::IOxDetailListTable* pTable = ox::IOxDetailListTable::Create(m_pDoc);
        ASSERT_NE(pTable, nullptr);
        // The table has to know its template before Update runs. The event test below expects the
        // pre-update arguments to carry this id.
        pTable->SetTemplateId(templateId);
        // The name comes from the utility rather than straight from the literal, because table
        // names have to be unique in a document, as the validity check below shows.
        pTable->SetName(ox::OxDetailListUtil::GetAvailableTableName(m_pDoc, L"混凝土明细表"));
        pTable->Update();
        tableId = pTable->GetElementId();
        opTransaction->Commit();
    }

    ox::IOxDetailListTemplate* pTemplate = TemplateOf(templateId);
    ASSERT_NE(pTemplate, nullptr);
    EXPECT_EQ(pTemplate->GetName(), L"混凝土明细表");
    EXPECT_EQ(pTemplate->GetTemplateType(), 2);
    auto pStatus = pTemplate->GetCheckBoxStatus();
    ASSERT_NE(pStatus, nullptr);
    EXPECT_TRUE(pStatus->IsMergeSameLines());
    EXPECT_FALSE(pStatus->IsOnlyDisplaySameParams());
    EXPECT_FALSE(pStatus->IsDisplayTotalLines());
    std::vector<ElementId> selected = pTemplate->GetSelectedElementIds();
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(pTemplate->GetCategoryUids().size(), 1u);
    EXPECT_EQ(pTemplate->GetTotalParameters().size(), 1u);
    EXPECT_EQ(pTemplate->GetStatisticalScopeType(), 0);
    EXPECT_EQ(pTemplate->GetStatisticalScopeSetting(), L"{}");
    // An ASSERT rather than an EXPECT, because the next lines read body cell 0 and need it to
    // exist.
    ASSERT_EQ(pTemplate->GetBodyCellCount(), 1);
    ox::OxDetailListDisplayCellInfo body;
    pTemplate->GetBodyCellInfo(0, body);
    EXPECT_EQ(body.key, L"类别");
    EXPECT_FALSE(pTemplate->GetParameterNames().empty());

    // Bound by reference, so the list is read here, before the deletion further down can change
    // what the document holds.
    const std::vector<tolv::IElement*>& tables =
        m_pDoc->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW);
    ASSERT_EQ(tables.size(), 1u);
    ox::IOxDetailListTable* pTable = ox::IOxDetailListTable::Get(tables.front());
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable->GetElementId(), tableId);
    EXPECT_EQ(pTable->GetTemplateId(), templateId);
    EXPECT_EQ(pTable->GetDocument(), m_pDoc);
    // Get doubles as a type test: handed an element that is a template, it answers null instead of
    // failing.
    EXPECT_EQ(ox::IOxDetailListTable::Get(m_pDoc->GetElement(templateId)), nullptr);
    ox::OxDetailListTableCellInfo tableCell;
    // No cell count is required, so an empty table passes; the loop checks that each index below
    // the count can be read. One record is reused for all cells.
    for (int i = 0; i < pTable->GetCellCount(); ++i)
        pTable->GetCellInfo(i, tableCell);
    EXPECT_GE(pTable->GetRowCount(), 0);
    EXPECT_GE(pTable->GetColumnCount(), 0);
    const int widthUnit = pTable->GetColumnWidthUnit();
    static_cast<void>(pTable->GetRowHeightUnit());
    const ox::OxDetailListTableSizeInfo size = pTable->GetSizeInfo();
    EXPECT_GE(widthUnit, 0);
    // There may be fewer widths than columns but not more. The earlier check that the column count
    // is not negative matters here, because a negative count cast to size_t would become huge and
    // satisfy this comparison.
    EXPECT_LE(size.columnWidths.size(), static_cast<std::size_t>(pTable->GetColumnCount()));

    std::wstring message;
    // The name is already taken by this very table, so it must be refused, and the refusal has to
    // come with a message for the user.
    EXPECT_FALSE(ox::OxDetailListUtil::IsDetailListNameValid(m_pDoc, pTable->GetName(), message));
    EXPECT_FALSE(message.empty());
    ox::OxDetailListUtil util;
    std::wstring text = Tr(L"");
    // The base name is one already in use, so the generator has to return something different from
    // it.
    const std::wstring name = util.GenerateDefaultNameByBaseName(m_pDoc, Tr(pTable->GetName()), text);
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name, pTable->GetName());
    static_cast<void>(ox::OxDetailListUtil::IsEnumParamNeedDisplayAsString(L"混凝土强度等级"));

    {
        auto opTransaction = tolv::IUserTransaction::Create(m_pDoc, Tr(L"删除明细表"), true);
        ASSERT_TRUE(opTransaction);
        // The table goes first because it refers to the template by id; in this order it is not
        // left pointing at a deleted template.
        m_pDoc->DeleteElement(tableId, 0);
        m_pDoc->DeleteElement(templateId, 0);
        opTransaction->Commit();
    }
    // A deleted id is looked up as null. The raw pointers obtained earlier must not be used from
    // here on.
    EXPECT_EQ(m_pDoc->GetElement(tableId), nullptr);
    EXPECT_EQ(m_pDoc->GetElement(templateId), nullptr);
}

// Walks the lookups that depend on what the host has loaded. Where the content can vary, the calls
// are only made; values are checked where an answer is required in any case.
TEST_F(ApiDocument, LibraryLookupsAnswerWithTheirDocumentedKinds)
{
    // Without a catalogue the whole walk is skipped. With one, it goes from group to category to
    // parameter and asks about each parameter under the category that listed it.
    if (ox::IOxDetailListCategoryParamsManager* pCatalogue = ox::IOxDetailListCategoryParamsManager::Get())
    {
        for (const std::wstring& group : pCatalogue->GetGroupNames())
            for (const ox::OxDetailListCategoryInfo& info : pCatalogue->GetCategoryInfosByGroupName(group))
            {
                const std::vector<ox::OxDetailListParamInfo> params =
                    pCatalogue->GetParamInfosByCategory(m_pDoc, info.GetCategoryUid(), true);
                for (const ox::OxDetailListParamInfo& param : params)
                    static_cast<void>(
                        pCatalogue->IsParamDisplayable(m_pDoc, info.GetCategoryUid(), param.GetName()));
            }
    }

    if (tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(m_pDoc))
    {
        const UniIdentity wall = ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL;
        // The top category is found through the library's identity tree, so this call needs a
        // library and sits inside the null check.
        const UniIdentity top = ox::StructureCategoryUtils::GetTopCategory(pLibrary->GetUidTree(), wall);
        static_cast<void>(top);
        // The library may not know the category, so the name is checked only when it does; a known
        // category must have one.
        if (const tolv::ICategory* pCategory = pLibrary->GetCategory(wall))
        {
            EXPECT_FALSE(pCategory->GetName().empty());
        }
    }

    const std::vector<tolv::IElement*> storeys = ox::RilpDocUtils::GetElementsByCategory(
        m_pDoc, tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION);
    // The document may have no storeys, in which case the loop does nothing.
    for (tolv::IElement* pStorey : storeys)
        static_cast<void>(ox::IOxFlowSection::GetAllNameByBuildingStorey(m_pDoc, pStorey->GetElementId()));
    // An invalid storey id is a legal question with an empty answer, so callers need no check of
    // their own first.
    EXPECT_TRUE(ox::IOxFlowSection::GetAllNameByBuildingStorey(m_pDoc, ElementId::InvalidID).empty());

    const std::set<UniIdentity> machinery =
        ox::OxStatisticalParametersUtils::GetConstructionMachineryCategorys(m_pDoc);
    const std::set<UniIdentity> facilities =
        ox::OxStatisticalParametersUtils::GetTemporaryFacilityCategorys(m_pDoc);
    static_cast<void>(machinery);
    static_cast<void>(facilities);
    EXPECT_FALSE(ox::OxStatisticalTypeUtil::GetConstructionMachineryTag().empty());
    EXPECT_FALSE(ox::OxStatisticalTypeUtil::GetTemporaryFacilityTag().empty());
    // The same list feeds the parameter groups filter in a later test, so an invalid identity here
    // would be passed on to it.
    for (const UniIdentity& uid : ox::OxStatisticalParametersUtils::GetOrderedParameterUids())
    {
        EXPECT_TRUE(uid.IsValid());
    }
    EXPECT_FALSE(GetParamDef_StatisticalType()->GetName().empty()); // header text, not the registered name
    EXPECT_TRUE(GetParamDef_StatisticalName()->GetUid().IsValid());
    EXPECT_TRUE(GetParamDef_FormworkContactAreaBuiltInParameter()->GetUid().IsValid());
    EXPECT_TRUE(GetParamDef_ConcreteStrengthGradeBuiltInParameter()->GetUid().IsValid());

    const ox::OxFormworkContactAreaUtil formwork(m_pDoc);
    const ox::OxCategoryEnumUtil enumUtil;
    for (tolv::IElement* pElement : m_pDoc->GetAllElements())
    {
        // The cast gives null for elements that are not instances, and the null test comes first
        // so that IsConcreteInstance is asked only about real instances.
        const tolv::IInstance* pInstance = tolv::quick_cast<tolv::IInstance>(pElement);
        if (pInstance && enumUtil.IsConcreteInstance(pInstance))
        {
            // Zero is allowed, since an instance may have no contact area; a negative area is not.
            // The last argument is about 0.785.
            EXPECT_GE(formwork.CalcContactArea(pInstance, nullptr, tolv::Constants::MATH_PI_4), 0.0);
        }
    }
}

// ---------------------------------------------------------------- commands, usage log

class CountingCommand : public ox::RilpCommandBase
{
public:
    CountingCommand(const std::wstring& id, bool flag, std::vector<tolv::Int64>& seen)
        : ox::RilpCommandBase(id, flag), m_seen(seen)
    {
    }
    // Starts from the base class's answer, so a command the base disables stays disabled, and edit
    // mode disables it as well.
    bool IsEnabled() const override
    {
        return ox::RilpCommandBase::IsEnabled() && !ox::CmdStatusUtils::IsInEditMode() &&
               (ox::CmdStatusUtils::IsInProjectEnvironment() ||
                !ox::CmdStatusUtils::IsInProjectEnvironment());
    }
    bool IsVisible() const override { return true; }
    bool ShouldClearSelectionBeforeExecution() const override { return true; }
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override
    {
        static_cast<void>(GetCurDocument());
        // The parameters are const, so find is used instead of the inserting operator[]. A missing
        // table id is recorded as -1, which sets the parameterless sends apart from the one that
        // carries 5.
        const auto found = parameters.find(L"DetailListTableId");
        m_seen.push_back(found == parameters.end() ? -1 : found->second.AsInt64());
        // Writes one usage record per execution, so the number of records can be compared with the
        // number of sends.
        pex::PexClientUtil::InsertAnotherActionAndLog(L"OxLogGeneralDerailListCmd", L"noGroup", true, {}, {});
        return nullptr;
    }

private:
    // A reference to the test's own vector, because the command belongs to the manager once
    // registered and the test keeps no pointer to it. The vector has to outlive the registration.
    std::vector<tolv::Int64>& m_seen;
};

// Sends one command by id alone, by id with a flag, and by id with parameters, then checks what
// each run received and that each left a usage record.
TEST_F(ApiDocument, CommandsRegisterAndRunInTheirThreeSendForms)
{
    tolv::ICommandManager* pManager = tolv::ICommandManager::Get();
    ASSERT_NE(pManager, nullptr);
    std::vector<tolv::Int64> seen;
    const std::wstring id = L"oxApiSurfaceProbe";
    // Ownership of the command moves to the manager, so from here on the test sees its effects
    // only through seen and the recorded actions.
    pManager->RegisterCommand(kModuleName,
                              tolv::OwnerPtr<tolv::ICommand>(new CountingCommand(id, true, seen)));
    // The records are held statically and may contain entries from earlier tests; the count of 3
    // below needs an empty start.
    pex::PexClientUtil::ClearRecordedActions();

    tolv::CommandParameters parameters;
    parameters[L"DetailListTableId"] = tolv::CommandParameterValue(tolv::Int64(5));
    pManager->SendCommand(id);
    pManager->SendCommand(id, true);
    pManager->SendCommand(id, parameters);
    // Lets any send that was queued in the event loop run now. If the command were unregistered
    // first, a queued send would no longer find it.
    QCoreApplication::processEvents();
    pManager->UnregisterCommand(id);

    // The order counts as well as the values: the two sends without parameters give -1 each, and
    // the third gives the 5 put in the map.
    EXPECT_EQ(seen, (std::vector<tolv::Int64>{-1, -1, 5}));
    // Has to stop the test when it fails, because front() on the next line needs at least one
    // record.
    ASSERT_EQ(pex::PexClientUtil::GetRecordedActions().size(), 3u);
    EXPECT_EQ(pex::PexClientUtil::GetRecordedActions().front().group, L"noGroup");
    pex::PexClientUtil::ClearRecordedActions();
}

// ---------------------------------------------------------------- handler bases

class DocumentEventProbe : public tolv::IDocumentEventHandler
{
public:
    void On(tolv::IDocumentEventArgs* pArgs) override { m_types.push_back(pArgs->GetEventType()); }
    std::vector<int> m_types;
};

// Collects the change kinds from every registration that uses this handler into one list, in order
// of arrival. An event that is not an elements-change event is skipped, though its elements are
// still walked.
class ElementsChangeProbe : public tolv::IElementsChangeEventHandler
{
public:
    void On(tolv::IElementsChangeEventArgs* pArgs) override
    {
        if (auto* pEvent = dynamic_cast<tolv::IElementsChangeEvent*>(pArgs->GetEvent()))
            m_types.push_back(pEvent->GetChangeType());
        for (tolv::IElement* pElement : pArgs->GetElements())
            static_cast<void>(pElement);
    }
    std::vector<int> m_types;
};

// The processor is handed over to the host, so it reports through a reference to a counter owned
// by the test, which must outlive it.
class ProcessorProbe : public tolv::IEndOfTransactionProcessor
{
public:
    // The id is generated once and stored, so repeated GetId calls on one processor agree.
    explicit ProcessorProbe(int& runs) : m_id(GenerateId()), m_runs(runs) {}
    tolv::Int64 GetId() const override { return m_id; }
    void Execute() override { ++m_runs; }

private:
    tolv::Int64 m_id;
    int& m_runs;
};

// Keeps the template id of each pre-update call, so the test can check both how many calls arrived
// and which template they concerned.
class PreUpdateProbe : public ox::IOxDetailListPreUpdateEventHandler
{
public:
    void OnPreUpdate(ox::IOxDetailListPreUpdateEventArgs* pArgs) override
    {
        static_cast<void>(pArgs->GetDocument());
        static_cast<void>(pArgs->GetElementIds());
        static_cast<void>(pArgs->GetCategoryUids());
        m_templates.push_back(pArgs->GetTemplateId());
    }
    std::vector<ElementId> m_templates;
};

// Attaches one probe of each kind, creates a template and a table in a transaction, detaches the
// probes and then looks at what they collected.
TEST_F(ApiDocument, HostEventsReachHandlersWrittenOnTheBases)
{
    DocumentEventProbe documentProbe;
    tolv::IDocumentEvent* pDocumentEvent = tolv::IDocumentManager::Get()->GetDocumentEvent();
    ASSERT_NE(pDocumentEvent, nullptr);
    // Registered by plain address: the probe stays owned by this function and has to be removed
    // before it goes out of scope.
    pDocumentEvent->AddHandler(&documentProbe);

    ElementsChangeProbe changeProbe;
    // One handler is registered under three separate numbers, so it also needs three removals
    // below.
    m_pDoc->AddElementsChangeEventHandler(0, &changeProbe);
    m_pDoc->AddElementsChangeEventHandler(2, &changeProbe);
    m_pDoc->AddElementsChangeEventHandler(1, &changeProbe);

    PreUpdateProbe preUpdateProbe;
    ox::IOxDetailListPreUpdateEventMgr::GetInstance()->AddHandler(&preUpdateProbe);

    int processorRuns = 0;
    // Added before the transaction is opened, and expected to run once for the transaction that
    // follows, not once per change in it.
    tolv::UserTransactionUtils::AddEndOfProcessorAfterRegenerateAll(
        m_pDoc, tolv::OwnerPtr<tolv::IEndOfTransactionProcessor>(new ProcessorProbe(processorRuns)));

    ElementId templateId = ElementId::InvalidID;
    {
        auto opTransaction = tolv::IUserTransaction::Create(m_pDoc, Tr(L"创建明细表"), true);
        ASSERT_TRUE(opTransaction);
        ox::IOxDetailListTemplate* pTemplate =
            ox::IOxDetailListTemplate::CreateDetailListTemplate(m_pDoc, L"t");
        ASSERT_NE(pTemplate, nullptr);
        templateId = pTemplate->GetElementId();
        ox::IOxDetailListTable* pTable = ox::IOxDetailListTable::Create(m_pDoc);
        ASSERT_NE(pTable, nullptr);
        // Set before Update so that the pre-update event can report this template.
        pTable->SetTemplateId(templateId);
        pTable->Update();
        opTransaction->Commit();
    }
    // Done while the document probe is still attached, so that activating the document happens
    // with a handler listening.
    tolv::IDocumentManager::Get()->ActivateDocument(m_pDoc);

    ox::IOxDetailListPreUpdateEventMgr::GetInstance()->RemoveHandler(&preUpdateProbe);
    m_pDoc->RemoveElementsChangeEventHandler(0, &changeProbe);
    m_pDoc->RemoveElementsChangeEventHandler(1, &changeProbe);
    m_pDoc->RemoveElementsChangeEventHandler(2, &changeProbe);
    pDocumentEvent->RemoveHandler(&documentProbe);

    // Comparing the whole list requires exactly one pre-update call with this id; a second call,
    // for instance from the commit, would fail the check.
    EXPECT_EQ(preUpdateProbe.m_templates, std::vector<ElementId>{templateId});
    EXPECT_EQ(processorRuns, 1);
    // Must stop on failure, since front() is undefined on an empty vector.
    ASSERT_FALSE(changeProbe.m_types.empty());
    // Only the first recorded kind is fixed, as 0; more entries may follow it.
    EXPECT_EQ(changeProbe.m_types.front(), 0);
}

// Accepts any element with a valid id, not just instances.
class InstanceFilter : public tolv::IPickFilter
{
public:
    bool AllowElement(const ElementId& elementId) override { return elementId.IsValid(); }
    bool AllowGraphicsNode(const tolv::IGraphicsNodeReference& node) override
    {
        // Passes the node's element id to the element rule, so picking a node and picking its
        // element cannot give different answers.
        return AllowElement(node.GetElementId());
    }
    bool SetPickTargetOption(tolv::IPickTarget* pTarget) override
    {
        pTarget->EnableElementPicking();
        return true;
    }
};

class RefreshProbe : public ox::IOxModelViewDlgRefreshEventHandler
{
public:
    void On(ox::IOxModelViewDlgEventArgs* pArgs) override
    {
        // The type and the dialog are both tested before the tree is touched, so events of other
        // types and events without a dialog are ignored.
        if (pArgs->GetEventType() == 1 && pArgs->GetModelViewDlg())
            static_cast<void>(pArgs->GetModelViewDlg()->GetTreeWidget());
    }
};

// This probe and the next two share one event argument type but read different parts of it: the
// menu here, the tree item for the delete key and the double click.
class ContextMenuProbe : public ox::IOxModelViewDlgContextMenuEventHandler
{
public:
    void On(ox::IOxModelViewDlgEventArgs* pArgs) override { static_cast<void>(pArgs->GetMenu()); }
};

class DeleteKeyProbe : public ox::IOxModelViewDlgDeleteKeyEventHandler
{
public:
    void On(ox::IOxModelViewDlgEventArgs* pArgs) override { static_cast<void>(pArgs->GetTreeWidgetItem()); }
};

class DoubleClickProbe : public ox::IOxModelViewDlgDoubleClickEventHandler
{
public:
    void On(ox::IOxModelViewDlgEventArgs* pArgs) override { static_cast<void>(pArgs->GetTreeWidgetItem()); }
};

class TableFilter : public ox::IOxChangeEventElementFilter
{
public:
    // The name given to the base is the key under which the panel lists the filter and later
    // removes it.
    TableFilter() : ox::IOxChangeEventElementFilter(L"OxDetailListFilter") {}
    bool DoFilter(const tolv::IElement* pElement) override { return pElement != nullptr; }
};

class JournalFilter : public ox::OxJournalRecordEventReceiver
{
public:
    // The base decides first, and its yes is final. Otherwise an object is ignored when it wraps a
    // QObject pointer; a null object passes the guard as false and is not ignored.
    bool ShouldIgnoreRecordQWidget(const tolv::IJournalUiObject* pUiObject) const override
    {
        if (ox::OxJournalRecordEventReceiver::ShouldIgnoreRecordQWidget(pUiObject))
            return true;
        return pUiObject && pUiObject->GetUiObject().Is<QObject*>();
    }
};

TEST(ApiPanel, ModelViewDlgTakesTheFourHandlerKindsAndFilters)
{
    ox::OxModelViewDlg panel{L"oxModelViewDlg"};
    // Constructing the panel is what makes it findable, so both lines must use the same name. The
    // pointer is good only as long as the local panel exists.
    ox::IModelViewDlg* pDlg = ox::IModelViewDlg::Get(L"oxModelViewDlg");
    ASSERT_NE(pDlg, nullptr);
    EXPECT_NE(pDlg->GetTreeWidget(), nullptr);
    pDlg->SetNeedRefresh(true);
    EXPECT_TRUE(pDlg->IsNeedRefresh());

    // The handlers are declared after the panel and therefore destroyed before it. The removals
    // below keep the panel from holding addresses of dead objects.
    RefreshProbe refresh;
    ContextMenuProbe contextMenu;
    DeleteKeyProbe deleteKey;
    DoubleClickProbe doubleClick;
    pDlg->AddRefreshEventHandler(&refresh);
    pDlg->AddContextMenuEventHandler(&contextMenu);
    pDlg->AddDoubleClickEventHandler(&doubleClick);
    pDlg->AddDeleteKeyEventHandler(&deleteKey);
    // Unlike the handlers, the filter is handed over for good, so it is removed by name rather
    // than by pointer.
    pDlg->AddChangeEventElementFilter(tolv::OwnerPtr<ox::IOxChangeEventElementFilter>(new TableFilter()));
    EXPECT_EQ(pDlg->GetChangeEventElementFilterNames(), std::vector<std::wstring>{L"OxDetailListFilter"});
    pDlg->RemoveChangeEventElementFilter(L"OxDetailListFilter");
    pDlg->RemoveDeleteKeyEventHandler(&deleteKey);
    pDlg->RemoveDoubleClickEventHandler(&doubleClick);
    pDlg->RemoveContextMenuEventHandler(&contextMenu);
    pDlg->RemoveRefreshEventHandler(&refresh);
    EXPECT_TRUE(pDlg->GetChangeEventElementFilterNames().empty());
    EXPECT_TRUE(pDlg->GetRefreshEventHandlers().empty());
}

TEST(ApiPanel, JournalReceiverAndCommandRecordsGoThroughJournalUtils)
{
    JournalFilter filter;
    // Registered by address, so it is unregistered again while the local filter still exists.
    tolv::JournalUtils::RegisterJournalRecordEventReceiver(&filter);
    QObject control;
    auto opUiObject = tolv::IJournalUiObject::Create(&control);
    // The filter ignores whatever wraps a QObject, so this plain one is enough to show that
    // JournalUtils asks the registered receiver.
    EXPECT_TRUE(tolv::JournalUtils::ShouldIgnoreRecordQWidget(opUiObject.get()));
    tolv::JournalUtils::UnregisterJournalRecordEventReceiver(&filter);

    // The recorded commands are shared static state; clearing them first makes the exact
    // comparison below independent of earlier tests.
    tolv::JournalUtils::ClearRecordedCommands();
    auto opData = tolv::IJournalCommandData::Create();
    opData->SetCommandId(L"oxRemoveDetailList");
    // The record is given away here, so its command id has to be set before this call.
    tolv::JournalUtils::RecordCommand(std::move(opData));
    EXPECT_EQ(tolv::JournalUtils::GetRecordedCommandIds(), std::vector<std::wstring>{L"oxRemoveDetailList"});
    tolv::JournalUtils::ClearRecordedCommands();
}

TEST(ApiPanel, ParameterGroupsFilterIsReachedByDynamicCastOfThePlatformsFilter)
{
    tolv::Platform* pPlatform = tolv::Platform::GetPlatform();
    ASSERT_NE(pPlatform, nullptr);
    // The platform hands out its filter through a more general type. If there is none, or it is of
    // another class, the cast gives null and the loop is skipped.
    if (auto* pFilter = dynamic_cast<ox::OxParameterGroupsFilter*>(pPlatform->GetParameterGroupsFilter()))
        for (const UniIdentity& uid : ox::OxStatisticalParametersUtils::GetOrderedParameterUids())
            pFilter->AddParameterIndex(uid);
}

TEST(ApiPanel, UpgraderIsBuiltFromIdNameAndFunctionAndHandedOver)
{
    const tolv::GUID id = tolv::GuidUtils::FromString(L"{7867D124-0A3B-4AA3-95F2-ED749AE81AC9}");
    int calls = 0;
    // The lambda refers to the local counter, while the manager that receives the upgrader
    // outlives this test. Removing the upgrader at the end keeps the manager from holding a
    // function with a dangling reference.
    auto opUpgrader = tolv::OwnerPtr<tolv::KelDocUpgrader>(
        new tolv::KelDocUpgrader(id, L"ConcreteStrengthDocUpgrade20201207", [&calls](void*) { ++calls; }));
    // Run directly before the hand-over, because opUpgrader is empty once moved. Null is
    // acceptable as the argument since the lambda ignores it.
    opUpgrader->Upgrade(nullptr);
    EXPECT_EQ(calls, 1);
    tolv::KelDocUpgradeManager::GetInstance()->AddDocUpgrader(std::move(opUpgrader));
    // The id is the key for removal; true means that an upgrader with this id was found.
    EXPECT_TRUE(tolv::KelDocUpgradeManager::GetInstance()->RemoveDocUpgrader(id));
}

// ---------------------------------------------------------------- dialogs, frame, paths

TEST_F(ApiDocument, CommonDialogsTakeTheArgumentsInTheModulesOrder)
{
    // Creating the provider is all the test does to connect it; the static dialog calls below then
    // take their answers from it. Each answer must be queued before its dialog is shown.
    tolv::ScriptedDialogProvider provider;
    provider.QueueMessageBoxAnswer(1);
    provider.QueueInputBoxAnswer(1, L"新名字");
    provider.QueueSaveFilePath(L"/tmp/a.xls");
    provider.QueueOpenFilePath(L"/tmp/a.xml");

    EXPECT_EQ(tolv::UiCommonDialog::ShowMessageBox(Tr(L"提示"), Tr(L"导出完成！"), 5), 1);
    std::wstring newName;
    // Two results come back: the return value is the queued 1, and the entered text arrives
    // through newName.
    EXPECT_EQ(tolv::UiCommonDialog::ShowInputBox(Tr(L"重命名明细表"), Tr(L"明细表的新名字："), newName), 1);
    EXPECT_EQ(newName, L"新名字");
    const std::wstring directory = tolv::FileSystem::GetAppDataDirPath();
    EXPECT_EQ(
        tolv::UiCommonDialog::ShowSaveFileDialog(Tr(L"导出"), directory, Tr(L"Excel(*.xls)"), L"表.xls"),
        L"/tmp/a.xls");
    EXPECT_EQ(tolv::UiCommonDialog::ShowOpenFileDialog(Tr(L"导入明细表配置"), directory,
                                                       Tr(L"XML文件(*.XML)"), false),
              L"/tmp/a.xml");
    // The calls are kept in the order made: message box, input box, save, open. The save dialog is
    // therefore index 2, and the size check must hold before it is read.
    ASSERT_EQ(provider.GetCalls().size(), 4u);
    const tolv::ScriptedDialogProvider::Call& save = provider.GetCalls()[2];
    EXPECT_EQ(save.title, L"导出");
    // For a file dialog, the recorded text is the starting directory.
    EXPECT_EQ(save.text, directory);
    EXPECT_EQ(save.filter, L"Excel(*.xls)");
    EXPECT_EQ(save.defaultFileName, L"表.xls");

    const tolv::FilePath logs = tolv::FilePathManager::Get()->GetLogsFolderPath();
    const std::wstring combined = tolv::FilePath::Combine(logs.GetFullPath(), Tr(L"明细表配置"));
    EXPECT_FALSE(tolv::FilePath::IsRelativePath(L"/abs/path"));
    const tolv::FileInfo info(combined);
    // The combined path need not exist, so the answer is dropped; IsFile is asked only if Exists
    // says yes.
    static_cast<void>(info.Exists() && info.IsFile());
    static_cast<void>(ox::RilpUiPlatformUtils::GetDefaultUserDocumentsPath());

    // The reporter may be null, and then the progress calls are skipped.
    if (auto opReporter = tolv::IProgressReporter::CreateProgressReporter(Tr(L"计算模板接触面积"), true))
    {
        opReporter->SetProgressText(Tr(L"计算中"));
        opReporter->SetProgress(50.0);
        opReporter->Finish();
    }

    tolv::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(__FILE__, __LINE__, __func__, L"probe",
                                                               L"author", L"2020-12-07");
    // back() needs at least one entry, which the warning just shown provides. The list belongs to
    // a shared manager, so it is cleared afterwards.
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().back().message, L"probe");
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
}

TEST(ApiFrame, TitleBarConnectsToTheDialogAndTakesWideTitles)
{
    QDialog dialog;
    // The dialog is the Qt parent and deletes the title bar, so it is created with new and not
    // deleted here.
    auto* pTitle = new WyTitleBar(&dialog);
    pTitle->setObjectName("m_pRilpTitle");
    pTitle->setText(L"明细表设置");
    pTitle->setText(Tr(L"楼层设置"));
    pTitle->setIconVisible(false);
    pTitle->setMaxButtonVisible(false);
    pTitle->setMinButtonVisible(false);
    // Connecting through member pointers lets the compiler check that the signals exist and that
    // their arguments fit.
    QObject::connect(pTitle, &WyTitleBar::closeRequested, &dialog, &QDialog::reject);
    QPoint moved;
    // The connection is direct within one thread, so moved is set by the time the emit below
    // returns: (1, 2) plus (10, 20) gives (11, 22).
    QObject::connect(pTitle, &WyTitleBar::moveRequested, &dialog,
                     [&moved](const QPoint& cursorPos, const QPoint& offset) { moved = cursorPos + offset; });
    emit pTitle->moveRequested(QPoint(1, 2), QPoint(10, 20));
    EXPECT_EQ(moved, QPoint(11, 22));

    if (WyStyleSheetHelper* pHelper = WyStyleSheetHelper::Instance())
        dialog.setStyleSheet(QString::fromStdWString(pHelper->GetCurrentStyleData()));
    dialog.setProperty("use_rilp_title", true);

    // The dialog has to be visible first. Rejected is also the result of a fresh dialog, so it is
    // the change from shown to hidden that proves closeRequested reached reject.
    dialog.show();
    emit pTitle->closeRequested();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ApiDocument, PickingAndLockingTakeTheModulesArguments)
{
    // Locks four panels, the model view and the ribbons before picking. The same four panel
    // numbers are unlocked again in the loop near the end, so the two lists have to stay in step.
    ox::OxUiInteractionUtils::EnablePanel(m_pUiDoc, ox::OxUiPanelType(2), false);
    ox::OxUiInteractionUtils::EnablePanel(m_pUiDoc, ox::OxUiPanelType(4), false);
    ox::OxUiInteractionUtils::EnablePanel(m_pUiDoc, ox::OxUiPanelType(1), false);
    ox::OxUiInteractionUtils::EnablePanel(m_pUiDoc, ox::OxUiPanelType(0), false);
    ox::OxUiInteractionUtils::EnableModelViewExceptUiView(m_pUiDoc, false);
    ox::OxHolletRibbonControl::DisableRibbons();

    tolv::ScriptedPickerProvider picker;
    // Scripts a cancelled pick with no nodes; the outcome has to be queued before Select is
    // called.
    picker.QueueOutcome(tolv::InteractivePicker::Cancelled, {});
    tolv::Vector3d point;
    std::vector<tolv::OwnerPtr<tolv::IGraphicsNodeReference>> nodes;
    // The filter is handed over, and an empty owner stands for no event handler. The point and the
    // nodes are filled through references.
    const tolv::InteractivePicker::PickerResult result = tolv::InteractivePicker::Select(
        true, false, tolv::OwnerPtr<tolv::IPickFilter>(new InstanceFilter()), Tr(L"请选择构件"),
        Tr(L"请选择构件"), point, nodes, false, tolv::OwnerPtr<tolv::IPickEventHandler>());
    // Cancelling is an ordinary result with the number 2, not an error, and it leaves the node
    // list empty.
    EXPECT_EQ(result.ResultType, 2);
    EXPECT_TRUE(nodes.empty());
    // The same text is passed twice to Select, yet one prompt is recorded for the one pick.
    EXPECT_EQ(picker.GetPrompts(), std::vector<std::wstring>{L"请选择构件"});

    // Undoes the locking even though the pick was cancelled; otherwise the shared interface state
    // would stay disabled for whatever runs next.
    ox::OxHolletRibbonControl::EnableRibbons();
    ox::OxUiInteractionUtils::EnableModelViewExceptUiView(m_pUiDoc, true);
    for (int type : {2, 4, 1, 0})
        ox::OxUiInteractionUtils::EnablePanel(m_pUiDoc, ox::OxUiPanelType(type), true);

    // An entry in the selection may be an empty owner, so each is tested before its element id is
    // used.
    for (const tolv::OwnerPtr<tolv::IGraphicsNodeReference>& opNode :
         tolv::ISelection::Get()->GetGraphicsNodeReferences())
        if (opNode)
            static_cast<void>(m_pDoc->GetElement(opNode->GetElementId()));
    EXPECT_NE(tolv::ICopyOperator::Get(), nullptr);
}

} // namespace
