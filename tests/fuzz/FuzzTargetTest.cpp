#include "FuzzTarget.h"
#include "support/BugReports.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

#include <cstdint>
#include <vector>

using namespace VeliraFuzz;

TEST(FuzzTargets, EveryTargetAcceptsTheSeedsItsWritersMake)
{
    // A seed the reader refuses would start the fuzzer from nothing: the writers and the targets'
    // input layouts must agree.
    for (const Target& target : AllTargets()) {
        SCOPED_TRACE(target.name);
        std::vector<QByteArray> seeds;
        target.writeSeeds(seeds);
        ASSERT_FALSE(seeds.empty());
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(seeds[i].constData());
            EXPECT_TRUE(target.run(bytes, static_cast<std::size_t>(seeds[i].size()))) << "seed " << i;
        }
    }
}

TEST(FuzzTargets, InputsFoundByFuzzingStayHandled)
{
    // tests/fixtures/fuzz/<target>/ holds every input a fuzzer found to crash or hang a reader; each
    // runs through the same target, under the sanitizers in the sanitizer build. A hang shows as a
    // run far beyond what the reader needs for a few kilobytes. Each is a bad file of the user's,
    // which is told in words: none leaves a bug report, which is for the program's own faults.
    const QDir fixtures(QStringLiteral("tests/fixtures/fuzz"));
    ASSERT_TRUE(fixtures.exists()) << "run from the source folder";
    for (const QString& name : fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_NE(FindTarget(name.toLatin1().constData()), nullptr) << "no target " << name.toStdString();
    for (const Target& target : AllTargets()) {
        const QDir folder(fixtures.filePath(QLatin1String(target.name)));
        for (const QString& input : folder.entryList(QDir::Files)) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(QLatin1String(target.name), input).toStdString());
            QFile file(folder.filePath(input));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const VeliraTest::BugReportsSince reports;
            QElapsedTimer timer;
            timer.start();
            target.run(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size()));
            EXPECT_LT(timer.elapsed(), 10000);
            EXPECT_EQ(reports.New(), QStringList());
        }
    }
}
