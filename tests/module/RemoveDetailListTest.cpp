// Removing a detail list (table and template) from an item of the model-view panel.

#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "ModuleTestDocument.h"
#include "OxDetailListUiUtils.h"
#include "ScriptedDialogProvider.h"
#include "TranslatorManager.h"
#include "WarningLog.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace
{

// A document with two detail lists, the current one; the item stands for the first.
class RemoveDetailListTest : public ::testing::Test
{
protected:
    // Both lists are made the same way, so a removal that hit the wrong one would show on the
    // second, which the item does not name.
    void SetUp() override
    {
        m_first = m_document.AddDetailList(L"A表");
        m_second = m_document.AddDetailList(L"B表");
        // The ids are copied while the elements exist. A successful removal leaves the pointers in
        // m_first unusable, so the tests ask for the elements by id.
        m_tableId = m_first.pTable->GetElementId();
        m_templateId = m_first.pTemplate->GetElementId();
        // RemoveDetailList receives an item and no document, so the fixture's document is made the
        // active one before any test calls it.
        tolv::IDocumentManager::Get()->ActivateDocument(m_document.Get());
        m_item.setText(0, "A表");
        // Kind and id sit in column 0 beside the name. The kind decides whether the item is
        // handled at all, and the id says which table is meant.
        m_item.setData(0, ox::ModelViewItemKindRole, ox::DetailListTableItemKind);
        m_item.setData(0, ox::ModelViewElementIdRole, qlonglong(m_tableId.AsInt64()));
        WarningLog::Clear();
    }
    void TearDown() override
    {
        // Translations and warnings live in singletons that outlast the fixture. Left in place,
        // the English entries of one test would change the texts another test compares.
        tolv::TranslatorManager::Get()->Clear();
        WarningLog::Clear();
    }

    bool Exists(const tolv::ElementId& id) const { return m_document.Get()->GetElement(id) != nullptr; }
    bool InTransaction() const
    {
        return tolv::IUserTransaction::IsInUserTransaction(m_document.Get(), nullptr);
    }
    // The caller owns the transaction. Letting it go without Commit undoes what was done in it,
    // which the joining test relies on.
    tolv::OwnerPtr<tolv::IUserTransaction> OpenOuterTransaction() const
    {
        return tolv::IUserTransaction::Create(m_document.Get(), L"外部", true);
    }
    // A table that names itself as its template: its second deletion cannot succeed.
    void MakeTableItsOwnTemplate()
    {
        // Committed here, so the odd template id is already part of the document when the removal
        // starts and is not undone with it.
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction = OpenOuterTransaction();
        m_first.pTable->SetTemplateId(m_tableId);
        opTransaction->Commit();
    }

    ModuleTestDocument m_document;
    ModuleTestDocument::DetailList m_first;
    ModuleTestDocument::DetailList m_second;
    tolv::ElementId m_tableId;
    tolv::ElementId m_templateId;
    QTreeWidgetItem m_item;
    // Answers must be queued before the call that shows the box. The calls are recorded with
    // title, text and button set.
    tolv::ScriptedDialogProvider m_dialogs;
};

TEST_F(RemoveDetailListTest, AConfirmedRemovalDeletesTableAndTemplateInItsOwnTransaction)
{
    // Answer 1 confirms; the declining test below queues 2.
    m_dialogs.QueueMessageBoxAnswer(1);
    ox::DetailListUiUtils::RemoveDetailList(&m_item);

    EXPECT_FALSE(Exists(m_tableId));
    EXPECT_FALSE(Exists(m_templateId));
    EXPECT_TRUE(Exists(m_second.pTable->GetElementId()));
    EXPECT_TRUE(Exists(m_second.pTemplate->GetElementId()));
    EXPECT_FALSE(InTransaction());
    // An assertion that stops the test, because the next lines read the first recorded call.
    ASSERT_EQ(m_dialogs.GetCalls().size(), 1u);
    EXPECT_EQ(m_dialogs.GetCalls()[0].title, L"警告");
    EXPECT_EQ(m_dialogs.GetCalls()[0].text, L"是否删除A表？");
    EXPECT_EQ(m_dialogs.GetCalls()[0].buttonSet, 5);
    EXPECT_TRUE(WarningLog::Messages().empty());
}

TEST_F(RemoveDetailListTest, TheQuestionTranslatesItsWordsButNeverTheListsName)
{
    // The question is put together from three pieces: "是否删除" becomes "Delete ", the name stays
    // "A表", and "？" becomes "?", which gives "Delete A表?". Translating the name would give "Delete
    // Table A?", and translating the joined text would give "Everything will be lost".
    tolv::TranslatorManager* pTranslator = tolv::TranslatorManager::Get();
    pTranslator->AddTranslation(L"OxUiTable", L"警告", L"Warning");
    pTranslator->AddTranslation(L"OxUiTable", L"是否删除", L"Delete ");
    pTranslator->AddTranslation(L"OxUiTable", L"？", L"?");
    // Entries that a translation of the name, or of the joined text, would pick up.
    pTranslator->AddTranslation(L"OxUiTable", L"A表", L"Table A");
    pTranslator->AddTranslation(L"OxUiTable", L"Delete A表?", L"Everything will be lost");
    m_dialogs.QueueMessageBoxAnswer(0);
    ox::DetailListUiUtils::RemoveDetailList(&m_item);

    ASSERT_EQ(m_dialogs.GetCalls().size(), 1u);
    EXPECT_EQ(m_dialogs.GetCalls()[0].title, L"Warning");
    EXPECT_EQ(m_dialogs.GetCalls()[0].text, L"Delete A表?");
}

TEST_F(RemoveDetailListTest, DecliningChangesNothingAndOpensNoTransaction)
{
    m_dialogs.QueueMessageBoxAnswer(2);
    ox::DetailListUiUtils::RemoveDetailList(&m_item);
    EXPECT_TRUE(Exists(m_tableId));
    EXPECT_TRUE(Exists(m_templateId));
    EXPECT_FALSE(InTransaction());
}

TEST_F(RemoveDetailListTest, ItemsThatAreNotTablesAreIgnoredSilently)
{
    // Both items carry the id of a real table, so nothing but the missing or different kind can be
    // why they are ignored.
    QTreeWidgetItem withoutKind(QStringList{"A表"});
    withoutKind.setData(0, ox::ModelViewElementIdRole, qlonglong(m_tableId.AsInt64()));
    QTreeWidgetItem otherKind(QStringList{"A表"});
    otherKind.setData(0, ox::ModelViewItemKindRole, 12);
    otherKind.setData(0, ox::ModelViewElementIdRole, qlonglong(m_tableId.AsInt64()));
    for (QTreeWidgetItem* pItem : {&withoutKind, &otherKind})
        ox::DetailListUiUtils::RemoveDetailList(pItem);

    EXPECT_TRUE(m_dialogs.GetCalls().empty());
    EXPECT_TRUE(WarningLog::Messages().empty());
    EXPECT_TRUE(Exists(m_tableId));
    // A null item is reported, unlike an item of another kind. The count of one holds because the
    // log was just found empty.
    ox::DetailListUiUtils::RemoveDetailList(nullptr);
    EXPECT_EQ(WarningLog::Messages().size(), 1u);
}

TEST_F(RemoveDetailListTest, ATableWithoutItsTemplateIsNotAskedAboutAndStays)
{
    // The table keeps the id of the deleted template, so the lookup fails before the question.
    // That is why no answer is queued.
    m_document.Get()->DeleteElement(m_templateId, 0);
    ox::DetailListUiUtils::RemoveDetailList(&m_item);
    EXPECT_TRUE(m_dialogs.GetCalls().empty());
    EXPECT_TRUE(Exists(m_tableId));
    EXPECT_FALSE(WarningLog::Messages().empty());
}

TEST_F(RemoveDetailListTest, InsideAnOuterTransactionBothDeletionsJoinIt)
{
    tolv::OwnerPtr<tolv::IUserTransaction> opOuter = OpenOuterTransaction();
    m_dialogs.QueueMessageBoxAnswer(1);
    ox::DetailListUiUtils::RemoveDetailList(&m_item);

    // The removal must neither commit nor close a transaction that it did not open.
    EXPECT_FALSE(opOuter->IsCommitted());
    EXPECT_TRUE(InTransaction());
    EXPECT_FALSE(Exists(m_tableId));
    EXPECT_FALSE(Exists(m_templateId));
    // Dropping the uncommitted outer transaction brings both elements back, which shows that the
    // deletions were part of it and not committed on their own.
    opOuter.reset();
    EXPECT_TRUE(Exists(m_tableId));
    EXPECT_TRUE(Exists(m_templateId));
}

TEST_F(RemoveDetailListTest, AFailedDeletionLeavesTheListAsItWas)
{
    // Table and template now have the same id, so the first deletion takes away the target of the
    // second. The table must then come back through the rollback.
    MakeTableItsOwnTemplate();
    m_dialogs.QueueMessageBoxAnswer(1);
    ox::DetailListUiUtils::RemoveDetailList(&m_item);

    EXPECT_TRUE(Exists(m_tableId));
    EXPECT_FALSE(InTransaction());
    EXPECT_FALSE(WarningLog::Messages().empty());
}

TEST_F(RemoveDetailListTest, AFailedDeletionInsideAnOuterTransactionUndoesOnlyItsOwnPart)
{
    MakeTableItsOwnTemplate();
    tolv::OwnerPtr<tolv::IUserTransaction> opOuter = OpenOuterTransaction();
    // Work done in the outer transaction before the removal. It marks what the rollback of the
    // failed part must leave alone.
    m_second.pTable->SetName(L"外部改名");
    m_dialogs.QueueMessageBoxAnswer(1);
    ox::DetailListUiUtils::RemoveDetailList(&m_item);

    EXPECT_TRUE(Exists(m_tableId));
    EXPECT_TRUE(InTransaction());
    EXPECT_EQ(m_second.pTable->GetName(), L"外部改名");
    // The outer transaction must still be usable after the inner failure, and its commit must keep
    // both the rename and the restored table.
    EXPECT_TRUE(opOuter->Commit());
    EXPECT_TRUE(Exists(m_tableId));
    EXPECT_EQ(m_second.pTable->GetName(), L"外部改名");
}

} // namespace
