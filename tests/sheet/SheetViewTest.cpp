/*
 * Checks what the spreadsheet control shows in its QTableView: when the model is reset, which
 * sizes, spans and texts the view reports, and which colours are drawn. The tests change the sheet
 * through requests to the widget, then let the event loop run, since the view follows the changes
 * only there. Requests count rows and columns from 1 and the model counts from 0, so row 3, column
 * 2 is index(2, 1).
 */
#include "SheetTestSupport.h"

#include "QAxWidget.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>

namespace
{

class SheetViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        oxsheet::RegisterSheetControls();
        ASSERT_TRUE(widget.setControl(oxsheet::SpreadsheetControlClassId));
        // The view is a child of the widget and exists only once the control is set, so it is
        // looked up afterwards and not owned here.
        view = widget.findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
    }
    // A 3 x 3 table laid out as the detail-list widget does it, on a grey background.
    void LayOutSmallTable()
    {
        // The sheet is larger than the 3 x 3 table, which leaves plain cells for the tests to
        // compare with.
        widget.dynamicCall("SetRows(int,int)", 13, 0);
        widget.dynamicCall("SetCols(int,int)", 8, 0);
        // The lowest byte of the colour is red and the highest is blue, so 0x00FFFF is full red
        // and green without blue, the yellow that the drawing test expects.
        const int yellow = widget.dynamicCall("FindColorIndex(int,int)", 0x00FFFF, 1).toInt();
        for (int row = 1; row <= 3; ++row)
        {
            for (int col = 1; col <= 3; ++col)
            {
                for (int side : {0, 2, 1, 3})
                    widget.dynamicCall("SetCellBorder(int,int,int,int,int)", col, row, 0, side, 2);
                widget.dynamicCall("SetCellBackColor(int,int,int,int)", col, row, 0, yellow);
                widget.dynamicCall("S(int,int,int,string)", col, row, 0, QStringLiteral("%1").arg(row * col));
            }
        }
        widget.dynamicCall("MergeCells(int,int,int,int)", 1, 1, 3, 1);
        // The size comes before the column or row number: column 2 becomes 80 wide and, below, row
        // 2 becomes 30 high.
        widget.dynamicCall("SetColWidth(int,int,int,int)", 1, 80, 2, 0);
        widget.dynamicCall("SetRowHeight(int,int,int,int)", 1, 30, 2, 0);
    }

    QAxWidget widget{nullptr, Qt::SubWindow};
    QTableView* view = nullptr;
};

TEST_F(SheetViewTest, ABurstOfCallsResetsTheModelOnce)
{
    QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
    LayOutSmallTable();
    for (int i = 0; i < 500; ++i)
        widget.dynamicCall("S(int,int,int,string)", 5, 5, 0, QString::number(i));
    // No reset may happen while the calls are still coming in. The first run of the event loop
    // makes one for all of them, and the second finds nothing left to do.
    EXPECT_EQ(resets.count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(resets.count(), 1);
    QApplication::processEvents();
    EXPECT_EQ(resets.count(), 1);
    // Reading requests change nothing and reset nothing.
    widget.dynamicCall("GetColBestWidth(int)", 1);
    QApplication::processEvents();
    EXPECT_EQ(resets.count(), 1);
}

TEST_F(SheetViewTest, TheViewShowsSpansSizesAndContent)
{
    LayOutSmallTable();
    QApplication::processEvents();
    EXPECT_EQ(view->model()->rowCount(), 13);
    EXPECT_EQ(view->model()->columnCount(), 8);
    // Columns 1 to 3 of row 1 were merged, so the top left cell spans three columns, while the
    // cell below it keeps a span of 1.
    EXPECT_EQ(view->columnSpan(0, 0), 3);
    EXPECT_EQ(view->columnSpan(1, 0), 1);
    EXPECT_EQ(view->columnWidth(1), 80);
    EXPECT_EQ(view->rowHeight(1), 30);
    // Row 6 was never given a height, so this is the default of 20.
    EXPECT_EQ(view->rowHeight(5), 20);
    EXPECT_EQ(view->model()->index(2, 2).data().toString(), QStringLiteral("9"));
}

TEST_F(SheetViewTest, TheDrawnSheetShowsBordersAndBackground)
{
    LayOutSmallTable();
    widget.dynamicCall("SetCellAlign(int,int,int,int)", 2, 3, 0, 36);
    widget.resize(500, 300);
    widget.show();
    QApplication::processEvents();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    ASSERT_TRUE(view->viewport()->grab().save(path));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());

    // Cell (column 2, row 3): its rectangle within the viewport.
    const QRect cell = view->visualRect(view->model()->index(2, 1));
    ASSERT_TRUE(cell.isValid());
    const int ratio = static_cast<int>(image.devicePixelRatio());
    // Takes a point in the view's own units and scales it to the pixels of the image.
    const auto pixel = [&](int x, int y) { return image.pixelColor(x * ratio, y * ratio); };
    // Background away from the text: yellow.
    EXPECT_EQ(pixel(cell.left() + 3, cell.top() + 3), QColor(255, 255, 0));
    // The thin left and top borders lie on the lines shared with the cells before: black,
    // one pixel wide.
    EXPECT_EQ(pixel(cell.left() - 1, cell.center().y()), QColor(Qt::black));
    EXPECT_EQ(pixel(cell.left() + 5, cell.top() - 1), QColor(Qt::black));
    EXPECT_EQ(pixel(cell.left(), cell.center().y()), QColor(255, 255, 0));
    EXPECT_EQ(pixel(cell.right() - 1, cell.center().y()), QColor(255, 255, 0));
    // The last column of pixels in a cell carries the line to its right, which is why the left
    // line was found one pixel outside the cell.
    EXPECT_EQ(pixel(cell.right(), cell.center().y()), QColor(Qt::black));
    // A cell without background or border: the view's base.
    const QRect blank = view->visualRect(view->model()->index(5, 5));
    EXPECT_EQ(pixel(blank.center().x(), blank.center().y()), view->palette().color(QPalette::Base));
}

} // namespace
