// Loads the add-in the way the host does (dlopen), drives its entry points and unloads it,
// watching what it registers with the host at each stage.

#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "GuidUtils.h"
#include "HostProbes.h"
#include "ICommandManager.h"
#include "IDocumentManager.h"
#include "IOxDetailListPreUpdateEventArgs.h"
#include "IOxDetailListPreUpdateEventMgr.h"
#include "IUserTransaction.h"
#include "JournalUtils.h"
#include "KelDocUpgradeManager.h"
#include "KelDocUpgrader.h"
#include "ModuleTestDocument.h"
#include "OxModelViewDlg.h"
#include "OxStatisticalParametersUtils.h"
#include "TranslatorManager.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace
{

// The commands of the module written so far, in the order of registration.
const std::vector<std::wstring> ModuleCommandIds = {L"OxDetailListExportParams",
                                                    L"OxDetailListExportSelectedElementParams",
                                                    L"OxCreatCivilConstructionDetailListCommand",
                                                    L"OxConstructionMachineryDetailListCommand",
                                                    L"OxCreatCustomizeDetailListCommand",
                                                    L"oxCreateDetailListConfigDialog",
                                                    L"oxCreateDetailListDisplayDialog",
                                                    L"OxCreatDoorAndWindowDetailListCommand",
                                                    L"OxCreatFormworkContactAreaDetailListCmd",
                                                    L"OxCreatTemporaryFacilityDetailListCommand",
                                                    L"oxExportDetailList",
                                                    L"oxRemoveDetailList"};

// Only the file name is compared, since the recorded path may carry directories that depend on the
// build.
int CountWarningsRaisedIn(const std::string& sourceFileName)
{
    int count = 0;
    for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
    {
        if (QFileInfo(QString::fromStdString(warning.file)).fileName().toStdString() == sourceFileName)
            ++count;
    }
    return count;
}

// The event arguments carry no document and empty lists. The lists are members because the getters
// return references.
class NullDocumentPreUpdateArgs : public ox::IOxDetailListPreUpdateEventArgs
{
public:
    tolv::IDocument* GetDocument() const override { return nullptr; }
    const std::vector<tolv::ElementId>& GetElementIds() const override { return m_ids; }
    const std::vector<tolv::UniIdentity>& GetCategoryUids() const override { return m_categoryUids; }
    tolv::ElementId GetTemplateId() const override { return tolv::ElementId::InvalidID; }

private:
    std::vector<tolv::ElementId> m_ids;
    std::vector<tolv::UniIdentity> m_categoryUids;
};

// How many formwork handlers the data library's pre-update event tells: each warns about the
// missing document of an event without one.
int CountFormworkHandlers()
{
    // Warnings are cleared before, so that older ones are not counted, and after, so that the
    // probe leaves none behind. Any warnings a caller still needs must be read before this
    // function is called.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    NullDocumentPreUpdateArgs args;
    // The arguments live on this stack frame and the warnings are counted on the next line, so the
    // handlers have to run inside this call.
    ox::IOxDetailListPreUpdateEventMgr::GetInstance()->RaiseEvent(&args);
    const int count = CountWarningsRaisedIn("OxFormworkContactAreaHandler.cpp");
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    return count;
}

// The ids keep the manager's order, and the comparison with ModuleCommandIds depends on it.
std::vector<std::wstring> CommandsOfModule()
{
    std::vector<std::wstring> ids;
    tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
    for (const std::wstring& id : pCommandManager->GetCommandIds())
    {
        if (pCommandManager->GetModuleName(id) == L"OxUiTable")
            ids.push_back(id);
    }
    return ids;
}

// Id and name must both match. Registered upgraders are dereferenced one after another until one
// fits, so an entry kept after the unload would be touched here.
bool HasConcreteStrengthUpgrader()
{
    const tolv::GUID id = tolv::GuidUtils::FromString(L"{7867D124-0A3B-4AA3-95F2-ED749AE81AC9}");
    for (const tolv::KelDocUpgrader* pUpgrader : tolv::KelDocUpgradeManager::GetInstance()->GetDocUpgraders())
    {
        if (pUpgrader->GetId() == id && pUpgrader->GetName() == L"ConcreteStrengthDocUpgrade20201207")
            return true;
    }
    return false;
}

// The application's panel, noting each removal together with what else is registered then.
class RecordingModelViewDlg : public ox::OxModelViewDlg
{
public:
    RecordingModelViewDlg() : ox::OxModelViewDlg(L"oxModelViewDlg") {}

    void RemoveRefreshEventHandler(ox::IOxModelViewDlgRefreshEventHandler* pHandler) override
    {
        // The note is taken before the base class removes the handler, so a log line shows the
        // state in which the removal was asked for. The other overrides keep the same order.
        Note("refresh handler removed");
        ox::OxModelViewDlg::RemoveRefreshEventHandler(pHandler);
    }
    void RemoveContextMenuEventHandler(ox::IOxModelViewDlgContextMenuEventHandler* pHandler) override
    {
        Note("context-menu handler removed");
        ox::OxModelViewDlg::RemoveContextMenuEventHandler(pHandler);
    }
    void RemoveDoubleClickEventHandler(ox::IOxModelViewDlgDoubleClickEventHandler* pHandler) override
    {
        Note("double-click handler removed");
        ox::OxModelViewDlg::RemoveDoubleClickEventHandler(pHandler);
    }
    void RemoveDeleteKeyEventHandler(ox::IOxModelViewDlgDeleteKeyEventHandler* pHandler) override
    {
        Note("Delete-key handler removed");
        ox::OxModelViewDlg::RemoveDeleteKeyEventHandler(pHandler);
    }
    void RemoveChangeEventElementFilter(const std::wstring& filterName) override
    {
        Note("change-event filter removed");
        ox::OxModelViewDlg::RemoveChangeEventElementFilter(filterName);
    }

    std::vector<std::string> log;

private:
    // Counting the formwork handlers raises a real pre-update event and clears the warnings, so
    // each logged removal has these side effects. The wording has to match what RemovalsOfTheSet
    // builds.
    void Note(const std::string& what)
    {
        log.push_back(what + ", journal filters " +
                      std::to_string(tolv::JournalUtils::GetJournalRecordEventReceivers().size()) +
                      ", commands " + std::to_string(CommandsOfModule().size()) + ", formwork handlers " +
                      std::to_string(CountFormworkHandlers()) + ", document-event handlers " +
                      std::to_string(CountModuleDocumentEventHandlers()));
    }
};

// The removals of a registered set, in their order, with what is still registered at each.
std::vector<std::string> RemovalsOfTheSet(int documentEventHandlers)
{
    std::vector<std::string> removals;
    // The count is 1 when UnInitializeAddin does the removing and 0 when the unload does, because
    // by then the document-event handler is gone.
    const std::string rest =
        ", formwork handlers 1, document-event handlers " + std::to_string(documentEventHandlers);
    for (const char* handler : {"refresh", "context-menu", "double-click", "Delete-key"})
        removals.push_back(std::string(handler) + " handler removed, journal filters 1, commands 12" + rest);
    // The journal filter has gone by this point though it was there for the Delete-key handler: it
    // is taken back between the last handler and the change-event filter.
    removals.push_back("change-event filter removed, journal filters 0, commands 12" + rest);
    return removals;
}

// The panel's top-level items once it has refreshed with a current document holding a table.
QStringList TopLevelTextsAfterRefresh(ox::OxModelViewDlg& panel)
{
    QStringList texts;
    {
        ModuleTestDocument document;
        document.AddDetailList(L"表");
        tolv::IDocumentManager::Get()->ActivateDocument(document.Get());
        panel.Refresh();
        for (int i = 0; i < panel.GetTreeWidget()->topLevelItemCount(); ++i)
            texts << panel.GetTreeWidget()->topLevelItem(i)->text(0);
    }
    // Items built during the refresh must not stay in the tree for the later stages.
    panel.GetTreeWidget()->clear();
    return texts;
}

struct PanelContents
{
    size_t refresh = 0, contextMenu = 0, doubleClick = 0, deleteKey = 0;
    std::vector<std::wstring> filters;
};

// The braces fill PanelContents by position, so the order here must follow its members.
PanelContents ContentsOf(const ox::IModelViewDlg& panel)
{
    return {panel.GetRefreshEventHandlers().size(), panel.GetContextMenuEventHandlers().size(),
            panel.GetDoubleClickEventHandlers().size(), panel.GetDeleteKeyEventHandlers().size(),
            panel.GetChangeEventElementFilterNames()};
}

// Also used after the second InitializeAddin, where the exact counts would reveal a set registered
// twice.
void ExpectOneSetRegistered(const ox::IModelViewDlg& panel)
{
    const PanelContents contents = ContentsOf(panel);
    EXPECT_EQ(contents.refresh, 1u);
    EXPECT_EQ(contents.contextMenu, 1u);
    EXPECT_EQ(contents.doubleClick, 1u);
    EXPECT_EQ(contents.deleteKey, 1u);
    EXPECT_EQ(contents.filters, std::vector<std::wstring>{L"OxDetailListChangeEventElementFilter"});
    EXPECT_EQ(tolv::JournalUtils::GetJournalRecordEventReceivers().size(), 1u);
}

void ExpectNothingWithPanelOrJournal(const ox::IModelViewDlg& panel)
{
    const PanelContents contents = ContentsOf(panel);
    EXPECT_EQ(contents.refresh + contents.contextMenu + contents.doubleClick + contents.deleteKey, 0u);
    EXPECT_TRUE(contents.filters.empty());
    EXPECT_TRUE(tolv::JournalUtils::GetJournalRecordEventReceivers().empty());
}

// How many calls the statistics library gets for a machine added in a transaction of the document.
size_t StatisticsCallsForAnAddedMachine(ModuleTestDocument& document)
{
    ox::OxStatisticalParametersUtils::ClearRecordedCalls();
    // Recording spans the whole transaction, so a call counts whether it comes while the machine
    // is added or at the commit. The recorder belongs to the statistics library and still works
    // after the module is unloaded.
    ox::OxStatisticalParametersUtils::SetRecordingCalls(true);
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(document.Get(), L"添加", true);
    document.AddInstance(tolv::BuiltInCategoryUniIdentities::BICU_CONSTRUCTION_MACHINERY, L"塔吊");
    opTransaction->Commit();
    ox::OxStatisticalParametersUtils::SetRecordingCalls(false);
    return ox::OxStatisticalParametersUtils::GetRecordedCalls().size();
}

using EntryPoint = void (*)();

// dlsym gives null for a name that is not exported, so callers check the result before calling it.
// The cast fits only functions without arguments or result.
EntryPoint Resolve(void* library, const char* name)
{
    return reinterpret_cast<EntryPoint>(dlsym(library, name));
}

// The fatal ASSERT checks return from the enclosing function, which therefore has to return void.
void RunLoadScenario()
{
    QTemporaryDir userData;
    ASSERT_TRUE(userData.isValid());
    // InitializeAddin provisions the database into the per-user folder, here a temporary one.
    qputenv("XDG_DATA_HOME", userData.path().toUtf8());
    // The entry points take no arguments, so the module has to find this panel itself. It is
    // declared before the load and outlives dlclose, as the module removes its handlers from it
    // while unloading.
    RecordingModelViewDlg panel;
    // The node label is translated once, while the library loads.
    tolv::TranslatorManager::Get()->AddTranslation(L"OxUiTable", L"明细表", L"Detail lists");
    // A baseline before the load: what is found afterwards must come from the library.
    ASSERT_EQ(CountFormworkHandlers(), 0);
    ASSERT_FALSE(HasConcreteStrengthUpgrader());

    // RTLD_NOW binds the symbols at once, so an unresolved one fails here and not at a later call.
    // The library's static objects are constructed inside dlopen, before any entry point is
    // called.
    void* library = dlopen(OX_UI_DETAILLIST_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // Changed only after the load: the tree must still show the earlier text, Detail lists, when
    // the panel is refreshed below.
    tolv::TranslatorManager::Get()->AddTranslation(L"OxUiTable", L"明细表", L"Later translation");
    const EntryPoint initializeAddin = Resolve(library, "InitializeAddin");
    const EntryPoint unInitializeAddin = Resolve(library, "UnInitializeAddin");
    ASSERT_NE(initializeAddin, nullptr);
    ASSERT_NE(unInitializeAddin, nullptr);
    {
        SCOPED_TRACE("loaded");
        // Loading alone registers the commands, the formwork handler and the upgrader; the panel,
        // the journal and the document events are still untouched.
        EXPECT_EQ(CommandsOfModule(), ModuleCommandIds);
        EXPECT_EQ(CountFormworkHandlers(), 1);
        EXPECT_TRUE(HasConcreteStrengthUpgrader());
        ExpectNothingWithPanelOrJournal(panel);
        EXPECT_EQ(CountModuleDocumentEventHandlers(), 0);
    }

    initializeAddin();
    {
        SCOPED_TRACE("initialised");
        ExpectOneSetRegistered(panel);
        EXPECT_EQ(CountModuleDocumentEventHandlers(), 1);
        const QString dbSource = QDir(QString::fromUtf8(OX_DATA_DIR)).filePath("OxDetailList.db");
        const QString dbCopy =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/OxDetailList.db";
        // Only the sizes are compared, not the contents of the database. The writable location
        // follows XDG_DATA_HOME, set above, so the copy is looked for in the temporary folder.
        EXPECT_EQ(QFileInfo(dbCopy).size(), QFileInfo(dbSource).size());
        EXPECT_EQ(TopLevelTextsAfterRefresh(panel), QStringList{"Detail lists"});
    }

    panel.log.clear();
    unInitializeAddin();
    {
        SCOPED_TRACE("uninitialised");
        EXPECT_EQ(panel.log, RemovalsOfTheSet(1));
        ExpectNothingWithPanelOrJournal(panel);
        // UnInitializeAddin takes back only the panel and journal set: the document-event handler,
        // the formwork handler and the commands stay until the unload.
        EXPECT_EQ(CountModuleDocumentEventHandlers(), 1);
        EXPECT_EQ(CountFormworkHandlers(), 1);
        EXPECT_EQ(CommandsOfModule(), ModuleCommandIds);
    }

    initializeAddin();
    {
        SCOPED_TRACE("initialised again");
        ExpectOneSetRegistered(panel);
        // The handler from the first initialisation was still there, so a second registration
        // would show up as 2.
        EXPECT_EQ(CountModuleDocumentEventHandlers(), 1);
    }

    // A document open across the unload: looked after while the module is there.
    ModuleTestDocument openDocument;
    // One added machine gives one call; the same document gives none once the module is gone.
    EXPECT_EQ(StatisticsCallsForAnAddedMachine(openDocument), 1u);

    // Unloading without UnInitializeAddin: the registration manager takes its set back itself,
    // after the document-event handler is gone and while the formwork handler still is there.
    panel.log.clear();
    // Zero means success. The library was opened once here, so this gives up that handle and its
    // static objects are destroyed during the call; the two entry-point pointers must not be used
    // afterwards.
    ASSERT_EQ(dlclose(library), 0);
    {
        SCOPED_TRACE("unloaded");
        // Its upkeep left with the library: a transaction calls none of the module's code.
        EXPECT_EQ(StatisticsCallsForAnAddedMachine(openDocument), 0u);
        // The panel's set goes before the commands.
        EXPECT_EQ(panel.log, RemovalsOfTheSet(0));
        ExpectNothingWithPanelOrJournal(panel);
        EXPECT_EQ(CountFormworkHandlers(), 0);
        EXPECT_EQ(CountModuleDocumentEventHandlers(), 0);
        EXPECT_TRUE(CommandsOfModule().empty());
        // The upgrader's code left with the library, so the manager must not keep it.
        EXPECT_FALSE(HasConcreteStrengthUpgrader());
    }
}

TEST(AddinLoadTest, LoadInitialiseUninitialiseAndUnload)
{
    RunLoadScenario();
}

} // namespace
