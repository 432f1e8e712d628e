// The rules that keep the tests on the shared data and those that read with other programs from
// passing unseen on a CI run.

#include "support/OutsideReader.h"
#include "support/TestData.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace SharedTestDataTestDetail {

// Sets CI for the scope of the object and puts the previous value back afterwards.
class ScopedCi
{
public:
    explicit ScopedCi(const char* value) : hadValue(qEnvironmentVariableIsSet("CI")), previous(qgetenv("CI"))
    {
        if (value != nullptr)
            qputenv("CI", value);
        else
            qunsetenv("CI");
    }
    ~ScopedCi()
    {
        if (hadValue)
            qputenv("CI", previous);
        else
            qunsetenv("CI");
    }

private:
    bool hadValue;
    QByteArray previous;
};

void NeedsReader(bool available)
{
    VELIRA_REQUIRE_OUTSIDE_READER(available, "Some reader (the Debian package some-reader)");
}

} // namespace SharedTestDataTestDetail

TEST(SharedTestDataTest, AMissingFileFailsOnlyOnACiRunThatHasTheData)
{
    using SharedTestDataTestDetail::ScopedCi;
    const bool haveData = !VeliraTest::sharedDataPath().isEmpty();
    struct Case
    {
        const char* ci;
        bool required;
    };
    const Case cases[] = {{nullptr, false}, {"false", false}, {"true", haveData}, {"TRUE", haveData}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ci != nullptr ? c.ci : "unset");
        const ScopedCi ci(c.ci);
        EXPECT_EQ(VeliraTest::sharedDataRequired(), c.required);
    }
    EXPECT_TRUE(VeliraTest::sharedDataFile("no/such/file.obj").isEmpty());
}

// A test that reads with another program goes on where it is installed; where it is not, the test
// is skipped, except on a CI run, where it fails.
TEST(SharedTestDataTest, AMissingOutsideReaderFailsOnlyOnACiRun)
{
    using SharedTestDataTestDetail::ScopedCi;
    enum class Outcome
    {
        Runs,
        Skipped,
        Fails
    };
    struct Case
    {
        const char* ci;
        bool available;
        Outcome outcome;
    };
    const Case cases[] = {{nullptr, true, Outcome::Runs},     {"true", true, Outcome::Runs},
                          {nullptr, false, Outcome::Skipped}, {"false", false, Outcome::Skipped},
                          {"true", false, Outcome::Fails},    {"TRUE", false, Outcome::Fails}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ci != nullptr ? c.ci : "unset") << (c.available ? " installed" : ""));
        const ScopedCi ci(c.ci);
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            SharedTestDataTestDetail::NeedsReader(c.available);
        }
        if (c.outcome == Outcome::Runs) {
            EXPECT_EQ(results.size(), 0);
            continue;
        }
        ASSERT_EQ(results.size(), 1);
        const testing::TestPartResult& result = results.GetTestPartResult(0);
        EXPECT_EQ(result.skipped(), c.outcome == Outcome::Skipped);
        EXPECT_EQ(result.fatally_failed(), c.outcome == Outcome::Fails);
        EXPECT_NE(std::string(result.message()).find("Some reader (the Debian package some-reader)"),
                  std::string::npos);
    }
}
