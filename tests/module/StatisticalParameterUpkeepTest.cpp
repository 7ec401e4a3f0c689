// The document-event handler and the element-change upkeep of statistical parameters.

#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "Event/OxDetailListDocumentEventHandler.h"
#include "Event/OxDetailListElementsChangeEventHandler.h"
#include "IDocument.h"
#include "IDocumentEvent.h"
#include "IDocumentEventArgs.h"
#include "IDocumentManager.h"
#include "IElementParameters.h"
#include "IEndOfTransactionProcessor.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "IParameter.h"
#include "IParameterGroupsFilter.h"
#include "IUserTransaction.h"
#include "ModuleTestDocument.h"
#include "OxParameterGroupsFilter.h"
#include "OxStatisticalParametersUtils.h"
#include "OxStatisticalTypeUtil.h"
#include "Platform.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

namespace
{

using T = tolv::BuiltInCategoryUniIdentities;
using P = ox::BuiltInParameterUniIdentities;

// Arguments a test fills in itself, so an event of a chosen type can be raised for a document
// without really saving, opening or closing it. The document pointer is only borrowed: the
// document has to outlive the arguments, which holds here because they are built on the stack just
// before the handler is called.
class DocumentEventArgs : public tolv::IDocumentEventArgs
{
public:
    DocumentEventArgs(tolv::IDocument* pDocument, int eventType)
        : m_pDocument(pDocument), m_eventType(eventType)
    {
    }
    tolv::IDocument* GetDocument() const override { return m_pDocument; }
    int GetEventType() const override { return m_eventType; }

private:
    tolv::IDocument* m_pDocument;
    int m_eventType;
};

// Takes one parameter as the sign of the whole statistical set. Only its presence counts, so an
// element whose tag is still empty returns true.
bool HasStatisticalParameters(const tolv::IElement* pElement)
{
    return pElement->GetElementParameters()->HasParameter(P::PARAM_STATISTICAL_TYPE);
}

// Keeps two cases apart that would otherwise look alike: "(none)" means the parameter is missing,
// an empty string means it is there without a value. The test of changed elements relies on that
// difference.
std::wstring Tag(const tolv::IElement* pElement)
{
    tolv::OwnerPtr<tolv::IParameter> opTag =
        pElement->GetElementParameters()->GetParameterByUid(P::PARAM_STATISTICAL_TYPE);
    return opTag ? opTag->GetValueAsString() : std::wstring(L"(none)");
}

// Keeps the module's handler away from the document manager's events while it lives.
class DetachedDocumentEventHandler
{
public:
    // The pointer is fetched once and kept, so the destructor adds back the very handler that was
    // removed. While detached, the handler can still be called directly through Get().
    DetachedDocumentEventHandler() : m_pHandler(ox::OxDetailListDocumentEventHandler::Get())
    {
        tolv::IDocumentManager::Get()->GetDocumentEvent()->RemoveHandler(m_pHandler);
    }
    ~DetachedDocumentEventHandler()
    {
        tolv::IDocumentManager::Get()->GetDocumentEvent()->AddHandler(m_pHandler);
    }

    ox::OxDetailListDocumentEventHandler* Get() const { return m_pHandler; }

private:
    ox::OxDetailListDocumentEventHandler* m_pHandler;
};

// The handler is told only of the events each test raises itself.
class StatisticalParameterUpkeep : public ::testing::Test
{
protected:
    // Recording is a static switch of the statistics utility, not state of the fixture, so it is
    // turned on for each test and off again in TearDown.
    void SetUp() override { ox::OxStatisticalParametersUtils::SetRecordingCalls(true); }
    // Runs before the fixture's members are destroyed, so closing m_document is no longer
    // recorded. The calls are cleared too, because they would otherwise still be there when the
    // next test starts.
    void TearDown() override
    {
        ox::OxStatisticalParametersUtils::SetRecordingCalls(false);
        ox::OxStatisticalParametersUtils::ClearRecordedCalls();
    }
    // Calls the handler directly instead of going through the document manager, so a test decides
    // exactly which events it sees and in what order.
    void Raise(int eventType)
    {
        DocumentEventArgs args(m_document.Get(), eventType);
        m_handler.Get()->On(&args);
    }
    // The machine is added inside a transaction and committed before the return, so whatever
    // upkeep runs at the end of a transaction has already happened when the caller looks at the
    // result.
    tolv::IInstance* AddMachineryInTransaction()
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(m_document.Get(), L"添加", true);
        tolv::IInstance* pMachine = m_document.AddInstance(T::BICU_CONSTRUCTION_MACHINERY, L"塔吊");
        opTransaction->Commit();
        return pMachine;
    }

    // Must stay declared before m_document. Members are built in this order and destroyed in
    // reverse, so the handler is detached before the document opens and attached again only after
    // it has closed. Swapped, the handler would also receive the fixture's own document events.
    DetachedDocumentEventHandler m_handler;
    ModuleTestDocument m_document;
};

