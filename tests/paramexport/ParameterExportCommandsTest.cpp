// The two parameter-export commands on the shipped catalogue: the file they ask for, what they
// write for the selection, and what the user sees when nothing could be written.

#include "FilePath.h"
#include "FilePathManager.h"
#include "IAction.h"
#include "IDocument.h"
#include "ISelection.h"
#include "ParamExportTestDocument.h"
#include "ParameterExport/OxDetailListExportParamsCommand.h"
#include "ParameterExport/OxDetailListExportSelectedElementParamsCmd.h"
#include "ScriptedDialogProvider.h"
#include "StrovinCategoryUniIdentities.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace paramexporttest;
using Call = tolv::ScriptedDialogProvider::Call;
using Kind = tolv::ScriptedDialogProvider::Kind;

namespace
{

// Lets a test run the same checks on both commands. The name only labels a failure, and each call
// of `make` gives a fresh command, so no run inherits state from another.
struct CommandCase
{
    const char* name;
    std::function<std::unique_ptr<tolv::ICommand>()> make;
};

// Holds only factories: no command is constructed while the program starts, before the test's
// document and dialogs exist.
const CommandCase Commands[] = {
    {"whole catalogue", [] { return std::make_unique<ox::OxDetailListExportParamsCommand>(); }},
    {"selected elements", [] { return std::make_unique<ox::OxDetailListExportSelectedElementParamsCmd>(); }},
};

// The walls and the door in the current document, an export folder and scripted dialogs.
class ParameterExportCommands : public ::testing::Test
{
protected:
    // The walls are added to m_document, so it must be built first. The order of the member
    // declarations decides that, not the order written here.
    ParameterExportCommands() : m_document(WallAndDoorCategories()), m_elementIds(AddWallsAndDoor(m_document))
    {
    }
    // The selection is shared by the whole process. It is emptied in the destructor's body, while
    // the document is still open, so no id from this test reaches the next one.
    ~ParameterExportCommands() override { tolv::ISelection::Get()->Clear(); }

    QString ExportPath() const { return m_folder.path() + "/参数.xml"; }

    // Runs the command, answering its file dialog with `path`.
    void Run(tolv::ICommand& command, const QString& path)
    {
        // An empty path plays the user cancelling the dialog. The answer is queued before the
        // command runs, and the check for no pending answers afterwards proves that the dialog
        // really asked for it.
        m_dialogs.QueueSaveFilePath(path.toStdWString());
        EXPECT_EQ(command.ExecuteCommand(tolv::CommandParameters()), nullptr);
        EXPECT_EQ(m_dialogs.GetPendingAnswerCount(), 0u);
    }
    // Expects the file dialog as the only call, so any message box fails the test. Calls add up
    // over a test, which is why a test that uses this twice has to clear them in between.
    QByteArray RunAndRead(tolv::ICommand& command)
    {
        Run(command, ExportPath());
        EXPECT_TRUE(m_dialogs.GetCalls().size() == 1u) << "a message was shown";
        return ReadFile(ExportPath());
    }
    void Select(const std::vector<tolv::ElementId>& ids)
    {
        tolv::ISelection::Get()->SetSelectedElements(ids);
    }

