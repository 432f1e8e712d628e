#include "engine/avatar/SkinController.h"

#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/StlMesh.h"

#include "../scene/VectorExpectations.h"
#include "support/ObjReader.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace Velira;

namespace skinning_test {

vec3 ShapePosition(const Shape& shape, unsigned int v)
{
    const float* p = shape.GetPositionData() + 3 * static_cast<size_t>(v);
    return {p[0], p[1], p[2]};
}

// A shape of one polygon list over the given positions (a triangle soup: three per face).
std::unique_ptr<Shape> MakeShape(const std::vector<vec3>& points, const std::vector<unsigned int>& corners)
{
    StlModel stl;
    stl.positions = points;
    StlMesh& mesh = stl.meshes.emplace_back();
    mesh.positionIndices.assign(corners.begin(), corners.end());
    mesh.faceSizes.assign(corners.size() / 3, 3);
    return std::make_unique<Shape>(stl);
}

// A unit square in z = 0 of two triangles.
std::unique_ptr<Shape> MakeSquare()
{
    return MakeShape({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 3});
}

Matrix4 RotationZ(float radians)
{
    Matrix4 m;
    m(0, 0) = std::cos(radians);
    m(0, 1) = -std::sin(radians);
    m(1, 0) = std::sin(radians);
    m(1, 1) = std::cos(radians);
    return m;
}

// A skin over a shape with the given joint nodes (bound where they stand now) and one weight set
// per vertex.
struct JointSkin
{
    void Bind(Shape* shape, const std::vector<Transformer3D*>& joints)
    {
        ASSERT_TRUE(skin.SetShape(shape));
        skin.updateRoots.push_back(joints.front());
        skin.jointCount = static_cast<uint32_t>(joints.size());
        for (Transformer3D* joint : joints) {
            joint->UpdateWorldFromAncestors();
            skin.jointNodes.push_back(joint);
            skin.inverseBindMatrices.push_back(Matrix4Inverse(joint->world));
        }
        skin.vertexWeights.resize(skin.vertexCount);
    }
    void Weigh(uint32_t vertex, std::vector<uint32_t> joints, std::vector<float> weights)
    {
        SkinController::JointWeight& w = skin.vertexWeights[vertex];
        w.count = static_cast<int32_t>(joints.size());
        w.joints = std::move(joints);
        w.weights = std::move(weights);
    }
    SkinController skin;
};

} // namespace skinning_test

using namespace skinning_test;

// A rigid skin takes the shape's positions into the world through its node and then follows the
// node: moved by 100 mm along x, every skinned position, the render shape and the bounds move with
// it at the next step.
TEST(Skinning, RigidSkinFollowsItsNode)
{
    std::unique_ptr<Shape> shape = MakeSquare();
    MatShape matShape;
    matShape.shape = shape.get();
    matShape.name = "hat";
    SkinController skin;
    Transformer3D parent;
    auto* node = new Transformer3D("hat node");
    parent.AddChild(node);
    parent.SetLocalTransform(Matrix4::Translation(vec3(0, 10, 0)));
    node->SetLocalTransform(Matrix4::Translation(vec3(5, 0, 0)));
    node->AddSceneObject(&matShape);

    skin.SetupRigidSkin(&matShape, false);
    ASSERT_TRUE(skin.skinReady);
    EXPECT_EQ(skin.name, QString("hat"));
    EXPECT_EQ(skin.renderShape, shape.get());
    EXPECT_EQ(skin.jointCount, 1u);
    ASSERT_EQ(skin.jointNodes.size(), 1u);
    EXPECT_EQ(skin.jointNodes[0], node);
    ASSERT_EQ(skin.updateRoots.size(), 1u);
    EXPECT_EQ(skin.updateRoots[0], node);
    ASSERT_EQ(skin.vertexCount, 4u);
    EXPECT_EQ(skin.triangleCount, 2u);
    // Rest positions, the collision mesh and the shape all hold world positions now.
    VectorExpectations::ExpectNear(skin.restPositions[2], vec3(6, 11, 0), 1e-4f);
    VectorExpectations::ExpectNear(skin.positions[2], vec3(6, 11, 0), 1e-4f);
    VectorExpectations::ExpectNear(ShapePosition(*shape, 2), vec3(6, 11, 0), 1e-4f);
    VectorExpectations::ExpectNear(skin.boundsMin, vec3(5, 10, 0), 1e-4f);
    VectorExpectations::ExpectNear(skin.boundsMax, vec3(6, 11, 0), 1e-4f);
    for (const SkinController::JointWeight& w : skin.vertexWeights) {
        EXPECT_EQ(w.count, 1);
        EXPECT_EQ(w.joints, std::vector<uint32_t>{0});
        EXPECT_EQ(w.weights, std::vector<float>{1.0f});
    }

    skin.ClearJointChangeFlags();
    skin.dirty = false;
    skin.movedFlag = 0;
    node->SetLocalTransform(Matrix4::Translation(vec3(105, 0, 0)));
    EXPECT_TRUE(skin.Update(1.0f / 30.0f));
    for (uint32_t v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        VectorExpectations::ExpectNear(skin.positions[v], skin.restPositions[v] + vec3(100, 0, 0), 1e-4f);
        VectorExpectations::ExpectNear(ShapePosition(*shape, v), skin.restPositions[v] + vec3(100, 0, 0), 1e-4f);
        VectorExpectations::ExpectNear(skin.vertexNormals[v], vec3(0, 0, 1), 1e-4f);
    }
    VectorExpectations::ExpectNear(skin.boundsMin, vec3(105, 10, 0), 1e-4f);
    EXPECT_EQ(skin.movedFlag, 1);

    node->RemoveSceneObject(&matShape);
    parent.RemoveChild(node);
    delete node;
}

