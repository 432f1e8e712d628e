/*
 * Draws a pattern piece in the 2D editor with fixed-function OpenGL: fill, wireframe, graphics,
 * outline, inner shapes, notches, grain line and pins, plus separate helpers for a twin link, a
 * picked point, a picking pass and the name. Draw2D runs its layers in a fixed order and sends
 * mesh triangles through DrawMeshTriangles, which uses the piece's vertex buffers when they fit
 * the mesh and client arrays otherwise. Attribute groups are pushed and popped around the layers.
 * Matrix stacks, matrix mode and client array state lie outside those groups, so each is put back
 * by hand.
 */
#include "engine/core/Assert.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"

#include <GL/glew.h>
#include <algorithm>

namespace Velira {

namespace detail_patterndrawing2d {

// Display flags of the 2D editor.
constexpr int kShadedFill = 0x1;
constexpr int kMeshWireframe = 0x2;
constexpr int kPlaceholders = 0x40;
constexpr int kNotchMarks = 0x80;
constexpr int kGrainLine = 0x100;
// The placement-on-fabric mode of the application.
constexpr int kPlacementOnFabricMode = 3;
// Modification levels up to this keep the 3D cloth in line with the 2D piece.
constexpr int kInSyncLevel = 5;
// Draw modes: none of the graphics, and the two wireframe tints.
constexpr int kDrawModeGreenWireframe = 9;
constexpr int kDrawModePinkWireframe = 10;
constexpr int kDrawModeOutlineOnFabric = 8;
constexpr int kDrawModePlaceholders = 6;
constexpr int kDrawModeWithoutGraphics = 11;
constexpr float kLockGrey[4] = {0.6f, 0.6f, 0.6f, 0.58f};

// Texture, enable, polygon, line, point and current-value groups. The matrix mode belongs to
// GL_TRANSFORM_BIT, which is not in this set, so a pop does not bring it back.
const GLbitfield kDrawingAttributes =
    GL_TEXTURE_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT;

void SetColour(const vec4& c)
{
    glColor4f(c.x, c.y, c.z, c.w);
}

// The 3 x 3 matrix widened to 4 x 4 with z untouched, multiplied onto the current matrix.
void MultiplyMatrix2D(const Matrix3& m)
{
    // OpenGL reads the array column by column, so the shift held in m[6] and m[7] must land in
    // elements 12 and 13. A shift of (30, 10) gives a last column of 30, 10, 0, 1.
    const GLfloat wide[16] = {m[0], m[1], 0.f, 0.f, m[3], m[4], 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, m[6], m[7], 0.f, 1.f};
    glMultMatrixf(wide);
}

// Triangles drawn from client arrays over 2D vertices (and texture coordinates when given).
void DrawTriangles(const std::vector<vec2>& vertices, const std::vector<vec2>* texCoords,
                   const std::vector<quint32>& triangles, quint32 triangleCount)
{
    // The smaller of the promised and the stored index count wins, so a short index list is not
    // read past its end.
    const std::size_t count = std::min<std::size_t>(3 * static_cast<std::size_t>(triangleCount), triangles.size());
    if (vertices.empty() || count == 0)
        return;
    // OpenGL does not check indices against the array, so one index out of range drops the whole
    // draw.
    for (std::size_t i = 0; i < count; ++i) {
        if (triangles[i] >= vertices.size())
            return;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, &vertices[0].x);
    // Texture coordinates are used only with exactly one per vertex; with another count the
    // triangles are drawn without them.
    const bool withTexture = texCoords != nullptr && texCoords->size() == vertices.size();
    if (withTexture) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, &(*texCoords)[0].x);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, triangles.data());
    if (withTexture)
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

} // namespace detail_patterndrawing2d

