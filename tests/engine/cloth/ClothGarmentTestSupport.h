#pragma once

// Garments built in code for the cloth controller's tests: rectangular pieces meshed as regular
// grids, with their outline lines' mesh points, and seams between their sides.

#include "../pattern/PatternTestSupport.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/material/Fabric.h"
#include "engine/material/MatMeshMaterials.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"

#include "support/CurrentCloth.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QtGlobal>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ClothGarmentTest {

using namespace Velira;

// Places vertex (column, row) of a grid piece in 3D.
using Placement = std::function<vec3(int column, int row)>;

// A w x h rectangle at origin (global 2D coordinates) meshed as a grid of columns x rows vertices,
// vertex r * columns + c at (c, r); every grid cell is two counter-clockwise triangles. Its four
// outline lines (bottom, right, top, left, running anticlockwise) list their mesh points with every
// segment along the line. Without a placement the piece lies flat at z = 0 on its 2D layout.
inline std::unique_ptr<Pattern> GridPiece(int columns, int rows, float w, float h, const vec2& origin = {},
                                          const Placement& placement = {})
{
    auto piece = std::make_unique<Pattern>(
        std::vector<vec2>{origin, origin + vec2(w, 0), origin + vec2(w, h), origin + vec2(0, h)});
    auto at = [&](int c, int r) { return static_cast<quint32>(r * columns + c); };
    piece->vertexCount = static_cast<quint32>(columns * rows);
    piece->positions.clear();
    piece->positions3D.clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const vec2 p = origin + vec2(w * static_cast<float>(c) / static_cast<float>(columns - 1),
                                         h * static_cast<float>(r) / static_cast<float>(rows - 1));
            piece->positions.push_back(p);
            const vec3 q = placement ? placement(c, r) : vec3(p.x, p.y, 0.f);
            piece->positions3D.insert(piece->positions3D.end(), {q.x, q.y, q.z});
        }
    }
    piece->triangles.clear();
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c)
            piece->triangles.insert(piece->triangles.end(), {at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r),
                                                             at(c + 1, r + 1), at(c, r + 1)});
    }
    piece->triangleCount = static_cast<quint32>(piece->triangles.size() / 3);
    std::vector<std::vector<quint32>> sides(4);
    for (int c = 0; c < columns; ++c)
        sides[0].push_back(at(c, 0));
    for (int r = 0; r < rows; ++r)
        sides[1].push_back(at(columns - 1, r));
    for (int c = columns - 1; c >= 0; --c)
        sides[2].push_back(at(c, rows - 1));
    for (int r = rows - 1; r >= 0; --r)
        sides[3].push_back(at(0, r));
    for (std::size_t k = 0; k < 4 && k < piece->m_LineList.size(); ++k) {
        piece->m_LineList[k]->m_MeshPointIndexes = sides[k];
        piece->m_LineList[k]->m_MeshPointFlags.assign(sides[k].size(), true);
    }
    return piece;
}

// The mesh points of outline line `side` (0 bottom, 1 right, 2 top, 3 left), optionally reversed.
inline std::vector<qint32> SidePoints(const Pattern& piece, int side, bool reversed)
{
    const std::vector<quint32>& points = piece.m_LineList[static_cast<std::size_t>(side)]->m_MeshPointIndexes;
    std::vector<qint32> out(points.begin(), points.end());
    if (reversed)
        std::reverse(out.begin(), out.end());
    return out;
}

// A seam between the mesh points a of shape sa and b of shape sb (point j sewn to point j).
inline std::unique_ptr<SeamLinePair> Seam(Shape2D& sa, std::vector<qint32> a, Shape2D& sb, std::vector<qint32> b)
{
    auto pair = std::make_unique<SeamLinePair>();
    pair->first.shape = &sa;
    pair->first.meshPointIndexes = std::move(a);
    pair->second.shape = &sb;
    pair->second.meshPointIndexes = std::move(b);
    return pair;
}

// An internal shape of the piece through the given grid vertices, one straight line per run of
// mesh points (a closed shape ends where it began); the test keeps it.
inline std::unique_ptr<Shape2D> InternalShape(Pattern& piece, const std::vector<std::vector<quint32>>& runs, bool hole)
{
    auto shape = std::make_unique<Shape2D>();
    shape->type = ElementType::InternalShape;
    shape->m_IsHole = hole;
    std::vector<vec2> corners;
    for (const std::vector<quint32>& run : runs)
        corners.push_back(piece.positions[run.front()]);
    const bool closed = runs.back().back() == runs.front().front();
    if (!closed)
        corners.push_back(piece.positions[runs.back().back()]);
    PatternTest::BuildStraightOutline(*shape, corners, closed);
    for (std::size_t l = 0; l < runs.size(); ++l) {
        shape->m_LineList[l]->m_MeshPointIndexes = runs[l];
        shape->m_LineList[l]->m_MeshPointFlags.assign(runs[l].size(), true);
    }
    piece.InternalShapes.push_back(shape.get());
    return shape;
}

