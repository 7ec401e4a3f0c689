/*
 * Checks user transactions and sub-transactions on a small model: what dropping one restores, what
 * committing one keeps, and when creating or committing is refused. Many tests take the model's
 * text, change elements inside a scope and compare the text again after the scope has ended. No
 * rollback call appears: undoing follows from releasing the transaction's OwnerPtr without a
 * successful Commit, so the braces and reset calls are part of what is tested. The fixture gives
 * each test its own document, and its helpers look elements up again on each call.
 */
#include "TestDocument.h"

#include "DebugMessageMgr.h"
#include "ICopyOperator.h"
#include "IDocumentManager.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IFamily.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "IUserSubTransaction.h"
#include "IUserTransaction.h"
#include "Level.h"

#include <gtest/gtest.h>

using namespace tolv;
using platformtest::Uids;

namespace
{
class TransactionTest : public ::testing::Test
{
protected:
    void SetUp() override { m_document = platformtest::CreateTestDocument(); }
    // One test closes the document itself and sets the member to null, so this call is also
    // reached with null.
    void TearDown() override { IDocumentManager::Get()->CloseDocument(m_document); }

    // Skips the category's first entry: Wall(0) is entry 1 and Wall(2) is entry 3. The lookup goes
    // by position, so tests that delete a wall keep its ElementId instead of relying on the index
    // afterwards.
    IElement* Wall(int index) const
    {
        return m_document->GetElementsByCategory(Uids::ShearWall).at(index + 1);
    }
    ox::Level* Storey(int index) const
    {
        // The level is no element itself but the external object of a generic element. The
        // dynamic_cast gives null if an object of another type sits there.
        auto* generic =
            quick_cast<IGenericElement>(m_document->GetElementsByCategory(Uids::Storey).at(index));
        return dynamic_cast<ox::Level*>(generic->GetExternalObject());
    }
    void SetVolume(IElement* element, double volume) const
    {
        // The parameter is an object this function owns. The new value reaches the element through
        // SetParameter.
        OwnerPtr<IParameter> parameter = element->GetElementParameters()->GetParameterByUid(Uids::Volume);
        parameter->SetValueAsDouble(volume);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(element->GetElementParameters()->SetParameter(parameter.get(), nullptr));
    }

    IDocument* m_document = nullptr;
};

} // namespace

TEST_F(TransactionTest, ReleasedUncommittedRestoresEveryElementAndParameter)
{
    const std::string before = platformtest::ModelText(m_document);
    const std::size_t countBefore = m_document->GetElementCount();
    // Kept as a raw pointer on purpose: the test later compares it with what GetElement returns
    // after the rollback.
    IElement* deletedWall = Wall(2);
    const ElementId deletedId = deletedWall->GetElementId();
    ox::Level* storey = Storey(0);
    {
        OwnerPtr<IUserTransaction> transaction = IUserTransaction::Create(m_document, L"edit", true);
        ASSERT_TRUE(transaction);
        SetVolume(Wall(0), 99.0);
        Wall(0)->GetBasicInformation()->SetName(L"renamed");
        Wall(0)->GetBasicInformation()->SetFlowSectionName(L"三段");
        Wall(1)->GetBasicInformation()->SetLevelId(ElementId(777));
        Wall(1)->GetElementParameters()->RemoveParameter(Uids::Remark);
        OwnerPtr<IParameter> added = IParameter::Create(Uids::Bearing, L"承重", PST_Bool);
        added->SetValueAsBool(true);
        // The same object is added to the created instance further down, so `added` has to stay
        // the owner after this call.
        Wall(1)->GetElementParameters()->AddParameter(added.get());
        storey->SetName(L"一层");
        storey->SetFlowSectionNames({L"甲"});
        auto* second = quick_cast<IGenericElement>(m_document->GetElementsByCategory(Uids::Storey).at(1));
        // Storey 0 is changed in place, while storey 1 gets a whole new external object; the
        // rollback has to undo both kinds of change.
        second->SetExternalObject(MakeOwner<ox::Level>(L"replaced", 1.0, std::vector<std::wstring>{}));
        quick_cast<IFamily>(platformtest::FirstOfCategory(m_document, Uids::Door))->AddFamilyType(L"M9", {});
        IInstance* created = m_document->CreateInstance(Uids::ShearWall, L"new", ElementId::InvalidID);
        created->GetElementParameters()->AddParameter(added.get());
        ICopyOperator::Get()->CopyElement(Wall(0));
        EXPECT_TRUE(m_document->DeleteElement(deletedId, 0));
        EXPECT_TRUE(IUserTransaction::IsInUserTransaction(m_document, nullptr));
        // Shows that the edits really changed the model. Without this, the comparison after the
        // scope would also hold if none of them had any effect.
        EXPECT_NE(platformtest::ModelText(m_document), before);
    }
    // The closing brace released the transaction without a Commit, which both ends it and undoes
    // it.
    EXPECT_FALSE(IUserTransaction::IsInUserTransaction(m_document, nullptr));
    EXPECT_EQ(platformtest::ModelText(m_document), before);
    // The created instance and the copy have to be gone, and the deleted wall has to be back.
    EXPECT_EQ(m_document->GetElementCount(), countBefore);
    // Objects the caller held stay the same objects.
    EXPECT_EQ(m_document->GetElement(deletedId), deletedWall);
    EXPECT_EQ(Storey(0), storey);
    EXPECT_EQ(storey->GetName(), L"1F");
}