// A hidden piece returns before anything is pushed, so pushes and pops stay balanced. After that
// there is no early return, and an added one would have to undo the attribute and matrix pushes
// open at that point. The model-view matrix is the current one on leaving.
void Pattern::Draw2D(int displayFlags, bool showSync, int drawMode, bool outlineFirst, Camera* camera)
{
    using namespace detail_patterndrawing2d;
    if (!IsVisible())
        return;
    const IPatternHost& host = IPatternHost::Get();
    const bool onFabric = host.GetApplicationMode() == kPlacementOnFabricMode;
    glPushAttrib(kDrawingAttributes);

    // 1. Fill: lit with the fabric's front material and textured with its base texture when the
    // current colorway has one; a locked piece without a texture is lit in the lock grey.
    Texture* texture = FaceTexture(Material2D::kFront, Texture::kBaseTexture);
    const Material* front = fabric != nullptr ? fabric->GetMaterial(Material2D::kFront) : nullptr;
    // The texture matrix is saved and reset on every path, textured or not, because the pop after
    // the fill is unconditional too.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    const bool shaded = (displayFlags & kShadedFill) != 0;
    if (shaded && texture != nullptr) {
        glEnable(GL_LIGHTING);
        // The flat vertices carry no normals of their own, so this one current normal, pointing
        // out of the drawing plane, lights the whole piece evenly.
        glNormal3f(0.f, 0.f, 1.f);
        glEnable(GL_TEXTURE_2D);
        glPolygonMode(GL_FRONT, GL_FILL);
        if (front != nullptr) {
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, front->m_AmbientFront.data());
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, front->m_DiffuseFront.data());
        }
        texture->Bind(0, nullptr);
        // Binding leaves the model-view matrix current; the texture placement below belongs to the
        // texture matrix.
        glMatrixMode(GL_TEXTURE);
    } else if (shaded) {
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_LIGHTING);
        glNormal3f(0.f, 0.f, 1.f);
        if (m_IsLocked) {
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, kLockGrey);
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, kLockGrey);
        } else if (front != nullptr) {
            glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, front->m_AmbientFront.data());
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, front->m_DiffuseFront.data());
        }
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        // The lock colour wins over the sync colours. With showSync set and a cloth controller
        // present, level 5 gives PatternSyncColor and level 6 PatternNonSyncColor; without either
        // of the two, level 0 also gives PatternNonSyncColor.
        const char* key = m_IsLocked ? "PatternLockColor"
                          : showSync && clothController != nullptr && m_ModificationLevel <= kInSyncLevel
                              ? "PatternSyncColor"
                              : "PatternNonSyncColor";
        SetColour(host.GetAppearanceColor(key));
    }

    // 2. The triangulated fill, with the texture placed by the grain angle and origin.
    if (triangleCount > 0) {
        const float a = NormalizeAngle(grainAngle);
        const vec2 t = GetGlobalRotationMatrix().TransformPoint(GetGlobalMatrix().TransformPoint(textureOrigin));
        // OpenGL applies the last matrix call first, so a coordinate is shifted by -t and then
        // turned by -a. With a = 90 and t = (10, 0), the coordinate (10, 5) becomes (0, 5) and
        // then (5, 0).
        glRotatef(-a, 0.f, 0.f, 1.f);
        glTranslatef(-t.x, -t.y, 0.f);
        // The switch has to come before the push below, or the placement on the fabric would
        // change the texture matrix a second time.
        glMatrixMode(GL_MODELVIEW);
        // On the fabric the texture coordinates themselves serve as vertices, moved by the same
        // turn and shift as the texture, so the piece lies where it samples the cloth. If their
        // count differs from the positions, the positions are drawn instead.
        const bool atTextureCoordinates = onFabric && textureCoordinates.size() == positions.size();
        if (onFabric) {
            glPushMatrix();
            glRotatef(-a, 0.f, 0.f, 1.f);
            glTranslatef(-t.x, -t.y, 0.f);
        }
        // Buffers are made on the first fill (while the option is on) and again for a new mesh.
        if (Renderable->BuffersOutgrown())
            Renderable->ReleaseVertexBuffers();
        if (Renderable->GetVertexBuffers() == nullptr)
            Renderable->CreateVertexBuffers();
        DrawMeshTriangles(atTextureCoordinates ? textureCoordinates : positions,
                          textureCoordinates.empty() ? nullptr : &textureCoordinates);
        if (onFabric)
            glPopMatrix();
    }
    // 3. An untriangulated piece shows its texture on one quad over its own bounds, each corner
    // textured at its place in the piece's rigid frame.
    if (triangleCount == 0 && shaded && texture != nullptr) {
        const float a = NormalizeAngle(grainAngle);
        const Matrix3 rigidInverse = GetGlobalRotationMatrix();
        const vec2 t = rigidInverse.TransformPoint(GetGlobalMatrix().TransformPoint(textureOrigin));
        glRotatef(-a, 0.f, 0.f, 1.f);
        glTranslatef(-t.x, -t.y, 0.f);
        glMatrixMode(GL_MODELVIEW);
        const vec2& low = m_BoundingRectangle.m_OwnMin;
        const vec2& high = m_BoundingRectangle.m_OwnMax;
        // Counter-clockwise from the low corner, which is the front face under OpenGL's default
        // winding; the polygon mode above was set for front faces only.
        const vec2 corners[4] = {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
        glBegin(GL_QUADS);
        for (const vec2& corner : corners) {
            const vec2 uv = rigidInverse.TransformPoint(corner);
            glTexCoord2f(uv.x, uv.y);
            glVertex2f(corner.x, corner.y);
        }
        glEnd();
    }

    // 4.
    glMatrixMode(GL_TEXTURE);
    // Closes the fill's state and opens a fresh copy of the caller's attributes, so the lines
    // below do not inherit the fill's lighting and texturing.
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    glPushAttrib(kDrawingAttributes);

    // 5. Mesh wireframe: the quads' sides when the piece has quads, else the triangles.
    if ((displayFlags & kMeshWireframe) != 0) {
        // Matters for the triangle branch, where filled triangles become their outlines; the quad
        // branch draws real lines.
        glPolygonMode(GL_FRONT, GL_LINE);
        glLineWidth(1.f);
        if (drawMode == kDrawModeGreenWireframe)
            glColor3f(0.643f, 0.808f, 0.69f);
        else if (drawMode == kDrawModePinkWireframe)
            glColor3f(0.851f, 0.804f, 0.824f);
        else
            glColor3f(0.4f, 0.4f, 0.4f);
        // Four sides with two ends each make 8 indices per quad: 3 quads give 24 indices and 12
        // lines.
        const std::size_t edgeCount = 8 * static_cast<std::size_t>(quadCount);
        if (HasQuads() && quadEdges.size() >= edgeCount) {
            bool fits = !positions.empty();
            for (std::size_t i = 0; fits && i < edgeCount; ++i)
                fits = quadEdges[i] < positions.size();
            // One bad index suppresses the wireframe altogether; the triangle branch is not a
            // fallback for this case.
            if (fits) {
                const bool buffered = Renderable->HasVertexBuffers() && !Renderable->BuffersOutgrown();
                if (!buffered)
                    glEnableClientState(GL_VERTEX_ARRAY);
                Renderable->CopyVertices(2, 4, 0, static_cast<int>(positions.size()), &positions[0].x);
                Renderable->DrawElementsWithIndexBuffer(GL_LINES, 0, static_cast<int>(edgeCount), quadEdges.data(),
                                                        buffered ? Renderable->GetQuadEdgeBuffer() : nullptr);
                if (!buffered)
                    glDisableClientState(GL_VERTEX_ARRAY);
            }
        } else {
            DrawMeshTriangles(positions, nullptr);
        }
    }

    const vec3 black(0.f, 0.f, 0.f);
    const auto drawOutline = [&] {
        // Draw takes the mode by address, so it gets a local copy and drawMode keeps the caller's
        // value for the later layers. A selected fabric replaces both the mode and the colour.
        int mode = drawMode;
        vec3 colour = black;
        if (fabric != nullptr && fabric->IsSelected()) {
            mode = kDrawModeOutlineOnFabric;
            colour = vec3(1.f, 0.f, 0.5f);
        }
        Draw(&mode, displayFlags, colour);
    };
    // 6. The graphics' fills over the piece's.
    const bool drawGraphics = drawMode != kDrawModeWithoutGraphics;
    if (drawGraphics)
        PrintTextures.DrawTextures2D((displayFlags & kShadedFill) != 0);
    // 7.
    if (outlineFirst)
        drawOutline();
    // 8, 9. Placeholder shapes, the graphics' outlines and the internal shapes in the piece's frame.
    glPushMatrix();
    // The outline is drawn outside this push, before or after it, so it does not receive the
    // display matrix from here. Moving a drawOutline call between push and pop would change its
    // place.
    MultiplyMatrix2D(GetDisplayMatrix());
    if ((displayFlags & kPlaceholders) != 0) {
        for (Shape2D* placeholder : DummyShapes) {
            int mode = kDrawModePlaceholders;
            placeholder->Draw(&mode, displayFlags, black);
        }
    }
    if (drawGraphics)
        PrintTextures.DrawOutlines2D(drawMode);
    for (Shape2D* shape : InternalShapes) {
        int mode = drawMode;
        shape->Draw(&mode, displayFlags, black);
    }
    // 10. The notches of the outline lines, marks 20 pixels long on screen.
    if ((displayFlags & kNotchMarks) != 0 && camera != nullptr && camera->viewportWidth > 0) {
        // The view is 2 * halfWidth units wide, so half of a 20 pixel mark is 20 * halfWidth /
        // viewportWidth units. With halfWidth 500 and 1000 pixels that is 10 units, or 10 pixels
        // each way. The width test above keeps the divisor from being zero.
        const float halfLength = 20.f * camera->halfWidth / static_cast<float>(camera->viewportWidth);
        for (const Line* outlineLine : m_LineList) {
            for (const Notch& notch : outlineLine->m_Notches)
                notch.Draw(halfLength);
        }
    }
    glPopMatrix();
    // 11.
    if (!outlineFirst)
        drawOutline();
    // 12.
    if ((displayFlags & kGrainLine) != 0) {
        // Brought up to date just before it is drawn, and only when the flag shows it.
        UpdateGrainLine();
        grainLine.Draw(IsSelected());
    }
    // 13. Pins of the piece at their positions, pins of the outline lines on their lines.
    glPushMatrix();
    MultiplyMatrix2D(GetDisplayMatrix());
    SetColour(host.GetAppearanceColor("PinColor"));
    glBegin(GL_POINTS);
    if (Pins) {
        for (const Pin* pin : *Pins)
            glVertex2f(pin->position2D.x, pin->position2D.y);
    }
    for (const Line* line : m_LineList) {
        for (const Pin* pin : line->m_Pins) {
            // A line's pin stores a parameter along the line, so its point is worked out anew at
            // each draw and follows the line when its shape changes.
            const vec2 p = line->GetPointAt(pin->lineParam);
            glVertex2f(p.x, p.y);
        }
    }
    glEnd();
    glPopMatrix();
    // 14.
    if (!onFabric)
        DrawPhysicalPropertyRegions2D();
    glPopAttrib();
}

