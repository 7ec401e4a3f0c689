// The configuration-dialog command opens the create dialog for a new list or an existing
// template, as its parameters say, or does nothing.

#include "UI/Command/OxCreateDetailListConfigDialogCmdBase.h"
#include "CreateDialogTestSupport.h"
#include "DebugMessageMgr.h"
#include "IAction.h"
#include "IDocumentManager.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "ModalDialogDriver.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"
#include "WyTitleBar.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

#include <optional>

namespace
{

using S = ox::StrovinCategoryUniIdentities;

// What the dialog showed, when one opened.
struct Shown
{
    std::wstring name;
    // Holds InvalidID when the dialog is for a new list, and the id from the parameters when it
    // edits a template.
    tolv::ElementId templateId;
    QString title;
    QSize size;
    bool modal = false;
    bool frameless = false;
    bool conditionVisible = true;
    // The category tree as "name:state" pairs in tree order, where 0 is unticked, 1 partly ticked
    // and 2 ticked.
    std::string categoryMarks;
};

// Runs the command; a dialog that opens is looked at and closed through its title bar.
std::optional<Shown> RunCommand(ox::OxCreateDetailListConfigDialogCmdBase& command,
                                const tolv::CommandParameters& parameters)
{
    // Filled from inside the lambda through a reference. It stays empty when no dialog opens and
    // also when a modal widget of another class appears.
    std::optional<Shown> shown;
    // This has to be set up before the command runs: a modal dialog holds ExecuteCommand in its
    // own event loop, so only a callback can look at the dialog and close it.
    oxtest::WhenModalShown(
        [&shown](QWidget* modal)
        {
            auto* pDialog = qobject_cast<ox::OxCreateDetailListDlg*>(modal);
            if (pDialog)
            {
                // Everything is copied out while the dialog is still on the screen. The visibility
                // of the radio button could not be read later, because Qt reports a child of a
                // hidden window as not visible.
                shown = Shown{pDialog->GetDetailListTemplateName(),
                              pDialog->GetTemplateId(),
                              pDialog->findChild<WyTitleBar*>("rilp_title")->text(),
                              pDialog->size(),
                              pDialog->isModal(),
                              bool(pDialog->windowFlags() & Qt::FramelessWindowHint),
                              pDialog->findChild<QRadioButton*>("radioButton_condition")->isVisible(),
                              TreeMarks(*pDialog->findChild<QTreeWidget*>("familyNameTree"))};
                // Closing ends the modal loop and lets ExecuteCommand return. Going through the
                // title bar's signal also proves that the signal is connected.
                emit pDialog->findChild<WyTitleBar*>("rilp_title")->closeRequested();
            }
            else
            {
                // A modal widget of another class must be closed too, or the test would hang in
                // its event loop.
                modal->close();
            }
        },
        200);
    // The result is null on every path tested here, whether a dialog opened, nothing happened or a
    // warning was given, so the tests tell these apart by the returned value and the warnings.
    EXPECT_EQ(command.ExecuteCommand(parameters).get(), nullptr);
    // Let a watcher that found no dialog run out, so that it cannot meet a later test's dialog.
    QEventLoop wait;
    // The 300 ms are longer than the 200 given to the watcher above, so its time is over before
    // the next test starts.
    QTimer::singleShot(300, &wait, &QEventLoop::quit);
    wait.exec();
    return shown;
}

class ConfigDialogCommandTest : public CreateDialogTest
{
protected:
    ox::OxCreateDetailListConfigDialogCmdBase m_command;
};

TEST_F(ConfigDialogCommandTest, WithoutParametersOpensTheDialogForANewList)
{
    const std::optional<Shown> shown = RunCommand(m_command, {});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->templateId, tolv::ElementId::InvalidID);
    // Only the first six characters, the fixed part of the default name, are compared; whatever
    // follows them is left open.
    EXPECT_EQ(QString::fromStdWString(shown->name).left(6), QString::fromUtf8("未命名明细表"));
    EXPECT_EQ(shown->title, QString::fromUtf8("明细表设置"));
    EXPECT_EQ(shown->size, QSize(800, 560));
    EXPECT_TRUE(shown->modal);
    EXPECT_TRUE(shown->frameless);
    // The dialog is on the screen at this moment, so a false here means that the button itself was
    // hidden.
    EXPECT_FALSE(shown->conditionVisible);
    // A list from scratch has nothing chosen, and shows nothing ticked.
    EXPECT_EQ(
        shown->categoryMarks,
        "主体结构:0 墙:0 剪力墙:0 其他墙:0 柱:0 框架柱:0 柱帽:0 基础:0 基础构件:0 独立基础:0 条形基础:0");
}

