#pragma once

#include "engine/core/Assert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Velira {

// Index value meaning "no vertex, edge or face" throughout the quad remesher.
inline constexpr std::uint32_t kQuadNone = 10000000u;

struct QuadVertex
{
    float& operator[](int k)
    {
        vlAssert(k == 0 || k == 1, __FILE__, __LINE__);
        return pos[k == 1 ? 1 : 0];
    }
    float operator[](int k) const
    {
        vlAssert(k == 0 || k == 1, __FILE__, __LINE__);
        return pos[k == 1 ? 1 : 0];
    }
    void AddFace(std::uint32_t face)
    {
        if (vlAssert(face != kQuadNone, __FILE__, __LINE__))
            faces.insert(face);
    }

    float pos[2] = {0.f, 0.f};
    std::set<std::uint32_t> faces; // faces that use the vertex
    std::set<std::uint32_t> edges; // edges that end at the vertex
    bool alive = true;
};

struct QuadEdge
{
    std::uint32_t v[2] = {kQuadNone, kQuadNone}; // v[0] < v[1]
    std::uint32_t f[2] = {kQuadNone, kQuadNone}; // faces on either side, ascending; f[1] none on a boundary
    bool boundary = false;                       // outline edge or constrained segment
    bool alive = true;
};

// A face is counter-clockwise; side i joins corner i and corner (i + 1) mod n. A triangle has v[3] none.
struct QuadFace
{
    std::uint32_t GetVertex(int k) const
    {
        if (!vlAssert(k >= 0 && k <= 3, __FILE__, __LINE__))
            return kQuadNone;
        return v[k];
    }
    std::uint32_t GetEdge(int k) const
    {
        if (!vlAssert(k >= 0 && k <= 3, __FILE__, __LINE__))
            return kQuadNone;
        return e[k];
    }
    bool IsTriangle() const
    {
        return alive && v[0] != kQuadNone && v[1] != kQuadNone && v[2] != kQuadNone && v[3] == kQuadNone;
    }
    bool IsQuad() const
    {
        return alive && v[0] != kQuadNone && v[1] != kQuadNone && v[2] != kQuadNone && v[3] != kQuadNone;
    }

    std::uint32_t v[4] = {kQuadNone, kQuadNone, kQuadNone, kQuadNone};
    std::uint32_t e[4] = {kQuadNone, kQuadNone, kQuadNone, kQuadNone};
    bool alive = true;   // the face is valid
    bool closed = false; // a triangle accepted as final by the remesher
};

// Container of the quad remesher: the pattern mesh hands it a constrained triangulation, runs
// its steps and reads back a mesh of quads and the triangles that could not be paired.
//
// This container holds the records, the edge building, the final compaction and the face
// queries the pattern mesh relies on. The pairing steps (InitFront, PrepareFront, SmoothVertex,
// AdvanceFront) only keep the work queue moving here; they pair no triangles, so the result is
// the input triangulation until the pairing rules are filled in.
class MeshQuad
{
public:
    void AddVertex(const QuadVertex& vertex) { vertices.push_back(vertex); }
    void AddFace(const QuadFace& face) { faces.push_back(face); }

    // A failed index check answers with a scratch record, so that the caller goes on without
    // touching memory outside the lists.
    QuadVertex& GetVertex(std::uint32_t index)
    {
        if (!vlAssert(index < vertices.size(), __FILE__, __LINE__)) {
            scratchVertex = QuadVertex();
            return scratchVertex;
        }
        return vertices[index];
    }
    QuadFace& GetFace(std::uint32_t index)
    {
        if (!vlAssert(index < faces.size(), __FILE__, __LINE__)) {
            scratchFace = QuadFace();
            scratchFace.alive = false;
            return scratchFace;
        }
        return faces[index];
    }

