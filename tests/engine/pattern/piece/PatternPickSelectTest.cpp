// Clicks on a piece: the vertex tools select or pin the vertex (or the straight outline run) under
// the pointer, a pinned vertex hands the click to its pin, the piece tools select, deselect and
// W-pin, and the piece forwards whole-garment moves to the cloth controller.
#include "engine/core/Services.h"
#include "engine/pattern/line/IClothPinItems.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/IPatternHost.h"

#include "../PatternTestSupport.h"
#include "PieceTestSupport.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace Velira;

namespace PatternPickSelectTestDetail {

// The cloth controller's pin calls, recorded.
class PinCloth : public IClothPinItems
{
public:
    void SelectItemsCarryingPin(const Pin& /*pin*/) override {}
    // The list starts empty. The place a test gives a piece in it is the pattern index that later
    // appears in the recorded pin calls.
    PatternList& GetPatternList() override { return patterns; }
    void GetSelectedPins(std::vector<Element*>& /*pins*/) override {}
    // Adds to what the caller's vector already holds and does not clear it. The index is used as
    // it comes, so it has to be that of a piece in the list.
    void CollectPinsOfGroup(int patternIndex, qint32 groupId, std::vector<Pin*>& pins) override
    {
        for (Pin* pin : *patterns[static_cast<std::size_t>(patternIndex)]->Pins) {
            if (pin->groupId == groupId)
                pins.push_back(pin);
        }
    }
    // The letter tells the three requests apart: c to create, r to remove, t to toggle. Each entry
    // of the set is a pattern index with a vertex index. No pin is made or removed, so the piece
    // is unchanged after the call.
    void CreatePinsAtVertices(const VertexSet& vertices) override { calls.push_back({'c', vertices}); }
    void RemovePinsAtVertices(const VertexSet& vertices) override { calls.push_back({'r', vertices}); }
    void TogglePinsAtVertices(const VertexSet& vertices) override { calls.push_back({'t', vertices}); }
    void TransformVertices(const Matrix4& /*matrix*/, const VertexSet& /*vertices*/) override {}
    void SetLastPickedVertex(qint32 patternIndex, qint32 vertex) override { lastPicked = {patternIndex, vertex}; }
    std::pair<qint32, qint32> GetLastPickedVertex() const override { return lastPicked; }

    // Plain pointers: this class does not free the pieces, which belong to the fixture or the
    // test.
    PatternList patterns;
    std::vector<std::pair<char, VertexSet>> calls;
    // The pair (-1, -1) means that no vertex has been picked yet, since real indices start at 0.
    std::pair<qint32, qint32> lastPicked{-1, -1};
    // Declared last, so the slot gets this object once the state above exists, and is destroyed
    // before that state is.
    Velira::ScopedService<Velira::IClothPinItems> clothPinItemsSlot{this};
};

class Host : public IPatternHost
{
public:
    // Reports W as held when the test says so, and no other key at any time.
    bool IsKeyHeld(int key) const override { return key == Qt::Key_W && wHeld; }
    int GetCurrent3DTool() const override { return tool; }
    bool IsGizmoTypeUnified() const override { return unified; }