// The 3D position of a piece's vertex.
inline vec3 PositionOf(const Pattern& piece, qint32 vertex)
{
    const auto v = static_cast<std::size_t>(vertex);
    return {piece.positions3D[3 * v], piece.positions3D[3 * v + 1], piece.positions3D[3 * v + 2]};
}

// What the cloth of the pieces is like after a step: its longest edge against the same edge in 2D,
// whether every position is a number, and how far the farthest lies from the origin.
struct ClothFit
{
    float worstStretch = 0.f;
    bool finite = true;
    float farthest = 0.f;
};

inline ClothFit FitOf(const std::vector<std::unique_ptr<Pattern>>& pieces)
{
    ClothFit shape;
    for (const auto& piece : pieces) {
        for (qint32 v = 0; v < static_cast<qint32>(piece->positions.size()); ++v) {
            const vec3 p = PositionOf(*piece, v);
            shape.finite = shape.finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
            shape.farthest = std::max(shape.farthest, Length(p));
        }
        for (std::size_t t = 0; t + 2 < piece->triangles.size(); t += 3) {
            for (std::size_t k = 0; k < 3; ++k) {
                const auto a = static_cast<qint32>(piece->triangles[t + k]);
                const auto b = static_cast<qint32>(piece->triangles[t + (k + 1) % 3]);
                const float flat = Length(piece->positions[static_cast<std::size_t>(a)] -
                                          piece->positions[static_cast<std::size_t>(b)]);
                if (flat > 1e-3f)
                    shape.worstStretch =
                        std::max(shape.worstStretch, Length(PositionOf(*piece, a) - PositionOf(*piece, b)) / flat);
            }
        }
    }
    return shape;
}

// A garment of pieces and seams that the test owns, the 2D editor that shows them and the
// controller over them, registered as the scene's. The controller is destroyed first: it gives its
// references back. A failed consistency check of the controller fails the test.
struct Garment
{
    Garment() = default;
    Garment(const Garment&) = delete;
    Garment& operator=(const Garment&) = delete;
    ~Garment()
    {
        current.Set(nullptr);
        controller.reset();
        for (const auto& box : boxes.shown)
            ADD_FAILURE() << "message " << box.request.code.toStdString() << " " << box.request.log.toStdString();
    }

    // Every piece is made of the garment's one fabric.
    Pattern& Add(std::unique_ptr<Pattern> piece)
    {
        piece->SetFabric(&fabric);
        pieces.push_back(std::move(piece));
        return *pieces.back();
    }
    SeamLinePair& Sew(std::unique_ptr<SeamLinePair> pair)
    {
        seams.push_back(std::move(pair));
        return *seams.back();
    }
    // The controller over every piece and seam added so far; switched on unless told otherwise (a
    // new controller does not simulate until switched on).
    ClothController& Build(const std::vector<Mesh*>& bodies = {}, bool switchedOn = true)
    {
        ClothItems items;
        for (auto& piece : pieces)
            items.patterns.push_back(piece.get());
        for (auto& seam : seams)
            items.seamLinePairs.push_back(seam.get());
        items.buttonArbiters = fastenedPairs;
        controller = std::make_unique<ClothController>(items, bodies, ClothControllerDisplayState());
        current.Set(controller.get());
        if (switchedOn)
            controller->SetSimulating(true);
        return *controller;
    }

    // The pieces' render meshes take their materials through the library, as the program wires it.
    ScopedService<IMatMeshMaterials> materials{&MatMeshMaterials::Instance()};
    // The controller is the scene's while the garment has one.
    VeliraTest::ScopedCurrentCloth current;
    VeliraTest::RecordingMessageBoxService boxes;
    PatternTest::RegisteredEditor editor{1.f};
    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> pieces;
    std::vector<std::unique_ptr<SeamLinePair>> seams;
    // Fastened pairs the garment hands to the controller, as the 2D editor does; not owned.
    std::vector<ButtonArbiter*> fastenedPairs;
    std::unique_ptr<ClothController> controller;
};

// A tube of two halves around the waist of the shared body: 23 x 6 vertices each, 20 mm apart,
// radius 140 about the vertical axis through (0, ., 40), from y = 180 to 280, clear of the torso and
// inside the arms. The front's right side is sewn to the back's left side, the back's right side to
// the front's left side. The garment is anything that adds pieces and seams as Garment does.
struct WaistTube
{
    static constexpr int columns = 23;
    static constexpr int rows = 6;

    template <typename AnyGarment>
    explicit WaistTube(AnyGarment& garment)
    {
        const float pi = 3.14159265f, radius = 140.f;
        const float width = pi * radius, height = 100.f;
        Pattern* halves[2] = {};
        for (int half = 0; half < 2; ++half) {
            halves[half] = &garment.Add(GridPiece(
                columns, rows, width, height, {(width + 50.f) * static_cast<float>(half), 0.f}, [&](int c, int r) {
                    const float angle = pi * (static_cast<float>(half) + static_cast<float>(c) / (columns - 1));
                    return vec3(radius * std::cos(angle), 180.f + height * r / (rows - 1),
                                40.f + radius * std::sin(angle));
                }));
        }
        front = halves[0];
        back = halves[1];
        garment.Sew(Seam(*front, SidePoints(*front, 1, false), *back, SidePoints(*back, 3, true)));
        garment.Sew(Seam(*back, SidePoints(*back, 1, false), *front, SidePoints(*front, 3, true)));
    }

