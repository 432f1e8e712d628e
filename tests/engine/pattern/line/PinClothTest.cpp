// Pins on the simulated cloth: their groups picked with the key modifiers, removed with W held,
// moved through the cloth controller, and a whole run pinned at once.
#include "engine/core/Services.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/IClothPinItems.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "support/RecordingMessageBoxService.h"

#include "../PatternTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Velira;

namespace PinClothTestDetail {

// Stands in for the cloth controller: holds the patterns and their pins and records what the pins
// hand it.
class TestCloth : public IClothPinItems
{
public:
    void SelectItemsCarryingPin(const Pin& /*pin*/) override {}
    PatternList& GetPatternList() override { return patterns; }
    void GetSelectedPins(std::vector<Element*>& selected) override
    {
        for (Pattern* pattern : patterns) {
            for (Pin* pin : *pattern->Pins) {
                if (pin->IsSelected())
                    selected.push_back(pin);
            }
        }
    }
    // Appends to pins without clearing it. patternIndex is used unchecked as a place in the
    // pattern list, so it must come from a list whose indices are up to date.
    void CollectPinsOfGroup(int patternIndex, qint32 groupId, std::vector<Pin*>& pins) override
    {
        for (Pin* pin : *patterns[static_cast<std::size_t>(patternIndex)]->Pins) {
            if (pin->groupId == groupId)
                pins.push_back(pin);
        }
    }
    void CreatePinsAtVertices(const VertexSet& vertices) override { created.push_back(vertices); }
    void RemovePinsAtVertices(const VertexSet& vertices) override { removed.push_back(vertices); }
    void TransformVertices(const Matrix4& matrix, const VertexSet& vertices) override
    {
        // transforms and moved grow together, so entry i of one belongs to entry i of the other.
        transforms.push_back(matrix);
        moved.push_back(vertices);
    }
    void SetLastPickedVertex(qint32 patternIndex, qint32 vertex) override { lastPicked = {patternIndex, vertex}; }

    PatternList patterns;
    std::vector<VertexSet> created;
    std::vector<VertexSet> removed;
    std::vector<Matrix4> transforms;
    std::vector<VertexSet> moved;
    // The start value lies outside the valid indexes, so a pick on pattern 0, vertex 0 can be told
    // from no pick at all.
    std::pair<qint32, qint32> lastPicked{-1, -1};
    // Registers this object as the cloth service for as long as it lives. As the last member it is
    // built after the lists and destroyed before them, so the service is never reachable without
    // its lists.
    Velira::ScopedService<Velira::IClothPinItems> clothPinItemsSlot{this};
};

// The main window's keys and the 3D view's tool, as the test sets them.
class TestHost : public IPatternHost
{
public:
    // Only W can read as held; any other key reads as up whatever the test sets.
    bool IsKeyHeld(int key) const override { return key == Qt::Key_W && wHeld; }
    bool IsGizmoShortcutMode() const override { return gizmoShortcuts; }
    int GetCurrent3DTool() const override { return tool; }

    bool wHeld = false;
    bool gizmoShortcuts = false;
    int tool = 0;
    Velira::ScopedService<Velira::IPatternHost> patternHostSlot{this};
};

// Two square pieces meshed as two triangles each; pins 0 and 1 of the first piece form group 7,
// pin 2 of the second piece group 8.
struct PinnedGarment
{
    PinnedGarment()
    {
        // Both pieces get the same four-vertex square, so a vertex number alone does not tell them
        // apart and the tests compare pattern index and vertex together.
        for (Pattern* pattern : {&first, &second}) {
            PatternTest::MeshSquare(*pattern);
            // One flag for each vertex of the square. It has to be sized before Add, which writes
            // flags by vertex number without a bounds check.
            pattern->PinnedVertexFlags.assign(4, 0);
            cloth.patterns.push_back(pattern);
        }
        // A pin's place in pins is not its vertex number: pins[1] sits on vertex 2 and pins[2] on
        // vertex 1 of the second piece, so mixing up the two shows in the expected sets.
        pins.push_back(Add(first, 0, 7));
        pins.push_back(Add(first, 2, 7));
        pins.push_back(Add(second, 1, 8));
        // Runs once both patterns are in the list. The tests expect index 0 for the first piece
        // and 1 for the second in each vertex pair.
        cloth.patterns.UpdatePatternIndices();
    }
    // Puts one pin everywhere the pin code may look for it: both pin lists of the pattern and the
    // vertex flag. The pin knows its pattern only by id; the returned pointer is for looking at,
    // and the fixture's own vector deletes nothing.
    Pin* Add(Pattern& pattern, qint32 vertex, qint32 group)
    {
        auto* pin = new Pin(pattern.positions[static_cast<std::size_t>(vertex)], vertex, group,
                            static_cast<qint32>(pattern.id));
        pattern.Pins->push_back(pin);
        pattern.OwnedPins->push_back(pin);
        pattern.PinnedVertexFlags[static_cast<std::size_t>(vertex)] = 1;
        return pin;
    }
    // The flags follow the order of pins, so {true, true, false} means all of group 7 and nothing
    // of group 8.
    std::vector<bool> Selection() const
    {
        std::vector<bool> flags;
        for (const Pin* pin : pins)
            flags.push_back(pin->IsSelected());
        return flags;
    }

