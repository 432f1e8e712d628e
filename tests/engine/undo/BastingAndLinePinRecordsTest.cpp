// A moved tack and a line pinned to an avatar tape as undo steps: both exchange the state that is
// not live with the model, so undo and redo alternate between the two states exactly.
#include "engine/undo/UnReBastingAndLinePin.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"

#include <gtest/gtest.h>

using namespace Velira;

TEST(UnReMoveBasting, KeepsTheTackAsItWasBeforeTheMove)
{
    struct Case
    {
        const char* what;
        bool onAvatar;
    };
    for (const Case& c : {Case{"tack", false}, Case{"tack on the avatar", true}}) {
        SCOPED_TRACE(c.what);
        Tack tack;
        TackOnAvatar onAvatar;
        Basting& live = c.onAvatar ? static_cast<Basting&>(onAvatar) : tack;
        live.threadLength = 2.0f;
        live.selectedPart = 1;
        UnReMoveBasting record(nullptr, &live);
        EXPECT_EQ(record.m_Tack != nullptr, !c.onAvatar);
        EXPECT_EQ(record.m_TackOnAvatar != nullptr, c.onAvatar);
        // The move.
        live.threadLength = 5.0f;
        live.selectedPart = 0;

        record.Undo(nullptr);
        EXPECT_FLOAT_EQ(live.threadLength, 2.0f);
        EXPECT_EQ(live.selectedPart, 1);
        record.Redo(nullptr);
        EXPECT_FLOAT_EQ(live.threadLength, 5.0f);
        EXPECT_EQ(live.selectedPart, 0);
        record.Undo(nullptr);
        EXPECT_FLOAT_EQ(live.threadLength, 2.0f);
    }
}

TEST(UnReSetLinePin, ExchangesTheTapeIndexAndPointCount)
{
    Line line;
    // The tool removed the line's tape pin (it was on tape 3 with 40 points).
    line.m_AvatarTapeIndex = -1;
    line.m_AvatarTapePointCount = 0;
    UnReSetLinePin record(nullptr, &line, 3, 40);
    EXPECT_EQ(record.GetSyncLevel(), 0);
    record.Undo(nullptr);
    EXPECT_EQ(line.m_AvatarTapeIndex, 3);
    EXPECT_EQ(line.m_AvatarTapePointCount, 40);
    record.Redo(nullptr);
    EXPECT_EQ(line.m_AvatarTapeIndex, -1);
    EXPECT_EQ(line.m_AvatarTapePointCount, 0);
}
