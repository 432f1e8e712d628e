#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/core/interchange/DomSourceReader.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace key_pose_source_test {

// A <source> element holding the array, read through an accessor of count and stride.
QByteArray SourceText(const QByteArray& array, const QByteArray& count, const QByteArray& stride)
{
    return "<source id=\"s\">" + array + "<technique_common><accessor source=\"#a\" count=\"" + count + "\" stride=\"" +
           stride + "\"/></technique_common></source>";
}

QByteArray FloatArray(const QByteArray& values)
{
    return "<float_array id=\"a\" count=\"99\">" + values + "</float_array>";
}

DomSourceReader ReadSource(const QByteArray& text)
{
    DomSourceReader reader;
    EXPECT_TRUE(reader.Read(text)) << text.constData();
    return reader;
}

// Three keys at time 0 of a channel of the kind.
TransformerAnimation KeyedChannel(uint32_t kind, uint32_t component = TransformerAnimation::XYZ)
{
    TransformerAnimation channel;
    channel.kind = kind;
    channel.component = component;
    channel.AddIdentityKeys(3);
    return channel;
}

} // namespace key_pose_source_test

using namespace key_pose_source_test;

TEST(DomSourceReader, ReadsEntriesByTheAccessorsStride)
{
    const DomSourceReader times = ReadSource(SourceText(FloatArray("0 0.5 1.25"), "3", "1"));
    EXPECT_EQ(times.kind, DomSourceReader::Float1);
    EXPECT_EQ(times.entryCount, 3u);
    EXPECT_EQ(times.values, (std::vector<float>{0.f, 0.5f, 1.25f}));

    // Values past count x stride are not entries.
    const DomSourceReader moves = ReadSource(SourceText(FloatArray("1 2 3 4 5 6 7"), "2", "3"));
    EXPECT_EQ(moves.kind, DomSourceReader::Float3);
    ASSERT_EQ(moves.vectors.size(), 2u);
    EXPECT_EQ(moves.vectors[1].x, 4.f);
    EXPECT_EQ(moves.vectors[1].z, 6.f);
    EXPECT_EQ(moves.values.size(), 6u);

    // Matrices are written row by row: the fourth value of the first row is the x translation.
    const DomSourceReader matrices = ReadSource(SourceText(FloatArray("1 0 0 7 0 1 0 8 0 0 1 9 0 0 0 1"), "1", "16"));
    EXPECT_EQ(matrices.kind, DomSourceReader::Float4x4);
    ASSERT_EQ(matrices.matrices.size(), 1u);
    EXPECT_EQ(matrices.matrices[0][12], 7.f);
    EXPECT_EQ(matrices.matrices[0][14], 9.f);

    const DomSourceReader names =
        ReadSource(SourceText("<Name_array id=\"a\" count=\"2\">LINEAR STEP</Name_array>", "2", "1"));
    EXPECT_EQ(names.kind, DomSourceReader::Names);
    EXPECT_EQ(names.names, QStringList({QStringLiteral("LINEAR"), QStringLiteral("STEP")}));
}

TEST(DomSourceReader, RefusesSourcesItCannotReadWhole)
{
    const QByteArray cases[] = {
        SourceText(FloatArray("1 2"), "3", "1"),                       // fewer values than entries
        SourceText(FloatArray("1 2 3 4 5"), "1", "5"),                 // no such entry width
        SourceText(FloatArray("1 x 3"), "3", "1"),                     // not a number
        SourceText(FloatArray("1 nan 3"), "3", "1"),                   // not finite
        SourceText(FloatArray("1 2 3"), "-1", "1"),                    // negative count
        SourceText(FloatArray("1 2 3"), "99999999999", "1"),           // beyond the bound
        SourceText("<Name_array id=\"a\">A B</Name_array>", "1", "2"), // names come one per entry
        "<source id=\"s\">" + FloatArray("1 2 3") + "</source>",       // no accessor
        SourceText("", "0", "1"),                                      // no array
        SourceText(FloatArray("1 2 3"), "3", "1").chopped(3),          // not well formed
        "<node>" + SourceText(FloatArray("1"), "1", "1") + "</node>",  // not a source
    };
    for (const QByteArray& text : cases) {
        DomSourceReader reader;
        reader.kind = DomSourceReader::Float3;
        reader.values = {1.f};
        EXPECT_FALSE(reader.Read(text)) << text.constData();
        EXPECT_EQ(reader.kind, DomSourceReader::None);
        EXPECT_TRUE(reader.values.empty());
    }
}