    // Builds the edges of the faces, links them to vertices and faces, marks every edge that
    // joins the two ends of a segment as boundary and records the mean boundary edge length.
    void BuildEdges(std::uint32_t segmentCount, const std::uint32_t* segments)
    {
        edges.clear();
        for (QuadVertex& vertex : vertices)
            vertex.edges.clear();
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> byEnds;
        for (std::uint32_t fi = 0; fi < faces.size(); ++fi) {
            QuadFace& face = faces[fi];
            const int n = face.IsQuad() ? 4 : (face.IsTriangle() ? 3 : 0);
            for (int k = 0; k < n; ++k) {
                std::uint32_t a = face.v[k];
                std::uint32_t b = face.v[(k + 1) % n];
                if (a > b)
                    std::swap(a, b);
                auto [it, inserted] = byEnds.try_emplace({a, b}, static_cast<std::uint32_t>(edges.size()));
                if (inserted) {
                    QuadEdge edge;
                    edge.v[0] = a;
                    edge.v[1] = b;
                    edges.push_back(edge);
                    if (a < vertices.size())
                        vertices[a].edges.insert(it->second);
                    if (b < vertices.size())
                        vertices[b].edges.insert(it->second);
                }
                QuadEdge& edge = edges[it->second];
                if (edge.f[0] == kQuadNone)
                    edge.f[0] = fi;
                else if (edge.f[1] == kQuadNone && edge.f[0] != fi)
                    edge.f[1] = fi;
                face.e[k] = it->second;
            }
        }
        for (std::uint32_t s = 0; s < segmentCount; ++s) {
            std::uint32_t a = segments[2 * s];
            std::uint32_t b = segments[2 * s + 1];
            if (a > b)
                std::swap(a, b);
            if (auto it = byEnds.find({a, b}); it != byEnds.end())
                edges[it->second].boundary = true;
        }
        double sum = 0.0;
        std::uint32_t count = 0;
        for (const QuadEdge& edge : edges) {
            if (!edge.boundary || edge.v[1] >= vertices.size())
                continue;
            const float dx = vertices[edge.v[1]].pos[0] - vertices[edge.v[0]].pos[0];
            const float dy = vertices[edge.v[1]].pos[1] - vertices[edge.v[0]].pos[1];
            sum += std::sqrt(dx * dx + dy * dy);
            ++count;
        }
        referenceLength = count > 0 ? static_cast<float>(sum / count) : 0.f;
    }

    // Preparation: every boundary edge goes on the work queue.
    void InitFront()
    {
        frontHeap.clear();
        for (std::uint32_t i = 0; i < edges.size(); ++i) {
            if (edges[i].alive && edges[i].boundary)
                frontHeap.push_back(i);
        }
    }
    void PrepareFront() {}
    void SmoothVertex(std::uint32_t /*vertex*/, bool /*keepValid*/) {}
    // Takes the next queue entry; returns the edge taken.
    std::uint32_t AdvanceFront()
    {
        if (frontHeap.empty())
            return kQuadNone;
        const std::uint32_t edge = frontHeap.front();
        frontHeap.erase(frontHeap.begin());
        return edge;
    }

