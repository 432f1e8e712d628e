/*
 * Builds and draws a seam pair in two places: as a textured ribbon on the 3D cloth, and as lines
 * with dashed connectors in the 2D window. AllocateRenderArrays sizes the ribbon arrays,
 * UpdateRibbon fills them from the pattern's 3D positions, and DrawRibbon passes them through the
 * Copy and DrawElements handlers. Whether ribbonBuffers is null decides the route: vertex buffers
 * when it is set, client arrays when it is not. Draw2D settles the draw mode once, then uses it
 * for the connectors and for both seam lines.
 */
#include "engine/seam/SeamLinePair.h"

#include "engine/core/Assert.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/VertexBuffers.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace Velira {

// The set is given plain pointers to the two vertex buffers, while ownership stays here, so the
// three must be created and released together.
struct SeamLinePair::RibbonBuffers
{
    std::unique_ptr<VertexBuffers> set;
    std::unique_ptr<VertexBuffer> positions;
    std::unique_ptr<VertexBuffer> texCoords;
};

// The deletion is written here because RibbonBuffers is a complete type only in this file; code
// that sees just the declaration could not destroy it properly.
void SeamLinePair::RibbonBuffersDeleter::operator()(RibbonBuffers* buffers) const
{
    delete buffers;
}

namespace detail_seam_line_pair_drawing {

// Connectors of a deactivated seam.
constexpr float kInactiveGrey = 182.f / 255.f;
// Mode 3 draws lines that differ by less than this (mm) and keep this ratio as mode 0.
constexpr float kSameLength = 3.f;
constexpr float kSameRatio = 0.9f;

// Positions are stored flat, three floats to a vertex, so vertex 5 starts at float 15. There is no
// range check here; UpdateRibbon tests its indexes before calling.
vec3 Point3(const std::vector<float>& positions, quint32 vertex)
{
    const std::size_t at = 3 * std::size_t(vertex);
    return {positions[at], positions[at + 1], positions[at + 2]};
}

// Coinciding points give a vector of almost no length; the X axis stands in so that the division
// cannot produce infinities or NaN.
vec3 UnitOrX(const vec3& v)
{
    const float length = Length(v);
    return length < 1e-5f ? vec3(1.f, 0.f, 0.f) : v / length;
}

// The point of the line's shape outline at fraction t along the line, under the shape's matrix.
bool OutlinePointOf(const SeamLine& line, float t, vec2& point)
{
    if (line.shape == nullptr || line.startLine == nullptr || line.endLine == nullptr)
        return false;
    float local = 0.f;
    // The fraction along the seam line is first turned into a parameter of the whole outline,
    // which FindLineAt splits into an outline line and a local position on it.
    const Line* at = line.shape->m_LineList.FindLineAt(line.ToOutlineParameter(t, false), local);
    if (at == nullptr)
        return false;
    point = line.shape->GetGlobalMatrix().TransformPoint(at->GetPointAt(local));
    return true;
}

} // namespace detail_seam_line_pair_drawing

// ---- The ribbon on the cloth --------------------------------------------------------------------

void SeamLinePair::AllocateRenderArrays()
{
    // A strip needs two points for its first quad. With fewer, the arrays keep their former
    // contents.
    const std::size_t n = first.meshPointIndexes.size();
    if (n < 2)
        return;
    // Each mesh point gives two ribbon vertices, one per edge, with three coordinates and two
    // texture coordinates each. Four points need 24 position floats, 16 texture floats and 8
    // indices.
    ribbonPositions.assign(6 * n, 0.f);
    ribbonTexCoords.assign(4 * n, 0.f);
    ribbonIndices.resize(2 * n);
    // The vertices are already stored in strip order, so the indices simply count up.
    for (std::size_t i = 0; i < 2 * n; ++i)
        ribbonIndices[i] = quint32(i);
    // Old buffers have to go first: CreateVertexBuffers asserts that none exist, and their size
    // depends on the number of mesh points.
    if (ribbonBuffers != nullptr)
        ReleaseVertexBuffers();
    CreateVertexBuffers();
}

