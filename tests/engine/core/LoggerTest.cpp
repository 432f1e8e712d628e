#include "engine/core/Logger.h"

#include <gtest/gtest.h>

using namespace Velira;

// The log keeps nothing by itself; a capture gathers the formatted texts while it lives, the
// newest capture first, and gives the log back to the one before it when it goes.
TEST(Logger, CapturesGatherFormattedTextsWhileTheyLive)
{
    Logger::Print("nobody listens %d\n", 1);
    Logger::Capture outer;
    Logger::Print("Start Collada File (%s) Loading\n", "body.dae");
    {
        Logger::Capture inner;
        Logger::Print("   Unsupported stride: %d", 5);
        EXPECT_EQ(inner.texts, QStringList{"   Unsupported stride: 5"});
        EXPECT_TRUE(inner.Contains("stride"));
        EXPECT_FALSE(inner.Contains("Collada"));
    }
    Logger::Print("%s", "");
    EXPECT_EQ(outer.texts, (QStringList{"Start Collada File (body.dae) Loading\n", ""}));
}