    Pattern* front = nullptr;
    Pattern* back = nullptr;
};

// Two 40 x 40 pieces, 5 x 5 vertices, hung upright 500 above the origin; B stands `gap` to the right
// of A, and A's right side is sewn to B's left side. With fold, A has a fold line down its middle
// column (vertices 2, 7, 12, 17, 22) that folds it to 90 degrees.
struct SewnPanels
{
    SewnPanels(float gap, bool fold)
    {
        const auto upright = [](float x0) {
            return [x0](int c, int r) { return vec3(x0 + 10.f * c, 500.f + 10.f * r, 0.f); };
        };
        a = &garment.Add(GridPiece(5, 5, 40.f, 40.f, {}, upright(0.f)));
        b = &garment.Add(GridPiece(5, 5, 40.f, 40.f, {40.f + gap, 0.f}, upright(40.f + gap)));
        seam = &garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true)));
        if (fold) {
            foldLine = InternalShape(*a, {{2, 7, 12, 17, 22}}, false);
            foldLine->m_FoldValue = SeamLinePair::FoldValueFromAngle(90);
        }
    }
    ~SewnPanels()
    {
        if (foldLine)
            a->InternalShapes.clear();
    }
    // The angle between A's two halves at the fold line (180 flat), degrees.
    float FoldOpening() const
    {
        const vec3 toLeft = PositionOf(*a, 10) - PositionOf(*a, 12);
        const vec3 toRight = PositionOf(*a, 14) - PositionOf(*a, 12);
        return std::acos(Dot(toLeft, toRight) / (Length(toLeft) * Length(toRight))) * 180.f / 3.14159265f;
    }
    // The largest distance between sewn points.
    float SeamGap() const
    {
        float gap = 0.f;
        const std::vector<qint32> sideA = SidePoints(*a, 1, false);
        const std::vector<qint32> sideB = SidePoints(*b, 3, true);
        for (std::size_t j = 0; j < sideA.size(); ++j)
            gap = std::max(gap, Length(PositionOf(*a, sideA[j]) - PositionOf(*b, sideB[j])));
        return gap;
    }

    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    SeamLinePair* seam = nullptr;
    std::unique_ptr<Shape2D> foldLine;
};

// What the 3D view's tick does while the garment settles, with the numbers it uses: 10 folding
// steps when a pattern folds, then 40 draping steps, then the seams are merged (those still open
// too with weldOpen, as the last of the view's settlings in a row does). Each tick reports its
// progress; observe runs after every tick with the tick's counter.
struct SettlingTick
{
    std::string text;
    int percent;
};
inline std::vector<SettlingTick> Settle(ClothController& cloth, const std::function<void(int)>& observe,
                                        bool weldOpen = false)
{
    std::vector<SettlingTick> ticks;
    const auto previous = VLProgressManager::InstallHandler([&ticks](const QString& text, int percent) {
        ticks.push_back({text.toStdString(), percent});
    });
    const SimulationProperties& active = SimulationProperties::GetActive();
    const int n = static_cast<int>(active.numberOfSimulation);
    bool settling = cloth.NeedsSettling();
    for (int c = 0; settling;) {
        bool anyFold = false;
        for (std::size_t p = 0; p < cloth.patterns.size(); ++p)
            anyFold = anyFold || cloth.HasFoldAngle(static_cast<qint32>(p));
        int a = anyFold ? 10 : 0;
        if (c == 0 && cloth.HasUndrapedFoldingPattern())
            cloth.SaveFoldingStates();
        if (c < a) {
            if (!cloth.IsSolverReady())
                cloth.SetUpSimulation();
            cloth.StepSubsteps(StepMode::Folding, n, active.timeStep / static_cast<float>(n), &active.parameters);
            VLProgressManager::SetProgress(QStringLiteral("Folding"), c * 100 / (a + 40));
        } else if (c < a + 40) {
            if (c == a && a != 0)
                cloth.RestoreFoldingStates();
            if (!cloth.IsSolverReady())
                cloth.SetUpSimulation();
            DeforTarvicProperty draping = active.parameters;
            draping.airDamping = 10.f;
            cloth.StepSubsteps(StepMode::Draping, n, 0.01f / static_cast<float>(n), &draping);
            VLProgressManager::SetProgress(QStringLiteral("Draping"), c * 100 / (a + 40));
        } else {
            cloth.ResetSimulation(weldOpen);
            settling = false;
            continue;
        }
        observe(c);
        ++c;
    }
    VLProgressManager::InstallHandler(previous);
    return ticks;
}

} // namespace ClothGarmentTest
