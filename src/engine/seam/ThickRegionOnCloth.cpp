/*
 * Keeps a band that follows a pattern's line in step with the cloth and draws it in 3D and 2D,
 * with picking in 2D. The value of kind decides whether face, material and texture come from the
 * stitch, from the puckering or from the band itself. For bands with their own arrays,
 * SetLayerOffsets makes room for a front and a back copy, UpdateOnCloth fills both from the ties
 * in trianglePoints, and DrawBand sends the range chosen by GetDrawRange through the Copy methods
 * and DrawElements. These steps share one layout: with n tied vertices, the front copy takes
 * entries 0 to n - 1 and the back copy n to 2n - 1.
 */
#include "engine/seam/ThickRegion.h"

#include "engine/core/Assert.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/gl/VertexBuffers.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/StitchProperty.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace Velira {

// ---- Accessors ----------------------------------------------------------------------------------

MatMesh* ThickRegion::GetMatMesh(int /*side*/)
{
    // Kind 0 has a drawable of its own; every other kind answers with the first mesh of the
    // pattern's shape, so a change made through the result then reaches the pattern's mesh.
    MatShape* shape = kind == 0 ? drawable : GetPatternMatShape();
    if (shape == nullptr || shape->matMeshes.empty())
        return nullptr;
    return shape->matMeshes[0];
}

// The result is read by GetDrawRange and UpdateOnCloth as 0 for both faces, 1 for the front and 2
// for the back. A band without its property counts as front. Kind 4 ends in the assertion, so
// callers must rule it out first, as UpdateOnCloth does.
int ThickRegion::GetSide() const
{
    switch (kind) {
    case 0:
    case 5:
        return stitch != nullptr ? stitch->m_Face : 1;
    case 1:
    case 2:
    case 3:
        return GetPuckering() != nullptr ? GetPuckering()->m_Face : 1;
    default:
        vlAssert(false, __FILE__, __LINE__);
        return 1;
    }
}

Material* ThickRegion::GetMaterial() const
{
    if (kind == 0 || kind == 5)
        return stitch != nullptr ? stitch->GetMaterial() : nullptr;
    if (kind == 1 || kind == 3) {
        // A puckering's face material keeps its base texture in m_Texture; the material itself comes
        // with the face materials.
        return nullptr;
    }
    return nullptr;
}

Texture* ThickRegion::GetTexture() const
{
    switch (kind) {
    case 0:
    case 5: {
        const Material* material = GetMaterial();
        return material != nullptr ? material->FindTexture(Texture::kBaseTexture) : nullptr;
    }
    case 1:
    case 3:
        return GetPuckering() != nullptr ? GetPuckering()->m_Texture : nullptr;
    // Kind 2 shows its own texture unless textureState is 2; DrawBand then gets null and draws
    // nothing.
    case 2:
        return textureState == 2 ? nullptr : ownTexture;
    default:
        return nullptr;
    }
}

int ThickRegion::GetPuckeringIntensity() const
{
    const PuckeringProperty* property = GetPuckering();
    if (property == nullptr || kind < 1 || kind > 3)
        return 0;
    // On the second side of a kind 3 band the sign flips, so an m_Intensity of 40 is returned as
    // -40.
    if (kind == 3 && !firstSideFlag)
        return -property->m_Intensity;
    return property->m_Intensity;
}

vec2 ThickRegion::GetStartPoint() const
{
    // Edges refer to points by index, so the index is checked before use. An empty band returns a
    // default vec2, which a caller cannot tell from a real point with the same coordinates.
    if (edges.empty() || edges.front()->start >= points.size())
        return {};
    const RegionPoint& point = *points[edges.front()->start];
    return {point.x, point.y};
}

vec2 ThickRegion::GetEndPoint() const
{
    if (edges.empty() || edges.back()->end >= points.size())
        return {};
    const RegionPoint& point = *points[edges.back()->end];
    return {point.x, point.y};
}

