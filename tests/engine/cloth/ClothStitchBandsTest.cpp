// The bands the stitch pass draws over a simulated piece: the seam-allowance strips of the seams'
// sides on it, each with its puckering intensity, then the relief bands of its topstitches and of
// its internal shapes' topstitches; and how the bands follow the cloth as it moves.
#include "ClothGarmentTestSupport.h"

#include "engine/cloth/ClothShape.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/ThickRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// A topstitch along the shape's bottom line carrying a stitch row (kind 0) and its relief (kind 5).
ThickParametricLine* AddTopstitch(Shape2D& shape)
{
    auto* line = new ThickParametricLine;
    line->Set(&shape, shape.m_LineList[0], shape.m_LineList[0], 0.f, 1.f, true);
    line->m_Regions.push_back(new ThickRegion(line, static_cast<StitchProperty*>(nullptr), false, 0));
    line->m_Regions.push_back(new ThickRegion(line, static_cast<StitchProperty*>(nullptr), true, 0));
    shape.m_ThickLineList.push_back(line);
    shape.m_OwnedThickLineList.push_back(line);
    return line;
}

// What the pass is handed, band by band: whether it is a seam band and its intensity.
std::vector<std::pair<bool, int>> Collected(const ClothShape& shape)
{
    std::vector<StitchBand> bands;
    shape.CollectStitchBands(bands);
    std::vector<std::pair<bool, int>> seen;
    for (const StitchBand& band : bands) {
        EXPECT_TRUE(band.draw);
        seen.emplace_back(band.seamBand, band.stitchIntensity);
    }
    return seen;
}

} // namespace

TEST(ClothStitchBands, TheSeamStripsComeFirstThenTheTopstitchReliefs)
{
    // The cloth's scene node outlives the garment, whose controller takes its shapes off it.
    Transformer3D node;
    Garment garment;
    Pattern& a = garment.Add(GridPiece(5, 5, 40.f, 40.f));
    Pattern& b = garment.Add(GridPiece(5, 5, 40.f, 40.f, {60.f, 0.f}));
    SeamLinePair& pair = garment.Sew(Seam(a, SidePoints(a, 1, false), b, SidePoints(b, 3, true)));
    pair.first.Set(&a, vec3(1, 0, 0), a.m_LineList[1], a.m_LineList[1], 0.f, 1.f, true);
    pair.second.Set(&b, vec3(0, 1, 0), b.m_LineList[3], b.m_LineList[3], 0.f, 1.f, false);
    SeamAllowanceProperty allowance;
    allowance.m_Puckering->SetIntensity(7);
    // The first side has both strips, the second a kind-3 strip, whose intensity turns over there.
    pair.first.m_Regions.push_back(new ThickRegion(&pair.first, &allowance, 3));
    pair.first.m_Regions.push_back(new ThickRegion(&pair.first, &allowance, 2));
    auto* across = new ThickRegion(&pair.second, &allowance, 3);
    across->SetFirstOfPair(false);
    pair.second.m_Regions.push_back(across);
    AddTopstitch(a);
    const std::unique_ptr<Shape2D> pocket = InternalShape(a, {{6, 7, 8}}, false);
    pocket->m_Pattern = &a;
    AddTopstitch(*pocket);

    ClothController& cloth = garment.Build({}, false);
    cloth.clothNode = &node;
    cloth.CreatePatternMatShape(a);
    ASSERT_NE(a.matShape, nullptr);
    const auto* shape = dynamic_cast<const ClothShape*>(a.matShape->shape);
    ASSERT_NE(shape, nullptr);

    const std::vector<std::pair<bool, int>> all = {{true, 7}, {true, 7}, {false, 0}, {false, 0}};
    EXPECT_EQ(Collected(*shape), all) << "a's side: its kind-3 and kind-2 strips, then both reliefs";
    cloth.displayFlags[ClothControllerDisplayState::SeamLinesShown] = 0;
    const std::vector<std::pair<bool, int>> seamsHidden = {{true, 7}, {false, 0}, {false, 0}};
    EXPECT_EQ(Collected(*shape), seamsHidden) << "the kind-2 strip only while the seam lines show";
    cloth.CreatePatternMatShape(b);
    const auto* other = dynamic_cast<const ClothShape*>(b.matShape->shape);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Collected(*other), (std::vector<std::pair<bool, int>>{{true, -7}}));
    a.ShownIn3D = false;
    EXPECT_TRUE(Collected(*shape).empty()) << "a piece hidden in 3D";
    a.ShownIn3D = true;
    a.Active = false;
    EXPECT_TRUE(Collected(*shape).empty()) << "an inactive piece";
    a.Active = true;
    a.InternalShapes.clear();
}