    bool wHeld = false;
    bool unified = true;
    // The tests below use 13 and 14 as the vertex selection tools, 15 and 16 as the pin tools, and
    // 0 for a tool that works on whole pieces.
    int tool = 0;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

// The library's selection: the elements the test lists that are selected.
class SelectionLibrary : public PieceTest::TestLibrary
{
public:
    // Goes through the listed elements in the order the test gave them, so the selections recorded
    // before and after a click can be compared entry by entry.
    void CollectSelectedElements(std::vector<Element*>& elements) const override
    {
        for (Element* element : elements_)
            if (element->IsSelected())
                elements.push_back(element);
    }
    std::vector<Element*> elements_;
};

class SelectionEditor : public PatternTest::TestEditorContext
{
public:
    // Keeps copies of both lists, one record per undo step, so the number of records is the number
    // of steps.
    void RecordSelectionChange(const std::vector<Element*>& before, const std::vector<Element*>& after) override
    {
        records.push_back({before, after});
    }
    // Knows one strip. A question about another strip gets null, which is how a strip without a
    // piping is played.
    Element* FindPipingOfStrip(const Pattern* strip) const override { return strip == pipingStrip ? piping : nullptr; }
    std::vector<std::pair<std::vector<Element*>, std::vector<Element*>>> records;
    const Pattern* pipingStrip = nullptr;
    Element* piping = nullptr;
    Velira::ScopedService<Velira::IPatternEditorContext> patternEditorContextSlot{this};
};

class MovingClothLink : public PieceTest::TestClothLink
{
public:
    void Translate(const vec3& offset) override { translations.push_back(offset); }
    // Just the angle is kept, so a test using this cannot tell whether the axis and the centre
    // were passed on correctly.
    void RotateAbout(const vec3& /*axis*/, float angle, const vec3& /*centre*/) override { angles.push_back(angle); }
    void ForEachSimulationItem() override { ++itemWalks; }
    std::vector<vec3> translations;
    std::vector<float> angles;
    int itemWalks = 0;
};

// A button sitting on a host piece.
class TestButtonHead : public Pattern
{
public:
    bool IsButtonHead() const override { return true; }
    Pattern* GetButtonHostPattern() const override { return host; }
    // Null until a test puts the button on a piece.
    Pattern* host = nullptr;
};

// A 60 x 40 piece meshed at 10 mm, laid flat at z = 0 in 3D, held by the cloth controller and
// hovered by the pointer.
struct ClickedPiece
{
    ClickedPiece() : piece(PieceTest::MakeRectanglePiece(60.f, 40.f, 10.f))
    {
        // The mesh comes first: the vertex count and the flat positions that the loop below copies
        // do not exist before it.
        piece->GenerateMesh(false, false);
        // The 3D positions are a flat run of three floats per vertex, so vertex 2 fills entries 6,
        // 7 and 8. As x and y equal the flat position, one ray straight down meets the same spot
        // of the piece in the 2D and in the 3D case.
        for (quint32 v = 0; v < piece->vertexCount; ++v) {
            piece->positions3D[3 * v] = piece->positions[v].x;
            piece->positions3D[3 * v + 1] = piece->positions[v].y;
            piece->positions3D[3 * v + 2] = 0.f;
        }
        // One flag per vertex, so this must follow the meshing. Tests set single entries to 1 to
        // mark a vertex as pinned.
        piece->PinnedVertexFlags.assign(piece->vertexCount, 0);
        // A piece that is not hovered takes the pick but leaves its selection alone, so without
        // this line most of the clicks below would change nothing.
        piece->Hovered = true;
        cloth.patterns.push_back(piece.get());
    }
    qint32 VertexAt(float x, float y) const
    {
        // The search returns the nearest vertex even if it is some way off, so the check that
        // follows makes sure that the mesh has a vertex exactly at the point asked for.
        const qint32 v = piece->FindNearestVertex2D(vec2(x, y));
        EXPECT_EQ(piece->positions[static_cast<std::size_t>(v)], vec2(x, y));
        return v;
    }
    // The condition is a plain function pointer, so a lambda passed here cannot capture anything.
    std::set<qint32> VerticesWhere(bool (*keep)(const vec2&)) const
    {
        std::set<qint32> found;
        for (quint32 v = 0; v < piece->vertexCount; ++v)
            if (keep(piece->positions[v]))
                found.insert(static_cast<qint32>(v));
        return found;
    }
    // The vertex nearest to the middle of the piece (not on the outline).
    qint32 Inner() const
    {
        const qint32 v = piece->FindNearestVertex2D(vec2(30.f, 20.f));
        EXPECT_FALSE(piece->IsOutlineMeshVertex(v));
        return v;
    }
    // A click of the 2D window on the vertex.
    void ClickVertex(qint32 v, bool doubleClick, Qt::KeyboardModifiers modifiers)
    {
        const vec2 at = piece->positions[static_cast<std::size_t>(v)];
        // The click lands 0.1 mm beside the vertex in both directions. It reaches the vertex by
        // nearness and not by an exact match, and on a 10 mm mesh the shift is too small to favour
        // another one.
        Click(at.x + 0.1f, at.y - 0.1f, doubleClick, modifiers);
    }
    // A click of the 2D window at the point.
    void Click(float x, float y, bool doubleClick, Qt::KeyboardModifiers modifiers)
    {
        // The ray starts 1 above the piece and points straight down. The false after the double
        // click flag marks a click of the 2D window, and tests that pick on the 3D mesh pass true
        // there.
        piece->PickSelect(vec3(x, y, 1.f), vec3(0.f, 0.f, -1.f), doubleClick, false, modifiers);
    }