void ThickRegion::GetBoundaryEdges(std::vector<std::pair<vec2, vec2>>& boundary) const
{
    // Pairs are appended in path order and whatever boundary already holds stays. An edge with a
    // bad index is left out, so the result can have fewer pairs than there are edges.
    for (const RegionEdge* edge : edges) {
        if (!vlAssert(edge != nullptr && edge->start < points.size() && edge->end < points.size(), __FILE__, __LINE__))
            continue;
        const RegionPoint& a = *points[edge->start];
        const RegionPoint& b = *points[edge->end];
        boundary.emplace_back(vec2{a.x, a.y}, vec2{b.x, b.y});
    }
}

// ---- Following the cloth ------------------------------------------------------------------------

void ThickRegion::SetLayerOffsets(const std::vector<float>& values)
{
    // A stitch band hands the offsets to its drawable and a normal-map band to its pattern's, which
    // apply them to the meshes they draw; the other kinds draw a front and a back copy of every
    // vertex.
    if (kind == 0 || kind == 5) {
        // A band whose drawable is not built yet (or whose line lies on no pattern) has nothing to
        // hand them to.
        MatShape* target = kind == 0 ? drawable : GetPatternMatShape();
        Shape* mesh = target != nullptr ? target->GetShape() : nullptr;
        if (mesh == nullptr)
            return;
        // Only as many values as the mesh has vertices are taken; vertices beyond the values keep
        // the offsets they had.
        const std::size_t count = mesh->GetVertexCount();
        std::vector<float> offsets(count, 0.f);
        if (const float* current = mesh->GetVertexOffsets())
            std::copy(current, current + count, offsets.begin());
        // Overwrites just the leading entries: with 10 mesh vertices and 6 values, vertices 0 to 5
        // get new offsets and 6 to 9 keep those copied above.
        std::copy_n(values.begin(), std::min(count, values.size()), offsets.begin());
        mesh->SetVertexOffsets(offsets.data());
        return;
    }
    // From here only the size of the arrays matters, and values is not read. Positions and normals
    // need three floats per vertex and texture coordinates two, each for two copies, hence 6 * m
    // and 4 * m.
    const std::size_t m = trianglePoints.size();
    // Until UpdateOnCloth runs, all indices name vertex 0, so the triangles have no area and
    // nothing shows.
    triangles.assign(2 * m, 0);
    positions3D.assign(6 * m, 0.f);
    normals3D.assign(6 * m, 0.f);
    texCoords2.resize(4 * m, 0.f);
    // The back copy lies at the same place on the picture as the front, so vertex m + i takes the
    // texture coordinates of vertex i. The resize above keeps the first 2 * m floats, which are
    // the source here.
    std::copy(texCoords2.begin(), texCoords2.begin() + std::ptrdiff_t(2 * m),
              texCoords2.begin() + std::ptrdiff_t(2 * m));
    // The buffers have a fixed size that depends on m, and CreateVertexBuffers asserts that none
    // exist, so the old ones go first.
    if (vertexBuffers != nullptr)
        ReleaseVertexBuffers();
    CreateVertexBuffers();
}

bool ThickRegion::HasBackCopy() const
{
    // Tells whether the arrays were sized for two copies. For n = 6 that takes 12 indices, 36
    // position and 36 normal floats, and 24 texture floats. Arrays that hold just the front copy
    // are also valid and give false.
    const std::size_t n = trianglePoints.size();
    return n != 0 && triangles.size() >= 2 * n && positions3D.size() >= 6 * n && normals3D.size() >= 6 * n &&
           texCoords2.size() >= 4 * n;
}