namespace {

// Lays the piece's grid in the plane tilted by angle about the x axis, moved by shift.
void Tilt(Pattern& piece, float angle, const vec3& shift)
{
    for (std::size_t v = 0; v < piece.positions.size(); ++v) {
        const vec2 p = piece.positions[v];
        const vec3 q = shift + vec3(p.x, p.y * std::cos(angle), p.y * std::sin(angle));
        for (int c = 0; c < 3; ++c)
            piece.positions3D[3 * v + std::size_t(c)] = q[c];
    }
}

// A band cut out of the mesh of the pattern its line lies on: a seam allowance on a seam line, an
// offset band of 6 mm at 2 mm from any other line.
ThickRegion& AddBand(ThickParametricLine& line, SeamAllowanceProperty* allowance)
{
    ThickRegion* band = nullptr;
    if (allowance != nullptr) {
        band = new ThickRegion(&line, allowance, 2);
    } else {
        int placement = 2;
        band = new ThickRegion(&line, new float(6.f), placement, 2.f, false);
    }
    line.m_Regions.push_back(band);
    const Pattern& piece = *line.shape->GetPattern();
    band->BuildBandMesh(piece.triangleBoxes, piece.searchGrid);
    EXPECT_GT(band->trianglePoints.size(), 0u);
    return *band;
}

// Every vertex of the band lies where its ties put it on the piece tilted by angle about the x
// axis and moved by shift: the front copy offset along the plane's normal, the back copy (when
// the band has one) as far against it, with the normal turned over.
void ExpectOnTiltedPiece(const ThickRegion& band, const Pattern& piece, float angle, const vec3& shift, float front,
                         std::optional<float> back)
{
    const vec3 normal(0.f, -std::sin(angle), std::cos(angle));
    const std::size_t n = band.trianglePoints.size();
    ASSERT_EQ(band.positions3D.size(), (back ? 6 : 3) * n) << "the band's copies";
    for (std::size_t i = 0; i < n; ++i) {
        const BandTrianglePoint& b = band.trianglePoints[i];
        const vec2 flat = b.weight0 * piece.positions[b.vertex0] + b.weight1 * piece.positions[b.vertex1] +
                          b.weight2 * piece.positions[b.vertex2];
        const vec3 middle = shift + vec3(flat.x, flat.y * std::cos(angle), flat.y * std::sin(angle));
        std::vector<std::pair<std::size_t, float>> copies = {{0, front}};
        if (back)
            copies.emplace_back(1, *back);
        for (const auto& [copy, offset] : copies) {
            const std::size_t at = 3 * (copy * n + i);
            const vec3 p(band.positions3D[at], band.positions3D[at + 1], band.positions3D[at + 2]);
            const vec3 m(band.normals3D[at], band.normals3D[at + 1], band.normals3D[at + 2]);
            EXPECT_NEAR(Length(p - (middle + offset * normal)), 0.f, 1e-3f) << "copy " << copy << " vertex " << i;
            EXPECT_NEAR(Length(m - (copy == 0 ? normal : -1.f * normal)), 0.f, 1e-4f) << "copy " << copy;
        }
    }
}

} // namespace

// After every refresh of the pieces' render shapes (each simulation step runs one) the bands of
// the seam lines on the refreshed pieces and of their own and their internal shapes' lines lie on
// the cloth as the 3D window draws it: on the surface in the thin display, on the front and back
// faces of the thick one. A seam partner left out of the refresh keeps its bands where they were.
TEST(ClothStitchBands, TheBandsFollowTheClothAtEveryRefresh)
{
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode == 0 ? "thick display" : "thin display");
        Transformer3D node;
        Garment garment;
        Pattern& a = garment.Add(GridPiece(5, 5, 40.f, 40.f));
        Pattern& b = garment.Add(GridPiece(5, 5, 40.f, 40.f, {60.f, 0.f}));
        a.VisualThickness = 4.f;
        b.VisualThickness = 4.f;
        a.BuildTriangleSearchGrid();
        b.BuildTriangleSearchGrid();
        SeamLinePair& pair = garment.Sew(Seam(a, SidePoints(a, 1, false), b, SidePoints(b, 3, true)));
        pair.first.Set(&a, vec3(1, 0, 0), a.m_LineList[1], a.m_LineList[1], 0.f, 1.f, true);
        pair.second.Set(&b, vec3(0, 1, 0), b.m_LineList[3], b.m_LineList[3], 0.f, 1.f, false);
        SeamAllowanceProperty allowance;
        const ThickRegion& onA = AddBand(pair.first, &allowance);
        const ThickRegion& onB = AddBand(pair.second, &allowance);
        ThickParametricLine* hem = AddTopstitch(a);
        hem->m_Regions.Clear(true);
        const ThickRegion& hemBand = AddBand(*hem, nullptr);
        const std::unique_ptr<Shape2D> pocket = InternalShape(a, {{6, 7, 8}}, false);
        pocket->m_Pattern = &a;
        ThickParametricLine* pocketLine = AddTopstitch(*pocket);
        pocketLine->m_Regions.Clear(true);
        const ThickRegion& pocketBand = AddBand(*pocketLine, nullptr);

        Tilt(a, 0.5f, {0.f, 100.f, 300.f});
        Tilt(b, 0.5f, {60.f, 100.f, 300.f});
        ClothController& cloth = garment.Build({}, false);
        cloth.displayMode = mode;
        cloth.clothNode = &node;
        cloth.CreatePatternMatShape(a);
        cloth.CreatePatternMatShape(b);
        // The thick display draws the cloth half its thickness in front of and behind the surface.
        const float front = mode == 0 ? 2.f : 0.f;
        const std::optional<float> back = mode == 0 ? std::optional<float>(-2.f) : std::nullopt;
        cloth.UpdatePatternShapes(cloth.patterns);
        for (const ThickRegion* band : {&onA, &hemBand, &pocketBand})
            ExpectOnTiltedPiece(*band, a, 0.5f, {0.f, 100.f, 300.f}, front, back);
        ExpectOnTiltedPiece(onB, b, 0.5f, {60.f, 100.f, 300.f}, front, back);

        // A step moves both pieces, but only a's shape is refreshed.
        Tilt(a, 1.1f, {15.f, 90.f, 280.f});
        Tilt(b, 1.1f, {75.f, 90.f, 280.f});
        PatternList moved;
        moved.push_back(&a);
        cloth.UpdatePatternShapes(moved);
        for (const ThickRegion* band : {&onA, &hemBand, &pocketBand})
            ExpectOnTiltedPiece(*band, a, 1.1f, {15.f, 90.f, 280.f}, front, back);
        ExpectOnTiltedPiece(onB, b, 0.5f, {60.f, 100.f, 300.f}, front, back);
        a.InternalShapes.clear();
    }
}
