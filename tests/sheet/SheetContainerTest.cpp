/*
 * Tests the two containers, QAxObject without a window and QAxWidget with one, as they find a
 * control by its id and pass calls and properties on to it. Most tests put a recording control
 * behind the container: it notes what arrives in a shared recorder, which also supplies the
 * scripted answers. Others use the real spreadsheet control, to show that ids, reference
 * parameters and the view work with it too.
 */
#include "QAxObject.h"
#include "QAxWidget.h"
#include "RecordingSheetControl.h"
#include "RegisterSheetControls.h"
#include "SheetControlRegistry.h"

#include <gtest/gtest.h>

#include <QTableView>

using oxsheet::RecordingSheetControl;
using oxsheet::SheetCallRecorder;

namespace
{

const QString RecordingId = QStringLiteral("6B1A2C3D-0000-4000-8000-00000000AB01");

// The recorder is registered together with the id, so a test can script answers before it creates
// a container and read the calls afterwards. GoogleTest builds a new fixture for each test, so
// every test starts with an empty recorder, and TearDown takes the id out of the registry again.
class ContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        oxsheet::RegisterSheetControls();
        ASSERT_TRUE(RecordingSheetControl::RegisterAs(RecordingId, recorder));
    }
    void TearDown() override { oxsheet::SheetControlRegistry::Get().Unregister(RecordingId); }

    std::shared_ptr<SheetCallRecorder> recorder = std::make_shared<SheetCallRecorder>();
};

TEST_F(ContainerTest, ClassIdentifiersMatchWithOrWithoutBracesInAnyCase)
{
    for (const QString& id : {QStringLiteral("01E85C96-0576-423C-AA35-4DE078412088"),
                              QStringLiteral("{01E85C96-0576-423C-AA35-4DE078412088}"),
                              QStringLiteral("{01e85c96-0576-423c-aa35-4de078412088}")})
    {
        QAxObject object;
        EXPECT_TRUE(object.setControl(id)) << id.toStdString();
        EXPECT_FALSE(object.isNull());
        EXPECT_EQ(object.dynamicCall("GetTotalSheets()").toInt(), 1);
    }
}

TEST_F(ContainerTest, AnUnknownControlFailsAndEveryCallAnswersInvalid)
{
    // The second id is that of the spreadsheet control, but its opening brace is never closed, so
    // it must be refused.
    for (const QString& id :
         {QStringLiteral("00000000-0000-0000-0000-000000000000"),
          QStringLiteral("{01E85C96-0576-423C-AA35-4DE078412088"), QStringLiteral("Excel.Sheet")})
    {
        QAxWidget widget(nullptr, Qt::SubWindow);
        EXPECT_FALSE(widget.setControl(id)) << id.toStdString();
        EXPECT_TRUE(widget.isNull());
        EXPECT_FALSE(widget.dynamicCall("GetTotalSheets()").isValid());
        // A call without a control must leave the caller's list as it was, not only answer
        // invalid.
        QList<QVariant> refs{0, 0};
        EXPECT_FALSE(widget.dynamicCall("GetFirstSelectedCell(int&, int&)", refs).isValid());
        EXPECT_EQ(refs, (QList<QVariant>{0, 0}));
    }
}

TEST_F(ContainerTest, ValueFormPassesArgumentsUpToTheFirstInvalidOneAndKeepsTheRawText)
{
    QAxObject object;
    ASSERT_TRUE(object.setControl(RecordingId));
    object.dynamicCall("SetCellInput(int, int, int, int)", 3, 4, 0, 5);
    object.dynamicCall("S(int,int,int,string)", 1, 2, 0, QStringLiteral("(m³)"));
    // The invalid QVariant in third place ends the argument list, so the 2.5 after it is dropped
    // and {1, 2} is recorded.
    object.dynamicCall("D(int,int,int,double)", 1, 2, QVariant(), 2.5);
    object.dynamicCall("GetCurSheet()");

    const auto& calls = recorder->Calls();
    ASSERT_EQ(calls.size(), 4u);
    // The recorder sees the signature with its spaces, exactly as the caller wrote it.
    EXPECT_EQ(calls[0].signature, QByteArray("SetCellInput(int, int, int, int)"));
    EXPECT_EQ(calls[0].arguments, (QList<QVariant>{3, 4, 0, 5}));
    EXPECT_EQ(calls[1].arguments, (QList<QVariant>{1, 2, 0, QStringLiteral("(m³)")}));
    EXPECT_EQ(calls[2].arguments, (QList<QVariant>{1, 2}));
    EXPECT_TRUE(calls[3].arguments.isEmpty());
}