void ThickRegion::UpdateOnCloth(bool bothFaces)
{
    const std::size_t n = trianglePoints.size();
    const Pattern* pattern = GetPattern();
    const MatShape* drawn = GetPatternMatShape();
    const Shape* cloth = drawn != nullptr ? drawn->GetShape() : nullptr;
    // Without ties, a pattern or a render shape there is nothing to follow, and the arrays keep
    // their last contents.
    if (n == 0 || positions.empty() || pattern == nullptr || cloth == nullptr)
        return;
    // The render shape's front holds the pattern's mesh vertices in order, so the ties to the mesh
    // are ties to it: the band lies on the faces the 3D window draws, offset by the thickness.
    const float* front = pattern->GetClothPositions(0);
    const float* normals = cloth->GetNormalData();
    if (!vlAssert(front != nullptr && normals != nullptr, __FILE__, __LINE__))
        return;
    if (positions3D.size() < 3 * n || normals3D.size() < 3 * n || triangles.size() < n)
        return;
    // The back copy only where the arrays have room for it.
    const float* back = bothFaces && HasBackCopy() ? pattern->GetClothPositions(1) : nullptr;
    // A tie may name a vertex only if each source array reaches that far, so the smallest of the
    // counts is the limit.
    std::size_t tied =
        std::min<std::size_t>({pattern->GetVertexCount(), cloth->GetVertexCount(), cloth->GetNormalCount()});
    if (back == pattern->positions3D.data())
        tied = std::min(tied, pattern->positions3D.size() / 3);
    // Blends the three tied vertices by their weights: weights 0.5, 0.25 and 0.25 give half of
    // vertex0 plus a quarter each of vertex1 and vertex2. The same ties serve positions and
    // normals, front and back.
    const auto weighted = [](const float* values, const BandTrianglePoint& binding) {
        const auto at = [values](quint32 v) {
            return vec3(values[3 * std::size_t(v)], values[3 * std::size_t(v) + 1], values[3 * std::size_t(v) + 2]);
        };
        return binding.weight0 * at(binding.vertex0) + binding.weight1 * at(binding.vertex1) +
               binding.weight2 * at(binding.vertex2);
    };
    // An offset band has no face of its own (and is not drawn on the cloth): its back copy keeps
    // the indices it has.
    const int side = back != nullptr && kind != 4 ? GetSide() : -1;
    // Vertices are not shared between triangles, so front indices simply count up. For the back
    // copy with n = 6 and side 0 or 1, entries 6 to 11 become 11 down to 6, which turns the
    // winding and still stays within the back vertices.
    for (std::size_t i = 0; i < n; ++i) {
        const BandTrianglePoint& binding = trianglePoints[i];
        // A tie past the vertices (a mesh rebuilt since) keeps the vertex where it was.
        if (binding.vertex0 >= tied || binding.vertex1 >= tied || binding.vertex2 >= tied)
            continue;
        // A weighted mean of unit vectors is usually shorter than one, so it is brought back to
        // unit length for lighting.
        const vec3 normal = Normalized3(weighted(normals, binding));
        const vec3 position = weighted(front, binding);
        for (int c = 0; c < 3; ++c) {
            positions3D[3 * i + std::size_t(c)] = position[c];
            normals3D[3 * i + std::size_t(c)] = normal[c];
        }
        triangles[i] = quint32(i);
        if (back == nullptr)
            continue;
        // The back position comes from the pattern's other side with the same weights. Its normal
        // is the front one negated, so that it points away from the cloth on that side.
        const vec3 behind = weighted(back, binding);
        for (int c = 0; c < 3; ++c) {
            positions3D[3 * (n + i) + std::size_t(c)] = behind[c];
            normals3D[3 * (n + i) + std::size_t(c)] = -normal[c];
        }
        // The back copy in reverse order, so that its triangles turn the other way.
        if (side == 0 || side == 1)
            triangles[n + i] = quint32(2 * n - 1 - i);
        else if (side == 2)
            triangles[n + i] = quint32(n - 1 - i);
    }
    // Texture coordinates do not change when the cloth moves, so their buffer is not marked.
    MarkForUpload(true, true, false, true);
}

// ---- Drawing ------------------------------------------------------------------------------------

