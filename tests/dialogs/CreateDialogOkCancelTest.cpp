// OK and Cancel of the create dialog: OK checks the configuration, writes the template while
// the dialog is still open and hands over to the display command; Cancel goes back to the
// viewer of an existing list only.

#include "CommandRecorder.h"
#include "CreateDialogTestSupport.h"
#include "DetailListTestTemplates.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxDetailListUiUtils.h"
#include "ScriptedDialogProvider.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"
#include "WyTitleBar.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace
{

using S = ox::StrovinCategoryUniIdentities;
using Scope = ox::OxDetailListStatisticalScopeType;

// Fixture for both buttons. A test gets a builder from MakeBuilder or EditExisting, passes it to
// Open, clicks, and then reads the result through m_pBuilder, because ownership has gone to the
// dialog. m_dialogs answers message boxes and keeps their texts; m_display notes the runs of the
// display command, which happen only when RunPendingCommands is called.
class OkCancelTest : public CreateDialogTest
{
protected:
    // Shear walls chosen, one column.
    static void Configure(ox::OxDetailListTemplateBuilder& builder)
    {
        // Static, so the case table can store Configure itself as a configure step next to the
        // lambdas.
        ox::OxDetailListCategoryAndParamBuilder* pCategories = builder.GetCategoryAndParamBuilder();
        for (const ox::OxDetailListCategoryInfo& info : pCategories->GetCategoriesByGroupName(L"主体结构"))
        {
            if (info.GetCategoryUid() == S::BICU_SHEAR_WALL)
                pCategories->GetSelectedCategories()[L"主体结构"].push_back(info);
        }
        builder.GetSelectedParamBuilder()->Add(L"长度");
    }

    // Takes the builder over. m_pBuilder must already point to it, as MakeBuilder and EditExisting
    // see to, since later checks have no other way to reach it.
    void Open(tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder)
    {
        // The new dialog is built before the assignment destroys that of an earlier loop pass, so
        // for a moment both exist.
        m_opDialog =
            std::make_unique<ox::OxCreateDetailListDlg>(std::move(opBuilder), m_document.Get(), nullptr);
        m_opDialog->show();
    }

    // An existing list: its template and a table of it; the builder edits them.
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> EditExisting(const std::wstring& name)
    {
        // The table is made from the template, so the template comes first; the builder then gets
        // both ids.
        const tolv::ElementId templateId = AddTemplate(name, {S::BICU_SHEAR_WALL}, {L"长度"});
        m_tableId = detaillisttest::MakeTable(*m_document.Get(), Template(templateId))->GetElementId();
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder(
            new ox::OxDetailListTemplateBuilder(m_document.Get(), 2, 1, templateId, m_tableId));
        m_pBuilder = opBuilder.get();
        return opBuilder;
    }

    // Looks the id up at every call instead of keeping a pointer, so a check after OK reads what
    // the document holds by then.
    ox::IOxDetailListTemplate* Template(const tolv::ElementId& id) const
    {
        return ox::DetailListUiUtils::GetDetailListTemplate(m_document.Get(), id);
    }
    // The name must be the object name of a button in the dialog, since findChild gives null for
    // any other. click() runs the connected slots before it returns, so checks can follow
    // directly.
    void Click(const char* button) const { m_opDialog->findChild<QPushButton*>(button)->click(); }
    void TypeName(const char* name) const
    {
        m_opDialog->findChild<QLineEdit*>("lineEdit_name")->setText(QString::fromUtf8(name));
    }
    // Texts in the order shown, empty when no box appeared. Every call is also checked for the
    // warning title and button set, so comparing the texts covers those too.
    std::vector<std::wstring> MessageTexts() const
    {
        std::vector<std::wstring> texts;
        for (const tolv::ScriptedDialogProvider::Call& call : m_dialogs.GetCalls())
        {
            EXPECT_EQ(call.title, L"警告");
            EXPECT_EQ(call.buttonSet, 1);
            texts.push_back(call.text);
        }
        return texts;
    }

    // Declared ahead of the dialog: members are destroyed in reverse order, so the dialog goes
    // first and the provider and the recorder outlive it.
    tolv::ScriptedDialogProvider m_dialogs;
    CommandRecorder m_display{L"oxCreateDetailListDisplayDialog"};
    ox::OxDetailListTemplateBuilder* m_pBuilder = nullptr;
    tolv::ElementId m_tableId = tolv::ElementId::InvalidID;
    std::unique_ptr<ox::OxCreateDetailListDlg> m_opDialog;
};

struct InvalidCase
{
    const char* what;
    std::function<void(ox::OxDetailListTemplateBuilder&)> configure;
    const char* name;
    std::wstring message;
};

// Each case breaks one rule, except the first, where category and column are both missing and only
// the category may be reported.
TEST_F(OkCancelTest, AnInvalidConfigurationShowsItsFirstFaultAndWritesNothing)
{
    // Makes a configure step for a scope type. The type is captured by value, since the step runs
    // after this call has ended. No storey or flow section is chosen, which leaves Floor and
    // FlowSection incomplete.
    const auto scope = [](int type)
    {
        return [type](ox::OxDetailListTemplateBuilder& builder)
        {
            Configure(builder);
            builder.GetStatisticalScopeBuilder()->SetStatisticalScopeType(type);
        };
    };
    const InvalidCase cases[] = {
        {"nothing chosen: only the category message", [](ox::OxDetailListTemplateBuilder&) {}, "表",
         L"没有选择类别，请先选择类别！"},
        {"no column",
         [](ox::OxDetailListTemplateBuilder& builder)
         {
             // Adding and then removing the one column leaves the category chosen, so the check
             // gets past it to the columns.
             Configure(builder);
             builder.GetSelectedParamBuilder()->Remove(L"长度");
         },
         "表", L"没有选择需要显示的参数去，请先选择参数！"},
        {"storeys without a storey", scope(Scope::Floor), "表", L"没有选择楼层，请先选择楼层！"},
        {"flow sections without one", scope(Scope::FlowSection), "表", L"没有选择流水段，请先选择流水段！"},
        // A stored type no radio button stands for, as a damaged model holds it.
        {"scope type 7", scope(7), "表", L"没有选择统计范围，请先选择统计范围！"},
        {"scope type -1", scope(-1), "表", L"没有选择统计范围，请先选择统计范围！"},
        {"a name of blanks", Configure, "   ", L"明细表名称不能为空。"},
        {"a forbidden character", Configure, "墙/柱", L"明细表名称不能包含以下字符：\\/:*?\"<>|"},
    };
    for (const InvalidCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Calls pile up over the cases; without this the comparison would also see the messages of
        // earlier ones.
        m_dialogs.ClearCalls();
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = MakeBuilder(m_pBuilder);
        c.configure(*opBuilder);
        const std::wstring nameBefore = opBuilder->GetName();
        Open(std::move(opBuilder));
        TypeName(c.name);
        // Queued before the click, because the box opens and is answered inside it.
        m_dialogs.QueueMessageBoxAnswer(1);
        Click("okButton");
        EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{c.message});
        EXPECT_TRUE(m_opDialog->isVisible());
        EXPECT_EQ(m_pBuilder->GetName(), nameBefore);
        EXPECT_EQ(m_pBuilder->GetDetailListTemplateId(), tolv::ElementId::InvalidID);
        // All cases share one document, so a template written by an earlier case would show here
        // too.
        EXPECT_EQ(TemplateCount(m_document.Get()), 0u);
        EXPECT_EQ(tolv::ICommandManager::Get()->GetPendingCommandCount(), 0);
    }
}

