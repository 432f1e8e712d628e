// The avatar's skeleton drawn into a real framebuffer and through a picking pass: joint and pelvis
// colours, the highlight below a selected joint, one pick name per joint, and the per-avatar switch.
#include "support/GlFramebufferTest.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Joint.h"

#include <GL/glu.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace Velira;

namespace skeleton_drawing_test {

// A 100 mm square around the origin on the 32-pixel framebuffer, and a place at the centre of a
// pixel near the middle: the bones' edge lines stay off the joints' centre pixels.
constexpr float kHalfView = 50.0f;
constexpr float kCentre = 1.5625f;

class SkeletonDrawing : public VeliraTest::GlFramebufferTest
{
protected:
    void SetUp() override
    {
        VeliraTest::GlFramebufferTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-kHalfView, kHalfView, -kHalfView, kHalfView, -kHalfView, kHalfView);
        glMatrixMode(GL_MODELVIEW);
        quadric = gluNewQuadric();
        previousQuadric = std::exchange(Transformer3D::markerQuadric, quadric);
        previousList = std::exchange(Transformer3D::markerDisplayList, 0u);
        avatar.ResetAvatar();
        node = new Transformer3D;
        avatar.SetAvatarNode(node);
        root = new AvatarRoot(QStringLiteral("Anna"));
        node->AddChild(root);
        // Hips 30 mm below the spine at the centre, head 30 mm above it.
        Transformer3D* parent = root;
        for (vec3 offset : {vec3(kCentre, kCentre - 30.0f, 0.f), vec3(0.f, 30.f, 0.f), vec3(0.f, 30.f, 0.f)}) {
            auto* joint = new Joint;
            joint->local = Matrix4::Translation(offset);
            parent->AddChild(joint);
            joints.push_back(joint);
            parent = joint;
        }
        root->pelvisId = joints[0]->id;
        root->UpdateWorldRecursive(Matrix4::Identity());
    }
    void TearDown() override
    {
        avatar.ResetAvatar();
        Transformer3D::markerQuadric = previousQuadric;
        Transformer3D::markerDisplayList = previousList;
        gluDeleteQuadric(quadric);
        VeliraTest::GlFramebufferTest::TearDown();
    }

    // The pixel at (x, y) mm from the spine.
    std::vector<int> At(float x, float y)
    {
        const auto pixel = [](float v) {
            return static_cast<int>((v + kCentre + kHalfView) / (2 * kHalfView) * kSize);
        };
        return Pixel(pixel(x), pixel(y));
    }
    static void ExpectColour(const std::vector<int>& pixel, float r, float g, float b)
    {
        const std::vector<int> expected = {int(r * 255 + 0.5f), int(g * 255 + 0.5f), int(b * 255 + 0.5f)};
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(std::abs(pixel[i] - expected[i]), 1) << "channel " << i;
    }

    std::vector<GLuint> PickedNames()
    {
        std::vector<GLuint> buffer(256, 0);
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glPushName(0);
        avatar.DrawSkeleton(nullptr);
        const GLint hits = glRenderMode(GL_RENDER);
        std::vector<GLuint> names;
        std::size_t at = 0;
        for (GLint h = 0; h < hits; ++h) {
            for (GLuint k = 0; k < buffer[at]; ++k)
                names.push_back(buffer[at + 3 + k]);
            at += 3 + buffer[at];
        }
        return names;
    }

    Avatar& avatar = Avatar::Instance();
    Transformer3D* node = nullptr;
    AvatarRoot* root = nullptr;
    std::vector<Joint*> joints;
    GLUquadric* quadric = nullptr;
    GLUquadric* previousQuadric = nullptr;
    unsigned int previousList = 0;
};

TEST_F(SkeletonDrawing, ThePelvisHasItsColourAndASelectedJointHighlightsEverythingBelow)
{
    avatar.DrawSkeleton(nullptr);
    ExpectColour(At(0.f, -30.f), 0.78f, 0.05f, 0.72f);
    ExpectColour(At(0.f, 0.f), 0.47f, 0.47f, 0.47f);
    ExpectColour(At(0.f, 30.f), 0.47f, 0.47f, 0.47f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    glClear(GL_COLOR_BUFFER_BIT);
    joints[1]->Select();
    avatar.DrawSkeleton(nullptr);
    ExpectColour(At(0.f, -30.f), 0.78f, 0.05f, 0.72f);
    ExpectColour(At(0.f, 0.f), 1.0f, 0.7f, 0.0f);
    ExpectColour(At(0.f, 30.f), 1.0f, 0.7f, 0.0f);
    // The state the drawing changed is back.
    float width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST_F(SkeletonDrawing, EveryJointIsPickedUnderItsOwnNameAndAHiddenSkeletonDrawsNothing)
{
    std::vector<GLuint> names = PickedNames();
    for (const Joint* joint : joints)
        EXPECT_NE(std::find(names.begin(), names.end(), joint->id), names.end()) << "joint " << joint->id;

    root->SetShown(false);
    EXPECT_TRUE(PickedNames().empty());
    glClear(GL_COLOR_BUFFER_BIT);
    avatar.DrawSkeleton(nullptr);
    EXPECT_EQ(At(0.f, -30.f), (std::vector<int>{0, 0, 255}));
}

TEST_F(SkeletonDrawing, AChildOnItsParentAndANodeThatIsNoJointAreDrawnWithoutError)
{
    // A joint at its parent's place, and a plain node between the spine and a joint below it.
    auto* same = new Joint;
    joints[2]->AddChild(same);
    auto* plain = new Transformer3D;
    joints[1]->AddChild(plain);
    auto* below = new Joint;
    below->local = Matrix4::Translation(vec3(25.f, 0.f, 0.f));
    plain->AddChild(below);
    root->UpdateWorldRecursive(Matrix4::Identity());
    avatar.DrawSkeleton(nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    ExpectColour(At(25.f, 0.f), 0.47f, 0.47f, 0.47f);
    const std::vector<GLuint> names = PickedNames();
    EXPECT_EQ(std::find(names.begin(), names.end(), plain->id), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), below->id), names.end());
}

} // namespace skeleton_drawing_test