void ThickRegion::GetDrawRange(bool twoSided, int& first, int& count) const
{
    // Both results count vertices and indices alike, since there is one index per vertex. For n =
    // 6 and two-sided drawing with a back copy, side 0 gives 0 and 12, side 1 gives 0 and 6, and
    // side 2 gives 6 and 6.
    const int n = int(trianglePoints.size());
    first = 0;
    count = n;
    if (!twoSided)
        return;
    const int side = GetSide();
    if (!HasBackCopy()) {
        // The arrays end after the front copy: a back-only band has nothing to show.
        if (side == 2)
            count = 0;
        return;
    }
    if (side == 0)
        count = 2 * n;
    else if (side == 2)
        first = n;
}

void ThickRegion::DrawBand(const glShader* shader, bool twoSided)
{
    int first = 0;
    int count = 0;
    GetDrawRange(twoSided, first, count);
    // With one copy to draw, the face is chosen by culling: side 0 shows both, side 2 hides front
    // faces and the rest hide back faces. In two-sided drawing the draw range makes the choice and
    // the caller's culling state stays.
    if (!twoSided) {
        const int side = GetSide();
        if (side == 0) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(side == 2 ? GL_FRONT : GL_BACK);
        }
    }
    const Texture* texture = GetTexture();
    if (texture == nullptr || count == 0)
        return;
    // The sampler must read unit 0, where the texture is bound below. The uniform is set on
    // whichever program is current, and a location of -1 means that program does not use the name.
    if (shader != nullptr) {
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        if (program != 0) {
            const GLint location = glGetUniformLocation(GLuint(program), "sNormalMapTexture");
            if (location >= 0)
                glUniform1i(location, 0);
        }
    }
    texture->Bind(0, shader);
    // Saves the client array state, so that the arrays enabled and the pointers set below do not
    // leak into later drawing.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (vertexBuffers == nullptr) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glClientActiveTexture(GL_TEXTURE0);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    CopyVertices(3, 4, first, count, positions3D.data());
    CopyNormals(4, first, count, normals3D.data());
    CopyTexCoords(2, 4, first, count, texCoords2.data());
    DrawElements(GL_TRIANGLES, first, count, triangles.data());
    glPopClientAttrib();
}

void ThickRegion::DrawPieces2D(bool textured) const
{
    // The pieces lie in the shape's frame.
    const Matrix3 m = GetShape()->GetGlobalMatrix();
    // Widens the 2D matrix to the column-major 4x4 form OpenGL expects. The translation in m[6]
    // and m[7] lands in elements 12 and 13, and z passes through unchanged.
    const GLfloat matrix[16] = {m[0], m[1], 0.f, 0.f, m[3], m[4], 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, m[6], m[7], 0.f, 1.f};
    glPushMatrix();
    glMultMatrixf(matrix);
    glBegin(GL_QUADS);
    for (const BandPiece& piece : pieces) {
        // GL_QUADS takes vertices in fours, so a piece with another corner count would shift the
        // grouping of all pieces after it.
        if (piece.corners.size() != 4)
            continue;
        for (std::size_t c = 0; c < 4; ++c) {
            if (textured && piece.texCoords.size() == 4)
                glTexCoord2f(piece.texCoords[c].x, piece.texCoords[c].y);
            glVertex2f(piece.corners[c].x, piece.corners[c].y);
        }
    }
    glEnd();
    glPopMatrix();
}

void ThickRegion::DrawStitch2D()
{
    // Kind 5 also has a stitch material, but only kind 0 is drawn here.
    const Material* material = kind == 0 ? GetMaterial() : nullptr;
    if (material == nullptr || GetShape() == nullptr)
        return;
    // The thread's colours tint the stitch picture as on the cloth; the lighting state is kept so
    // that they do not carry over to what the window draws next.
    glPushAttrib(GL_TEXTURE_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT |
                 GL_LIGHTING_BIT);
    glEnable(GL_LIGHTING);
    // The pieces are flat, so one normal facing along z lights them all evenly.
    glNormal3f(0.f, 0.f, 1.f);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material->m_AmbientFront.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material->m_DiffuseFront.data());
    if (const Texture* texture = GetTexture()) {
        glEnable(GL_TEXTURE_2D);
        texture->Bind(0, nullptr);
    }
    DrawPieces2D(true);
    glPopAttrib();
}

