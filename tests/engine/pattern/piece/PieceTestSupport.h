#pragma once

#include "../PatternTestSupport.h"
#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/ISeamLinePairSides.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/UBPOnSegment.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/IPatternItems.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/solver/DeforTarvic.h"
#include "support/SolverSetup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace PieceTest {

// Stands in for the element library: a fabric list with a current fabric, and the shapes handed to
// it. The fabrics it is given with AddFabric are its own. Registered for its lifetime.
class TestLibrary : public Velira::IPatternLibrary
{
public:
    ~TestLibrary() override
    {
        for (Velira::Fabric* fabric : added)
            delete fabric;
    }

    Velira::Fabric* GetCurrentFabric() const override { return current; }
    int IndexOfFabric(const Velira::Fabric* fabric) const override
    {
        const auto it = std::find(fabrics.begin(), fabrics.end(), fabric);
        return it == fabrics.end() ? -1 : static_cast<int>(it - fabrics.begin());
    }
    void AddFabricShape(Velira::FabricShape2D* shape) override { shapes.push_back(shape); }
    void RemoveFabricShape(Velira::FabricShape2D* shape) override
    {
        shapes.erase(std::remove(shapes.begin(), shapes.end(), shape), shapes.end());
    }
    int GetFabricCount() const override { return static_cast<int>(fabrics.size()); }
    Velira::Fabric* GetFabric(int index) const override
    {
        return index >= 0 && static_cast<std::size_t>(index) < fabrics.size() ? fabrics[static_cast<std::size_t>(index)]
                                                                              : nullptr;
    }
    QString MakeNewFabricName() const override { return QStringLiteral("FABRIC_%1").arg(fabrics.size() + 1); }
    void AddFabric(Velira::Fabric* fabric) override
    {
        fabrics.push_back(fabric);
        added.push_back(fabric);
    }
    void UpdateColorwayPrintMaterials() override { ++printMaterialUpdates; }

    std::vector<Velira::Fabric*> fabrics;
    Velira::Fabric* current = nullptr;
    std::vector<Velira::FabricShape2D*> shapes;
    std::vector<Velira::Fabric*> added;
    int printMaterialUpdates = 0;
    Velira::ScopedService<Velira::IPatternLibrary> librarySlot{this};
};

// The element library with one fabric, its current one: every piece made meanwhile wears it and
// has its front material, as pieces do in the program (copying a piece activates the copy).
class TestLibraryWithFabric : public TestLibrary
{
public:
    TestLibraryWithFabric()
    {
        current = new Velira::Fabric;
        AddFabric(current);
    }
};

// Stands in for the cloth controller: its solver (set by the test, not owned), its pattern list
// with the index maps, and what it was asked to do.
class TestClothLink : public Velira::IPatternClothLink
{
public:
    Velira::DeforTarvic* GetSolver() override { return solver; }
    Velira::PatternList* GetPatternList() override { return &patterns; }
    void UpdateSolverMesh() override { ++solverMeshUpdates; }
    void RefreshRenderThickness(Velira::PatternList& list) override { thicknessRefreshes.push_back(list.front()); }
    void UpdatePatternShapes(Velira::PatternList& list) override { shapeUpdates.push_back(list.front()); }
    void UpdateButtonsOnPatterns(Velira::PatternList& list) override { buttonUpdates.push_back(list.front()); }
    void PushPatternPositionsToSolver(qint32 patternIndex, bool releaseConstraints, bool updateCollisionMesh) override
    {
        positionPushes.push_back(patternIndex);
        pushFlags = releaseConstraints && updateCollisionMesh;
    }
    void RefreshRenderTextureCoordinates(Velira::Pattern& pattern) override { textureRefreshes.push_back(&pattern); }

    Velira::DeforTarvic* solver = nullptr;
    Velira::PatternList patterns;
    int solverMeshUpdates = 0;
    std::vector<Velira::Pattern*> thicknessRefreshes;
    std::vector<Velira::Pattern*> shapeUpdates;
    std::vector<Velira::Pattern*> buttonUpdates;
    std::vector<qint32> positionPushes;
    std::vector<Velira::Pattern*> textureRefreshes;
    bool pushFlags = false;
    Velira::ScopedService<Velira::IPatternClothLink> patternClothLinkSlot{this};
};

