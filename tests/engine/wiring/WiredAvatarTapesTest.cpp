// The avatar's tapes as the wired engine serves them: the program's avatar fills the tape slot, its
// tapes answer as paths, and lines pinned to a tape and tacks held on one reach the solver and hold
// the cloth on the tape.
#include "../avatar/MeasureMeshes.h"
#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/Measure.h"
#include "engine/avatar/SkinController.h"
#include "engine/avatar/TapeMeasure.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/CutLine.h"
#include "engine/pattern/line/IAvatarTapes.h"
#include "engine/pattern/line/IMeasurePath.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/scene/Transformer3D.h"
#include "engine/wiring/EngineWiring.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Velira;

namespace WiredAvatarTapesTestDetail {

// The working tape of the avatar-tape tool, clicked at the points on the mesh.
TapeMeasure WorkingTape(Mesh& mesh, const std::vector<vec3>& clicks)
{
    TapeMeasure tape;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const MeasureMeshes::Picked picked = MeasureMeshes::PickAt(mesh, clicks[i]);
        if (i > 0)
            tape.AddPoint(&mesh, picked.point, picked.record);
        tape.AppendControlPoint(picked.point, picked.record);
    }
    tape.ComputeLengths();
    return tape;
}

// The program's avatar with one avatar root whose main skin is a flat floor (y = 0, x from -100 to
// 100, z from -10 to 10, normals up), and avatar tapes laid on it with the avatar-tape tool's
// working tape. Everything is closed when the test ends.
class TapedAvatar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ElementIdMap::DeselectAll();
        avatar.ResetAvatar();
        const Mesh floor = MeasureMeshes::Strip({vec2(-100.f, 0.f), vec2(0.f, 0.f), vec2(100.f, 0.f)});
        skin = std::make_unique<SkinController>();
        skin->Initialize(floor.vertexCount, floor.positions.data(), floor.triangleCount, floor.triangleIndices.data(),
                         1);
        skin->UpdateBounds();
        auto* node = new Transformer3D;
        avatar.SetAvatarNode(node);
        root = new AvatarRoot(QStringLiteral("Floor"));
        root->avatarId = QStringLiteral("Floor");
        root->mainSkinController = skin.get();
        root->AddController(skin.get());
        node->AddChild(root);
    }
    void TearDown() override
    {
        // The records the tapes and the cloth left on the wired editor's stack go with them.
        if (PatternEditor* editor = GetWiredPatternEditor()) {
            editor->RemoveAvatarUndoRecords();
            editor->RemoveGarmentUndoRecords();
        }
        avatar.ResetAvatar();
        ElementIdMap::DeselectAll();
    }

    // A tape along the floor at depth z from x = from to x = to, through the middle of the floor.
    Measure& AddTape(float z, float from, float to)
    {
        root->AddLinearAvatarTape(WorkingTape(*skin, {vec3(from, 0.f, z), vec3(0.f, 0.f, z), vec3(to, 0.f, z)}));
        return *root->avatarTapes.back();
    }

    Avatar& avatar = Library::GetAvatar();
    // The skins outlive the avatar roots that use them.
    std::unique_ptr<SkinController> skin;
    std::unique_ptr<SkinController> otherSkin;
    AvatarRoot* root = nullptr;
};

// A 40 x 40 piece of 5 x 5 vertices over x from -20 to 20, placed as given, and a controller over
// it with the floor's skin as its only body, made the scene's.
struct PieceOverFloor
{
    // Lying flat 200 above the floor, over z from -20 to 20.
    static vec3 Flat(int c, int r)
    {
        return vec3(-20.f + 10.f * static_cast<float>(c), 200.f, -20.f + 10.f * static_cast<float>(r));
    }
    // Upright in the plane z = 0, its bottom row 5 above the floor.
    static vec3 Upright(int c, int r)
    {
        return vec3(-20.f + 10.f * static_cast<float>(c), 5.f + 10.f * static_cast<float>(r), 0.f);
    }

