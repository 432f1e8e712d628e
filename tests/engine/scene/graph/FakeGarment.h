#pragma once

// A garment of hand-made patterns for the merged-graph tests: each pattern has 2D and 3D
// vertex positions and lines over them (outline lines first, then internal-shape lines), and
// seams join vertex lists of two patterns.
#include "engine/scene/graph/MergedGraphGarment.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <vector>

namespace FakeGarmentDetail {

using namespace Velira;

// The graph only compares and hands back line and shape pointers, never follows them, so the fake
// garment gives out distinct addresses of its own instead of building pattern objects.
template <class T>
struct OpaqueHandle
{
    std::unique_ptr<char> storage = std::make_unique<char>();
    T* get() const { return reinterpret_cast<T*>(storage.get()); }
};

struct FakeLine
{
    OpaqueHandle<Line> line;
    Shape2D* shape = nullptr;
    std::vector<std::uint32_t> vertices;
    std::vector<bool> continuous;
    float outlineStart = 0.0f; // where the line starts along the whole outline
    float outlineSpan = 0.0f;  // and how much of it it covers
};

struct FakePattern
{
    std::vector<vec2> flat;
    std::vector<vec3> placed;
    OpaqueHandle<Shape2D> outline;
    std::vector<OpaqueHandle<Shape2D>> internalShapes;
    std::vector<FakeLine> lines;

    // A line over the vertices, on the outline or on internal shape `internalShape`.
    Line* AddLine(std::vector<std::uint32_t> vertices, int internalShape = -1, float outlineStart = 0.0f,
                  float outlineSpan = 0.25f)
    {
        FakeLine& l = lines.emplace_back();
        if (internalShape < 0) {
            l.shape = outline.get();
        } else {
            while (static_cast<int>(internalShapes.size()) <= internalShape)
                internalShapes.emplace_back();
            l.shape = internalShapes[static_cast<std::size_t>(internalShape)].get();
        }
        l.continuous.assign(vertices.size(), true);
        l.vertices = std::move(vertices);
        l.outlineStart = outlineStart;
        l.outlineSpan = outlineSpan;
        return l.line.get();
    }
    const FakeLine* Find(const Line* line) const
    {
        for (const FakeLine& l : lines) {
            if (l.line.get() == line)
                return &l;
        }
        return nullptr;
    }
};

class FakeGarment : public MergedGraphGarment
{
public:
    FakePattern& AddPattern(const std::vector<vec2>& flat, const vec3& offset = vec3())
    {
        FakePattern& p = *patterns.emplace_back(std::make_unique<FakePattern>());
        p.flat = flat;
        for (const vec2& v : flat)
            p.placed.push_back(vec3(v.x, v.y, 0.0f) + offset);
        return p;
    }

    void UpdatePatternIndices() override { ++indexUpdates; }
    int PatternCount() const override { return static_cast<int>(patterns.size()); }
    std::vector<GarmentLine> PatternLines(int pattern) const override
    {
        std::vector<GarmentLine> result;
        for (const FakeLine& l : patterns[static_cast<std::size_t>(pattern)]->lines)
            result.push_back({l.line.get(), l.vertices, l.continuous});
        return result;
    }
    std::vector<GarmentSeam> Seams() const override { return seams; }
    bool Position3D(int pattern, std::uint32_t vertex, vec3& out) const override
    {
        if (pattern < 0 || pattern >= PatternCount() ||
            vertex >= patterns[static_cast<std::size_t>(pattern)]->placed.size())
            return false;
        out = patterns[static_cast<std::size_t>(pattern)]->placed[vertex];
        return true;
    }
    bool Position2D(int pattern, std::uint32_t vertex, vec2& out) const override
    {
        if (pattern < 0 || pattern >= PatternCount() ||
            vertex >= patterns[static_cast<std::size_t>(pattern)]->flat.size())
            return false;
        out = patterns[static_cast<std::size_t>(pattern)]->flat[vertex];
        return true;
    }
    Shape2D* FindShapeOfLine(int pattern, const Line* line) const override
    {
        if (pattern < 0 || pattern >= PatternCount())
            return nullptr;
        const FakeLine* l = patterns[static_cast<std::size_t>(pattern)]->Find(line);
        return l != nullptr ? l->shape : nullptr;
    }
    // Line positions run evenly from 0 at the first vertex to 1 at the last.
    bool FindNearestMeshPosition(int pattern, const Line* line, const vec2& point, vec2& nearest,
                                 float& position) const override
    {
        const FakePattern& p = *patterns[static_cast<std::size_t>(pattern)];
        const FakeLine* l = p.Find(line);
        if (l == nullptr || l->vertices.size() < 2)
            return false;
        float best = FLT_MAX;
        const float steps = static_cast<float>(l->vertices.size() - 1);
        for (std::size_t k = 0; k + 1 < l->vertices.size(); ++k) {
            const vec2 a = p.flat[l->vertices[k]], b = p.flat[l->vertices[k + 1]];
            const vec2 ab = b - a;
            float t = Dot(point - a, ab) / Dot(ab, ab);
            t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            const vec2 at = a + ab * t;
            if (Length(at - point) < best) {
                best = Length(at - point);
                nearest = at;
                position = (static_cast<float>(k) + t) / steps;
            }
        }
        return true;
    }
    float ToOutlineParameter(const Line* line, float position) const override
    {
        for (const auto& p : patterns) {
            if (const FakeLine* l = p->Find(line))
                return l->outlineStart + position * l->outlineSpan;
        }
        return 0.0f;
    }

