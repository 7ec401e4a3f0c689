/*
 * Checks the usage log, which keeps each action in a static in-memory list and can also append it
 * to a file. The tests look at the list, at the lines written, and at what is left when the file
 * cannot be written.
 */
#include "PexClientUtil.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// List and path are static and outlast a test. Both are reset, so that later tests neither see old
// records nor write to a temporary folder that is gone.
class PexClientUtilTest : public ::testing::Test
{
protected:
    void SetUp() override { pex::PexClientUtil::ClearRecordedActions(); }
    void TearDown() override
    {
        pex::PexClientUtil::SetLogFilePath(std::wstring());
        pex::PexClientUtil::ClearRecordedActions();
    }
};

} // namespace

TEST_F(PexClientUtilTest, RecordsActionsInOrder)
{
    pex::PexClientUtil::InsertAnotherActionAndLog(L"OxLogGeneralDerailListCmd", L"noGroup", true, {}, {});
    pex::PexClientUtil::InsertAnotherActionAndLog(L"OxLogExportDetailListCmd", L"noGroup", true,
                                                  {{L"k", L"v"}}, {});

    const auto& records = pex::PexClientUtil::GetRecordedActions();
    // Fatal, because the records are indexed right after.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].action, L"OxLogGeneralDerailListCmd");
    EXPECT_EQ(records[0].group, L"noGroup");
    EXPECT_TRUE(records[0].logNow);
    EXPECT_EQ(records[1].action, L"OxLogExportDetailListCmd");
    EXPECT_EQ(records[1].properties.at(L"k"), L"v");
}

TEST_F(PexClientUtilTest, AppendsEachActionToTheLogFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("usage.log");
    pex::PexClientUtil::SetLogFilePath(path.toStdWString());

    EXPECT_TRUE(pex::PexClientUtil::InsertAnotherActionAndLog(L"动作一", L"noGroup", true, {}, {}));
    EXPECT_TRUE(pex::PexClientUtil::InsertAnotherActionAndLog(L"OxLogDetailListSettingsCmd", L"noGroup", true,
                                                              {}, {}));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Dropping empty parts keeps a closing newline from counting as a third line.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The leading tab shows that another field stands before the action; its content is not
    // checked. The Chinese name also proves that the file is UTF-8.
    EXPECT_TRUE(lines[0].contains(QString::fromUtf8("\t动作一\tnoGroup")));
    EXPECT_TRUE(lines[1].contains("\tOxLogDetailListSettingsCmd\tnoGroup"));
}

TEST_F(PexClientUtilTest, UnwritableLogFileKeepsTheRecordAndSaysSo)
{
    QTemporaryDir dir;
    // The folders in this path do not exist, so the file cannot be created.
    pex::PexClientUtil::SetLogFilePath(dir.filePath("missing/folder/usage.log").toStdWString());
    EXPECT_FALSE(pex::PexClientUtil::InsertAnotherActionAndLog(L"a", L"noGroup", true, {}, {}));
    // A false result concerns only the file: the action is still in memory.
    EXPECT_EQ(pex::PexClientUtil::GetRecordedActions().size(), 1u);
}