    explicit PieceOverFloor(const ClothGarmentTest::Placement& placement)
    {
        piece = ClothGarmentTest::GridPiece(5, 5, 40.f, 40.f, {-20.f, -20.f}, placement);
        piece->SetFabric(&fabric);
    }
    ~PieceOverFloor()
    {
        Library::SetClothController(nullptr);
        controller.reset();
    }
    ClothController& Build(SkinController& skin)
    {
        ClothItems items;
        items.patterns.push_back(piece.get());
        controller = std::make_unique<ClothController>(items, std::vector<Mesh*>{&skin}, ClothControllerDisplayState());
        Library::SetClothController(controller.get());
        return *controller;
    }
    // The solver's position of a vertex of the piece.
    vec3 SolverPosition(quint32 vertex) const
    {
        const qint32 s = controller->patterns.LookupIndex({0, static_cast<qint32>(vertex)});
        EXPECT_GE(s, 0);
        return s >= 0 ? controller->positions[static_cast<std::size_t>(s)] : vec3();
    }
    void Step(int count)
    {
        const SimulationProperties& active = SimulationProperties::GetActive();
        controller->StepSubsteps(StepMode::Draping, count, 1.f / 30.f, &active.parameters);
    }

    Fabric fabric;
    std::unique_ptr<Pattern> piece;
    std::unique_ptr<ClothController> controller;
};

} // namespace WiredAvatarTapesTestDetail

using namespace WiredAvatarTapesTestDetail;

// The slot holds the program's avatar: the tapes of every avatar root in their order, each the
// measure itself answering its path, and the current root's skin as the body they lie on.
TEST_F(TapedAvatar, TheSlotServesTheAvatarsTapesAsTheirPaths)
{
    ASSERT_EQ(Services::Get<IAvatarTapes>(), &avatar);
    EXPECT_TRUE(IAvatarTapes::Collect().empty()) << "no tape yet";
    Measure& front = AddTape(5.f, -80.f, 80.f);
    Measure& back = AddTape(-5.f, -60.f, 40.f);
    EXPECT_EQ(Services::Get<IAvatarTapes>()->GetMainBody(), skin.get());

    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    ASSERT_EQ(tapes.size(), 2u);
    EXPECT_EQ(tapes[0], static_cast<const IMeasurePath*>(&front));
    EXPECT_EQ(tapes[1], static_cast<const IMeasurePath*>(&back));
    for (const Measure* tape : {&front, &back}) {
        SCOPED_TRACE(tape == &front ? "front tape" : "back tape");
        const IMeasurePath& path = *tape;
        const int points = path.CountDistinctPoints();
        ASSERT_GE(points, 3) << "the tape crosses the floor's triangles";
        EXPECT_EQ(points, tape->GetPathPointCount());
        // The path runs on the floor from the first click to the last, one body point per path point.
        const vec3 start(tape == &front ? -80.f : -60.f, 0.f, tape == &front ? 5.f : -5.f);
        const vec3 end(tape == &front ? 80.f : 40.f, 0.f, start.z);
        EXPECT_NEAR(Length(path.GetPathPoint(0, 0.f) - start), 0.f, 1e-3f);
        EXPECT_NEAR(Length(path.GetPathPoint(points - 2, 1.f) - end), 0.f, 1e-3f);
        EXPECT_EQ(path.GetPathPoint(points - 1, 0.5f), vec3()) << "no such segment";
        std::vector<SurfacePathPoint> body;
        path.GetBodyPoints(body);
        ASSERT_EQ(body.size(), static_cast<std::size_t>(points));
        for (int p = 0; p + 1 < points; ++p) {
            const SurfacePathPoint& at = body[static_cast<std::size_t>(p)];
            const vec3 onBody =
                skin->GetPointOnTriangle(static_cast<int>(at.triangle), at.weights[0], at.weights[1], at.weights[2]);
            const vec3 onPath = path.GetPathPoint(p, 0.f);
            EXPECT_NEAR(Length(onBody - onPath), 0.f, 1e-3f) << "point " << p;
        }
    }

    // A second avatar's tapes follow the first's; the body is the current (last) avatar's skin.
    const Mesh other = MeasureMeshes::Strip({vec2(-50.f, 30.f), vec2(50.f, 30.f)});
    otherSkin = std::make_unique<SkinController>();
    otherSkin->Initialize(other.vertexCount, other.positions.data(), other.triangleCount, other.triangleIndices.data(),
                          1);
    auto* second = new AvatarRoot(QStringLiteral("Second"));
    second->mainSkinController = otherSkin.get();
    second->AddController(otherSkin.get());
    avatar.GetAvatarNode()->AddChild(second);
    second->AddLinearAvatarTape(WorkingTape(*otherSkin, {vec3(-40.f, 30.f, 0.f), vec3(40.f, 30.f, 0.f)}));
    const std::vector<const IMeasurePath*> all = IAvatarTapes::Collect();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2], static_cast<const IMeasurePath*>(second->avatarTapes.front()));
    EXPECT_EQ(Services::Get<IAvatarTapes>()->GetMainBody(), otherSkin.get());
}

