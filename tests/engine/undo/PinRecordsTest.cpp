// The pin commands' steps on the 2D editor's stack: undo and redo exchange the pin lists, and the
// pins a command made are freed exactly once whatever state the step is in when the stack goes.
#include "../cloth/ClothGarmentTestSupport.h"

#include "engine/cloth/ClothPinListChange.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/UnReChangePinList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Velira;
using namespace ClothGarmentTest;

namespace {

// A 5 x 3 piece in a cloth, with an editor whose stack the pin commands record on. The stack goes
// before the garment, as the garment's steps go before its pieces.
struct PinStack
{
    PinStack()
    {
        piece = &garment.Add(GridPiece(5, 3, 40.f, 20.f));
        piece->ResetVertexFlags(true);
        cloth = &garment.Build();
        cloth->SetUpSimulation();
        stack = std::make_unique<Editor2D>();
        slot = std::make_unique<ScopedService<IClothShapeUndo>>(stack.get());
    }
    ~PinStack() { DropStack(); }
    void DropStack()
    {
        slot.reset();
        stack.reset();
    }
    bool Pinned(qint32 vertex) const { return piece->PinnedVertexFlags[static_cast<std::size_t>(vertex)] != 0; }
    // Every pin the piece shows: its own, then its lines'.
    std::vector<Pin*> LivePins() const
    {
        std::vector<Pin*> pins(piece->Pins->begin(), piece->Pins->end());
        for (Line* line : piece->m_LineList)
            pins.insert(pins.end(), line->m_Pins.begin(), line->m_Pins.end());
        return pins;
    }
    std::vector<Pin*> OwnedPins() const
    {
        std::vector<Pin*> pins(piece->OwnedPins->begin(), piece->OwnedPins->end());
        for (Line* line : piece->m_LineList)
            pins.insert(pins.end(), line->m_OwnedPins.begin(), line->m_OwnedPins.end());
        return pins;
    }

    Garment garment;
    Pattern* piece = nullptr;
    ClothController* cloth = nullptr;
    std::unique_ptr<Editor2D> stack;
    std::unique_ptr<ScopedService<IClothShapeUndo>> slot;
};

} // namespace

// Creating pins (one of the piece itself, two of an outline line) is one step; undo takes them all
// off and frees their vertices, redo brings the same pins back pinned.
TEST(PinRecords, CreatedPinsAreUndoneAndRedoneAsOneStep)
{
    PinStack s;
    s.cloth->CreatePinsAtVertices({{0, 0}, {0, 1}, {0, 6}});
    ASSERT_EQ(s.stack->undoStack.size(), 1u);
    auto* record = dynamic_cast<UnReChangePinList*>(s.stack->undoStack[0].get());
    ASSERT_NE(record, nullptr);
    std::vector<Pin*> made = s.LivePins();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(s.OwnedPins().empty()) << "the step owns the pins it made";

    s.stack->Undo();
    EXPECT_TRUE(s.LivePins().empty());
    for (qint32 v : {0, 1, 6})
        EXPECT_FALSE(s.Pinned(v)) << v;
    EXPECT_FALSE(record->IsDone());

    s.stack->Redo();
    std::vector<Pin*> back = s.LivePins();
    std::sort(made.begin(), made.end());
    std::sort(back.begin(), back.end());
    EXPECT_EQ(back, made);
    for (qint32 v : {0, 1, 6})
        EXPECT_TRUE(s.Pinned(v)) << v;
    EXPECT_EQ((*s.piece->Pins)[0]->vertexIndex, 6) << "the pin is bound to its vertex again";

    QByteArray dump;
    record->Print(dump);
    EXPECT_TRUE(dump.contains("- patternList size : 1, lineList size : 1, prePatternPinList size : 1, "
                              "preLinePinList.size : 1, BeforeSelectedElement size : 0, AfterSelectedElement "
                              "size : 0, addedPinList size : 3 \n"))
        << dump.constData();
}

