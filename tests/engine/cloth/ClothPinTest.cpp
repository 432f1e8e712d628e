// Pins on the 3D cloth: creating, toggling and removing them at mesh vertices, what each does to the
// solver, and the one undo step each command records.
#include "ClothGarmentTestSupport.h"
#include "engine/cloth/ClothPinListChange.h"
#include "engine/cloth/IClothShapeUndo.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/PinList.h"
#include "engine/solver/ConstraintCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// The undo stack as the pin commands reach it: it keeps what each command records, and (like the
// records) deletes the pins the commands made when it goes.
struct PinRecorder : IClothShapeUndo
{
    PinRecorder() = default;
    PinRecorder(const PinRecorder&) = delete;
    PinRecorder& operator=(const PinRecorder&) = delete;
    ~PinRecorder() override
    {
        for (ClothPinListChange& change : changes) {
            for (Pin* pin : change.addedPins)
                delete pin;
        }
    }
    void RecordClothShape(ClothController& /*cloth*/, int /*kind*/) override {}
    bool RecordPinListChange(ClothController& /*cloth*/, ClothPinListChange&& change) override
    {
        changes.push_back(std::move(change));
        return true;
    }
    void RecordReleaseAllPins(ClothController& /*cloth*/, ClothPinListChange&& change) override
    {
        releases.push_back(std::move(change));
    }

    std::vector<ClothPinListChange> changes;
    std::vector<ClothPinListChange> releases;
    Velira::ScopedService<Velira::IClothShapeUndo> slot{this};
};

// Two 40 x 20 pieces of 5 x 3 vertices, A's right side (4, 9, 14) welded to B's left side
// (0, 5, 10). Vertex 6 of A is interior; 0 is a corner on A's bottom and left lines. The recorder
// outlives the pieces, as the undo stack outlives the garment.
struct PinGarment
{
    explicit PinGarment(bool setUp = true)
    {
        a = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        b = &garment.Add(GridPiece(5, 3, 40.f, 20.f, {40.f, 0.f}));
        garment.Sew(Seam(*a, SidePoints(*a, 1, false), *b, SidePoints(*b, 3, true))).engaged = true;
        for (Pattern* piece : {a, b})
            piece->ResetVertexFlags(true);
        cloth = &garment.Build();
        if (setUp)
            cloth->SetUpSimulation();
    }
    ConstraintCode Code(qint32 pattern, qint32 vertex) const
    {
        const qint32 solverVertex = cloth->patterns.LookupIndex({pattern, vertex});
        EXPECT_GE(solverVertex, 0);
        return cloth->state.constraintCodes[static_cast<std::size_t>(solverVertex)];
    }
    static bool Pinned(const Pattern& piece, qint32 vertex)
    {
        return piece.PinnedVertexFlags[static_cast<std::size_t>(vertex)] != 0;
    }
    static std::size_t LinePins(const Pattern& piece, std::size_t line)
    {
        return piece.m_LineList[line]->m_Pins.size();
    }

    PinRecorder recorder;
    Garment garment;
    Pattern* a = nullptr;
    Pattern* b = nullptr;
    ClothController* cloth = nullptr;
};

} // namespace

// An interior vertex gets a pin of the pattern itself, an outline vertex one of the first outline
// line holding it (a corner: the bottom line before the left one); the vertices are pinned in the
// solver and leave the vertex selection, the new pins share the counter's group, and the command is
// one undo step naming each owner once with its list before.
TEST(ClothPins, CreatingPinsPinsEachVertexOnceAsOneUndoStep)
{
    PinGarment g;
    Pin::groupCounter = 7;
    g.a->selectedVertices = {0, 6};
    g.cloth->CreatePinsAtVertices({{0, 0}, {0, 1}, {0, 6}});

    ASSERT_EQ(g.a->Pins->size(), 1u);
    const Pin& inside = *(*g.a->Pins)[0];
    EXPECT_EQ(inside.vertexIndex, 6);
    // At the vertex's place in the pattern's own frame.
    const vec2 local = g.a->GetInverseGlobalMatrix().TransformPoint(g.a->positions[6]);
    EXPECT_FLOAT_EQ(inside.position2D.x, local.x);
    EXPECT_FLOAT_EQ(inside.position2D.y, local.y);
    ASSERT_EQ(PinGarment::LinePins(*g.a, 0), 2u) << "the corner and the next bottom vertex";
    EXPECT_EQ(PinGarment::LinePins(*g.a, 3), 0u);
    EXPECT_EQ(g.a->m_LineList[0]->m_Pins[0]->vertexIndex, 0);
    EXPECT_FLOAT_EQ(g.a->m_LineList[0]->m_Pins[1]->lineParam, 0.25f);
    for (qint32 v : {0, 1, 6}) {
        EXPECT_TRUE(PinGarment::Pinned(*g.a, v)) << v;
        EXPECT_EQ(g.Code(0, v), ConstraintCode::Fixed) << v;
    }
    EXPECT_EQ(g.Code(0, 2), ConstraintCode::Free);
    EXPECT_TRUE(g.a->selectedVertices.empty());

    ASSERT_EQ(g.recorder.changes.size(), 1u);
    const ClothPinListChange& change = g.recorder.changes[0];
    ASSERT_EQ(change.lines.size(), 1u);
    EXPECT_EQ(change.lines[0], g.a->m_LineList[0]);
    EXPECT_TRUE(change.lineListsBefore[0].empty());
    ASSERT_EQ(change.patterns.size(), 1u);
    EXPECT_EQ(change.patterns[0], g.a);
    EXPECT_TRUE(change.patternListsBefore[0].empty());
    ASSERT_EQ(change.addedPins.size(), 3u);
    for (const Pin* pin : change.addedPins)
        EXPECT_EQ(pin->groupId, 7);

    // A second call on pinned vertices, a frozen pattern and a vertex sewn to a frozen one makes
    // nothing and records nothing.
    g.b->Active = false;
    g.b->Frozen = true;
    g.cloth->SetUpSimulation();
    g.cloth->CreatePinsAtVertices({{0, 0}, {0, 6}, {1, 7}, {0, 9}});
    EXPECT_EQ(g.recorder.changes.size(), 1u);
    EXPECT_FALSE(PinGarment::Pinned(*g.b, 7));
    EXPECT_FALSE(PinGarment::Pinned(*g.a, 9)) << "sewn to a vertex of a pattern not simulated";
    // Held, it may be pinned.
    g.a->FixedVertexFlags[9] = 1;
    g.cloth->CreatePinsAtVertices({{0, 9}});
    EXPECT_TRUE(PinGarment::Pinned(*g.a, 9));
    EXPECT_EQ(g.recorder.changes.size(), 2u);
}

