/*
 * Checks the lookups from number to name and the ownership of the notices list. The lookups are
 * static and need no object, while the notices are set and read on one instance.
 */
#include "ui/startup/SystemInformation.h"

#include <gtest/gtest.h>

using namespace Velira;

// Every code has its name and only those; 5011 has a language code but no name.
TEST(SystemInformation, CodesHaveTheirNames)
{
    // The codes 2300, 5011 and 3003 have no name and must give an empty text.
    const struct
    {
        // Lets the three lookups share one table and one loop, as all take an int and return a
        // QString.
        QString (*name)(int);
        int code;
        const char* expected;
    } cases[] = {
        {&SystemInformation::GetOsName, 2000, "OS_WIN_NT"},
        {&SystemInformation::GetOsName, 2009, "OS_WIN_8_1"},
        {&SystemInformation::GetOsName, 2100, "OS_LINUX"},
        {&SystemInformation::GetOsName, 2205, "OS_MAC_OSX_10_10"},
        {&SystemInformation::GetOsName, 2300, ""},
        {&SystemInformation::GetLanguageName, 5000, "LANGUAGE_KOREAN"},
        {&SystemInformation::GetLanguageName, 5008, "LANGUAGE_PORTUGUESE"},
        {&SystemInformation::GetLanguageName, 5010, "LANGUAGE_ITALIAN"},
        {&SystemInformation::GetLanguageName, 5011, ""},
        {&SystemInformation::GetProcessBitName, 3000, "32 Bit"},
        {&SystemInformation::GetProcessBitName, 3002, "128 Bit"},
        {&SystemInformation::GetProcessBitName, 3003, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.name(c.code), QLatin1String(c.expected));
    }
}

// The notices are a copy of the list given.
TEST(SystemInformation, NoticesAreACopy)
{
    SystemInformation information;
    QVariantList notices{QVariantMap{{QStringLiteral("title"), QStringLiteral("One")}}};
    information.SetNotices(notices);
    // Emptying the caller's list must leave the stored one with its single entry.
    notices.clear();
    ASSERT_EQ(information.GetNotices().size(), 1);
    EXPECT_EQ(information.GetNotices()[0].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("One"));
    // Setting a list replaces the old one, so an empty list clears the notices.
    information.SetNotices({});
    EXPECT_TRUE(information.GetNotices().isEmpty());
}
