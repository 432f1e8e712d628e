// The boxes of one open gathered into one: what the readers say is kept and shown once, each text
// once; a question still reaches the user at once, and gatherings nest.
#include "engine/core/MessageGathering.h"

#include "engine/core/Messages.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

using namespace Velira;

TEST(MessageGathering, ReadersBoxesBecomeOneBoxAndQuestionsGoThrough)
{
    VeliraTest::RecordingMessageBoxService screen(MessageBoxResult::No);
    {
        MessageGathering gathered;
        ShowMessage(QStringLiteral("Failed to load. Corrupted file."));
        ShowMessageBox(QStringLiteral("A part of its archive is damaged."), MessageBoxType::WarningReport);
        ShowMessage(QStringLiteral("Failed to load. Corrupted file."));
        // A question is answered now, by the user.
        EXPECT_EQ(ShowMessageBox(QStringLiteral("Import what it holds?"), MessageBoxType::YesNo), MessageBoxResult::No);
        ASSERT_EQ(screen.shown.size(), 1u);
        EXPECT_EQ(screen.shown[0].request.text, QStringLiteral("Import what it holds?"));
        EXPECT_EQ(gathered.Texts(), (QStringList{QStringLiteral("Failed to load. Corrupted file."),
                                                 QStringLiteral("A part of its archive is damaged.")}));
    }
    // Shown when the gathering ends, as a warning since one of them was.
    ASSERT_EQ(screen.shown.size(), 2u);
    EXPECT_EQ(screen.shown[1].request.text,
              QStringLiteral("Failed to load. Corrupted file.\nA part of its archive is damaged."));
    EXPECT_EQ(screen.shown[1].request.boxType, MessageBoxType::WarningReport);
    EXPECT_FALSE(screen.shown[1].backgroundEnabled) << "the views leave their background out meanwhile";
}

TEST(MessageGathering, NestedGatheringsHandTheirBoxToTheOuterOne)
{
    VeliraTest::RecordingMessageBoxService screen;
    {
        MessageGathering outer;
        ShowMessage(QStringLiteral("first"));
        {
            MessageGathering inner;
            ShowMessage(QStringLiteral("second"));
            inner.ShowAsOne();
            ShowMessage(QStringLiteral("dropped"));
            inner.Drop();
        }
        EXPECT_TRUE(screen.shown.empty());
        EXPECT_EQ(outer.Joined(), QStringLiteral("first\nsecond"));
    }
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].request.text, QStringLiteral("first\nsecond"));
    // The screen is the one service in place again.
    ShowMessage(QStringLiteral("after"));
    EXPECT_EQ(screen.shown.size(), 2u);
}
