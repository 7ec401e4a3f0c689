// Writing a configuration into a template: its parts, its transaction and its failures.
#include "BuiltInCategoryUniIdentities.h"
#include "IDocument.h"
#include "IOxDetailListCategoryParamsManager.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListParamInfoMapManager.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxDetailListCheckBoxStatus.h"
#include "OxDetailListUtil.h"
#include "OxUiTable.h"
#include "StrovinCategoryUniIdentities.h"
#include "TemplateBuilderTestSupport.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace templatebuildertest;
using interactiontest::DefinitionUid;
using ox::OxDetailListCategoryInfo;
using ox::OxDetailListTemplateBuilder;
using Types = ox::OxDetailListValueStorageTypes;
using C = tolv::BuiltInCategoryUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using Names = std::vector<std::wstring>;

namespace
{

// The definition uid is derived from the name alone, so 体积 of walls and 体积 of link beams share one
// definition, and a test can work out the expected uid with DefinitionUid(name).
ox::OxDetailListParamInfo Described(const std::wstring& name, int valueType)
{
    return ox::OxDetailListParamInfo(name, valueType, DefinitionUid(name), false, false, L"");
}

// Works with a catalogue of two categories that share 体积 and differ in their second parameter: 厚度
// exists for walls only, 长度 for link beams only. Tests can therefore choose a column that one of
// the categories lacks.
class TemplateBuilderTest : public ::testing::Test
{
protected:
    TemplateBuilderTest()
    {
        // A link beam is described by two uids, its top category BICU_BEAM and its own
        // BICU_LINK_BEAM. The wall has one uid, which serves as both.
        m_catalogue.AddGroup(L"主体结构", {OxDetailListCategoryInfo(C::BICU_WALL),
                                           OxDetailListCategoryInfo(C::BICU_BEAM, S::BICU_LINK_BEAM)});
        m_catalogue.SetParams(C::BICU_WALL,
                              {Described(L"体积", Types::Double), Described(L"厚度", Types::Double)});
        // Parameters are filed under the category's own uid, so those of link beams belong to
        // BICU_LINK_BEAM and not to BICU_BEAM.
        m_catalogue.SetParams(S::BICU_LINK_BEAM,
                              {Described(L"体积", Types::Double), Described(L"长度", Types::Double)});
        m_doc.Activate();
    }

    // A wall and link-beam list: columns 类别, 厚度, 体积 (summed), 数量, subtotals by 类别.
    std::unique_ptr<OxDetailListTemplateBuilder> ConfiguredBuilder()
    {
        // The configuration lives in the builder alone until UpdateTemplate() is called; tests
        // rely on this when they take a snapshot of the document after calling this method.
        std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = NewBuilder(m_doc.Get());
        opBuilder->SetName(L"墙梁明细表");
        SetCategories(*opBuilder, L"主体结构",
                      {OxDetailListCategoryInfo(C::BICU_WALL),
                       OxDetailListCategoryInfo(C::BICU_BEAM, S::BICU_LINK_BEAM)});
        // The values are, in order: columns, summed columns, subtotal columns, merge same lines,
        // display total lines.
        SetColumns(*opBuilder,
                   {{L"序号", L"类别", L"厚度", L"体积", L"数量"}, {L"体积"}, {L"类别"}, true, true});
        // The flag does not drop columns from the stored choice: 厚度, which link beams lack, still
        // reaches the template.
        opBuilder->GetCategoryAndParamBuilder()->SetOnlyDisplaySameParams(true);
        return opBuilder;
    }