    // Declared before the patterns and therefore destroyed after them, which keeps the cloth
    // service registered while they go.
    TestCloth cloth;
    Pattern first;
    Pattern second;
    std::vector<Pin*> pins;
};

} // namespace PinClothTestDetail

using namespace PinClothTestDetail;

// The type of the first argument picks the kind: a float gives a pin on a line, a vec2 a pin on a
// pattern. Each constructor leaves the other kind's field at zero.
TEST(PinOnCloth, ConstructorsSetTheFieldsOfTheirKind)
{
    const Pin onLine(0.25f, 12, 3, 99);
    EXPECT_EQ(onLine.type, ElementType::Pin);
    EXPECT_FLOAT_EQ(onLine.lineParam, 0.25f);
    EXPECT_EQ(onLine.position2D, vec2());
    const Pin onPattern(vec2(4, 5), 12, 3, 99);
    EXPECT_FLOAT_EQ(onPattern.lineParam, 0.f);
    EXPECT_EQ(onPattern.position2D, vec2(4, 5));
    for (const Pin* pin : {&onLine, &onPattern}) {
        EXPECT_EQ(pin->vertexIndex, 12);
        EXPECT_EQ(pin->groupId, 3);
        EXPECT_EQ(pin->patternId, 99);
        EXPECT_FALSE(pin->attached);
    }
}

TEST(PinOnCloth, ModifiersSelectOrDeselectTheWholeGroup)
{
    TestHost host;
    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        bool pickedSelected;
        bool groupSelectedAfter;
    };
    // Control with Shift selects, Control alone deselects, Shift alone toggles by the state of the
    // picked pin, and no modifier selects. Both starting states are listed for each, since a
    // toggle differs from a plain select only when the pin was already selected.
    const Case cases[] = {
        {Qt::ControlModifier | Qt::ShiftModifier, true, true},
        {Qt::ControlModifier | Qt::ShiftModifier, false, true},
        {Qt::ControlModifier, true, false},
        {Qt::ControlModifier, false, false},
        {Qt::ShiftModifier, true, false},
        {Qt::ShiftModifier, false, true},
        {Qt::NoModifier, true, true},
        {Qt::NoModifier, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.modifiers.toInt() << " " << c.pickedSelected);
        PinnedGarment garment;
        // The picked pin's state; the other pin of its group the same, so "nothing" is visible.
        for (int i = 0; i < 2; ++i) {
            if (c.pickedSelected)
                garment.pins[static_cast<std::size_t>(i)]->Select();
        }
        // Picks the second pin of the group, so the result cannot depend on hitting the first one.
        // It is on vertex 2 of pattern 0, hence the last picked pair {0, 2}.
        garment.pins[1]->PickSelect(vec3(), vec3(), Qt::LeftButton, c.modifiers);
        EXPECT_EQ(garment.Selection(), (std::vector<bool>{c.groupSelectedAfter, c.groupSelectedAfter, false}));
        EXPECT_EQ(garment.cloth.lastPicked, (std::pair<qint32, qint32>{0, 2}));
    }
}

