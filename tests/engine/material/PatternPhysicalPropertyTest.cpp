/*
 * Checks how PatternPhysicalProperty is read, compared and saved. Text records of versions 1 to 3
 * are read from a scratch stream, and preset files go through a temporary folder. The helpers
 * write the old layouts from strings, so no sample files have to be kept. The file test judges a
 * loaded preset with IsEqual, which is why a test of its own pins down which fields that
 * comparison covers and which it leaves out.
 */
#include "engine/material/PatternPhysicalProperty.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>

using namespace Velira;

namespace PatternPhysicalPropertyTestDetail {

struct FileCloser
{
    // unique_ptr skips its deleter for a null pointer, so fclose is not called when no stream was
    // opened.
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

File TextStream(const char* text)
{
    File f(std::tmpfile());
    std::fputs(text, f.get());
    // C requires a repositioning between writing and reading on one stream; it also puts the
    // reader at the first character.
    std::rewind(f.get());
    return f;
}

bool WriteText(const QString& path, const char* text)
{
    // The local QFile closes on return, so the text is on disk before the caller loads the path.
    // Without the Text flag, "\n" stays one byte on Windows too.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(std::strlen(text));
}

} // namespace PatternPhysicalPropertyTestDetail

using namespace PatternPhysicalPropertyTestDetail;

TEST(PatternPhysicalProperty, TextPresetsOfTheFirstVersions)
{
    // The expected values that vary with the version. Version 1 has one bending number, so 1500
    // goes to both weft and warp. Version 2 adds friction 0.1, buckling stiffness 0.7 and a
    // separate warp bending of 1700. Version 3 appends the per-vertex value 4.
    struct Case
    {
        const char* text;
        float bendingWarp;
        float friction;
        float bucklingStiffnessWarp;
        float vertexValue;
    };
    // Fields a layout does not carry keep what they held before (friction 0.5, stiffness 0.25,
    // per-vertex value 9 are set below).
    const Case cases[] = {
        {"Version: 1\n\"Old\" 0.001 10 20 30 1500 0.002 0.6\n", 1500.f, 0.5f, 0.25f, 9.f},
        {"Version: 2\n\"Old\" 0.001 10 20 30 1500 0.002 0.6 0.1 0.7 1700|^^|", 1700.f, 0.1f, 0.7f, 9.f},
        {"Version: 3\n\"Old\" 0.001 10 20 30 1500 0.002 0.6 0.1 0.7 1700 4|^^|", 1700.f, 0.1f, 0.7f, 4.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PatternPhysicalProperty property;
        property.friction = 0.5f;
        // The text holds a single stiffness number for both directions, so both start alike and
        // one expected value serves for the two checks.
        property.bucklingStiffnessWeft = property.bucklingStiffnessWarp = 0.25f;
        property.vertexValue = 9.f;
        auto f = TextStream(c.text);
        ASSERT_TRUE(property.Read(f.get(), QString(), false));
        EXPECT_EQ(property.name, QStringLiteral("Old"));
        EXPECT_FLOAT_EQ(property.density, 0.001f);
        EXPECT_FLOAT_EQ(property.shear, 30.f);
        EXPECT_FLOAT_EQ(property.bendingWeft, 1500.f);
        EXPECT_FLOAT_EQ(property.bendingWarp, c.bendingWarp);
        EXPECT_FLOAT_EQ(property.internalDamping, 0.002f);
        EXPECT_FLOAT_EQ(property.bucklingRatioWeft, 0.6f);
        EXPECT_FLOAT_EQ(property.bucklingRatioWarp, 0.6f);
        EXPECT_FLOAT_EQ(property.friction, c.friction);
        EXPECT_FLOAT_EQ(property.bucklingStiffnessWeft, c.bucklingStiffnessWarp);
        EXPECT_FLOAT_EQ(property.bucklingStiffnessWarp, c.bucklingStiffnessWarp);
        EXPECT_FLOAT_EQ(property.vertexValue, c.vertexValue);
    }
    // A text record missing values, or of a version below 1, is refused.
    for (const char* damaged : {"Version: 2\n\"Old\" 0.001 10 20|^^|", "Version: 0\n\"Old\" 1 2 3 4 5 6 7\n", ""}) {
        // The version 0 record has all seven numbers that version 1 needs, so only its version can
        // get it refused. The empty text ends before any version is found.
        SCOPED_TRACE(damaged);
        PatternPhysicalProperty property;
        auto f = TextStream(damaged);
        EXPECT_FALSE(property.Read(f.get(), QString(), false));
    }
}

TEST(PatternPhysicalProperty, DefaultsAndComparison)
{
    const PatternPhysicalProperty defaults;
    EXPECT_EQ(defaults.name, QStringLiteral("Default"));
    EXPECT_FLOAT_EQ(defaults.density, 0.0003f);
    EXPECT_FLOAT_EQ(defaults.stretchWarp, 100000.f);
    EXPECT_FLOAT_EQ(defaults.shear, 10000.f);
    EXPECT_FLOAT_EQ(defaults.bendingWarp, 2000.f);
    EXPECT_FLOAT_EQ(defaults.bucklingStiffnessWeft, 0.8f);
    EXPECT_FLOAT_EQ(defaults.internalDamping, 0.0001f);
    EXPECT_FLOAT_EQ(defaults.friction, 0.03f);

    // Name, preset index and per-vertex value are not compared.
    PatternPhysicalProperty renamed;
    renamed.name = QStringLiteral("Silk");
    renamed.presetIndex = 1;
    renamed.vertexValue = 5.f;
    EXPECT_TRUE(defaults.IsEqual(renamed));

    // Each of the twelve parameters is compared, and a NaN never equals itself.
    float PatternPhysicalProperty::*const parameters[] = {
        &PatternPhysicalProperty::density,
        &PatternPhysicalProperty::stretchWeft,
        &PatternPhysicalProperty::stretchWarp,
        &PatternPhysicalProperty::shear,
        &PatternPhysicalProperty::bendingWeft,
        &PatternPhysicalProperty::bendingWarp,
        &PatternPhysicalProperty::bucklingRatioWeft,
        &PatternPhysicalProperty::bucklingRatioWarp,
        &PatternPhysicalProperty::internalDamping,
        &PatternPhysicalProperty::friction,
        &PatternPhysicalProperty::bucklingStiffnessWeft,
        &PatternPhysicalProperty::bucklingStiffnessWarp,
    };
    for (std::size_t i = 0; i < std::size(parameters); ++i) {
        SCOPED_TRACE(i);
        PatternPhysicalProperty changed;
        // Adding 1 survives float rounding even for the largest default: 100000 becomes exactly
        // 100001.
        changed.*parameters[i] += 1.f;
        EXPECT_FALSE(defaults.IsEqual(changed));
        PatternPhysicalProperty nan;
        // The object is compared with itself, so a shortcut by address or by raw bytes would
        // wrongly report it equal.
        nan.*parameters[i] = std::numeric_limits<float>::quiet_NaN();
        EXPECT_FALSE(nan.IsEqual(nan));
    }
}

TEST(PatternPhysicalProperty, PresetFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // A saved preset comes back with every parameter, named after its file.
    PatternPhysicalProperty saved;
    // This name must not come back: loading takes the name from the file, here "Silk". The five
    // values below are moved off their defaults, so a load that read nothing could not pass as
    // equal.
    saved.name = QStringLiteral("Whatever");
    saved.density = 0.0005f;
    saved.stretchWeft = 1234.f;
    saved.bendingWarp = 77.f;
    saved.bucklingRatioWarp = 0.3f;
    saved.bucklingStiffnessWeft = 0.2f;
    const QString path = folder.filePath(QStringLiteral("Silk.PSP"));
    ASSERT_TRUE(saved.SaveToFile(path));
    PatternPhysicalProperty loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_TRUE(loaded.IsEqual(saved));
    EXPECT_EQ(loaded.name, QStringLiteral("Silk"));

    // An older plain-text preset is read through the text layout.
    const QString oldPath = folder.filePath(QStringLiteral("Denim.PSP"));
    // The quoted "x" gives way to the file's base name "Denim", and the warp bending is the last
    // number, 1700, rather than the shared 1500.
    ASSERT_TRUE(WriteText(oldPath, "Version: 2\n\"x\" 0.001 10 20 30 1500 0.002 0.6 0.1 0.7 1700|^^|"));
    PatternPhysicalProperty old;
    ASSERT_TRUE(old.LoadFromFile(oldPath));
    EXPECT_EQ(old.name, QStringLiteral("Denim"));
    EXPECT_FLOAT_EQ(old.bendingWarp, 1700.f);

    // A missing file, or one that is no preset, changes nothing.
    const QString junkPath = folder.filePath(QStringLiteral("Junk.PSP"));
    ASSERT_TRUE(WriteText(junkPath, "\x89PNG not a preset"));
    for (const QString& bad : {folder.filePath(QStringLiteral("Missing.PSP")), junkPath}) {
        SCOPED_TRACE(bad.toStdString());
        PatternPhysicalProperty untouched;
        // The object still has its defaults here, so any field overwritten before the refusal
        // shows up in the comparison below.
        EXPECT_FALSE(untouched.LoadFromFile(bad));
        EXPECT_TRUE(untouched.IsEqual(PatternPhysicalProperty()));
        EXPECT_EQ(untouched.name, QStringLiteral("Default"));
    }
}
