/*
 * Turns a pointer ray into a selection or pin change on one piece, and passes moves of the piece
 * on to the cloth. A click resolves to a mesh vertex first, then goes to that vertex's pin, to the
 * vertex tools or to the selection of the whole piece, in that order; the first that applies ends
 * it. The mesh pick is stored in the piece and handed to the cloth controller, which a W-click
 * asks for the vertex to pin, so the pick has to come before that question. Calls that go through
 * the cloth link do nothing while the piece has no controller or the link service is absent.
 */
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/IClothPinItems.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <algorithm>

namespace Velira {

namespace detail_pattern_pick_select {

// The vertex tools of the 3D window: 13 and 14 select vertices, 15 and 16 pin them.
constexpr int kFirstVertexSelectTool = 13;
constexpr int kLastVertexSelectTool = 14;
// The bounds are inclusive: tool 14 still passes the select test in PickSelect, while 15 fails it
// and goes on to the pin calls.
constexpr int kLastVertexPinTool = 16;

// The pin of the vertex: the piece's own list first, then the outline lines' in order.
Pin* FindPinOfVertex(const Pattern& pattern, qint32 vertex)
{
    if (pattern.Pins) {
        for (Pin* pin : *pattern.Pins) {
            if (pin != nullptr && pin->vertexIndex == vertex)
                return pin;
        }
    }
    for (const Line* line : pattern.m_LineList) {
        for (Pin* pin : line->m_Pins) {
            if (pin != nullptr && pin->vertexIndex == vertex)
                return pin;
        }
    }
    return nullptr;
}

// The position of the piece in the cloth controller's list, refreshed first; -1 when the
// controller does not hold it.
qint32 IndexInCloth(IClothPinItems& cloth, const Pattern& pattern)
{
    PatternList& patterns = cloth.GetPatternList();
    patterns.UpdatePatternIndices();
    const auto at = std::find(patterns.begin(), patterns.end(), &pattern);
    return at == patterns.end() ? -1 : static_cast<qint32>(at - patterns.begin());
}

// Returned by value, so that PickSelect can hold one copy from before its deselecting and compare
// it with a later one. Without a library service the list is empty.
std::vector<Element*> CollectLibrarySelection()
{
    std::vector<Element*> selection;
    if (const IPatternLibrary* library = Services::Get<IPatternLibrary>())
        library->CollectSelectedElements(selection);
    return selection;
}

// Keeps the order of first insertion. A button head that is selected itself and also sits on a
// wholly selected host passes both tests in GetSelectedSubElements, yet is listed once.
void AppendOnce(std::vector<Element*>& elements, Element* element)
{
    if (std::find(elements.begin(), elements.end(), element) == elements.end())
        elements.push_back(element);
}

} // namespace detail_pattern_pick_select

using namespace detail_pattern_pick_select;

void Pattern::PickSelect(const vec3& rayOrigin, const vec3& rayDirection, Qt::MouseButtons /*buttons*/,
                         Qt::KeyboardModifiers modifiers)
{
    PickSelect(rayOrigin, rayDirection, false, true, modifiers);
}

// Widens a double click by where the vertex lies: on the outline or on a hole's outline it takes
// the straight run through the vertex, elsewhere the whole piece. Internal shapes that are not
// holes are passed over, so a vertex on one of their lines counts as elsewhere.
std::set<qint32> Pattern::CollectDoubleClickVertices(qint32 vertex, bool pick3D) const
{
    std::set<qint32> vertices;
    if (IsOutlineMeshVertex(vertex)) {
        CollectStraightOutlineVertices(vertex, vertices, pick3D);
        return vertices;
    }
    for (const Shape2D* shape : InternalShapes) {
        if (shape != nullptr && shape->m_IsHole && shape->IsOutlineMeshVertex(vertex)) {
            shape->CollectStraightOutlineVertices(vertex, vertices, pick3D);
            return vertices;
        }
    }
    // Pinned vertices are left out here: with five vertices and number 2 pinned, the result is 0,
    // 1, 3 and 4.
    for (qint32 v = 0; v < static_cast<qint32>(GetVertexCount()); ++v) {
        if (!IsVertexPinned(v))
            vertices.insert(v);
    }
    return vertices;
}

// On a miss it returns false and leaves both PickedPoint and the controller's pick as they were.
bool Pattern::PickClothMesh(const vec3& origin, const vec3& direction)
{
    vec3 hit;
    const qint32 triangle = PickTriangle(origin, direction, hit);
    if (triangle < 0)
        return false;
    PickedPoint = {triangle, hit.x, hit.y};
    if (IClothPinItems* cloth = Services::Get<IClothPinItems>()) {
        const float weights[2] = {hit.x, hit.y};
        cloth->PickOnMesh(IndexInCloth(*cloth, *this), triangle, weights, NearestCornerOfPick(triangle, hit.x, hit.y));
    }
    return true;
}

void Pattern::PickSelect(const vec3& origin, const vec3& direction, bool doubleClick, bool pick3D,
                         Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const qint32 count = static_cast<qint32>(GetVertexCount());

    // 1. The vertex under the pointer.
    qint32 vertex = -1;
    // A button head keeps -1, which skips the pin step, makes the vertex tools return at once and
    // leaves selection as a whole piece. The 2D lookup uses x and y of the origin and ignores the
    // direction.
    if (!IsButtonHead())
        vertex = pick3D ? FindNearestVertexOnRay(origin, direction) : FindNearestVertex2D(vec2(origin.x, origin.y));
    const bool inRange = vertex >= 0 && vertex < count;

    // 2. A click on a pinned vertex belongs to its pin.
    if (inRange && IsVertexPinned(vertex)) {
        // The click ends here even when no pin is found for the vertex, so the piece's selection
        // stays untouched.
        if (Pin* pin = FindPinOfVertex(*this, vertex))
            pin->PickSelect(doubleClick, pick3D, modifiers);
        return;
    }

    const IPatternHost& host = IPatternHost::Get();
    const int tool = host.GetCurrent3DTool();

    // 3. The vertex tools.
    if (tool >= kFirstVertexSelectTool && tool <= kLastVertexPinTool) {
        if (!inRange)
            return;
        // The pick is recorded before the hover test, so it is updated even when the selection is
        // not.
        PickClothMesh(origin, direction);
        if (!Hovered)
            return;
        if (tool <= kLastVertexSelectTool) {
            // Ctrl alone removes, Shift alone toggles, and neither or both together add. The
            // single click and the pin tools below follow the same scheme.
            if (doubleClick) {
                const std::set<qint32> run = CollectDoubleClickVertices(vertex, pick3D);
                if (control && !shift)
                    RemoveFromVertexSelection(run);
                else if (shift && !control)
                    ToggleVertexSelection(run);
                else
                    AddToVertexSelection(run);
            } else if (control && !shift) {
                selectedVertices.erase(vertex);
            } else if (shift && !control) {
                ToggleVertex(vertex);
            } else {
                selectedVertices.insert(vertex);
            }
            return;
        }
        IClothPinItems* cloth = Services::Get<IClothPinItems>();
        if (!vlAssert(cloth != nullptr, __FILE__, __LINE__))
            return;
        const IClothPinItems::VertexSet vertices{{IndexInCloth(*cloth, *this), vertex}};
        if (control && !shift)
            cloth->RemovePinsAtVertices(vertices);
        else if (shift && !control)
            cloth->TogglePinsAtVertices(vertices);
        else
            cloth->CreatePinsAtVertices(vertices);
        return;
    }

    // 4. Any other tool selects the piece; Ctrl or Shift on a selected piece deselects it.
    if ((control || shift) && IsSelected()) {
        DeselectAll();
        return;
    }
    const bool wHeld = host.IsKeyHeld(Qt::Key_W);
    // Holding W leaves the existing selection alone, so that pins selected earlier survive into
    // the W-click below.
    if (!wHeld)
        SelectSelfOnly();
    PickClothMesh(origin, direction);
    if (!wHeld || !host.IsGizmoTypeUnified() || IsButtonHead())
        return;

    // A W-click pins the picked vertex; whatever else was selected but pins is deselected first, as
    // one undo step of the 2D editor.
    const std::vector<Element*> before = CollectLibrarySelection();
    bool deselected = false;
    for (Element* element : before) {
        if (element != nullptr && dynamic_cast<Pin*>(element) == nullptr) {
            element->Deselect();
            deselected = true;
        }
    }
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (deselected && editor != nullptr) {
        const std::vector<Element*> after = CollectLibrarySelection();
        // An unchanged selection leaves no undo step.
        if (after != before)
            editor->RecordSelectionChange(before, after);
    }
    IClothPinItems* cloth = Services::Get<IClothPinItems>();
    if (!vlAssert(cloth != nullptr, __FILE__, __LINE__))
        return;
    // Reads back the pick that PickClothMesh passed to the controller, as a pair of piece index
    // and vertex. Both must be non-negative before a pin is created.
    const std::pair<qint32, qint32> picked = cloth->GetLastPickedVertex();
    if (!vlAssert(picked.first >= 0 && picked.second >= 0, __FILE__, __LINE__))
        return;
    cloth->CreatePinsAtVertices({picked});
}

void Pattern::Translate(const vec3& offset)
{
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (clothController != nullptr && link != nullptr)
        link->Translate(offset);
}

void Pattern::ReleaseHeldVertices()
{
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (clothController != nullptr && link != nullptr)
        link->ReleaseHeldVertices();
}

void Pattern::RotateAbout(const vec3& axis, float angle, const vec3& centre)
{
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (clothController != nullptr && link != nullptr)
        link->RotateAbout(axis, angle, centre);
}

void Pattern::ForEachSimulationItem()
{
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    if (clothController != nullptr && link != nullptr)
        link->ForEachSimulationItem();
}

// Gathers whole pieces from the link's list: this one whether selected or not, the other selected
// ones, and button heads that follow their host. Elements already in the vector stay, and nothing
// is added without a controller, link or list.
void Pattern::GetSelectedSubElements(std::vector<Element*>& elements)
{
    IPatternClothLink* link = Services::Get<IPatternClothLink>();
    PatternList* patterns = link != nullptr && clothController != nullptr ? link->GetPatternList() : nullptr;
    if (patterns == nullptr)
        return;
    for (Pattern* pattern : *patterns) {
        if (pattern == nullptr)
            continue;
        if (pattern == this || pattern->IsSelected())
            AppendOnce(elements, pattern);
        // An unselected head is still added when its host is wholly selected. A host that is
        // itself a button head does not count.
        Pattern* host = pattern->IsButtonHead() ? pattern->GetButtonHostPattern() : nullptr;
        if (host != nullptr && !host->IsButtonHead() && host->IsWhollySelected(false))
            AppendOnce(elements, pattern);
    }
}

} // namespace Velira
