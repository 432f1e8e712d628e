#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"

#include "PieceTestSupport.h"
#include "support/FatalErrorBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;
using PieceTest::MakeRectanglePiece;

namespace PatternPinsTestDetail {

// The first vertex of the mesh that no outline line lists among its mesh points.
qint32 InteriorVertex(const Pattern& piece)
{
    for (quint32 v = 0; v < piece.vertexCount; ++v) {
        const bool onLine = std::any_of(piece.m_LineList.begin(), piece.m_LineList.end(), [v](const Line* line) {
            return std::find(line->m_MeshPointIndexes.begin(), line->m_MeshPointIndexes.end(), v) !=
                   line->m_MeshPointIndexes.end();
        });
        if (!onLine)
            return static_cast<qint32>(v);
    }
    return -1;
}

} // namespace PatternPinsTestDetail

TEST(PatternPins, PinsGoToTheFirstLineHoldingTheVertexOrToThePiece)
{
    auto piece = MakeRectanglePiece(100.f, 60.f, 20.f);
    piece->GenerateMesh(false, false);
    // A piece moved away from its first place: pins keep local positions.
    piece->Translate2D(vec2(30.f, 10.f), false);
    ASSERT_GT(piece->vertexCount, 0u);
    // Corner (0, 0) of the outline is the end of the last line and the start of the first.
    const Line* first = piece->m_LineList[0];
    const qint32 corner = static_cast<qint32>(first->m_MeshPointIndexes.front());
    const qint32 interior = PatternPinsTestDetail::InteriorVertex(*piece);
    ASSERT_GE(interior, 0);

    Line* pinnedLine = nullptr;
    PinList patternBefore, lineBefore;
    std::unique_ptr<Pin> linePin(piece->AddPin(corner, pinnedLine, patternBefore, lineBefore, 7));
    ASSERT_NE(linePin, nullptr);
    EXPECT_EQ(pinnedLine, first);
    EXPECT_TRUE(lineBefore.empty());
    EXPECT_EQ(first->m_Pins.size(), 1u);
    EXPECT_EQ(linePin->groupId, 7);
    EXPECT_EQ(linePin->patternId, static_cast<qint32>(piece->id));
    EXPECT_TRUE(linePin->IsSelected());
    EXPECT_EQ(piece->PinnedVertexFlags[static_cast<std::size_t>(corner)], 1);
    EXPECT_NEAR(Length(first->GetPointAt(linePin->lineParam) -
                       piece->GetInverseGlobalMatrix().TransformPoint(piece->positions[corner])),
                0.f, 1e-3f);

    std::unique_ptr<Pin> piecePin(piece->AddPin(interior, pinnedLine, patternBefore, lineBefore, 8));
    ASSERT_NE(piecePin, nullptr);
    EXPECT_EQ(pinnedLine, nullptr);
    ASSERT_EQ(piece->Pins->size(), 1u);
    const vec2 local = piece->GetInverseGlobalMatrix().TransformPoint(piece->positions[interior]);
    EXPECT_NEAR(Length(piecePin->position2D - local), 0.f, 1e-4f);

    // Found on the line first, then in the piece's list; the piece's own pins are listed first.
    EXPECT_EQ(piece->FindPinAtVertex(corner), linePin.get());
    EXPECT_EQ(piece->FindPinAtVertex(interior), piecePin.get());
    std::vector<SelectedElement> selected;
    piece->CollectSelectedPins(selected);
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0].element, piecePin.get());
    EXPECT_EQ(selected[1].element, linePin.get());

    // Removing hands the lists before the change back and clears the flags; the pins stay alive.
    piece->RemovePinAtVertex(corner, pinnedLine, patternBefore, lineBefore);
    EXPECT_EQ(pinnedLine, first);
    EXPECT_EQ(lineBefore.size(), 1u);
    EXPECT_TRUE(first->m_Pins.empty());
    EXPECT_EQ(piece->PinnedVertexFlags[static_cast<std::size_t>(corner)], 0);
    piece->RemovePatternPinAt(0);
    EXPECT_TRUE(piece->Pins->empty());
    EXPECT_EQ(piece->PinnedVertexFlags[static_cast<std::size_t>(interior)], 0);
}

TEST(PatternPins, OutOfRangeAndMissingPinsChangeNothing)
{
    auto piece = MakeRectanglePiece(60.f, 40.f, 20.f);
    piece->GenerateMesh(false, false);
    const auto count = static_cast<qint32>(piece->vertexCount);
    Line* pinnedLine = nullptr;
    PinList patternBefore, lineBefore;
    {
        // Each vertex outside the mesh is a failed consistency check.
        VeliraTest::ExpectFatalErrorBoxes failedChecks;
        EXPECT_EQ(piece->AddPin(count, pinnedLine, patternBefore, lineBefore, 1), nullptr);
        EXPECT_EQ(piece->AddPin(-1, pinnedLine, patternBefore, lineBefore, 1), nullptr);
        EXPECT_EQ(piece->FindPinAtVertex(count), nullptr);
        EXPECT_EQ(failedChecks.Count(), 3);
    }

    // A vertex without a pin: only the copy of the piece's list is reported.
    auto kept = std::make_unique<Pin>(0.f, vec2(), count - 1, 0, 0);
    piece->Pins->push_back(kept.get());
    piece->RemovePinAtVertex(0, pinnedLine, patternBefore, lineBefore);
    EXPECT_EQ(pinnedLine, nullptr);
    EXPECT_EQ(patternBefore.size(), 1u);
    EXPECT_EQ(piece->Pins->size(), 1u);
    piece->Pins->clear();
}