    // Declared first, so it is built before the document and destroyed after it.
    interactiontest::FakeCatalogue m_catalogue;
    interactiontest::OpenDocument m_doc;
    WarningLog m_warnings;
};

TEST_F(TemplateBuilderTest, ANewConfigurationIsNamedFreelyAndCreatesNothingUntilWritten)
{
    std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = NewBuilder(m_doc.Get());
    // The expected name comes from the same helper, so the test depends neither on the translation
    // nor on how the helper keeps names apart.
    EXPECT_EQ(opBuilder->GetName(),
              ox::OxDetailListUtil::GetAvailableTableName(m_doc.Get(), ox::OxUiTableTr(L"未命名明细表")));
    // An invalid template id means that nothing has been created yet; the first successful
    // UpdateTemplate() replaces it.
    EXPECT_EQ(opBuilder->GetDetailListTemplateId(), tolv::ElementId::InvalidID);
    EXPECT_EQ(opBuilder->GetDetailListTableId(), tolv::ElementId::InvalidID);
    EXPECT_EQ(TemplateCount(m_doc.Get()), 0u);

    // Every list can show the pseudo-parameters.
    const auto& registry =
        ox::OxDetailListParamInfoMapManager::Get()->GetNameToParamInfoMap(m_doc.Get()->GetRuntimeId());
    // Nothing has been written at this point, so the entries have to be there before the first
    // UpdateTemplate(). The number beside each name is the cell value type expected for it.
    for (const auto& pseudo : std::vector<std::pair<std::wstring, int>>{{L"序号", 4},
                                                                        {L"数量", 2},
                                                                        {L"类别", 4},
                                                                        {L"二级类别", 4},
                                                                        {L"族名称", 4},
                                                                        {L"类型名称", 4},
                                                                        {L"流水段", 4}})
    {
        const auto found = registry.find(pseudo.first);
        ASSERT_NE(found, registry.end());
        EXPECT_EQ(found->second.GetCellValueType(), pseudo.second);
        // No definition stands behind a pseudo-parameter, so its uid is invalid, unlike that of
        // the catalogue's parameters.
        EXPECT_FALSE(found->second.GetParameterUid().IsValid());
    }
    EXPECT_TRUE(m_warnings.Messages().empty());
}

TEST_F(TemplateBuilderTest, EveryPartOfTheConfigurationReachesTheTemplate)
{
    std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = ConfiguredBuilder();
    // The builder's id is still invalid here, so this call creates the template and then keeps its
    // id for the lookup below.
    ASSERT_TRUE(opBuilder->UpdateTemplate());
    const ox::IOxDetailListTemplate* pTemplate =
        FindTemplate(m_doc.Get(), opBuilder->GetDetailListTemplateId());
    ASSERT_NE(pTemplate, nullptr);
    EXPECT_EQ(pTemplate->GetName(), L"墙梁明细表");
    EXPECT_EQ(pTemplate->GetTemplateType(), 2);
    EXPECT_EQ(pTemplate->GetTemplateState(), 2);
    // Categories are stored under their own uid. BICU_BEAM appears only as the top category in the
    // parameters checked below.
    EXPECT_EQ(pTemplate->GetCategoryUids(),
              (std::vector<tolv::UniIdentity>{C::BICU_WALL, S::BICU_LINK_BEAM}));

    // Every category gets every chosen column but the general fields; one it lacks has no type.
    std::vector<ox::OxDetailListTemplateParameter> expected;
    // Entries run category by category and, within one, in column order: three for walls, then
    // three for link beams. Comparing the vectors checks this order too.
    for (const auto& category :
         {std::make_pair(C::BICU_WALL, C::BICU_WALL), std::make_pair(C::BICU_BEAM, S::BICU_LINK_BEAM)})
    {
        const bool isWall = category.second == C::BICU_WALL;
        // The general fields left out are 类别 and 数量; 序号 stays in although no category offers it.
        for (const std::wstring& name : Names{L"序号", L"厚度", L"体积"})
        {
            ox::OxDetailListTemplateParameter parameter;
            parameter.kind = ox::OxDetailListTemplateParameter::Category;
            parameter.topCategoryUid = category.first;
            parameter.categoryUid = category.second;
            parameter.name = name;
            // 体积 is offered by both categories, 厚度 by walls only. So 厚度 of link beams and 序号 of
            // both keep an entry, but with Types::None and an invalid uid.
            const bool offered = name == L"体积" || (name == L"厚度" && isWall);
            parameter.valueType = offered ? Types::Double : Types::None;
            parameter.definitionUid = offered ? DefinitionUid(name) : tolv::UniIdentity::InvalidUid;
            expected.push_back(parameter);
        }
    }
    EXPECT_EQ(pTemplate->GetParameters(), expected);

    // Group-by: the columns but "序号" and the summed; "数量" unsummed is one of them.
    EXPECT_EQ(pTemplate->GetGroupParameters(), (Names{L"类别", L"厚度", L"数量"}));
    EXPECT_EQ(pTemplate->GetTotalParameters(), Names{L"类别"});
    ASSERT_NE(pTemplate->GetCheckBoxStatus(), nullptr);
    EXPECT_TRUE(pTemplate->GetCheckBoxStatus()->IsOnlyDisplaySameParams());
    EXPECT_TRUE(pTemplate->GetCheckBoxStatus()->IsMergeSameLines());
    EXPECT_TRUE(pTemplate->GetCheckBoxStatus()->IsDisplayTotalLines());
    // ConfiguredBuilder() chooses no scope, so this pins the default.
    EXPECT_EQ(pTemplate->GetStatisticalScopeType(), ox::OxDetailListStatisticalScopeType::Project);
}

TEST_F(TemplateBuilderTest, AStoredTemplateReadsBackIntoAnEditingBuilder)
{
    std::unique_ptr<OxDetailListTemplateBuilder> opWriter = ConfiguredBuilder();
    // 数量 before 体积 is the reverse of the column order; the template does not keep this order, as
    // the sums read back below show.
    opWriter->GetSelectedParamBuilder()->GetSumWords() = {L"数量", L"体积"};
    opWriter->GetStatisticalScopeBuilder()->SetStatisticalScopeType(
        ox::OxDetailListStatisticalScopeType::Floor);
    // Unlike the sums, the storeys come back in the order chosen here, 2F before 1F.
    opWriter->GetStatisticalScopeBuilder()->GetFloorSettingBuilder()->GetSelectedFloors() = {L"2F", L"1F"};
    ASSERT_TRUE(opWriter->UpdateTemplate());
    // A summed "数量" is no group-by column.
    EXPECT_EQ(FindTemplate(m_doc.Get(), opWriter->GetDetailListTemplateId())->GetGroupParameters(),
              (Names{L"类别", L"厚度"}));

    // The second builder gets only the document and the template id, so whatever it reports below
    // was read from the stored template.
    std::unique_ptr<OxDetailListTemplateBuilder> opEdited =
        EditBuilder(m_doc.Get(), opWriter->GetDetailListTemplateId());
    EXPECT_EQ(opEdited->GetName(), L"墙梁明细表");
    EXPECT_EQ(opEdited->GetDetailListTemplateId(), opWriter->GetDetailListTemplateId());
    ox::OxDetailListSelectedParamBuilder* pSelected = opEdited->GetSelectedParamBuilder();
    // 类别 and 数量 have no entry among the template's category parameters, so the column list cannot
    // be read back from those alone.
    EXPECT_EQ(pSelected->GetSelectedParams(), (Names{L"序号", L"类别", L"厚度", L"体积", L"数量"}));
    // Sums come back in column order.
    EXPECT_EQ(pSelected->GetSumWords(), (Names{L"体积", L"数量"}));
    EXPECT_EQ(pSelected->GetTotalWords(), Names{L"类别"});
    EXPECT_TRUE(pSelected->IsMergeSameLines());
    EXPECT_TRUE(pSelected->IsDisplayTotalLines());
    EXPECT_TRUE(opEdited->GetCategoryAndParamBuilder()->IsOnlyDisplaySameParams());
    EXPECT_EQ(opEdited->GetCategoryAndParamBuilder()->GetSelectedCategoryUids(),
              (std::vector<tolv::UniIdentity>{C::BICU_WALL, S::BICU_LINK_BEAM}));
    EXPECT_EQ(opEdited->GetStatisticalScopeBuilder()->GetStatisticalScopeType(),
              ox::OxDetailListStatisticalScopeType::Floor);
    EXPECT_EQ(opEdited->GetStatisticalScopeBuilder()->GetFloorSettingBuilder()->GetSelectedFloors(),
              (Names{L"2F", L"1F"}));
}

TEST_F(TemplateBuilderTest, ACategoryChosenInTwoGroupsIsWrittenOnce)
{
    std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = ConfiguredBuilder();
    // Choosing from another group adds to the earlier choice instead of replacing it: the link
    // beams of 主体结构 are still written.
    SetCategories(*opBuilder, L"门窗", {OxDetailListCategoryInfo(C::BICU_WALL)});
    ASSERT_TRUE(opBuilder->UpdateTemplate());
    const ox::IOxDetailListTemplate* pTemplate =
        FindTemplate(m_doc.Get(), opBuilder->GetDetailListTemplateId());
    EXPECT_EQ(pTemplate->GetCategoryUids(),
              (std::vector<tolv::UniIdentity>{C::BICU_WALL, S::BICU_LINK_BEAM}));
    // 序号, 厚度 and 体积 of each category.
    EXPECT_EQ(pTemplate->GetParameters().size(), 6u);
}

// Each flag is written to its own place and read back from it.
TEST_F(TemplateBuilderTest, EachFlagOfTheCheckBoxStatusTravelsAlone)
{
    struct Case
    {
        const char* name;
        bool onlyCommon;
        bool merge;
        bool totalRow;
    };
    // Each case sets exactly one flag, so a flag stored in or read from another's place shows up
    // as a mismatch.
    const Case cases[] = {{"only common", true, false, false},
                          {"merge same lines", false, true, false},
                          {"display total lines", false, false, true}};
    for (const Case& c : cases)
    {
        // All cases run in one test, so the trace is what names the failing one.
        SCOPED_TRACE(c.name);
        // A new builder has no template id yet, so each pass creates a template of its own and
        // looks it up by id.
        std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = ConfiguredBuilder();
        // No subtotal: reading back would set the total-row flag from it.
        SetColumns(*opBuilder, {{L"类别", L"体积"}, {L"体积"}, {}, c.merge, c.totalRow});
        opBuilder->GetCategoryAndParamBuilder()->SetOnlyDisplaySameParams(c.onlyCommon);
        ASSERT_TRUE(opBuilder->UpdateTemplate());
        const ox::OxDetailListCheckBoxStatus* pStatus =
            FindTemplate(m_doc.Get(), opBuilder->GetDetailListTemplateId())->GetCheckBoxStatus();
        ASSERT_NE(pStatus, nullptr);
        EXPECT_EQ(pStatus->IsOnlyDisplaySameParams(), c.onlyCommon);
        EXPECT_EQ(pStatus->IsMergeSameLines(), c.merge);
        EXPECT_EQ(pStatus->IsDisplayTotalLines(), c.totalRow);

        std::unique_ptr<OxDetailListTemplateBuilder> opEdited =
            EditBuilder(m_doc.Get(), opBuilder->GetDetailListTemplateId());
        EXPECT_EQ(opEdited->GetCategoryAndParamBuilder()->IsOnlyDisplaySameParams(), c.onlyCommon);
        EXPECT_EQ(opEdited->GetSelectedParamBuilder()->IsMergeSameLines(), c.merge);
        EXPECT_EQ(opEdited->GetSelectedParamBuilder()->IsDisplayTotalLines(), c.totalRow);
    }
}

TEST_F(TemplateBuilderTest, TwoWritesOfOneBuilderRewriteOneTemplate)
{
    std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = ConfiguredBuilder();
    ASSERT_TRUE(opBuilder->UpdateTemplate());
    const tolv::ElementId templateId = opBuilder->GetDetailListTemplateId();
    // Fewer columns and no subtotals than in the first write, so anything left over from it shows
    // in the checks below.
    SetColumns(*opBuilder, {{L"类别", L"体积"}, {L"体积"}, {}, false, false});
    opBuilder->SetName(L"改名");
    ASSERT_TRUE(opBuilder->UpdateTemplate());

    EXPECT_EQ(opBuilder->GetDetailListTemplateId(), templateId);
    EXPECT_EQ(TemplateCount(m_doc.Get()), 1u);
    const ox::IOxDetailListTemplate* pTemplate = FindTemplate(m_doc.Get(), templateId);
    EXPECT_EQ(pTemplate->GetName(), L"改名");
    // One body cell for each column, 类别 and 体积; the first write had five columns.
    EXPECT_EQ(pTemplate->GetBodyCellCount(), 2);
    EXPECT_TRUE(pTemplate->GetTotalParameters().empty());
    EXPECT_TRUE(pTemplate->GetTotalCellInfos().empty());
    // 体积 once for walls and once for link beams. 类别 is a general field and gets no entry. The
    // first write left 6.
    EXPECT_EQ(pTemplate->GetParameters().size(), 2u);
}

TEST_F(TemplateBuilderTest, TheNameOfTheListBeingEditedStaysValid)
{
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(m_doc.Get(), L"表", true);
        // Committed before the builder is asked, so this name is already taken in the document.
        ox::IOxDetailListTable::Create(m_doc.Get())->SetName(L"其他明细表");
        opTransaction->Commit();
    }
    std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = ConfiguredBuilder();
    // Before its template exists every name is the data library's to judge.
    std::wstring message;
    EXPECT_FALSE(opBuilder->IsDetailListNameValid(L"其他明细表", message));
    EXPECT_FALSE(message.empty());
    ASSERT_TRUE(opBuilder->UpdateTemplate());
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(m_doc.Get(), L"表", true);
        ox::IOxDetailListTable* pTable = ox::IOxDetailListTable::Create(m_doc.Get());
        pTable->SetName(L"墙梁明细表");
        // Ties the table to the builder's template, so the name 墙梁明细表 is now taken by the very
        // list being edited and must not count as a clash.
        pTable->SetTemplateId(opBuilder->GetDetailListTemplateId());
        opTransaction->Commit();
    }

    // A marker value: a valid name must leave the message as it is, an invalid one must overwrite
    // it.
    message = L"untouched";
    EXPECT_TRUE(opBuilder->IsDetailListNameValid(L"墙梁明细表", message));
    EXPECT_EQ(message, L"untouched");
    EXPECT_FALSE(opBuilder->IsDetailListNameValid(L"其他明细表", message));
    EXPECT_NE(message, L"untouched");
}

