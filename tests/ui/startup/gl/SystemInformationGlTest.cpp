// Gathering the description of the host, whose graphics card comes from an OpenGL context.
#include "ui/startup/SystemInformation.h"

#include <gtest/gtest.h>

using namespace Velira;

// The host is described as Linux in a 64-bit process, with the product, the graphics card and what
// the machine reports of itself.
TEST(SystemInformation, GatheringDescribesThisMachine)
{
    SystemInformation information;
    information.Gather();
    EXPECT_EQ(information.GetOsName(), QStringLiteral("OS_LINUX"));
    EXPECT_EQ(information.processBit, sizeof(void*) == 8 ? 3001 : 3000);
    EXPECT_EQ(information.productId, 12);
    EXPECT_EQ(information.language, 5007) << "no language chosen: English";
    EXPECT_TRUE(information.memorySize.endsWith(QStringLiteral(" MB")));
    EXPECT_FALSE(information.graphicCardModelName.isEmpty());
    EXPECT_FALSE(information.resolution.isEmpty());
    EXPECT_TRUE(information.macModelName.isEmpty());
}
