// Turning simulated pieces around in 3D, mirroring selected cloth vertices and swapping which face
// of a piece looks out, each as one undoable step.
#include "engine/cloth/ClothController.h"
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/undo/UnReClothTransforms.h"
#include "engine/undo/UnReRollUpPartialCloth.h"
#include "engine/undo/UnReTranslation.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "ui/views/QtView3D.h"

#include <optional>

using namespace Velira;

namespace {

// Half a turn in radians, 180 degrees.
constexpr float kHalfTurn = 3.1415927f;

// The 3D position of the pattern's mesh vertex, or nothing when the pattern has no such vertex.
std::optional<vec3> VertexPosition3D(const Pattern& pattern, qint32 vertex)
{
    // Positions lie flat as x, y, z: vertex 2 starts at 6 and needs at least 9 floats. A negative
    // vertex gives a meaningless offset here, but the test below rejects it before the offset is
    // used.
    const std::size_t at = 3 * static_cast<std::size_t>(vertex);
    if (vertex < 0 || at + 2 >= pattern.positions3D.size())
        return std::nullopt;
    return vec3(pattern.positions3D[at], pattern.positions3D[at + 1], pattern.positions3D[at + 2]);
}

// The mean 3D position of the selected mesh vertices of the patterns of the list, each counted
// once; false when there are none.
bool SelectedVertexCentre(const std::vector<Element*>& elements, vec3& centre)
{
    vec3 sum(0.f, 0.f, 0.f);
    std::size_t count = 0;
    for (Element* element : elements) {
        auto* pattern = dynamic_cast<Pattern*>(element);
        if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
            continue;
        for (qint32 vertex : pattern->selectedVertices) {
            // A vertex without a position adds neither to the sum nor to the count, so it does not
            // pull the mean towards the origin. Selected vertices at (0,0,0) and (2,0,0) give
            // (1,0,0).
            if (const std::optional<vec3> position = VertexPosition3D(*pattern, vertex)) {
                sum = sum + *position;
                ++count;
            }
        }
    }
    // Leaves centre as the caller set it and avoids a division by zero.
    if (count == 0)
        return false;
    centre = sum * (1.f / static_cast<float>(count));
    return true;
}

// The selected parts of the picked pattern that the turns act on: none without cloth or pick.
std::vector<Element*> SelectedPartsOfPick(const ClothController* cloth, Pattern* picked)
{
    std::vector<Element*> elements;
    // The list stays empty without cloth or pick, so a caller that returns on an empty list may
    // use both pointers afterwards without testing them again.
    if (cloth != nullptr && picked != nullptr)
        picked->GetSelectedSubElements(elements);
    return elements;
}

} // namespace

// Null when the current tool does not pick or the picked element is not a pattern. A piping pick
// gives null here, unlike in PickedPatternOrPiping.
Pattern* QtView3D::PickedPattern() const
{
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(currentTool.get());
    return picking != nullptr ? dynamic_cast<Pattern*>(picking->GetPickedElement()) : nullptr;
}

void QtView3D::ReverseAbout(const vec3& axis)
{
    ClothController* cloth = Library::GetClothController();
    Pattern* picked = PickedPattern();
    const std::vector<Element*> elements = SelectedPartsOfPick(cloth, picked);
    // A pick the cloth does not hold has nothing to turn about.
    if (elements.empty())
        return;
    // Selected vertices on the picked piece make this a turn of those vertices; otherwise whole
    // parts turn. The same flag goes to the rotation and to the undo step, which must agree.
    const bool partial = !picked->selectedVertices.empty();
    vec3 pivot(0.f, 0.f, 0.f);
    if (partial) {
        // If none of the vertices has a position, the pivot stays at the origin it was given
        // above.
        SelectedVertexCentre(elements, pivot);
    } else {
        for (Element* element : elements)
            pivot = pivot + element->GetPosition();
        // The mean of the parts' positions, so several parts turn as one group and not each about
        // itself. The list is not empty here.
        pivot = pivot * (1.f / static_cast<float>(elements.size()));
    }
    cloth->RotateCloth(axis, kHalfTurn, pivot, partial);
    // Gets the same axis, angle, pivot and mode as the rotation, since the step describes the turn
    // by these values and not by stored positions.
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(std::make_unique<UnReRotateCloth>(editor, elements, pivot, kHalfTurn, axis, partial));
    Redraw(false);
}

