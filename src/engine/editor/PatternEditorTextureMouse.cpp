// The mouse in the texture and grain-line modes: the frame's press, its cursors and the release
// that records the gesture.
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"

#include <memory>

namespace Velira {

namespace detail_texture_mouse {

constexpr float kLeastRecordedDrag = 0.01f;

vec2 TextureSize(const FabricShape2D& shape, int face, int type)
{
    const Texture* texture = shape.FaceTexture(face, type);
    return texture != nullptr ? vec2(texture->m_Width, texture->m_Height) : vec2(1.f, 1.f);
}

// The faces of the shape's fabric in use: the front, then the back and the side when switched on.
std::vector<int> FacesInUse(const FabricShape2D& shape)
{
    std::vector<int> faces{0};
    if (shape.fabric != nullptr && shape.fabric->useBackFace)
        faces.push_back(1);
    if (shape.fabric != nullptr && shape.fabric->useSideFace)
        faces.push_back(2);
    return faces;
}

} // namespace detail_texture_mouse

using namespace detail_texture_mouse;

int PatternEditor::TextureDragState::EntryOf(const FabricShape2D* shape) const
{
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        if (shapes[k] == shape)
            return static_cast<int>(k);
    }
    return -1;
}

bool PatternEditor::IsTextureEditable(const Shape2D* shape) const
{
    if (editMode == EditMode::EditGrainLine)
        return dynamic_cast<const Pattern*>(shape) != nullptr;
    const auto* fabricShape = dynamic_cast<const FabricShape2D*>(shape);
    return fabricShape != nullptr && fabricShape->FaceTexture(0, Texture::kBaseTexture) != nullptr;
}

int PatternEditor::TextureHandleCursor(int handle, float angle, int mode)
{
    if (handle == 8)
        return 10;
    if (handle == 9)
        return mode == EditMode::EditGrainLine ? 35 : 23;
    if (angle >= 337.5f || angle < 22.5f || (angle >= 157.5f && angle < 202.5f))
        return 8;
    if ((angle >= 22.5f && angle < 67.5f) || (angle >= 202.5f && angle < 247.5f))
        return 5;
    if ((angle >= 67.5f && angle < 112.5f) || (angle >= 247.5f && angle < 292.5f))
        return 6;
    return 7;
}

void PatternEditor::TexturePress(const vec2& point, int& cursorCode)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    const int mode = editMode;
    cursorCode = mode == EditMode::EditGrainLine ? 35 : 23;

    // Only a frame on the screen has handles to press.
    int handle = 9;
    if (m_PickedShape != nullptr && m_TextureEdit.m_IsShown2D)
        handle = m_TextureEdit.PickHandle(point);
    if (m_PickedShape == nullptr || handle == 9) {
        m_PickedShape = PickTopmost(point, PickTolerance(), true, 20);
        handle = 9;
        m_TextureEdit.activeHandle = 9;
    }

    Shape2D* pattern = GetPickedPattern();
    const bool shift = m_ShiftHeld;
    if (pattern != nullptr) {
        m_RubberBandActive = false;
        if (!pattern->IsSelected()) {
            if (!shift)
                Library::DeselectAll();
            if (shift)
                pattern->Select();
            else
                pattern->SelectExclusive(false, false, true);
        } else if (shift) {
            pattern->Deselect();
        }
    } else {
        if (!shift)
            Library::DeselectAll();
        StartRubberBand(point);
    }

    const bool textured = pattern != nullptr && IsTextureEditable(pattern);
    TextureDragState& state = m_TextureDragState;
    state = TextureDragState{};
    state.activeHandle = handle;
    state.lastPosition = point;
    if (textured) {
        auto* fabricShape = dynamic_cast<FabricShape2D*>(pattern);
        if (handle == 9) {
            m_TextureEdit.angle =
                pattern->GetGlobalRotationAngle() + (fabricShape != nullptr ? fabricShape->grainAngle : 0.f);
            m_TextureEdit.SetPivot(point);
            m_TextureDrag.editing = false;
        } else {
            m_TextureDrag.editing = true;
        }
        m_TextureEdit.m_IsShown2D = true;
        m_TextureDrag.angle = m_TextureEdit.angle;
        m_TextureDrag.SetPivot(m_TextureEdit.GetCentre());
        m_TextureDrag.scaleX = 1.f;
        m_TextureDrag.scaleY = 1.f;
        m_TextureDrag.pressAngle = m_TextureDrag.GetAngleTo(point);
        m_TextureDrag.m_IsShown2D = m_TextureDrag.editing;
        state.handleAngleAtPress = m_TextureDrag.pressAngle;
        state.rotationAtPress = m_TextureDrag.angle;
        pattern->UpdateBounds();
        state.box = pattern->m_BoundingRectangle;
    } else {
        m_TextureDrag.editing = false;
        m_TextureDrag.m_IsShown2D = false;
    }

    if (handle != 8 && handle != 9)
        cursorCode = TextureHandleCursor(handle, m_TextureEdit.GetAngleTo(point), mode);
    else
        cursorCode = TextureHandleCursor(handle, 0.f, mode);

    if (textured) {
        std::vector<FabricShape2D*> shapes;
        CollectTextureEditShapes(pattern, handle, shapes);
        for (FabricShape2D* shape : shapes) {
            const bool isPattern = dynamic_cast<Pattern*>(shape) != nullptr;
            if (mode == EditMode::EditGrainLine && !isPattern)
                continue;
            for (const int face : FacesInUse(*shape)) {
                if (mode != EditMode::EditGrainLine && shape->FaceTexture(face, Texture::kBaseTexture) == nullptr)
                    continue;
                state.shapes.push_back(shape);
                state.faces.push_back(face);
                state.startOrigins.push_back(shape->textureOrigin);
                state.startBaseSizes.push_back(TextureSize(*shape, face, Texture::kBaseTexture));
                state.startNormalSizes.push_back(TextureSize(*shape, face, Texture::kNormalMap));
                state.startSpecularSizes.push_back(TextureSize(*shape, face, Texture::kSpecularMap));
                state.startAngles.push_back(shape->grainAngle);
            }
        }
    }

    RecordSelectionStep(before, true);
    if (MainFrameBase* frame = GetMainFrame())
        frame->UpdateFabricListState();
}

