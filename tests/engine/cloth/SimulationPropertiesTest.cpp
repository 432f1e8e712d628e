/*
 * Checks that cloth simulation settings survive their trip through text and stay within their
 * ranges. ToRecord writes the version 5 text and Save puts it in a file; LoadFromFile and
 * ParseRecord read it back, older layouts included. Limits apply in the setters and again on
 * loading, while a direct write to a field skips them, which is how out-of-range values get into a
 * file here. A refused load has to leave the object as it was, so records taken before and after
 * are compared as text.
 */
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/Services.h"

#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <omp.h>

using namespace Velira;

namespace {

// Returns true only if the file opened and every byte was accepted; write gives -1 on failure,
// which never equals a size.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    // WriteOnly empties an existing file, so one path can be reused for several texts. The
    // destructor flushes and closes it before the caller loads it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The parameter block of an older file: 14 numbers, then the switches, then the ground part.
QByteArray Block(const char* numbers, const char* switches, const char* ground)
{
    // Only the numbers and switches get a space between them; the ground part has to bring its own
    // leading space or line break, or its first value would run into the last switch.
    return QByteArray(numbers) + ' ' + switches + ground;
}

} // namespace

TEST(SimulationProperties, DefaultsAreWrittenAsTheVersionFiveRecord)
{
    const SimulationProperties settings;
    EXPECT_EQ(settings.name, QStringLiteral("Simulation Property"));
    EXPECT_EQ(settings.presetName, QStringLiteral("Normal"));
    const QByteArray record = settings.ToRecord();
    EXPECT_TRUE(record.startsWith("Version: 5|^^|0.033333 1|^^|0.033333 500000.000000 1.000000 0.000000 500.000000 "
                                  "0.000000 300.000000 0.000000 -9800.000000 0.000000 50 1 0 0.000100 "))
        << record.toStdString();
    // The tail holds the nine switches, then ground collision on (1), ground height 0 and
    // avoidance stiffness 0.001.
    EXPECT_TRUE(record.endsWith(" 1 1 1 0 1 1 1 0 1 1 0.000000 0.001000\n")) << record.toStdString();
}

TEST(SimulationProperties, SavedSettingsLoadBackAndNameThePresetAfterTheFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SimulationProperties saved;
    saved.SetTimeStep(0.02f);
    saved.SetNumberOfSimulation(4);
    saved.SetGravity(-4900.f);
    saved.SetAirDamping(2.5f);
    saved.SetCGFinishCondition(1);
    saved.parameters.avatarCollisionVertexTriangle = true;
    saved.parameters.layerBasedCollision = false;
    saved.SetGroundHeight(-12.5f);
    saved.SetAvoidanceStiffness(0.25f);
    const QString path = folder.filePath(QStringLiteral("Fast.smp"));
    ASSERT_TRUE(saved.Save(path));

    SimulationProperties loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.presetName, QStringLiteral("Fast"));
    // Comparing the texts also covers the values that are not checked one by one below.
    EXPECT_EQ(loaded.ToRecord(), saved.ToRecord());
    // A value missing from the record would be missing from both texts and go unnoticed above, so
    // the changed fields are also read directly.
    EXPECT_FLOAT_EQ(loaded.timeStep, 0.02f);
    EXPECT_EQ(loaded.numberOfSimulation, 4u);
    EXPECT_FLOAT_EQ(loaded.GetGravity(), -4900.f);
    EXPECT_TRUE(loaded.parameters.avatarCollisionVertexTriangle);
    EXPECT_FALSE(loaded.parameters.layerBasedCollision);
    EXPECT_FLOAT_EQ(loaded.parameters.groundHeight, -12.5f);
}