TEST_F(StatisticalParameterUpkeep, OnlyOpenedOrActivatedWritableProjectDocumentsAreLookedAfter)
{
    struct Case
    {
        const char* name;
        int eventType;
        bool readOnly;
        bool project;
    };
    // Each row breaks one condition. The read-only row uses Opened and the non-project row uses
    // Activated, so neither event is enough without a writable project document.
    const Case ignored[] = {
        {"saved", tolv::DET_Saved, false, true},
        {"about to close", tolv::DET_AboutToClose, false, true},
        {"read-only", tolv::DET_Opened, true, true},
        {"not a project document", tolv::DET_Activated, false, false},
    };
    for (const Case& c : ignored)
    {
        SCOPED_TRACE(c.name);
        m_document.Get()->SetReadOnly(c.readOnly);
        m_document.Get()->SetProjectDocument(c.project);
        Raise(c.eventType);
        // The flags are put back before the machine is added. The missing parameters then show
        // that the event started no upkeep, not that the document was in the wrong state at the
        // commit.
        m_document.Get()->SetReadOnly(false);
        m_document.Get()->SetProjectDocument(true);
        EXPECT_FALSE(HasStatisticalParameters(AddMachineryInTransaction()));
    }

    // The counter-check on the same document: an accepted event makes the same helper produce
    // parameters. It comes last because upkeep, once started, would spoil the ignored cases.
    Raise(tolv::DET_Activated);
    EXPECT_TRUE(HasStatisticalParameters(AddMachineryInTransaction()));
}

TEST_F(StatisticalParameterUpkeep, AChangedTypeHandsOnItsInstancesButNotItself)
{
    // The type and its instances are made before the event and outside a transaction, so they
    // start without statistical parameters.
    tolv::IInstanceType* pType =
        m_document.Get()->CreateInstanceType(T::BICU_CONSTRUCTION_MACHINERY, L"塔吊型号");
    tolv::IInstance* pFirst =
        m_document.AddInstance(T::BICU_CONSTRUCTION_MACHINERY, L"塔吊1", pType->GetElementId());
    tolv::IInstance* pSecond =
        m_document.AddInstance(T::BICU_CONSTRUCTION_MACHINERY, L"塔吊2", pType->GetElementId());
    Raise(tolv::DET_Opened);

    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(m_document.Get(), L"改", true);
    // Only the type is touched in this transaction. Parameters found on the instances afterwards
    // can have reached them only by way of their type.
    ModuleTestDocument::SetDouble(pType, P::PARAM_HEIGHT, L"高度", 3000);
    opTransaction->Commit();

    EXPECT_TRUE(HasStatisticalParameters(pFirst));
    EXPECT_TRUE(HasStatisticalParameters(pSecond));
    EXPECT_FALSE(HasStatisticalParameters(pType));
}

TEST_F(StatisticalParameterUpkeep, AnElementAddedAndDeletedInOneTransactionIsPassedToNothing)
{
    Raise(tolv::DET_Opened);
    // Cleared after the event, so the final check sees only warnings from the transaction below.
    WarningLog::Clear();
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(m_document.Get(), L"增删", true);
    tolv::IInstance* pMachine = m_document.AddInstance(T::BICU_CONSTRUCTION_MACHINERY, L"塔吊");
    m_document.Get()->DeleteElement(pMachine->GetElementId(), 0);
    opTransaction->Commit();
    EXPECT_TRUE(WarningLog::Messages().empty());
}

TEST_F(StatisticalParameterUpkeep, AddedAndChangedElementsAreToldApartAndTheNextTransactionStartsEmpty)
{
    // Both machines exist before upkeep starts. The first transaction changes only pChanged, which
    // leaves pLater as the control that nothing untouched is updated.
    tolv::IInstance* pChanged = m_document.AddInstance(T::BICU_CONSTRUCTION_MACHINERY, L"塔吊1");
    tolv::IInstance* pLater = m_document.AddInstance(T::BICU_CONSTRUCTION_MACHINERY, L"塔吊2");
    Raise(tolv::DET_Opened);

    tolv::OwnerPtr<tolv::IUserTransaction> opFirst =
        tolv::IUserTransaction::Create(m_document.Get(), L"添加和修改", true);
    tolv::IInstance* pAdded = m_document.AddInstance(T::BICU_CONSTRUCTION_MACHINERY, L"塔吊3");
    ModuleTestDocument::SetDouble(pChanged, P::PARAM_HEIGHT, L"高度", 3000);
    opFirst->Commit();
    // A new element gets its parameters and its tag; a changed one only the parameters it lacks.
    EXPECT_EQ(Tag(pAdded), ox::OxStatisticalTypeUtil::GetConstructionMachineryTag());
    EXPECT_TRUE(HasStatisticalParameters(pChanged));
    // Empty rather than "(none)": the parameter was added, but no tag was written into it.
    EXPECT_EQ(Tag(pChanged), L"");
    EXPECT_FALSE(HasStatisticalParameters(pLater));

    // Outside any transaction nothing is collected; the next one hands on only what it changes.
    pChanged->GetElementParameters()->RemoveParameter(P::PARAM_STATISTICAL_NAME);
    tolv::OwnerPtr<tolv::IUserTransaction> opSecond =
        tolv::IUserTransaction::Create(m_document.Get(), L"修改另一个", true);
    ModuleTestDocument::SetDouble(pLater, P::PARAM_HEIGHT, L"高度", 2000);
    opSecond->Commit();
    EXPECT_TRUE(HasStatisticalParameters(pLater));
    // pChanged lost this parameter between the transactions. Had its id been carried over from the
    // first one, the second commit would have filled the gap again.
    EXPECT_FALSE(pChanged->GetElementParameters()->HasParameter(P::PARAM_STATISTICAL_NAME));
}

