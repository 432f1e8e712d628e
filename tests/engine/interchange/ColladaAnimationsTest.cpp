/*
 * Loads small Collada documents, and one file written elsewhere, and checks the motion that the
 * loader leaves on the main time line. Each document becomes one motion whose channels move single
 * nodes, either from the file's keys or by holding a node at rest. The tests find the motion
 * through the time line and then pick out the channels by their target node. The time line is
 * shared by the whole program, so it has to be reset between two loads, or the motions of both
 * would be found together.
 */
#include "ColladaLoading.h"
#include "ColladaTestDocuments.h"
#include "InterchangeTestFiles.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/AnimationInstance.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/avatar/animation/TransformerAnimation.h"

#include "../scene/VectorExpectations.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velira;
using namespace ColladaLoaderTestDetail;

namespace ColladaAnimationsTestDetail {

class ColladaAnimations : public ColladaLoading
{
protected:
    // The joint motions on the main time line.
    std::vector<ArticulatedBodyAnimation*> Motions() const
    {
        std::vector<ArticulatedBodyAnimation*> motions;
        // The cast passes over instances that hold another kind of animation, so the result can be
        // shorter than the list of instances.
        for (const AnimationInstance& instance : AnimationController::GetMainTimeLine().instances)
            if (auto* motion = dynamic_cast<ArticulatedBodyAnimation*>(instance.animation))
                motions.push_back(motion);
        return motions;
    }
    // The channels of the only motion that move the node (hold channels included).
    std::vector<const TransformerAnimation*> ChannelsOf(const Transformer3D* node) const
    {
        // The pointers are borrowed from the motion, which owns its channels, and must not be used
        // after the time line is reset.
        std::vector<const TransformerAnimation*> found;
        const std::vector<ArticulatedBodyAnimation*> motions = Motions();
        // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
        // only recorded here and the empty list is guarded against below.
        EXPECT_EQ(motions.size(), 1u);
        if (!motions.empty())
            for (const std::unique_ptr<TransformerAnimation>& channel : motions[0]->channels)
                if (channel->target == node)
                    found.push_back(channel.get());
        return found;
    }

    InterchangeTest::CleanTimeLine timeLine;
};

// An animation of one channel on the node "hip" (translate, rotate "rotateZ", rotate, scale,
// matrix "transform") whose sampler gives the times and values.
QByteArray AnimatedDocument(const QByteArray& target, const QByteArray& times, int keys, const QByteArray& values,
                            int valueCount, int stride, const QByteArray& unit = "1",
                            const QByteArray& libraries = QByteArray())
{
    // The counts are written as given and not taken from the text, so a test can declare more
    // numbers than the source holds. The stride is 1 for single values and 16 for whole matrices.
    const QByteArray animation =
        "<library_animations><animation id=\"move\">" + ColladaTest::FloatSource("in", times, keys, 1) +
        ColladaTest::FloatSource("out", values, valueCount, stride) +
        "<sampler id=\"s\"><input semantic=\"INPUT\" source=\"#in\"/><input semantic=\"OUTPUT\" source=\"#out\"/>"
        "</sampler><channel source=\"#s\" target=\"" +
        target + "\"/></animation></library_animations>";
    // The order of hip's transform elements sets the slots that the tests expect: translate 0,
    // rotateZ 1, rotateX 2, scale 3 and the matrix 4. The node knee has a sid, so that "hip/knee"
    // leads to something that is there but is no transform.
    return ColladaTest::Document(libraries + animation,
                                 "<node id=\"hip\" name=\"hip\"><translate sid=\"translate\">1 2 3</translate>"
                                 "<rotate sid=\"rotateZ\">0 0 1 30</rotate><rotate sid=\"rotateX\">1 0 0 0</rotate>"
                                 "<scale sid=\"scale\">1 2 3</scale><matrix sid=\"transform\">1 0 0 0.1 0 1 0 0.2 0 0 "
                                 "1 0.3 0 0 0 1</matrix><node id=\"knee\" sid=\"knee\" name=\"knee\"/></node>"
                                 "<node id=\"other\" name=\"other\"/>",
                                 "<unit meter=\"" + unit + "\"/><up_axis>Y_UP</up_axis>");
}

} // namespace ColladaAnimationsTestDetail

