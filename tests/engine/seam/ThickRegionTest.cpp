// Band regions along thick lines: the sampled path and its normals, the per-kind sizes, the pieces
// and their texture coordinates, the band mesh cut out of the pattern mesh and the band following
// the draped cloth.
#include "engine/seam/ThickRegion.h"

#include "engine/material/Image.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/scene/shape/Source.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/StitchProperty.h"

#include "ThickRegionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace Velira;
using namespace ThickRegionTestDetail;

TEST(ThickRegion, SampledPathsFollowTheOutline)
{
    struct Case
    {
        const char* name;
        int a;
        float s;
        int b;
        float e;
        bool forward;
        bool fullLoopAllowed;
        bool fullLoop;
        std::vector<vec2> path;
    };
    const std::vector<Case> cases = {
        {"forward over a corner", 0, 0.5f, 1, 0.5f, true, true, false, {{50, 0}, {100, 0}, {100, 50}}},
        {"backward over a corner", 1, 0.5f, 0, 0.5f, false, true, false, {{100, 50}, {100, 0}, {50, 0}}},
        {"backward over the closing corner", 0, 0.5f, 3, 0.5f, false, true, false, {{50, 0}, {0, 0}, {0, 50}}},
        {"whole outline from the middle of a line",
         0,
         0.5f,
         0,
         0.5f,
         true,
         true,
         true,
         {{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 0}}},
        {"same ends without the full loop", 0, 0.5f, 0, 0.5f, true, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquarePiece piece;
        ThickParametricLine& line = piece.Place(c.a, c.s, c.b, c.e, c.forward);
        line.m_FullLoopAllowed = c.fullLoopAllowed;
        StitchProperty stitch;
        MakeStitch(stitch);
        ThickRegion region(&line, &stitch, false, 0);
        EXPECT_EQ(region.IsFullLoop(), c.fullLoop);
        if (c.path.empty())
            continue;
        std::vector<RegionEdge*> edges;
        std::vector<RegionPoint*> points;
        const std::vector<vec2> path = PathOf(region, edges, points);
        ASSERT_EQ(path.size(), c.path.size());
        for (std::size_t i = 0; i < path.size(); ++i)
            ExpectNear(path[i], c.path[i]);
        // Consecutive edges share their points; the full loop closes on its first point.
        for (std::size_t i = 0; i + 1 < edges.size(); ++i)
            EXPECT_EQ(edges[i]->end, edges[i + 1]->start);
        EXPECT_EQ(edges.back()->end == edges.front()->start, c.fullLoop);
        Free(edges, points);
    }
}

TEST(ThickRegion, NormalsPointIntoTheClothAndOutOfHoles)
{
    struct Case
    {
        const char* name;
        bool hole;
        bool flip;
        vec2 normalOfBottomEdge;
    };
    const std::vector<Case> cases = {
        {"outline", false, false, {0, 1}},
        {"outline flipped", false, true, {0, -1}},
        {"hole", true, false, {0, -1}},
        {"hole flipped", true, true, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquarePiece piece;
        piece.pattern.m_IsHole = c.hole;
        ThickParametricLine& line = piece.Place(0, 0.2f, 2, 0.5f);
        line.m_Flip = c.flip;
        StitchProperty stitch;
        MakeStitch(stitch);
        ThickRegion region(&line, &stitch, false, 0);
        std::vector<RegionEdge*> edges;
        std::vector<RegionPoint*> points;
        PathOf(region, edges, points);
        region.ComputeEdgeNormals(edges, points);
        ASSERT_EQ(edges.size(), 3u);
        // The side is decided at the first edge; the others turn with the path.
        ExpectNear(edges[0]->normal, c.normalOfBottomEdge);
        ExpectNear(edges[1]->normal, {-c.normalOfBottomEdge.y, 0.f});
        ExpectNear(edges[2]->normal, -1.f * c.normalOfBottomEdge);
        Free(edges, points);
    }
}

TEST(ThickRegion, SizesByKind)
{
    SquarePiece piece;
    ThickParametricLine& line = piece.Place(0, 0.f, 0, 1.f);
    StitchProperty stitch;
    MakeStitch(stitch);
    // The seam allowance below takes the puckering over and deletes it.
    PuckeringProperty& puckering = *new PuckeringProperty;
    puckering.m_Offset = 2.f;
    puckering.m_Width = 10;
    puckering.m_Density = 20;
    // A 1000 x 2000 mm picture at its resolution.
    Image image;
    image.m_Width = 3779;
    image.m_Height = 7558;
    image.m_DotsPerMeterX = 3779;
    image.m_Scale = 1.f;
    Texture texture{QString(), QString()};
    texture.SetImageElement(&image);
    puckering.m_Texture = &texture;
    float imageWidth = 0.f;
    float imageHeight = 0.f;
    texture.GetImageSize(imageWidth, imageHeight);
    ASSERT_GT(imageHeight, 1000.f);
    SeamAllowanceProperty allowance;
    delete allowance.m_Puckering;
    allowance.m_Puckering = &puckering;

    ThickRegion stitchBand(&line, &stitch, false, 0);
    stitchBand.repeatIndex = 2;
    ThickRegion ripple(&line, &puckering, false);
    ThickRegion builtIn(&line, &allowance, 2);
    ThickRegion strip(&line, &allowance, 3);
    int placement = 2;
    ThickRegion offsetBand(&line, new float(6.f), placement, -1.5f, false);

    struct Case
    {
        const char* name;
        const ThickRegion& region;
        float offset, width, repeat, crossExtent;
    };
    const std::vector<Case> cases = {
        {"stitch repeat 2", stitchBand, 2 * 3.f + 5.f, 4.f, 5.f, 1.f},
        {"puckering", ripple, 2.f, 10 * 0.2f * imageHeight, 20 * 0.2f * imageWidth, 1.f},
        {"built-in seam allowance", builtIn, 2.f, 2.5f, 15.f, 1.f},
        {"seam allowance", strip, 2.f, 10 * 0.2f * imageHeight * 0.5f, 20 * 0.2f * imageWidth, 0.5f},
        {"offset band", offsetBand, -1.5f, -6.f, 45.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.region.GetOffset(), c.offset);
        EXPECT_FLOAT_EQ(c.region.GetWidth(), c.width);
        EXPECT_FLOAT_EQ(c.region.GetRepeatLength(), c.repeat);
        EXPECT_FLOAT_EQ(c.region.GetCrossExtent(), c.crossExtent);
    }
    // Without its picture a puckering band has no size and builds nothing.
    puckering.m_Texture = nullptr;
    ripple.Update(0);
    EXPECT_EQ(ripple.GetWidth(), 0.f);
    EXPECT_TRUE(ripple.pieces.empty());
}

TEST(ThickRegion, LongPiecesAreSplitAndTheBandEndsOnAWholeRepeat)
{
    SquarePiece piece;
    ThickParametricLine& line = piece.Place(0, 0.f, 0, 1.f);
    StitchProperty stitch;
    MakeStitch(stitch); // width 4, repeat 5
    struct Case
    {
        const char* name;
        float length;
        std::vector<float> pieceLengths;
        float lastU;
    };
    const std::vector<Case> cases = {
        {"23 widths", 92.f, {20.f, 20.f, 20.f, 32.f}, 19.f},
        {"exactly ten widths", 40.f, {40.f}, 9.f},
        {"7.3 repeats", 36.5f, {36.5f}, 8.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThickRegion region(&line, &stitch, false, 0);
        region.AddBandPiece(BandPiece{{{0, 0}, {0, 4}, {c.length, 4}, {c.length, 0}}, {}, 0, 1});
        ASSERT_EQ(region.pieces.size(), c.pieceLengths.size());
        float x = 0.f;
        for (std::size_t k = 0; k < region.pieces.size(); ++k) {
            const BandPiece& p = region.pieces[k];
            ExpectNear(p.corners[0], {x, 0});
            ExpectNear(p.corners[2], {x + c.pieceLengths[k], 4});
            x += c.pieceLengths[k];
        }
        region.ComputePieceTexCoords();
        // The pieces run on in u without a jump; v spans 0 to 1 across.
        for (std::size_t k = 1; k < region.pieces.size(); ++k)
            EXPECT_EQ(region.pieces[k].texCoords[0].x, region.pieces[k - 1].texCoords[3].x);
        const BandPiece& last = region.pieces.back();
        EXPECT_FLOAT_EQ(last.texCoords[2].x, c.lastU);
        EXPECT_FLOAT_EQ(last.texCoords[3].x, c.lastU);
        EXPECT_EQ(last.texCoords[1].y, 1.f);
        EXPECT_EQ(last.texCoords[0].y, 0.f);
    }
}

TEST(ThickRegion, BandMeshLiesOnThePatternTriangles)
{
    struct Case
    {
        const char* name;
        int cells;
        float width;
        // The band's extent across the bottom edge of the square.
        float low, high;
        // Pattern triangles the band covers whole.
        int wholeTriangles;
    };
    const std::vector<Case> cases = {
        {"across the diagonal of one cell", 1, 10.f, 0.f, 10.f, 0},
        {"within the first row of a grid", 4, 20.f, 0.f, 20.f, 0},
        {"over the whole first row", 4, 30.f, 0.f, 30.f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SquarePiece piece(c.cells);
        ThickParametricLine& line = piece.Place(0, 0.f, 0, 1.f);
        int placement = 2;
        ThickRegion region(&line, new float(c.width), placement, 0.f, false);
        region.BuildBandMesh(piece.pattern.triangleBoxes, piece.pattern.searchGrid);

        ASSERT_FALSE(region.positions.empty());
        ASSERT_EQ(region.positions.size(), region.trianglePoints.size());
        ASSERT_EQ(region.positions.size(), region.vertexPieces.size());
        EXPECT_EQ(region.vertexCount % 3, 0u);
        // The band is covered once: its triangles add up to its area.
        EXPECT_NEAR(BandArea(region), 100.f * (c.high - c.low), 0.01f);
        int whole = 0;
        for (std::size_t i = 0; i < region.positions.size(); ++i) {
            const vec2 p = region.positions[i];
            EXPECT_GE(p.y, c.low - 1e-3f);
            EXPECT_LE(p.y, c.high + 1e-3f);
            // The binding reproduces the vertex inside its pattern triangle.
            const BandTrianglePoint& b = region.trianglePoints[i];
            const std::vector<vec2>& at = piece.pattern.positions;
            ExpectNear(b.weight0 * at[b.vertex0] + b.weight1 * at[b.vertex1] + b.weight2 * at[b.vertex2], p, 1e-3f);
            for (float w : {b.weight0, b.weight1, b.weight2}) {
                EXPECT_GE(w, -1e-4f);
                EXPECT_LE(w, 1.f + 1e-4f);
            }
            if (i % 3 == 0 && b.weight0 == 1.f && region.trianglePoints[i + 1].weight1 == 1.f &&
                region.trianglePoints[i + 2].weight2 == 1.f)
                ++whole;
        }
        EXPECT_EQ(whole, c.wholeTriangles);
    }
}

TEST(ThickRegion, BandFollowsTheDrapedCloth)
{
    SquarePiece piece(4);
    ThickParametricLine& line = piece.Place(0, 0.f, 1, 1.f);
    StitchProperty stitch;
    MakeStitch(stitch);
    // The seam allowance below takes the puckering over and deletes it.
    PuckeringProperty& puckering = *new PuckeringProperty;
    puckering.m_Face = 0;
    SeamAllowanceProperty allowance;
    delete allowance.m_Puckering;
    allowance.m_Puckering = &puckering;
    ThickRegion region(&line, &allowance, 2);
    region.BuildBandMesh(piece.pattern.triangleBoxes, piece.pattern.searchGrid);
    const std::size_t n = region.trianglePoints.size();
    ASSERT_GT(n, 0u);
    // The band's own texture coordinates span it across and keep off the texture's edges.
    float leastV = 1.f;
    float mostV = 0.f;
    for (std::size_t i = 1; i < region.texCoords2.size(); i += 2) {
        leastV = std::min(leastV, region.texCoords2[i]);
        mostV = std::max(mostV, region.texCoords2[i]);
    }
    EXPECT_FLOAT_EQ(leastV, 0.02f);
    EXPECT_FLOAT_EQ(mostV, 0.98f);

    // Before the piece has its render shape there is nothing to follow: the band keeps what it had.
    const std::vector<float> unplaced = region.positions3D;
    region.UpdateOnCloth(false);
    EXPECT_EQ(region.positions3D, unplaced);

    // Roll the cloth around a cylinder along x. The thick display draws it 1 mm in front of and
    // behind the simulated surface: the band must lie on the faces drawn, not inside the cloth.
    RenderShape shown(piece.pattern);
    const float radius = 30.f;
    for (std::size_t v = 0; v < piece.pattern.positions.size(); ++v) {
        const vec2 flat = piece.pattern.positions[v];
        const float angle = flat.y / radius;
        const vec3 middle(flat.x + 7.f, radius * std::sin(angle) - 3.f, radius * (1.f - std::cos(angle)) + 11.f);
        for (int c = 0; c < 3; ++c)
            piece.pattern.positions3D[3 * v + std::size_t(c)] = middle[c];
        shown.Place(quint32(v), middle, vec3(0.f, -std::sin(angle), std::cos(angle)), 1.f);
    }
    // Copy 0 (the front) or 1 (the back) of every band vertex lies in the plane of its triangle
    // on that face, at the weights of the flat binding, with the weighted front normal, turned
    // over on the back.
    const auto expectOnFace = [&](std::size_t copy, bool front) {
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << (front ? "front" : "back") << " vertex " << i);
            const BandTrianglePoint& b = region.trianglePoints[i];
            const auto corner = [&](quint32 v) { return front ? shown.Front(v) : shown.Back(v); };
            const vec3 a = corner(b.vertex0);
            const vec3 e1 = corner(b.vertex1) - a;
            const vec3 e2 = corner(b.vertex2) - a;
            const std::size_t at = 3 * (copy * n + i);
            const vec3 p{region.positions3D[at], region.positions3D[at + 1], region.positions3D[at + 2]};
            const vec3 triangleNormal = Normalized3(Cross(e1, e2));
            EXPECT_NEAR(Dot(p - a, triangleNormal), 0.f, 1e-3f);
            EXPECT_NEAR(Length(p - (a + b.weight1 * e1 + b.weight2 * e2)), 0.f, 1e-3f);
            const vec3 normal{region.normals3D[at], region.normals3D[at + 1], region.normals3D[at + 2]};
            const vec3 weighted =
                Normalized3(b.weight0 * shown.Normal(b.vertex0) + b.weight1 * shown.Normal(b.vertex1) +
                            b.weight2 * shown.Normal(b.vertex2));
            EXPECT_NEAR(Length(normal - (front ? weighted : -1.f * weighted)), 0.f, 1e-4f);
        }
    };
    region.UpdateOnCloth(false);
    expectOnFace(0, true);

    // A front-only band has no room for the back copy: asking for both faces writes only the
    // front. After the layer offsets the back copy lies on the back face, in reverse order.
    const std::vector<float> front = region.positions3D;
    region.UpdateOnCloth(true);
    EXPECT_EQ(region.positions3D, front);
    region.SetLayerOffsets(std::vector<float>(2 * n, 0.f));
    ASSERT_EQ(region.positions3D.size(), 6 * n);
    region.UpdateOnCloth(true);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(region.triangles[i], i);
        EXPECT_EQ(region.triangles[n + i], 2 * n - 1 - i);
    }
    expectOnFace(0, true);
    expectOnFace(1, false);
}

TEST(ThickRegion, StitchAndNormalMapBandsHandTheLayerOffsetsToTheirDrawables)
{
    SquarePiece piece(4);
    ThickParametricLine& line = piece.Place(0, 0.f, 1, 1.f);
    StitchProperty stitch;
    MakeStitch(stitch);
    // A drawable over a mesh of the given vertex count, every vertex offset by 9 already.
    struct Drawable
    {
        explicit Drawable(unsigned int count)
        {
            mesh.sources.push_back(new Source(3, count, new float[3 * count]()));
            mesh.SetPositionSource(0);
            mesh.SetVertexOffsets(std::vector<float>(count, 9.f).data());
            shape.shape = &mesh;
        }
        ~Drawable() { shape.shape = nullptr; }
        std::vector<float> Offsets() const
        {
            return {mesh.GetVertexOffsets(), mesh.GetVertexOffsets() + mesh.GetVertexCount()};
        }
        Shape mesh;
        MatShape shape;
    };
    const std::vector<float> values = {0.5f, 0.5f, -0.5f, -0.5f};
    struct Case
    {
        const char* name;
        bool normalMap;
        unsigned int meshVertices;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"as many vertices as values", false, 4, values},
        {"more vertices keep theirs", false, 6, {0.5f, 0.5f, -0.5f, -0.5f, 9.f, 9.f}},
        {"fewer vertices take what fits", false, 3, {0.5f, 0.5f, -0.5f}},
        {"normal map on the pattern's drawable", true, 6, {0.5f, 0.5f, -0.5f, -0.5f, 9.f, 9.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawable target(c.meshVertices);
        ThickRegion region(&line, &stitch, c.normalMap, 0);
        ASSERT_EQ(region.kind, c.normalMap ? 5 : 0);
        region.trianglePoints.resize(4);
        if (c.normalMap)
            piece.pattern.matShape = &target.shape;
        else
            region.drawable = &target.shape;
        region.SetLayerOffsets(values);
        EXPECT_EQ(target.Offsets(), c.expected);
        // These bands keep one copy of their vertices: the drawable applies the offsets.
        EXPECT_TRUE(region.positions3D.empty());
        EXPECT_TRUE(region.triangles.empty());
        region.drawable = nullptr;
        piece.pattern.matShape = nullptr;
    }

    // Without a drawable there is nothing to hand them to, and the band still keeps one copy.
    for (const bool normalMap : {false, true}) {
        ThickRegion region(&line, &stitch, normalMap, 0);
        region.trianglePoints.resize(4);
        region.SetLayerOffsets(values);
        EXPECT_TRUE(region.positions3D.empty());
        EXPECT_TRUE(region.triangles.empty());
    }
}

TEST(ThickRegion, DrawRangesByFace)
{
    SquarePiece piece;
    ThickParametricLine& line = piece.Place(0, 0.f, 0, 1.f);
    // The seam allowance below takes the puckering over and deletes it.
    PuckeringProperty& puckering = *new PuckeringProperty;
    SeamAllowanceProperty allowance;
    delete allowance.m_Puckering;
    allowance.m_Puckering = &puckering;
    ThickRegion region(&line, &allowance, 3);
    region.trianglePoints.resize(6);
    ThickRegion doubled(&line, &allowance, 3);
    doubled.trianglePoints.resize(6);
    doubled.SetLayerOffsets(std::vector<float>(12, 0.f));
    struct Case
    {
        int face;
        bool twoSided;
        bool backCopy;
        int first, count;
    };
    // Without its back copy (no layer offsets since the band mesh was built) a two-sided pass
    // keeps to the front copy: the arrays end there.
    const std::vector<Case> cases = {{0, true, true, 0, 12}, {1, true, true, 0, 6},  {2, true, true, 6, 6},
                                     {2, false, true, 0, 6}, {0, true, false, 0, 6}, {1, true, false, 0, 6},
                                     {2, true, false, 0, 0}, {2, false, false, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "face " << c.face << (c.twoSided ? " two-sided" : " single")
                                        << (c.backCopy ? "" : " without the back copy"));
        puckering.m_Face = c.face;
        int first = -1;
        int count = -1;
        (c.backCopy ? doubled : region).GetDrawRange(c.twoSided, first, count);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(count, c.count);
    }
}

TEST(ThickRegion, PickingAndIntensity)
{
    SquarePiece piece;
    ThickParametricLine& line = piece.Place(0, 0.2f, 0, 0.8f);
    StitchProperty stitch;
    MakeStitch(stitch); // band from y = 3 to y = 7, x from 20 to 80
    ThickRegion region(&line, &stitch, false, 0);
    EXPECT_EQ(region.GetEndPoint(), vec2());
    region.Update(0);
    ASSERT_FALSE(region.pieces.empty());
    ExpectNear(region.GetStartPoint(), {20, 5});
    ExpectNear(region.GetEndPoint(), {80, 5});
    struct Case
    {
        const char* name;
        vec2 point;
        int code;
    };
    const std::vector<Case> cases = {
        {"the start wins over the band", {20, 5}, 1}, {"the end", {80.5f, 5}, 2},    {"inside a piece", {50, 4}, 3},
        {"near a piece's side", {50, 7.5f}, 3},       {"off the band", {50, 12}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float position = -1.f;
        Line* hit = nullptr;
        EXPECT_EQ(region.HitTest(c.point, 1.f, position, hit), c.code);
        if (c.code == 1) {
            EXPECT_EQ(hit, line.startLine);
        }
    }

    // The seam allowance below takes the puckering over and deletes it.
    PuckeringProperty& puckering = *new PuckeringProperty;
    puckering.m_Intensity = 7;
    SeamAllowanceProperty allowance;
    delete allowance.m_Puckering;
    allowance.m_Puckering = &puckering;
    ThickRegion builtIn(&line, &allowance, 2);
    ThickRegion strip(&line, &allowance, 3);
    builtIn.firstSideFlag = strip.firstSideFlag = false;
    EXPECT_EQ(builtIn.GetPuckeringIntensity(), 7);
    EXPECT_EQ(strip.GetPuckeringIntensity(), -7);
    EXPECT_EQ(region.GetPuckeringIntensity(), 0);
}