    ParamExportTestDocument m_document;
    // In the order they were added: 0 and 1 are the walls, 2 is the door.
    std::vector<tolv::ElementId> m_elementIds;
    QTemporaryDir m_folder;
    tolv::ScriptedDialogProvider m_dialogs;
};

TEST_F(ParameterExportCommands, EachAsksForAnXmlFileInTheDocumentsFolder)
{
    const std::wstring documents = tolv::FilePathManager::Get()->GetUserDocumentsFolderPath().GetFullPath();
    // With an empty folder the expected path below would lose its folder part, and the comparison
    // would prove little.
    ASSERT_FALSE(documents.empty());
    for (const CommandCase& c : Commands)
    {
        SCOPED_TRACE(c.name);
        m_dialogs.ClearCalls();
        // The command made here is a temporary that lives until the whole statement ends, so it
        // exists for all of Run.
        Run(*c.make(), QString());
        ASSERT_EQ(m_dialogs.GetCalls().size(), 1u);
        const Call& call = m_dialogs.GetCalls().front();
        EXPECT_EQ(call.kind, Kind::SaveFile);
        EXPECT_EQ(call.title, L"导出所有参数");
        EXPECT_EQ(call.text, tolv::FilePath::Combine(documents, L"DetailListParams"));
        EXPECT_EQ(call.filter, L"XML文件(*.XML)");
        EXPECT_EQ(call.defaultFileName, L"");
        // Cancelled: nothing written, nothing said.
        EXPECT_FALSE(QFile::exists(ExportPath()));
    }
}

TEST_F(ParameterExportCommands, TheWholeCatalogueCommandWritesEveryGroup)
{
    ox::OxDetailListExportParamsCommand command;
    // A wall is selected to show that this command ignores the selection: the golden file still
    // holds the whole catalogue.
    Select({m_elementIds.front()});
    EXPECT_EQ(RunAndRead(command), Golden("command_whole.xml"));
}

TEST_F(ParameterExportCommands, TwoWallsAndADoorGiveOneGroupWithEachCategoryOnceInSelectionOrder)
{
    ox::OxDetailListExportSelectedElementParamsCmd command;
    // The door, then both walls: the door's category comes first.
    Select({m_elementIds[2], m_elementIds[0], m_elementIds[1]});
    // Both walls are shear walls, so three elements give two categories. Each is placed where it
    // first occurs: door, wall, wall becomes door, shear wall.
    EXPECT_EQ(RunAndRead(command), Golden("command_selected.xml"));
}

TEST_F(ParameterExportCommands, ASelectionWithoutElementsExportsTheWholeCatalogue)
{
    const tolv::ElementId removed = m_document.AddInstance(ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL,
                                                           L"墙3", tolv::ElementId::InvalidID, {});
    // The id stays in the second selection although its element is gone. The selection is then not
    // empty but yields no category, and the export has to fall back just as it does for an empty
    // one.
    m_document.Get()->DeleteElement(removed, 0);
    const std::vector<std::vector<tolv::ElementId>> selections = {{}, {removed}};
    for (const std::vector<tolv::ElementId>& selection : selections)
    {
        SCOPED_TRACE(selection.size());
        // RunAndRead expects exactly one call, so the call from the round before must go first.
        m_dialogs.ClearCalls();
        Select(selection);
        ox::OxDetailListExportSelectedElementParamsCmd command;
        EXPECT_EQ(RunAndRead(command), Golden("command_whole.xml"));
    }
}

TEST_F(ParameterExportCommands, AFailedExportIsShownWithItsReason)
{
    // The folder in this path is never created, so both commands fail at writing, after the dialog
    // has been answered.
    const QString unwritable = m_folder.path() + "/没有的文件夹/参数.xml";
    for (const CommandCase& c : Commands)
    {
        SCOPED_TRACE(c.name);
        m_dialogs.ClearCalls();
        // Queued before the run because the message box appears inside it. Run expects every
        // answer to be used, so a missing box fails there too.
        m_dialogs.QueueMessageBoxAnswer(1);
        Run(*c.make(), unwritable);
        ASSERT_EQ(m_dialogs.GetCalls().size(), 2u);
        const Call& message = m_dialogs.GetCalls().back();
        EXPECT_EQ(message.kind, Kind::MessageBox);
        EXPECT_EQ(message.title, L"导出所有参数");
        // Only the beginning is compared, since the cause that follows the path may differ. The
        // full text is printed if the check fails.
        EXPECT_EQ(message.text.rfind(L"参数导出失败：无法写入文件：" + unwritable.toStdWString(), 0), 0u)
            << QString::fromStdWString(message.text).toStdString();
        EXPECT_EQ(message.buttonSet, 1);
        EXPECT_FALSE(QFile::exists(unwritable));
    }
}

} // namespace