TEST_F(OkCancelTest, ASelectionScopeWithoutPickedElementsPasses)
{
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = MakeBuilder(m_pBuilder);
    Configure(*opBuilder);
    // No element ids are added: unlike storeys and flow sections, an empty selection is let
    // through, so no answer is queued either.
    opBuilder->GetStatisticalScopeBuilder()->SetStatisticalScopeType(Scope::Selection);
    Open(std::move(opBuilder));
    Click("okButton");
    EXPECT_TRUE(m_dialogs.GetCalls().empty());
    EXPECT_EQ(TemplateCount(m_document.Get()), 1u);
}

TEST_F(OkCancelTest, OkOnANewListWritesTheTrimmedNameAndHandsTheNewTemplateOver)
{
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = MakeBuilder(m_pBuilder);
    Configure(*opBuilder);
    Open(std::move(opBuilder));
    TypeName("  剪力墙表 ");
    Click("okButton");
    EXPECT_TRUE(m_dialogs.GetCalls().empty());
    EXPECT_FALSE(m_opDialog->isVisible());
    EXPECT_EQ(m_opDialog->result(), QDialog::Accepted);
    // Writing gives the new template's id back through the builder, whose id stays invalid while
    // nothing is written.
    const tolv::ElementId templateId = m_pBuilder->GetDetailListTemplateId();
    ASSERT_NE(Template(templateId), nullptr);
    EXPECT_EQ(Template(templateId)->GetName(), L"剪力墙表");
    EXPECT_EQ(Template(templateId)->GetGroupParameters(), std::vector<std::wstring>{L"长度"});
    // Queued: it runs once the dialog's slot has returned.
    EXPECT_TRUE(m_display.Runs().empty());
    CommandRecorder::RunPendingCommands();
    EXPECT_EQ(m_display.Runs(),
              (std::vector<CommandRecorder::Run>{{templateId, tolv::ElementId::InvalidID}}));
}

