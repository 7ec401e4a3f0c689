/*
 * Checks when a document reports changes to its elements and when it runs its end-of-transaction
 * processors. The fixture registers one recording handler for four change types and one counting
 * processor, and both write to a shared log. Touch opens a transaction and makes one edit of each
 * kind, leaving it to the test to commit it or let it go. The tests then compare the log after a
 * commit, a rollback, an empty commit and edits outside a transaction.
 */
#include "TestDocument.h"

#include "IDocumentManager.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IElementsChangeEvent.h"
#include "IElementsChangeEventArgs.h"
#include "IElementsChangeEventHandler.h"
#include "IEndOfTransactionProcessor.h"
#include "IInstance.h"
#include "IParameter.h"
#include "IUserTransaction.h"
#include "UserTransactionUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace tolv;
using platformtest::Uids;

namespace
{
// What the handlers and the processor saw, in order.
struct Log
{
    std::vector<std::pair<int, std::vector<Int64>>> events;
    int processorRuns = 0;
    bool inTransactionWhenProcessed = false;
};

class RecordingHandler : public IElementsChangeEventHandler
{
public:
    explicit RecordingHandler(Log& log) : m_log(log) {}
    void On(IElementsChangeEventArgs* args) override
    {
        // An event of another kind is logged as -1 instead of being dropped, so it would show up
        // in the comparison with the expected list.
        auto* event = dynamic_cast<IElementsChangeEvent*>(args->GetEvent());
        std::vector<Int64> ids;
        for (const ElementId& id : args->GetElementIds())
            ids.push_back(id.AsInt64());
        m_log.events.emplace_back(event ? event->GetChangeType() : -1, ids);
    }

private:
    Log& m_log;
};

// Counts its runs and notes whether the transaction is still open while it runs. Log and document
// are only referred to, so both must outlive the processor.
class CountingProcessor : public IEndOfTransactionProcessor
{
public:
    CountingProcessor(Log& log, IDocument* document) : m_log(log), m_document(document) {}
    Int64 GetId() const override { return m_id; }
    void Execute() override
    {
        ++m_log.processorRuns;
        m_log.inTransactionWhenProcessed = IUserTransaction::IsInUserTransaction(m_document, nullptr);
    }

private:
    Log& m_log;
    IDocument* m_document;
    // Drawn once per object, so GetId keeps returning the same value and can be used later to
    // remove the processor.
    Int64 m_id = GenerateId();
};

class ElementsChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_document = platformtest::CreateTestDocument();
        for (int type : {ECT_Added, ECT_ParametersChanged, ECT_DataChanged, ECT_Deleted})
            m_document->AddElementsChangeEventHandler(type, &m_handler);
        // The processor is handed over to the document here; the test keeps no pointer to it and
        // sees its work through m_log.
        UserTransactionUtils::AddEndOfProcessorAfterRegenerateAll(
            m_document, MakeOwner<CountingProcessor>(m_log, m_document));
    }
    // Closes the document while the handler and the log still exist, as members are destroyed
    // after TearDown.
    void TearDown() override { IDocumentManager::Get()->CloseDocument(m_document); }

    // Leaves out the first element the category lists, so Wall(0) is the second one. The list is
    // fetched anew on each call, so deleting an element shifts the indexes behind it.
    IElement* Wall(int index) const
    {
        return m_document->GetElementsByCategory(Uids::ShearWall).at(index + 1);
    }
    // The transaction is returned through the parameter and stays open, because its end is what
    // the tests examine.
    void Touch(OwnerPtr<IUserTransaction>& transaction)
    {
        transaction = IUserTransaction::Create(m_document, L"edit", true);
        OwnerPtr<IParameter> grade = Wall(0)->GetElementParameters()->GetParameterByUid(Uids::Grade);
        grade->SetValueAsInt(9);
        Wall(0)->GetElementParameters()->SetParameter(grade.get(), nullptr);
        Wall(1)->GetBasicInformation()->SetName(L"Q2'");
        m_added = m_document->CreateInstance(Uids::ShearWall, L"new", ElementId::InvalidID)->GetElementId();
        // Created and deleted within one transaction, this element must appear neither among the
        // added nor among the deleted ones.
        IInstance* transient =
            m_document->CreateInstance(Uids::ShearWall, L"transient", ElementId::InvalidID);
        m_document->DeleteElement(transient->GetElementId(), 0);
        // The id has to be saved before the deletion; afterwards Wall(2) would mean another
        // element or none.
        m_deleted = Wall(2)->GetElementId();
        m_document->DeleteElement(m_deleted, 0);
    }

    // m_log has to be declared before m_handler, which takes a reference to it.
    Log m_log;
    RecordingHandler m_handler{m_log};
    IDocument* m_document = nullptr;
    ElementId m_added;
    ElementId m_deleted;
};
} // namespace

