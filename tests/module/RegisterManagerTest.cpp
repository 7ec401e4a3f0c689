/*
 * Tests what the register manager hands to the panel, the journal and the document events, and how
 * a command registrar holds its command for the length of its life. The manager and the command
 * manager are shared by the whole process, so each test has to undo its own registrations. A panel
 * must exist before Register() for the handlers to reach it.
 */
#include "CommandBase.h"
#include "CommandRegistrar.h"
#include "HostProbes.h"
#include "IAction.h"
#include "JournalUtils.h"
#include "OxModelViewDlg.h"
#include "OxUiDetailList.h"
#include "OxUiTable.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

struct RegisteredWithPanel
{
    std::set<const void*> handlers;
    std::vector<std::wstring> filters;
};

// Collects the handlers of all four event kinds as bare addresses. The set drops duplicates, so
// its size counts distinct handler objects.
RegisteredWithPanel WhatThePanelHolds(const ox::IModelViewDlg& panel)
{
    RegisteredWithPanel held;
    for (const void* pHandler : panel.GetRefreshEventHandlers())
        held.handlers.insert(pHandler);
    for (const void* pHandler : panel.GetContextMenuEventHandlers())
        held.handlers.insert(pHandler);
    for (const void* pHandler : panel.GetDoubleClickEventHandlers())
        held.handlers.insert(pHandler);
    for (const void* pHandler : panel.GetDeleteKeyEventHandlers())
        held.handlers.insert(pHandler);
    held.filters = panel.GetChangeEventElementFilterNames();
    return held;
}

TEST(RegisterManager, ASecondRegisterReplacesTheSetInsteadOfLeavingDeletedHandlersWithThePanel)
{
    ox::OxModelViewDlg panel(L"oxModelViewDlg");
    ox::OxUiDetailListRegisterManager* pManager = ox::OxUiDetailListRegisterManager::Get();

    pManager->Register();
    const RegisteredWithPanel first = WhatThePanelHolds(panel);
    pManager->Register();
    const RegisteredWithPanel second = WhatThePanelHolds(panel);

    EXPECT_EQ(first.handlers.size(), 4u);
    // Handlers left over from the first call could push this above 4.
    EXPECT_EQ(second.handlers.size(), 4u);
    EXPECT_EQ(second.filters, std::vector<std::wstring>{L"OxDetailListChangeEventElementFilter"});
    EXPECT_EQ(tolv::JournalUtils::GetJournalRecordEventReceivers().size(), 1u);
    // Journal receivers and document handlers must not pile up either when registering twice.
    EXPECT_EQ(CountModuleDocumentEventHandlers(), 1);
    // The panel calls what it holds; the handlers it got first are gone.
    panel.Refresh();
    panel.RaiseDeleteKeyEvent();

    pManager->UnRegister();
    EXPECT_TRUE(WhatThePanelHolds(panel).handlers.empty());
    EXPECT_TRUE(WhatThePanelHolds(panel).filters.empty());
    EXPECT_TRUE(tolv::JournalUtils::GetJournalRecordEventReceivers().empty());
    // Unlike the rest, the document event handler is still there after UnRegister().
    EXPECT_EQ(CountModuleDocumentEventHandlers(), 1);
}

// No panel is created here. Register() and UnRegister() each warn once, yet the journal receiver
// is still added and removed.
TEST(RegisterManager, WithoutAPanelThePanelStepsAreSkippedWithAWarning)
{
    ox::OxUiDetailListRegisterManager* pManager = ox::OxUiDetailListRegisterManager::Get();
    WarningLog::Clear();
    pManager->Register();
    EXPECT_EQ(WarningLog::Messages(), std::vector<std::wstring>{L"模型视图面板oxModelViewDlg不存在"});
    EXPECT_EQ(tolv::JournalUtils::GetJournalRecordEventReceivers().size(), 1u);

    WarningLog::Clear();
    pManager->UnRegister();
    EXPECT_EQ(WarningLog::Messages(), std::vector<std::wstring>{L"模型视图面板oxModelViewDlg不存在"});
    EXPECT_TRUE(tolv::JournalUtils::GetJournalRecordEventReceivers().empty());
}

// The panel exists, so the silence comes from there being nothing to undo and not from a missing
// panel.
TEST(RegisterManager, UnRegisterWithoutRegisterTouchesNothing)
{
    ox::OxModelViewDlg panel(L"oxModelViewDlg");
    WarningLog::Clear();
    ox::OxUiDetailListRegisterManager::Get()->UnRegister();
    EXPECT_TRUE(WarningLog::Messages().empty());
}

class ProbeCommand : public tolv::CommandBase
{
public:
    ProbeCommand() : tolv::CommandBase(Id) {}
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters&) override { return nullptr; }

    static inline const std::wstring Id = L"OxModuleTestProbeCommand";
};

TEST(CommandRegistrar, RegistersUnderTheModuleNameAndUnregistersWhenDestroyed)
{
    tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
    {
        // The inner block ends the registrar's life, and the command has to be gone right after
        // it.
        const ox::CommandRegistrar<ProbeCommand> registrar(ox::OxUiTableModuleName);
        ASSERT_NE(pCommandManager->GetCommand(ProbeCommand::Id), nullptr);
        EXPECT_EQ(pCommandManager->GetModuleName(ProbeCommand::Id), L"OxUiTable");
    }
    EXPECT_EQ(pCommandManager->GetCommand(ProbeCommand::Id), nullptr);
}

TEST(CommandRegistrar, LeavesAnIdentifierTakenByAnotherModuleToThatModule)
{
    tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
    // The other module takes the identifier first, so the registrar's own attempt must fail with a
    // warning.
    ASSERT_TRUE(pCommandManager->RegisterCommand(L"OtherModule", tolv::MakeOwner<ProbeCommand>()));
    WarningLog::Clear();
    {
        const ox::CommandRegistrar<ProbeCommand> registrar(ox::OxUiTableModuleName);
        ASSERT_FALSE(WarningLog::Messages().empty());
        EXPECT_EQ(WarningLog::Messages().back(), L"命令注册失败: " + ProbeCommand::Id);
    }
    // The registrar is destroyed by now. It must not unregister a command that it failed to
    // register.
    EXPECT_EQ(pCommandManager->GetModuleName(ProbeCommand::Id), L"OtherModule");
    // Frees the identifier for other tests, since no registrar does it here.
    pCommandManager->UnregisterCommand(ProbeCommand::Id);
}

} // namespace