// Takes the buffered path only when the buffers exist, still hold the mesh, and the data is
// complete: one vertex per mesh vertex and three indices per triangle. With 10 triangles but 27
// indices the client arrays draw the 9 that are there.
void Pattern::DrawMeshTriangles(const std::vector<vec2>& vertices, const std::vector<vec2>* texCoords)
{
    using namespace detail_patterndrawing2d;
    const std::size_t count = std::min<std::size_t>(3 * static_cast<std::size_t>(triangleCount), triangles.size());
    const bool buffered = Renderable->HasVertexBuffers() && !Renderable->BuffersOutgrown() &&
                          vertices.size() == vertexCount && count == 3 * static_cast<std::size_t>(triangleCount);
    if (!buffered) {
        DrawTriangles(vertices, texCoords, triangles, triangleCount);
        return;
    }
    // The buffered path bypasses DrawTriangles, so it repeats the index test.
    for (std::size_t i = 0; i < count; ++i) {
        if (triangles[i] >= vertices.size())
            return;
    }
    const int n = static_cast<int>(vertices.size());
    Renderable->CopyVertices(2, 4, 0, n, &vertices[0].x);
    if (texCoords != nullptr && texCoords->size() == vertices.size())
        Renderable->CopyTexCoords(0, 4, 0, n, &(*texCoords)[0].x);
    Renderable->DrawIndexed(GL_TRIANGLES, 0, static_cast<int>(count), triangles.data());
}