void SeamLinePair::UpdateRibbon()
{
    using namespace detail_seam_line_pair_drawing;
    if (first.meshPointIndexes.empty() || second.meshPointIndexes.empty() || ribbonPositions.empty())
        return;
    // The ribbon follows the first line unless only the second lies on a pattern outline. The
    // switch also needs equal point counts, because the arrays were sized from the first line.
    const SeamLine* side = &first;
    const bool firstOnPiece = first.shape != nullptr && first.shape->type == ElementType::PatternOutline;
    const bool secondOnPiece = second.shape != nullptr && second.shape->type == ElementType::PatternOutline;
    if (!firstOnPiece && secondOnPiece && first.meshPointIndexes.size() == second.meshPointIndexes.size())
        side = &second;
    const Pattern* pattern = side->shape != nullptr ? side->shape->GetPattern() : nullptr;
    if (!vlAssert(pattern != nullptr && !pattern->positions3D.empty(), __FILE__, __LINE__))
        return;
    const std::vector<qint32>& m = side->meshPointIndexes;
    const std::size_t n = std::min(m.size(), ribbonPositions.size() / 6);
    const std::vector<float>& p = pattern->positions3D;
    std::vector<vec3> normals;
    pattern->ComputeVertexNormals(normals);
    // An index must be valid for positions and normals alike, so the smaller count is the limit.
    // The test runs before anything is written; one bad index leaves the previous ribbon intact.
    const std::size_t vertices = std::min(p.size() / 3, normals.size());
    if (std::any_of(m.begin(), m.begin() + std::ptrdiff_t(n),
                    [vertices](qint32 v) { return v < 0 || std::size_t(v) >= vertices; }))
        return;
    // One edge gets texture coordinate (0, 0) and the other (1, 1) at each point, so the texture
    // varies across the ribbon and not along it.
    for (std::size_t j = 0; j < n; ++j) {
        ribbonTexCoords[4 * j] = ribbonTexCoords[4 * j + 1] = 0.f;
        ribbonTexCoords[4 * j + 2] = ribbonTexCoords[4 * j + 3] = 1.f;
    }
    // Writes both edge vertices of point j. The base is lifted by half the vertex normal to keep
    // the ribbon off the cloth surface, and the edges lie at plus and minus the offset.
    const auto place = [&](std::size_t j, quint32 vertex, const vec3& offset) {
        const vec3 base = Point3(p, vertex) + 0.5f * normals[vertex];
        for (int c = 0; c < 3; ++c) {
            ribbonPositions[6 * j + std::size_t(c)] = (base + offset)[c];
            ribbonPositions[6 * j + 3 + std::size_t(c)] = (base - offset)[c];
        }
    };
    vec3 previous;
    // Each step handles the segment from j to j + 1. An inner point uses the normalised sum of the
    // sideways directions of its two segments, which makes neighbouring quads share an edge at
    // bends. The last point has no segment of its own and is placed in the final step: with four
    // points, j = 2 places points 2 and 3.
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const auto a = quint32(m[j]);
        const auto b = quint32(m[j + 1]);
        const vec3 along = UnitOrX(Point3(p, b) - Point3(p, a));
        const vec3 across = Cross(along, normals[a]);
        place(j, a, j == 0 ? across : UnitOrX(across + previous));
        if (j + 2 == n)
            place(j + 1, b, across);
        previous = across;
    }
    MarkRibbonForUpload();
}

