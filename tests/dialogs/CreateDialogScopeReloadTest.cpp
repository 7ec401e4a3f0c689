// The create dialog has the storey or flow-section builder reload before their dialog opens,
// so that Cancel there brings back the selection the dialog opened with.

#include "BuiltInCategoryUniIdentities.h"
#include "CreateDialogTestSupport.h"
#include "IDocument.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "Level.h"
#include "ModalDialogDriver.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>

namespace
{

// The model holds two storeys before the dialog is built. The tests reach the scope settings
// through m_pBuilder, which MakeDialog points at the builder behind the dialog.
class ScopeReloadTest : public CreateDialogTest
{
protected:
    ScopeReloadTest()
    {
        // 一段 occurs in both storeys, so a flow section is known only together with its storey.
        AddStorey(L"1F", {L"一段", L"二段"});
        AddStorey(L"2F", {L"一段"});
        m_opDialog = MakeDialog(m_pBuilder);
        m_opDialog->show();
    }

    void AddStorey(const std::wstring& name, const std::vector<std::wstring>& flowSections)
    {
        m_document.Get()->CreateGenericElement(
            tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION, name,
            tolv::OwnerPtr<tolv::IExternalObject>(new ox::Level(name, 0.0, flowSections)));
    }

    // Opens the scope dialog with its edit button, clicks `choice` there, then `closing`.
    void EditScope(const char* editButton, const char* choice, const char* closing)
    {
        // Armed before the click below, which returns only once the modal dialog has closed.
        // choice and closing are captured by value; both clicks happen inside that one callback.
        oxtest::WhenModalShown(
            [choice, closing](QWidget* pScopeDialog)
            {
                pScopeDialog->findChild<QPushButton*>(choice)->click();
                pScopeDialog->findChild<QPushButton*>(closing)->click();
            });
        m_opDialog->findChild<QPushButton*>(editButton)->click();
    }

public:
    // Read by the checks of the test's cases.
    ox::OxDetailListStatisticalScopeBuilder& Scope() const
    {
        return *m_pBuilder->GetStatisticalScopeBuilder();
    }

protected:
    ox::OxDetailListTemplateBuilder* m_pBuilder = nullptr;
    std::unique_ptr<ox::OxCreateDetailListDlg> m_opDialog;
};

TEST_F(ScopeReloadTest, CancelBringsBackTheSelectionTheScopeDialogOpenedWith)
{
    struct Case
    {
        const char* radio;
        const char* editButton;
        // Says whether everything is still selected: both storeys, or all three flow sections
        // under their storeys.
        std::function<bool(ScopeReloadTest&)> holdsAll;
    };
    const Case cases[] = {
        {"radioButton_floor", "Btn_floor",
         [](ScopeReloadTest& test)
         {
             // One comparison covers number, names and order: 1F before 2F.
             return test.Scope().GetFloorSettingBuilder()->GetSelectedFloors() ==
                    std::vector<std::wstring>{L"1F", L"2F"};
         }},
        {"radioButton_flowSection", "Btn_flowSection",
         [](ScopeReloadTest& test)
         {
             return test.Scope().GetFlowSectionSettingBuilder()->GetSelectedFlowSections() ==
                    ox::OxDetailListFlowSectionSettingBuilder::FlowSectionMap{{L"1F", {L"一段", L"二段"}},
                                                                              {L"2F", {L"一段"}}};
         }},
    };
    // Both cases use the same dialog, one after the other.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.radio);
        m_opDialog->findChild<QRadioButton*>(c.radio)->click();
        // The first visit selects everything and confirms, which sets the state to return to. The
        // second deselects everything and cancels, so an empty selection afterwards would show
        // that Cancel kept the change.
        EditScope(c.editButton, "m_pPushButtonSelAll", "m_pOkButton");
        // ASSERT, as the cancelled visit proves nothing unless the full selection was really
        // there.
        ASSERT_TRUE(c.holdsAll(*this));
        EditScope(c.editButton, "m_pPushButtonUnSelAll", "m_pCancelButton");
        EXPECT_TRUE(c.holdsAll(*this));
    }
}

} // namespace