    // Drops dead vertices, edges that no live face uses, and faces that are dead or neither a
    // triangle nor a quad, then renumbers every reference.
    void Optimize()
    {
        std::vector<std::uint32_t> faceMap(faces.size(), kQuadNone);
        std::vector<QuadFace> keptFaces;
        for (std::uint32_t i = 0; i < faces.size(); ++i) {
            if (faces[i].IsTriangle() || faces[i].IsQuad()) {
                faceMap[i] = static_cast<std::uint32_t>(keptFaces.size());
                keptFaces.push_back(faces[i]);
            }
        }
        std::vector<bool> edgeUsed(edges.size(), false);
        for (const QuadFace& face : keptFaces) {
            for (std::uint32_t e : face.e) {
                if (e < edges.size())
                    edgeUsed[e] = true;
            }
        }
        std::vector<std::uint32_t> vertexMap(vertices.size(), kQuadNone);
        std::vector<QuadVertex> keptVertices;
        for (std::uint32_t i = 0; i < vertices.size(); ++i) {
            if (vertices[i].alive) {
                vertexMap[i] = static_cast<std::uint32_t>(keptVertices.size());
                keptVertices.push_back(vertices[i]);
            }
        }
        std::vector<std::uint32_t> edgeMap(edges.size(), kQuadNone);
        std::vector<QuadEdge> keptEdges;
        for (std::uint32_t i = 0; i < edges.size(); ++i) {
            if (edges[i].alive && edgeUsed[i]) {
                edgeMap[i] = static_cast<std::uint32_t>(keptEdges.size());
                keptEdges.push_back(edges[i]);
            }
        }
        auto remap = [](const std::vector<std::uint32_t>& map, std::uint32_t index) {
            return index < map.size() ? map[index] : kQuadNone;
        };
        auto remapSet = [&](std::set<std::uint32_t>& set, const std::vector<std::uint32_t>& map) {
            std::set<std::uint32_t> out;
            for (std::uint32_t index : set) {
                if (const std::uint32_t mapped = remap(map, index); mapped != kQuadNone)
                    out.insert(mapped);
            }
            set = std::move(out);
        };
        for (QuadFace& face : keptFaces) {
            for (int k = 0; k < 4; ++k) {
                face.v[k] = remap(vertexMap, face.v[k]);
                face.e[k] = remap(edgeMap, face.e[k]);
            }
        }
        for (QuadEdge& edge : keptEdges) {
            for (int k = 0; k < 2; ++k) {
                edge.v[k] = remap(vertexMap, edge.v[k]);
                edge.f[k] = remap(faceMap, edge.f[k]);
            }
            if (edge.f[0] > edge.f[1])
                std::swap(edge.f[0], edge.f[1]);
        }
        for (QuadVertex& vertex : keptVertices) {
            remapSet(vertex.faces, faceMap);
            remapSet(vertex.edges, edgeMap);
        }
        vertices = std::move(keptVertices);
        edges = std::move(keptEdges);
        faces = std::move(keptFaces);
    }

    // Interior angle of a face at corner k in radians (0 to 2 pi); kQuadNone for a face that is
    // neither a live triangle nor a live quad.
    float GetCornerAngle(std::uint32_t face, int k)
    {
        const QuadFace& f = GetFace(face);
        const int n = f.IsQuad() ? 4 : (f.IsTriangle() ? 3 : 0);
        if (n == 0 || k < 0 || k >= n)
            return static_cast<float>(kQuadNone);
        const float* c = GetVertex(f.v[k]).pos;
        const float* next = GetVertex(f.v[(k + 1) % n]).pos;
        const float* prev = GetVertex(f.v[(k + n - 1) % n]).pos;
        const float ax = next[0] - c[0], ay = next[1] - c[1];
        const float bx = prev[0] - c[0], by = prev[1] - c[1];
        const float angle = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
        if (n == 3)
            return angle;
        // A counter-clockwise quad turns left at a convex corner.
        const float turn = (c[0] - prev[0]) * (next[1] - prev[1]) - (c[1] - prev[1]) * (next[0] - prev[0]);
        return turn > 0.f ? angle : 6.2831855f - angle;
    }

    // Corner and side at position i move to position (i + shift) mod n.
    void RotateFaceCorners(std::uint32_t face, std::uint32_t shift)
    {
        QuadFace& f = GetFace(face);
        const std::uint32_t n = f.IsTriangle() ? 3 : 4;
        shift %= n;
        if (shift == 0)
            return;
        QuadFace old = f;
        for (std::uint32_t i = 0; i < n; ++i) {
            f.v[(i + shift) % n] = old.v[i];
            f.e[(i + shift) % n] = old.e[i];
        }
    }

    std::vector<QuadVertex> vertices;
    std::vector<QuadFace> faces;
    std::vector<QuadEdge> edges;
    float referenceLength = 0.f;          // mean length of the boundary edges
    std::vector<std::uint32_t> frontHeap; // work queue of pending edge numbers

private:
    QuadVertex scratchVertex;
    QuadFace scratchFace;
};

} // namespace Velira
