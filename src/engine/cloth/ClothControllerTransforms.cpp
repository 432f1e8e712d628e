// The garment answering the 3D gizmo: whole selected pieces, or the selected and picked cloth
// vertices, are moved and rotated; moved pieces take the buttons of wholly selected pieces along,
// keep an undraped arrangement in step, go into a running solver and move their render shapes.

#include "engine/cloth/ClothController.h"

#include "engine/cloth/ClothShape.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/Assert.h"
#include "engine/core/math/RotationMatrix.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/shape/MatShape.h"

namespace Velira {

namespace detail_clothcontrollertransforms {

// The cloth-vertex tools of the 3D window move vertices rather than pieces.
bool VertexToolActive()
{
    // Tool numbers 13 to 16, both ends included, select vertex mode. The host is asked on each
    // call, so switching tools takes effect with the next move or rotation.
    const int tool = IPatternHost::Get().GetCurrent3DTool();
    return tool >= 13 && tool <= 16;
}

} // namespace detail_clothcontrollertransforms

void ClothController::Deselect()
{
    Controller::Deselect();
    // TransformCloth falls back to the picked vertex when no vertices are selected, so a pick left
    // behind here would still be moved by a later drag.
    ClearPickedVertices();
}

// Unweighted mean over every non-null piece, selected or not. Null entries are left out of the
// divisor too: three entries with one null divide by 2. With no pieces the result is a default
// vec3 and the division is skipped.
vec3 ClothController::GetPosition() const
{
    vec3 sum;
    std::size_t count = 0;
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        sum = sum + pattern->GetPosition();
        ++count;
    }
    return count == 0 ? vec3() : sum * (1.f / static_cast<float>(count));
}

void ClothController::Translate(const vec3& offset)
{
    TranslateCloth(offset, detail_clothcontrollertransforms::VertexToolActive());
}

void ClothController::RotateAbout(const vec3& axis, float angle, const vec3& centre)
{
    RotateCloth(axis, angle, centre, detail_clothcontrollertransforms::VertexToolActive());
}

// The offset is taken by value so that it can be shortened without touching the caller's. In
// vertex mode (300, 0, 0) has length 300, is scaled by 100/300 and becomes (100, 0, 0), keeping
// its direction. Whole pieces move by the full offset.
void ClothController::TranslateCloth(vec3 offset, bool vertexMode)
{
    // A drag moves vertices at most 100 mm at a time.
    if (vertexMode && Length(offset) > 100.f)
        offset = offset * (100.f / Length(offset));
    TransformCloth(Matrix4::Translation(offset), vertexMode);
}

void ClothController::RotateCloth(const vec3& axis, float angle, const vec3& pivot, bool vertexMode)
{
    Matrix4 rotation = Matrix4::Identity();
    RotationMatrix4FromAxisAngle(rotation, angle, axis);
    // The product acts from right to left: the pivot is brought to the origin, the rotation
    // applied, and the pivot put back. A point at the pivot therefore stays where it is; swapping
    // the two translations would turn the cloth about another point.
    TransformCloth(Matrix4::Translation(pivot) * rotation * Matrix4::Translation(pivot * -1.f), vertexMode);
}

void ClothController::TransformCloth(const Matrix4& matrix, bool vertexMode)
{
    if (!vertexMode) {
        TransformSelectedPatterns(matrix);
        return;
    }
    VertexSet keys;
    GetSelectedVertices(keys);
    // The picked vertex counts only when the selection gives no vertices; the two are never
    // combined.
    if (keys.empty() && pickedPattern >= 0 && pickedVertex >= 0) {
        const Pattern* pattern = PatternAtIndex(pickedPattern);
        // The flag array may be shorter than the vertex list; a vertex beyond its end counts as
        // not pinned. A pinned pick is left out of the set, except on a button.
        const bool pinned = pattern != nullptr &&
                            pickedVertex < static_cast<qint32>(pattern->PinnedVertexFlags.size()) &&
                            pattern->PinnedVertexFlags[static_cast<std::size_t>(pickedVertex)] != 0;
        if (pattern != nullptr && (!pinned || pattern->IsButtonHead()))
            keys.insert({pickedPattern, pickedVertex});
    }
    TransformVertices(matrix, keys);
}