    // The controller and the host stand before the piece, so they are constructed before it and
    // outlive it.
    PinCloth cloth;
    Host host;
    std::unique_ptr<Pattern> piece;
};

} // namespace PatternPickSelectTestDetail

using namespace PatternPickSelectTestDetail;

// Each modifier is tried on a vertex that starts selected and on one that does not, which
// separates adding from toggling and removing. Ctrl with Shift behaves like a plain click.
TEST(PatternPickSelect, SelectionToolsApplyTheModifiersToTheVertex)
{
    struct Case
    {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool startSelected;
        bool selectedAfter;
    };
    const Case cases[] = {
        {"plain click adds", Qt::NoModifier, false, true},
        {"plain click keeps", Qt::NoModifier, true, true},
        {"ctrl removes", Qt::ControlModifier, true, false},
        {"ctrl leaves out", Qt::ControlModifier, false, false},
        {"shift toggles on", Qt::ShiftModifier, false, true},
        {"shift toggles off", Qt::ShiftModifier, true, false},
        {"ctrl and shift add", Qt::ControlModifier | Qt::ShiftModifier, false, true},
        {"ctrl and shift keep", Qt::ControlModifier | Qt::ShiftModifier, true, true},
    };
    for (int tool : {13, 14}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", tool " << tool);
            // A new fixture for each combination, so no selection carries over from one case to
            // the next.
            ClickedPiece fixture;
            fixture.host.tool = tool;
            const qint32 other = fixture.VertexAt(0.f, 0.f);
            const qint32 v = fixture.Inner();
            // A second vertex is selected from the start and must still be selected afterwards. A
            // click that replaced the selection would lose it.
            fixture.piece->selectedVertices = {other};
            if (c.startSelected)
                fixture.piece->selectedVertices.insert(v);
            fixture.ClickVertex(v, false, c.modifiers);
            std::set<qint32> expected{other};
            if (c.selectedAfter)
                expected.insert(v);
            EXPECT_EQ(fixture.piece->selectedVertices, expected);
            // The selection tools must not ask for pins. That belongs to tools 15 and 16.
            EXPECT_TRUE(fixture.cloth.calls.empty());
        }
    }

    // The pointer is not over this piece: the click only picks.
    ClickedPiece fixture;
    fixture.host.tool = 13;
    fixture.piece->Hovered = false;
    fixture.ClickVertex(fixture.Inner(), false, Qt::NoModifier);
    EXPECT_TRUE(fixture.piece->selectedVertices.empty());
}