TEST_F(TransactionTest, CommittedChangesStay)
{
    {
        OwnerPtr<IUserTransaction> transaction = IUserTransaction::Create(m_document, L"edit", true);
        SetVolume(Wall(0), 42.0);
        Storey(0)->SetElevation(-4500.0);
        EXPECT_TRUE(transaction->Commit());
        // The first Commit finished the transaction, so a second one has nothing to commit. The
        // release at the brace must not undo committed work either.
        EXPECT_FALSE(transaction->Commit());
    }
    EXPECT_DOUBLE_EQ(Wall(0)->GetElementParameters()->GetParameterByUid(Uids::Volume)->GetValueAsDouble(),
                     42.0);
    EXPECT_DOUBLE_EQ(Storey(0)->GetElevation(), -4500.0);
}

TEST_F(TransactionTest, OneOpenTransactionPerDocument)
{
    // Cleared first so that the single warning counted below comes from the refused second Create.
    DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    OwnerPtr<IUserTransaction> first = IUserTransaction::Create(m_document, L"first", true);
    ASSERT_TRUE(first);
    EXPECT_FALSE(IUserTransaction::Create(m_document, L"second", true));
    std::wstring name;
    EXPECT_TRUE(IUserTransaction::IsInUserTransaction(m_document, &name));
    EXPECT_EQ(name, L"first");
    EXPECT_EQ(DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), 1u);
    // Commit frees the document for a new transaction even though `first` itself still exists.
    first->Commit();
    EXPECT_TRUE(IUserTransaction::Create(m_document, L"third", true));
}

TEST_F(TransactionTest, RefusedWithoutDocumentOrOnReadOnlyDocument)
{
    EXPECT_FALSE(IUserTransaction::Create(nullptr, L"none", true));
    EXPECT_FALSE(IUserTransaction::IsInUserTransaction(nullptr, nullptr));
    m_document->SetReadOnly(true);
    EXPECT_FALSE(IUserTransaction::Create(m_document, L"read-only", true));
}

TEST_F(TransactionTest, TransactionOutlivingItsDocumentIsHarmless)
{
    OwnerPtr<IUserTransaction> transaction = IUserTransaction::Create(m_document, L"edit", true);
    SetVolume(Wall(0), 5.0);
    IDocumentManager::Get()->CloseDocument(m_document);
    // Keeps TearDown from closing the same document a second time.
    m_document = nullptr;
    EXPECT_FALSE(transaction->Commit());
    // Releasing an uncommitted transaction normally undoes its changes; here the document is
    // closed, so the release must not reach into it.
    transaction.reset();
}