TEST_F(OkCancelTest, OkOnAnEditedListRewritesItsTemplateAndHandsBothIdsOver)
{
    Open(EditExisting(L"墙表"));
    const tolv::ElementId templateId = m_pBuilder->GetDetailListTemplateId();
    // Added after the dialog opened, so OK must take the columns from the builder at the click:
    // first 长度, then 厚度.
    m_pBuilder->GetSelectedParamBuilder()->Add(L"厚度");
    // Its own unchanged name is no clash with its table.
    Click("okButton");
    EXPECT_TRUE(m_dialogs.GetCalls().empty());
    EXPECT_EQ(m_pBuilder->GetDetailListTemplateId(), templateId);
    EXPECT_EQ(Template(templateId)->GetGroupParameters(), (std::vector<std::wstring>{L"长度", L"厚度"}));
    EXPECT_EQ(TemplateCount(m_document.Get()), 1u);
    CommandRecorder::RunPendingCommands();
    EXPECT_EQ(m_display.Runs(), (std::vector<CommandRecorder::Run>{{templateId, m_tableId}}));
}

TEST_F(OkCancelTest, AFailedWriteKeepsTheDialogOpenAndSendsNothing)
{
    // The second pass starts with the template written by the first still in the document, so
    // counts are compared with a number taken within the pass and not with fixed ones.
    for (const bool existing : {false, true})
    {
        SCOPED_TRACE(existing ? "existing" : "new");
        m_dialogs.ClearCalls();
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder;
        if (existing)
        {
            opBuilder = EditExisting(L"墙表");
        }
        else
        {
            opBuilder = MakeBuilder(m_pBuilder);
            Configure(*opBuilder);
        }
        const tolv::ElementId templateId = opBuilder->GetDetailListTemplateId();
        const std::size_t templates = TemplateCount(m_document.Get());
        Open(std::move(opBuilder));
        // Only now, as EditExisting has to write its template and table first.
        m_document.Get()->SetReadOnly(true);
        m_dialogs.QueueMessageBoxAnswer(1);
        Click("okButton");
        m_document.Get()->SetReadOnly(false);
        EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"明细表模板写入失败，请重试！"});
        EXPECT_TRUE(m_opDialog->isVisible());
        EXPECT_EQ(m_pBuilder->GetDetailListTemplateId(), templateId);
        EXPECT_EQ(TemplateCount(m_document.Get()), templates);
        EXPECT_EQ(tolv::ICommandManager::Get()->GetPendingCommandCount(), 0);
        // Once the document can be written again, OK goes through.
        Click("okButton");
        EXPECT_FALSE(m_opDialog->isVisible());
        CommandRecorder::RunPendingCommands();
        ASSERT_FALSE(m_display.Runs().empty());
        EXPECT_NE(m_display.Runs().back().templateId, tolv::ElementId::InvalidID);
    }
}

// Three ways out, checked in turn against one recorder that gathers all runs: Cancel on a new
// list, Cancel on an existing one and the title bar. The number of runs after each is 0, 1 and
// still 1.
TEST_F(OkCancelTest, CancelGoesBackToTheViewerOfAnExistingListOnly)
{
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = MakeBuilder(m_pBuilder);
    Configure(*opBuilder);
    Open(std::move(opBuilder));
    Click("cancelButton");
    EXPECT_EQ(m_opDialog->result(), QDialog::Rejected);
    EXPECT_EQ(TemplateCount(m_document.Get()), 0u);
    CommandRecorder::RunPendingCommands();
    EXPECT_TRUE(m_display.Runs().empty());

    Open(EditExisting(L"墙表"));
    const tolv::ElementId templateId = m_pBuilder->GetDetailListTemplateId();
    // Changed in the builder only; the template must still hold 长度 alone after Cancel.
    m_pBuilder->GetSelectedParamBuilder()->Add(L"厚度");
    Click("cancelButton");
    EXPECT_FALSE(m_opDialog->isVisible());
    EXPECT_EQ(Template(templateId)->GetGroupParameters(), std::vector<std::wstring>{L"长度"});
    CommandRecorder::RunPendingCommands();
    EXPECT_EQ(m_display.Runs(), (std::vector<CommandRecorder::Run>{{templateId, m_tableId}}));

    // Closing through the title bar leaves without going back.
    Open(EditExisting(L"柱表"));
    m_opDialog->show();
    emit m_opDialog->findChild<WyTitleBar*>("rilp_title")->closeRequested();
    EXPECT_FALSE(m_opDialog->isVisible());
    CommandRecorder::RunPendingCommands();
    EXPECT_EQ(m_display.Runs().size(), 1u);
}

} // namespace