TEST(TransformerAnimationKeyPose, InputsSetTimesValuesAndInterpolationOfTheKeys)
{
    TransformerAnimation channel = KeyedChannel(TransformerAnimation::Translation);
    ASSERT_TRUE(
        channel.SetKeyPose(QStringLiteral("INPUT"), ReadSource(SourceText(FloatArray("0 0.5 2"), "3", "1")), 10.f));
    EXPECT_EQ(channel.keys[2].time, 2.f);
    // Translations take the unit scale; times do not.
    ASSERT_TRUE(channel.SetKeyPose(QStringLiteral("OUTPUT"),
                                   ReadSource(SourceText(FloatArray("1 2 3 4 5 6 7 8 9"), "3", "3")), 10.f));
    EXPECT_EQ(channel.keys[1].matrix[12], 40.f);
    EXPECT_EQ(channel.keys[1].matrix[14], 60.f);
    EXPECT_EQ(channel.keys[1].time, 0.5f);

    ASSERT_TRUE(channel.SetKeyPose(
        QStringLiteral("INTERPOLATION"),
        ReadSource(SourceText("<Name_array id=\"a\">STEP STEP BEZIER</Name_array>", "3", "1")), 1.f));
    EXPECT_EQ(channel.interpolation, 0u);
    ASSERT_TRUE(channel.SetKeyPose(QStringLiteral("INTERPOLATION"),
                                   ReadSource(SourceText("<Name_array id=\"a\">SMOOTH A B</Name_array>", "3", "1")),
                                   1.f));
    EXPECT_EQ(channel.interpolation, 0u);

    // Another count changes nothing; another semantic neither.
    const std::vector<KeyPose> before = channel.keys;
    EXPECT_FALSE(channel.SetKeyPose(QStringLiteral("INPUT"), ReadSource(SourceText(FloatArray("5 6"), "2", "1")), 1.f));
    EXPECT_TRUE(
        channel.SetKeyPose(QStringLiteral("IN_TANGENT"), ReadSource(SourceText(FloatArray("5 6 7"), "3", "1")), 1.f));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(channel.keys[i].time, before[i].time);
        EXPECT_EQ(channel.keys[i].matrix, before[i].matrix);
    }
}

TEST(TransformerAnimationKeyPose, OnlyTranslationValuesTakeTheUnitScale)
{
    const QByteArray singles = SourceText(FloatArray("1 2 3"), "3", "1");
    const struct
    {
        const char* name;
        uint32_t kind;
        uint32_t component;
        uint32_t row;
        uint32_t column;
        float expected;
    } cases[] = {
        {"translation", TransformerAnimation::Translation, TransformerAnimation::X, 0, 0, 20.f},
        {"rotation angle", TransformerAnimation::Rotation, TransformerAnimation::Angle, 0, 0, 2.f},
        {"scale", TransformerAnimation::Scale, TransformerAnimation::X, 0, 0, 2.f},
        {"translation element", TransformerAnimation::MatrixElement, TransformerAnimation::Element, 1, 3, 20.f},
        {"bottom row element", TransformerAnimation::MatrixElement, TransformerAnimation::Element, 3, 3, 2.f},
        {"rotation element", TransformerAnimation::MatrixElement, TransformerAnimation::Element, 1, 2, 2.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TransformerAnimation channel = KeyedChannel(c.kind, c.component);
        channel.elementRow = c.row;
        channel.elementColumn = c.column;
        ASSERT_TRUE(channel.SetKeyPose(QStringLiteral("OUTPUT"), ReadSource(singles), 10.f));
        EXPECT_EQ(channel.keys[1].matrix[12], c.expected);
    }

    // A whole matrix per entry is scaled in its translation only.
    TransformerAnimation element = KeyedChannel(TransformerAnimation::MatrixElement);
    element.AddIdentityKeys(0);
    element.keys.resize(1);
    ASSERT_TRUE(element.SetKeyPose(QStringLiteral("OUTPUT"),
                                   ReadSource(SourceText(FloatArray("2 0 0 7 0 1 0 8 0 0 1 9 0 0 0 1"), "1", "16")),
                                   10.f));
    EXPECT_EQ(element.keys[0].matrix(0, 0), 2.f);
    EXPECT_EQ(element.keys[0].matrix[12], 70.f);
    EXPECT_EQ(element.keys[0].matrix[14], 90.f);
}