// A square piece of two triangles (MeshSquare) simulated in a cloth of its own: a solver over a
// strip of six triangles, of which solver triangles 4 and 1 are the piece's triangles 0 and 1
// (the others belong to other pieces), with a registered cloth link whose pattern list holds the
// piece at position 0. With wings the solver has a bending element over every inner edge.
struct SimulatedSquare
{
    explicit SimulatedSquare(bool withWings = false)
    {
        using namespace Velira;
        soup.positions = {{0, 0, 0},  {10, 0, 0},  {20, 0, 0},  {30, 0, 0},
                          {0, 10, 0}, {10, 10, 0}, {20, 10, 0}, {30, 10, 0}};
        soup.indices = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6};
        DeforTarvicSetupInput input;
        if (withWings)
            input.bendingWings = VeliraTest::WingsOverInnerEdges(soup);
        solver = VeliraTest::SetUpSolver(soup, std::move(input));
        link.solver = solver.get();
        link.patterns.push_back(&piece);
        for (qint32 v = 0; v < 4; ++v)
            link.patterns.vertexIndexMap.Set({0, v}, v);
        link.patterns.triangleIndexMap.Set({0, 0}, 4);
        link.patterns.triangleIndexMap.Set({0, 1}, 1);
        fabric.physical.density = 3e-4f;
        fabric.physical.stretchWeft = 1e5f;
        fabric.physical.stretchWarp = 2e5f;
        fabric.physical.shear = 3e4f;
        fabric.physical.bendingWeft = 2000.f;
        fabric.physical.bendingWarp = 3000.f;
        fabric.physical.bucklingRatioWeft = 0.7f;
        fabric.physical.bucklingRatioWarp = 0.6f;
        fabric.physical.internalDamping = 2e-4f;
        fabric.physical.friction = 0.3f;
        fabric.physical.bucklingStiffnessWeft = 0.5f;
        fabric.physical.bucklingStiffnessWarp = 0.4f;
        piece.SetFabric(&fabric);
        PatternTest::MeshSquare(piece);
        // The pattern code only asks whether a controller simulates the piece.
        piece.clothController = reinterpret_cast<Velira::ClothController*>(&link);
    }
    ~SimulatedSquare() { piece.clothController = nullptr; }
    SimulatedSquare(const SimulatedSquare&) = delete;
    SimulatedSquare& operator=(const SimulatedSquare&) = delete;

    const Velira::DeforTarvicTriangle& Record(std::size_t t) const { return solver->elements.triangleRecords[t]; }

    VeliraTest::TriangleSoup soup;
    std::unique_ptr<Velira::DeforTarvic> solver;
    TestClothLink link;
    Velira::Fabric fabric;
    Velira::Pattern piece;
};

// A seam-line pair as the seam module holds it: two seam lines by value and the stitch lines of
// each side. The pattern code sees pairs only through ISeamLinePairSides, as SeamLinePair
// pointers (Pointer()).
struct TestSeamPair
{
    Velira::SeamLinePair* Pointer() { return reinterpret_cast<Velira::SeamLinePair*>(this); }
    static TestSeamPair& Of(Velira::SeamLinePair& pair) { return *reinterpret_cast<TestSeamPair*>(&pair); }

    Velira::SeamLine sides[2];
    std::vector<Velira::ThickParametricLine*> stitches[2];
    bool excluded = false;
};

// A graphic of type 24; a buttonhole is the one that stays above the others.
struct TestGraphic : Velira::FabricShape2D
{
    explicit TestGraphic(bool isButtonHole) : FabricShape2D(true, false, false, false), buttonHole(isButtonHole)
    {
        type = Velira::ElementType::PrintTexture;
    }
    bool StaysAboveGraphics() const override { return buttonHole; }
    bool buttonHole;
};

// Stands in for the seam module's view of its pairs; registered for its lifetime.
class TestSeamPairSides : public Velira::ISeamLinePairSides
{
public:
    Velira::SeamLine* GetSeamLine(Velira::SeamLinePair& pair, int side) override
    {
        return side == 0 || side == 1 ? &TestSeamPair::Of(pair).sides[side] : nullptr;
    }
    void CollectStitchLines(Velira::SeamLinePair& pair, int side,
                            std::vector<Velira::ThickParametricLine*>& lines) override
    {
        const std::vector<Velira::ThickParametricLine*>& own = TestSeamPair::Of(pair).stitches[side];
        lines.insert(lines.end(), own.begin(), own.end());
    }
    void ExcludeFromCloth(Velira::SeamLinePair& pair) override { TestSeamPair::Of(pair).excluded = true; }
    Velira::ScopedService<Velira::ISeamLinePairSides> seamLinePairSidesSlot{this};
};