using namespace ColladaAnimationsTestDetail;

// Each kind of target gives its channel: the transform element's slot among the node's
// components, its kind and member, its base values in millimetres, and keys whose lengths are
// scaled by the unit.
TEST_F(ColladaAnimations, ChannelsTakeTheirTargetsElementAndUnit)
{
    // Two matrices written row by row, with the X translation fourth: 0.5 and then 1.5. At 0.01
    // metres to the unit the second is 15 mm.
    const QByteArray identityish = "1 0 0 0.5 0 1 0 0 0 0 1 0 0 0 0 1 1 0 0 1.5 0 1 0 0 0 0 1 0 0 0 0 1";
    const struct
    {
        const char* what;
        QByteArray target;
        QByteArray values;
        int stride;
        QByteArray unit;
        uint32_t kind, component, slot;
        vec3 base;
        float lastKey; // slot 12 of the last key
        uint32_t column, row;
    } cases[] = {
        {"an angle", "hip/rotateZ.ANGLE", "10 20", 1, "1", 0, 4, 1, vec3(0, 0, 1), 20.f, 0, 0},
        {"a translate's X in centimetres", "hip/translate.X", "1 5", 1, "0.01", 1, 0, 0, vec3(10, 20, 30), 50.f, 0, 0},
        {"a scale's Y", "hip/scale.Y", "1 4", 1, "1", 2, 1, 3, vec3(1, 2, 3), 4.f, 0, 0},
        {"a whole matrix", "hip/transform", identityish, 16, "0.01", 3, 3, 4, vec3(), 15.f, 0, 0},
        {"a matrix element", "hip/transform(3)(1)", "0.5 2", 1, "1", 3, 5, 4, vec3(), 2000.f, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset the motion of the previous case would still be there, and ChannelsOf
        // expects exactly one.
        InterchangeTest::CleanTimeLine::Reset();
        ASSERT_TRUE(Load(AnimatedDocument(c.target, "0 1", 2, c.values, 2, c.stride, c.unit)));
        const std::vector<const TransformerAnimation*> channels = ChannelsOf(Node(QStringLiteral("hip")));
        ASSERT_EQ(channels.size(), 1u);
        const TransformerAnimation& channel = *channels[0];
        EXPECT_EQ(channel.kind, c.kind);
        EXPECT_EQ(channel.component, c.component);
        EXPECT_EQ(channel.channelIndex, c.slot);
        // Translations are turned into millimetres and axes and scales are not: in centimetres the
        // translate 1 2 3 becomes 10 20 30, while the scale 1 2 3 stays as it is.
        VectorExpectations::ExpectNear(channel.baseVector, c.base, 1e-4f);
        ASSERT_EQ(channel.keys.size(), 2u);
        EXPECT_FLOAT_EQ(channel.keys[1].time, 1.f);
        // Single values are kept in slot 12 of the key's matrix too, so one check serves each kind
        // of channel. The key 5 in centimetres gives 50, and the angle 20 stays 20.
        EXPECT_NEAR(channel.keys[1].matrix[12], c.lastKey, 1e-3f);
        if (c.component == 5) {
            // The target (3)(1) means column 3 and row 1, the Y translation, so its key of 2
            // metres becomes 2000.
            EXPECT_EQ(channel.elementColumn, c.column);
            EXPECT_EQ(channel.elementRow, c.row);
            // The base matrix keeps the X and Z translations that this channel does not move, 0.1
            // and 0.3 metres, also in millimetres.
            EXPECT_NEAR(channel.baseMatrix[12], 100.f, 1e-3f);
            EXPECT_NEAR(channel.baseMatrix[14], 300.f, 1e-3f);
        }
    }
}

// A channel that cannot be read costs only itself, with the reason in the log.
TEST_F(ColladaAnimations, UnreadableChannelsArePassedOver)
{
    const QByteArray material = "<library_effects><effect id=\"fx\"><profile_COMMON><technique sid=\"t\"><constant>"
                                "<transparency><float sid=\"level\">1</float></transparency></constant></technique>"
                                "</profile_COMMON></effect></library_effects>";
    // The indices of a matrix element run from 0 to 3, so (4)(0) lies outside. The source that
    // declares 4000000 times holds two, and must be refused rather than read to its declared
    // length.
    const struct
    {
        const char* what;
        QByteArray document;
        const char* log;
    } cases[] = {
        {"a matrix element past the matrix", AnimatedDocument("hip/transform(4)(0)", "0 1", 2, "1 2", 2, 1),
         "  targetMember ()() error in CreateTransformerAnimation\n"},
        {"an element of a rotate", AnimatedDocument("hip/rotateX(3)", "0 1", 2, "1 2", 2, 1),
         "  targetMember ()() error in CreateTransformerAnimation\n"},
        {"more values than times", AnimatedDocument("hip/translate.X", "0 1 2 3", 4, "1 2 3 4 5", 5, 1),
         "  SetKeyPose error in CreateTransformerAnimation\n"},
        {"a count the file does not hold", AnimatedDocument("hip/translate.X", "0 1", 4000000, "1 2", 2, 1),
         "  SetKeyPose error in CreateTransformerAnimation\n"},
        {"a material's parameter", AnimatedDocument("fx/level", "0 1", 2, "1 2", 2, 1, "1", material),
         "  Transformer not found in CreateTransformerAnimation\n"},
        {"a node's child that is no transform", AnimatedDocument("hip/knee", "0 1", 2, "1 2", 2, 1),
         "  animation target not supported target=hip/knee\n"},
        {"a sampler that is not there",
         QByteArray(AnimatedDocument("hip/translate.X", "0 1", 2, "1 2", 2, 1))
             .replace("source=\"#s\"", "source=\"#x\""),
         "  Input array not found in CreateTransformerAnimation\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InterchangeTest::CleanTimeLine::Reset();
        // Some cases expect the same text, so a line left from the case before could hide one that
        // is missing.
        log.texts.clear();
        ASSERT_TRUE(Load(c.document));
        EXPECT_TRUE(log.Contains(c.log)) << qPrintable(log.texts.join(QString()));
        // The motion itself is still made, as ChannelsOf expects one, but hip gets no hold channel
        // in place of the one that failed.
        EXPECT_TRUE(ChannelsOf(Node(QStringLiteral("hip"))).empty());
    }
}

// The motion is named after the file and starts on the time line where its first key falls at 0,
// the clock at the range's start; every node that no channel moves holds its rest transform from
// the motion's start to its end.
TEST_F(ColladaAnimations, TheMotionSitsOnTheTimeLineAndHoldsTheOtherNodes)
{
    ASSERT_TRUE(Load(AnimatedDocument("hip/translate.X", "1 2 3", 3, "0 1 2", 3, 1)));
    const std::vector<ArticulatedBodyAnimation*> motions = Motions();
    ASSERT_EQ(motions.size(), 1u);
    EXPECT_EQ(motions[0]->name, QStringLiteral("model.dae"));
    EXPECT_FLOAT_EQ(motions[0]->startTime, 1.f);
    EXPECT_FLOAT_EQ(motions[0]->endTime, 3.f);
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    ASSERT_EQ(timeLine.instances.size(), 1u);
    // The first key lies at 1, so the instance is shifted by -1 and begins at -1 + 1 = 0. The
    // times in the keys stay those of the file.
    EXPECT_FLOAT_EQ(timeLine.instances[0].startTime, -1.f);
    EXPECT_FLOAT_EQ(timeLine.GetInstanceBeginTime(0), 0.f);
    EXPECT_FLOAT_EQ(timeLine.currentTime, timeLine.rangeStart);
    for (const QString& name : {QStringLiteral("Collada Root"), QStringLiteral("knee"), QStringLiteral("other")}) {
        SCOPED_TRACE(qPrintable(name));
        Transformer3D* node = name == root->name ? root : Node(name);
        ASSERT_NE(node, nullptr);
        const std::vector<const TransformerAnimation*> holds = ChannelsOf(node);
        ASSERT_EQ(holds.size(), 1u);
        EXPECT_EQ(holds[0]->kind, uint32_t{TransformerAnimation::WholeMatrix});
        // Two equal keys, at the start and at the end of the motion, are enough to hold a node.
        // They are compared exactly, as they are plain copies of its local matrix.
        ASSERT_EQ(holds[0]->keys.size(), 2u);
        EXPECT_FLOAT_EQ(holds[0]->keys[0].time, 1.f);
        EXPECT_FLOAT_EQ(holds[0]->keys[1].time, 3.f);
        for (const KeyPose& key : holds[0]->keys)
            EXPECT_TRUE(std::equal(std::begin(key.matrix.m), std::end(key.matrix.m), std::begin(node->local.m)));
    }
    // A node that has a channel of its own gets no hold channel beside it, which would set the
    // same transform again.
    EXPECT_EQ(ChannelsOf(Node(QStringLiteral("hip"))).size(), 1u);

    // Only the first animation library decides whether the file has a motion.
    InterchangeTest::CleanTimeLine::Reset();
    ASSERT_TRUE(Load(QByteArray(AnimatedDocument("hip/translate.X", "1 2 3", 3, "0 1 2", 3, 1))
                         .replace("<library_animations>", "<library_animations/><library_animations>")));
    EXPECT_TRUE(Motions().empty());
}

// The motion an independent program wrote (tests/fixtures/blender/box-moving.dae): its box moves
// 1 m along X and turns a quarter about Z over the time line, the box beside it stays.
TEST_F(ColladaAnimations, TheWrittenMotionPlays)
{
    ASSERT_TRUE(LoadPath(QStringLiteral("tests/fixtures/blender/box-moving.dae")));
    Transformer3D* mover = Node(QStringLiteral("Mover"));
    Transformer3D* still = Node(QStringLiteral("Still"));
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(still, nullptr);
    ASSERT_EQ(ChannelsOf(mover).size(), 1u);
    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    EXPECT_NEAR(timeLine.rangeStart, 0.f, 1e-5f);
    EXPECT_NEAR(timeLine.rangeEnd, 0.96f, 1e-5f);
    // Halfway, at 0.48, the box has moved 500 mm and turned 45 degrees, whose sine is 0.7071; at
    // the end it has turned 90 degrees, with the sine 1.
    const struct
    {
        float t;
        float x;
        float turn; // the box's X axis's Y component
    } moments[] = {{0.f, 0.f, 0.f}, {0.48f, 500.f, 0.70710677f}, {0.96f, 1000.f, 1.f}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.t);
        timeLine.SetTime(AnimationController::AllAnimations, m.t, 0.04f);
        // The matrix is stored by columns: slots 12 to 14 hold the translation in millimetres, and
        // slot 1 is the Y component of the X axis.
        EXPECT_NEAR(mover->local[12], m.x, 0.5f);
        EXPECT_NEAR(mover->local[1], m.turn, 1e-4f);
        // The still box stands 1000 mm along Y, so this would also notice a hold channel that put
        // it back to the origin.
        EXPECT_NEAR(still->local[13], 1000.f, 1e-3f);
        EXPECT_NEAR(still->local[12], 0.f, 1e-3f);
    }
}
