#pragma once

#include "engine/quad/MeshQuad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace quad_test {

using Velira::kQuadNone;
using Velira::MeshQuad;
using Velira::vec2;

// A remesher holding the given faces (three corners for a triangle, four for a quad,
// counter-clockwise) with their edges linked as the remesher keeps them: each edge's faces in
// ascending order, every edge with one face a boundary edge, and the vertex sets filled. The
// reference length is 1 unless given.
inline MeshQuad MakeMesh(const std::vector<vec2>& points, const std::vector<std::vector<std::uint32_t>>& faceCorners,
                         float referenceLength = 1.f)
{
    MeshQuad m;
    for (const vec2& p : points) {
        Velira::QuadVertex vertex;
        vertex.pos[0] = p.x;
        vertex.pos[1] = p.y;
        m.AddVertex(vertex);
    }
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> byEnds;
    for (std::uint32_t fi = 0; fi < faceCorners.size(); ++fi) {
        const std::vector<std::uint32_t>& c = faceCorners[fi];
        Velira::QuadFace face;
        const auto n = static_cast<std::uint32_t>(c.size());
        for (std::uint32_t k = 0; k < n; ++k) {
            face.v[k] = c[k];
            m.vertices[c[k]].AddFace(fi);
            std::uint32_t a = c[k];
            std::uint32_t b = c[(k + 1) % n];
            if (a > b)
                std::swap(a, b);
            auto [it, added] = byEnds.try_emplace({a, b}, static_cast<std::uint32_t>(m.edges.size()));
            if (added) {
                Velira::QuadEdge edge;
                edge.v[0] = a;
                edge.v[1] = b;
                m.edges.push_back(edge);
                m.vertices[a].AddEdge(it->second);
                m.vertices[b].AddEdge(it->second);
            }
            Velira::QuadEdge& edge = m.edges[it->second];
            if (edge.f[0] == kQuadNone)
                edge.f[0] = fi;
            else
                edge.f[1] = fi;
            face.e[k] = it->second;
        }
        m.AddFace(face);
    }
    for (Velira::QuadEdge& edge : m.edges)
        edge.boundary = edge.f[1] == kQuadNone;
    m.referenceLength = referenceLength;
    return m;
}

// The edge joining a and b; fails the test when there is none.
inline std::uint32_t EdgeOf(MeshQuad& m, std::uint32_t a, std::uint32_t b)
{
    const std::uint32_t e = m.FindEdgeUnchecked(a, b);
    EXPECT_NE(e, kQuadNone) << "no edge " << a << "-" << b;
    return e;
}

// The links the remesher keeps: every live face is counter-clockwise, its side i joins its
// corners i and i + 1 and lists the face; every vertex's sets hold exactly the live faces and edges
// that use it.
inline void ExpectLinked(MeshQuad& m)
{
    std::vector<std::set<std::uint32_t>> faceSets(m.vertices.size()), edgeSets(m.vertices.size());
    for (std::uint32_t fi = 0; fi < m.faces.size(); ++fi) {
        const Velira::QuadFace& face = m.faces[fi];
        if (!face.alive)
            continue;
        const std::uint32_t n = face.IsQuad() ? 4 : 3;
        ASSERT_TRUE(face.IsQuad() || face.IsTriangle()) << "face " << fi;
        float twiceArea = 0.f;
        for (std::uint32_t k = 0; k < n; ++k) {
            const std::uint32_t a = face.v[k], b = face.v[(k + 1) % n];
            ASSERT_TRUE(m.vertices[a].alive) << "face " << fi << " corner " << k;
            faceSets[a].insert(fi);
            const Velira::QuadEdge& side = m.edges[face.e[k]];
            EXPECT_TRUE(side.alive) << "face " << fi << " side " << k;
            EXPECT_EQ(side.OtherVertex(a), b) << "face " << fi << " side " << k;
            EXPECT_TRUE(side.f[0] == fi || side.f[1] == fi) << "face " << fi << " side " << k;
            twiceArea += m.vertices[a].pos[0] * m.vertices[b].pos[1] - m.vertices[b].pos[0] * m.vertices[a].pos[1];
        }
        EXPECT_GT(twiceArea, 0.f) << "face " << fi << " is not counter-clockwise";
    }
    for (std::uint32_t e = 0; e < m.edges.size(); ++e) {
        const Velira::QuadEdge& edge = m.edges[e];
        if (!edge.alive)
            continue;
        EXPECT_LT(edge.v[0], edge.v[1]) << "edge " << e;
        EXPECT_LT(edge.f[0], edge.f[1]) << "edge " << e;
        edgeSets[edge.v[0]].insert(e);
        edgeSets[edge.v[1]].insert(e);
    }
    for (std::uint32_t v = 0; v < m.vertices.size(); ++v) {
        if (!m.vertices[v].alive)
            continue;
        EXPECT_EQ(m.vertices[v].faces, faceSets[v]) << "vertex " << v;
        EXPECT_EQ(m.vertices[v].edges, edgeSets[v]) << "vertex " << v;
    }
}

// Puts every boundary edge on the front at level 0 without classifying it.
inline void BoundaryToFront(MeshQuad& m)
{
    for (std::uint32_t e = 0; e < m.edges.size(); ++e) {
        if (m.edges[e].boundary)
            m.SetFrontLevel(e, 0);
    }
}

// Center vertex 0 at the origin, vertices 1..n on the unit circle counter-clockwise from (1, 0),
// and the n triangles (0, k, k + 1).
inline MeshQuad MakeFan(std::uint32_t n)
{
    std::vector<vec2> points{vec2(0.f, 0.f)};
    std::vector<std::vector<std::uint32_t>> faces;
    for (std::uint32_t k = 0; k < n; ++k) {
        const double a = 2.0 * 3.14159265358979 * k / n;
        points.emplace_back(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)));
        faces.push_back({0, k + 1, (k + 1) % n + 1});
    }
    return MakeMesh(points, faces);
}

// Vertex 0 at the origin with the unit-square quad (0, 1, 2, 3) and the triangles (0, 3, 4),
// (0, 4, 5), (0, 5, 1) around it: 4 = (-1, 0), 5 = (0, -1).
inline MeshQuad MakeQuadAndTriangles()
{
    return MakeMesh({vec2(0.f, 0.f), vec2(1.f, 0.f), vec2(1.f, 1.f), vec2(0.f, 1.f), vec2(-1.f, 0.f), vec2(0.f, -1.f)},
                    {{0, 1, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 1}});
}

} // namespace quad_test
