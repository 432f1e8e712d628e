#include "engine/core/PatternImportOption.h"

#include <gtest/gtest.h>

using namespace Velira;

// The readers rely on these: a neutral scale, a replacing import of a native garment block, and
// texts that are empty but not null.
TEST(PatternImportOption, DefaultsDescribeAPlainReplacingImport)
{
    const PatternImportOption option;
    EXPECT_FALSE(option.addToScene);
    EXPECT_FALSE(option.readerFlagA);
    EXPECT_FALSE(option.readerFlagB);
    EXPECT_FALSE(option.isAmx);
    EXPECT_EQ(option.sourceFormat, PatternImportOption::NativeGarment);
    EXPECT_EQ(option.scale, 1.f);
    EXPECT_EQ(option.readerValue, 0);
    EXPECT_EQ(option.readerParameter, 0.f);
    EXPECT_TRUE(option.sourcePath.isEmpty());
    EXPECT_FALSE(option.sourcePath.isNull());
    EXPECT_TRUE(option.secondPath.isEmpty());
    EXPECT_FALSE(option.secondPath.isNull());
}
