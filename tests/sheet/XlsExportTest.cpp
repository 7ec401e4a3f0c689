/*
 * Lays out cells in the spreadsheet control, exports them to .xls files in a temporary folder and
 * compares what two readers give back with what was put in. The control is driven through
 * dynamicCall and takes column, row and sheet, with columns and rows counted from 1 and sheets
 * from 0. The readers count from 0 with the row first, so the control's column 2, row 3 is
 * CellAt(table, 2, 1). Layout comes first, then Export, whose answer is checked before the file is
 * read.
 */
#include "ScopedFileSizeLimit.h"
#include "SheetTestSupport.h"
#include "XlsReadBack.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace
{

using namespace xlsreadback;

// Fonts' heights, XF alignment and border codes as the file format numbers them.
constexpr int HorizontalCentre = 2;
constexpr int VerticalCentre = 1;
constexpr int ThinLine = 1;

// Gives an empty array both for an empty file and for one that cannot be opened, so a comparison
// with expected bytes also fails when the file is gone.
QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class XlsExportTest : public SheetTest
{
protected:
    // Passes the path on unchecked, so that bad paths can be tried too. The tests expect 1 for a
    // written file and 0 for a refused one.
    int Export(const QString& path) { return Int("ExportExcelFileEx(string, int)", path, 0); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // A small table laid out the way the detail-list widget does it.
    void LayOutTable()
    {
        const QStringList header{QStringLiteral("构件名称"), QStringLiteral("体积(m³)"),
                                 QStringLiteral("坡度(º)")};
        // The grid is larger than the 4 rows and 3 columns filled below. The reader must still
        // count 4 and 3, so unused rows and columns may not widen the exported range.
        sheet.dynamicCall("SetRows(int,int)", 14, 0);
        sheet.dynamicCall("SetCols(int,int)", 8, 0);
        const int white = Int("FindColorIndex(int,int)", 16777215, 1);
        for (int row = 1; row <= 4; ++row)
        {
            for (int col = 1; col <= 3; ++col)
            {
                // One call for each side; a side left out would break the expected array of four
                // thin lines. Line style 2 of the control comes back as ThinLine, which is 1 in
                // the file.
                for (int side : {0, 2, 1, 3})
                    sheet.dynamicCall("SetCellBorder(int,int,int,int,int)", col, row, 0, side, 2);
                sheet.dynamicCall("SetCellBackColor(int,int,int,int)", col, row, 0, white);
                sheet.dynamicCall("SetCellInput(int, int, int, int)", col, row, 0, 5);
            }
        }
        sheet.dynamicCall("S(int,int,int,string)", 1, 1, 0, QStringLiteral("混凝土明细表"));
        sheet.dynamicCall("SetCellAlign(int,int,int,int)", 1, 1, 0, 36);
        sheet.dynamicCall("MergeCells(int,int,int,int)", 1, 1, 3, 1);
        for (int col = 1; col <= 3; ++col)
            sheet.dynamicCall("S(int,int,int,string)", col, 2, 0, header[col - 1]);
        sheet.dynamicCall("S(int,int,int,string)", 1, 3, 0, QStringLiteral("梁"));
        sheet.dynamicCall("D(int,int,int,double)", 2, 3, 0, 12.0);
        sheet.dynamicCall("D(int,int,int,double)", 3, 3, 0, 3.25);
        sheet.dynamicCall("S(int,int,int,string)", 1, 4, 0, QStringLiteral("柱\n(二层)"));
        sheet.dynamicCall("D(int,int,int,double)", 2, 4, 0, 1234567.891);
        sheet.dynamicCall("D(int,int,int,double)", 3, 4, 0, -0.1);
        // The third argument is the column here and the row in the next call, so the sizes are
        // read back under the 0-based keys "0" and "3".
        sheet.dynamicCall("SetColWidth(int,int,int,int)", 1, 124, 1, 0);
        sheet.dynamicCall("SetRowHeight(int,int,int,int)", 1, 40, 4, 0);
        sheet.dynamicCall("SetSheetLabel(int, string)", 0, QStringLiteral("明细表"));
    }

    QTemporaryDir dir;
};

TEST_F(XlsExportTest, AReaderSeesValuesMergesFormatsAndSizes)
{
    LayOutTable();
    const QString path = Path(QStringLiteral("table.xls"));
    ASSERT_EQ(Export(path), 1);
    const QJsonArray sheets = ReadSheets(path);
    ASSERT_EQ(sheets.size(), 1);
    const QJsonObject table = sheets[0].toObject();
    EXPECT_EQ(table.value(QStringLiteral("name")).toString(), QStringLiteral("明细表"));
    EXPECT_EQ(table.value(QStringLiteral("nrows")).toInt(), 4);
    EXPECT_EQ(table.value(QStringLiteral("ncols")).toInt(), 3);

    const QJsonObject title = CellAt(table, 0, 0);
    EXPECT_EQ(title.value(QStringLiteral("value")).toString(), QStringLiteral("混凝土明细表"));
    EXPECT_EQ(title.value(QStringLiteral("hor")).toInt(), HorizontalCentre);
    EXPECT_EQ(title.value(QStringLiteral("vert")).toInt(), VerticalCentre);
    EXPECT_EQ(title.value(QStringLiteral("borders")).toArray(),
              (QJsonArray{ThinLine, ThinLine, ThinLine, ThinLine}));
    EXPECT_EQ(title.value(QStringLiteral("fill")).toInt(), 1);
    EXPECT_EQ(title.value(QStringLiteral("fillRgb")).toArray(), (QJsonArray{255, 255, 255}));
    // LayOutTable sets no font, so this is the one the control gives a cell by default.
    EXPECT_EQ(title.value(QStringLiteral("font")).toString(), QStringLiteral("宋体"));
    // First row, row after the last, first column, column after the last: the ends are excluded,
    // so the control's merge from 1,1 to 3,1 reads as 0, 1, 0, 3.
    EXPECT_EQ(table.value(QStringLiteral("merges")).toArray(), (QJsonArray{QJsonArray{0, 1, 0, 3}}));

    EXPECT_EQ(CellAt(table, 1, 1).value(QStringLiteral("value")).toString(), QStringLiteral("体积(m³)"));
    EXPECT_EQ(CellAt(table, 1, 2).value(QStringLiteral("value")).toString(), QStringLiteral("坡度(º)"));
    EXPECT_EQ(CellAt(table, 3, 0).value(QStringLiteral("value")).toString(), QStringLiteral("柱\n(二层)"));
    const std::pair<int, double> numbers[] = {{1, 12.0}, {2, 3.25}};
    for (const auto& [col, value] : numbers)
    {
        EXPECT_EQ(CellAt(table, 2, col).value(QStringLiteral("type")).toInt(), 2); // number
        EXPECT_DOUBLE_EQ(CellAt(table, 2, col).value(QStringLiteral("value")).toDouble(), value);
    }
    // The comparison allows 4 units in the last place, so a value rounded to two decimals on the
    // way, 1234567.89, would fail.
    EXPECT_DOUBLE_EQ(CellAt(table, 3, 1).value(QStringLiteral("value")).toDouble(), 1234567.891);
    EXPECT_DOUBLE_EQ(CellAt(table, 3, 2).value(QStringLiteral("value")).toDouble(), -0.1);
    // Formatted empty cells keep their borders.
    EXPECT_EQ(CellAt(table, 0, 2).value(QStringLiteral("borders")).toArray(),
              (QJsonArray{ThinLine, ThinLine, ThinLine, ThinLine}));

    // 124 pixels are (124 - 5) / 7 = 17 characters of 256 units; 40 pixels are 600 twips.
    EXPECT_EQ(table.value(QStringLiteral("widths")).toObject().value(QStringLiteral("0")).toInt(), 17 * 256);
    // Key "3" is row 4 of LayOutTable. A twip is 1/1440 inch; at 96 pixels an inch a pixel is 15
    // twips, and 40 * 15 = 600.
    EXPECT_EQ(table.value(QStringLiteral("heights")).toObject().value(QStringLiteral("3")).toInt(), 600);

    const QString csv = ReadCsv(path);
    for (const QString& text : {QStringLiteral("混凝土明细表"), QStringLiteral("体积(m³)"),
                                QStringLiteral("坡度(º)"), QStringLiteral("梁"), QStringLiteral("3.25")})
        EXPECT_TRUE(csv.contains(text)) << text.toStdString() << "\n" << csv.toStdString();
}

TEST_F(XlsExportTest, SharedStringsLargerThanOneRecordReadBack)
{
    // About 1,500 strings of 20 characters and one of 20,000: the table spans several
    // CONTINUE records, and strings are cut at record ends.
    sheet.dynamicCall("SetRows(int,int)", 1600, 0);
    QStringList expected;
    for (int row = 1; row <= 1500; ++row)
    {
        // The row number is padded to five digits, so row 7 starts with 第00007行. All these texts
        // differ, which matters because a shared string table stores equal texts once and would
        // stay small.
        expected << QStringLiteral("第%1行：混凝土构件体积").arg(row, 5, 10, QLatin1Char('0'));
        sheet.dynamicCall("S(int,int,int,string)", 1, row, 0, expected.back());
    }
    // 20,003 characters stay below the 32,767 a cell can hold, so nothing is cut. 0x6881 does not
    // fit in one byte, which makes the text 40,006 bytes long, while a BIFF8 record holds at most
    // 8,224. The ending shows whether the tail arrived.
    const QString longText = QString(20000, QChar(0x6881)) + QStringLiteral("end");
    sheet.dynamicCall("S(int,int,int,string)", 2, 7, 0, longText);
    const QString path = Path(QStringLiteral("strings.xls"));
    ASSERT_EQ(Export(path), 1);

    const QJsonObject table = ReadSheets(path, false)[0].toObject();
    EXPECT_EQ(table.value(QStringLiteral("nrows")).toInt(), 1500);
    for (int row : {0, 1, 370, 371, 372, 800, 1499})
        EXPECT_EQ(CellAt(table, row, 0).value(QStringLiteral("value")).toString(), expected[row]) << row;
    EXPECT_EQ(CellAt(table, 6, 1).value(QStringLiteral("value")).toString(), longText);

    const QStringList csvLines = ReadCsv(path).split(QLatin1Char('\n'));
    ASSERT_GE(csvLines.size(), 1500);
    EXPECT_TRUE(csvLines[1499].contains(expected[1499]));
    EXPECT_TRUE(csvLines[6].contains(QStringLiteral("end")));
}

TEST_F(XlsExportTest, CharactersOutsideTheBasicPlaneAreNeverSplitAcrossRecords)
{
    // Each string crosses several record ends; a record holds an odd number of UTF-16 units,
    // so the ends fall on both halves of the pairs, and the prefixes shift them once more.
    const QString extensionB = QString::fromUcs4(U"\U00020BB7");
    const QString emoji = QString::fromUcs4(U"\U0001F60A");
    QStringList expected;
    for (int prefix = 0; prefix < 4; ++prefix)
    {
        // Prefixes of 0 to 3 units move the start of the first pair from unit 0 to unit 3. The
        // longest text has 3 + 6000 * 2 = 12,003 units, below the limit of a cell, so the cut for
        // long texts plays no part.
        expected << QString(prefix, QLatin1Char('a')) + extensionB.repeated(6000);
        expected << QString(prefix, QChar(0x6881)) + emoji.repeated(4500) + QStringLiteral("end");
    }
    sheet.dynamicCall("SetRows(int,int)", expected.size() + 2, 0);
    for (int row = 1; row <= expected.size(); ++row)
        sheet.dynamicCall("S(int,int,int,string)", 1, row, 0, expected[row - 1]);
    const QString path = Path(QStringLiteral("planes.xls"));
    ASSERT_EQ(Export(path), 1);

    const QJsonObject table = ReadSheets(path, false)[0].toObject();
    for (int row = 0; row < expected.size(); ++row)
        EXPECT_EQ(CellAt(table, row, 0).value(QStringLiteral("value")).toString(), expected[row]) << row;
    const QStringList csvLines = ReadCsv(path).split(QLatin1Char('\n'));
    ASSERT_GE(csvLines.size(), expected.size());
    for (int row = 0; row < expected.size(); ++row)
        EXPECT_TRUE(csvLines[row].contains(expected[row])) << row;
}

TEST_F(XlsExportTest, ATenThousandRowSheetReadsBack)
{
    sheet.dynamicCall("SetRows(int,int)", 10010, 0);
    sheet.dynamicCall("SetCols(int,int)", 5, 0);
    for (int row = 1; row <= 10000; ++row)
    {
        sheet.dynamicCall("S(int,int,int,string)", 1, row, 0, QStringLiteral("构件%1").arg(row));
        sheet.dynamicCall("D(int,int,int,double)", 2, row, 0, row * 0.5);
        sheet.dynamicCall("SetCellBorder(int,int,int,int,int)", 3, row, 0, 3, 2);
    }
    const QString path = Path(QStringLiteral("large.xls"));
    ASSERT_EQ(Export(path), 1);
    const QJsonObject table = ReadSheets(path, false)[0].toObject();
    EXPECT_EQ(table.value(QStringLiteral("nrows")).toInt(), 10000);
    EXPECT_EQ(CellAt(table, 9999, 0).value(QStringLiteral("value")).toString(), QStringLiteral("构件10000"));
    EXPECT_DOUBLE_EQ(CellAt(table, 9999, 1).value(QStringLiteral("value")).toDouble(), 5000.0);
    EXPECT_DOUBLE_EQ(CellAt(table, 4, 1).value(QStringLiteral("value")).toDouble(), 2.5);
    // Without the empty parts index 9999 is row 10000, and the line break at the end does not
    // count as a line.
    const QStringList lines = ReadCsv(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GE(lines.size(), 10000);
    EXPECT_TRUE(lines[9999].startsWith(QStringLiteral("\"构件10000\",\"5000\"")))
        << lines[9999].toStdString();
}

TEST_F(XlsExportTest, AFileBeyondWhatTheHeaderCanMapReadsBack)
{
    // 60,000 rows of 10 numbers take more than 109 FAT sectors (7 MB): the compound file
    // needs DIFAT sectors to list them.
    sheet.dynamicCall("SetRows(int,int)", 60000, 0);
    sheet.dynamicCall("SetCols(int,int)", 10, 0);
    for (int row = 1; row <= 60000; ++row)
    {
        // The seven columns not divisible by 3 give numbers without a short form, which need an
        // 18-byte NUMBER record each. That alone is 60,000 * 7 * 18 = 7,560,000 bytes, above the
        // size checked below.
        for (int col = 1; col <= 10; ++col)
            sheet.dynamicCall("D(int,int,int,double)", col, row, 0, row + col / 3.0);
    }
    const QString path = Path(QStringLiteral("difat.xls"));
    ASSERT_EQ(Export(path), 1);
    // A FAT sector of 512 bytes maps 128 sectors of 512 bytes, and the header lists 109 of them:
    // 109 * 128 * 512 = 7,143,424 bytes. A smaller file could do without DIFAT sectors, and
    // reading it back would prove nothing about them.
    EXPECT_GT(QFile(path).size(), 109 * 128 * 512);
    const QStringList lines = ReadCsv(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 60000);
    EXPECT_TRUE(lines[59999].startsWith(QStringLiteral("\"60000.33"))) << lines[59999].toStdString();
}

TEST_F(XlsExportTest, EverySheetIsWrittenUnderItsLabel)
{
    sheet.dynamicCall("InsertSheet(int,int)", 1, 2);
    sheet.dynamicCall("SetSheetLabel(int, string)", 1, QStringLiteral("门窗表"));
    sheet.dynamicCall("S(int,int,int,string)", 2, 3, 1, QStringLiteral("M1021"));
    // Makes a sheet other than the first current; the export must still hold all three in their
    // order.
    sheet.dynamicCall("SetCurSheet(int)", 1);
    const QString path = Path(QStringLiteral("sheets.xls"));
    ASSERT_EQ(Export(path), 1);
    const QJsonArray sheets = ReadSheets(path);
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets[1].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("门窗表"));
    EXPECT_EQ(CellAt(sheets[1].toObject(), 2, 1).value(QStringLiteral("value")).toString(),
              QStringLiteral("M1021"));
    EXPECT_EQ(sheets[2].toObject().value(QStringLiteral("nrows")).toInt(), 0);
}

TEST_F(XlsExportTest, AFailedExportAnswersZeroAndLeavesTheOldFile)
{
    const QString existing = Path(QStringLiteral("existing.xls"));
    {
        // The file is closed at the end of this block, so its content is written out before an
        // export tries the same path.
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old content");
    }
    sheet.dynamicCall("S(int,int,int,string)", 1, 1, 0, "x");
    EXPECT_EQ(Export(QString()), 0);
    EXPECT_EQ(Export(QStringLiteral("relative.xls")), 0);
    EXPECT_EQ(Export(Path(QStringLiteral("missing/dir/out.xls"))), 0);
    EXPECT_EQ(Export(dir.path()), 0);

    struct Case
    {
        const char* what;
        std::function<void()> layout;
    };
    const std::vector<Case> beyondLimits = {
        {"row 65537",
         [&]()
         {
             sheet.dynamicCall("SetRows(int,int)", 70000, 0);
             sheet.dynamicCall("S(int,int,int,string)", 1, 65537, 0, "x");
         }},
        {"column 257",
         [&]()
         {
             sheet.dynamicCall("SetCols(int,int)", 300, 0);
             // A border without a value is enough: a formatted empty cell counts as content of
             // column 257.
             sheet.dynamicCall("SetCellBorder(int,int,int,int,int)", 257, 1, 0, 0, 2);
         }},
        {"a merge beyond 256 columns",
         [&]()
         {
             sheet.dynamicCall("SetCols(int,int)", 300, 0);
             // Starts inside the 256 columns and ends outside, so a check of the first cell alone
             // would miss it.
             sheet.dynamicCall("MergeCells(int,int,int,int)", 250, 1, 260, 1);
         }},
    };
    for (const Case& beyond : beyondLimits)
    {
        // Drops the layout of the case before, so that a refusal comes from this case alone.
        sheet.dynamicCall("ResetContent()");
        beyond.layout();
        EXPECT_EQ(Export(existing), 0) << beyond.what;
    }
    EXPECT_EQ(FileContent(existing), QByteArray("old content"));
    EXPECT_TRUE(Warned(QStringLiteral("cannot export")));

    // A write the system refuses leaves the old file and names the system's reason, which the
    // control also gives to its caller.
    sheet.dynamicCall("ResetContent()");
    sheet.dynamicCall("S(int,int,int,string)", 1, 1, 0, "x");
    {
        // The header of a compound file fills 512 bytes by itself, so the write fails at what
        // follows. The block lifts the limit before the later exports, which have to write more.
        // Meanwhile SIGXFSZ is ignored, as its default action would end the test process.
        const ScopedFileSizeLimit limit(512);
        EXPECT_EQ(Export(existing), 0);
    }
    EXPECT_EQ(FileContent(existing), QByteArray("old content"));
    EXPECT_TRUE(Warned(QStringLiteral("File too large")));
    EXPECT_EQ(sheet.dynamicCall("GetExportFault()").toString(), QStringLiteral("File too large"));
    // 256 letters and ".xls" make 260 characters, above the 255 that common file systems allow for
    // a name. The second path fails at its folder.
    const struct
    {
        QString name;
        QString fault;
    } refused[] = {
        {QString(256, QLatin1Char('n')) + ".xls", QStringLiteral("File name too long")},
        {QStringLiteral("missing/dir/out.xls"), QStringLiteral("No such file or directory")},
    };
    for (const auto& r : refused)
    {
        EXPECT_EQ(Export(Path(r.name)), 0);
        EXPECT_EQ(sheet.dynamicCall("GetExportFault()").toString(), r.fault);
    }
    ASSERT_TRUE(QFile::setPermissions(existing, QFileDevice::ReadOwner));
    EXPECT_EQ(Export(existing), 0);
    // These are the control's own words, unlike the faults above, which are the system's error
    // texts.
    EXPECT_EQ(sheet.dynamicCall("GetExportFault()").toString(), QStringLiteral("is read-only"));
    EXPECT_EQ(FileContent(existing), QByteArray("old content"));
    // Without write permission the export at the limits, which goes to the same path, would be
    // refused as well.
    ASSERT_TRUE(QFile::setPermissions(existing, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // At the limits the file is written.
    sheet.dynamicCall("ResetContent()");
    sheet.dynamicCall("SetRows(int,int)", 65536, 0);
    sheet.dynamicCall("SetCols(int,int)", 256, 0);
    // The last cell there can be, with the longest text it can hold: all three limits are met at
    // once and none is passed.
    sheet.dynamicCall("S(int,int,int,string)", 256, 65536, 0, QString(32767, QLatin1Char('y')));
    ASSERT_EQ(Export(existing), 1);
    EXPECT_EQ(sheet.dynamicCall("GetExportFault()").toString(), QString());
    const QJsonObject table = ReadSheets(existing, false)[0].toObject();
    EXPECT_EQ(table.value(QStringLiteral("nrows")).toInt(), 65536);
    EXPECT_EQ(CellAt(table, 65535, 255).value(QStringLiteral("value")).toString().size(), 32767);
    EXPECT_EQ(sheet.dynamicCall("GetExportCutCells()").toStringList(), QStringList());
}

TEST_F(XlsExportTest, ATextLongerThanACellOfTheFileHoldsIsCutToTheLimitAndItsCellNamed)
{
    // Placed after 32,766 letters it makes 32,768 units, one too many. A cut at 32,767 would keep
    // half of it, so the whole character goes and 32,766 units stay.
    const QString pair = QString::fromUtf8("\U0001F600"); // one character, two UTF-16 units
    struct Case
    {
        int col;
        int row;
        QString text;
        int written; // UTF-16 units in the file
    } const cases[] = {
        {1, 1, QString(40000, QLatin1Char('x')), 32767},
        {2, 1, QStringLiteral("kept"), 4},
        {3, 2, QString(32766, QLatin1Char('y')) + pair, 32766}, // the pair is not cut in two
        {1, 3, QString(32767, QLatin1Char('z')), 32767},
        {28, 4, QString(32768, QLatin1Char('w')), 32767},
    };
    sheet.dynamicCall("SetCols(int,int)", 30, 0);
    for (const Case& c : cases)
        sheet.dynamicCall("S(int,int,int,string)", c.col, c.row, 0, c.text);
    sheet.dynamicCall("D(int,int,int,double)", 2, 3, 0, 12.5);
    const QString path = Path(QStringLiteral("long.xls"));
    ASSERT_EQ(Export(path), 1);
    // Cut cells alone are named, row by row: neither B1, a short text, nor A3, which has exactly
    // 32,767 units. Column 28 is AB, as 28 = 26 + 2.
    EXPECT_EQ(sheet.dynamicCall("GetExportCutCells()").toStringList(),
              (QStringList{QStringLiteral("A1"), QStringLiteral("C2"), QStringLiteral("AB4")}));
    const QJsonObject table = ReadSheets(path)[0].toObject();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.col * 100 + c.row);
        EXPECT_EQ(CellAt(table, c.row - 1, c.col - 1).value(QStringLiteral("value")).toString(),
                  c.text.left(c.written));
    }
    EXPECT_EQ(CellAt(table, 2, 1).value(QStringLiteral("value")).toDouble(), 12.5);
    // The control keeps the whole text.
    EXPECT_EQ(Text(1, 1).size(), 40000);

    // With a second sheet the cells are named with their sheet's label.
    sheet.dynamicCall("InsertSheet(int,int)", 1, 1);
    sheet.dynamicCall("SetSheetLabel(int, string)", 1, QStringLiteral("门窗表"));
    sheet.dynamicCall("S(int,int,int,string)", 2, 2, 1, QString(33000, QLatin1Char('v')));
    ASSERT_EQ(Export(path), 1);
    // Asked from the control, so the test does not depend on the label a first sheet gets by
    // default.
    const QString first = sheet.dynamicCall("GetSheetLabel(int)", 0).toString();
    EXPECT_EQ(sheet.dynamicCall("GetExportCutCells()").toStringList(),
              (QStringList{first + "!A1", first + "!C2", first + "!AB4", QStringLiteral("门窗表!B2")}));
}

// On Linux a backslash is an ordinary character of a file name. Unless the control converts it, a
// path such as \tmp\x\back.xls has no folder at all and counts as relative.
TEST_F(XlsExportTest, BackslashesSeparateFoldersToo)
{
    sheet.dynamicCall("S(int,int,int,string)", 1, 1, 0, "x");
    QString path = Path(QStringLiteral("back.xls"));
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    ASSERT_EQ(Export(path), 1);
    // Looked up with forward slashes, so a file whose name merely contains the backslashes does
    // not pass.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("back.xls"))));
}

} // namespace