    std::vector<std::unique_ptr<FakePattern>> patterns;
    std::vector<GarmentSeam> seams;
    int indexUpdates = 0;
};

} // namespace FakeGarmentDetail

namespace FakeGarmentDetail {

// Two panels sewn along one seam. Pattern 0 (vertices 0 (0,0), 1 (10,0), 2 (20,0), 3 (20,10),
// 4 (0,10), 5 (10,8)) has the outline lines bottom [0 1 2], right [2 3], top [3 4], left [4 0] and
// an internal line [1 5]. Pattern 1 (0 (0,0), 1 (10,0), 2 (10,10), 3 (0,10)) hangs 20 to the
// right, its vertex 0 lifted by 2, with the outline lines bottom [0 1], right [1 2], top [2 3],
// left [3 0]. The seam sews pattern 0's right side [2 3] to pattern 1's left side [0 3].
//
// Nodes: 0 {(0,2), (1,0)}, 1 {(0,3), (1,3)}, then (0,0) 2, (0,1) 3, (0,4) 4, (0,5) 5, (1,1) 6,
// (1,2) 7.
inline void MakeTwoPanels(FakeGarment& g)
{
    FakePattern& left = g.AddPattern({{0, 0}, {10, 0}, {20, 0}, {20, 10}, {0, 10}, {10, 8}});
    left.AddLine({0, 1, 2}, -1, 0.0f);
    left.AddLine({2, 3}, -1, 0.25f);
    left.AddLine({3, 4}, -1, 0.5f);
    left.AddLine({4, 0}, -1, 0.75f);
    left.AddLine({1, 5}, 0, 0.0f, 1.0f);
    FakePattern& right = g.AddPattern({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, vec3(20, 0, 0));
    right.placed[0].z = 2.0f;
    right.AddLine({0, 1}, -1, 0.0f);
    right.AddLine({1, 2}, -1, 0.25f);
    right.AddLine({2, 3}, -1, 0.5f);
    right.AddLine({3, 0}, -1, 0.75f);
    GarmentSeam seam;
    seam.pattern[0] = 0;
    seam.pattern[1] = 1;
    seam.vertices[0] = {2, 3};
    seam.vertices[1] = {0, 3};
    g.seams.push_back(seam);
}

// One pattern: a 10 x 10 square whose outline is a single line [0 1 2 3 0] round its corners
// (0,0), (10,0), (10,10), (0,10). Nodes 0 to 3 are the corners; edges e01, e12, e23 and e30 (made
// in that order, first node first).
inline void MakeSquareRing(FakeGarment& g)
{
    FakePattern& square = g.AddPattern({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    square.AddLine({0, 1, 2, 3, 0}, -1, 0.0f, 1.0f);
}

} // namespace FakeGarmentDetail