// What a double click takes depends on the vertex hit: on a straight part of the outline the run
// between two corners, on a corner that corner alone, and inside the piece the whole mesh except
// for pinned vertices.
TEST(PatternPickSelect, DoubleClickTakesTheStraightRunOrTheWholePiece)
{
    ClickedPiece fixture;
    fixture.host.tool = 13;
    // The bottom edge without its corners: the outline turns by 90 degrees there.
    const std::set<qint32> bottomRun =
        fixture.VerticesWhere([](const vec2& p) { return p.y == 0.f && p.x > 0.f && p.x < 60.f; });
    // If the edge had no vertices between its corners, the run would be empty and the comparisons
    // below would prove nothing.
    ASSERT_FALSE(bottomRun.empty());
    const qint32 pinned = fixture.Inner();
    fixture.piece->PinnedVertexFlags[static_cast<std::size_t>(pinned)] = 1;
    // Outline vertices belong to this set too. The pinned one is the sole vertex left out.
    std::set<qint32> unpinned;
    for (qint32 v = 0; v < static_cast<qint32>(fixture.piece->vertexCount); ++v)
        if (v != pinned)
            unpinned.insert(v);

    struct Case
    {
        const char* name;
        qint32 vertex;
        std::set<qint32> expected;
    };
    // Another inner vertex than the pinned one is needed, as a click on a pinned vertex goes to
    // its pin instead. The two asserts below make sure of that and that the vertex is not on the
    // outline.
    const qint32 inner = fixture.piece->FindNearestVertex2D(vec2(15.f, 15.f));
    ASSERT_NE(inner, pinned);
    ASSERT_FALSE(fixture.piece->IsOutlineMeshVertex(inner));
    const Case cases[] = {
        {"straight outline run", fixture.VertexAt(30.f, 0.f), bottomRun},
        {"corner alone", fixture.VertexAt(0.f, 0.f), {fixture.VertexAt(0.f, 0.f)}},
        {"inside: every unpinned vertex", inner, unpinned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture.piece->selectedVertices.clear();
        fixture.ClickVertex(c.vertex, true, Qt::NoModifier);
        EXPECT_EQ(fixture.piece->selectedVertices, c.expected);
    }

    // Ctrl takes the run out again, Shift toggles it.
    fixture.piece->selectedVertices = {fixture.VertexAt(0.f, 0.f)};
    // The corner is selected and the run is not, so toggling the run adds all of it, and the
    // corner, which is not part of the run, stays.
    fixture.Click(30.f, 0.f, true, Qt::ShiftModifier);
    std::set<qint32> withRun = bottomRun;
    withRun.insert(fixture.VertexAt(0.f, 0.f));
    EXPECT_EQ(fixture.piece->selectedVertices, withRun);
    // Taking the run out again leaves the corner alone selected, so the removal covers the run and
    // nothing beyond it.
    fixture.Click(30.f, 0.f, true, Qt::ControlModifier);
    EXPECT_EQ(fixture.piece->selectedVertices, (std::set<qint32>{fixture.VertexAt(0.f, 0.f)}));
}

TEST(PatternPickSelect, DoubleClickOnAHoleTakesTheHolesRun)
{
    auto piece = PieceTest::MakeRectanglePiece(60.f, 40.f, 10.f);
    // A square of 20 mm inside the piece, whose lower edge runs from (20, 10) to (40, 10).
    Shape2D* hole = PieceTest::AddInternalShape(*piece, {{20, 10}, {40, 10}, {40, 30}, {20, 30}}, true, true);
    // The hole's edge needs vertices between its corners before the mesh is made, or there would
    // be no run to take. The assert further down relies on one at (30, 10).
    PieceTest::AddSegmentsPerLine(*piece, *hole, 5.f);
    piece->GenerateMesh(false, false);
    piece->PinnedVertexFlags.assign(piece->vertexCount, 0);
    piece->Hovered = true;
    Host host;
    host.tool = 14;
    const qint32 v = piece->FindNearestVertex2D(vec2(30.f, 10.f));
    ASSERT_EQ(piece->positions[static_cast<std::size_t>(v)], vec2(30.f, 10.f));
    // The vertex has to be on the hole's outline. Otherwise the click would count as one inside
    // the piece and take the whole mesh.
    ASSERT_TRUE(hole->IsOutlineMeshVertex(v));
    piece->PickSelect(vec3(30.f, 10.f, 1.f), vec3(0.f, 0.f, -1.f), true, false, Qt::NoModifier);
    std::set<qint32> expected;
    for (quint32 w = 0; w < piece->vertexCount; ++w) {
        const vec2 p = piece->positions[w];
        // The corners at x = 20 and x = 40 are left out, as on the outer outline: the run ends
        // where the edge turns.
        if (p.y == 10.f && p.x > 20.f && p.x < 40.f)
            expected.insert(static_cast<qint32>(w));
    }
    EXPECT_EQ(piece->selectedVertices, expected);
}

// The same modifiers as for the selection tools, but the answer goes to the cloth controller as a
// request, and the piece's own vertex selection stays empty.
TEST(PatternPickSelect, PinToolsAskTheClothControllerByModifier)
{
    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        char call;
    };
    const Case cases[] = {{Qt::NoModifier, 'c'},
                          {Qt::ControlModifier | Qt::ShiftModifier, 'c'},
                          {Qt::ControlModifier, 'r'},
                          {Qt::ShiftModifier, 't'}};
    for (int tool : {15, 16}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "tool " << tool << ", call " << c.call);
            ClickedPiece fixture;
            Pattern other;
            // Another piece is put in front, which moves the clicked one to index 1. The recorded
            // pair must then be (1, v), so an index that is always 0 would be caught.
            fixture.cloth.patterns.insert(fixture.cloth.patterns.begin(), &other);
            fixture.host.tool = tool;
            const qint32 v = fixture.VertexAt(40.f, 0.f);
            fixture.Click(40.f, 0.f, false, c.modifiers);
            ASSERT_EQ(fixture.cloth.calls.size(), 1u);
            EXPECT_EQ(fixture.cloth.calls[0].first, c.call);
            EXPECT_EQ(fixture.cloth.calls[0].second, (IClothPinItems::VertexSet{{1, v}}));
            EXPECT_TRUE(fixture.piece->selectedVertices.empty());
        }
    }
}