// A host whose particle distance and avatar centre the test chooses.
class TestHost : public Velira::IPatternHost
{
public:
    int GetApplicationMode() const override { return mode; }
    float GetParticleDistance() const override { return particleDistance; }
    Velira::vec3 GetAvatarCentre() const override { return avatarCentre; }

    int mode = 1;
    float particleDistance = 20.f;
    Velira::vec3 avatarCentre;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

// A shape of the piece: added to its internal shapes (owned by it) and hung under it. The
// coordinates are global.
inline Velira::Shape2D* AddInternalShape(Velira::Pattern& piece, const std::vector<Velira::vec2>& coordinates,
                                         bool closed, bool hole)
{
    using namespace Velira;
    auto* shape = new Shape2D;
    shape->BuildOutline(coordinates, std::vector<qint32>(coordinates.size(), 0), &piece, closed, hole, true);
    piece.InternalShapes.push_back(shape);
    piece.OwnedInternalShapes.push_back(shape);
    piece.OwnedInternalShapes.owning = true;
    piece.AddChild(shape);
    shape->m_LineList.UpdateParameters(shape->GetGlobalMatrix());
    return shape;
}

// Cuts the shape's outline into one segment per line with boundary points about spacing apart
// (the ends shared with the neighbouring segments, and the last end of a closed outline with the
// first), as the 2D editor prepares a piece for meshing. Outline positions of the points and the
// lines' meshed ranges follow the outline's own positions.
inline void AddSegmentsPerLine(Velira::Pattern& piece, Velira::Shape2D& shape, float spacing)
{
    using namespace Velira;
    const Matrix3 global = shape.GetGlobalMatrix();
    shape.m_LineList.UpdateParameters(global);
    const bool closed = shape.m_LineList.IsClosed();
    UBP* first = nullptr;
    UBP* previousEnd = nullptr;
    for (std::size_t i = 0; i < shape.m_LineList.size(); ++i) {
        Line* line = shape.m_LineList[i];
        line->m_SegmentStart = line->m_OutlineStart;
        line->m_SegmentEnd = line->m_OutlineEnd;
        auto* segment = new Segment(line->m_OutlineStart, line->m_OutlineEnd, line, true, &piece, &shape);
        const int gaps = std::max(1, static_cast<int>(std::lround(segment->GetLength() / spacing)));
        segment->pointCount = gaps - 1;
        for (int k = 0; k <= gaps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(gaps);
            UBP* point = nullptr;
            if (k == 0 && previousEnd != nullptr)
                point = previousEnd;
            else if (k == gaps && closed && i + 1 == shape.m_LineList.size())
                point = first;
            else
                point = piece.boundaryPoints.AddPoint(global.TransformPoint(line->GetPointAt(t)), &shape);
            if (first == nullptr)
                first = point;
            UBPOnSegment* entry = segment->points.Append(point);
            entry->position =
                k == gaps ? line->m_OutlineEnd : line->m_OutlineStart + t * (line->m_OutlineEnd - line->m_OutlineStart);
            previousEnd = point;
        }
        shape.m_SegmentList.push_back(segment);
    }
}

// A rectangular piece of w x h mm with its lower left corner at the origin (global coordinates),
// cut into segments for meshing.
inline std::unique_ptr<Velira::Pattern> MakeRectanglePiece(float w, float h, float spacing)
{
    auto piece = std::make_unique<Velira::Pattern>(std::vector<Velira::vec2>{{0, 0}, {w, 0}, {w, h}, {0, h}});
    piece->MeshResolution = spacing;
    AddSegmentsPerLine(*piece, *piece, spacing);
    return piece;
}

// The 3D position of a vertex.
inline Velira::vec3 Position3DOf(const Velira::Pattern& piece, std::size_t vertex)
{
    return {piece.positions3D[3 * vertex], piece.positions3D[3 * vertex + 1], piece.positions3D[3 * vertex + 2]};
}

// Twice the signed area of a 2D triangle of the mesh.
inline float DoubleArea(const Velira::Pattern& piece, std::size_t t)
{
    const Velira::vec2& a = piece.positions[piece.triangles[3 * t]];
    const Velira::vec2& b = piece.positions[piece.triangles[3 * t + 1]];
    const Velira::vec2& c = piece.positions[piece.triangles[3 * t + 2]];
    return Velira::Cross(b - a, c - a);
}

} // namespace PieceTest