void ThickRegion::DrawSeamAllowance2D()
{
    if ((kind != 2 && kind != 3) || GetShape() == nullptr || pieces.empty())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    const vec3 colour = AppearanceRgb(QStringLiteral("SEAMALLOWANCE_NORMAL_COLOR"));
    // An alpha of 0.8 lets a fifth of what lies beneath show through.
    glColor4f(colour.x, colour.y, colour.z, 0.8f);
    DrawPieces2D(false);
    glPopAttrib();
}

void ThickRegion::DrawOverlay(glShader* /*context*/, int /*pass*/)
{
    // A stitch band reaches the cloth through its print-overlay drawable, which the cloth
    // controller draws itself.
}

// Returns 1 for the start, 2 for the end, 3 for the body and 0 for a miss. The ends go first
// because they also lie on the body, and the start wins if both are in reach. Both position and
// hitLine are written only for 1 and 2, so callers must not read them otherwise.
int ThickRegion::HitTest(const vec2& point, float tolerance, float& position, Line*& hitLine) const
{
    if (!edges.empty() && line != nullptr) {
        if (Length(point - GetStartPoint()) < tolerance) {
            position = line->startPosition;
            hitLine = line->startLine;
            return 1;
        }
        if (Length(point - GetEndPoint()) < tolerance) {
            position = line->endPosition;
            hitLine = line->endLine;
            return 2;
        }
    }
    const Shape2D* shape = GetShape();
    if (shape == nullptr)
        return 0;
    const vec2 local = shape->GetInverseGlobalMatrix().TransformPoint(point);
    for (const BandPiece& piece : pieces) {
        const std::size_t count = piece.corners.size();
        // The modulo closes the outline by joining the last corner to the first. Testing the sides
        // as well as the inside lets a point just outside the piece still count, up to tolerance.
        for (std::size_t j = 0; j < count; ++j) {
            float t = 0.f;
            const vec2 nearest = ClosestPointOnSegment2D(piece.corners[j], piece.corners[(j + 1) % count], local, t);
            if (Length(local - nearest) < tolerance)
                return 3;
        }
        if (PolygonContainsPoint2D(piece.corners, local))
            return 3;
    }
    return 0;
}

void ThickRegion::RefreshStitchMaterial()
{
    if (stitch == nullptr)
        return;
    if (MatMesh* mesh = GetMatMesh(0))
        mesh->SetMaterial(stitch->GetMaterial());
}

// ---- IRenderable and ICopyVertexBufferHandler ---------------------------------------------------

void ThickRegion::MarkForUpload(bool positions, bool normals, bool texCoords, bool indices)
{
    if (vertexBuffers == nullptr)
        return;
    // The parameter positions hides the member array of that name; here it is the flag. Several
    // buffers can be marked in one call, and the new data is sent when the band is next drawn.
    for (const auto& [wanted, buffer] :
         {std::pair{positions, positionBuffer.get()}, std::pair{normals, normalBuffer.get()},
          std::pair{texCoords, texCoordBuffer.get()}}) {
        if (wanted && buffer != nullptr)
            buffer->MarkForUpload();
    }
    if (indices && vertexBuffers->GetIndexBuffer() != nullptr)
        vertexBuffers->GetIndexBuffer()->MarkForUpload();
}

void ThickRegion::CreateVertexBuffers()
{
    if (!GraphicOptions::Get().useVBOs)
        return;
    if (!vlAssert(vertexBuffers == nullptr, __FILE__, __LINE__))
        return;
    // Sizes are in bytes for two copies at four bytes a value: 2 * m indices make 8 * m, three
    // floats per vertex make 24 * m and two make 16 * m.
    const int m = int(trianglePoints.size());
    if (m == 0)
        return;
    vertexBuffers = std::make_unique<VertexBuffers>(std::make_unique<IndexBuffer>(8 * m));
    positionBuffer = std::make_unique<VertexBuffer>(24 * m, VertexBuffer::Float);
    normalBuffer = std::make_unique<VertexBuffer>(24 * m, VertexBuffer::Float);
    texCoordBuffer = std::make_unique<VertexBuffer>(16 * m, VertexBuffer::Float);
    // The set receives plain pointers while this object owns the buffers, so they must live as
    // long as vertexBuffers; ReleaseVertexBuffers therefore drops the set first.
    vertexBuffers->SetBuffer(0, positionBuffer.get());
    vertexBuffers->SetBuffer(1, normalBuffer.get());
    vertexBuffers->SetBuffer(VertexBuffers::FirstTexCoordSlot, texCoordBuffer.get());
}