TEST_F(TransactionTest, ChangesOutsideTransactionsAreKept)
{
    // Set before the transaction starts, so 8.0 is the value the rollback returns to, not the one
    // the new document had.
    SetVolume(Wall(0), 8.0);
    OwnerPtr<IUserTransaction> transaction = IUserTransaction::Create(m_document, L"edit", true);
    SetVolume(Wall(0), 9.0);
    transaction.reset();
    EXPECT_DOUBLE_EQ(Wall(0)->GetElementParameters()->GetParameterByUid(Uids::Volume)->GetValueAsDouble(),
                     8.0);
}

TEST_F(TransactionTest, DroppedSubTransactionUndoesOnlyItsOwnChanges)
{
    const std::string before = platformtest::ModelText(m_document);
    OwnerPtr<IUserTransaction> transaction = IUserTransaction::Create(m_document, L"edit", true);
    SetVolume(Wall(0), 10.0);
    IInstance* outerCreated = m_document->CreateInstance(Uids::ShearWall, L"outer", ElementId::InvalidID);
    const ElementId outerCreatedId = outerCreated->GetElementId();
    // The state the sub-transaction starts from, and so the state its release has to bring back:
    // wall 0 at 10.0, not at its first value.
    const std::string afterOuterPart = platformtest::ModelText(m_document);
    const ElementId deletedId = Wall(2)->GetElementId();
    {
        OwnerPtr<IUserSubTransaction> sub = IUserSubTransaction::Create(m_document);
        ASSERT_TRUE(sub);
        SetVolume(Wall(0), 20.0);
        SetVolume(Wall(1), 30.0);
        outerCreated->GetBasicInformation()->SetName(L"renamed");
        Storey(0)->SetName(L"一层");
        m_document->CreateInstance(Uids::ShearWall, L"inner", ElementId::InvalidID);
        EXPECT_TRUE(m_document->DeleteElement(deletedId, 0));
        // This element was created by the outer part, then renamed and deleted by the inner one.
        // Dropping the inner part has to revive the same object under its old name; dropping the
        // outer part then removes it.
        EXPECT_TRUE(m_document->DeleteElement(outerCreatedId, 0));
    }
    EXPECT_TRUE(IUserTransaction::IsInUserTransaction(m_document, nullptr));
    EXPECT_EQ(platformtest::ModelText(m_document), afterOuterPart);
    EXPECT_EQ(m_document->GetElement(outerCreatedId), outerCreated);
    transaction.reset();
    EXPECT_EQ(platformtest::ModelText(m_document), before);
}

TEST_F(TransactionTest, CommittedSubTransactionJoinsItsTransaction)
{
    const std::string before = platformtest::ModelText(m_document);
    const ElementId deletedId = Wall(2)->GetElementId();
    {
        OwnerPtr<IUserTransaction> transaction = IUserTransaction::Create(m_document, L"edit", true);
        SetVolume(Wall(0), 10.0);
        OwnerPtr<IUserSubTransaction> sub = IUserSubTransaction::Create(m_document);
        SetVolume(Wall(0), 20.0);
        Storey(0)->SetName(L"一层");
        m_document->CreateInstance(Uids::ShearWall, L"inner", ElementId::InvalidID);
        m_document->DeleteElement(deletedId, 0);
        OwnerPtr<IUserSubTransaction> deeper = IUserSubTransaction::Create(m_document);
        // Only the innermost open part can be committed.
        EXPECT_FALSE(sub->Commit());
        // Commits run from the inside out: `sub` was refused while `deeper` was open and succeeds
        // right after it.
        EXPECT_TRUE(deeper->Commit());
        EXPECT_TRUE(sub->Commit());
        EXPECT_FALSE(sub->Commit());
        // Releasing a committed sub-transaction must not undo it, as the value 20.0 and the
        // missing wall show next.
        sub.reset();
        EXPECT_DOUBLE_EQ(Wall(0)->GetElementParameters()->GetParameterByUid(Uids::Volume)->GetValueAsDouble(),
                         20.0);
        EXPECT_EQ(m_document->GetElement(deletedId), nullptr);
    }
    // Dropping the transaction still undoes all of it, the sub-transaction's part included.
    EXPECT_EQ(platformtest::ModelText(m_document), before);
}