TEST_F(TemplateBuilderTest, TheTemplateGoesToTheBuildersDocumentWhateverIsCurrent)
{
    std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = ConfiguredBuilder();
    interactiontest::OpenDocument other;
    // Another document becomes current between configuring and writing. If the write went to the
    // current document, the two counts below would be swapped.
    other.Activate();
    ASSERT_TRUE(opBuilder->UpdateTemplate());
    EXPECT_EQ(TemplateCount(m_doc.Get()), 1u);
    EXPECT_EQ(TemplateCount(other.Get()), 0u);
    EXPECT_NE(FindTemplate(m_doc.Get(), opBuilder->GetDetailListTemplateId()), nullptr);
}

TEST_F(TemplateBuilderTest, AnotherKindHasNoSubBuildersAndWritesNothing)
{
    // Made directly rather than through NewBuilder(), with 1 as its kind. Such a builder has no
    // selected-parameter builder, so a caller has to check that getter for null.
    OxDetailListTemplateBuilder builder(m_doc.Get(), 1, 0, tolv::ElementId::InvalidID,
                                        tolv::ElementId::InvalidID);
    EXPECT_EQ(builder.GetSelectedParamBuilder(), nullptr);
    EXPECT_TRUE(builder.GetName().empty());
    EXPECT_FALSE(builder.UpdateTemplate());
    // -1 means that there is no such column, and it is also the answer when there is no
    // sub-builder to ask.
    EXPECT_EQ(builder.GetParamCellColIndex(L"体积"), -1);
    EXPECT_EQ(TemplateCount(m_doc.Get()), 0u);
    // Two messages in all for construction and the calls above, so not every call on such a
    // builder logs one.
    EXPECT_EQ(m_warnings.Messages().size(), 2u);
}

