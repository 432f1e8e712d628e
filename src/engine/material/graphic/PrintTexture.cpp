/*
 * Builds, copies, textures and draws in 2D a rectangular graphic that hangs under a pattern shape.
 * The other constructors all delegate to the first, which sets the defaults, and then fill in
 * outline, size, face and texture placement. Mesh positions are global, while the texture origin
 * and texture coordinates are local to the graphic, so the global matrix and its inverse link the
 * two. UpdateTextureCoordinates has to run after the positions, the frame or the base texture
 * change; ComputeTextureCoordinates and UpdateMaterialMesh both work on its result.
 */
#include "engine/material/graphic/PrintTexture.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/material/graphic/IPrintTextureHost.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/shape/PrintOverlayMatMesh.h"

#include <GL/glew.h>

#include <algorithm>
#include <cfloat>

namespace Velira {

namespace detail_print_texture {

// The application mode in which pieces are laid on the fabric: graphics are not drawn then.
constexpr int kPlacementOnFabricMode = 3;

// The four outline corners in global coordinates (fewer when the outline has fewer points).
std::vector<vec2> GlobalCorners(const PrintTexture& graphic)
{
    // Outline points are stored in the graphic's local frame, so each goes through the global
    // matrix.
    const Matrix3 global = graphic.GetGlobalMatrix();
    std::vector<vec2> corners;
    for (std::size_t i = 0; i < graphic.m_PointList.size() && i < 4; ++i) {
        if (const Point* point = graphic.m_PointList[i])
            corners.push_back(global.TransformPoint(point->position));
    }
    return corners;
}

} // namespace detail_print_texture

PrintTexture::PrintTexture(bool sharedFabric) : FabricShape2D(true, false, false, sharedFabric)
{
    // Runs before any delegating constructor's body, so the outline, size and face set there
    // replace these defaults.
    Initialize();
    if (!sharedFabric && fabric != nullptr) {
        // The graphic's own fabric keeps the image's proportions while it is resized, in every
        // colorway: each colorway's page shows the graphic's own front face.
        fabric->lockAspectRatio = true;
        // A shared fabric is left out of this because the flags would also change it for its other
        // users.
        for (int colorway = 0; colorway < fabric->GetColorwayEntryCount(); ++colorway) {
            // A fabric's faces are face materials.
            if (auto* front = static_cast<FaceMaterial*>(fabric->GetFaceMaterial(colorway, Material2D::kFront)))
                front->m_LockAspectRatio = true;
        }
    }
}

PrintTexture::PrintTexture(Shape2D* parentShape, float rectangleWidth, float rectangleHeight, const vec2& centre,
                           bool /*buttonFabric*/, bool sharedFabric)
    : PrintTexture(sharedFabric)
{
    // A 40 x 20 graphic centred on (100, 50) gets the corners (80, 40), (120, 40), (120, 60) and
    // (80, 60). Read depends on this order: it takes the width from points 0 and 1 and the height
    // from points 1 and 2.
    const float hw = rectangleWidth * 0.5f;
    const float hh = rectangleHeight * 0.5f;
    const std::vector<vec2> corners = {centre + vec2(-hw, -hh), centre + vec2(hw, -hh), centre + vec2(hw, hh),
                                       centre + vec2(-hw, hh)};
    if (parentShape != nullptr)
        parentShape->AddChild(this);
    BuildOutline(corners, parentShape, true);
    width = rectangleWidth;
    height = rectangleHeight;
    if (sharedFabric)
        face = kBothFaces;
}

// The fabric is copied before the coordinates are computed, since UpdateTextureCoordinates gives
// zeros as long as there is no base texture.
PrintTexture::PrintTexture(PrintTexture& source, const Matrix3& transform) : PrintTexture(false)
{
    CopyShapeFrom(source, transform);
    CopyTexturePlacementFrom(source);
    // The parameter is a non-const reference, so a named variable is needed even though its value
    // is not read.
    int option = 0;
    UpdateTextureCoordinates(option);
}

void PrintTexture::CopyShapeFrom(PrintTexture& source, const Matrix3& transform)
{
    // The copy takes the source's frame but does not join its parent's children: its owner places
    // it, and a piece copying its graphics is walking those very children.
    parent = source.parent;
    Shape2D::CopyFrom(source, false, vec2(), vec2(), dynamic_cast<Transformer2D*>(source.parent), false, false);
    ApplyTransform(transform);
    // Assigned after the transform, so these fields end up with the source's values whatever
    // ApplyTransform did to them.
    width = source.width;
    height = source.height;
    face = source.face;
}

void PrintTexture::CopyTexturePlacementFrom(const PrintTexture& source)
{
    textureOrigin = source.textureOrigin;
    grainAngle = NormalizeAngle(source.grainAngle);
    // A negative angle is moved up by one turn: -90 is stored as 270.
    if (grainAngle < 0.f)
        grainAngle += 360.f;
    // The content goes into the fabric this graphic already holds; the pointer is not taken over,
    // so source and copy keep separate fabrics.
    if (fabric != nullptr && source.fabric != nullptr)
        fabric->CopyFrom(*source.fabric, 1);
}

PrintTexture::PrintTexture(PrintTexture& source, int /*unused*/, const Matrix3& transform, bool /*buttonFabric*/,
                           bool sharedFabric)
    : PrintTexture(sharedFabric)
{
    CopyShapeFrom(source, transform);
    if (!sharedFabric) {
        // Done for an own fabric only: copying into a shared one would overwrite what its other
        // users show.
        CopyTexturePlacementFrom(source);
        if (fabric != nullptr)
            fabric->UpdatePreview();
        if (GetBaseTexture() != nullptr) {
            int option = 0;
            UpdateTextureCoordinates(option);
            // UpdateMaterialMesh asserts that a host is registered, so without one the call is
            // left out.
            if (Services::Get<IPrintTextureHost>() != nullptr)
                UpdateMaterialMesh(0);
        }
    }
    // The coordinates computed above are local positions and do not depend on the texture size, so
    // they stay valid when it is set here. A source without a base texture hands over 1 x 1.
    if (Texture* own = GetBaseTexture()) {
        const vec2 size = source.GetTextureSize(0);
        own->m_Width = size.x;
        own->m_Height = size.y;
    }
}

PrintTexture::PrintTexture(const PrintTexture& source, const vec2& axisStart, const vec2& axisEnd, Shape2D& owner)
    : PrintTexture(false)
{
    // The owner's frame turns the mirrored global corners into local ones; the owner adds the child.
    parent = &owner;
    // Takes the source's global outline across the axis; the parent set above has to be in place
    // first.
    BuildMirroredCopy(source, axisStart, axisEnd, &owner);
    width = source.width;
    height = source.height;
    face = source.face;
    CopyTexturePlacementFrom(source);
    if (Texture* own = GetBaseTexture()) {
        const vec2 size = source.GetTextureSize(0);
        own->m_Width = size.x;
        own->m_Height = size.y;
    }
    int option = 0;
    UpdateTextureCoordinates(option);
}

void PrintTexture::Initialize()
{
    name = QStringLiteral("Graphic_%1").arg(id);
    type = ElementType::PrintTexture;
    m_IsDummy = true;
    // Counts and arrays are reset together, because loops over the mesh take their length from the
    // counts.
    vertexCount = 0;
    triangleCount = 0;
    positions.clear();
    triangles.clear();
    textureCoordinates.clear();
    vertexPlacements.clear();
    face = kFrontFace;
    m_Color = AppearanceRgb(QStringLiteral("PrintTextureColor"));
    // A size of 0 x 0 also tells ResetTextureTransform to fall back on the image's own size.
    width = 0.f;
    height = 0.f;
}

Texture* PrintTexture::GetBaseTexture() const
{
    // Looked up at each call rather than kept, because the result follows the current colorway. It
    // is null when the fabric, its front material or the texture is missing, so callers have to
    // test it.
    Material* front = fabric != nullptr ? fabric->GetMaterial(0) : nullptr;
    return front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr;
}

vec2 PrintTexture::GetTextureSize(int faceIndex) const
{
    Material* material = fabric != nullptr ? fabric->GetMaterial(faceIndex) : nullptr;
    const Texture* texture = material != nullptr ? material->FindTexture(Texture::kBaseTexture) : nullptr;
    // The 1 x 1 fallback keeps the placement matrix in ComputeTextureCoordinates invertible; a
    // zero size would not.
    return texture != nullptr ? vec2(texture->m_Width, texture->m_Height) : vec2(1.f, 1.f);
}

void PrintTexture::UpdateTextureCoordinates(int& /*option*/)
{
    // The result has exactly vertexCount entries, and those without a position stay (0, 0). With a
    // frame that only shifts by (100, 50), the global vertex (110, 55) becomes (10, 5).
    std::vector<vec2> local(vertexCount);
    if (GetBaseTexture() != nullptr && vertexCount > 0) {
        const Matrix3 inverse = GetInverseGlobalMatrix();
        for (quint32 i = 0; i < vertexCount && i < positions.size(); ++i)
            local[i] = inverse.TransformPoint(positions[i]);
    }
    textureCoordinates = std::move(local);
}

std::vector<vec2> PrintTexture::ComputeTextureCoordinates(int faceIndex) const
{
    if (vertexCount == 0)
        return {};
    if (!vlAssert(GetPattern() != nullptr, __FILE__, __LINE__))
        return {};
    float angle = fabric != nullptr ? fabric->GetTextureAngle(faceIndex, Texture::kBaseTexture) : 0.f;
    angle = NormalizeAngle(angle);
    if (angle < 0.f)
        angle += 360.f;
    const float radians = angle * 3.1415927f / 180.f;
    const vec2 size = GetTextureSize(faceIndex);
    // One repeat spans the texture size from the texture origin, turned by the angle.
    Matrix3 placement;
    // The first column is one repeat along the image's width, the second one along its height, the
    // third the origin. Its inverse turns a local position into repeats: with size 50 x 20, angle
    // 0 and origin (-25, -10), the point (0, 0) gives (0.5, 0.5). At 90 degrees with origin (0,
    // 0), the point (0, 25) gives (0.5, 0).
    placement[0] = size.x * std::cos(radians);
    placement[1] = size.x * std::sin(radians);
    placement[3] = -size.y * std::sin(radians);
    placement[4] = size.y * std::cos(radians);
    placement[6] = textureOrigin.x;
    placement[7] = textureOrigin.y;
    const Matrix3 inverse = Matrix3Inverse(placement);
    std::vector<vec2> repeats(vertexCount);
    for (quint32 i = 0; i < vertexCount && i < textureCoordinates.size(); ++i)
        repeats[i] = inverse.TransformPoint(textureCoordinates[i]);
    return repeats;
}

void PrintTexture::ResetTextureTransform(int /*face*/, Texture* texture)
{
    using detail_print_texture::GlobalCorners;
    grainAngle = 0.f;
    Texture* base = GetBaseTexture();
    vec2 size(width, height);
    // The image's size is used only when both extents are 0 and a texture was passed.
    if (size.x == 0.f && size.y == 0.f && texture != nullptr)
        texture->GetImageSize(size.x, size.y);
    // Every colorway has a texture of its own and one texture origin is shared by them all: each
    // colorway's image spans the graphic, not only the current one's (a colorway chosen later
    // would tile the image at its own size).
    for (int colorway = 0; fabric != nullptr && colorway < fabric->GetColorwayEntryCount(); ++colorway) {
        Material* front = fabric->GetFaceMaterial(colorway, Material2D::kFront);
        if (Texture* own = front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr) {
            own->m_Width = size.x;
            own->m_Height = size.y;
        }
    }
    UpdateBounds(true);
    vec2 lo(FLT_MAX, FLT_MAX);
    vec2 hi(-FLT_MAX, -FLT_MAX);
    const std::vector<vec2> corners = GlobalCorners(*this);
    for (const vec2& corner : corners) {
        lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
        hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
    }
    const vec2 centre = corners.empty() ? vec2() : (lo + hi) * 0.5f;
    // Read after the loop above, so a base texture already reports its new size.
    const vec2 textureSize = base != nullptr ? vec2(base->m_Width, base->m_Height) : size;
    // The origin lies half a texture size before the centre. For a 60 x 40 graphic centred on its
    // local origin that is (-30, -20), its first corner, so one repeat ends at the opposite corner
    // (30, 20).
    textureOrigin = GetInverseGlobalMatrix().TransformPoint(centre) - textureSize * 0.5f;
}

void PrintTexture::UpdateMaterialMesh(int index)
{
    // An index whose mesh is missing or of another type is passed over.
    auto* mesh = dynamic_cast<PrintOverlayMatMesh*>(GetMatMesh(index));
    if (mesh == nullptr)
        return;
    const IPrintTextureHost* host = Services::Get<IPrintTextureHost>();
    if (!vlAssert(host != nullptr, __FILE__, __LINE__))
        return;
    const int drawMode = GetPrintSideMode(host->GetPrintSideSwitch(), face);
    // The count passed is that of indices, three per triangle. Without coordinates the mesh keeps
    // what it was last given.
    if (!textureCoordinates.empty())
        mesh->SetTextureCoordinates(3 * triangleCount, textureCoordinates, triangles, index, drawMode);
}

void PrintTexture::DrawOutline2D(int mode)
{
    if (IPatternHost::Get().GetApplicationMode() == detail_print_texture::kPlacementOnFabricMode)
        return;
    // Mode 1 is tested first, so a selected fabric does not change the colour there.
    if (mode == 1)
        Draw(nullptr, 4, vec3(0.f, 0.f, 0.f));
    else if (fabric != nullptr && fabric->IsSelected())
        Draw(nullptr, 32, vec3(1.f, 0.f, 0.5f));
    else
        Draw(nullptr, 0, vec3(0.f, 0.f, 0.f));
}

void PrintTexture::DrawTexture2D(bool flag)
{
    if (IPatternHost::Get().GetApplicationMode() == detail_print_texture::kPlacementOnFabricMode || !flag)
        return;
    // A base texture implies a fabric, which is why the fabric is used below without a test of its
    // own.
    const Texture* texture = GetBaseTexture();
    if (texture == nullptr)
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glEnable(GL_LIGHTING);
    glNormal3f(0.f, 0.f, 1.f);
    if (const Material* material = fabric->GetMaterial(0)) {
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material->m_AmbientFront.data());
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material->m_DiffuseFront.data());
    }
    glEnable(GL_TEXTURE_2D);
    glColor4f(1.f, 1.f, 1.f, 1.f);
    glPolygonMode(GL_FRONT, GL_FILL);

    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    texture->Bind(0, nullptr);
    // Set again after Bind, so that the turn and the shift reach the texture matrix whatever mode
    // Bind leaves.
    glMatrixMode(GL_TEXTURE);
    float angle = NormalizeAngle(grainAngle);
    if (angle < 0.f)
        angle += 360.f;
    // OpenGL applies the last call first: a coordinate is shifted by the origin and then turned
    // back by the grain angle.
    glRotatef(-angle, 0.f, 0.f, 1.f);
    glTranslatef(-textureOrigin.x, -textureOrigin.y, 0.f);

    const Matrix3 global = GetGlobalMatrix();
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i < m_PointList.size() && i < 4; ++i) {
        const vec2 local = m_PointList[i]->position;
        const vec2 placed = global.TransformPoint(local);
        // glVertex2f takes the texture coordinate current at that moment, so this call has to come
        // first.
        glTexCoord2f(local.x, local.y);
        glVertex2f(placed.x, placed.y);
    }
    glEnd();

    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    // The matrix mode is not among the attribute groups pushed above, so glPopAttrib does not
    // bring it back and it is set here.
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void PrintTexture::SetGraphicName(const QString& text)
{
    // Assigned before the refresh, which builds the rows from the names.
    name = text;
    // The colorway editor writes the graphics' names when it builds its rows, so a repaint of its
    // pictures would leave the old name showing: it is built again (in the colorway mode only).
    if (MainFrameBase* mainFrame = Services::Get<MainFrameBase>())
        mainFrame->RefreshColorwayListInColorwayMode();
}

void PrintTexture::SwapPrintedFace()
{
    // The else matters: with two separate tests a front graphic would turn to back and at once to
    // front again.
    if (face == kFrontFace)
        face = kBackFace;
    else if (face == kBackFace)
        face = kFrontFace;
}

} // namespace Velira
