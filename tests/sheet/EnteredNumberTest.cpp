// Texts entered with S that are plain decimal numbers become numbers shown as typed; other
// texts, and texts set as strings, stay texts.
#include "SheetTestSupport.h"
#include "XlsReadBack.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace
{

using namespace xlsreadback;

constexpr int TextCell = 1; // xlrd's cell types
constexpr int NumberCell = 2;

// One row of the table: the request that enters the text, then the cell type, number and format
// expected in the exported file. The number is compared just for number cells, so text cases carry
// a placeholder 0.
struct EnteredCase
{
    const char* request;
    QString text;
    int type;
    double number;
    const char* format;
};

TEST_F(SheetTest, PlainDecimalNumbersEnteredAsTextAreExportedAsNumbersShownAsTyped)
{
    const char* const S = "S(int,int,int,string)";
    // The expected format has one zero after the point for each decimal typed: "1.50" becomes 1.5
    // with "0.00", so its last zero still shows. A double holds any 15-digit whole number exactly
    // but not every 16-digit one, and the two long cases stand on either side of that limit.
    const std::vector<EnteredCase> cases{
        {S, "12", NumberCell, 12.0, "0"},
        {S, "1.50", NumberCell, 1.5, "0.00"},
        {S, "-0.125", NumberCell, -0.125, "0.000"},
        {S, "0.75", NumberCell, 0.75, "0.00"},
        {S, "0", NumberCell, 0.0, "0"},
        {S, "123456789012345", NumberCell, 123456789012345.0, "0"},
        {S, "0.1", NumberCell, 0.1, "0.0"},
        {S, "007", TextCell, 0, "General"},
        {S, "1F", TextCell, 0, "General"},
        {S, "1e5", TextCell, 0, "General"},
        {S, "-0", TextCell, 0, "General"},
        {S, ".5", TextCell, 0, "General"},
        {S, "1.", TextCell, 0, "General"},
        {S, "1,000", TextCell, 0, "General"},
        {S, " 12", TextCell, 0, "General"},
        {S, "+3", TextCell, 0, "General"},
        {S, "1234567890123456", TextCell, 0, "General"},
        {S, "１２", TextCell, 0, "General"},
        {"SetCellString(int,int,int,string)", "12", TextCell, 0, "General"},
    };
    // The 19 cases fill rows 1 to 19 of column 1, which leaves row 20 free for the reset check
    // below.
    for (int row = 1; row <= static_cast<int>(cases.size()); ++row)
    {
        const EnteredCase& entered = cases[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(Int(entered.request, 1, row, 0, entered.text), 0);
        // The cell reads back as it was typed.
        EXPECT_EQ(Text(1, row), entered.text);
    }
    // A number set as a number shows in general again.
    EXPECT_EQ(Int("S(int,int,int,string)", 1, 20, 0, QStringLiteral("2.50")), 0);
    // The "2.50" before it gave this cell two decimals. If that format outlived the new number,
    // the cell would read "2.50" and not "2.5".
    EXPECT_EQ(Int("D(int,int,int,double)", 1, 20, 0, 2.5), 0);
    EXPECT_EQ(Text(1, 20), QStringLiteral("2.5"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numbers.xls"));
    ASSERT_EQ(Int("ExportExcelFileEx(string, int)", path, 0), 1);
    const QJsonObject read = ReadSheets(path).first().toObject();
    for (int row = 1; row <= static_cast<int>(cases.size()); ++row)
    {
        const EnteredCase& entered = cases[static_cast<std::size_t>(row - 1)];
        // The file is read back with rows and columns counted from 0, so the control's row 1,
        // column 1 is row 0, column 0 here.
        const QJsonObject cell = CellAt(read, row - 1, 0);
        EXPECT_EQ(cell.value(QStringLiteral("type")).toInt(), entered.type) << entered.text.toStdString();
        EXPECT_EQ(cell.value(QStringLiteral("format")).toString(), QString::fromLatin1(entered.format))
            << entered.text.toStdString();
        if (entered.type == NumberCell)
            EXPECT_EQ(cell.value(QStringLiteral("value")).toDouble(), entered.number)
                << entered.text.toStdString();
        else
            EXPECT_EQ(cell.value(QStringLiteral("value")).toString(), entered.text);
    }
    const QJsonObject reset = CellAt(read, 19, 0);
    EXPECT_EQ(reset.value(QStringLiteral("type")).toInt(), NumberCell);
    EXPECT_EQ(reset.value(QStringLiteral("format")).toString(), QStringLiteral("General"));
    EXPECT_EQ(WarningCount(), 0u);
}

} // namespace