// The parameters and the rest of an element are kept apart, each from its first change: what
// one part changed comes back as it was before that part, whichever part changed first.
TEST_F(TransactionTest, ParametersAndNamesChangedInDifferentPartsComeBackEachAsBefore)
{
    const std::string before = platformtest::ModelText(m_document);
    OwnerPtr<IUserTransaction> transaction = IUserTransaction::Create(m_document, L"edit", true);
    // The outer part changes the parameters of wall 0 and the name of wall 1. The inner parts
    // change the other half of each, so every wall has its two halves first changed at different
    // levels.
    SetVolume(Wall(0), 10.0);
    Wall(1)->GetBasicInformation()->SetName(L"outer");
    const std::string afterOuterPart = platformtest::ModelText(m_document);
    {
        OwnerPtr<IUserSubTransaction> sub = IUserSubTransaction::Create(m_document);
        Wall(0)->GetBasicInformation()->SetName(L"inner");
        SetVolume(Wall(1), 20.0);
        // Changed at both levels: dropping the inner part has to give 10.0 again, not the value
        // from before the transaction.
        SetVolume(Wall(0), 30.0);
    }
    EXPECT_EQ(platformtest::ModelText(m_document), afterOuterPart);
    {
        OwnerPtr<IUserSubTransaction> sub = IUserSubTransaction::Create(m_document);
        Wall(0)->GetBasicInformation()->SetName(L"inner");
        SetVolume(Wall(1), 20.0);
        EXPECT_TRUE(sub->Commit());
    }
    EXPECT_EQ(Wall(0)->GetBasicInformation()->GetName(), L"inner");
    // Undoes the outer changes together with those of the committed inner part.
    transaction.reset();
    EXPECT_EQ(platformtest::ModelText(m_document), before);
}

TEST_F(TransactionTest, SubTransactionNeedsAnOpenTransaction)
{
    EXPECT_FALSE(IUserSubTransaction::Create(m_document));
    EXPECT_FALSE(IUserSubTransaction::Create(nullptr));
    OwnerPtr<IUserTransaction> transaction = IUserTransaction::Create(m_document, L"edit", true);
    OwnerPtr<IUserSubTransaction> sub = IUserSubTransaction::Create(m_document);
    ASSERT_TRUE(sub);
    // Committing the transaction with a sub-transaction still open succeeds and ends that one too,
    // so its own Commit is refused afterwards.
    EXPECT_TRUE(transaction->Commit());
    EXPECT_FALSE(sub->Commit());
}

TEST_F(TransactionTest, ASubTransactionOutlivingItsTransactionLeavesLaterOnesAlone)
{
    // Declared outside the block so that it outlives the transaction it was created in.
    OwnerPtr<IUserSubTransaction> stale;
    {
        OwnerPtr<IUserTransaction> first = IUserTransaction::Create(m_document, L"first", true);
        stale = IUserSubTransaction::Create(m_document);
        first->Commit();
    }
    OwnerPtr<IUserTransaction> second = IUserTransaction::Create(m_document, L"second", true);
    OwnerPtr<IUserSubTransaction> sub = IUserSubTransaction::Create(m_document);
    SetVolume(Wall(0), 55.0);
    EXPECT_FALSE(stale->Commit());
    // If this release acted on whatever part is open now, it would undo the 55.0 set under `sub`.
    stale.reset();
    EXPECT_TRUE(sub->Commit());
    EXPECT_TRUE(second->Commit());
    EXPECT_DOUBLE_EQ(Wall(0)->GetElementParameters()->GetParameterByUid(Uids::Volume)->GetValueAsDouble(),
                     55.0);
}