TEST_F(ConfigDialogCommandTest, ParametersChooseTheTemplate)
{
    struct Case
    {
        const char* what;
        // A function rather than a ready value, because the id is known only after the loop has
        // added the template for the case.
        std::function<tolv::CommandParameters(tolv::Int64 templateId)> parameters;
        bool opens;
    };
    // The template key alone decides: with it the dialog opens, whether or not a table is named,
    // while a table alone or an unknown key opens nothing. This differs from empty parameters,
    // which open a new list.
    const Case cases[] = {
        {"template only: edit mode without a table",
         [](tolv::Int64 templateId) {
             return tolv::CommandParameters{{L"DetailListTemplateId", templateId}};
         },
         true},
        {"template and table",
         [](tolv::Int64 templateId) {
             return tolv::CommandParameters{{L"DetailListTemplateId", templateId},
                                            {L"DetailListTableId", 12345}};
         },
         true},
        {"table only",
         [](tolv::Int64) {
             return tolv::CommandParameters{{L"DetailListTableId", 12345}};
         },
         false},
        {"another key",
         [](tolv::Int64 templateId) {
             return tolv::CommandParameters{{L"Other", templateId}};
         },
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A template of its own for each case: closing the dialog on a template that no table shows
        // takes the template away.
        const tolv::ElementId templateId = AddTemplate(L"墙表", {S::BICU_SHEAR_WALL}, {L"长度"});
        ASSERT_NE(templateId, tolv::ElementId::InvalidID);
        const std::optional<Shown> shown = RunCommand(m_command, c.parameters(templateId.AsInt64()));
        // A fatal check, so that after it an empty result can only belong to a case that expects
        // no dialog, and the lines below may read the fields.
        ASSERT_EQ(shown.has_value(), c.opens);
        if (!shown)
            continue;
        EXPECT_EQ(shown->templateId, templateId);
        EXPECT_EQ(shown->name, L"墙表");
        // The template holds only 剪力墙, which is ticked (2). Its sibling 其他墙 is not, so 墙 and 主体结构
        // above them are partly ticked (1).
        EXPECT_EQ(shown->categoryMarks,
                  "主体结构:1 墙:1 剪力墙:2 其他墙:0 柱:0 框架柱:0 柱帽:0 基础:0 基础构件:0 "
                  "独立基础:0 条形基础:0");
    }
    // Checked once after all four cases, so the two that open nothing must also do so without a
    // warning.
    EXPECT_TRUE(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().empty());
}

TEST_F(ConfigDialogCommandTest, AStaleTemplateStillOpensTheDialogInEditMode)
{
    // No template with this id was added. The dialog keeps the id as given and shows an empty
    // name, not the default name of a new list.
    const std::optional<Shown> shown = RunCommand(m_command, {{L"DetailListTemplateId", 987654}});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->templateId, tolv::ElementId(987654));
    EXPECT_TRUE(shown->name.empty());
}

TEST(ConfigDialogCommandWithoutDocumentTest, WarnsAndOpensNothing)
{
    // A document left open by another test would send the command down a different path, so its
    // absence is checked first.
    ASSERT_EQ(tolv::IDocumentManager::Get()->GetCurrentDocument(), nullptr);
    // The message manager is shared by the whole process, and the exact count below would include
    // warnings of earlier tests.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    ox::OxCreateDetailListConfigDialogCmdBase command;
    EXPECT_FALSE(RunCommand(command, {}));
    const auto& warnings = tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].message, L"pDoc为空");
    EXPECT_EQ(warnings[0].function, "ox::OxCreateDetailListConfigDialogCmdBase::ExecuteCommand");
}

// A preset as the preset commands make one: their own identifier and the two hooks.
class PresetCommand : public ox::OxCreateDetailListConfigDialogCmdBase
{
public:
    explicit PresetCommand(bool goOn) : ox::OxCreateDetailListConfigDialogCmdBase(L"Preset"), m_goOn(goOn) {}

    // The hooks in the order in which they were called.
    std::vector<std::string> calls;

protected:
    bool LogCommandUsage() override
    {
        calls.push_back("log");
        return m_goOn;
    }
    void CustomizeTemplateBuilder(ox::OxDetailListTemplateBuilder* pTemplateBuilder) override
    {
        calls.push_back("customize");
        // The name makes the hook's effect visible: the dialog can show it only if the builder was
        // changed before the dialog read it.
        pTemplateBuilder->SetName(L"预设明细表");
    }

private:
    bool m_goOn;
};

TEST_F(ConfigDialogCommandTest, APresetFillsTheBuilderBeforeTheDialogOpens)
{
    PresetCommand preset(true);
    EXPECT_EQ(preset.GetCommandId(), L"Preset");
    const std::optional<Shown> shown = RunCommand(preset, {});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, L"预设明细表");
    EXPECT_EQ(preset.calls, (std::vector<std::string>{"log", "customize"}));
}

TEST(ConfigDialogCommandWithoutDocumentTest, TheUsageHookRunsFirstAndCanStopTheCommand)
{
    ASSERT_EQ(tolv::IDocumentManager::Get()->GetCurrentDocument(), nullptr);
    for (const bool goOn : {true, false})
    {
        SCOPED_TRACE(goOn);
        // Cleared in each round, or the warning of the first round (goOn true) would still be
        // counted in the second, which expects none.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        PresetCommand preset(goOn);
        EXPECT_FALSE(RunCommand(preset, {}));
        // The builder hook is missing in both rounds: without a document the command never gets as
        // far as a builder.
        EXPECT_EQ(preset.calls, std::vector<std::string>{"log"});
        // Without a document the command stops after logging, with a warning; a hook that
        // says no stops it before anything else.
        EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), goOn ? 1u : 0u);
    }
}

} // namespace