// The rays come from 50 above the flat cloth and pass 0.5 mm beside a vertex, so the answer is
// about the vertex nearest to the hit. A ray that misses the piece answers false.
TEST(PatternPickSelect, TheVertexToolsAskWhetherTheVertexUnderARayIsSelected)
{
    ClickedPiece fixture;
    const qint32 v = fixture.Inner();
    const vec2 at = fixture.piece->positions[static_cast<std::size_t>(v)];
    const qint32 corner = fixture.VertexAt(0.f, 0.f);
    fixture.piece->selectedVertices = {v};
    const vec3 down(0.f, 0.f, -1.f);
    // Rays from above the flat cloth: near the selected vertex, near an unselected one, and past
    // the piece.
    struct Case
    {
        const char* name;
        vec3 origin;
        bool selected;
    };
    const Case cases[] = {
        {"selected vertex", vec3(at.x + 0.5f, at.y - 0.5f, 50.f), true},
        {"unselected vertex", vec3(0.5f, 0.5f, 50.f), false},
        {"missed", vec3(200.f, 200.f, 50.f), false},
    };
    for (int tool : {13, 14, 15, 16}) {
        fixture.host.tool = tool;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", tool " << tool);
            EXPECT_EQ(fixture.piece->IsVertexSelectedAt(c.origin, down), c.selected);
        }
    }
    // With the selection moved to the corner the first two answers swap, so they depend on the
    // selection and not on where the ray falls.
    fixture.piece->selectedVertices = {corner};
    EXPECT_FALSE(fixture.piece->IsVertexSelectedAt(cases[0].origin, down));
    EXPECT_TRUE(fixture.piece->IsVertexSelectedAt(cases[1].origin, down));

    // Asked while another tool is on: a failed check that answers false, though the vertex under
    // the ray is selected.
    VeliraTest::RecordingMessageBoxService boxes;
    // Announced before the call, because a fatal error is wanted here.
    boxes.ExpectFatalErrors();
    fixture.host.tool = 0;
    EXPECT_FALSE(fixture.piece->IsVertexSelectedAt(cases[1].origin, down));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.code, "E11000");
}

TEST(PatternPickSelect, AClickOnAPinnedVertexGoesToItsPin)
{
    // One tool of each kind: the piece tools, the vertex selection tools and the pin tools. A
    // pinned vertex takes the click away from each of them.
    for (int tool : {0, 13, 15}) {
        SCOPED_TRACE(tool);
        ClickedPiece fixture;
        fixture.host.tool = tool;
        const qint32 v = fixture.Inner();
        fixture.piece->PinnedVertexFlags[static_cast<std::size_t>(v)] = 1;
        // The pin stands at the vertex and carries its index, and the vertex's flag is set as
        // well. Both are needed: the last part of this test shows that a flag without a pin
        // selects nothing.
        auto* pin = new Pin(fixture.piece->positions[static_cast<std::size_t>(v)], v, 4,
                            static_cast<qint32>(fixture.piece->id));
        fixture.piece->Pins->push_back(pin);
        fixture.piece->OwnedPins->push_back(pin);
        fixture.ClickVertex(v, false, Qt::NoModifier);
        EXPECT_TRUE(pin->IsSelected());
        // Selecting the pin replaces what the tool would have done: no piece and no vertex is
        // selected, and no pin is asked for.
        EXPECT_FALSE(fixture.piece->IsSelected());
        EXPECT_TRUE(fixture.piece->selectedVertices.empty());
        EXPECT_TRUE(fixture.cloth.calls.empty());
    }

    // A pinned flag without a pin: the click does nothing at all.
    ClickedPiece fixture;
    fixture.host.tool = 13;
    const qint32 v = fixture.Inner();
    fixture.piece->PinnedVertexFlags[static_cast<std::size_t>(v)] = 1;
    fixture.ClickVertex(v, false, Qt::NoModifier);
    EXPECT_TRUE(fixture.piece->selectedVertices.empty());
    // Tool 0 would otherwise select the piece, so the raised flag stops the piece tools as well.
    fixture.host.tool = 0;
    fixture.ClickVertex(v, false, Qt::NoModifier);
    EXPECT_FALSE(fixture.piece->IsSelected());
}

