// What a drag of a texture-frame handle does to the textures: moving the origin, turning the grain
// and scaling the textures of the shapes that share a fabric, and the numbers the scale dialog shows.
#include "engine/core/Assert.h"
#include "engine/core/CurrentInputState.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Texture.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"

#include <cmath>
#include <memory>

namespace Velira {

namespace detail_texture_edit_ops {

// The limit itself is outside the snap, as the comparison is strict.
constexpr float kTurnSnap = 5.f; // degrees

// Reads face 0 whatever face is being edited. A missing texture counts as 1 by 1, so callers can
// do arithmetic with the size without a null check.
vec2 FrontTextureSize(const FabricShape2D& shape, int type)
{
    const Texture* texture = shape.FaceTexture(0, type);
    return texture != nullptr ? vec2(texture->m_Width, texture->m_Height) : vec2(1.f, 1.f);
}

bool HasBaseTexture(const FabricShape2D& shape)
{
    return shape.FaceTexture(0, Texture::kBaseTexture) != nullptr;
}

} // namespace detail_texture_edit_ops

using namespace detail_texture_edit_ops;

// Pulls a turn to the nearest multiple of 45 when it is less than 5 degrees away, and otherwise
// returns it unchanged: 43 gives 45, -92 gives -90, while 38 and 50 stay as they are.
float PatternEditor::SnapTextureTurn(float turn)
{
    const float nearest = 45.f * std::round(turn / 45.f);
    return std::fabs(turn - nearest) < kTurnSnap ? nearest : turn;
}

// Handle 9 moves the origin, handle 8 turns the grain, and other values scale. The results are
// worked out from what the press recorded in m_TextureDragState, so that must be filled before the
// first drag. If picked is not a fabric shape, the selection stays empty and no shape changes,
// though the frame still follows the pointer.
void PatternEditor::DragTextureHandle(Shape2D* picked, const vec2& point, const vec2& offset, int face, int handle)
{
    TextureDragState& state = m_TextureDragState;
    std::vector<FabricShape2D*> selected;
    if (const auto* pickedShape = dynamic_cast<const FabricShape2D*>(picked))
        FabricShape2D::GetSelectedSiblings(*pickedShape, selected);
    if (handle == 9) {
        state.lastPosition = point;
        for (FabricShape2D* shape : selected)
            shape->MoveTextureOrigin(offset, face);
        return;
    }
    if (handle == 8) {
        float angle = m_TextureDrag.GetAngleTo(point);
        const bool shift = (CurrentInputState::Get().modifiers & CurrentInputState::Shift) != 0;
        // The turn since the press is snapped, not the absolute angle. Pressed at 30 and now at
        // 73, the turn of 43 becomes 45 and the angle 75.
        if ((editMode == EditMode::EditTexture || editMode == EditMode::EditGrainLine) && shift)
            angle = state.handleAngleAtPress + SnapTextureTurn(angle - state.handleAngleAtPress);
        m_TextureDrag.angle = angle - state.handleAngleAtPress + state.rotationAtPress;
        for (FabricShape2D* shape : selected) {
            // Shapes with no base texture are left out when textures are edited; in other modes
            // their grain turns all the same.
            if (editMode == EditMode::EditTexture && !HasBaseTexture(*shape))
                continue;
            // A shape the press did not record has no start angle to turn from.
            const int entry = state.EntryOf(shape);
            if (entry < 0)
                continue;
            vec2 pivot;
            // The picked shape turns about the centre of the frame recorded in the state, the
            // other selected shapes about the centre of their own bounds.
            if (shape == picked) {
                shape->UpdateBounds();
                pivot = state.box.GetCentre();
            } else {
                shape->UpdateBounds();
                pivot = shape->m_BoundingRectangle.GetCentre();
            }
            // The target is the angle at the press plus the turn, and what is passed is the rest
            // of the way from the present grain. With a start angle of 20, a turn of 45 and the
            // grain now at 50, that is 15. Repeated drag events therefore do not add up their
            // turns.
            shape->RotateGrain(angle + state.startAngles[entry] - state.handleAngleAtPress - shape->grainAngle, pivot);
        }
        return;
    }
    m_TextureDrag.ScaleByHandle(handle, point);
    state.scaleFactors = vec2(m_TextureDrag.scaleX, m_TextureDrag.scaleY);
    for (FabricShape2D* shape : selected)
        ApplyTextureScale(shape, state.scaleFactors);
}

void PatternEditor::ApplyTextureScale(FabricShape2D* shape, const vec2& factors)
{
    if (shape == nullptr)
        return;
    const TextureDragState& state = m_TextureDragState;
    // The list from the library decides whether anything happens: the resize runs for the entry
    // that is shape itself, and nothing changes if the list does not contain it.
    std::vector<FabricShape2D*> sharing;
    Library::CollectShapesSharingSelectedFabrics(shape, sharing);
    for (FabricShape2D* listed : sharing) {
        if (!vlAssert(listed->HasFabric(), __FILE__, __LINE__))
            return;
        if (listed != shape || !HasBaseTexture(*listed))
            continue;
        const int entry = state.EntryOf(listed);
        // With no sizes recorded at the press there is nothing to multiply the factors by.
        if (entry < 0)
            return;
        // Each shape's texture grows about the frame's centre, the shape the frame is on or not.
        listed->UpdateBounds();
        const vec2 pivot = state.box.GetCentre();
        const std::pair<int, const std::vector<vec2>*> maps[] = {{Texture::kBaseTexture, &state.startBaseSizes},
                                                                 {Texture::kNormalMap, &state.startNormalSizes},
                                                                 {Texture::kSpecularMap, &state.startSpecularSizes}};
        for (const auto& [type, starts] : maps) {
            // The wanted size comes from the size at the press, and the resize is given the
            // difference from the present one. A start of 10 by 20 with factors 1.5 and 2 wants 15
            // by 40; if the texture is now 12 by 30, the step is (3, 10). Scaling the present size
            // instead would compound the factors with each drag event.
            const vec2 start = (*starts)[static_cast<std::size_t>(entry)];
            const vec2 wanted(start.x * factors.x, start.y * factors.y);
            listed->ResizeTexture(wanted - FrontTextureSize(*listed, type), pivot, type);
        }
    }
}

// Ends a scale drag by gathering the values from before it for one undo step. The textures already
// have their new sizes by then, so this adds no scaling of its own.
void PatternEditor::CommitTextureScale(FabricShape2D* shape)
{
    if (shape == nullptr)
        return;
    const TextureDragState& state = m_TextureDragState;
    std::vector<FabricShape2D*> sharing;
    Library::CollectShapesSharingSelectedFabrics(shape, sharing);
    // Parallel lists: index k describes one face of one shape in all of them, so a face must add
    // to every list or to none.
    std::vector<FabricShape2D*> shapes;
    std::vector<int> faces;
    std::vector<vec2> origins;
    std::vector<vec2> baseSizes;
    std::vector<vec2> normalSizes;
    std::vector<vec2> specularSizes;
    std::vector<float> angles;
    for (FabricShape2D* listed : sharing) {
        if (!vlAssert(listed->HasFabric(), __FILE__, __LINE__))
            return;
        // The front is 0 and in use without a switch; 1 is the back and 2 the side.
        std::vector<int> inUse{0};
        if (listed->fabric->useBackFace)
            inUse.push_back(1);
        if (listed->fabric->useSideFace)
            inUse.push_back(2);
        for (int face : inUse) {
            if (listed->FaceTexture(face, Texture::kBaseTexture) == nullptr)
                continue;
            // The values before come from the press; a face it did not see is taken as it is now.
            int entry = -1;
            // Shape and face must both match, since one shape can be recorded several times, once
            // for each face.
            for (std::size_t k = 0; k < state.shapes.size(); ++k) {
                if (state.shapes[k] == listed && state.faces[k] == face) {
                    entry = static_cast<int>(k);
                    break;
                }
            }
            shapes.push_back(listed);
            faces.push_back(face);
            if (entry >= 0) {
                const auto k = static_cast<std::size_t>(entry);
                origins.push_back(state.startOrigins[k]);
                baseSizes.push_back(state.startBaseSizes[k]);
                normalSizes.push_back(state.startNormalSizes[k]);
                specularSizes.push_back(state.startSpecularSizes[k]);
                angles.push_back(state.startAngles[k]);
            } else {
                origins.push_back(listed->textureOrigin);
                baseSizes.push_back(FrontTextureSize(*listed, Texture::kBaseTexture));
                normalSizes.push_back(FrontTextureSize(*listed, Texture::kNormalMap));
                specularSizes.push_back(FrontTextureSize(*listed, Texture::kSpecularMap));
                angles.push_back(listed->grainAngle);
            }
            listed->UpdateTextureCoordinates(face);
            listed->RefreshRenderTextureCoordinates(0);
        }
    }
    // If no listed face has a base texture, no undo step is made.
    if (shapes.empty())
        return;
    PushBackUndoStack(std::make_unique<UnReTransformTextureAndGrainLine>(this, shapes, origins, baseSizes, angles,
                                                                         faces, normalSizes, specularSizes));
}

// Percentages stay 0 when there is no start to compare with, while size is still given. A texture
// that was 20 by 10 at the press and is now 30 by 10 reports 150 and 100.
void PatternEditor::GetTextureScaleFeedback(FabricShape2D* shape, vec2& percent, vec2& size)
{
    percent = vec2(0.f, 0.f);
    size = vec2(0.f, 0.f);
    if (shape == nullptr)
        return;
    if (!vlAssert(shape->HasFabric(), __FILE__, __LINE__))
        return;
    const int entry = HasBaseTexture(*shape) ? m_TextureDragState.EntryOf(shape) : -1;
    const vec2 current = FrontTextureSize(*shape, Texture::kBaseTexture);
    size = current;
    // Without a start size recorded at the press there is no percentage to give.
    if (entry < 0)
        return;
    const vec2 start = m_TextureDragState.startBaseSizes[static_cast<std::size_t>(entry)];
    // Guards the divisions below; a zero in one direction leaves both percentages at 0.
    if (start.x == 0.f || start.y == 0.f)
        return;
    percent = vec2(current.x / start.x * 100.f, current.y / start.y * 100.f);
}

void PatternEditor::GetTransformBoxScale(vec2& percent, vec2& size)
{
    percent = vec2(0.f, 0.f);
    size = vec2(0.f, 0.f);
    if (m_PickedShape == nullptr || (editMode != EditMode::TransformShape && editMode != EditMode::EditUVGuide))
        return;
    // Codes 2 to 10 take their factors from the pointer's travel since the press. For other codes
    // the factors are 1, which reports 100 percent and the box's own size.
    const int operation = GetScaleAnchorCode(m_TransformBox.m_ActiveHandle);
    const vec2 factors = operation >= 2 && operation <= 10
                             ? GetHandleScale(m_TransformBox, operation, m_CurrentPoint - m_PressPoint)
                             : vec2(1.f, 1.f);
    // The box spans the whole selection, not only the picked shape.
    const vec2 extent = m_TransformBox.m_Max - m_TransformBox.m_Min;
    // A box of 200 by 100 with factors 1.5 and 1 gives 150 and 100 percent, and a size of 300 by
    // 100.
    percent = vec2(factors.x * 100.f, factors.y * 100.f);
    size = vec2(extent.x * factors.x, extent.y * factors.y);
}

} // namespace Velira
