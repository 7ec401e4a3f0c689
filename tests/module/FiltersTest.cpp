/*
 * Exercises three small pieces around the detail list user interface: the filter that tells the
 * panel when it needs a refresh, the receiver that decides which widgets the journal skips, and
 * the row widget with its two mark buttons. The filter and the panel share the panel's refresh
 * flag, so the filter cases set that flag first and read it back afterwards. The receiver is
 * handed widgets wrapped in journal objects and answers true for those to be ignored.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "Event/OxDetailListChangeEventElementFilter.h"
#include "IDocument.h"
#include "IInstance.h"
#include "IJournalUiObject.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListJournalEventReceiver.h"
#include "ModuleTestDocument.h"
#include "OxJournalRecordEventReceiver.h"
#include "OxModelViewDlg.h"
#include "UI/Dlg/OxParamListItemWidget.h"
#include "WarningLog.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

TEST(ChangeEventElementFilter, RaisesThePanelsFlagForTablesOnlyAndAnswersTheFlag)
{
    ModuleTestDocument document;
    const ModuleTestDocument::DetailList list = document.AddDetailList(L"表");
    ASSERT_NE(list.pTable, nullptr);
    const tolv::IElement* pTableElement = document.Get()->GetElement(list.pTable->GetElementId());
    const tolv::IElement* pTemplateElement = document.Get()->GetElement(list.pTemplate->GetElementId());
    const tolv::IElement* pWall = document.AddInstance(tolv::BuiltInCategoryUniIdentities::BICU_WALL, L"墙");
    ox::OxModelViewDlg panel(L"oxModelViewDlg");
    ox::OxDetailListChangeEventElementFilter filter(&panel, L"OxDetailListChangeEventElementFilter");

    struct Case
    {
        const char* name;
        const tolv::IElement* pElement;
        bool flagBefore;
        bool answer;
    };
    // The filter raises the flag but does not lower it: a wall or a null element answers true when
    // the flag was already up. The template belongs to the same detail list as the table, yet it
    // does not raise the flag.
    const Case cases[] = {
        {"another element, flag low", pWall, false, false},
        {"the template element", pTemplateElement, false, false},
        {"no element, flag low", nullptr, false, false},
        {"another element, flag already raised", pWall, true, true},
        {"no element, flag already raised", nullptr, true, true},
        {"a table element", pTableElement, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Sets the flag anew for each case, since the panel is shared and a flag raised by one
        // case would carry over to the next.
        panel.SetNeedRefresh(c.flagBefore);
        EXPECT_EQ(filter.DoFilter(c.pElement), c.answer);
        EXPECT_EQ(panel.IsNeedRefresh(), c.answer);
    }
    EXPECT_EQ(filter.GetFilterName(), L"OxDetailListChangeEventElementFilter");
}

TEST(ChangeEventElementFilter, WithoutAPanelAnswersFalseWithAWarning)
{
    ox::OxDetailListChangeEventElementFilter filter(nullptr, L"OxDetailListChangeEventElementFilter");
    WarningLog::Clear();
    EXPECT_FALSE(filter.DoFilter(nullptr));
    EXPECT_EQ(WarningLog::Messages().size(), 1u);
}

// Wraps an int, so that the receiver finds an object whose content is no QObject.
class NotAQObject : public tolv::IJournalUiObject
{
public:
    tolv::Any GetUiObject() const override { return tolv::Any(42); }
};

TEST(JournalEventReceiver, IgnoresTheRowWidgetsOfTheChosenColumnList)
{
    const ox::OxDetailListJournalEventReceiver receiver;
    ox::OxParamListItemWidget row(true, true);
    // A child of the row. The receiver skips the row itself but not this button inside it.
    QPushButton* pSumMark = row.findChild<QPushButton*>("Btn_sum");
    ASSERT_NE(pSumMark, nullptr);
    QLabel plainLabel;
    QLabel ignoredByBase;
    // The property belongs to the general receiver; the detail list receiver has to honour it for
    // a widget it does not know itself.
    ignoredByBase.setProperty(ox::OxJournalRecordEventReceiver::kIgnoreProperty, true);

    WarningLog::Clear();
    // The wrapper is a temporary that lives until the end of the full expression, so the raw
    // pointer stays valid during the call.
    EXPECT_TRUE(receiver.ShouldIgnoreRecordQWidget(tolv::IJournalUiObject::Create(&row).get()));
    EXPECT_FALSE(receiver.ShouldIgnoreRecordQWidget(tolv::IJournalUiObject::Create(pSumMark).get()));
    EXPECT_FALSE(receiver.ShouldIgnoreRecordQWidget(tolv::IJournalUiObject::Create(&plainLabel).get()));
    EXPECT_TRUE(receiver.ShouldIgnoreRecordQWidget(tolv::IJournalUiObject::Create(&ignoredByBase).get()));
    EXPECT_TRUE(WarningLog::Messages().empty());
}

TEST(JournalEventReceiver, WarnsAboutAMissingOrForeignUiObject)
{
    const ox::OxDetailListJournalEventReceiver receiver;
    const NotAQObject notAQObject;
    WarningLog::Clear();
    EXPECT_FALSE(receiver.ShouldIgnoreRecordQWidget(nullptr));
    EXPECT_FALSE(receiver.ShouldIgnoreRecordQWidget(&notAQObject));
    // A wrapper around a null widget gets the same warning as one around a foreign type.
    EXPECT_FALSE(receiver.ShouldIgnoreRecordQWidget(tolv::IJournalUiObject::Create(nullptr).get()));
    const std::vector<std::wstring> warnings = WarningLog::Messages();
    // One warning per call, in call order; the count must hold before the entries are indexed.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[1], L"输入pIUIObject中存储的控件对象类型不是QObject");
    EXPECT_EQ(warnings[2], L"输入pIUIObject中存储的控件对象类型不是QObject");
}

TEST(ParamListItemWidget, ShowsOnlyTheMarksAskedFor)
{
    ox::OxParamListItemWidget row(false, false);
    // Qt reports a child as not visible while its parent is hidden, so without showing the row the
    // later check for a visible button would fail.
    row.show();
    QPushButton* pSum = row.findChild<QPushButton*>("Btn_sum");
    QPushButton* pTotal = row.findChild<QPushButton*>("Btn_total");
    ASSERT_TRUE(pSum && pTotal);
    EXPECT_FALSE(pSum->isVisible());
    EXPECT_FALSE(pTotal->isVisible());
    // Switching one mark on must leave the other hidden.
    row.SetSumButtonVisible(true);
    EXPECT_TRUE(pSum->isVisible());
    EXPECT_FALSE(pTotal->isVisible());
    EXPECT_EQ(row.objectName(), "OxParamListItemWidgetUI");
    EXPECT_EQ(pSum->toolTip(), QString::fromWCharArray(L"合计"));
    EXPECT_EQ(pTotal->toolTip(), QString::fromWCharArray(L"小计"));
    EXPECT_FALSE(pSum->icon().isNull());
}

} // namespace
