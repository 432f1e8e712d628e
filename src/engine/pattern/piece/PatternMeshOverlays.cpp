/*
 * Draws overlays over a piece's mesh with fixed-function OpenGL: outline and internal lines,
 * selection, length labels, the name, tape links and tinted stretch regions, and also builds the
 * corner list of the border bands. The line methods walk the outline and the internal shapes and
 * hand each Line the shared positions3D array, from which it draws. The two region methods share
 * DrawRegions, which picks colours and checks indices, and each gives it a callback that tries
 * buffer objects first; when that returns false, the region is drawn from client memory. Methods
 * that push attributes pop them before they end, so an early return belongs before the push.
 */
#include "engine/core/Assert.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/gl/IndexBuffer.h"
#include "engine/scene/gl/VertexBuffer.h"
#include "engine/scene/gl/VertexBuffers.h"
#include "engine/scene/shape/MatShape.h"

#include <GL/glew.h>
#include <algorithm>
#include <functional>

namespace Velira {

namespace detail_patternmeshoverlays {

// Corners per band layer and mesh vertex of the border bands (two triangles).
constexpr qint32 kCornersPerLayer = 6;

// Region overlays: grey for a weakened, orange for a strengthened region.
constexpr float kLowerColour[4] = {0.486f, 0.486f, 0.486f, 0.5f};
constexpr float kRaisedColour[4] = {0.764f, 0.439f, 0.082f, 0.3f};
// Lines of a piece whose fabric is selected.
constexpr float kFabricSelectedColour[4] = {1.f, 0.f, 0.5f, 1.f};

void SetColour(const vec4& c)
{
    glColor4f(c.x, c.y, c.z, c.w);
}

// Whether each corner is a valid index below vertexCount: with 4 vertices, 3 passes and 4 or -1
// fails. One bad corner rejects the whole list, and an empty list passes.
bool CornersFit(const std::vector<qint32>& corners, std::size_t vertexCount)
{
    for (const qint32 c : corners) {
        if (c < 0 || static_cast<std::size_t>(c) >= vertexCount)
            return false;
    }
    return true;
}

// Every region with a non-zero weft-stretch offset drawn as triangles from its corner list over the
// positions (components floats per vertex), blended and without depth writes.
// Draws the region's corners from buffer objects; false when the region has no index buffer.
using BufferedRegionDraw = std::function<bool(std::size_t region, const std::vector<qint32>& corners)>;

// Regions and corner lists are paired by index, and the walk stops at the shorter of the two:
// three regions with two lists draw at most two. A region is skipped when it has no property, a
// zero offset, no corners or a corner out of range.
void DrawRegions(const std::vector<Pattern::PhysicalPropertyRegion>& regions,
                 const std::vector<std::vector<qint32>>& cornerLists, const float* positions, int components,
                 std::size_t vertexCount, bool depthTest, const BufferedRegionDraw& buffered = {})
{
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    // Regions are tested against depth but do not write it, so one translucent region cannot hide
    // another drawn after it. The pushed depth bit brings the mask back.
    glDepthMask(GL_FALSE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    for (std::size_t r = 0; r < regions.size() && r < cornerLists.size(); ++r) {
        const PatternPhysicalProperty* property = regions[r].property;
        if (!vlAssert(property != nullptr, __FILE__, __LINE__))
            continue;
        const float value = property->stretchWeft;
        if (value == 0.f)
            continue;
        const std::vector<qint32>& corners = cornerLists[r];
        // Checked before either way of drawing, because glDrawElements does not check indices
        // itself and would read past the positions.
        if (corners.empty() || positions == nullptr || !CornersFit(corners, vertexCount))
            continue;
        // An offset of -0.2 gives grey and 0.1 gives orange; the size of the offset does not
        // change the shade. Set before the callback so that both ways of drawing use it.
        glColor4fv(value < 0.f ? kLowerColour : kRaisedColour);
        if (buffered && buffered(r, corners))
            continue;
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(components, GL_FLOAT, 0, positions);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(corners.size()), GL_UNSIGNED_INT, corners.data());
        // Client array state is not covered by glPushAttrib, so it has to be switched off by hand.
        glDisableClientState(GL_VERTEX_ARRAY);
    }
    glPopAttrib();
}

} // namespace detail_patternmeshoverlays

// Sets no colour or width of its own: lines start from the caller's state, and the pushed bits
// undo what Line::DrawOnMesh changes in them.
void Pattern::DrawLinesOnMesh() const
{
    if (!ShownIn3D)
        return;
    glPushAttrib(GL_POLYGON_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    for (const Line* line : m_LineList)
        line->DrawOnMesh(positions3D, false);
    for (const Shape2D* shape : InternalShapes) {
        for (const Line* line : shape->m_LineList)
            line->DrawOnMesh(positions3D, true);
    }
    glPopAttrib();
}

// A selected fabric wins over a selected piece: its colour is used for the outline, and the layer
// pass is left out. Otherwise a selected piece on layer 1 has its outline drawn twice, first in
// SelectedColor and then in SelectedLayerColor. forceHighlight counts as selection for the outline
// and the tint, but not for the choice of layer colour.
void Pattern::DrawSelectionOnMesh(bool forceHighlight, bool tintRenderShape) const
{
    using namespace detail_patternmeshoverlays;
    if (!ShownIn3D)
        return;
    glPushAttrib(GL_POLYGON_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glLineWidth(2.f);
    if (vlAssert(fabric != nullptr, __FILE__, __LINE__)) {
        const bool fabricSelected = fabric->IsSelected();
        const bool highlighted = IsSelected() || forceHighlight;
        if (highlighted || fabricSelected) {
            if (fabricSelected)
                glColor4fv(kFabricSelectedColour);
            else
                SetColour(IPatternHost::Get().GetAppearanceColor("SelectedColor"));
            for (const Line* line : m_LineList) {
                if (!line->m_MeshPointIndexes.empty())
                    line->DrawOnMesh(positions3D, false);
            }
        }
        for (const Shape2D* shape : InternalShapes) {
            if (!shape->IsSelected())
                continue;
            for (const Line* line : shape->m_LineList) {
                if (!line->m_MeshPointIndexes.empty())
                    line->DrawOnMesh(positions3D, true);
            }
        }
        if (Layer != 0 && !fabricSelected) {
            glLineWidth(2.f);
            SetColour(IPatternHost::Get().GetAppearanceColor(IsSelected() ? "SelectedLayerColor" : "LayerColor"));
            for (const Line* line : m_LineList)
                line->DrawOnMesh(positions3D, false);
        }
    }
    // Popped before the tint, so the overlay starts from the caller's state and not from the line
    // width and colour set above.
    glPopAttrib();
    if (tintRenderShape && (IsSelected() || forceHighlight) && vlAssert(matShape != nullptr, __FILE__, __LINE__))
        matShape->DrawTintedOverlay(IPatternHost::Get().GetAppearanceColor("SelectedOverlayColor"));
}

// Each internal shape passes its own global matrix, while the outline uses the piece's. Nothing is
// pushed here, so the label colour set below outlasts the call.
void Pattern::DrawLineLengthsOnMesh() const
{
    if (IsSpecialPattern())
        return;
    glColor3f(0.9529f, 0.1f, 0.2549f);
    const Matrix3 global = GetGlobalMatrix();
    for (const Line* line : m_LineList)
        line->DrawLengthLabel(positions3D, global);
    for (const Shape2D* shape : InternalShapes) {
        const Matrix3 shapeGlobal = shape->GetGlobalMatrix();
        for (const Line* line : shape->m_LineList)
            line->DrawLengthLabel(positions3D, shapeGlobal);
    }
}

void Pattern::DrawNameOnMesh() const
{
    if (IsSpecialPattern())
        return;
    glColor3f(0.952941f, 0.1f, 0.254902f);
    IPatternHost::Get().DrawText3D(GetPosition(), name);
}

void Pattern::DrawMeasureLinksOnMesh() const
{
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT);
    // With GL_LEQUAL a link at exactly the depth of the surface already drawn still shows;
    // GL_LESS, the OpenGL default, would drop it.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    for (const Line* line : m_LineList)
        line->DrawAvatarTapeLink(positions3D);
    for (const Shape2D* shape : InternalShapes) {
        for (const Line* line : shape->m_LineList)
            line->DrawAvatarTapeLink(positions3D);
    }
    glPopAttrib();
}

// Selection and ShownIn3D play no part here, so the caller decides when these lines appear. Lines
// without mesh points are passed over.
void Pattern::DrawInternalLinesOnMesh(const vec4& colour, float width) const
{
    using namespace detail_patternmeshoverlays;
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    SetColour(colour);
    glLineWidth(width);
    for (const Shape2D* shape : InternalShapes) {
        for (const Line* line : shape->m_LineList) {
            if (!line->m_MeshPointIndexes.empty())
                line->DrawOnMesh(positions3D, false);
        }
    }
    glPopAttrib();
}

void Pattern::DrawPhysicalPropertyRegions2D() const
{
    static_assert(sizeof(vec2) == 2 * sizeof(float), "2D positions are handed to OpenGL as float pairs");
    // The buffered copy reads vertexCount entries from positions, so the sizes must agree. With
    // 100 vertices and 80 positions the buffers are not used, and the fallback checks corners
    // against the smaller number, 80.
    const bool buffers = Renderable->HasVertexBuffers() && !Renderable->BuffersOutgrown() &&
                         positions.size() == vertexCount && !positions.empty();
    const auto buffered = [&](std::size_t region, const std::vector<qint32>& corners) {
        IndexBuffer* indices = region < RegionIndexBuffers2D.size() ? RegionIndexBuffers2D[region].get() : nullptr;
        if (!buffers || indices == nullptr)
            return false;
        Renderable->CopyVertices(2, 4, 0, static_cast<int>(vertexCount), &positions[0].x);
        Renderable->DrawElementsWithIndexBuffer(GL_TRIANGLES, 0, static_cast<int>(corners.size()),
                                                reinterpret_cast<const unsigned int*>(corners.data()), indices);
        return true;
    };
    detail_patternmeshoverlays::DrawRegions(PartialPhysicalPropertyRegions, RegionCorners2D,
                                            positions.empty() ? nullptr : &positions[0].x, 2,
                                            std::min<std::size_t>(vertexCount, positions.size()), false, buffered);
}

void Pattern::DrawPhysicalPropertyRegions3D() const
{
    VertexBuffer* positionBuffer3D =
        Renderable->HasVertexBuffers() && !Renderable->BuffersOutgrown() ? Renderable->GetPositionBuffer3D() : nullptr;
    // positions3D holds three floats per vertex, so 100 vertices are 300 floats or 1200 bytes, and
    // the buffer must have exactly that size. On a mismatch, or without an index buffer for the
    // region, it returns false before touching any OpenGL state.
    const auto buffered = [&](std::size_t region, const std::vector<qint32>& corners) {
        IndexBuffer* indices = region < RegionIndexBuffers3D.size() ? RegionIndexBuffers3D[region].get() : nullptr;
        const int bytes = static_cast<int>(positions3D.size() * sizeof(float));
        if (positionBuffer3D == nullptr || indices == nullptr || bytes != positionBuffer3D->GetByteSize())
            return false;
        // The cloth moves with every solver step: the positions are sent each time they are drawn.
        positionBuffer3D->MarkForUpload();
        positionBuffer3D->Upload(positions3D.data(), 0, bytes);
        // Four bytes per corner: 6 corners send 24 bytes. The signed values can be drawn as
        // unsigned because DrawRegions has already dropped lists with negative corners.
        indices->Upload(corners.data(), 0, static_cast<int>(4 * corners.size()));
        glBindBuffer(GL_ARRAY_BUFFER, positionBuffer3D->GetId());
        glEnableClientState(GL_VERTEX_ARRAY);
        // The null pointer means offset 0 in the buffer bound to GL_ARRAY_BUFFER at this moment,
        // so the bind must come first.
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        indices->Bind();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(corners.size()), GL_UNSIGNED_INT, nullptr);
        // A vertex buffer left bound would make the client-memory path of DrawRegions, perhaps
        // used for the next region, take its pointer as a buffer offset.
        VertexBuffers::UnbindAll();
        return true;
    };
    detail_patternmeshoverlays::DrawRegions(PartialPhysicalPropertyRegions, RegionCorners3D,
                                            positions3D.empty() ? nullptr : positions3D.data(), 3,
                                            positions3D.size() / 3, true, buffered);
}

void Pattern::RefreshRenderTextureCoordinates(int /*unused*/)
{
    if (clothController == nullptr)
        return;
    if (IPatternClothLink* link = Services::Get<IPatternClothLink>())
        link->RefreshRenderTextureCoordinates(*this);
}

// Builds the whole list just to measure it, which keeps the count in step with BuildSideCorners at
// the cost of a temporary array.
qint32 Pattern::CountSideCorners() const
{
    std::vector<quint32> corners;
    BuildSideCorners(corners);
    return static_cast<qint32>(corners.size());
}

void Pattern::BuildSideCorners(std::vector<quint32>& corners) const
{
    using namespace detail_patternmeshoverlays;
    corners.clear();
    if (!vlAssert(clothController != nullptr, __FILE__, __LINE__))
        return;
    const IPatternClothLink* link = Services::Get<IPatternClothLink>();
    const qint32 layers = link != nullptr ? link->GetBandLayerCount() : 20;
    const auto addLine = [&](const Line& line) {
        if (line.m_MeshPointIndexes.size() < 2)
            return;
        for (const quint32 v : line.m_MeshPointIndexes)
            corners.insert(corners.end(), static_cast<std::size_t>(kCornersPerLayer * layers), v);
    };
    for (const Line* line : m_LineList)
        addLine(*line);
    for (const Shape2D* shape : InternalShapes) {
        // Only holes add to the border besides the outline; other internal shapes lie within the
        // cloth and get no band.
        if (shape == nullptr || !shape->m_IsHole)
            continue;
        for (const Line* line : shape->m_LineList)
            addLine(*line);
    }
}

} // namespace Velira
