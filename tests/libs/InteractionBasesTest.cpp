/*
 * Checks two small helpers: a journal receiver that decides per widget whether recording is
 * skipped, and a filter that numbers parameters by first insertion.
 */
#include "IJournalUiObject.h"
#include "OxJournalRecordEventReceiver.h"
#include "OxParameterGroupsFilter.h"

#include <QPushButton>
#include <QVariant>
#include <gtest/gtest.h>

TEST(InteractionBasesTest, JournalBaseIgnoresOnlyControlsMarkedSo)
{
    ox::OxJournalRecordEventReceiver receiver;
    QPushButton marked;
    marked.setProperty(ox::OxJournalRecordEventReceiver::kIgnoreProperty, true);
    QPushButton plain;
    EXPECT_TRUE(receiver.ShouldIgnoreRecordQWidget(tolv::IJournalUiObject::Create(&marked).get()));
    EXPECT_FALSE(receiver.ShouldIgnoreRecordQWidget(tolv::IJournalUiObject::Create(&plain).get()));
    // With no UI object there is no mark to find, so the expected answer is "do not ignore".
    EXPECT_FALSE(receiver.ShouldIgnoreRecordQWidget(nullptr));
}

TEST(InteractionBasesTest, ParameterGroupsFilterKeepsTheFirstIndexOfEachParameter)
{
    const tolv::UniIdentity a(tolv::GUID{1, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}});
    const tolv::UniIdentity b(tolv::GUID{2, 0, 0, {0, 0, 0, 0, 0, 0, 0, 2}});
    ox::OxParameterGroupsFilter filter;
    EXPECT_TRUE(filter.AddParameterIndex(b));
    EXPECT_TRUE(filter.AddParameterIndex(a));
    EXPECT_FALSE(filter.AddParameterIndex(b));
    // b was added first and holds 0, a follows with 1, and the refused second b shifts neither. An
    // identity that was never added gives -1.
    EXPECT_EQ(filter.GetParameterIndex(b), 0);
    EXPECT_EQ(filter.GetParameterIndex(a), 1);
    EXPECT_EQ(filter.GetParameterIndex(tolv::UniIdentity::InvalidUid), -1);
}
