#pragma once

#include "engine/material/Fabric.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/UBPOnSegment.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/IPatternItems.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace PieceTest {

// Stands in for the element library: a fabric list with a current fabric, and the shapes handed to
// it. Registered for its lifetime.
class TestLibrary : public Velira::IPatternLibrary
{
public:
    TestLibrary() { Register(this); }
    ~TestLibrary() override { Register(nullptr); }

    Velira::Fabric* GetCurrentFabric() const override { return current; }
    int IndexOfFabric(const Velira::Fabric* fabric) const override
    {
        const auto it = std::find(fabrics.begin(), fabrics.end(), fabric);
        return it == fabrics.end() ? -1 : static_cast<int>(it - fabrics.begin());
    }
    void AddFabricShape(Velira::FabricShape2D* shape) override { shapes.push_back(shape); }

    std::vector<Velira::Fabric*> fabrics;
    Velira::Fabric* current = nullptr;
    std::vector<Velira::FabricShape2D*> shapes;
};

// Stands in for the cloth controller: whether its solver mesh is built, and what was pushed.
class TestClothLink : public Velira::IPatternClothLink
{
public:
    TestClothLink() { Register(this); }
    ~TestClothLink() override { Register(nullptr); }

    bool HasSolverMesh() const override { return solverBuilt; }
    void PushPhysicalProperties(Velira::Pattern& pattern) override { physicalPushes.push_back(&pattern); }
    void PushPatternPositions(Velira::Pattern& pattern) override { positionPushes.push_back(&pattern); }

    bool solverBuilt = false;
    std::vector<Velira::Pattern*> physicalPushes;
    std::vector<Velira::Pattern*> positionPushes;
};

// A host whose particle distance and avatar centre the test chooses.
class TestHost : public Velira::IPatternHost
{
public:
    TestHost() { Register(this); }
    ~TestHost() override { Register(nullptr); }

    int GetApplicationMode() const override { return mode; }
    float GetParticleDistance() const override { return particleDistance; }
    Velira::vec3 GetAvatarCentre() const override { return avatarCentre; }

    int mode = 1;
    float particleDistance = 20.f;
    Velira::vec3 avatarCentre;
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
