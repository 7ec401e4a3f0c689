// What each command of the module answers the host before it runs: enabled, visible, clear the
// selection first, in the application's states. Each command adds its row when it is written.

#include "CmdStatusUtils.h"
#include "IDocument.h"
#include "InteractionTestSupport.h"
#include "ParameterExport/OxDetailListExportParamsCommand.h"
#include "ParameterExport/OxDetailListExportSelectedElementParamsCmd.h"
#include "UI/Command/OxCreateCivilConstructionDetailListCmd.h"
#include "UI/Command/OxCreateConstructionMachineryDetailListCommand.h"
#include "UI/Command/OxCreateCustomizeDetailListCommand.h"
#include "UI/Command/OxCreateDetailListConfigDialogCmdBase.h"
#include "UI/Command/OxCreateDetailListDisplayDialogCmd.h"
#include "UI/Command/OxCreateDoorOrWindowDetailListCommand.h"
#include "UI/Command/OxCreateFormworkContactAreaDetailListCmd.h"
#include "UI/Command/OxCreateTemporaryFacilityDetailListCommand.h"
#include "UI/Command/OxExportDetailListCmd.h"
#include "UI/Command/OxRemoveDetailListCmd.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

enum class AppState
{
    NoDocument,
    Document,
    // Open and writable, but no project (a family, say).
    NotProjectDocument,
    ReadOnlyDocument,
    DocumentInEditMode,
};

// Filled by position, both in the table and in AnswersIn. All three are bool, so swapping two of
// them still compiles and only shows up as a wrong answer.
struct Answers
{
    bool enabled, visible, clearSelection;
    // EXPECT_EQ needs this to compare an expected answer with a given one.
    bool operator==(const Answers& other) const
    {
        return enabled == other.enabled && visible == other.visible && clearSelection == other.clearSelection;
    }
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Answers.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Answers& answers, std::ostream* os)
{
    *os << "enabled " << answers.enabled << ", visible " << answers.visible << ", clear selection "
        << answers.clearSelection;
}

struct CommandRow
{
    const wchar_t* commandId;
    std::function<std::unique_ptr<ox::RilpCommandBase>()> make;
    bool recordedInJournal;
    Answers noDocument, document, notProjectDocument, readOnlyDocument, editMode;
};

const CommandRow CommandRows[] = {
    {L"OxDetailListExportParams",
     [] { return std::make_unique<ox::OxDetailListExportParamsCommand>(); },
     true,
     {false, true, true},
     {true, true, true},
     {false, true, true},
     {false, true, true},
     {false, true, true}},
    {L"OxDetailListExportSelectedElementParams",
     [] { return std::make_unique<ox::OxDetailListExportSelectedElementParamsCmd>(); },
     true,
     {false, true, false},
     {true, true, false},
     {false, true, false},
     {false, true, false},
     {false, true, false}},
    {L"OxCreatCivilConstructionDetailListCommand",
     [] { return std::make_unique<ox::OxCreateCivilConstructionDetailListCmd>(); },
     false,
     {false, true, true},
     {true, true, true},
     {false, true, true},
     {false, true, true},
     {true, true, true}},
    {L"OxConstructionMachineryDetailListCommand",
     [] { return std::make_unique<ox::OxCreateConstructionMachineryDetailListCommand>(); },
     true,
     {false, true, true},
     {true, true, true},
     {false, true, true},
     {false, true, true},
     {false, true, true}},
    {L"OxCreatCustomizeDetailListCommand",
     [] { return std::make_unique<ox::OxCreateCustomizeDetailListCommand>(); },
     false,
     {false, true, true},
     {true, true, true},
     {false, true, true},
     {false, true, true},
     {false, true, true}},
    {L"oxCreateDetailListConfigDialog",
     [] { return std::make_unique<ox::OxCreateDetailListConfigDialogCmdBase>(); },
     false,
     {false, true, true},
     {true, true, true},
     {true, true, true},
     {false, true, true},
     {true, true, true}},
    {L"oxCreateDetailListDisplayDialog",
     [] { return std::make_unique<ox::OxCreateDetailListDisplayDialogCmd>(); },
     false,
     {true, true, true},
     {true, true, true},
     {true, true, true},
     {true, true, true},
     {true, true, true}},
    {L"OxCreatDoorAndWindowDetailListCommand",
     [] { return std::make_unique<ox::OxCreateDoorOrWindowDetailListCommand>(); },
     false,
     {false, true, true},
     {true, true, true},
     {true, true, true},
     {false, true, true},
     {true, true, true}},
    {L"OxCreatFormworkContactAreaDetailListCmd",
     [] { return std::make_unique<ox::OxCreateFormworkContactAreaDetailListCmd>(); },
     false,
     {false, true, true},
     {true, true, true},
     {false, true, true},
     {false, true, true},
     {true, true, true}},
    {L"OxCreatTemporaryFacilityDetailListCommand",
     [] { return std::make_unique<ox::OxCreateTemporaryFacilityDetailListCommand>(); },
     true,
     {false, true, true},
     {true, true, true},
     {false, true, true},
     {false, true, true},
     {false, true, true}},
    {L"oxExportDetailList",
     [] { return std::make_unique<ox::OxExportDetailListCmd>(); },
     true,
     {false, true, false},
     {true, true, false},
     {true, true, false},
     {false, true, false},
     {true, true, false}},
    {L"oxRemoveDetailList",
     [] { return std::make_unique<ox::OxRemoveDetailListCmd>(); },
     false,
     {false, true, false},
     {true, true, false},
     {true, true, false},
     {false, true, false},
     {true, true, false}},
};

Answers AnswersIn(AppState state, const ox::RilpCommandBase& command)
{
    std::unique_ptr<interactiontest::OpenDocument> document;
    if (state != AppState::NoDocument)
    {
        document = std::make_unique<interactiontest::OpenDocument>();
        document->Activate();
        document->Get()->SetProjectDocument(state != AppState::NotProjectDocument);
        document->Get()->SetReadOnly(state == AppState::ReadOnlyDocument);
    }
    ox::CmdStatusUtils::SetInEditMode(state == AppState::DocumentInEditMode);
    const Answers answers{command.IsEnabled(), command.IsVisible(),
                          command.ShouldClearSelectionBeforeExecution()};
    ox::CmdStatusUtils::SetInEditMode(false);
    return answers;
}

TEST(DetailListCommandStatusTest, AnswersInEachState)
{
    for (const CommandRow& row : CommandRows)
    {
        SCOPED_TRACE(QString::fromWCharArray(row.commandId).toStdString());
        const std::unique_ptr<ox::RilpCommandBase> command = row.make();
        EXPECT_EQ(command->GetCommandId(), row.commandId);
        EXPECT_EQ(command->IsRecordedInJournal(), row.recordedInJournal);
        EXPECT_EQ(AnswersIn(AppState::NoDocument, *command), row.noDocument);
        EXPECT_EQ(AnswersIn(AppState::Document, *command), row.document);
        EXPECT_EQ(AnswersIn(AppState::NotProjectDocument, *command), row.notProjectDocument);
        EXPECT_EQ(AnswersIn(AppState::ReadOnlyDocument, *command), row.readOnlyDocument);
        EXPECT_EQ(AnswersIn(AppState::DocumentInEditMode, *command), row.editMode);
    }
}

} // namespace
