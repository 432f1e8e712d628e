/*
 * Feeds hand-made source readers to TransformerAnimation::SetKeyPose and checks what reaches the
 * keys. The keys must exist before any input arrives, so each channel starts with identity keys,
 * and a reader has to carry as many entries as there are keys. The semantic name selects whether
 * times, values or interpolation are set, and the last argument is a unit scale that affects
 * translation values alone. The result tells a count mismatch, which returns false, from input
 * that is merely passed over, which returns true.
 */
#include "engine/avatar/animation/TransformerAnimation.h"
#include "engine/core/interchange/DomSourceReader.h"

#include <gtest/gtest.h>

using namespace Velira;

namespace key_pose_source_test {

// A reader of the kind holding the values in its array of that kind.
template <typename T>
DomSourceReader Reader(std::int32_t kind, std::vector<T> DomSourceReader::*array, std::vector<T> values)
{
    // The member pointer picks the array to fill, and it has to agree with the kind, which names
    // the type of the entries.
    DomSourceReader reader;
    reader.kind = kind;
    // The count is taken before the values are moved away; after the move the vector's size could
    // no longer be relied on.
    reader.count = static_cast<std::uint32_t>(values.size());
    reader.*array = std::move(values);
    return reader;
}

DomSourceReader Floats(std::vector<float> values)
{
    return Reader(DomSourceReader::Float1, &DomSourceReader::floats, std::move(values));
}

DomSourceReader Triples(std::vector<vec3> values)
{
    return Reader(DomSourceReader::Float3, &DomSourceReader::triples, std::move(values));
}

DomSourceReader Names(std::vector<QString> names)
{
    return Reader(DomSourceReader::Names, &DomSourceReader::names, std::move(names));
}

// Three keys at time 0 of a channel of the kind.
TransformerAnimation KeyedChannel(uint32_t kind, uint32_t component = TransformerAnimation::XYZ)
{
    TransformerAnimation channel;
    channel.kind = kind;
    channel.component = component;
    // SetKeyPose fills existing keys and does not add any, so the channel needs its three keys up
    // front.
    channel.AddIdentityKeys(3);
    return channel;
}

} // namespace key_pose_source_test

using namespace key_pose_source_test;

TEST(TransformerAnimationKeyPose, InputsSetTimesValuesAndInterpolationOfTheKeys)
{
    TransformerAnimation channel = KeyedChannel(TransformerAnimation::Translation);
    ASSERT_TRUE(channel.SetKeyPose(QStringLiteral("INPUT"), Floats({0.f, 0.5f, 2.f}), 10.f));
    EXPECT_EQ(channel.keys[2].time, 2.f);
    // Translations take the unit scale; times do not.
    ASSERT_TRUE(channel.SetKeyPose(QStringLiteral("OUTPUT"), Triples({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 10.f));
    // Elements 12 to 14 hold the translation: the second triple (4, 5, 6) times 10 gives 40 and 60
    // here, while the key keeps its time of 0.5.
    EXPECT_EQ(channel.keys[1].matrix[12], 40.f);
    EXPECT_EQ(channel.keys[1].matrix[14], 60.f);
    EXPECT_EQ(channel.keys[1].time, 0.5f);

    ASSERT_TRUE(channel.SetKeyPose(QStringLiteral("INTERPOLATION"), Names({"STEP", "STEP", "BEZIER"}), 1.f));
    EXPECT_EQ(channel.interpolation, 0u);
    ASSERT_TRUE(channel.SetKeyPose(QStringLiteral("INTERPOLATION"), Names({"SMOOTH", "A", "B"}), 1.f));
    EXPECT_EQ(channel.interpolation, 0u);

    // Another count changes nothing; another semantic neither; nor does a reader whose array is
    // shorter than its count.
    const std::vector<KeyPose> before = channel.keys;
    // Two entries against three keys is the one case here that returns false; the calls below
    // return true although they leave the keys alone.
    EXPECT_FALSE(channel.SetKeyPose(QStringLiteral("INPUT"), Floats({5.f, 6.f}), 1.f));
    EXPECT_TRUE(channel.SetKeyPose(QStringLiteral("IN_TANGENT"), Floats({5.f, 6.f, 7.f}), 1.f));
    // Raising the count by hand gets this reader past the comparison with the key count, although
    // its array still ends after two values.
    DomSourceReader short_ = Floats({5.f, 6.f});
    short_.count = 3;
    EXPECT_TRUE(channel.SetKeyPose(QStringLiteral("INPUT"), short_, 1.f));
    EXPECT_TRUE(channel.SetKeyPose(QStringLiteral("OUTPUT"), short_, 1.f));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(channel.keys[i].time, before[i].time);
        EXPECT_EQ(channel.keys[i].matrix, before[i].matrix);
    }
}

TEST(TransformerAnimationKeyPose, OnlyTranslationValuesTakeTheUnitScale)
{
    // The checks look at the second key, so the value followed through the table is 2: it becomes
    // 20 where the scale of 10 applies and stays 2 elsewhere.
    const DomSourceReader singles = Floats({1.f, 2.f, 3.f});
    const struct
    {
        const char* name;
        uint32_t kind;
        uint32_t component;
        // Row and column count from zero and matter for the matrix element cases. Row 1 of column
        // 3 is part of the translation and is scaled; row 3 of that column is the bottom row and
        // is not.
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
        ASSERT_TRUE(channel.SetKeyPose(QStringLiteral("OUTPUT"), singles, 10.f));
        // A single value lands in element 12 of the key's matrix whatever the channel's kind, even
        // for an angle or a matrix element.
        EXPECT_EQ(channel.keys[1].matrix[12], c.expected);
    }

    // A whole matrix per entry is scaled in its translation only.
    TransformerAnimation element = KeyedChannel(TransformerAnimation::MatrixElement);
    // One matrix arrives, so the three keys are cut to one; otherwise the counts would differ and
    // the call would return false.
    element.keys.resize(1);
    DomSourceReader matrices;
    matrices.kind = DomSourceReader::Float4x4;
    matrices.count = 1;
    Matrix4 matrix = Matrix4::Translation({7, 8, 9});
    // A value other than 1 on the diagonal shows whether the scale leaks out of the translation:
    // it would turn into 20.
    matrix(0, 0) = 2.f;
    matrices.matrices = {matrix};
    ASSERT_TRUE(element.SetKeyPose(QStringLiteral("OUTPUT"), matrices, 10.f));
    EXPECT_EQ(element.keys[0].matrix(0, 0), 2.f);
    EXPECT_EQ(element.keys[0].matrix[12], 70.f);
    EXPECT_EQ(element.keys[0].matrix[14], 90.f);
}