void SeamLinePair::DrawRibbon(const Texture* texture)
{
    if (first.meshPointIndexes.empty() || second.meshPointIndexes.empty() || !userSeam || ribbonPositions.empty())
        return;
    const int count = int(ribbonIndices.size());
    // These two groups cover the polygon mode, the polygon offset and the texture binding changed
    // below, so glPopAttrib restores them.
    glPushAttrib(GL_TEXTURE_BIT | GL_POLYGON_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The negative offset pulls the ribbon towards the viewer in depth, so it wins against the
    // cloth it almost touches.
    glPolygonOffset(-2.5f, -15.f);
    if (texture != nullptr)
        texture->Bind(0, nullptr);
    glColor4f(1.f, 1.f, 1.f, 1.f);
    // Client array states are needed only without buffers. They are not part of what glPushAttrib
    // saves, hence the explicit disabling after the draw.
    if (ribbonBuffers == nullptr) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    MarkRibbonForUpload();
    CopyVertices(3, 4, 0, count, ribbonPositions.data());
    CopyTexCoords(2, 4, 0, count, ribbonTexCoords.data());
    DrawElements(GL_QUAD_STRIP, 0, count, ribbonIndices.data());
    if (ribbonBuffers == nullptr) {
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    glPopAttrib();
}

// ---- The 2D window ------------------------------------------------------------------------------

int SeamLinePair::GetDrawMode(int mode) const
{
    using namespace detail_seam_line_pair_drawing;
    if (mode != 3)
        return mode;
    const float a = first.GetLength(false);
    const float b = second.GetLength(false);
    // The length checks keep the ratio from dividing by zero. Lengths 100 and 98 differ by 2 with
    // ratio 0.98 and give mode 0; 10 and 8 also differ by 2, but their ratio of 0.8 keeps mode 3.
    if (a >= 1e-5f && b >= 1e-5f && std::fabs(a - b) < kSameLength && std::min(a, b) / std::max(a, b) > kSameRatio)
        return 0;
    return mode;
}

vec3 SeamLinePair::GetConnectorColour(int mode) const
{
    using namespace detail_seam_line_pair_drawing;
    // Mode 2 takes precedence over the active state: its colour depends on the marks of the first
    // line, even for a deactivated seam.
    if (mode == 2)
        return AppearanceRgb(first.isTooShort || first.isOverlapMarked ? QStringLiteral("WarningColor")
                                                                       : QStringLiteral("OneToNColor"));
    return activate ? first.m_Color : vec3(kInactiveGrey, kInactiveGrey, kInactiveGrey);
}

void SeamLinePair::Draw2D(int mode, int state, bool forceConnectors, const Camera* camera)
{
    if (!userSeam)
        return;
    const int drawMode = GetDrawMode(mode);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    DrawConnectors(drawMode, forceConnectors);
    // DrawConnectors may leave stippling on, also when it returns early for a missing end point;
    // without this the seam lines would come out dashed.
    glDisable(GL_LINE_STIPPLE);
    // A line on a locked shape is left out, though the connectors to it are still drawn.
    for (const SeamLine* line : {&first, &second}) {
        if (line->shape == nullptr || !line->shape->m_IsLocked)
            line->Draw(drawMode, IsSelected() || state != 0, activate, camera);
    }
    glPopAttrib();
}

void SeamLinePair::DrawConnectors(int mode, bool force) const
{
    using namespace detail_seam_line_pair_drawing;
    if (!force && !IsHighlighted() && !IsSelected())
        return;
    glEnable(GL_LINE_STIPPLE);
    // The pattern alternates set and clear bits and the factor repeats each bit four times, giving
    // dashes and gaps of four pixels.
    glLineStipple(4, 0xAAAA);
    glLineWidth(IsSelected() ? 3.f : 1.f);
    const vec3 colour = GetConnectorColour(mode);
    glColor4f(colour.x, colour.y, colour.z, 1.f);
    // The four ends are found before glBegin, so a missing one means no connector at all instead
    // of a single one. Start is joined to start and end to end.
    vec2 firstStart, firstEnd, secondStart, secondEnd;
    if (!OutlinePointOf(first, 0.f, firstStart) || !OutlinePointOf(first, 1.f, firstEnd) ||
        !OutlinePointOf(second, 0.f, secondStart) || !OutlinePointOf(second, 1.f, secondEnd))
        return;
    glBegin(GL_LINES);
    glVertex2f(firstStart.x, firstStart.y);
    glVertex2f(secondStart.x, secondStart.y);
    glVertex2f(firstEnd.x, firstEnd.y);
    glVertex2f(secondEnd.x, secondEnd.y);
    glEnd();
}

// ---- IRenderable and ICopyVertexBufferHandler ---------------------------------------------------

void SeamLinePair::MarkRibbonForUpload()
{
    if (ribbonBuffers == nullptr)
        return;
    ribbonBuffers->positions->MarkForUpload();
    ribbonBuffers->texCoords->MarkForUpload();
    if (IndexBuffer* indices = ribbonBuffers->set->GetIndexBuffer())
        indices->MarkForUpload();
}

void SeamLinePair::CreateVertexBuffers()
{
    // Leaving ribbonBuffers null here is what sends the later copy and draw calls down the client
    // array route.
    if (!GraphicOptions::Get().useVBOs)
        return;
    if (!vlAssert(ribbonBuffers == nullptr, __FILE__, __LINE__))
        return;
    const int n = int(first.meshPointIndexes.size());
    if (n == 0)
        return;
    ribbonBuffers.reset(new RibbonBuffers);
    // Sizes are in bytes for 2n vertices: 4 per index, 12 per position and 8 per texture
    // coordinate pair. Ten points take 80, 240 and 160 bytes.
    ribbonBuffers->set = std::make_unique<VertexBuffers>(std::make_unique<IndexBuffer>(8 * n));
    ribbonBuffers->positions = std::make_unique<VertexBuffer>(24 * n, VertexBuffer::Float);
    ribbonBuffers->texCoords = std::make_unique<VertexBuffer>(16 * n, VertexBuffer::Float);
    ribbonBuffers->set->SetBuffer(0, ribbonBuffers->positions.get());
    ribbonBuffers->set->SetBuffer(VertexBuffers::FirstTexCoordSlot, ribbonBuffers->texCoords.get());
}

void SeamLinePair::ReleaseVertexBuffers()
{
    if (GraphicOptions::Get().useVBOs)
        ribbonBuffers.reset();
}

void SeamLinePair::CopyVertices(int components, int bytesPerComponent, int from, int count, const float* data)
{
    if (data == nullptr)
        return;
    if (ribbonBuffers != nullptr) {
        const int stride = components * bytesPerComponent;
        // The source pointer advances in floats but the buffer offset is in bytes: with from = 2
        // and three 4-byte components, 6 floats are skipped and the offset is 24.
        ribbonBuffers->positions->Upload(data + std::ptrdiff_t(from) * components, from * stride, count * stride);
        return;
    }
    // OpenGL keeps only the address here and reads the data at draw time, so the array must not be
    // resized or freed before then.
    glVertexPointer(components, GL_FLOAT, 0, data + std::ptrdiff_t(from) * components);
}

// The ribbon has no normals or colours of its own, so a call to this handler or the next one is
// treated as a caller's error.
void SeamLinePair::CopyNormals(int, int, int, const float*)
{
    vlAssert(false, __FILE__, __LINE__);
}

void SeamLinePair::CopyColors(int, int, int, int, const void*)
{
    vlAssert(false, __FILE__, __LINE__);
}

void SeamLinePair::CopyTexCoords(int set, int bytesPerComponent, int from, int count, const float* data)
{
    if (data == nullptr)
        return;
    if (ribbonBuffers != nullptr) {
        // The first parameter serves as the number of coordinates per vertex: DrawRibbon passes 2,
        // which makes a stride of 8 bytes.
        const int stride = set * bytesPerComponent;
        ribbonBuffers->texCoords->Upload(data + std::ptrdiff_t(from) * set, from * stride, count * stride);
        ribbonBuffers->set->MapTextureUnit(0, ribbonBuffers->texCoords.get());
        return;
    }
    glTexCoordPointer(set, GL_FLOAT, 0, data + std::ptrdiff_t(from) * set);
}

void SeamLinePair::DrawElements(unsigned int kind, int from, int count, const unsigned int* indices)
{
    if (indices == nullptr || count <= 0)
        return;
    if (ribbonBuffers == nullptr) {
        glDrawElements(kind, count, GL_UNSIGNED_INT, indices + from);
        return;
    }
    IndexBuffer* indexBuffer = ribbonBuffers->set->GetIndexBuffer();
    if (indexBuffer == nullptr)
        return;
    indexBuffer->Upload(indices + from, 4 * from, 4 * count);
    VertexBuffers::Bind(ribbonBuffers->set.get(), 3);
    // With an index buffer bound, the last argument is a byte offset into that buffer and not a
    // memory address.
    glDrawElements(kind, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(4 * from)));
    // Bindings must not outlast the draw, or later client array pointers would be read as buffer
    // offsets.
    VertexBuffers::UnbindAll();
}

} // namespace Velira