void PatternEditor::CollectTextureEditShapes(Shape2D* pattern, int handle, std::vector<FabricShape2D*>& out) const
{
    out.clear();
    // A turn or a move takes the selected shapes beside the picked one: the pieces beside a piece,
    // the graphics on its piece beside a graphic.
    if (handle != 8 && handle != 9)
        Library::CollectShapesSharingSelectedFabrics(pattern, out);
    else if (const auto* picked = dynamic_cast<const FabricShape2D*>(pattern))
        FabricShape2D::GetSelectedSiblings(*picked, out);
}

bool PatternEditor::TextureMove(const vec2& point, bool buttonHeld, int& cursorCode)
{
    const int mode = editMode;
    cursorCode = mode == EditMode::EditGrainLine ? 35 : 23;
    if (m_RubberBandActive) {
        m_RubberBandEnd = point;
        return true;
    }
    Shape2D* pattern = GetPickedPattern();
    if (pattern == nullptr || !IsTextureEditable(pattern))
        return false;
    int handle = m_TextureDragState.activeHandle;
    float angle = 0.f;
    if (buttonHeld && IsPlainSelectInput()) {
        // The body moves the texture by the step since the last move.
        DragTextureHandle(pattern, point, point - m_TextureDragState.lastPosition, 0, handle);
        angle = m_TextureDrag.GetAngleTo(point);
    } else {
        handle = m_TextureEdit.PickHandle(point);
        angle = m_TextureEdit.GetAngleTo(point);
    }
    cursorCode = TextureHandleCursor(handle, angle, mode);
    return true;
}

void PatternEditor::TextureRelease(const vec2& drag)
{
    Shape2D* pattern = GetPickedPattern();
    const bool textured = pattern != nullptr && IsTextureEditable(pattern);
    TextureDragState& state = m_TextureDragState;
    if (m_RubberBandActive) {
        SelectPatternsInRubberBand(m_ShiftHeld);
    } else if (textured && Length(drag) > kLeastRecordedDrag && !state.shapes.empty()) {
        // The press listed every shape and face the gesture touched, with the values before it.
        for (std::size_t k = 0; k < state.shapes.size(); ++k) {
            int face = state.faces[k];
            state.shapes[k]->UpdateTextureCoordinates(face);
            state.shapes[k]->RefreshRenderTextureCoordinates(0);
        }
        PushBackUndoStack(std::make_unique<UnReTransformTextureAndGrainLine>(
            this, state.shapes, state.startOrigins, state.startBaseSizes, state.startAngles, state.faces,
            state.startNormalSizes, state.startSpecularSizes));
    }
    if (textured && state.activeHandle != 9) {
        m_TextureEdit.angle = m_TextureDrag.angle;
        m_TextureEdit.SetPivot(m_TextureDrag.GetCentre());
    }
    m_TextureDrag.editing = false;
    m_TextureDrag.m_IsShown2D = false;
    m_RubberBandActive = false;
}

} // namespace Velira