// Draws nothing unless the twin is itself a Pattern. Both bounding rectangles are read as they
// stand, so they must be up to date before the call.
void Pattern::DrawSymmetryLink(const vec4& fillColor, const vec4& lineColor)
{
    using namespace detail_patterndrawing2d;
    const auto* twin = dynamic_cast<const Pattern*>(m_Twin);
    if (twin == nullptr)
        return;
    const BoundingRectangle& box = m_BoundingRectangle;
    glPushAttrib(GL_LINE_BIT | GL_CURRENT_BIT);
    SetColour(fillColor);
    glBegin(GL_QUADS);
    // The rectangle is widened by 50 units on each side: a box from 0 to 100 is filled from -50 to
    // 150.
    glVertex2f(box.m_OwnMin.x - 50.f, box.m_OwnMin.y - 50.f);
    glVertex2f(box.m_OwnMax.x + 50.f, box.m_OwnMin.y - 50.f);
    glVertex2f(box.m_OwnMax.x + 50.f, box.m_OwnMax.y + 50.f);
    glVertex2f(box.m_OwnMin.x - 50.f, box.m_OwnMax.y + 50.f);
    glEnd();
    glLineWidth(2.f);
    SetColour(lineColor);
    const vec2 from = twin->m_BoundingRectangle.GetCentre();
    const vec2 to = box.GetCentre();
    glBegin(GL_LINES);
    glVertex2f(from.x, from.y);
    glVertex2f(to.x, to.y);
    glEnd();
    glPopAttrib();
}