TEST_F(ElementsChangeTest, NothingFiresWhileOpenOrOnRollback)
{
    OwnerPtr<IUserTransaction> transaction;
    Touch(transaction);
    EXPECT_TRUE(m_log.events.empty());
    // Destroying the transaction without Commit rolls it back, and neither handler nor processor
    // may notice.
    transaction.reset();
    EXPECT_TRUE(m_log.events.empty());
    EXPECT_EQ(m_log.processorRuns, 0);
}

TEST_F(ElementsChangeTest, CommitRaisesEachChangeOnceThenRunsProcessorsInsideTheTransaction)
{
    // The ids are read before Touch, while the list of walls is still unchanged.
    const Int64 changedParameters = Wall(0)->GetElementId().AsInt64();
    const Int64 renamed = Wall(1)->GetElementId().AsInt64();
    OwnerPtr<IUserTransaction> transaction;
    Touch(transaction);
    transaction->Commit();
    // The events come grouped by type, not in the order of the edits: Touch changes the parameter
    // first and adds the element later, yet the added one is reported first.
    const std::vector<std::pair<int, std::vector<Int64>>> expected = {
        {ECT_Added, {m_added.AsInt64()}},
        {ECT_ParametersChanged, {changedParameters}},
        {ECT_DataChanged, {renamed}},
        {ECT_Deleted, {m_deleted.AsInt64()}},
    };
    EXPECT_EQ(m_log.events, expected);
    EXPECT_EQ(m_log.processorRuns, 1);
    EXPECT_TRUE(m_log.inTransactionWhenProcessed);
    EXPECT_FALSE(IUserTransaction::IsInUserTransaction(m_document, nullptr));
}

TEST_F(ElementsChangeTest, EmptyCommitRunsProcessorsButRaisesNoEvent)
{
    IUserTransaction::Create(m_document, L"nothing", true)->Commit();
    EXPECT_TRUE(m_log.events.empty());
    EXPECT_EQ(m_log.processorRuns, 1);
}

TEST_F(ElementsChangeTest, DestroyedHandlerIsForgotten)
{
    // Declared outside the block so that the log outlives the handler and can still be checked.
    Log other;
    {
        // The handler is never removed explicitly. Its destruction alone must end the
        // registration, or the commit below would call an object that is gone.
        RecordingHandler shortLived(other);
        m_document->AddElementsChangeEventHandler(ECT_DataChanged, &shortLived);
    }
    OwnerPtr<IUserTransaction> transaction;
    Touch(transaction);
    transaction->Commit();
    EXPECT_TRUE(other.events.empty());
    // The fixture's own handler still gets its four events, so only the destroyed one was dropped.
    EXPECT_EQ(m_log.events.size(), 4u);
}

TEST_F(ElementsChangeTest, ChangesOutsideTransactionsRaiseNothing)
{
    Wall(0)->GetBasicInformation()->SetName(L"quiet");
    m_document->CreateInstance(Uids::ShearWall, L"quiet", ElementId::InvalidID);
    EXPECT_TRUE(m_log.events.empty());
    EXPECT_EQ(m_log.processorRuns, 0);
}

TEST_F(ElementsChangeTest, RemovedProcessorNoLongerRuns)
{
    Log other;
    auto opProcessor = MakeOwner<CountingProcessor>(other, m_document);
    // Read before the move below, after which opProcessor no longer holds the processor.
    const Int64 id = opProcessor->GetId();
    UserTransactionUtils::AddEndOfProcessorAfterRegenerateAll(m_document, std::move(opProcessor));
    IUserTransaction::Create(m_document, L"first", true)->Commit();
    EXPECT_TRUE(UserTransactionUtils::RemoveEndOfProcessor(m_document, id));
    EXPECT_FALSE(UserTransactionUtils::RemoveEndOfProcessor(m_document, id));
    EXPECT_FALSE(UserTransactionUtils::RemoveEndOfProcessor(nullptr, id));
    IUserTransaction::Create(m_document, L"second", true)->Commit();
    // The removed processor saw only the first commit, while the fixture's processor ran for both.
    EXPECT_EQ(other.processorRuns, 1);
    EXPECT_EQ(m_log.processorRuns, 2);
}
