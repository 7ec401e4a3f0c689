// The row widget of the chosen-column list: its form and its two marks.

#include "UI/Dlg/OxParamListItemWidget.h"
#include "ScopedTranslations.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

// Builds the row widget on its own, without a list around it, and finds its two marks by object
// name. One test checks the fixed form, the other runs through the four combinations of the
// constructor flags and then flips each mark with its setter. A name that is not found gives a
// null pointer, which the form test asserts against before using the mark.
QPushButton* Mark(const QWidget& row, const char* name)
{
    return row.findChild<QPushButton*>(name);
}

TEST(OxParamListItemWidgetTest, FormTextsIconsAndSizes)
{
    // Must be in place before the row is built, because the constructor sets the texts. The window
    // title goes through the translator too.
    const ScopedTranslations translations{{L"合计", L"Sum"}, {L"小计", L"Subtotal"}, {L"Widget", L"Row"}};
    // Both marks are switched off here, yet they must exist with their tips and icons, since a
    // setter can show them later.
    ox::OxParamListItemWidget row(false, false);
    EXPECT_EQ(row.objectName(), "OxParamListItemWidgetUI");
    EXPECT_EQ(row.parent(), nullptr);
    EXPECT_EQ(row.size(), QSize(188, 22));
    EXPECT_EQ(row.windowTitle(), "Row");
    ASSERT_NE(row.findChild<QLabel*>("label_text"), nullptr);
    EXPECT_TRUE(row.findChild<QLabel*>("label_text")->text().isEmpty());

    struct Expected
    {
        const char* name;
        const char* tip;
        const char* icon;
    };
    for (const Expected& e :
         {Expected{"Btn_sum", "Sum", ":/SumTag/images/SumTag/hovered16x16.png"},
          Expected{"Btn_total", "Subtotal", ":/SubtotalMarks/images/SubtotalMarks/hovered16x16.png"}})
    {
        SCOPED_TRACE(e.name);
        QPushButton* mark = Mark(row, e.name);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->toolTip(), e.tip);
        EXPECT_TRUE(mark->text().isEmpty());
        EXPECT_TRUE(mark->isFlat());
        EXPECT_EQ(mark->minimumSize(), QSize(16, 16));
        EXPECT_EQ(mark->maximumSize(), QSize(16, 16));
        EXPECT_EQ(mark->iconSize(), QSize(20, 20));
        EXPECT_EQ(mark->styleSheet(), "background-color:transparent;");
        // QImage equality also depends on the pixel format, so both sides are converted to the
        // same one. Asking for 16x16, the size of the file, instead of the 20x20 icon size avoids
        // scaling.
        const QImage shown = mark->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage file = QImage(e.icon).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(file.isNull());
        EXPECT_EQ(shown, file);
    }
}

TEST(OxParamListItemWidgetTest, MarksShowAsAsked)
{
    struct Case
    {
        bool showSum, showTotal;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}})
    {
        // The trace reads as two digits, sum first: "10" is a row with only the sum mark.
        SCOPED_TRACE(std::to_string(c.showSum) + std::to_string(c.showTotal));
        ox::OxParamListItemWidget row(c.showSum, c.showTotal);
        // A child of a hidden window is never visible, so the row has to be shown before the marks
        // are checked.
        row.show();
        EXPECT_EQ(Mark(row, "Btn_sum")->isVisible(), c.showSum);
        EXPECT_EQ(Mark(row, "Btn_total")->isVisible(), c.showTotal);
        // The create dialog switches them after the sum and subtotal lists change.
        row.SetSumButtonVisible(!c.showSum);
        row.SetTotalButtonVisible(!c.showTotal);
        EXPECT_EQ(Mark(row, "Btn_sum")->isVisible(), !c.showSum);
        EXPECT_EQ(Mark(row, "Btn_total")->isVisible(), !c.showTotal);
    }
}

} // namespace
