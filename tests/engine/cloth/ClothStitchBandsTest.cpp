// The bands the stitch pass draws over a simulated piece: the seam-allowance strips of the seams'
// sides on it, each with its puckering intensity, then the relief bands of its topstitches and of
// its internal shapes' topstitches.
#include "ClothGarmentTestSupport.h"

#include "engine/cloth/ClothShape.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/ThickRegion.h"

#include <gtest/gtest.h>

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
