#pragma once

#include "engine/tools/AvatarWindowPickingAction.h"
#include "engine/tools/TextureEdit3D.h"

#include <vector>

namespace Velira {

class Fabric;
class FabricShape2D;
class Pattern;

// Edits the texture of a pattern, or of a graphic printed on one, on the draped garment (tool ids 6
// and 12): a click on a textured piece or graphic places a flat gizmo there, turned along the
// texture's U direction as the screen shows it. A drag on it slides the texture under the pointer,
// a drag of a handle scales it along U, V or both, a drag of the ring turns it with the grain. Each
// step changes the textures at once; the release records the whole drag as one undo step from the
// values taken at the press. The selected pieces show their selection on the cloth meanwhile.
class AvatarWindowEditTextureAction : public AvatarWindowPickingAction
{
public:
    AvatarWindowEditTextureAction(Camera* camera, std::vector<Transformer3D*>* sceneObjects);

    bool IsBusy() const override { return false; }
    void ShowGizmo(bool show) override { gizmoShown = show; }
    void ResetState() override;
    void DrawOverlay() override;
    void SetTabTarget(int previousId) override { tabTarget = previousId; }
    void ApplyToolDisplayMode() override;
    bool MousePress(const vec2& position, const vec2& screenPosition, bool doubleClick, bool shift, bool control,
                    int* cursorCode) override;
    bool MouseMove(const vec2& position, bool shift, bool control, int* cursorCode) override;
    bool MouseRelease(const vec2& position, const vec2& screenPosition, int* cursorCode) override;
    void SetPickCenter(const vec3& centre, const vec3& normal) override;

    // The piece or graphic whose texture the element stands for: a textured piece itself, a graphic
    // printed on a piece or its mesh on the cloth; null for anything else, a buttonhole among them.
    static FabricShape2D* TargetOf(Element* element);
    // The piece's front face has a base texture in the current colorway.
    static bool HasBaseTexture(const FabricShape2D& shape);
    // The selected fabric shapes among the shape's siblings; none without a parent.
    static std::vector<FabricShape2D*> SelectedSiblings(const FabricShape2D& shape);

    TextureEdit3D gizmo;
    bool gizmoShown = true;
    // The values before the gesture, one entry per face with a base texture of each shape touched.
    std::vector<FabricShape2D*> snapshotShapes;
    std::vector<int> snapshotFaces;
    std::vector<vec2> snapshotOrigins;
    std::vector<vec2> snapshotBaseSizes;
    std::vector<vec2> snapshotNormalSizes;
    std::vector<vec2> snapshotSpecularSizes;
    std::vector<float> snapshotGrainAngles;
    std::int64_t pickedHandle = -1;

protected:
    void DrawTextureHandlesForPicking() override;
    std::uint32_t ResolveHandleName(std::uint32_t name, int x, int y) override;

private:
    vec2 WindowPoint(const vec2& scenePosition) const;
    void TexturePress(const vec2& window, int* cursorCode);
    void TakeSnapshot(Element* element, bool handlePress);
    int EntryOf(const FabricShape2D* shape, int face) const;
    // The anchor's place on the piece's 2D mesh, through the picked triangle.
    bool AnchorIn2D(const FabricShape2D& shape, vec2& out) const;
    void Rotate(FabricShape2D& target, const vec2& window);
    bool Translate(FabricShape2D& target, const vec2& window);
    void ApplyScale(Fabric* fabric);

    vec2 pressPosition;
    vec2 pickWindow;
};

} // namespace Velira