// The fixture's default tool 0 is in use, and the clicks build on one another: each starts from
// the selection the previous one left.
TEST(PatternPickSelect, PieceToolsSelectDeselectAndWPin)
{
    ClickedPiece fixture;
    // A plain click selects the piece and picks the 3D mesh under the ray.
    fixture.piece->PickSelect(vec3(0.2f, 0.2f, 50.f), vec3(0.f, 0.f, -1.f), false, true, Qt::NoModifier);
    EXPECT_TRUE(fixture.piece->IsSelected());
    EXPECT_GE(fixture.piece->PickedPoint.triangle, 0);
    // The ray at (0.2, 0.2) is reported as the corner vertex at (0, 0) of the piece with index 0,
    // the first in the controller's list.
    EXPECT_EQ(fixture.cloth.lastPicked, std::make_pair(0, fixture.VertexAt(0.f, 0.f)));
    fixture.Click(30.f, 20.f, false, Qt::NoModifier);
    EXPECT_TRUE(fixture.piece->IsSelected());
    // Ctrl or Shift on a selected piece deselects it; on an unselected one they select it.
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        // The first click takes the selection away and the second brings it back, so the piece is
        // selected again when the next modifier has its turn.
        fixture.Click(30.f, 20.f, false, modifiers);
        EXPECT_FALSE(fixture.piece->IsSelected());
        fixture.Click(30.f, 20.f, false, modifiers);
        EXPECT_TRUE(fixture.piece->IsSelected());
    }
    EXPECT_TRUE(fixture.cloth.calls.empty());
}

// Both cases start from the same selection, another piece and a pin. With the divided gizmo that
// selection must come through the click unchanged.
TEST(PatternPickSelect, AWClickPinsThePickedVertexInTheUnifiedGizmo)
{
    struct Case
    {
        const char* name;
        bool unified;
        bool pins;
    };
    for (const Case& c : {Case{"unified gizmo pins", true, true}, Case{"divided gizmo does not", false, false}}) {
        SCOPED_TRACE(c.name);
        ClickedPiece fixture;
        SelectionLibrary library;
        SelectionEditor editor;
        Pattern otherPiece(std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}});
        otherPiece.Select();
        Pin selectedPin(vec2(), 0, 1, 0);
        selectedPin.Select();
        // The clicked piece is listed although it is not selected. It must therefore be missing
        // from the recorded lists, and would appear in the later one if the click had selected it.
        library.elements_ = {&otherPiece, &selectedPin, fixture.piece.get()};
        fixture.host.wHeld = true;
        fixture.host.unified = c.unified;

        // The ray falls 0.2 mm inside the corner (60, 40) in both directions, so that corner is
        // the vertex to be pinned.
        fixture.piece->PickSelect(vec3(59.8f, 39.8f, 50.f), vec3(0.f, 0.f, -1.f), false, true, Qt::NoModifier);
        // W held: the piece is not selected by the click.
        EXPECT_FALSE(fixture.piece->IsSelected());
        const qint32 v = fixture.VertexAt(60.f, 40.f);
        if (!c.pins) {
            EXPECT_TRUE(fixture.cloth.calls.empty());
            EXPECT_TRUE(otherPiece.IsSelected());
            EXPECT_TRUE(editor.records.empty());
            continue;
        }
        ASSERT_EQ(fixture.cloth.calls.size(), 1u);
        EXPECT_EQ(fixture.cloth.calls[0].first, 'c');
        EXPECT_EQ(fixture.cloth.calls[0].second, (IClothPinItems::VertexSet{{0, v}}));
        // Everything selected but the pins is deselected, as one undo step.
        EXPECT_FALSE(otherPiece.IsSelected());
        EXPECT_TRUE(selectedPin.IsSelected());
        // One record holds the whole change. Its first list has the piece and the pin, its second
        // the pin alone.
        ASSERT_EQ(editor.records.size(), 1u);
        EXPECT_EQ(editor.records[0].first, (std::vector<Element*>{&otherPiece, &selectedPin}));
        EXPECT_EQ(editor.records[0].second, (std::vector<Element*>{&selectedPin}));
    }

    // Nothing but pins selected: no undo step, the pin is still made.
    ClickedPiece fixture;
    // There is no selection library in this part, so the click finds nothing to deselect and
    // records nothing, yet still asks for the pin.
    SelectionEditor editor;
    fixture.host.wHeld = true;
    fixture.piece->PickSelect(vec3(59.8f, 39.8f, 50.f), vec3(0.f, 0.f, -1.f), false, true, Qt::NoModifier);
    EXPECT_TRUE(editor.records.empty());
    EXPECT_EQ(fixture.cloth.calls.size(), 1u);
}

