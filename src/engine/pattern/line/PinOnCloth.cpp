/*
 * Carries out what the user does to pins on the cloth: moving, picking, selecting and removing
 * them. A pin holds only ids and indices, so each operation first looks up its pattern or asks the
 * cloth controller for the pins concerned. Changes to the cloth go back to the controller as pairs
 * of pattern index and vertex index, which is why the pattern indices are refreshed before such
 * pairs are built. Selection works on whole groups, whose pins may lie on several patterns.
 */
#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/Services.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/IClothPinItems.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternHost.h"

namespace Velira {

namespace detail_pinoncloth {

// The vertex variants of the 3D window's cloth edit tool, in which a pick pins a whole run.
constexpr int kVertexEditTool = 15;
constexpr int kVertexEditToolAlternative = 16;

// Every pin of the group over all patterns of the controller.
std::vector<Pin*> CollectGroup(IClothPinItems& cloth, qint32 groupId)
{
    // The list is filled pattern by pattern, because pins of one group may be spread over several
    // patterns.
    std::vector<Pin*> pins;
    const int patterns = static_cast<int>(cloth.GetPatternList().size());
    for (int i = 0; i < patterns; ++i)
        cloth.CollectPinsOfGroup(i, groupId, pins);
    return pins;
}

} // namespace detail_pinoncloth

using namespace detail_pinoncloth;

Pin::Pin(float parameter, qint32 vertex, qint32 group, qint32 patternIdentity)
    : Pin(parameter, vec2(), vertex, group, patternIdentity)
{}

Pin::Pin(const vec2& position, qint32 vertex, qint32 group, qint32 patternIdentity)
    : Pin(0.f, position, vertex, group, patternIdentity)
{}

Pattern* Pin::FindPattern() const
{
    // The lookup is repeated at each use and no pointer is kept. An id that belongs to an element
    // of another type gives null, as the cast fails.
    return dynamic_cast<Pattern*>(ElementIdMap::Find(static_cast<quint32>(patternId)));
}

void Pin::Translate(const vec3& offset)
{
    // A pin fixed to a collision mesh ignores the move. Otherwise all selected pins move, not just
    // this one.
    if (!attached)
        ApplyTransformToSelectedPins(Matrix4::Translation(offset));
}

void Pin::RotateAbout(const vec3& axis, float angle, const vec3& centre)
{
    if (attached)
        return;
    Matrix4 rotation;
    RotationMatrix4FromAxisAngle(rotation, angle, axis);
    // The rotation stands between the shift of centre to the origin and the shift back, so that
    // centre itself stays in place.
    ApplyTransformToSelectedPins(Matrix4::Translation(centre) * rotation * Matrix4::Translation(-centre));
}

void Pin::ApplyTransformToSelectedPins(const Matrix4& matrix)
{
    IClothPinItems* cloth = Services::Get<IClothPinItems>();
    if (!vlAssert(cloth != nullptr, __FILE__, __LINE__))
        return;
    std::vector<Element*> selected;
    cloth->GetSelectedPins(selected);
    // The pairs below use patternIndex, so the indices have to be current before the loop.
    cloth->GetPatternList().UpdatePatternIndices();
    IClothPinItems::VertexSet vertices;
    for (Element* element : selected) {
        const auto* pin = dynamic_cast<Pin*>(element);
        const Pattern* pattern = pin != nullptr ? pin->FindPattern() : nullptr;
        // A selected element that is no pin, or whose pattern is not found, is skipped and the
        // others still move.
        if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
            continue;
        vertices.insert({pattern->patternIndex, pin->vertexIndex});
    }
    cloth->TransformVertices(matrix, vertices);
}

vec3 Pin::GetPosition() const
{
    const Pattern* pattern = FindPattern();
    if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
        return {};
    // The vertex comes from a file: one the cloth does not hold has no position.
    const std::size_t k = 3 * static_cast<std::size_t>(vertexIndex);
    // The coordinates lie flat, three per vertex: vertex 4 starts at 12 and needs at least 15
    // numbers. The test for a negative index comes first, since the cast turns such an index into
    // a huge k.
    if (vertexIndex < 0 || k + 2 >= pattern->positions3D.size())
        return {};
    return {pattern->positions3D[k], pattern->positions3D[k + 1], pattern->positions3D[k + 2]};
}

void Pin::PickSelect(const vec3& /*rayOrigin*/, const vec3& /*rayDirection*/, Qt::MouseButtons /*buttons*/,
                     Qt::KeyboardModifiers modifiers)
{
    // A pick by ray never pins a run; it can only remove or select the group.
    PickSelect(false, false, modifiers);
}

void Pin::PickSelect(bool wholeRun, bool use3D, Qt::KeyboardModifiers modifiers)
{
    IClothPinItems* cloth = Services::Get<IClothPinItems>();
    if (cloth != nullptr)
        cloth->GetPatternList().UpdatePatternIndices();
    Pattern* pattern = FindPattern();
    if (!vlAssert(pattern != nullptr, __FILE__, __LINE__) || cloth == nullptr)
        return;
    // The vertex is recorded before the cases below, so it is set even when the click changes
    // nothing else.
    cloth->SetLastPickedVertex(pattern->patternIndex, vertexIndex);

    const IPatternHost& host = IPatternHost::Get();
    const int tool = host.GetCurrent3DTool();
    if (wholeRun && (tool == kVertexEditTool || tool == kVertexEditToolAlternative)) {
        IClothPinItems::VertexSet vertices;
        // A pick on the outline pins the straight run through the vertex; a pick inside pins every
        // vertex of the pattern that is still free.
        if (pattern->IsOutlineMeshVertex(vertexIndex)) {
            std::set<qint32> run;
            pattern->CollectStraightOutlineVertices(vertexIndex, run, use3D);
            for (qint32 v : run)
                vertices.insert({pattern->patternIndex, v});
        } else {
            for (qint32 v = 0; v < static_cast<qint32>(pattern->vertexCount); ++v) {
                const auto at = static_cast<std::size_t>(v);
                // A vertex beyond the end of the flags counts as free: with flags 1, 0 and four
                // vertices, vertices 1, 2 and 3 are taken.
                if (at >= pattern->PinnedVertexFlags.size() || pattern->PinnedVertexFlags[at] == 0)
                    vertices.insert({pattern->patternIndex, v});
            }
        }
        cloth->CreatePinsAtVertices(vertices);
        return;
    }

    const std::vector<Pin*> group = CollectGroup(*cloth, groupId);
    // With W held the click removes the pins of the whole group; in gizmo shortcut mode it does
    // nothing.
    if (host.IsKeyHeld(Qt::Key_W)) {
        if (host.IsGizmoShortcutMode())
            return;
        IClothPinItems::VertexSet vertices;
        for (const Pin* pin : group) {
            const Pattern* owner = pin != nullptr ? pin->FindPattern() : nullptr;
            if (!vlAssert(owner != nullptr, __FILE__, __LINE__))
                continue;
            // The index comes from the pin's own pattern, which may differ from that of the picked
            // pin.
            vertices.insert({owner->patternIndex, pin->vertexIndex});
        }
        cloth->RemovePinsAtVertices(vertices);
        return;
    }

    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // The state of the picked pin decides for the whole group: a Shift click on a selected pin
    // deselects all its companions, whatever their own state.
    const bool isSelected = IsSelected();
    // Ctrl and Shift adds, Ctrl removes, Shift toggles, a plain click adds.
    bool select = false;
    bool deselect = false;
    if (control && shift)
        select = !isSelected;
    else if (control)
        deselect = isSelected;
    else if (shift)
        (isSelected ? deselect : select) = true;
    else
        select = !isSelected;
    for (Pin* pin : group) {
        if (select)
            pin->Select();
        else if (deselect)
            pin->Deselect();
    }
}

void Pin::GetSelection(std::vector<SelectedElement>& selection)
{
    if (!IsSelected())
        return;
    const Pattern* pattern = FindPattern();
    if (pattern == nullptr || vertexIndex < 0)
        return;
    const auto at = static_cast<std::size_t>(vertexIndex);
    // A pin whose vertex is no longer flagged as pinned is left out, even if it is still selected.
    if (at < pattern->PinnedVertexFlags.size() && pattern->PinnedVertexFlags[at] != 0)
        selection.emplace_back(this);
}

void Pin::GetSelectedSubElements(std::vector<Element*>& elements)
{
    if (IClothPinItems* cloth = Services::Get<IClothPinItems>())
        cloth->GetSelectedPins(elements);
}

void Pin::SelectGroup()
{
    IClothPinItems* cloth = Services::Get<IClothPinItems>();
    if (!vlAssert(cloth != nullptr, __FILE__, __LINE__))
        return;
    for (Pin* pin : CollectGroup(*cloth, groupId))
        pin->Select();
}

} // namespace Velira