// New pins join the group of the first selected element when that is a pin, else the counter's.
TEST(ClothPins, NewPinsJoinTheGroupOfTheFirstSelectedPin)
{
    Pin::groupCounter = 11;
    Pin pin;
    pin.groupId = 4;
    Pin other;
    other.groupId = 9;
    PinGarment g(false);
    const struct
    {
        SelectionList selection;
        qint32 group;
    } cases[] = {
        {{}, 11},
        {{SelectedElement(&pin), SelectedElement(&other)}, 4},
        {{SelectedElement(g.a), SelectedElement(&pin)}, 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClothController::GetPinGroupForNewPins(c.selection), c.group);
}

// Removing takes the pins at the vertices out of their lists (a second pin at the same vertex
// too) and frees the solver vertex unless a welded partner is still pinned; the command records
// one step even when it removed nothing, and forgets the picked vertices.
TEST(ClothPins, RemovingPinsFreesTheirVerticesUnlessAWeldedPartnerIsPinned)
{
    PinGarment g;
    g.cloth->CreatePinsAtVertices({{0, 6}, {0, 9}, {1, 5}, {0, 2}});
    ASSERT_EQ(g.recorder.changes.size(), 1u);
    // A second pin at vertex 6, as a file may hold.
    auto* second = new Pin(vec2(10.f, 10.f), 6, 0, static_cast<qint32>(g.a->id));
    g.a->Pins->push_back(second);
    g.a->OwnedPins->push_back(second);

    g.cloth->pickedPattern = 0;
    g.cloth->pickedVertex = 6;
    g.cloth->RemovePinsAtVertices({{0, 6}, {0, 9}, {0, 2}});
    EXPECT_TRUE(g.a->Pins->empty()) << "both pins at vertex 6 left";
    EXPECT_FALSE(PinGarment::Pinned(*g.a, 6));
    EXPECT_EQ(g.Code(0, 6), ConstraintCode::Free);
    EXPECT_EQ(g.Code(0, 2), ConstraintCode::Free);
    EXPECT_FALSE(PinGarment::Pinned(*g.a, 9));
    EXPECT_EQ(g.Code(0, 9), ConstraintCode::Fixed) << "welded to B's pinned vertex 5";
    EXPECT_EQ(g.cloth->pickedVertex, -1);
    ASSERT_EQ(g.recorder.changes.size(), 2u);
    const ClothPinListChange& removal = g.recorder.changes[1];
    EXPECT_TRUE(removal.addedPins.empty());
    ASSERT_EQ(removal.patterns.size(), 1u);
    EXPECT_EQ(removal.patternListsBefore[0].size(), 2u);
    EXPECT_EQ(removal.lines.size(), 2u) << "A's right line (9) and bottom line (2)";

    g.cloth->RemovePinsAtVertices({{0, 7}});
    ASSERT_EQ(g.recorder.changes.size(), 3u);
    EXPECT_TRUE(g.recorder.changes[2].IsEmpty());
}

// Toggling unpins the pinned vertices and pins the others, as one step.
TEST(ClothPins, TogglingSwapsPinnedAndUnpinnedVertices)
{
    PinGarment g;
    g.cloth->CreatePinsAtVertices({{0, 6}});
    g.cloth->TogglePinsAtVertices({{0, 6}, {0, 7}});
    EXPECT_FALSE(PinGarment::Pinned(*g.a, 6));
    EXPECT_TRUE(PinGarment::Pinned(*g.a, 7));
    EXPECT_EQ(g.Code(0, 6), ConstraintCode::Free);
    EXPECT_EQ(g.Code(0, 7), ConstraintCode::Fixed);
    ASSERT_EQ(g.recorder.changes.size(), 2u);
    const ClothPinListChange& toggle = g.recorder.changes[1];
    ASSERT_EQ(toggle.patterns.size(), 1u) << "the pattern's list noted once";
    ASSERT_EQ(toggle.patternListsBefore[0].size(), 1u);
    EXPECT_EQ(toggle.patternListsBefore[0][0]->vertexIndex, 6);
    ASSERT_EQ(toggle.addedPins.size(), 1u);
    EXPECT_EQ(toggle.addedPins[0]->vertexIndex, 7);
}

// The recorded change undoes and redoes the command: each exchange swaps the lists, and the pinned
// flags and the solver follow.
TEST(ClothPins, ExchangingTheRecordedListsUndoesAndRedoesACommand)
{
    PinGarment g;
    g.cloth->CreatePinsAtVertices({{0, 6}, {0, 1}});
    ASSERT_EQ(g.recorder.changes.size(), 1u);
    ClothPinListChange& change = g.recorder.changes[0];

    g.cloth->ExchangePinLists(change); // undo
    EXPECT_TRUE(g.a->Pins->empty());
    EXPECT_EQ(PinGarment::LinePins(*g.a, 0), 0u);
    EXPECT_FALSE(PinGarment::Pinned(*g.a, 6));
    EXPECT_FALSE(PinGarment::Pinned(*g.a, 1));
    EXPECT_EQ(change.patternListsBefore[0].size(), 1u) << "the record now holds the state undone";

    g.cloth->ExchangePinLists(change); // redo
    ASSERT_EQ(g.a->Pins->size(), 1u);
    EXPECT_EQ((*g.a->Pins)[0], change.addedPins[1]);
    EXPECT_TRUE(PinGarment::Pinned(*g.a, 6));
    EXPECT_TRUE(PinGarment::Pinned(*g.a, 1));
    EXPECT_EQ(g.Code(0, 6), ConstraintCode::Fixed);
}

// Removing all pins empties the lists of the (selected) patterns, records the lists before when
// there were any, and always forgets the picked vertices.
TEST(ClothPins, RemovingAllPinsEmptiesTheListsOfTheChosenPatterns)
{
    PinGarment g;
    g.cloth->CreatePinsAtVertices({{0, 6}, {0, 1}, {1, 6}});
    g.b->Select();
    g.cloth->RemoveAllPins(true);
    EXPECT_EQ(g.a->Pins->size(), 1u) << "A is not selected";
    EXPECT_TRUE(g.b->Pins->empty());
    EXPECT_FALSE(PinGarment::Pinned(*g.b, 6));
    EXPECT_EQ(g.Code(1, 6), ConstraintCode::Free);
    ASSERT_EQ(g.recorder.releases.size(), 1u);
    EXPECT_EQ(g.recorder.releases[0].patterns, std::vector<Pattern*>{g.b});
    EXPECT_TRUE(g.recorder.releases[0].lines.empty());

    g.cloth->RemoveAllPins(false);
    EXPECT_TRUE(g.a->Pins->empty());
    EXPECT_EQ(PinGarment::LinePins(*g.a, 0), 0u);
    ASSERT_EQ(g.recorder.releases.size(), 2u);
    EXPECT_EQ(g.recorder.releases[1].lines.size(), 1u);

    g.cloth->pickedVertex = 3;
    g.cloth->RemoveAllPins(false);
    EXPECT_EQ(g.recorder.releases.size(), 2u) << "no pins, nothing recorded";
    EXPECT_EQ(g.cloth->pickedVertex, -1);
}

// Without an undo stack to take the step, the pins a command made belong to the lists that hold
// them (an interior pin to the pattern, a line pin to its line).
TEST(ClothPins, WithoutAnUndoStackNewPinsBelongToTheirLists)
{
    PinGarment g;
    const Velira::ScopedService<Velira::IClothShapeUndo> noStack(nullptr);
    g.cloth->CreatePinsAtVertices({{0, 6}, {0, 1}});
    EXPECT_TRUE(g.recorder.changes.empty());
    ASSERT_EQ(g.a->Pins->size(), 1u);
    ASSERT_EQ(PinGarment::LinePins(*g.a, 0), 1u);
    const auto owns = [](const PinList& owner, const Pin* pin) {
        return std::find(owner.begin(), owner.end(), pin) != owner.end();
    };
    EXPECT_TRUE(owns(*g.a->OwnedPins, (*g.a->Pins)[0]));
    EXPECT_TRUE(owns(g.a->m_LineList[0]->m_OwnedPins, g.a->m_LineList[0]->m_Pins[0]));
}
