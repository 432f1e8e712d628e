#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;
using PieceTest::AddInternalShape;
using PieceTest::MakeRectanglePiece;

namespace PatternRebindTestDetail {

// A band that records the search structure it was placed on.
struct MappedBand : PatternTest::TestBandRegion
{
    MappedBand() : TestBandRegion(4) {}
    void MapToPatternMesh(const std::vector<TriangleBox>& records, const Voxel& grid) override
    {
        mappedOn.push_back(&records);
        gridUsed = &grid;
    }
    std::vector<const std::vector<TriangleBox>*> mappedOn;
    const Voxel* gridUsed = nullptr;
};

// A graphic that records the mesh it was placed on (its fabric borrowed, so it makes none).
struct MappedGraphic : FabricShape2D
{
    MappedGraphic() : FabricShape2D(true, false, false, true) {}
    void MapToPatternMesh(const std::vector<vec2>& positions, quint32 vertexCount, quint32 /*triangleCount*/,
                          const std::vector<quint32>& /*corners*/, const std::vector<TriangleBox>& records,
                          const Voxel& /*grid*/) override
    {
        mappedPositions = &positions;
        mappedVertexCount = vertexCount;
        mappedRecords = &records;
    }
    const std::vector<vec2>* mappedPositions = nullptr;
    quint32 mappedVertexCount = 0;
    const std::vector<TriangleBox>* mappedRecords = nullptr;
};

// A thick line with one recording band on the shape; the shape owns the line.
MappedBand* AddBandLine(Shape2D& shape)
{
    auto* line = new ThickParametricLine(ThickParametricLine::NoStyle{});
    line->shape = &shape;
    auto* band = new MappedBand;
    line->m_Regions.push_back(band);
    shape.m_OwnedThickLineList.push_back(line);
    shape.m_ThickLineList.push_back(line);
    return band;
}

// A registered editor with seam-line pairs.
struct EditorWithSeams : PatternTest::TestEditorContext
{
    SeamLinePairList* GetSeamLinePairs() override { return &pairs; }
    void Add(PieceTest::TestSeamPair& pair) { pairs.push_back(pair.Pointer()); }
    SeamLinePairList pairs;
    Velira::ScopedService<Velira::IPatternEditorContext> patternEditorContextSlot{this};
};

// A band placed on a seam line's side.
MappedBand* AddBand(ThickParametricLine& line)
{
    auto* band = new MappedBand;
    line.m_Regions.push_back(band);
    return band;
}

// A pin of the pattern itself at a local position, owned by the pattern.
Pin* AddPatternPin(Pattern& piece, const vec2& local, qint32 vertex)
{
    auto* pin = new Pin(0.f, local, vertex, 1, static_cast<qint32>(piece.id));
    piece.Pins->push_back(pin);
    piece.OwnedPins->push_back(pin);
    return pin;
}

// A pin of an outline line at a line parameter, owned by the line.
Pin* AddLinePin(Line& line, float parameter, qint32 vertex)
{
    auto* pin = new Pin(parameter, vec2(), vertex, 1, 0);
    line.m_Pins.push_back(pin);
    line.m_OwnedPins.push_back(pin);
    return pin;
}

} // namespace PatternRebindTestDetail

using namespace PatternRebindTestDetail;

