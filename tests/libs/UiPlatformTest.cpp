/*
 * Checks that commands and document helpers follow the current document. The fixture supplies one
 * as m_pDoc; the tests change its read-only and project flags, or close it, and then ask a probe
 * command and the status helpers what they see. Edit mode is a separate switch in CmdStatusUtils,
 * set and cleared within one test.
 */
#include "CmdStatusUtils.h"
#include "CurrentDocumentFixture.h"
#include "DebugMessageMgr.h"
#include "IAction.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "OxDocumentUtils.h"
#include "OxInteractionUtils.h"
#include "RilpCommandBase.h"
#include "RilpDocUtils.h"
#include "RilpUiPlatformUtils.h"

namespace
{

// Makes GetCurDocument() of the base class callable from a test. Execution returns no action,
// because the tests look at the command's state alone.
class ProbeCommand : public ox::RilpCommandBase
{
public:
    ProbeCommand() : RilpCommandBase(L"ProbeCommand", true) {}
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters&) override { return nullptr; }
    tolv::IDocument* Document() const { return GetCurDocument(); }
};

using UiPlatformTest = oxtest::CurrentDocumentFixture;

} // namespace

TEST_F(UiPlatformTest, CommandsFollowTheCurrentDocument)
{
    ProbeCommand command;
    EXPECT_EQ(command.GetCommandId(), L"ProbeCommand");
    EXPECT_TRUE(command.IsRecordedInJournal());
    EXPECT_EQ(command.Document(), m_pDoc);
    EXPECT_EQ(ox::OxDocumentUtils::GetCurrentDocument(), m_pDoc);
    EXPECT_EQ(ox::OxInteractionUtils::GetCurrentDocument(), m_pDoc);
    EXPECT_TRUE(command.IsEnabled());
    EXPECT_TRUE(ox::CmdStatusUtils::IsInProjectEnvironment());

    m_pDoc->SetReadOnly(true);
    EXPECT_FALSE(command.IsEnabled());
    // Undone before the next change, so that the project check below is answered for a writable
    // document.
    m_pDoc->SetReadOnly(false);
    m_pDoc->SetProjectDocument(false);
    EXPECT_FALSE(ox::CmdStatusUtils::IsInProjectEnvironment());
    m_pDoc->SetProjectDocument(true);

    ox::CmdStatusUtils::SetInEditMode(true);
    EXPECT_TRUE(ox::CmdStatusUtils::IsInEditMode());
    ox::CmdStatusUtils::SetInEditMode(false);
    EXPECT_FALSE(ox::CmdStatusUtils::IsInEditMode());
}

TEST_F(UiPlatformTest, WithoutADocumentCommandsAreDisabled)
{
    tolv::IDocumentManager::Get()->CloseDocument(m_pDoc);
    m_pDoc = nullptr;
    ProbeCommand command;
    EXPECT_EQ(command.Document(), nullptr);
    EXPECT_FALSE(command.IsEnabled());
    EXPECT_FALSE(ox::CmdStatusUtils::IsInProjectEnvironment());
    EXPECT_TRUE(ox::RilpDocUtils::GetElementsByCategory(nullptr, tolv::UniIdentity::InvalidUid).empty());
    // The steps above leave one warning in total, so a further check that starts to warn about the
    // absent document fails here.
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), 1u);
}

TEST_F(UiPlatformTest, UserDocumentsFolderIsAnAbsolutePath)
{
    const std::wstring folder = ox::RilpUiPlatformUtils::GetDefaultUserDocumentsPath();
    ASSERT_FALSE(folder.empty());
    // A leading slash is the Unix form of an absolute path; a path with a drive letter would fail.
    EXPECT_EQ(folder.front(), L'/');
}
