/*
 * Checks the two version texts built from the number fields, first for a default object and then
 * for one filled from the ProgramVersion constants.
 */
#include "engine/core/VersionInfo.h"

#include <gtest/gtest.h>

using namespace Velira;

TEST(VersionInfoTest, VersionTexts)
{
    VersionInfo empty;
    EXPECT_EQ(empty.GetVersionString(), "0.0.0.0");
    EXPECT_EQ(empty.GetVersionStringWithRevision(), "0.0.0     (r0)");

    VersionInfo filled;
    filled.productCode = ProgramVersion::ProductCode;
    filled.major = ProgramVersion::Major;
    filled.minor = ProgramVersion::Minor;
    filled.patch = ProgramVersion::Patch;
    filled.build = ProgramVersion::Build;
    filled.productFullName = "Velira 2 Personal";
    // The expected texts are literals, so changing a ProgramVersion constant means changing them
    // too.
    EXPECT_EQ(filled.GetVersionString(), "2.3.52.14175");
    EXPECT_EQ(filled.GetVersionStringWithRevision(), "2.3.52     (r14175)");
    EXPECT_EQ(filled.GetProductFullName(), "Velira 2 Personal");
    EXPECT_EQ(&GetVersionInfo(), &GetVersionInfo());
}
