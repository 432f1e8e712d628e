#include "engine/scene/BvhMotion.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Velira;

namespace bvh_motion_test {

class BvhFile : public ::testing::Test
{
protected:
    QByteArray Write(const QByteArray& text)
    {
        const QString path = folder.filePath("motion.bvh");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return QFile::encodeName(path);
    }
    QTemporaryDir folder;
};

const QByteArray kHierarchy = "HIERARCHY\n"
                              "ROOT Hips\n"
                              "{\n"
                              "\tOFFSET 0 0 0\n"
                              "\tCHANNELS 6 Xposition Yposition Zposition Zrotation Xrotation Yrotation\n"
                              "\tJOINT\tLeftArm \n"
                              "\t{\n"
                              "\t\tOFFSET 1 2 3\n"
                              "\t\tCHANNELS 3 Zrotation Xrotation Yrotation\n"
                              "\t\tEnd Site\n"
                              "\t\t{\n"
                              "\t\t\tOFFSET 0 10 0\n"
                              "\t\t}\n"
                              "\t\tOFFSET 4 5 6\n"
                              "\t}\n"
                              "}\n"
                              "MOTION\n"
                              "Frames: 2\n"
                              "Frame Time: 0.0333333\n";

TEST_F(BvhFile, TheHierarchyChannelsAndFramesAreReadInFileOrder)
{
    BvhMotion motion(Write(kHierarchy + "1 2 3 4 5 6 7 8 9\n10 11 12 13 14 15 16 17 18 99\n"));
    ASSERT_TRUE(motion.loaded);
    EXPECT_EQ(motion.motionName, "motion");
    ASSERT_EQ(motion.joints.size(), 2u);
    const BvhJoint& arm = *motion.joints[1];
    // The name keeps the tab before it out and the trailing blank in.
    EXPECT_EQ(arm.name, "LeftArm ");
    EXPECT_EQ(arm.parent, motion.joints[0].get());
    EXPECT_TRUE(arm.hasEndSite);
    EXPECT_EQ(arm.endSite[1], 10.0);
    // The end site's braces leave the arm current: the OFFSET after them is its own.
    EXPECT_EQ(arm.offset[0], 4.0);
    std::vector<int32_t> types;
    std::vector<int32_t> indices;
    for (const auto& channel : motion.channels) {
        types.push_back(channel->type);
        indices.push_back(channel->index);
    }
    EXPECT_EQ(types, (std::vector<int32_t>{3, 4, 5, 2, 0, 1, 2, 0, 1}));
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(motion.frameCount, 2);
    EXPECT_DOUBLE_EQ(motion.frameTime, 0.0333333);
    EXPECT_EQ(motion.channelCount, 9u);
    EXPECT_EQ(motion.Value(1, 0), 10.0);
    EXPECT_EQ(motion.Value(1, 8), 18.0);
}

TEST_F(BvhFile, SixteenChannelsAreAMatrixAndLaterNamesWinTheIndex)
{
    QByteArray names;
    for (int i = 0; i < 16; ++i)
        names += " Xposition";
    BvhMotion motion(
        Write("ROOT A\n{\nCHANNELS 16" + names + "\nJOINT A\n{\n}\n}\nMOTION\nFrames: 0\nFrame Time: 1\n"));
    ASSERT_TRUE(motion.loaded);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(motion.channels[i]->type, 6 + i);
    EXPECT_EQ(motion.jointIndex.at("A"), motion.joints[1].get());
}

// A root 0.8 above its parent and a child 0.4 above it, both with position channels, over three
// frames: which of them write their whole place in the channels (the values about the offset)
// and which a move from it (the values about 0). Blender writes whole places for every joint; a
// capture with its root at OFFSET 0 reads alike either way.
TEST_F(BvhFile, PositionChannelsHoldingTheWholePlaceAreToldFromMovesFromTheOffset)
{
    const auto file = [](const char* rootOffset, const QByteArray& frames) {
        return QByteArray("HIERARCHY\nROOT Hips\n{\n\tOFFSET ") + rootOffset +
               "\n\tCHANNELS 6 Xposition Yposition Zposition Xrotation Yrotation Zrotation\n\tJOINT Spine\n\t{\n"
               "\t\tOFFSET 0 0.4 0\n\t\tCHANNELS 6 Xposition Yposition Zposition Xrotation Yrotation Zrotation\n"
               "\t\tEnd Site\n\t\t{\n\t\t\tOFFSET 0 0.2 0\n\t\t}\n\t}\n}\nMOTION\nFrames: 3\nFrame Time: 0.04\n" +
               frames;
    };
    struct Case
    {
        const char* what;
        QByteArray text;
        bool rootReplaces;
        bool childReplaces;
    };
    const std::vector<Case> cases = {
        {"whole places (Blender)",
         file("0 0.8 0", "0 0.8 0 0 0 0 0 0.4 0 0 0 0\n"
                         "0.1 0.78 0.3 0 0 0 0 0.4 0 0 0 0\n"
                         "0.2 0.82 0.6 0 0 0 0 0.41 0 0 0 0\n"),
         true, true},
        {"moves from the offsets",
         file("0 0.8 0", "0 0 0 0 0 0 0 0 0 0 0 0\n"
                         "0.1 -0.02 0.3 0 0 0 0 0.01 0 0 0 0\n"
                         "0.2 0.02 0.6 0 0 0 0 0 0 0 0 0\n"),
         false, false},
        {"a moving root above children at their places",
         file("0 0.8 0", "0.01 0.003 0.007 0 0 0 0 0.4 0 0 0 0\n"
                         "-0.03 -0.005 0.02 0 0 0 0 0.4 0 0 0 0\n"
                         "0.01 0.004 0.03 0 0 0 0 0.4 0 0 0 0\n"),
         false, true},
        {"a root at OFFSET 0",
         file("0 0 0", "0 0.8 0 0 0 0 0 0.4 0 0 0 0\n"
                       "0.1 0.78 0.3 0 0 0 0 0.4 0 0 0 0\n"
                       "0.2 0.82 0.6 0 0 0 0 0.4 0 0 0 0\n"),
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BvhMotion motion(Write(c.text));
        ASSERT_TRUE(motion.loaded);
        EXPECT_EQ(motion.joints[0]->positionsReplaceOffset, c.rootReplaces);
        EXPECT_EQ(motion.joints[1]->positionsReplaceOffset, c.childReplaces);
    }
}

TEST_F(BvhFile, DamagedFilesAreNotLoaded)
{
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"a frame line short of values", kHierarchy + "1 2 3 4 5 6 7 8 9\n1 2 3\n"},
        {"no MOTION", "ROOT Hips\n{\nCHANNELS 1 Xrotation\n}\n"},
        {"no frame count", "ROOT Hips\n{\n}\nMOTION\nFrames:\nFrame Time: 1\n"},
        {"no frame time", "ROOT Hips\n{\n}\nMOTION\nFrames: 1\nFrame Rate: 1\n"},
        {"more frames than the file holds",
         kHierarchy.left(kHierarchy.indexOf("Frames")) + "Frames: 4000000000000\nFrame Time: 1\n1 2 3\n"},
        {"more channels than the line names", "ROOT Hips\n{\nCHANNELS 99999999999 Xrotation\n}\nMOTION\n"},
        // A motion of no length, or of frames no time line plays.
        {"a frame time of 0", QByteArray(kHierarchy).replace("0.0333333", "0")},
        {"a negative frame time", QByteArray(kHierarchy).replace("0.0333333", "-0.04")},
        {"a frame time that is no number", QByteArray(kHierarchy).replace("0.0333333", "nan")},
        {"a frame time of a day", QByteArray(kHierarchy).replace("0.0333333", "86400")},
        // Numbers no joint takes.
        {"a value that is no number", kHierarchy + "1 2 3 4 5 6 7 8 9\n1 2 nan 4 5 6 7 8 9\n"},
        {"a value of 1e39", kHierarchy + "1 2 3 4 5 6 7 8 9\n1 2 1e39 4 5 6 7 8 9\n"},
        {"an infinite offset",
         QByteArray(kHierarchy).replace("OFFSET 1 2 3", "OFFSET 1 inf 3") + "1 2 3 4 5 6 7 8 9\n1 2 3 4 5 6 7 8 9\n"},
        {"frames of no channel beyond the file", "ROOT Hips\n{\n}\nMOTION\nFrames: 99999999\nFrame Time: 1\n\n\n"},
        {"a line longer than the reader takes",
         kHierarchy + "1 2 3 4 5 6 7 8 9\n1 2 3 4 5 6 7 8 9" + QByteArray(600000, ' ') + "\n"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        BvhMotion motion(Write(text));
        EXPECT_FALSE(motion.loaded);
    }
    BvhMotion missing(QByteArray("/nowhere/walk.bvh"));
    EXPECT_FALSE(missing.loaded);
}

TEST(BvhMotionName, IsTheFileNameWithoutFolderAndExtension)
{
    for (const auto& [path, name] : {std::pair<QByteArray, QByteArray>{"C:\\mocap\\walk.fast.bvh", "walk.fast"},
                                     {"dir.x/walk", "walk"},
                                     {"walk", "walk"}}) {
        BvhMotion motion(path);
        EXPECT_EQ(motion.motionName, name) << path.constData();
    }
}

} // namespace bvh_motion_test