// A line pinned to a tape: the solver gets the tape's path on the body and the line's vertices, and
// a step puts those vertices on the tape (5 off the piece's plane); the same line whose tape changed
// since it was pinned holds nothing and falls in its plane.
TEST_F(TapedAvatar, CutLinesLieOnTheMainSkinOfTheProgramsAvatar)
{
    const auto at = [this](const vec3& x) {
        auto* point = new CutLinePoint;
        const MeshPointOnTriangle on = SurfaceMeshes::PointAt(*skin, x);
        point->Set(on.triangle, on.weights[0], on.weights[1], on.weights[2]);
        return point;
    };
    CutLine line;
    ASSERT_TRUE(line.AddPoint(at(vec3(-80.f, 0.f, -5.f))));
    ASSERT_TRUE(line.AddPoint(at(vec3(80.f, 0.f, 5.f))));
    // The way across the floor crosses the sides between its triangles.
    ASSERT_GT(line.points.size(), 2u);
    for (const CutLinePoint* point : line.points)
        EXPECT_NEAR(point->GetPosition(*skin).y, 0.f, 1e-4f);
    EXPECT_EQ(line.FindNearestPoint(vec3(85.f, 0.f, 5.f), true), static_cast<int>(line.points.size()) - 1);
    EXPECT_TRUE(line.Retrace());

    // Without an avatar body nothing is traced.
    root->mainSkinController = nullptr;
    CutLinePoint* lone = at(vec3(0.f, 0.f, 0.f));
    EXPECT_FALSE(line.AddPoint(lone));
    delete lone;
    root->mainSkinController = skin.get();
}

TEST_F(TapedAvatar, ALinePinnedToATapeIsHeldOnTheTape)
{
    AddTape(5.f, -80.f, 80.f);
    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    ASSERT_EQ(tapes.size(), 1u);
    const IMeasurePath& tape = *tapes.front();
    const auto run = [&](qint32 recordedPointCount, bool pinned) {
        SCOPED_TRACE(pinned ? "pinned" : "tape changed");
        PieceOverFloor cloth(PieceOverFloor::Upright);
        Line& bottom = *cloth.piece->m_LineList[0];
        bottom.m_AvatarTapeIndex = 0;
        bottom.m_AvatarTapePointCount = recordedPointCount;
        EXPECT_EQ(bottom.IsPinnedToAvatarTape(), pinned);

        ClothController& controller = cloth.Build(*skin);
        controller.SetUpSimulation();
        EXPECT_TRUE(controller.IsSolverReady());
        ASSERT_EQ(controller.elements.surfacePaths.size(), 1u);
        std::vector<SurfacePathPoint> expected;
        tape.GetBodyPoints(expected);
        ASSERT_EQ(controller.elements.surfacePaths[0].size(), expected.size());
        for (std::size_t p = 0; p < expected.size(); ++p) {
            EXPECT_EQ(controller.elements.surfacePaths[0][p].triangle, expected[p].triangle);
            EXPECT_EQ(controller.elements.surfacePaths[0][p].collider, 0u) << "the floor is the only body";
        }
        EXPECT_EQ(controller.elements.linePinPairs.size(), pinned ? bottom.m_MeshPointIndexes.size() : 0u);

        cloth.Step(1);
        for (const quint32 vertex : bottom.m_MeshPointIndexes) {
            SCOPED_TRACE(vertex);
            const vec3 at = cloth.SolverPosition(vertex);
            if (pinned) {
                EXPECT_NEAR(at.z, 5.f, 1e-2f) << "on the tape's line";
                EXPECT_LT(at.y, 5.f) << "down on the floor";
                EXPECT_NEAR(at.x, -20.f + 10.f * static_cast<float>(vertex), 1.f) << "along the tape, where it was";
            } else {
                EXPECT_NEAR(at.z, 0.f, 1e-2f) << "in the piece's plane";
            }
        }
    };
    run(tape.CountDistinctPoints(), true);
    run(tape.CountDistinctPoints() + 1, false);
}