// Works on selected vertices only; without them it does nothing, where ReverseAbout would turn
// whole parts. Its undo step keeps the old positions of the vertices instead of the turn's values.
void QtView3D::RollUpAbout(const vec3& axis)
{
    ClothController* cloth = Library::GetClothController();
    Pattern* picked = PickedPattern();
    const std::vector<Element*> elements = SelectedPartsOfPick(cloth, picked);
    // The order matters: picked may be null when the list is empty.
    if (elements.empty() || picked->selectedVertices.empty())
        return;
    // These are the ids that the box and lasso commands for selection and pinning pass to SetTool.
    vlAssert(MatMesh::currentToolId >= 13 && MatMesh::currentToolId <= 16, __FILE__, __LINE__);
    ClothController::VertexSet vertices;
    cloth->GetSelectedVertices(vertices);
    // Filled before the roll moves anything, with one position per entry in the order in which the
    // vertex set is walked.
    std::vector<vec3> before;
    before.reserve(vertices.size());
    for (const auto& [patternIndex, vertex] : vertices) {
        const Pattern* pattern = patternIndex >= 0 && std::size_t(patternIndex) < cloth->patterns.size()
                                     ? cloth->patterns[std::size_t(patternIndex)]
                                     : nullptr;
        const std::optional<vec3> position = pattern != nullptr ? VertexPosition3D(*pattern, vertex) : std::nullopt;
        // A vertex that cannot be found still gets an entry, at the origin, so that the later
        // positions stay in line with their vertices.
        before.push_back(position.value_or(vec3(0.f, 0.f, 0.f)));
    }
    vec3 centre(0.f, 0.f, 0.f);
    SelectedVertexCentre(elements, centre);
    cloth->RollUpSelectedVertices(axis, kHalfTurn, vec3(0.f, 0.f, 1.f), centre);
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->PushBackUndoStack(std::make_unique<UnReRollUpPartialCloth>(
            editor, std::move(vertices), cloth->pickedPattern, cloth->pickedVertex, std::move(before)));
    Redraw(false);
}

// X names the direction that is reversed, not the axis. Half a turn about y through the pivot
// takes an offset of (1,2,3) to (-1,2,-3).
void QtView3D::OnReverseX()
{
    ReverseAbout(vec3(0.f, 1.f, 0.f));
}

// The turn is about x here, so an offset of (1,2,3) becomes (1,-2,-3).
void QtView3D::OnReverseY()
{
    ReverseAbout(vec3(1.f, 0.f, 0.f));
}

// Takes the same axis as OnReverseX, and OnRollUpY the same as OnReverseY.
void QtView3D::OnRollUpX()
{
    RollUpAbout(vec3(0.f, 1.f, 0.f));
}

void QtView3D::OnRollUpY()
{
    RollUpAbout(vec3(1.f, 0.f, 0.f));
}

// Goes by the selection, so no pick is needed, and special patterns are not left out.
void QtView3D::OnFlipNormal()
{
    ClothController* cloth = Library::GetClothController();
    if (cloth == nullptr)
        return;
    std::vector<Pattern*> flipped;
    for (Pattern* pattern : cloth->patterns) {
        if (pattern != nullptr && pattern->IsSelected()) {
            pattern->FlipNormal();
            flipped.push_back(pattern);
        }
    }
    const auto patternOf = [](const SeamLine& line) {
        return line.shape != nullptr ? line.shape->GetPattern() : nullptr;
    };
    // A seam with either end on a selected piece, and so on one just flipped, loses its settled
    // fold. One flipped end is enough, and seams between unselected pieces keep theirs.
    for (SeamLinePair* pair : cloth->seamLinePairs) {
        if (pair == nullptr)
            continue;
        const Pattern* first = patternOf(pair->first);
        const Pattern* second = patternOf(pair->second);
        if ((first != nullptr && first->IsSelected()) || (second != nullptr && second->IsSelected()))
            pair->foldSettled = false;
    }
    PatternEditor* editor = Library::GetPatternEditor();
    // Without a flipped piece there is no step, but the view is still redrawn.
    if (editor != nullptr && !flipped.empty())
        editor->PushBackUndoStack(std::make_unique<UnReFlipNormal>(editor, flipped));
    Redraw(false);
}