TEST_F(TemplateBuilderTest, EditingWithAnInvalidIdLoadsNothingAndWritesANewTemplate)
{
    std::unique_ptr<OxDetailListTemplateBuilder> opBuilder =
        EditBuilder(m_doc.Get(), tolv::ElementId::InvalidID);
    // An editing builder that could load nothing has an empty name; the default name is given to
    // new configurations only.
    EXPECT_TRUE(opBuilder->GetName().empty());
    EXPECT_TRUE(opBuilder->GetSelectedParamBuilder()->GetSelectedParams().empty());
    opBuilder->SetName(L"新名");
    // An invalid id makes the write create a template in edit mode too. An id whose element is
    // gone makes it fail instead, as the next test shows.
    ASSERT_TRUE(opBuilder->UpdateTemplate());
    EXPECT_EQ(FindTemplate(m_doc.Get(), opBuilder->GetDetailListTemplateId())->GetName(), L"新名");
}

TEST_F(TemplateBuilderTest, AStaleTemplateIdWritesNothingAndRollsBack)
{
    std::unique_ptr<OxDetailListTemplateBuilder> opWriter = ConfiguredBuilder();
    ASSERT_TRUE(opWriter->UpdateTemplate());
    // Kept while its element is deleted below, which leaves a well-formed id that leads nowhere.
    const tolv::ElementId staleId = opWriter->GetDetailListTemplateId();
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(m_doc.Get(), L"删除", true);
        m_doc.Get()->DeleteElement(staleId, 0);
        opTransaction->Commit();
    }
    std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = EditBuilder(m_doc.Get(), staleId);
    EXPECT_TRUE(opBuilder->GetName().empty());
    // Takes the document's state as one JSON value, so a single comparison after the write covers
    // what the snapshot records.
    const Json::Value before = Snapshot(m_doc.Get());
    EXPECT_FALSE(opBuilder->UpdateTemplate());
    EXPECT_EQ(Snapshot(m_doc.Get()), before);
    // The stale id must stay. An invalid id here would turn the next write into one that creates a
    // new template.
    EXPECT_EQ(opBuilder->GetDetailListTemplateId(), staleId);
    // A failed write must not leave a transaction open behind it.
    EXPECT_FALSE(tolv::IUserTransaction::IsInUserTransaction(m_doc.Get(), nullptr));
}