// Removing a pin is undone with the same pin back at its vertex; toggling removes and adds in one
// step.
TEST(PinRecords, RemovedAndToggledPinsComeBackOnUndo)
{
    PinStack s;
    s.cloth->CreatePinsAtVertices({{0, 6}, {0, 7}});
    const std::vector<Pin*> made = s.LivePins();
    ASSERT_EQ(made.size(), 2u);

    s.cloth->RemovePinsAtVertices({{0, 6}});
    ASSERT_EQ(s.stack->undoStack.size(), 2u);
    EXPECT_FALSE(s.Pinned(6));
    s.stack->Undo();
    EXPECT_TRUE(s.Pinned(6));
    EXPECT_EQ(s.LivePins(), made);
    s.stack->Redo();
    EXPECT_FALSE(s.Pinned(6));
    EXPECT_TRUE(s.Pinned(7));

    // Toggle: 7 goes, 8 comes.
    s.cloth->TogglePinsAtVertices({{0, 7}, {0, 8}});
    ASSERT_EQ(s.stack->undoStack.size(), 3u);
    EXPECT_FALSE(s.Pinned(7));
    EXPECT_TRUE(s.Pinned(8));
    s.stack->Undo();
    EXPECT_TRUE(s.Pinned(7));
    EXPECT_FALSE(s.Pinned(8));
    s.stack->Redo();
    EXPECT_FALSE(s.Pinned(7));
    EXPECT_TRUE(s.Pinned(8));
}

// Whatever state the step is in when the stack goes, each pin it made is freed once: a pin the
// piece shows passes to the piece's owned lists, any other is deleted with the step (the sanitizer
// build catches a leak or a second free).
TEST(PinRecords, TheStepsPinsAreFreedOnceInEveryState)
{
    struct Case
    {
        const char* what;
        int undos;
        int redos;
        bool shown;
    };
    for (const Case& c : {Case{"done", 0, 0, true}, Case{"undone", 1, 0, false}, Case{"redone", 1, 1, true},
                          Case{"undone again", 2, 1, false}}) {
        SCOPED_TRACE(c.what);
        PinStack s;
        s.cloth->CreatePinsAtVertices({{0, 0}, {0, 6}});
        for (int i = 0; i < c.redos || i < c.undos; ++i) {
            if (i < c.undos)
                s.stack->Undo();
            if (i < c.redos)
                s.stack->Redo();
        }
        ASSERT_EQ(!s.LivePins().empty(), c.shown);
        const std::vector<Pin*> live = s.LivePins();
        s.DropStack();
        std::vector<Pin*> owned = s.OwnedPins();
        std::sort(owned.begin(), owned.end());
        std::vector<Pin*> expected = c.shown ? live : std::vector<Pin*>();
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(owned, expected);
    }
    // A later push drops the undone step (and its pins) from the redo tail.
    PinStack s;
    s.cloth->CreatePinsAtVertices({{0, 6}});
    s.stack->Undo();
    s.cloth->CreatePinsAtVertices({{0, 7}});
    ASSERT_EQ(s.stack->undoStack.size(), 1u);
    EXPECT_TRUE(s.Pinned(7));
    EXPECT_FALSE(s.Pinned(6));
}

// Releasing every pin is undone with each list given back whole.
TEST(PinRecords, ReleasingAllPinsIsUndoneListByList)
{
    PinStack s;
    s.cloth->CreatePinsAtVertices({{0, 0}, {0, 6}});
    const std::vector<Pin*> made = s.LivePins();
    s.cloth->RemoveAllPins(false);
    ASSERT_EQ(s.stack->undoStack.size(), 2u);
    ASSERT_NE(dynamic_cast<UnReReleaseAllPins*>(s.stack->undoStack[1].get()), nullptr);
    EXPECT_TRUE(s.LivePins().empty());
    s.stack->Undo();
    EXPECT_EQ(s.LivePins(), made);
    EXPECT_TRUE(s.Pinned(0));
    EXPECT_TRUE(s.Pinned(6));
    s.stack->Redo();
    EXPECT_TRUE(s.LivePins().empty());
    EXPECT_FALSE(s.Pinned(6));
}
