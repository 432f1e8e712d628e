/*
 * Finds the texture a face shows in the fabric's current colorway, and edits its size together
 * with the piece's textureOrigin. Sizes are written to the fabric's material, while the origin and
 * grain angle belong to the piece and serve all its faces. The two legacy conversions rewrite
 * stored values in place, so each may run only once on a piece.
 */
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/pattern/shape/Transformer2D.h"

#include <vector>

namespace Velira {

namespace detail_fabricshapetextureedit {

// The current colorway's face set of a fabric; null without one.
const Material2D* CurrentFaces(const Fabric* fabric)
{
    return fabric != nullptr ? fabric->GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex()) : nullptr;
}

} // namespace detail_fabricshapetextureedit

using namespace detail_fabricshapetextureedit;

// Null comes back when the fabric, its face set, the material or the texture is absent, so callers
// need just this one check.
Texture* FabricShape2D::FaceTexture(int side, int textureType) const
{
    const Material2D* faces = CurrentFaces(fabric);
    const Material* material = faces != nullptr ? faces->GetFaceOrFront(side) : nullptr;
    return material != nullptr ? material->FindTexture(textureType) : nullptr;
}

void FabricShape2D::MoveTextureOrigin(const vec2& delta, int side)
{
    if (FaceTexture(side, Texture::kBaseTexture) == nullptr)
        return;
    // The delta is a global displacement, not a point, hence TransformVector, which leaves out the
    // translation.
    textureOrigin = textureOrigin + GetInverseGlobalMatrix().TransformVector(delta);
}

void FabricShape2D::ResizeTexture(const vec2& delta, const vec2& pivot, int textureType)
{
    const Texture* front = FaceTexture(0, textureType);
    if (front == nullptr)
        return;
    // Taken before the loop, which changes the front's own size. A front 100 wide with delta 20
    // gives 1.2, so a back 40 wide becomes 48.
    const float fx = (front->m_Width + delta.x) / front->m_Width;
    const float fy = (front->m_Height + delta.y) / front->m_Height;
    const Material2D* faces = CurrentFaces(fabric);
    // A face in use without a material of its own shows the front, which grows once.
    std::vector<Texture*> grown;
    for (const int side : {Material2D::kFront, Material2D::kBack, Material2D::kSide}) {
        if ((side == Material2D::kBack && !fabric->useBackFace) || (side == Material2D::kSide && !fabric->useSideFace))
            continue;
        Texture* texture = faces->GetFaceOrFront(side)->FindTexture(textureType);
        // Faces can share a texture; a second pass over it would turn a factor of 1.2 into 1.44.
        if (texture == nullptr || std::find(grown.begin(), grown.end(), texture) != grown.end())
            continue;
        texture->m_Width *= fx;
        texture->m_Height *= fy;
        grown.push_back(texture);
    }
    if (textureType == Texture::kBaseTexture)
        ScaleTextureOriginAbout(delta, pivot);
}

void FabricShape2D::UpdateTextureSize(int side, const Texture* texture)
{
    if (texture == nullptr || !vlAssert(fabric != nullptr, __FILE__, __LINE__))
        return;
    float width = 0.f;
    float height = 0.f;
    texture->GetImageSize(width, height);
    if (Texture* face = FaceTexture(side, texture->m_Type)) {
        face->m_Width = width;
        face->m_Height = height;
    }
    if (side != Material2D::kFront) {
        // The origin is shared by the faces, so a back or side picture must not move it while the
        // front shows an image.
        const Texture* front = FaceTexture(0, texture->m_Type);
        if (front != nullptr && front->GetImage() != nullptr)
            return;
    }
    // The grain is the piece's own: the weave runs the way it was cut, whatever picture the fabric
    // shows, so a new picture is laid along it, one repeat centred on the piece's origin.
    const Texture* face = FaceTexture(side, texture->m_Type);
    const vec2 size = face != nullptr ? vec2(face->m_Width, face->m_Height) : vec2(1.f, 1.f);
    const Matrix3 global = GetGlobalMatrix();
    // Elements 6 and 7 are the piece's global origin. At (200, 100), unturned, a 100 by 60 picture
    // gets its corner at (150, 70).
    const vec2 corner =
        vec2(global[6], global[7]) + MakeRotation2D(GetGlobalRotationAngle() + NormalizeAngle(grainAngle))
                                         .TransformVector(vec2(-size.x / 2.f, -size.y / 2.f));
    textureOrigin = GetInverseGlobalMatrix().TransformPoint(corner);
}

void FabricShape2D::ConvertLegacyTextureOrigin()
{
    if (FaceTexture(0, Texture::kBaseTexture) == nullptr)
        return;
    // The legacy value is an offset from the minimum corner of the bounds, which have to be
    // current before it is added.
    UpdateBounds();
    textureOrigin = GetInverseGlobalMatrix().TransformPoint(m_BoundingRectangle.m_Min + textureOrigin);
}

void FabricShape2D::ConvertLegacyGrainAngle()
{
    if (FaceTexture(0, Texture::kBaseTexture) == nullptr)
        return;
    // GetTextureMatrix adds the global rotation back: 50 stored on a piece turned by 30 becomes
    // 20.
    grainAngle = NormalizeAngle(grainAngle - GetGlobalRotationAngle());
}

} // namespace Velira
