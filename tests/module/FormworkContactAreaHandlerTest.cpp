/*
 * Checks the handler that fills in the formwork contact area of concrete elements just before a
 * detail list is updated. The fixture builds a document, a template with chosen fields and the
 * event arguments; RaisePreUpdate then calls the handler inside a transaction. Results are read
 * from three places: the parameter on each element, the warning log and the progress records. The
 * handler is expected to work only if the template has the field, and to reach elements through
 * both the ids and the categories in the arguments.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterDefinitions.h"
#include "BuiltInParameterUniIdentities.h"
#include "Constants.h"
#include "IDocument.h"
#include "IInstance.h"
#include "IOxDetailListPreUpdateEventArgs.h"
#include "IOxDetailListTemplate.h"
#include "IParameterDefinition.h"
#include "IUserTransaction.h"
#include "ModuleTestDocument.h"
#include "OxFormworkContactAreaHandler.h"
#include "RecordingProgressProvider.h"
#include "StrovinCategoryUniIdentities.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

namespace
{

using T = tolv::BuiltInCategoryUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using P = ox::BuiltInParameterUniIdentities;

const std::wstring ZeroAreaWarning = L"接触面积为零，是否没有一键处理，删除微小构件？";

tolv::UniIdentity FormworkUid()
{
    return GetParamDef_FormworkContactAreaBuiltInParameter()->GetUid();
}

// Returns its public fields, so a test can change the document, ids, categories or template
// between two calls to the handler.
class PreUpdateArgs : public ox::IOxDetailListPreUpdateEventArgs
{
public:
    tolv::IDocument* GetDocument() const override { return pDocument; }
    const std::vector<tolv::ElementId>& GetElementIds() const override { return ids; }
    const std::vector<tolv::UniIdentity>& GetCategoryUids() const override { return categoryUids; }
    tolv::ElementId GetTemplateId() const override { return templateId; }

    tolv::IDocument* pDocument = nullptr;
    std::vector<tolv::ElementId> ids;
    std::vector<tolv::UniIdentity> categoryUids;
    // Stays invalid until UseFields sets it, which the test of missing arguments relies on.
    tolv::ElementId templateId = tolv::ElementId::InvalidID;
};

// A document with a detail list whose template shows the given fields, and a pre-update
// event about it, raised inside a transaction as a table update does.
class FormworkContactArea : public ::testing::Test
{
protected:
    // Each call adds a further detail list and points the arguments at its template; earlier lists
    // stay in the document but are no longer the subject of the event.
    void UseFields(const std::vector<std::wstring>& fieldNames)
    {
        const ModuleTestDocument::DetailList list = m_document.AddDetailList(L"模板");
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(m_document.Get(), L"字段", true);
        for (const std::wstring& name : fieldNames)
            list.pTemplate->AddParameter(name, 3, tolv::UniIdentity::InvalidUid);
        opTransaction->Commit();
        m_args.pDocument = m_document.Get();
        m_args.templateId = list.pTemplate->GetElementId();
    }

    // A slab whose contact area is its own area; it carries the parameter, valued 7.
    tolv::IInstance* AddSlab(double area, const tolv::UniIdentity& categoryUid = T::BICU_STRUCTURE_FLOOR)
    {
        tolv::IInstance* pSlab = m_document.AddInstance(categoryUid, L"楼板");
        ModuleTestDocument::SetDouble(pSlab, P::PARAM_AREA, L"面积", area);
        // The tests use no area that would round to 7, so a 7 found afterwards means that the
        // handler wrote nothing.
        ModuleTestDocument::SetDouble(pSlab, FormworkUid(), L"模板接触面积", 7);
        return pSlab;
    }

    void RaisePreUpdate()
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(m_document.Get(), L"更新明细表", true);
        // Drops what building the document logged, so the tests see messages from the handler call
        // onwards.
        WarningLog::Clear();
        m_handler.OnPreUpdate(&m_args);
        opTransaction->Commit();
    }

    ModuleTestDocument m_document;
    PreUpdateArgs m_args;
    ox::OxFormworkContactAreaHandler m_handler;
    // It is not passed to the handler, yet the handler's progress shows up in its records, so it
    // has to exist while the handler runs.
    tolv::RecordingProgressProvider m_progress;
};

TEST_F(FormworkContactArea, StoresTheNearestWholeNumberAndKeepsTheValueOfAZeroArea)
{
    UseFields({L"名称", L"模板接触面积"});
    // Halves go up: 12.5 becomes 13 while 12.49 becomes 12. An area equal to DOUBLE_EPS still
    // counts as zero, so that slab keeps its 7 and causes the one warning.
    tolv::IInstance* pHalf = AddSlab(12.5);
    tolv::IInstance* pBelowHalf = AddSlab(12.49);
    tolv::IInstance* pTolerance = AddSlab(tolv::Constants::DOUBLE_EPS);
    m_args.ids = {pHalf->GetElementId(), pBelowHalf->GetElementId(), pTolerance->GetElementId()};

    RaisePreUpdate();

    EXPECT_EQ(ModuleTestDocument::GetDouble(pHalf, FormworkUid()), 13);
    EXPECT_EQ(ModuleTestDocument::GetDouble(pBelowHalf, FormworkUid()), 12);
    EXPECT_EQ(ModuleTestDocument::GetDouble(pTolerance, FormworkUid()), 7);
    EXPECT_EQ(WarningLog::Messages(), std::vector<std::wstring>{ZeroAreaWarning});
    ASSERT_EQ(m_progress.GetRecords().size(), 1u);
    const tolv::RecordingProgressProvider::Record record = m_progress.GetRecords().front();
    EXPECT_EQ(record.title, L"模板接触面积计算");
    EXPECT_EQ(record.texts, std::vector<std::wstring>{L"模板接触面积计算..."});
    // With three elements the value before each one is done * 100 / 3 in whole numbers, giving 0,
    // 33 and 66; the 100 follows at the end.
    EXPECT_EQ(record.values, (std::vector<double>{0, 33, 66, 100}));
    EXPECT_TRUE(record.finished);
}

TEST_F(FormworkContactArea, ComputesNothingForATemplateWithoutTheExactField)
{
    // The second name differs from the real field only by a trailing space, so the field has to
    // match exactly.
    for (const std::vector<std::wstring>& fields :
         {std::vector<std::wstring>{L"名称"}, std::vector<std::wstring>{L"模板接触面积 "}})
    {
        UseFields(fields);
        tolv::IInstance* pSlab = AddSlab(12.5);
        m_args.ids = {pSlab->GetElementId()};
        RaisePreUpdate();
        EXPECT_EQ(ModuleTestDocument::GetDouble(pSlab, FormworkUid()), 7);
    }
    EXPECT_TRUE(m_progress.GetRecords().empty());
    EXPECT_TRUE(WarningLog::Messages().empty());
}

TEST_F(FormworkContactArea, ReachesEachConcreteElementOnceByIdOrCategory)
{
    UseFields({L"模板接触面积"});
    tolv::IInstance* pByIdAndCategory = AddSlab(4);
    tolv::IInstance* pByCategory = AddSlab(5);
    tolv::IInstance* pDoor = AddSlab(6, T::BICU_NEW_DOOR);
    // Has an area but no contact area parameter: it takes a progress step, gets no value and
    // causes no warning.
    tolv::IInstance* pWithoutParameter = m_document.AddInstance(T::BICU_STRUCTURE_FLOOR, L"无参数楼板");
    ModuleTestDocument::SetDouble(pWithoutParameter, P::PARAM_AREA, L"面积", 9);
    // The first slab is named by its id and also falls under the category below. The door is named
    // by its id, but is not a concrete element and must keep its 7.
    m_args.ids = {pByIdAndCategory->GetElementId(), pDoor->GetElementId()};
    m_args.categoryUids = {T::BICU_STRUCTURE_FLOOR};

    RaisePreUpdate();

    EXPECT_EQ(ModuleTestDocument::GetDouble(pByIdAndCategory, FormworkUid()), 4);
    EXPECT_EQ(ModuleTestDocument::GetDouble(pByCategory, FormworkUid()), 5);
    EXPECT_EQ(ModuleTestDocument::GetDouble(pDoor, FormworkUid()), 7);
    EXPECT_TRUE(WarningLog::Messages().empty());
    ASSERT_EQ(m_progress.GetRecords().size(), 1u);
    // Three slabs, the door left out: one progress step per element reached.
    EXPECT_EQ(m_progress.GetRecords().front().values, (std::vector<double>{0, 33, 66, 100}));
}

TEST_F(FormworkContactArea, ProgressAdvancesWithTheShareDoneAndReachesAHundredOnLargeModels)
{
    UseFields({L"模板接触面积"});
    m_args.categoryUids = {S::BICU_CUSHION};
    // More elements than percent steps, so neighbouring values can repeat: with 150 elements the
    // first four are 0, 0, 1 and 2.
    const int count = 150;
    for (int i = 0; i < count; ++i)
        AddSlab(1, S::BICU_CUSHION);

    RaisePreUpdate();

    ASSERT_EQ(m_progress.GetRecords().size(), 1u);
    const tolv::RecordingProgressProvider::Record record = m_progress.GetRecords().front();
    std::vector<double> expected;
    // Whole-number division, as in 75 * 100 / 150 = 50. The last pass gives 149 * 100 / 150 = 99,
    // so the closing 100 is added separately.
    for (int done = 0; done < count; ++done)
        expected.push_back(done * 100 / count);
    expected.push_back(100);
    EXPECT_EQ(record.values, expected);
    EXPECT_EQ(record.values[75], 50);
    EXPECT_TRUE(record.finished);
}

TEST_F(FormworkContactArea, MissingArgumentsDocumentOrTemplateAreWarnedAbout)
{
    // Calls the handler directly, because RaisePreUpdate would clear the log each time. The three
    // calls lack the arguments, then the document, then a valid template; the count below is the
    // total over all three.
    WarningLog::Clear();
    m_handler.OnPreUpdate(nullptr);
    m_handler.OnPreUpdate(&m_args);
    m_args.pDocument = m_document.Get();
    m_handler.OnPreUpdate(&m_args);
    EXPECT_EQ(WarningLog::Messages().size(), 4u);
    EXPECT_TRUE(m_progress.GetRecords().empty());
}

} // namespace