void ThickRegion::ReleaseVertexBuffers()
{
    if (!GraphicOptions::Get().useVBOs || vertexBuffers == nullptr)
        return;
    vertexBuffers.reset();
    positionBuffer.reset();
    normalBuffer.reset();
    texCoordBuffer.reset();
}

void ThickRegion::CopyVertices(int components, int bytesPerComponent, int first, int count, const float* data)
{
    if (data == nullptr)
        return;
    if (positionBuffer != nullptr) {
        // Offsets into data count floats, but those into the buffer count bytes. With 3 components
        // of 4 bytes and first = 6, reading starts at float 18 and writing at byte 72.
        const int stride = components * bytesPerComponent;
        positionBuffer->Upload(data + std::ptrdiff_t(first) * components, first * stride, count * stride);
        return;
    }
    // Without buffers the pointer itself moves to vertex first, so index 0 then means that vertex.
    glVertexPointer(components, GL_FLOAT, 0, data + std::ptrdiff_t(first) * components);
}

void ThickRegion::CopyNormals(int bytesPerComponent, int first, int count, const float* data)
{
    if (data == nullptr)
        return;
    if (normalBuffer != nullptr) {
        const int stride = 3 * bytesPerComponent;
        normalBuffer->Upload(data + std::ptrdiff_t(first) * 3, first * stride, count * stride);
        return;
    }
    glNormalPointer(GL_FLOAT, 0, data + std::ptrdiff_t(first) * 3);
}

void ThickRegion::CopyColors(int, int, int, int, const void*)
{
    // A band has no colours per vertex, so a call here is a mistake in the caller.
    vlAssert(false, __FILE__, __LINE__);
}

void ThickRegion::CopyTexCoords(int set, int bytesPerComponent, int first, int count, const float* data)
{
    if (data == nullptr)
        return;
    // set is the number of components of the coordinates (2).
    if (texCoordBuffer != nullptr) {
        const int stride = set * bytesPerComponent;
        texCoordBuffer->Upload(data + std::ptrdiff_t(first) * set, first * stride, count * stride);
        // Ties the coordinates to texture unit 0, the unit DrawBand binds its texture to.
        vertexBuffers->MapTextureUnit(0, texCoordBuffer.get());
        return;
    }
    glTexCoordPointer(set, GL_FLOAT, 0, data + std::ptrdiff_t(first) * set);
}

void ThickRegion::DrawElements(unsigned int kindOfPrimitive, int first, int count, const unsigned int* indices)
{
    if (indices == nullptr || count <= 0)
        return;
    if (vertexBuffers == nullptr) {
        // With client arrays the last argument is a real address, so the start is given by moving
        // the pointer.
        glDrawElements(kindOfPrimitive, count, GL_UNSIGNED_INT, indices + first);
        return;
    }
    IndexBuffer* indexBuffer = vertexBuffers->GetIndexBuffer();
    if (indexBuffer == nullptr)
        return;
    // Uploading comes before binding and drawing. With an index buffer bound, the last argument of
    // glDrawElements is a byte offset into it: first = 6 gives 24.
    indexBuffer->Upload(indices + first, 4 * first, 4 * count);
    VertexBuffers::Bind(vertexBuffers.get(), 3);
    glDrawElements(kindOfPrimitive, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(4 * first)));
    VertexBuffers::UnbindAll();
}

} // namespace Velira
