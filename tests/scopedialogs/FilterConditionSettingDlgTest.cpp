/*
 * Checks the filter condition dialog's fixed sample content and the result of its two buttons. The
 * expected grid stands in a table, and the first test walks it row by row, comparing label and
 * combo boxes with the widgets found at the same grid position. The second test runs the dialog
 * modally and clicks a button from inside the modal loop.
 */
#include "UI/Dlg/OxDetailListFilterConditionSettingDlg.h"

#include "DialogTestSupport.h"
#include "WyTitleBar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using ox::OxDetailListFilterConditionSettingDlg;
using scopetest::U;

namespace
{

// Column 0 of each row: its label; columns 1 to 3: the combo boxes' only entries ("" = empty).
struct ConditionRow
{
    // The row in the grid layout, not the index in the table: the two differ after the gap at row
    // 6.
    int row;
    const char* label;
    const char* entries[3];
};

// Row 0 expects one entry in each combo box; row 1 expects one, none and none.
const ConditionRow kRows[] = {
    {0, "过滤条件", {"长度", "大于", "3600"}},
    {1, "与（A）：", {"无", "", ""}},
    {2, "与（B）：", {"", "", ""}},
    {3, "与（C）：", {"", "", ""}},
    {4, "与（D）：", {"", "", ""}},
    {5, "与（x）：", {"", "", ""}},
    {7, "与（x）：", {"", "", ""}},
    {8, "与（x）：", {"", "", ""}},
    {9, "与（x）：", {"", "", ""}},
};

// An empty cell has no layout item, so null is returned; an item that is not a widget gives null
// as well.
QWidget* CellWidget(QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

} // namespace

TEST(FilterConditionSettingDlgTest, ShowsTheSampleConditionGrid)
{
    OxDetailListFilterConditionSettingDlg dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.size(), QSize(531, 372));
    EXPECT_EQ(dialog.maximumSize(), QSize(786, 606));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.property("use_rilp_title").toBool());
    EXPECT_EQ(dialog.palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(dialog.palette().color(QPalette::Disabled, QPalette::Base), QColor(240, 240, 240));
    EXPECT_EQ(dialog.findChild<WyTitleBar*>("rilp_title")->text(), U("过滤条件设置"));

    auto grid = dialog.findChild<QGridLayout*>("gridLayout");
    ASSERT_NE(grid, nullptr);
    // Nine filled rows of one label and three combo boxes make 36 items.
    EXPECT_EQ(grid->count(), 36);
    // Row 6 is the gap between the two groups of rows and must stay empty.
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(CellWidget(grid, 6, column), nullptr);
    for (const ConditionRow& r : kRows)
    {
        // Adds the grid row to failure messages, since the checks in the loop are the same for
        // each row.
        SCOPED_TRACE(r.row);
        auto label = qobject_cast<QLabel*>(CellWidget(grid, r.row, 0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), U(r.label));
        for (int column = 1; column <= 3; ++column)
        {
            auto combo = qobject_cast<QComboBox*>(CellWidget(grid, r.row, column));
            ASSERT_NE(combo, nullptr);
            const QString entry = U(r.entries[column - 1]);
            // An empty string stands for a combo box with no items, not for one blank item. The
            // count is asserted first because the item text is read next.
            ASSERT_EQ(combo->count(), entry.isEmpty() ? 0 : 1);
            if (!entry.isEmpty())
            {
                EXPECT_EQ(combo->itemText(0), entry);
            }
        }
    }
    auto ok = dialog.findChild<QPushButton*>("okButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->text(), U("确定"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("cancelButton")->text(), U("取消"));
}

TEST(FilterConditionSettingDlgTest, BothButtonsOnlyClose)
{
    // A new dialog is built for each button, so the first result cannot carry over into the second
    // run.
    for (const char* button : {"okButton", "cancelButton"})
    {
        SCOPED_TRACE(button);
        OxDetailListFilterConditionSettingDlg dialog(nullptr, nullptr);
        const int expected = QString(button) == "okButton" ? QDialog::Accepted : QDialog::Rejected;
        // The click happens while exec is running and ends it; the result is then Accepted for
        // okButton and Rejected for cancelButton.
        const int result = scopetest::ExecDriven(dialog, [button](QWidget* d)
                                                 { d->findChild<QPushButton*>(button)->click(); });
        EXPECT_EQ(result, expected);
        EXPECT_FALSE(dialog.isVisible());
    }
}