TEST(SimulationProperties, OlderVersionsReadTheirOwnLayout)
{
    // The numbers of values 1 to 14 and the switches 15 to 23 as the older files hold them.
    const char* numbers = "0.02 400000 3 0 500 0 300 0 -9000 0 20 2 1 0.001";
    struct Case
    {
        const char* name;
        QByteArray text;
        bool vertexTriangleSwitch;
        bool groundCollision;
        float groundHeight;
        float avoidanceStiffness; // the loading set starts with 0.5
    };
    // The tails differ by version. In version 4, " 0 25.5 0.125" means ground collision off,
    // height 25.5 and stiffness 0.125; version 3 stops after the height, and versions 1 and 2 have
    // no ground part.
    const Case cases[] = {
        {"version 4, line breaks", "Version: 4\n 0.05 3\n" + Block(numbers, "1 1 1 0 1 1 1 1 1", " 0 25.5 0.125\n"),
         true, false, 25.5f, 0.125f},
        {"version 3 keeps the avoidance stiffness",
         "Version: 3\n 0.05 3\n" + Block(numbers, "1 1 1 0 1 1 1 1 1", " 0 7\n"), true, false, 7.f, 0.5f},
        {"version 2 puts the ground on at 0", "Version: 2\n 0.05 3\n" + Block(numbers, "1 1 1 0 1 1 1 1 1", "\n"), true,
         true, 0.f, 0.5f},
        {"version 1 has no vertex-triangle switch", "Version: 1\n 0.05 3\n" + Block(numbers, "1 1 1 0 1 1 1 1", "\n"),
         false, true, 0.f, 0.5f},
        {"a later version reads as version 5",
         "Version: 7|^^| 0.05 3|^^|" + Block(numbers, "1 1 1 0 1 1 1 1 1", " 0 7 0.125\n"), true, false, 7.f, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulationProperties settings;
        // Neither value matches what a file without a ground part should give. Versions 1 and 2
        // must replace the -1 with 0, while versions 1 to 3 must leave the 0.5 alone.
        settings.SetGroundHeight(-1.f);
        settings.SetAvoidanceStiffness(0.5f);
        ASSERT_TRUE(settings.ParseRecord(c.text));
        // The time step comes from the "0.05 3" ahead of the block, not from the 0.02 that opens
        // the block.
        EXPECT_FLOAT_EQ(settings.timeStep, 0.05f);
        EXPECT_EQ(settings.numberOfSimulation, 3u);
        EXPECT_FLOAT_EQ(settings.parameters.storedValueA, 400000.f);
        // Gravity takes values 8 to 10 of the block, "0 -9000 0", so y is the ninth.
        EXPECT_FLOAT_EQ(settings.parameters.gravity.y, -9000.f);
        EXPECT_EQ(settings.parameters.cgIterationCount, 20);
        EXPECT_EQ(settings.parameters.cgFinishCondition, 1);
        EXPECT_EQ(settings.parameters.avatarCollisionVertexTriangle, c.vertexTriangleSwitch);
        EXPECT_TRUE(settings.parameters.layerBasedCollision);
        EXPECT_EQ(settings.parameters.groundCollision, c.groundCollision);
        EXPECT_FLOAT_EQ(settings.parameters.groundHeight, c.groundHeight);
        EXPECT_FLOAT_EQ(settings.parameters.avoidanceStiffness, c.avoidanceStiffness);
    }
}

TEST(SimulationProperties, LoadingClampsValuesIntoTheirRanges)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SimulationProperties settings;
    // The setter already cuts 80 down to 50, so the larger count has to be put into the text
    // afterwards.
    settings.SetNumberOfSimulation(80);
    // Written straight to the fields, because the setters would correct these values before they
    // reached the record.
    settings.timeStep = 0.f;
    settings.parameters.cgIterationCount = 0;
    settings.parameters.selfCollisionIterationCount = 9;
    // Save writes the values as they stand; loading validates them.
    QByteArray record = settings.ToRecord();
    // The search text repeats the time step 0 and the count 50 set above; change them together, or
    // nothing is replaced and the count is no longer tested.
    record.replace("|^^|0.000000 50|^^|", "|^^|0.000000 80|^^|");
    const QString path = folder.filePath(QStringLiteral("Wide.smp"));
    ASSERT_TRUE(WriteFile(path, record));
    SimulationProperties loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.numberOfSimulation, 50u);
    EXPECT_FLOAT_EQ(loaded.timeStep, 0.001f);
    EXPECT_EQ(loaded.parameters.cgIterationCount, 1);
    EXPECT_EQ(loaded.parameters.selfCollisionIterationCount, 5);
}

