#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/pattern/line/Line.h"

#include <vector>

namespace PatternTest {

// A line whose samples are given directly (a polyline standing for a curve of the kind), with its
// arc-length parameters.
struct Polyline
{
    explicit Polyline(const std::vector<Velira::vec2>& samples, Velira::LineKind kind = Velira::LineKind::CubicCurve)
        : start(samples.front(), false), end(samples.back(), false)
    {
        line.InitBetween(&start, &end, static_cast<qint32>(kind), Velira::ElementGID());
        line.m_Samples = samples;
        line.UpdateSampleParameters(Velira::Matrix3::Identity());
    }
    Velira::Point start;
    Velira::Point end;
    Velira::Line line;
};

} // namespace PatternTest

#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"

#include "PatternTestSupport.h"

namespace PatternTest {

// A 10 x 10 square pattern piece whose outline (four lines, 40 mm) and an internal shape of the
// same square carry mesh strips of three points each: line i runs through mesh vertices 2i,
// 2i + 1 and 2i + 2 (the last back to 0), at the corners and edge midpoints, with parameters and
// arc fractions 0, 0.5, 1. The flat and the cloth positions are the same (z = 0).
struct MeshedSquare
{
    MeshedSquare()
    {
        using namespace Velira;
        const std::vector<vec2> corners = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        BuildStraightOutline(pattern, corners, true);
        BuildStraightOutline(internal, corners, true);
        internal.m_Pattern = &pattern;
        for (std::size_t i = 0; i < 4; ++i) {
            const vec2 corner = corners[i];
            const vec2 next = corners[(i + 1) % 4];
            pattern.positions.push_back(corner);
            pattern.positions.push_back(0.5f * (corner + next));
        }
        pattern.vertexCount = 8;
        for (const vec2& p : pattern.positions) {
            pattern.positions3D.insert(pattern.positions3D.end(), {p.x, p.y, 0.f});
        }
        for (Shape2D* shape : {static_cast<Shape2D*>(&pattern), &internal}) {
            for (std::size_t i = 0; i < 4; ++i) {
                Line* line = shape->m_LineList[i];
                line->m_MeshPointIndexes = {static_cast<quint32>(2 * i), static_cast<quint32>(2 * i + 1),
                                            static_cast<quint32>((2 * i + 2) % 8)};
                line->m_MeshPointParameters = {0.f, 0.5f, 1.f};
                line->m_MeshPointArcFractions = {0.f, 0.5f, 1.f};
            }
        }
    }
    Velira::Pattern pattern;
    Velira::Shape2D internal;
};

} // namespace PatternTest
