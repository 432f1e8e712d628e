// The bands of taped lines around the meshing of patterns: temporary shapes along the bands while
// the mesh is made, the triangles inside them given the tape's properties, the shapes gone after.
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velira;
using PatternEditorTest::AddInternalShape;
using PatternEditorTest::EditorBoard;

namespace {

std::vector<int> Kinds(const PatternEditor::RegionRecordMap& records, Pattern* pattern)
{
    std::vector<int> kinds;
    if (const auto found = records.find(pattern); found != records.end())
        for (const PatternEditor::RegionRecord& record : found->second)
            kinds.push_back(record.kind);
    return kinds;
}

} // namespace

// A piece with an internal line, a hole with a taped line and a taped outline line: the outline's
// band shape comes first, then the hole's; the mesh gives the tape's properties to the triangles of
// both bands, and afterwards the piece has its own two internal shapes again.
TEST(PatternEditorSeamTapeBands, BandsShapeTheMeshAndGoAgain)
{
    EditorBoard board;
    Pattern* panel = board.AddPanel(0);
    Shape2D* internal = AddInternalShape(*panel, {{20, 20}, {40, 40}});
    Shape2D* hole = AddInternalShape(*panel, {{50, 30}, {80, 30}, {80, 60}, {50, 60}}, true, true);
    Line* outline = panel->m_LineList[0];
    outline->SetSeamTaping(true);
    outline->m_SeamTapeWidth = 10.f;
    hole->m_LineList[0]->SetSeamTaping(true);
    hole->m_LineList[0]->m_SeamTapeWidth = 5.f;
    const std::vector<Pattern*> list{panel};

    PatternEditor::RegionRecordMap records;
    PatternEditor::RegionShapeMap shapes;
    PatternEditor::RegionLineMap lines;
    board.editor.PrepareSeamTapeBands(list, records, shapes, lines);
    EXPECT_EQ(Kinds(records, panel), (std::vector<int>{3, 3, 1, 1}));
    ASSERT_EQ(panel->InternalShapes.size(), 4u);
    EXPECT_EQ(lines.at(panel->InternalShapes[2]), outline);
    EXPECT_EQ(lines.at(panel->InternalShapes[3]), hole->m_LineList[0]);
    EXPECT_EQ(records[panel][2].properties, &outline->m_SeamTapeFabric->physical);

    board.editor.RemoveSeamTapeRegionShapes(list, records, shapes);
    EXPECT_EQ(std::vector<Shape2D*>(panel->InternalShapes.begin(), panel->InternalShapes.end()),
              (std::vector<Shape2D*>{internal, hole}));
    EXPECT_TRUE(shapes.empty());
    EXPECT_EQ(Kinds(records, panel), (std::vector<int>{3, 3}));

    // The editor's rebuild meshes the piece around both bands: their triangles take the tapes'
    // properties, and the piece keeps only its own internal shapes.
    SeamLinePairList pairs;
    ASSERT_TRUE(board.editor.RebuildSeamLinePairs(true, list, pairs));
    ASSERT_GT(panel->triangleCount, 0u);
    ASSERT_EQ(panel->PartialPhysicalPropertyRegions.size(), 2u);
    for (const auto& region : panel->PartialPhysicalPropertyRegions) {
        EXPECT_FALSE(region.triangles.empty());
        EXPECT_LT(region.triangles.size(), panel->triangleCount);
    }
    EXPECT_EQ(std::vector<Shape2D*>(panel->InternalShapes.begin(), panel->InternalShapes.end()),
              (std::vector<Shape2D*>{internal, hole}));
}

// No taped line and no internal shape: no band and an empty record list. A taped line of an
// internal shape that is no hole makes no band; a fabric shape that is open has no properties; a
// second preparation drops the bands of the first.
TEST(PatternEditorSeamTapeBands, OnlyCutEdgesCarryBands)
{
    EditorBoard board;
    Pattern* plain = board.AddPanel(0);
    Pattern* other = board.AddPanel(200);
    Shape2D* open = AddInternalShape(*other, {{220, 20}, {260, 40}});
    open->m_LineList[0]->SetSeamTaping(true);
    Fabric own;
    open->m_Fabric = &own;
    other->m_LineList[1]->SetSeamTaping(true);

    PatternEditor::RegionRecordMap records;
    PatternEditor::RegionShapeMap shapes;
    PatternEditor::RegionLineMap lines;
    board.editor.PrepareSeamTapeBands({plain}, records, shapes, lines);
    EXPECT_TRUE(Kinds(records, plain).empty());
    EXPECT_TRUE(board.editor.m_SeamTapeBands.empty());
    EXPECT_TRUE(plain->InternalShapes.empty());

    board.editor.PrepareSeamTapeBands({other}, records, shapes, lines);
    EXPECT_EQ(Kinds(records, other), (std::vector<int>{2, 1}));
    EXPECT_EQ(records[other][0].properties, nullptr);
    ASSERT_EQ(board.editor.m_SeamTapeBands.size(), 1u);
    EXPECT_EQ(board.editor.m_SeamTapeBands.begin()->first, other->m_LineList[1]);
    board.editor.RemoveSeamTapeRegionShapes({other}, records, shapes);
    EXPECT_EQ(other->InternalShapes.size(), 1u);
    open->m_Fabric = nullptr;
}