TEST_F(StatisticalParameterUpkeep, HandsTheStatisticalParameterOrderToTheGroupsFilter)
{
    // The filter belongs to the platform and has to be in place before the event, since the event
    // is what hands it the order. Ownership moves to the platform here, so the test reads the
    // filter back from there.
    tolv::Platform::GetPlatform()->SetParameterGroupsFilter(tolv::MakeOwner<ox::OxParameterGroupsFilter>());
    Raise(tolv::DET_Opened);
    const auto* pFilter = dynamic_cast<const ox::OxParameterGroupsFilter*>(
        tolv::Platform::GetPlatform()->GetParameterGroupsFilter());
    ASSERT_NE(pFilter, nullptr);
    EXPECT_EQ(pFilter->GetOrderedParameterUids(),
              ox::OxStatisticalParametersUtils::GetOrderedParameterUids());
}

} // namespace

namespace
{

// The statistics library's calls since the last clear, as "operation id".
std::vector<std::wstring> RecordedStatisticsCalls()
{
    // Keeps the order of the calls and any repeats, so one comparison checks operation, element,
    // sequence and count. An Add for id 12 becomes "Add 12".
    std::vector<std::wstring> calls;
    for (const ox::OxStatisticalParametersCall& call : ox::OxStatisticalParametersUtils::GetRecordedCalls())
        calls.push_back(call.operation + L" " + std::to_wstring(call.elementId.AsInt64()));
    return calls;
}

TEST_F(StatisticalParameterUpkeep, RepeatedEventsForADocumentUpdateEachElementOncePerTransaction)
{
    tolv::IInstance* pExisting = m_document.AddInstance(T::BICU_CONSTRUCTION_MACHINERY, L"塔吊1");
    Raise(tolv::DET_Opened);
    // With the Opened event before it, the handler sees six events for one document. If each of
    // them set up its own upkeep, the calls compared below would appear several times.
    for (int activation = 0; activation < 5; ++activation)
        Raise(tolv::DET_Activated);
    ox::OxStatisticalParametersUtils::ClearRecordedCalls();

    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(m_document.Get(), L"改", true);
    tolv::IInstance* pAdded = m_document.AddInstance(T::BICU_CONSTRUCTION_MACHINERY, L"塔吊2");
    ModuleTestDocument::SetDouble(pExisting, P::PARAM_HEIGHT, L"高度", 3000);
    opTransaction->Commit();

    const std::wstring added = std::to_wstring(pAdded->GetElementId().AsInt64());
    const std::wstring changed = std::to_wstring(pExisting->GetElementId().AsInt64());
    // The whole list is compared: one Add for the new machine, then Switch and Update for the
    // changed one. A duplicate, an extra call or another order fails.
    EXPECT_EQ(RecordedStatisticsCalls(),
              (std::vector<std::wstring>{L"Add " + added, L"Switch " + changed, L"Update " + changed}));
}

TEST_F(StatisticalParameterUpkeep, AProcessorWhoseDocumentIsGoneDoesNothing)
{
    // Declared outside the block because the id has to outlive the document. GenerateId() gives
    // out the next id, so one less is the last one used: if the processor got 7, the call returns
    // 8 and 7 is kept. This needs no other id to be generated in between.
    tolv::Int64 processorId = 0;
    {
        ModuleTestDocument closing;
        DocumentEventArgs args(closing.Get(), tolv::DET_Opened);
        m_handler.Get()->On(&args);
        // The processor just installed has the newest id.
        processorId = tolv::IEndOfTransactionProcessor::GenerateId() - 1;
    }
    // Cleared after the document has closed, so that the checks below count only what UpdateData
    // does with the stale id.
    ox::OxStatisticalParametersUtils::ClearRecordedCalls();
    WarningLog::Clear();
    ox::OxDetailListElementsChangeEventHandlerUtil::Get()->UpdateData(processorId);
    EXPECT_TRUE(ox::OxStatisticalParametersUtils::GetRecordedCalls().empty());
    EXPECT_TRUE(WarningLog::Messages().empty());
}

} // namespace