// A tack held on a tape: its spring ends on the tape's path at the tack's segment, and stepping pulls
// the tacked cloth point towards that point of the tape, far nearer than where the same cloth falls
// with a tack whose tape changed since (which holds nothing).
TEST_F(TapedAvatar, ATackOnATapePullsTheClothToThePointOnTheTape)
{
    AddTape(0.f, -80.f, 80.f);
    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    ASSERT_EQ(tapes.size(), 1u);
    const IMeasurePath& tape = *tapes.front();
    const vec3 target = tape.GetPathPoint(0, 0.5f);
    const auto run = [&](qint32 recordedPointCount, bool expectSpring) {
        PieceOverFloor cloth(PieceOverFloor::Flat);
        TackOnAvatar tack;
        SolidParametricPoint onTape;
        onTape.onAvatar = true;
        onTape.measureIndex = 0;
        onTape.measurePointCount = recordedPointCount;
        onTape.segmentIndex = 0;
        onTape.segmentFraction = 0.5f;
        ParametricPoint onCloth;
        onCloth.pattern = cloth.piece.get();
        onCloth.triangleIndex = 0; // the triangle of vertices 0, 1 and 6
        onCloth.weights = vec3(1.f, 0.f, 0.f);
        tack.avatarEnds.push_back(onTape);
        tack.patternEnds.push_back(onCloth);
        tack.threadLength = 0.f;

        ClothController& controller = cloth.Build(*skin);
        controller.bastings.push_back(&tack);
        controller.SetUpSimulation();
        EXPECT_EQ(controller.elements.surfacePaths.size(), 1u);
        EXPECT_EQ(controller.elements.solidTackSprings.size(), expectSpring ? 1u : 0u);
        if (expectSpring && controller.elements.solidTackSprings.size() == 1u) {
            const SolidTackEnd& end = controller.elements.solidTackSprings[0].solidEnd;
            EXPECT_TRUE(end.onPath);
            EXPECT_EQ(end.path, 0u);
            EXPECT_EQ(end.collider, 0u);
            EXPECT_EQ(end.pathEntry, 0u);
            EXPECT_EQ(end.pathFraction, 0.5f);
        }
        cloth.Step(10);
        const float distance = Length(cloth.SolverPosition(0) - target);
        controller.bastings.clear();
        return distance;
    };
    const float start = Length(vec3(-20.f, 200.f, -20.f) - target);
    const float tacked = run(tape.CountDistinctPoints(), true);
    const float loose = run(tape.CountDistinctPoints() + 1, false);
    EXPECT_LT(tacked, 0.5f * start) << "from " << start << " to " << tacked;
    EXPECT_LT(tacked, 0.5f * loose) << "tacked " << tacked << ", falling freely " << loose;
}