// Without a node to hang from, the rigid set-up fails its check and leaves the controller as it
// was; a shape of lines cannot become a collision mesh and is refused.
TEST(Skinning, SetUpRefusesShapesItCannotSkin)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    std::unique_ptr<Shape> shape = MakeSquare();
    MatShape loose;
    loose.shape = shape.get();
    SkinController rigid;
    rigid.SetupRigidSkin(&loose, false);
    EXPECT_EQ(boxes.programEndRequests, 1);
    EXPECT_FALSE(rigid.skinReady);
    EXPECT_EQ(rigid.renderShape, nullptr);
    EXPECT_TRUE(rigid.updateRoots.empty());
    EXPECT_EQ(rigid.jointCount, 0u);

    std::unique_ptr<Shape> lines = MakeSquare();
    lines->meshes[0]->kind = PrimitiveKind::Lines;
    SkinController imported;
    EXPECT_FALSE(imported.SetShape(lines.get()));
    EXPECT_FALSE(imported.skinReady);

    SkinController good;
    ASSERT_TRUE(good.SetShape(shape.get()));
    EXPECT_TRUE(good.skinReady);
    EXPECT_TRUE(good.dirty);
    EXPECT_EQ(good.renderShape, shape.get());
    ASSERT_EQ(good.restPositions.size(), 4u);
    VectorExpectations::ExpectNear(good.restPositions[2], vec3(1, 1, 0), 1e-4f);
    VectorExpectations::ExpectNear(good.boundsMax, vec3(1, 1, 0), 1e-4f);
    // The shape is drawn with the normals of its rest shape before any skinning (the square faces +z).
    ASSERT_EQ(shape->GetNormalCount(), 4u);
    for (unsigned int v = 0; v < 4; ++v) {
        const float* n = shape->GetNormalData() + 3 * v;
        VectorExpectations::ExpectNear(vec3(n[0], n[1], n[2]), vec3(0, 0, 1), 1e-4f);
    }
}