void ClothController::TransformSelectedPatterns(const Matrix4& matrix)
{
    UnmergeSeamsAcrossSelection();
    PatternList moved;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr)
            continue;
        auto* button = dynamic_cast<ButtonHead*>(pattern);
        // A button that is selected and also sits on a wholly selected piece is still taken only
        // once, so the matrix is never applied to it twice.
        bool taken = pattern->IsSelected();
        if (!taken && button != nullptr) {
            // A button rides on a wholly selected piece.
            Pattern* host = button->GetButtonHostPattern();
            taken = host != nullptr && !host->IsButtonHead() && host->IsWhollySelected(false);
        }
        if (!taken)
            continue;
        moved.push_back(pattern);
        if (button != nullptr) {
            // Matrix and mesh positions get the same transform, which keeps the button's two
            // representations in step.
            button->PlacementMatrix = matrix * button->PlacementMatrix;
            for (std::size_t k = 0; k + 2 < button->positions3D.size(); k += 3) {
                const vec3 q = matrix.TransformPoint(
                    vec3(button->positions3D[k], button->positions3D[k + 1], button->positions3D[k + 2]));
                button->positions3D[k] = q.x;
                button->positions3D[k + 1] = q.y;
                button->positions3D[k + 2] = q.z;
            }
        } else {
            if (!pattern->Draped) {
                const Matrix4 frame = pattern->GetArrangementFrame();
                // The placement is expressed inside the arrangement frame F, so the world matrix M
                // is converted to F⁻¹·M·F first; F times the new placement then equals M·F times
                // the old one. If F turns 90° about z, a world move of (10, 0, 0) becomes (0, -10,
                // 0) within the frame. The inverse used holds only for a rigid frame.
                pattern->PlacementMatrix = Matrix4RigidInverse(frame) * matrix * frame * pattern->PlacementMatrix;
            }
            for (std::size_t k = 0; k + 2 < pattern->positions3D.size(); k += 3) {
                const vec3 q = matrix.TransformPoint(
                    vec3(pattern->positions3D[k], pattern->positions3D[k + 1], pattern->positions3D[k + 2]));
                pattern->positions3D[k] = q.x;
                pattern->positions3D[k + 1] = q.y;
                pattern->positions3D[k + 2] = q.z;
            }
        }
        // Must follow the position update: the push compares the pattern with the solver and
        // resets only vertices that differ, here releasing their constraints too.
        PushPatternPositionsToSolver(static_cast<qint32>(p), true, true);
    }
    TransformRenderShapes(moved, matrix);
}

void ClothController::TransformRenderShapes(PatternList& moved, const Matrix4& matrix)
{
    for (Pattern* pattern : moved) {
        // Buttons stay in the list for the overlay update below, but their render shape is not
        // transformed here.
        if (pattern == nullptr || pattern->IsButtonHead())
            continue;
        if (!vlAssert(pattern->matShape != nullptr && pattern->matShape->GetShape() != nullptr, __FILE__, __LINE__))
            continue;
        Shape& shape = *pattern->matShape->GetShape();
        float* positions = shape.GetPositionData();
        if (positions == nullptr)
            continue;
        for (unsigned int i = 0; i < shape.GetVertexCount(); ++i) {
            // The shape's own vertices are transformed in place rather than copied from the
            // pattern, so the matrix must reach each shape exactly once per move.
            const vec3 q = matrix.TransformPoint(vec3(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]));
            positions[3 * i] = q.x;
            positions[3 * i + 1] = q.y;
            positions[3 * i + 2] = q.z;
        }
        shape.MarkPositionsDirty();
        shape.ComputeNormals(true, true);
    }
    UpdateOverlayShapes(moved);
}

} // namespace Velira
