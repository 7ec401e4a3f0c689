/*
 * Checks the life of a document in the document manager: the events raised from creation to
 * closing, the runtime ids, and the upgrade of files in an older format. The fixture hooks a
 * recording handler to the manager before a test makes documents, and closes all documents before
 * it takes the handler away. The upgrade test writes the same model under two format versions and
 * opens both, so any difference comes from the version number alone.
 */
#include "TestDocument.h"

#include "GuidUtils.h"
#include "IDocumentEvent.h"
#include "IDocumentEventArgs.h"
#include "IDocumentEventHandler.h"
#include "IDocumentManager.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IUiDocument.h"
#include "IUiDocumentViewManager.h"
#include "KelDocUpgradeManager.h"
#include "KelDocUpgrader.h"
#include "ModelFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace tolv;
using platformtest::Uids;

namespace
{
// Keeps the type and document of each event in order of arrival. The document pointers serve for
// comparison only, since they are still held after the document has closed.
class RecordingDocumentHandler : public IDocumentEventHandler
{
public:
    void On(IDocumentEventArgs* args) override
    {
        events.emplace_back(args->GetEventType(), args->GetDocument());
    }
    std::vector<std::pair<int, IDocument*>> events;
};

// Renames every shear wall, so a test sees whether it ran.
std::vector<IDocument*>& UpgradedDocuments()
{
    static std::vector<IDocument*> documents;
    return documents;
}

// The static local makes the registration happen once per process, however often this is called;
// the upgrade manager would refuse a second upgrader with the same id. The upgrader stays
// registered after the test.
void RegisterTestUpgrader()
{
    static const bool registered =
        KelDocUpgradeManager::GetInstance()->AddDocUpgrader(MakeOwner<KelDocUpgrader>(
            GuidUtils::FromString(L"{0D6B1A3E-5C1F-4F0E-9E53-7A0C3B2D1E01}"), L"TestUpgrade",
            [](void* data)
            {
                // The upgrader receives an untyped pointer, so this cast is right only if the
                // caller passed an IDocument pointer.
                auto* document = static_cast<IDocument*>(data);
                UpgradedDocuments().push_back(document);
                for (IElement* element : document->GetElementsByCategory(Uids::ShearWall))
                    element->GetBasicInformation()->SetName(L"upgraded");
            }));
    ASSERT_TRUE(registered);
}

class DocumentManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        IDocumentManager::Get()->GetDocumentEvent()->AddHandler(&m_handler);
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        // Closing comes before the handler is removed, so the handler still hears of it. The
        // removal is needed because the manager outlives the fixture that owns the handler.
        IDocumentManager::Get()->CloseAllDocuments();
        IDocumentManager::Get()->GetDocumentEvent()->RemoveHandler(&m_handler);
    }

    RecordingDocumentHandler m_handler;
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(DocumentManagerTest, RaisesEventsForEachStepOfADocumentsLife)
{
    IDocumentManager* manager = IDocumentManager::Get();
    IDocument* document = manager->CreateDocument();
    EXPECT_TRUE(document->GetRuntimeId().IsValid());
    // Creating a document opens it without making it current; that takes ActivateDocument.
    EXPECT_EQ(IUiDocumentViewManager::Get()->GetCurrentUiDocument(), nullptr);
    ASSERT_TRUE(manager->ActivateDocument(document));
    EXPECT_EQ(IUiDocumentViewManager::Get()->GetCurrentUiDocument()->GetDbDocument(), document);
    std::wstring error;
    ASSERT_TRUE(manager->SaveDocument(document, m_dir.filePath("a.oxmodel").toStdWString(), error));
    ASSERT_TRUE(manager->CloseDocument(document));
    EXPECT_EQ(manager->GetCurrentDocument(), nullptr);
    EXPECT_EQ(IUiDocumentViewManager::Get()->GetCurrentUiDocument(), nullptr);
    // One event for each successful call above, in the same order. The closing event is raised
    // once, and the refused second CloseDocument below comes after this comparison.
    const std::vector<std::pair<int, IDocument*>> expected = {{DET_Opened, document},
                                                              {DET_Activated, document},
                                                              {DET_Saved, document},
                                                              {DET_AboutToClose, document}};
    EXPECT_EQ(m_handler.events, expected);
    EXPECT_FALSE(manager->CloseDocument(document));
}

TEST_F(DocumentManagerTest, RuntimeIdsAreNeverReused)
{
    IDocument* first = IDocumentManager::Get()->CreateDocument();
    const RuntimeId firstId = first->GetRuntimeId();
    // The first document is closed before the second is made, which gives an id tied to open
    // documents or to their addresses a chance to come back.
    IDocumentManager::Get()->CloseDocument(first);
    IDocument* second = IDocumentManager::Get()->CreateDocument();
    EXPECT_NE(second->GetRuntimeId(), firstId);
}

TEST_F(DocumentManagerTest, OlderFormatRunsTheUpgradersOnOpen)
{
    RegisterTestUpgrader();
    IDocument* source = platformtest::CreateTestDocument();
    const std::string current = ModelFile::WriteText(source);
    std::string older = current;
    // Must match the writer's text exactly, spacing and number included. When the writer moves to
    // another format version, this marker has to follow, and the check below stops the test until
    // it does.
    const std::string marker = "\"formatVersion\": 2";
    ASSERT_NE(older.find(marker), std::string::npos);
    older.replace(older.find(marker), marker.size(), "\"formatVersion\": 1");
    for (const auto& [name, text] :
         {std::pair{"current.oxmodel", current}, std::pair{"older.oxmodel", older}})
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    // The list is static and could hold documents from an earlier run of this test.
    UpgradedDocuments().clear();
    std::wstring error;
    IDocument* unchanged =
        IDocumentManager::Get()->OpenDocument(m_dir.filePath("current.oxmodel").toStdWString(), error);
    ASSERT_TRUE(unchanged);
    EXPECT_TRUE(UpgradedDocuments().empty());
    // A file in the current format opens without upgraders and counts as unmodified, while the
    // upgraded one below is modified, as its content no longer matches its file.
    EXPECT_FALSE(unchanged->IsModified());

    IDocument* upgraded =
        IDocumentManager::Get()->OpenDocument(m_dir.filePath("older.oxmodel").toStdWString(), error);
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(UpgradedDocuments(), std::vector<IDocument*>{upgraded});
    EXPECT_TRUE(upgraded->IsModified());
    // The new name shows that the elements were already loaded when the upgrader ran, and that its
    // changes stayed in the opened document.
    EXPECT_EQ(platformtest::FirstOfCategory(upgraded, Uids::ShearWall)->GetBasicInformation()->GetName(),
              L"upgraded");
    // The upgrader is the module's to register once; a second one of the same id is refused.
    EXPECT_FALSE(KelDocUpgradeManager::GetInstance()->AddDocUpgrader(MakeOwner<KelDocUpgrader>(
        GuidUtils::FromString(L"{0D6B1A3E-5C1F-4F0E-9E53-7A0C3B2D1E01}"), L"again", [](void*) {})));
}