TEST(PinOnCloth, HoldingWRemovesTheGroupOutsideTheGizmoShortcuts)
{
    TestHost host;
    host.wHeld = true;
    PinnedGarment garment;
    garment.pins[0]->PickSelect(vec3(), vec3(), Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(garment.cloth.removed.size(), 1u);
    // Only pins[0] was picked, yet both vertices of group 7 are handed over in one call. TestCloth
    // merely records them, so the garment keeps its pins for the second half.
    EXPECT_EQ(garment.cloth.removed[0], (IClothPinItems::VertexSet{{0, 0}, {0, 2}}));
    EXPECT_EQ(garment.Selection(), (std::vector<bool>{false, false, false}));

    // With the gizmo shortcuts on, a pick with W held neither removes nor selects: the count stays
    // at the 1 from before, and group 8 stays unselected.
    host.gizmoShortcuts = true;
    garment.pins[2]->PickSelect(vec3(), vec3(), Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(garment.cloth.removed.size(), 1u);
    EXPECT_EQ(garment.Selection(), (std::vector<bool>{false, false, false}));
}

TEST(PinOnCloth, AWholeRunPickPinsTheVerticesNotYetPinned)
{
    TestHost host;
    PinnedGarment garment;
    // Only while the cloth edit tool works on vertices; otherwise it is a plain pick.
    garment.pins[0]->PickSelect(true, false, Qt::NoModifier);
    EXPECT_TRUE(garment.cloth.created.empty());
    EXPECT_EQ(garment.Selection(), (std::vector<bool>{true, true, false}));
    host.tool = 15;
    // Control would deselect the group in a plain pick. Here the selection stays as it was, which
    // shows that the run pick took over.
    garment.pins[0]->PickSelect(true, false, Qt::ControlModifier);
    ASSERT_EQ(garment.cloth.created.size(), 1u);
    // Vertices 0 and 2 of the first piece carry pins already, so of its four vertices only 1 and 3
    // are left to pin.
    EXPECT_EQ(garment.cloth.created[0], (IClothPinItems::VertexSet{{0, 1}, {0, 3}}));
    EXPECT_EQ(garment.Selection(), (std::vector<bool>{true, true, false}));
}

TEST(PinOnCloth, MovesReachEverySelectedPinThroughTheCloth)
{
    PinnedGarment garment;
    garment.pins[0]->Select();
    garment.pins[2]->Select();
    // Called on a pin that is not selected itself: the vertices come from the selected pins of all
    // patterns, here vertex 0 of piece 0 and vertex 1 of piece 1, in a single call.
    garment.pins[1]->Translate(vec3(1, 2, 3));
    ASSERT_EQ(garment.cloth.moved.size(), 1u);
    EXPECT_EQ(garment.cloth.moved[0], (IClothPinItems::VertexSet{{0, 0}, {1, 1}}));
    EXPECT_EQ(garment.cloth.transforms[0], Matrix4::Translation(vec3(1, 2, 3)));

    // A quarter turn about the z axis through (10, 0, 0) takes (10, 10, 0) to (0, 0, 0).
    garment.pins[0]->RotateAbout(vec3(0, 0, 1), 3.14159265f / 2.f, vec3(10, 0, 0));
    ASSERT_EQ(garment.cloth.transforms.size(), 2u);
    const Matrix4& m = garment.cloth.transforms[1];
    // Applies the matrix by hand to (10, 10, 0), with the translation in column 3. For the quarter
    // turn x = 0 * 10 - 1 * 10 + 10 = 0 and y = 1 * 10 + 0 * 10 - 10 = 0.
    const vec3 p = vec3(m(0, 0) * 10 + m(0, 1) * 10 + m(0, 3), m(1, 0) * 10 + m(1, 1) * 10 + m(1, 3), m(2, 3));
    // A float pi makes the cosine only nearly zero, so an exact comparison would not do.
    EXPECT_NEAR(p.x, 0.f, 1e-4f);
    EXPECT_NEAR(p.y, 0.f, 1e-4f);

    // A pin fixed to the avatar ignores both.
    garment.pins[1]->attached = true;
    garment.pins[1]->Translate(vec3(1, 0, 0));
    garment.pins[1]->RotateAbout(vec3(0, 0, 1), 1.f, vec3());
    // pins[0] and pins[2] are still selected, yet nothing moves: the attached flag of the pin that
    // is asked stops the whole move.
    EXPECT_EQ(garment.cloth.transforms.size(), 2u);
}

TEST(PinOnCloth, SelectionAndPositionOnTheCloth)
{
    PinnedGarment garment;
    Pin& pin = *garment.pins[1];
    EXPECT_EQ(pin.GetPosition(), vec3(10, 10, 0));
    std::vector<SelectedElement> selection;
    // A pin that is not selected adds nothing.
    pin.GetSelection(selection);
    EXPECT_TRUE(selection.empty());
    pin.Select();
    pin.GetSelection(selection);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].element, &pin);
    // A vertex its pattern no longer marks as pinned is left out.
    garment.first.PinnedVertexFlags[2] = 0;
    selection.clear();
    pin.GetSelection(selection);
    EXPECT_TRUE(selection.empty());

    garment.pins[2]->Select();
    std::vector<Element*> selected;
    pin.GetSelectedSubElements(selected);
    // The order counts in this comparison: TestCloth walks the patterns in list order, so the
    // first piece's pin comes before the second's.
    EXPECT_EQ(selected, (std::vector<Element*>{garment.pins[1], garment.pins[2]}));

    garment.pins[0]->SelectGroup();
    // SelectGroup adds only pins[0] here. pins[1] was selected already, and pins[2] is true from
    // its own Select above, not through the group.
    EXPECT_EQ(garment.Selection(), (std::vector<bool>{true, true, true}));
}

// No TestCloth exists here, so no cloth service is registered. A pick then returns quietly,
// whereas a pin whose pattern id names no pattern raises a message.
TEST(PinOnCloth, WithoutAClothControllerAPickChangesNothing)
{
    VeliraTest::RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    Pattern pattern;
    PatternTest::MeshSquare(pattern);
    Pin pin(vec2(), 1, 4, static_cast<qint32>(pattern.id));
    pin.PickSelect(vec3(), vec3(), Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(pin.IsSelected());
    EXPECT_TRUE(boxes.shown.empty());
    // A vertex the cloth does not hold has no position; a pin without its pattern is a failed check.
    Pin far(vec2(), 40, 4, static_cast<qint32>(pattern.id));
    EXPECT_EQ(far.GetPosition(), vec3());
    Pin orphan(vec2(), 1, 4, -1);
    EXPECT_EQ(orphan.GetPosition(), vec3());
    // Counts the whole test: the one box comes from the orphan, so vertex 40 on a four-vertex mesh
    // gave its zero position without a message.
    EXPECT_EQ(boxes.shown.size(), 1u);
}