TEST(PatternRebind, PinsTakeTheNearestVertexUnderTheMatrix)
{
    // A square moved by (100, 0) in the window: its mesh follows, its pins stay in its own frame.
    Pattern piece;
    PatternTest::BuildStraightOutline(piece, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    PatternTest::MeshSquare(piece, vec2(100.f, 0.f));
    Pin* halfway = AddPatternPin(piece, {5.f, 0.f}, 3);
    Pin* nearCorner = AddPatternPin(piece, {9.f, 8.f}, 0);
    Pin* onLine = AddLinePin(*piece.m_LineList[1], 0.9f, 0);

    piece.AttachPinsToMesh(piece.GetGlobalMatrix());
    // Halfway between two vertices the lower-numbered one wins.
    EXPECT_EQ(halfway->vertexIndex, 0);
    EXPECT_EQ(nearCorner->vertexIndex, 2);
    // A line pin goes by its point on the line, (10, 9), not by its former vertex.
    EXPECT_EQ(onLine->vertexIndex, 2);

    // Without vertices every pin keeps its vertex.
    piece.vertexCount = 0;
    piece.positions.clear();
    halfway->vertexIndex = 7;
    piece.AttachPinsToMesh(piece.GetGlobalMatrix());
    EXPECT_EQ(halfway->vertexIndex, 7);
    EXPECT_EQ(onLine->vertexIndex, 2);
}

TEST(PatternRebind, RemeshingBindsLinesPinsAndVertexTables)
{
    auto piece = MakeRectanglePiece(100.f, 60.f, 20.f);
    piece->GenerateMesh(false, false);
    // A pin of the bottom line at 0.4 of its length, with a vertex number of the old mesh, and a
    // selection of that mesh.
    Pin* pin = AddLinePin(*piece->m_LineList[0], 0.4f, 0);
    piece->selectedVertices = {0, 1};
    piece->FixedVertexFlags.assign(piece->vertexCount, 1);

    piece->GenerateMesh(true, false);
    const quint32 n = piece->vertexCount;

    ASSERT_GE(pin->vertexIndex, 0);
    EXPECT_EQ(piece->positions[static_cast<std::size_t>(pin->vertexIndex)], vec2(40.f, 0.f));
    EXPECT_TRUE(piece->selectedVertices.empty());
    EXPECT_EQ(piece->FixedVertexFlags, std::vector<quint8>(n, 0));
    EXPECT_EQ(piece->InactiveVertexFlags, std::vector<quint8>(n, 0));
    ASSERT_EQ(piece->PinnedVertexFlags.size(), n);
    for (quint32 v = 0; v < n; ++v)
        EXPECT_EQ(piece->PinnedVertexFlags[v], v == static_cast<quint32>(pin->vertexIndex) ? 1 : 0) << v;
    // Every triangle is listed at its three corners, in triangle order.
    ASSERT_EQ(piece->VertexTriangles.size(), n);
    std::vector<std::vector<qint32>> expected(n);
    for (quint32 t = 0; t < piece->triangleCount; ++t) {
        for (int k = 0; k < 3; ++k)
            expected[piece->triangles[3 * t + static_cast<quint32>(k)]].push_back(static_cast<qint32>(t));
    }
    EXPECT_EQ(piece->VertexTriangles, expected);
    // The lines know where their mesh points lie along them, on the flat cloth as in 2D.
    const Line* bottom = piece->m_LineList[0];
    ASSERT_EQ(bottom->m_MeshPointArcFractions.size(), bottom->m_MeshPointIndexes.size());
    ASSERT_EQ(bottom->m_MeshPointParameters.size(), bottom->m_MeshPointIndexes.size());
    for (std::size_t i = 0; i < bottom->m_MeshPointIndexes.size(); ++i) {
        const float x = piece->positions[bottom->m_MeshPointIndexes[i]].x;
        EXPECT_NEAR(bottom->m_MeshPointArcFractions[i], x / 100.f, 1e-5f) << i;
        EXPECT_NEAR(bottom->m_MeshPointParameters[i], x / 100.f, 1e-5f) << i;
    }
}

TEST(PatternRebind, LinesOfInternalShapesAreMappedInTheirOwnFrame)
{
    // The square moved to (100, 0) in the window, with an internal line from its corner (110, 0)
    // to (100, 0), whose mesh points are those two vertices.
    Pattern piece;
    PatternTest::MeshSquare(piece, vec2(100.f, 0.f));
    Shape2D* inner = AddInternalShape(piece, {{110, 0}, {100, 0}}, false, false);
    Line* line = inner->m_LineList[0];
    line->m_MeshPointIndexes = {1, 0};

    PatternList list;
    list.push_back(&piece);
    list.MapLinesToMesh();
    EXPECT_EQ(line->m_MeshPointArcFractions, (std::vector<float>{0.f, 1.f}));
    ASSERT_EQ(line->m_MeshPointParameters.size(), 2u);
    EXPECT_NEAR(line->m_MeshPointParameters[0], 0.f, 1e-5f);
    EXPECT_NEAR(line->m_MeshPointParameters[1], 1.f, 1e-5f);
}

TEST(PatternRebind, ResettingFlagsKeepsTheFixedOnesUnlessAll)
{
    Pattern piece;
    PatternTest::MeshSquare(piece);
    AddPatternPin(piece, {}, 3);
    piece.FixedVertexFlags = {0, 1, 0, 1};
    piece.InactiveVertexFlags = {1, 1, 1, 1};

    piece.ResetVertexFlags(false);
    EXPECT_EQ(piece.FixedVertexFlags, (std::vector<quint8>{0, 1, 0, 1}));
    EXPECT_EQ(piece.InactiveVertexFlags, (std::vector<quint8>{0, 0, 0, 0}));
    EXPECT_EQ(piece.PinnedVertexFlags, (std::vector<quint8>{0, 0, 0, 1}));
    piece.ResetVertexFlags(true);
    EXPECT_EQ(piece.FixedVertexFlags, (std::vector<quint8>{0, 0, 0, 0}));

    // A pin whose vertex the mesh does not hold (from a damaged file) flags nothing.
    AddPatternPin(piece, {}, 40);
    piece.UpdatePinnedVertexFlags();
    EXPECT_EQ(piece.PinnedVertexFlags, (std::vector<quint8>{0, 0, 0, 1}));

    // Without vertices there are no flags.
    Pattern empty;
    empty.FixedVertexFlags = {1};
    empty.ResetVertexFlags(true);
    EXPECT_TRUE(empty.FixedVertexFlags.empty());
    EXPECT_TRUE(empty.PinnedVertexFlags.empty());
}

// The flags follow the mesh whatever changed it: a mesh of another vertex count, made without a
// word to the flags, finds them at its count, at rest (nothing held or inactive, the pins'
// vertices pinned); flags set for the mesh as it is stay.
TEST(PatternRebind, FlagsFollowTheMeshWhateverChangedIt)
{
    auto piece = MakeRectanglePiece(100.f, 60.f, 20.f);
    piece->GenerateMesh(false, false);
    const quint32 before = piece->GetVertexCount();
    ASSERT_GT(before, 4u);
    AddPatternPin(*piece, {}, 2);
    piece->UpdatePinnedVertexFlags();
    piece->FixedVertexFlags[1] = 1;
    EXPECT_EQ(piece->FixedVertexFlags.size(), before);
    EXPECT_EQ(piece->FixedVertexFlags[1], 1) << "kept while the mesh stays";

    // The mesh changed behind the flags' back, as a reader or an undo record puts one in place.
    const struct
    {
        const char* what;
        quint32 vertices;
    } meshes[] = {{"more vertices", before + 7}, {"fewer vertices", 3}};
    for (const auto& mesh : meshes) {
        SCOPED_TRACE(mesh.what);
        piece->FixedVertexFlags[1] = 1;
        piece->InactiveVertexFlags[0] = 1;
        piece->vertexCount = mesh.vertices;
        piece->positions.resize(mesh.vertices);
        ASSERT_EQ(piece->GetVertexCount(), mesh.vertices);
        const Pattern& seen = *piece;
        EXPECT_EQ(seen.FixedVertexFlags.size(), mesh.vertices);
        EXPECT_EQ(seen.FixedVertexFlags, std::vector<quint8>(mesh.vertices, 0));
        EXPECT_EQ(seen.InactiveVertexFlags, std::vector<quint8>(mesh.vertices, 0));
        std::vector<quint8> pinned(mesh.vertices, 0);
        pinned[2] = 1;
        EXPECT_EQ(seen.PinnedVertexFlags, pinned);
    }
}

TEST(PatternRebind, BandsAndSeamsOnThePatternArePlacedOnItsMesh)
{
    PieceTest::TestSeamPairSides sides;
    EditorWithSeams editor;
    auto piece = MakeRectanglePiece(100.f, 60.f, 20.f);
    auto other = MakeRectanglePiece(40.f, 40.f, 20.f);
    Shape2D* inner = AddInternalShape(*piece, {{20, 20}, {80, 20}, {50, 40}}, true, false);
    MappedBand* ownBand = AddBandLine(*piece);
    MappedBand* innerBand = AddBandLine(*inner);

    // A seam within the piece, one from the other piece to this one (with a stitch on each
    // side), and one on the other piece alone.
    PieceTest::TestSeamPair within;
    within.sides[0].shape = piece.get();
    within.sides[1].shape = inner;
    PieceTest::TestSeamPair across;
    across.sides[0].shape = other.get();
    across.sides[1].shape = piece.get();
    ThickParametricLine stitchThere(ThickParametricLine::NoStyle{});
    ThickParametricLine stitchHere(ThickParametricLine::NoStyle{});
    across.stitches[0] = {&stitchThere};
    across.stitches[1] = {&stitchHere};
    PieceTest::TestSeamPair elsewhere;
    elsewhere.sides[0].shape = other.get();
    elsewhere.sides[1].shape = other.get();
    const std::vector<MappedBand*> mapped = {ownBand,
                                             innerBand,
                                             AddBand(within.sides[0]),
                                             AddBand(within.sides[1]),
                                             AddBand(across.sides[1]),
                                             AddBand(stitchHere)};
    const std::vector<MappedBand*> untouched = {AddBand(across.sides[0]), AddBand(stitchThere),
                                                AddBand(elsewhere.sides[0]), AddBand(elsewhere.sides[1])};
    for (PieceTest::TestSeamPair* pair : {&within, &across, &elsewhere})
        editor.Add(*pair);
    MappedGraphic graphic;
    piece->PrintTextures.push_back(&graphic);

    piece->GenerateMesh(false, false);
    EXPECT_EQ(graphic.mappedPositions, &piece->positions);
    EXPECT_EQ(graphic.mappedVertexCount, piece->vertexCount);
    EXPECT_EQ(graphic.mappedRecords, &piece->triangleBoxes);
    piece->PrintTextures.clear();
    for (const MappedBand* band : mapped) {
        ASSERT_EQ(band->mappedOn.size(), 1u);
        EXPECT_EQ(band->mappedOn[0], &piece->triangleBoxes);
        EXPECT_EQ(band->gridUsed, &piece->searchGrid);
        // The bands were rebuilt along their lines first.
        EXPECT_EQ(band->geometryBuilds, band == ownBand || band == innerBand ? 1 : 0);
    }
    for (const MappedBand* band : untouched)
        EXPECT_TRUE(band->mappedOn.empty());
}
