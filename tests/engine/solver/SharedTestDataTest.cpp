// The rule that keeps the tests on the shared data from passing unseen on a CI run.

#include "support/TestData.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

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