TEST_F(ContainerTest, ScriptAnswersQueuedFirstThenStanding)
{
    // The two spellings differ by a space yet name the same request. The queued 7 is used up by
    // the first call, the standing 3 answers from then on, and a request with no script answers
    // invalid.
    recorder->SetAnswer("GetTotalSheets()", 3);
    recorder->QueueAnswer("GetTotalSheets( )", 7);
    QAxObject object;
    ASSERT_TRUE(object.setControl(RecordingId));
    EXPECT_EQ(object.dynamicCall("GetTotalSheets()").toInt(), 7);
    EXPECT_EQ(object.dynamicCall("GetTotalSheets()").toInt(), 3);
    EXPECT_FALSE(object.dynamicCall("GetCurSheet()").isValid());
}

TEST_F(ContainerTest, ListFormHoldsTheReferenceValuesAfterTheCall)
{
    // The queued answer holds the return value 0 and the four values to write into the caller's
    // list.
    recorder->QueueAnswer("GetSelectRange(int&,int&,int&,int&)", 0, {2, 3, 4, 5});
    QAxObject object;
    ASSERT_TRUE(object.setControl(RecordingId));
    QList<QVariant> range{0, 0, 0, 0};
    object.dynamicCall("GetSelectRange(int&, int&, int&, int&)", range);
    EXPECT_EQ(range, (QList<QVariant>{2, 3, 4, 5}));
    ASSERT_EQ(recorder->Calls().size(), 1u);
    // The recorded arguments are those sent in, so they stay zeros although the caller's list has
    // been overwritten.
    EXPECT_EQ(recorder->Calls()[0].arguments, (QList<QVariant>{0, 0, 0, 0}));

    // The real control writes its reference parameters the same way.
    QAxObject real(oxsheet::SpreadsheetControlClassId);
    // The corners are given in reverse. They come back ordered, with the smaller of 4 and 2 and
    // the smaller of 6 and 3 first.
    real.dynamicCall("SelectRange(int&, int&, int&, int&)", 4, 6, 2, 3);
    QList<QVariant> selected{0, 0, 0, 0};
    EXPECT_EQ(real.dynamicCall("GetSelectRange(int&, int&, int&, int&)", selected).toInt(), 0);
    EXPECT_EQ(selected, (QList<QVariant>{2, 3, 4, 6}));
}

TEST_F(ContainerTest, DynamicPropertiesReachTheControl)
{
    QAxWidget widget(nullptr, Qt::SubWindow);
    ASSERT_TRUE(widget.setControl(RecordingId));
    widget.setProperty("AllowCopy", false);
    widget.setProperty("AllowPaste", true);
    QAxObject object;
    ASSERT_TRUE(object.setControl(RecordingId));
    object.setProperty("AllowCut", false);

    // Both containers report to the same recorder, so their properties form one list in the order
    // they were set.
    const auto& properties = recorder->Properties();
    ASSERT_EQ(properties.size(), 3);
    EXPECT_EQ(properties[0].first, QByteArray("AllowCopy"));
    EXPECT_EQ(properties[0].second, QVariant(false));
    EXPECT_EQ(properties[1].first, QByteArray("AllowPaste"));
    EXPECT_EQ(properties[2].first, QByteArray("AllowCut"));
    EXPECT_EQ(properties[2].second, QVariant(false));
}

TEST_F(ContainerTest, TheWidgetShowsTheControlsViewAndDropsItWithTheControl)
{
    QAxWidget widget(nullptr, Qt::SubWindow);
    EXPECT_TRUE(widget.windowFlags().testFlag(Qt::SubWindow));
    ASSERT_TRUE(widget.setControl(oxsheet::SpreadsheetControlClassId));
    EXPECT_NE(widget.findChild<QTableView*>(), nullptr);
    // Clearing must remove the view at once, since a view left behind would still be found after
    // the next control is set.
    widget.clear();
    EXPECT_EQ(widget.findChild<QTableView*>(), nullptr);
    ASSERT_TRUE(widget.setControl(RecordingId));
    EXPECT_EQ(widget.findChild<QTableView*>(), nullptr);
}

} // namespace
