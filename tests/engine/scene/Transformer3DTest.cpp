#include "support/RecordingMessageBoxService.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <type_traits>

using namespace Velira;

namespace transformer3d_test {

constexpr float kHalfPi = 1.5707964f;

void ExpectNear(const vec3& actual, const vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

Matrix4 RotationZ(float angle)
{
    Matrix4 m;
    RotationMatrix4FromAxisAngle(m, angle, {0, 0, 1});
    return m;
}

struct EmptyBase
{};

// A material shape that can hang in a node's scene-object list whatever MatShape's own bases are.
struct TestMatShape : MatShape, std::conditional_t<std::is_base_of_v<SceneObject, MatShape>, EmptyBase, SceneObject>
{
    SceneObject* AsObject() { return static_cast<SceneObject*>(this); }
    quint32 ShapeId() const { return static_cast<const MatShape*>(this)->id; }
};

// Stands for the avatar's skin controllers: a kind of controller of its own.
class TestSkinController : public Controller
{
public:
    bool Update(float) override { return false; }
};

class TestController : public Controller
{
public:
    bool Update(float) override { return false; }
};

// A small tree: root -> (a -> a1), b(attached) -> b1(attached)
struct Tree
{
    Transformer3D root{"root"}, a{"a"}, a1{"a1"}, b{"b"}, b1{"b1"};
    Tree()
    {
        root.AddChild(&a);
        a.AddChild(&a1);
        root.AddChild(&b);
        b.AddChild(&b1);
        b.SetAttached(true);
    }
};

} // namespace transformer3d_test

TEST(Transformer3D, SetLocalTransformStoresOnlyChangesAndNaNIsAlwaysAChange)
{
    Transformer3D node;
    EXPECT_TRUE(node.changed);
    node.SetLocalTransform(Matrix4::Identity());
    EXPECT_FALSE(node.changed);

    Matrix4 moved = Matrix4::Translation({1, 2, 3});
    node.SetLocalTransform(moved);
    EXPECT_TRUE(node.changed);
    EXPECT_EQ(node.local, moved);
    node.SetLocalTransform(moved);
    EXPECT_FALSE(node.changed);

    Matrix4 withNaN = moved;
    withNaN[0] = std::numeric_limits<float>::quiet_NaN();
    node.SetLocalTransform(withNaN);
    EXPECT_TRUE(node.changed);
    node.SetLocalTransform(node.local);
    EXPECT_TRUE(node.changed);
    // World follows only when asked.
    EXPECT_EQ(node.world, Matrix4::Identity());
}

TEST(Transformer3D, WorldFollowsThreeDimensionalParentsOnly)
{
    Transformer plain;
    Transformer3D node;
    node.SetLocalTransform(Matrix4::Translation({5, 0, 0}));
    plain.AddChild(&node);
    EXPECT_EQ(node.world, node.local);

    Transformer3D parent, child;
    parent.SetLocalTransform(Matrix4::Translation({0, 10, 0}) *
                             transformer3d_test::RotationZ(transformer3d_test::kHalfPi));
    parent.UpdateWorldTransform();
    child.SetLocalTransform(Matrix4::Translation({1, 0, 0}));
    parent.AddChild(&child);
    transformer3d_test::ExpectNear(child.GetPosition(), {0, 11, 0});

    // A world-space move is exact even under a rotated parent; local takes the parent's frame.
    child.Translate({10, 0, 0});
    transformer3d_test::ExpectNear(child.GetPosition(), {10, 11, 0});
    transformer3d_test::ExpectNear(child.local.GetTranslation(), {1, -10, 0});

    child.ResetWorldToIdentity();
    EXPECT_EQ(child.world, Matrix4::Identity());
    child.UpdateWorldFromAncestors();
    transformer3d_test::ExpectNear(child.GetPosition(), {10, 11, 0});
}

TEST(Transformer3D, ScaleAlongFrameAxisOrScreenPlane)
{
    struct Case
    {
        int axis;
        vec3 diagonal;
    };
    const Case cases[] = {{0, {2, 1, 1}}, {1, {1, 2, 1}}, {2, {1, 1, 2}}, {3, {2, 2, 1}}, {-1, {2, 2, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        Transformer3D node;
        node.Scale(2.0f, Matrix4::Identity(), c.axis);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(node.world(i, i), c.diagonal[i], 1e-5f);
    }

    // In a rotated frame the scale follows the frame's axis: a frame whose x is the world's y
    // stretches the node along y.
    Transformer3D node;
    node.Scale(3.0f, transformer3d_test::RotationZ(transformer3d_test::kHalfPi), 0);
    EXPECT_NEAR(node.world(0, 0), 1.0f, 1e-5f);
    EXPECT_NEAR(node.world(1, 1), 3.0f, 1e-5f);
}

TEST(Transformer3D, RotateAndTransformAreWorldSpaceAndAxesAreNormalised)
{
    Transformer3D node;
    node.Translate({10, 0, 0});
    node.RotateAbout({0, 0, 1}, transformer3d_test::kHalfPi, {0, 0, 0});
    transformer3d_test::ExpectNear(node.GetPosition(), {0, 10, 0});
    transformer3d_test::ExpectNear(node.GetAxis(0), {0, 1, 0});

    node.Transform(Matrix4::Translation({0, 0, 5}));
    transformer3d_test::ExpectNear(node.GetPosition(), {0, 10, 5});
    EXPECT_EQ(node.GetMatrix(), node.world);

    node.Scale(4.0f, Matrix4::Identity(), 2);
    transformer3d_test::ExpectNear(node.GetAxis(2), {0, 0, 1});
    transformer3d_test::ExpectNear(node.TransformPoint({0, 0, 1}), {0, 0, 1});
    transformer3d_test::ExpectNear(node.TransformPoint({1, 0, 0}), {0, 1, 0});
}

TEST(Transformer3D, ChangedFlagWalksTheParentChain)
{
    Transformer3D root, mid, leaf;
    root.AddChild(&mid);
    mid.AddChild(&leaf);
    root.ClearDirtySubtree();
    EXPECT_FALSE(root.SubtreeNeedsUpdate());

    root.SetLocalTransform(Matrix4::Translation({1, 0, 0}));
    EXPECT_TRUE(leaf.NeedsUpdate());
    EXPECT_TRUE(mid.SubtreeNeedsUpdate());

    leaf.ClearDirty(); // clears the whole chain up to the root
    EXPECT_FALSE(root.changed);
    EXPECT_FALSE(leaf.NeedsUpdate());

    leaf.SetLocalTransform(Matrix4::Translation({0, 1, 0}));
    EXPECT_FALSE(mid.NeedsUpdate());
    EXPECT_TRUE(root.SubtreeNeedsUpdate());
    mid.ClearDirtySubtree();
    EXPECT_FALSE(root.SubtreeNeedsUpdate());
}

TEST(Transformer3D, AnimationContributionsBlendByLevelAndDistance)
{
    Transformer3D node;
    const Matrix4 m = Matrix4::Translation({1, 2, 3});
    node.SetAnimatedChannel(3, m, false, 3, 0.0f);
    ASSERT_EQ(node.channels.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(node.channels[i], Matrix4::Identity());
    EXPECT_EQ(node.TakeAnimatedLocal(), m);
    EXPECT_EQ(node.animationLevel, 0);
    EXPECT_EQ(node.animationDistance, FLT_MAX);

    // Within a level the nearer contribution wins, and the later of two equal ones.
    const Matrix4 near = Matrix4::Translation({5, 0, 0});
    const Matrix4 later = Matrix4::Translation({6, 0, 0});
    const Matrix4 far = Matrix4::Translation({7, 0, 0});
    node.SetAnimatedChannel(0, near, true, 2, 1.0f);
    node.SetAnimatedChannel(0, far, true, 2, 3.0f);
    EXPECT_EQ(node.poseOverride, near);
    node.SetAnimatedChannel(0, later, true, 2, 1.0f);
    EXPECT_EQ(node.poseOverride, later);
    // A different level is always accepted by the node.
    node.SetAnimatedChannel(0, far, true, 1, 9.0f);
    EXPECT_EQ(node.poseOverride, far);

    // Whole-matrix mode hands out the pose once, then falls back to local.
    node.SetLocalTransform(Matrix4::Translation({0, 0, 9}));
    EXPECT_EQ(node.TakeAnimatedLocal(), far);
    EXPECT_EQ(node.TakeAnimatedLocal(), node.local);
}

TEST(Transformer3D, MembersAreReferencedWhileTheyHangInTheNode)
{
    VeliraTest::RecordingMessageBoxService boxes;
    SceneObject object, stranger;
    transformer3d_test::TestController controller;
    {
        Transformer3D node;
        node.AddSceneObject(&object);
        node.AddController(&controller);
        EXPECT_EQ(object.referCount, 1u);
        EXPECT_EQ(controller.referCount, 1u);
        EXPECT_EQ(node.FindById(object.id), &object);
        EXPECT_EQ(node.FindById(controller.id), &controller);

        EXPECT_EQ(node.GetSceneObject(0), &object);
        EXPECT_EQ(node.GetSceneObject(1), nullptr);

        node.RemoveSceneObject(&stranger);
        EXPECT_EQ(stranger.referCount, 0u);
        EXPECT_EQ(node.sceneObjects.size(), 1u);

        controller.DetachFromParent();
        EXPECT_EQ(controller.referCount, 0u);
        EXPECT_EQ(controller.parent, nullptr);
        EXPECT_TRUE(node.controllers.empty());
    }
    // The node's destruction released its reference, deleted nothing and left no link to itself.
    EXPECT_EQ(object.referCount, 0u);
    EXPECT_EQ(object.parent, nullptr);
    EXPECT_TRUE(boxes.shown.empty());

    Transformer3D empty;
    EXPECT_EQ(empty.GetSceneObject(0), nullptr);
}

TEST(Transformer3D, WalksRespectAttachedAccessoryNodes)
{
    transformer3d_test::Tree t;
    std::vector<Transformer3D*> nodes;
    t.root.CollectSubtree(nodes);
    EXPECT_EQ(nodes, (std::vector<Transformer3D*>{&t.root, &t.a, &t.a1, &t.b, &t.b1}));
    nodes.clear();
    t.root.CollectOwnNodes(nodes);
    EXPECT_EQ(nodes, (std::vector<Transformer3D*>{&t.root, &t.a, &t.a1}));
    nodes.clear();
    t.root.CollectAttachedRoots(nodes);
    EXPECT_EQ(nodes, (std::vector<Transformer3D*>{&t.b}));

    transformer3d_test::TestMatShape ownShape, attachedShape;
    t.a1.AddSceneObject(ownShape.AsObject());
    t.b1.AddSceneObject(attachedShape.AsObject());
    std::vector<MatShape*> shapes;
    t.root.CollectAttachedMatShapes(shapes);
    EXPECT_TRUE(shapes.empty());
    t.b.CollectAttachedMatShapes(shapes);
    EXPECT_EQ(shapes, (std::vector<MatShape*>{&attachedShape}));
    shapes.clear();
    t.root.CollectOwnMatShapes(shapes);
    EXPECT_EQ(shapes, (std::vector<MatShape*>{&ownShape}));

    std::map<quint32, MatShape*> byId;
    t.b1.displayed = false;
    t.root.CollectMatShapes(byId, true);
    EXPECT_EQ(byId.size(), 1u);
    EXPECT_EQ(byId[ownShape.ShapeId()], &ownShape);
    t.root.CollectMatShapes(byId, false);
    EXPECT_EQ(byId.size(), 2u);

    std::vector<bool> bits;
    t.root.CollectBelowIdFlags(bits, t.a.id, false, true);
    EXPECT_EQ(bits, (std::vector<bool>{false, false, true}));

    t.a1.RemoveSceneObject(ownShape.AsObject());
    t.b1.RemoveSceneObject(attachedShape.AsObject());
}

TEST(Transformer3D, CloneSkipsAttachedSubtreesAndRemembersSources)
{
    transformer3d_test::Tree t;
    t.a1.SetLocalTransform(Matrix4::Translation({0, 3, 0}));
    std::unique_ptr<Transformer3D> clone = t.root.CloneHierarchy();
    ASSERT_EQ(clone->children.size(), 1u);
    auto* cloneA = dynamic_cast<Transformer3D*>(clone->children[0]);
    ASSERT_NE(cloneA, nullptr);
    EXPECT_EQ(cloneA->name, "a");
    EXPECT_EQ(cloneA->sourceId, static_cast<qint32>(t.a.id));
    auto* cloneA1 = dynamic_cast<Transformer3D*>(cloneA->children[0]);
    ASSERT_NE(cloneA1, nullptr);
    transformer3d_test::ExpectNear(cloneA1->GetPosition(), {0, 3, 0});

    // The original without its accessory has the clone's shape; the clone against the full tree not.
    bool match = true;
    Transformer3D::CompareHierarchyShape(&t.root, clone.get(), match);
    EXPECT_TRUE(match);
    Transformer3D::CompareHierarchyShape(clone.get(), &t.root, match);
    EXPECT_FALSE(match);

    std::vector<bool> bits;
    clone->CollectBelowIdFlags(bits, t.a.id, false, false);
    EXPECT_EQ(bits, (std::vector<bool>{false, false, true}));

    const quint32 cloneA1Id = cloneA1->id;
    clone->DeleteChildrenRecursive();
    EXPECT_TRUE(clone->children.empty());
    EXPECT_EQ(ElementIdMap::Find(cloneA1Id), nullptr);
}

TEST(Transformer3D, CopyTransformsFromNeedsEnoughChildren)
{
    transformer3d_test::Tree source, target;
    source.a1.SetLocalTransform(Matrix4::Translation({0, 0, 4}));
    target.root.CopyTransformsFrom(source.root);
    EXPECT_EQ(target.a1.local, source.a1.local);

    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    Transformer3D lonely;
    lonely.CopyTransformsFrom(source.root);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(lonely.local, source.root.local);
}

TEST(Transformer3D, SkinControllersAndNamesAreCollectedOnce)
{
    transformer3d_test::Tree t;
    transformer3d_test::TestSkinController skin;
    transformer3d_test::TestController other;
    t.a.AddController(&skin);
    t.a1.AddController(&other);
    t.b1.AddController(&skin);
    std::vector<transformer3d_test::TestSkinController*> skins;
    t.root.CollectControllers(skins);
    EXPECT_EQ(skins, (std::vector<transformer3d_test::TestSkinController*>{&skin}));

    t.b1.name = "a";
    std::map<QString, Transformer3D*> byName;
    t.root.CollectByName(byName);
    EXPECT_EQ(byName.size(), 4u);
    EXPECT_EQ(byName["a"], &t.b1);

    t.a.RemoveController(&skin);
    t.b1.RemoveController(&skin);
    t.a1.RemoveController(&other);
    EXPECT_EQ(skin.referCount, 0u);
}

TEST(Transformer3D, EulerAnglesOfViewingDirections)
{
    const float pi = 3.1415927f;
    struct Case
    {
        vec3 direction;
        float upY;
        vec3 expected; // pitch, yaw, roll
    };
    const Case cases[] = {
        {{0, 0, -1}, 1, {0, 0, 0}},
        {{0, 0, 1}, 1, {0, 0, pi}},
        {{-1, 0, 0}, 1, {0, pi / 2, 0}},
        {{0, 0.5f, -0.8660254f}, 1, {pi / 6, 0, 0}},
        {{0, 0.5f, 0.8660254f}, -1, {pi - pi / 6, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y << "," << c.direction.z);
        transformer3d_test::ExpectNear(GetEulerAngles(c.direction, {0, c.upY, 0}), c.expected);
    }
}