// The write steps that can fail once the template is found, or before.
enum class Failure
{
    // Brought about by making the document read-only, so the write cannot open its transaction.
    NoTransaction,
    // Brought about by taking the installed catalogue away. The write gets further here: a new
    // template already exists when it fails, so it has something to roll back.
    NoCatalogue
};

struct WriteFailureCase
{
    const char* what;
    Failure failure;
    // True if a successful write goes before the failing one, so that the failure meets a stored
    // template instead of an invalid id.
    bool existingTemplate;
};

class WriteFailureTest : public TemplateBuilderTest, public ::testing::WithParamInterface<WriteFailureCase>
{
};

TEST_P(WriteFailureTest, LeavesTheDocumentAsItWas)
{
    std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = ConfiguredBuilder();
    if (GetParam().existingTemplate)
    {
        ASSERT_TRUE(opBuilder->UpdateTemplate());
    }
    // Invalid in the new cases, the stored template's id in the existing ones; in both the failed
    // write must leave the builder with this value.
    const tolv::ElementId templateId = opBuilder->GetDetailListTemplateId();
    // Columns and name now differ from what an earlier write stored, so a half-done write cannot
    // pass for the state before it.
    SetColumns(*opBuilder, {{L"体积"}, {}, {}, false, false});
    opBuilder->SetName(L"写到一半");
    const Json::Value before = Snapshot(m_doc.Get());

    // Receives the catalogue that Install(nullptr) hands back, so that it can be installed again.
    // It stays null in the read-only cases and is not passed on there.
    ox::IOxDetailListCategoryParamsManager* pCatalogue = nullptr;
    if (GetParam().failure == Failure::NoTransaction)
        m_doc.Get()->SetReadOnly(true);
    else
        pCatalogue = ox::IOxDetailListCategoryParamsManager::Install(nullptr);
    // Drops the messages of the preparation, so the check for warnings sees only those of the
    // failing write.
    WarningLog::Clear();
    EXPECT_FALSE(opBuilder->UpdateTemplate());
    EXPECT_FALSE(m_warnings.Messages().empty());
    // The conditions are restored before anything else is checked. The checks just above are
    // EXPECT ones, which do not leave the test, so a failure there cannot skip this step and leave
    // the catalogue uninstalled for later tests.
    if (GetParam().failure == Failure::NoTransaction)
        m_doc.Get()->SetReadOnly(false);
    else
        ox::IOxDetailListCategoryParamsManager::Install(pCatalogue);

    EXPECT_EQ(Snapshot(m_doc.Get()), before);
    // A template created by the failed write is gone, and so is its id.
    EXPECT_EQ(opBuilder->GetDetailListTemplateId(), templateId);
    EXPECT_EQ(TemplateCount(m_doc.Get()), GetParam().existingTemplate ? 1u : 0u);
    // The next write succeeds.
    ASSERT_TRUE(opBuilder->UpdateTemplate());
    // The builder keeps its configuration through the failure, so calling UpdateTemplate() again
    // is enough to write the new name.
    EXPECT_EQ(FindTemplate(m_doc.Get(), opBuilder->GetDetailListTemplateId())->GetName(), L"写到一半");
    // One template either way: the retry rewrites the existing one or creates the first.
    EXPECT_EQ(TemplateCount(m_doc.Get()), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WriteFailureTest,
    ::testing::Values(WriteFailureCase{"no transaction, new", Failure::NoTransaction, false},
                      WriteFailureCase{"no transaction, existing", Failure::NoTransaction, true},
                      WriteFailureCase{"no catalogue, new", Failure::NoCatalogue, false},
                      WriteFailureCase{"no catalogue, existing", Failure::NoCatalogue, true}),
    [](const ::testing::TestParamInfo<WriteFailureCase>& info)
    {
        // gtest accepts only letters, digits and underscores in these names, so they are put
        // together from the fields, as in NoCatalogueExisting, and not taken from the description
        // with its spaces and commas.
        return std::string(info.param.failure == Failure::NoTransaction ? "NoTransaction" : "NoCatalogue") +
               (info.param.existingTemplate ? "Existing" : "New");
    });

TEST_F(TemplateBuilderTest, InsideACallersTransactionTheCallerDecides)
{
    std::unique_ptr<OxDetailListTemplateBuilder> opBuilder = ConfiguredBuilder();
    const Json::Value before = Snapshot(m_doc.Get());
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(m_doc.Get(), L"外层", true);
        ox::IOxDetailListCategoryParamsManager* pCatalogue =
            ox::IOxDetailListCategoryParamsManager::Install(nullptr);
        // Without a catalogue the write fails after it has created the template. The transaction
        // belongs to the caller, so the builder does not roll it back.
        EXPECT_FALSE(opBuilder->UpdateTemplate());
        ox::IOxDetailListCategoryParamsManager::Install(pCatalogue);
        // The caller's transaction stays open and the template it holds keeps its id.
        EXPECT_TRUE(tolv::IUserTransaction::IsInUserTransaction(m_doc.Get(), nullptr));
        // When the builder opens the transaction itself, a failure gives the id its former value.
        // Here the element exists until the caller ends the transaction, so the id still leads to
        // it.
        EXPECT_NE(opBuilder->GetDetailListTemplateId(), tolv::ElementId::InvalidID);
    }
    // The block ended without a Commit(), so destroying the transaction rolled back the template
    // created inside it.
    EXPECT_EQ(Snapshot(m_doc.Get()), before);

    // A fresh builder, because the first one received its id inside the transaction that was
    // rolled back.
    std::unique_ptr<OxDetailListTemplateBuilder> opSecond = ConfiguredBuilder();
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(m_doc.Get(), L"外层", true);
    EXPECT_TRUE(opSecond->UpdateTemplate());
    // The write succeeded inside the open transaction and left the commit to the caller, which
    // follows on the next line.
    EXPECT_FALSE(opTransaction->IsCommitted());
    EXPECT_TRUE(opTransaction->Commit());
    EXPECT_NE(FindTemplate(m_doc.Get(), opSecond->GetDetailListTemplateId()), nullptr);
}

} // namespace