// Linear blend skinning as it stands: influences add up without normalising, a vertex without
// influences sits at the origin, and an influence naming a joint past the skeleton (from a
// damaged model file) is left out instead of read past the matrices.
TEST(Skinning, VerticesBlendTheirJointsWithoutNormalising)
{
    std::unique_ptr<Shape> shape = MakeSquare();
    Transformer3D root;
    auto* joint = new Transformer3D("joint");
    root.AddChild(joint);
    JointSkin s;
    s.Bind(shape.get(), {&root, joint});

    // Joint 1 turns a quarter about z and moves 10 along y; joint 0 stays.
    joint->SetLocalTransform(Matrix4::Translation(vec3(0, 10, 0)) * RotationZ(static_cast<float>(M_PI / 2)));
    struct Case
    {
        const char* what;
        std::vector<uint32_t> joints;
        std::vector<float> weights;
        int32_t count;
        vec3 expected; // for the rest position (1, 0, 0)
    };
    const Case cases[] = {
        {"rigid on the root", {0}, {1.0f}, 1, vec3(1, 0, 0)},
        {"rigid on the turned joint", {1}, {1.0f}, 1, vec3(0, 11, 0)},
        {"half and half", {0, 1}, {0.5f, 0.5f}, 2, vec3(0.5f, 5.5f, 0)},
        {"weights summing to 0.5 pull halfway to the origin", {0}, {0.5f}, 1, vec3(0.5f, 0, 0)},
        {"count 0 stays at the origin", {0}, {1.0f}, 0, vec3()},
        {"only the first count influences", {0, 1}, {1.0f, 1.0f}, 1, vec3(1, 0, 0)},
        {"a joint past the skeleton is left out", {0, 7}, {1.0f, 1.0f}, 2, vec3(1, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.Weigh(1, c.joints, c.weights);
        s.skin.vertexWeights[1].count = c.count;
        s.skin.UpdateSkinning(true);
        VectorExpectations::ExpectNear(s.skin.positions[1], c.expected, 1e-4f);
        VectorExpectations::ExpectNear(ShapePosition(*shape, 1), c.expected, 1e-4f);
    }

    root.RemoveChild(joint);
    delete joint;
}

// The step skins only a ready, active controller that no vertex animation drives, and only when
// the skeleton changed or the controller is dirty; forced skinning works regardless of the last
// two.
TEST(Skinning, UpdateSkinsOnlyWhenItShould)
{
    std::unique_ptr<Shape> shape = MakeSquare();
    Transformer3D joint("joint");
    JointSkin s;
    s.Bind(shape.get(), {&joint});
    for (uint32_t v = 0; v < 4; ++v)
        s.Weigh(v, {0}, {1.0f});
    SkinController& skin = s.skin;
    const vec3 moved = vec3(1, 0, 0) + vec3(0, 0, 50);

    struct Case
    {
        const char* what;
        bool ready, active, animated, jointMoved, dirty;
        bool returns, skins;
    };
    const Case cases[] = {
        {"joint moved", true, true, false, true, false, true, true},
        {"only dirty", true, true, false, false, true, true, true},
        {"nothing changed: true, positions untouched", true, true, false, false, false, true, false},
        {"switched off", true, false, false, true, true, false, false},
        {"not ready", false, true, false, true, true, false, false},
        {"driven by a vertex animation", true, true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        skin.skinReady = c.ready;
        skin.active = c.active;
        skin.vertexAnimated = c.animated ? 1 : 0;
        skin.dirty = c.dirty;
        joint.changed = c.jointMoved;
        joint.local = Matrix4::Translation(vec3(0, 0, 50));
        skin.positions[1] = vec3(-7, -7, -7);
        EXPECT_EQ(skin.Update(0.1f), c.returns);
        VectorExpectations::ExpectNear(skin.positions[1], c.skins ? moved : vec3(-7, -7, -7), 1e-4f);
        // Forced skinning works whenever the skin is ready.
        skin.UpdateSkinning(true);
        VectorExpectations::ExpectNear(skin.positions[1], c.ready ? moved : vec3(-7, -7, -7), 1e-4f);
    }
}

// A body animation that takes the skin as its target marks it driven; the animation's report then
// refreshes normals, render shape and bounds from the positions it wrote.
TEST(Skinning, VertexAnimationDrivesTheSkin)
{
    std::unique_ptr<Shape> shape = MakeSquare();
    SkinController skin;
    ASSERT_TRUE(skin.SetShape(shape.get()));
    const float frame[12] = {0, 0, 0, 0, 0, -2, 0, 2, -2, 0, 2, 0};
    const float* frames[] = {frame, frame};
    const float times[] = {0.0f, 1.0f};
    DeformableBodyAnimation animation("walk", &skin, frames, times, 2, 4);
    EXPECT_EQ(skin.vertexAnimated, 1);
    EXPECT_FALSE(skin.Update(0.1f));

    AnimationPass pass;
    animation.ApplyAtTime(0.5f, 0.1f, pass);
    skin.OnAnimationApplied(3, 0.25f);
    EXPECT_EQ(skin.animationMatchClass, 3);
    EXPECT_FLOAT_EQ(skin.animationMatchDistance, 0.25f);
    VectorExpectations::ExpectNear(skin.vertexNormals[0], vec3(1, 0, 0), 1e-4f);
    VectorExpectations::ExpectNear(ShapePosition(*shape, 2), vec3(0, 2, -2), 1e-4f);
    VectorExpectations::ExpectNear(skin.boundsMin, vec3(0, 0, -2), 1e-4f);
    VectorExpectations::ExpectNear(skin.boundsMax, vec3(0, 2, 0), 1e-4f);
}

// A skinned body under two caches (a pair of vertex animations): while either is left the caches
// move the vertices; once the last one goes, the next step skins the body from its joints again,
// though no joint moved since. The body stayed on the last cache frame for good. A cache that
// outlives its body (the avatars close before the time line drops their caches) goes quietly.
TEST(Skinning, TheSkinFollowsItsJointsAgainOnceItsLastVertexAnimationIsGone)
{
    std::unique_ptr<Shape> shape = MakeSquare();
    Transformer3D joint("joint");
    JointSkin s;
    s.Bind(shape.get(), {&joint});
    for (uint32_t v = 0; v < 4; ++v)
        s.Weigh(v, {0}, {1.0f});
    SkinController& skin = s.skin;
    skin.skinReady = true;
    skin.active = true;
    joint.local = Matrix4::Translation(vec3(0, 0, 50));
    skin.UpdateSkinning(true);
    skin.ClearJointChangeFlags();
    skin.dirty = false;
    const vec3 skinned = skin.positions[1];

    const float collapsed[12] = {};
    const float* frames[] = {collapsed, collapsed};
    const float times[] = {0.0f, 1.0f};
    auto first = std::make_unique<DeformableBodyAnimation>("cache", &skin, frames, times, 2, 4);
    auto second = std::make_unique<DeformableBodyAnimation>("cache", &skin, frames, times, 2, 4);
    AnimationPass pass;
    first->ApplyAtTime(0.5f, 0.1f, pass);
    ASSERT_TRUE(pass.frameApplied);
    VectorExpectations::ExpectNear(skin.positions[1], vec3(), 1e-4f);

    first.reset();
    EXPECT_FALSE(skin.Update(0.1f)) << "the other cache still drives the body";
    VectorExpectations::ExpectNear(skin.positions[1], vec3(), 1e-4f);
    second.reset();
    EXPECT_TRUE(skin.Update(0.1f));
    VectorExpectations::ExpectNear(skin.positions[1], skinned, 1e-4f);
    VectorExpectations::ExpectNear(ShapePosition(*shape, 1), skinned, 1e-4f);

    auto outliving = std::make_unique<DeformableBodyAnimation>("cache", &skin, frames, times, 2, 4);
    {
        auto body = std::make_unique<SkinController>();
        ASSERT_TRUE(body->SetShape(shape.get()));
        auto late = std::make_unique<DeformableBodyAnimation>("cache", body.get(), frames, times, 2, 4);
        body.reset();
    }
    EXPECT_FALSE(skin.Update(0.1f)) << "the first body's cache still drives it";
}

// Change detection looks at the watched node, its ancestors and its descendants; clearing takes
// the marks off all three and a new collision offset asks for one more skinning.
TEST(Skinning, SkeletonChangesAreSeenAroundTheWatchedNodes)
{
    Transformer3D top("top");
    auto* watched = new Transformer3D("watched");
    auto* below = new Transformer3D("below");
    top.AddChild(watched);
    watched->AddChild(below);
    Transformer3D elsewhere("elsewhere");
    SkinController skin;
    skin.updateRoots = {watched};

    struct Case
    {
        const char* what;
        Transformer3D* marked;
        bool dirty;
        bool changed;
    };
    const Case cases[] = {
        {"the node", watched, false, true},         {"an ancestor", &top, false, true},
        {"a descendant", below, false, true},       {"an unrelated node", &elsewhere, false, false},
        {"nothing but dirty", nullptr, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        top.changed = watched->changed = below->changed = elsewhere.changed = false;
        skin.dirty = c.dirty;
        if (c.marked != nullptr)
            c.marked->changed = true;
        EXPECT_EQ(skin.IsSkeletonChanged(), c.changed);
    }

    top.changed = watched->changed = below->changed = elsewhere.changed = true;
    skin.dirty = false;
    skin.ClearJointChangeFlags();
    EXPECT_FALSE(top.changed);
    EXPECT_FALSE(watched->changed);
    EXPECT_FALSE(below->changed);
    EXPECT_TRUE(elsewhere.changed);
    EXPECT_FALSE(skin.IsSkeletonChanged());

    skin.SetThickness(2.0f);
    EXPECT_FLOAT_EQ(skin.GetThickness(), 2.0f);
    EXPECT_TRUE(skin.IsSkeletonChanged());

    watched->RemoveChild(below);
    top.RemoveChild(watched);
    delete below;
    delete watched;
}

// The outline: a border edge always, an edge between a front- and a back-facing triangle, never
// one between two triangles facing the same way.
TEST(Skinning, OutlineEdgesAreBordersAndSilhouettes)
{
    // A ridge along y: two faces meeting at x = 0, z = 1, normals pointing (-1, 0, 1) and (1, 0, 1).
    std::unique_ptr<Shape> shape = MakeShape({{-1, 0, 0}, {0, 0, 1}, {0, 1, 1}, {-1, 1, 0}, {1, 0, 0}, {1, 1, 0}},
                                             {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2});
    SkinController skin;
    ASSERT_TRUE(skin.SetShape(shape.get()));
    auto edgeOf = [&](uint32_t a, uint32_t b) {
        for (uint32_t e = 0; e < skin.edgeInfo.size(); ++e) {
            const uint32_t* v = skin.edgeInfo[e].vertices;
            if ((v[0] == a && v[1] == b) || (v[0] == b && v[1] == a))
                return e;
        }
        ADD_FAILURE() << "no edge " << a << "-" << b;
        return 0u;
    };
    const uint32_t ridge = edgeOf(1, 2);
    const uint32_t flat = edgeOf(0, 2); // inside the left face, both triangles face alike
    const uint32_t border = edgeOf(0, 3);

    // The view matrix's third row is the view direction's depth axis: looking down -z the two
    // faces both face the viewer; looking along x one faces away.
    Matrix4 lookDownZ;
    Matrix4 lookAlongX;
    lookAlongX[2] = 1.0f;
    lookAlongX[10] = 0.0f;
    struct Case
    {
        const char* what;
        uint32_t edge;
        const Matrix4* view;
        bool outline;
    };
    const Case cases[] = {
        {"border edge", border, &lookDownZ, true},
        {"ridge seen from above", ridge, &lookDownZ, false},
        {"ridge seen from the side: front and back meet", ridge, &lookAlongX, true},
        {"inside a face", flat, &lookAlongX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(skin.IsOutlineEdge(c.edge, *c.view), c.outline);
    }
}

// The real CC0 body skinned by two joints blended over its height: the vertex loop gives the same
// bits on one thread and on several, and a vertex fully on the turned joint lands where the joint
// takes it.
TEST(Skinning, ParallelSkinningOfARealBodyIsTheSameOnEveryThreadCount)
{
    VELIRA_REQUIRE_SHARED_DATA(path, "avatar/female_generic.obj");
    VeliraTest::TriangleSoup body;
    ASSERT_TRUE(VeliraTest::ReadObj(path.toStdString(), body, 100.0f));
    std::vector<vec3> points(body.positions.begin(), body.positions.end());
    std::vector<unsigned int> corners(body.indices.begin(), body.indices.end());
    std::unique_ptr<Shape> shape = MakeShape(points, corners);

    float low = points.front().y;
    float high = low;
    for (const vec3& p : points) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    Transformer3D hips("hips");
    auto* chest = new Transformer3D("chest");
    hips.AddChild(chest);
    chest->SetLocalTransform(Matrix4::Translation(vec3(0, (low + high) * 0.5f, 0)));
    JointSkin s;
    s.Bind(shape.get(), {&hips, chest});
    for (uint32_t v = 0; v < s.skin.vertexCount; ++v) {
        const float t = std::clamp((points[v].y - low) / (high - low) * 2.0f - 0.5f, 0.0f, 1.0f);
        s.Weigh(v, {0, 1}, {1.0f - t, t});
    }

    chest->SetLocalTransform(Matrix4::Translation(vec3(0, (low + high) * 0.5f, 0)) * RotationZ(0.4f) *
                             Matrix4::Translation(vec3(3, 0, -2)));
    hips.SetLocalTransform(Matrix4::Translation(vec3(10, 0, 0)));
    const int previousThreads = omp_get_max_threads();
    std::vector<std::vector<vec3>> results;
    for (const int threads : {1, 4, 3, 1}) {
        omp_set_num_threads(threads);
        s.skin.UpdateSkinning(true);
        results.push_back(s.skin.positions);
    }
    omp_set_num_threads(previousThreads);

    for (size_t r = 1; r < results.size(); ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(results[r].size(), results[0].size());
        EXPECT_EQ(std::memcmp(results[r].data(), results[0].data(), sizeof(vec3) * results[0].size()), 0);
    }
    // The top of the head follows the chest joint alone.
    uint32_t top = 0;
    for (uint32_t v = 0; v < points.size(); ++v)
        if (points[v].y > points[top].y)
            top = v;
    const Matrix4 chestMove = s.skin.jointNodes[1]->world * s.skin.inverseBindMatrices[1];
    VectorExpectations::ExpectNear(results[0][top], chestMove.TransformPoint(points[top]), 1e-2f);
    EXPECT_GT(std::abs(results[0][top].x - points[top].x), 100.0f); // a visible turn
    // The feet follow the hips alone.
    uint32_t foot = 0;
    for (uint32_t v = 0; v < points.size(); ++v)
        if (points[v].y < points[foot].y)
            foot = v;
    VectorExpectations::ExpectNear(results[0][foot], points[foot] + vec3(10, 0, 0), 1e-3f);

    hips.RemoveChild(chest);
    delete chest;
}