// The same calls are made twice, without and with a cloth controller, so that the controller alone
// accounts for the difference.
TEST(PatternPickSelect, MovesAndSubElementsGoThroughTheClothController)
{
    MovingClothLink link;
    Pattern piece;
    Pattern selected(std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}});
    Pattern unselected(std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}});
    Pattern host(std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}});
    TestButtonHead buttonOnHost;
    TestButtonHead buttonElsewhere;
    // One button sits on a piece that is selected as a whole, the other on a piece that is not
    // selected. Just the first may be collected.
    buttonOnHost.host = &host;
    buttonElsewhere.host = &unselected;
    selected.Select();
    host.Select();
    ASSERT_TRUE(selected.IsSelected());
    ASSERT_TRUE(host.IsWhollySelected(false));
    for (Pattern* p :
         std::initializer_list<Pattern*>{&piece, &selected, &unselected, &host, &buttonOnHost, &buttonElsewhere})
        link.patterns.push_back(p);

    // Not held by a cloth controller: nothing is forwarded or collected.
    std::vector<Element*> elements;
    // The controller is still null here, so the calls must return without reaching the link, even
    // though the link exists and lists the piece.
    piece.Translate(vec3(1.f, 2.f, 3.f));
    piece.RotateAbout(vec3(0.f, 0.f, 1.f), 0.5f, vec3());
    piece.ForEachSimulationItem();
    piece.GetSelectedSubElements(elements);
    EXPECT_TRUE(link.translations.empty());
    EXPECT_TRUE(link.angles.empty());
    EXPECT_EQ(link.itemWalks, 0);
    EXPECT_TRUE(elements.empty());

    int controller = 0;
    // The address of an int serves as a controller that is not null. It may be compared and passed
    // on but never followed, as no controller object lies behind it.
    piece.clothController = reinterpret_cast<ClothController*>(&controller);
    piece.Translate(vec3(1.f, 2.f, 3.f));
    piece.RotateAbout(vec3(0.f, 0.f, 1.f), 0.5f, vec3());
    piece.ForEachSimulationItem();
    EXPECT_EQ(link.translations, (std::vector<vec3>{vec3(1.f, 2.f, 3.f)}));
    EXPECT_EQ(link.angles, (std::vector<float>{0.5f}));
    EXPECT_EQ(link.itemWalks, 1);

    // This piece and the selected ones in the controller's order, and the button on a wholly
    // selected piece once, even when the button is selected itself.
    buttonOnHost.Select();
    piece.GetSelectedSubElements(elements);
    // The asking piece is in the result though it was never selected. The button appears once,
    // although it qualifies twice: by its own selection and through its host.
    EXPECT_EQ(elements, (std::vector<Element*>{&piece, &selected, &host, &buttonOnHost}));
}

TEST(PatternPickSelect, AClickOnAPipingStripSelectsItsPiping)
{
    SelectionEditor editor;
    Host host;
    PipingPattern strip(300.f, 4.f, 0);
    PipingPattern strayStrip(300.f, 4.f, 0);
    Element piping;
    // Just this strip leads to a piping. The stray one is unknown to the editor, which answers
    // null for it.
    editor.pipingStrip = &strip;
    editor.piping = &piping;
    // The stray strip is clicked first and must cope with having no piping. Neither click may
    // select the strip itself, so the selection ends up on the piping alone.
    for (PipingPattern* clicked : {&strayStrip, &strip})
        clicked->PickSelect(vec3(0.f, 0.f, 10.f), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(piping.IsSelected());
    EXPECT_FALSE(strip.IsSelected());
    EXPECT_FALSE(strayStrip.IsSelected());
}