TEST(SimulationProperties, MalformedRecordsAreRefusedAndChangeNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Each broken text starts from this valid record, so it should fail for its one defect. The
    // edits work on copies because replace changes the array in place.
    const QByteArray good = SimulationProperties().ToRecord();
    QByteArray wide = good;
    // Eighty fives are about 5.6e79, while the largest float is about 3.4e38.
    wide.replace("500000.000000", QByteArray(80, '5') + ".0");
    QByteArray nan = good;
    // Common number parsers accept "nan", so a successful conversion alone is not enough to refuse
    // it.
    nan.replace("500000.000000", "nan");
    QByteArray huge = good;
    // 99999999999 is beyond the 32-bit limit of 2147483647 and must be refused, not clamped like
    // the 0 and 9 of the range test.
    huge.replace(" 50 1 0 ", " 99999999999 1 0 ");
    const struct
    {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"empty", ""},
        {"no version", "0.033333 1|^^|0.1\n"},
        {"version without a number", "Version: x|^^|"},
        {"missing separator", QByteArray(good).replace("|^^|0.033333 1|^^|", " 0.033333 1|^^|")},
        {"cut short", good.left(good.size() / 2)},
        {"a word for a number", QByteArray(good).replace("-9800.000000", "heavy")},
        {"a number wider than any float", wide},
        {"not a finite number", nan},
        {"an integer out of range", huge},
        {"text after the record", good + "surplus\n"},
        {"a negative substep count", QByteArray(good).replace("|^^|0.033333 1|^^|", "|^^|0.033333 -1|^^|")},
        {"far too long", good + QByteArray(70000, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so the single box expected below belongs to this load
        // alone.
        VeliraTest::RecordingMessageBoxService boxes;
        const QString path = folder.filePath(QStringLiteral("Broken.smp"));
        ASSERT_TRUE(WriteFile(path, c.text));
        SimulationProperties settings;
        // Values unlike the defaults, so a failed load that reset the object would show up as well
        // as one that stored half a record.
        settings.SetTimeStep(0.5f);
        settings.SetGravity(-1.f);
        const QByteArray before = settings.ToRecord();
        EXPECT_FALSE(settings.LoadFromFile(path));
        EXPECT_EQ(settings.ToRecord(), before);
        // A successful load would have renamed the preset to "Broken".
        EXPECT_EQ(settings.presetName, QStringLiteral("Normal"));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text, QStringLiteral("Failed to load. Corrupted file."));
    }
    // A file that cannot be opened changes nothing and says nothing.
    VeliraTest::RecordingMessageBoxService boxes;
    SimulationProperties settings;
    EXPECT_FALSE(settings.LoadFromFile(folder.filePath(QStringLiteral("Missing.smp"))));
    EXPECT_TRUE(boxes.shown.empty());
    // Save does not create missing folders; it reports failure.
    EXPECT_FALSE(settings.Save(folder.filePath(QStringLiteral("no/such/folder/A.smp"))));
}

TEST(SimulationProperties, ControlsKeepTheirValuesInRange)
{
    SimulationProperties settings;
    const int processors = omp_get_num_procs();
    // The setter returns the count it kept: with 8 processors, asking for 13 gives 8.
    EXPECT_EQ(settings.SetThreadCount(static_cast<uint32_t>(processors) + 5), static_cast<uint32_t>(processors));
    EXPECT_EQ(settings.GetThreadCount(), static_cast<uint32_t>(processors));
    EXPECT_EQ(settings.SetThreadCount(0), 1u);
    settings.SetThreadCount(1);

    settings.SetTimeStep(0.f);
    EXPECT_FLOAT_EQ(settings.timeStep, 0.001f);
    // Both ends of the range 1 to 50 and the first value beyond each.
    const struct
    {
        uint32_t given, kept;
    } substeps[] = {{0, 1}, {1, 1}, {50, 50}, {51, 50}};
    for (const auto& c : substeps) {
        settings.SetNumberOfSimulation(c.given);
        EXPECT_EQ(settings.numberOfSimulation, c.kept) << c.given;
    }
    const struct
    {
        int32_t given, kept;
    } selfCollision[] = {{0, 1}, {3, 3}, {6, 5}};
    for (const auto& c : selfCollision) {
        settings.SetSelfCollisionIterationCount(c.given);
        EXPECT_EQ(settings.parameters.selfCollisionIterationCount, c.kept) << c.given;
    }
    settings.SetCGIterationCount(0);
    EXPECT_EQ(settings.parameters.cgIterationCount, 1);
    settings.SetGravity(-500.f);
    // The setter takes only the vertical part; x and z are expected to be zero.
    EXPECT_EQ(settings.parameters.gravity, vec3(0.f, -500.f, 0.f));

    // The active set is the program's defaults until one is chosen.
    EXPECT_EQ(&SimulationProperties::GetActive(), &SimulationProperties::GetActive());
    {
        // The registration lasts until the end of this block, after which GetActive must stop
        // returning this object.
        const ScopedService<SimulationProperties> settingsSlot(&settings);
        EXPECT_EQ(&SimulationProperties::GetActive(), &settings);
    }
    EXPECT_NE(&SimulationProperties::GetActive(), &settings);
}