void Pattern::DrawPickedPoint()
{
    const qint32 t = PickedPoint.triangle;
    // The sign is tested before the cast, since a negative number would turn into a huge unsigned
    // one.
    if (!IsSelected() || t < 0 || static_cast<quint32>(t) >= triangleCount)
        return;
    // Three indices per triangle, so triangle 4 owns entries 12, 13 and 14.
    const std::size_t at = 3 * static_cast<std::size_t>(t);
    if (at + 2 >= triangles.size())
        return;
    vec2 v[3];
    for (std::size_t k = 0; k < 3; ++k) {
        if (triangles[at + k] >= positions.size())
            return;
        v[k] = positions[triangles[at + k]];
    }
    // The first corner carries the remaining weight. Corners (0, 0), (4, 0) and (0, 4) with both
    // weights 0.25 give (1, 1).
    const vec2 p = v[0] + (v[1] - v[0]) * PickedPoint.weight1 + (v[2] - v[0]) * PickedPoint.weight2;
    glPushAttrib(GL_POINT_BIT | GL_CURRENT_BIT);
    glPointSize(7.f);
    glColor3f(0.f, 0.f, 1.f);
    glBegin(GL_POINTS);
    glVertex2f(p.x, p.y);
    glEnd();
    glPopAttrib();
}

// Special patterns are left out of this pass. The rest draw their triangles as outlines straight
// from client arrays, without touching the vertex buffers, and then their own outline.
void Pattern::DrawForPicking()
{
    using namespace detail_patterndrawing2d;
    if (IsSpecialPattern())
        return;
    glPushAttrib(kDrawingAttributes);
    glPolygonMode(GL_FRONT, GL_LINE);
    glLineWidth(1.f);
    DrawTriangles(positions, nullptr, triangles, triangleCount);
    int mode = 0;
    Draw(&mode, 2, vec3(0.f, 0.f, 0.f));
    glPopAttrib();
}

void Pattern::DrawNameLabel()
{
    using namespace detail_patterndrawing2d;
    const IPatternHost& host = IPatternHost::Get();
    glColor3f(0.f, 0.f, 0.f);
    vec2 position = m_BoundingRectangle.GetCentre();
    if (host.GetApplicationMode() == kPlacementOnFabricMode) {
        // In the fabric mode the bounds are refreshed first and the centre is read again, so the
        // value taken above is replaced.
        UpdateBounds(true);
        position = GetGrainFrameMatrix().TransformPoint(m_BoundingRectangle.GetCentre());
    }
    // Centres the text by assuming 15 units per character: a name of 4 characters starts 30 units
    // left of the centre.
    position.x -= 0.5f * static_cast<float>(name.size()) * 15.f;
    host.DrawText2D(position, name);
}

} // namespace Velira