// A tack whose segment lies at or beyond its tape's last point, or whose place along the segment is
// no number (a damaged or hand-made garment file: the file keeps the segment and the place, the tape
// only its point count), has no point to hold the cloth at: the cloth falls as with no tack, and is
// neither pulled to the scene's origin nor lost to numbers that are none.
TEST_F(TapedAvatar, ATackOnASegmentBeyondItsTapeHoldsNothing)
{
    AddTape(0.f, -80.f, 80.f);
    const std::vector<const IMeasurePath*> tapes = IAvatarTapes::Collect();
    ASSERT_EQ(tapes.size(), 1u);
    const int points = tapes.front()->CountDistinctPoints();
    ASSERT_GE(points, 3);
    // Where the tacked cloth corner is after ten steps, with the tack at the given place.
    const auto run = [&](qint32 segment, float fraction, bool withTack) {
        PieceOverFloor cloth(PieceOverFloor::Flat);
        TackOnAvatar tack;
        SolidParametricPoint onTape;
        onTape.onAvatar = true;
        onTape.measureIndex = 0;
        onTape.measurePointCount = points;
        onTape.segmentIndex = segment;
        onTape.segmentFraction = fraction;
        ParametricPoint onCloth;
        onCloth.pattern = cloth.piece.get();
        onCloth.triangleIndex = 0;
        onCloth.weights = vec3(1.f, 0.f, 0.f);
        tack.avatarEnds.push_back(onTape);
        tack.patternEnds.push_back(onCloth);
        tack.threadLength = 0.f;
        ClothController& controller = cloth.Build(*skin);
        if (withTack)
            controller.bastings.push_back(&tack);
        controller.SetUpSimulation();
        cloth.Step(10);
        const vec3 at = cloth.SolverPosition(0);
        controller.bastings.clear();
        return at;
    };
    const vec3 untacked = run(0, 0.5f, false);
    const struct
    {
        qint32 segment;
        float fraction;
    } places[] = {{points - 1, 0.5f}, {points + 40, 0.5f}, {0, std::nanf("")}};
    for (const auto& place : places) {
        SCOPED_TRACE(testing::Message() << "segment " << place.segment << ", fraction " << place.fraction);
        const vec3 at = run(place.segment, place.fraction, true);
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        EXPECT_LT(Length(at - untacked), 1.f) << "at (" << at.x << ", " << at.y << ", " << at.z << "), untacked ("
                                              << untacked.x << ", " << untacked.y << ", " << untacked.z << ")";
    }
}

// The same for a tack held on a triangle of the body whose weights on it are no numbers.
TEST_F(TapedAvatar, ABodyTackWhosePlaceIsNoNumberHoldsNothing)
{
    const auto run = [&](float weight, bool withTack) {
        PieceOverFloor cloth(PieceOverFloor::Flat);
        TackOnAvatar tack;
        SolidParametricPoint onBody;
        onBody.meshIndex = 0;
        onBody.meshTriangleCount = static_cast<qint32>(skin->triangleCount);
        onBody.meshVertexCount = static_cast<qint32>(skin->vertexCount);
        onBody.triangleIndex = 0;
        onBody.weights = vec3(weight, 0.5f, 0.5f);
        ParametricPoint onCloth;
        onCloth.pattern = cloth.piece.get();
        onCloth.triangleIndex = 0;
        onCloth.weights = vec3(1.f, 0.f, 0.f);
        tack.avatarEnds.push_back(onBody);
        tack.patternEnds.push_back(onCloth);
        tack.threadLength = 0.f;
        ClothController& controller = cloth.Build(*skin);
        if (withTack)
            controller.bastings.push_back(&tack);
        controller.SetUpSimulation();
        EXPECT_EQ(controller.elements.solidTackSprings.size(), withTack ? 1u : 0u);
        cloth.Step(10);
        const vec3 at = cloth.SolverPosition(0);
        controller.bastings.clear();
        return at;
    };
    const vec3 untacked = run(0.f, false);
    const vec3 at = run(std::nanf(""), true);
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_LT(Length(at - untacked), 1.f) << "at (" << at.x << ", " << at.y << ", " << at.z << "), untacked ("
                                          << untacked.x << ", " << untacked.y << ", " << untacked.z << ")";
}
