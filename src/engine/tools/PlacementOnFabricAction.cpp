/*
 * Lets selected pattern pieces be slid and turned over a sheet of their fabric's texture. The
 * current fabric's base texture decides what takes part: without it no piece is collected, so none
 * is drawn, picked or zoomed to. A press picks a piece or starts a rubber band, moves shift
 * outline ghosts while the pieces stay put, and the release turns the whole drag into a new
 * texture origin or grain angle, with one undo record for the lot. Arrow keys go the same way
 * through ghosts and a commit on key release. Drawing also has a part in input, because it
 * refreshes the selection rectangle that the next hit test and rotation read.
 */
#include <GL/glew.h>

#include "engine/tools/PlacementOnFabricAction.h"

#include "engine/core/Assert.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/core/math/Matrix.h"
#include "engine/core/util/GeometryHelpers.h"
#include "engine/core/util/ViewControlInput.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/UnReTransformTextureAndGrainLine.h"
#include "engine/undo/editing/UnReSelection.h"
#include "engine/view/View3DBase.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velira {

namespace detail_placement_on_fabric {

// The sheet reaches this far in every direction (10 m).
constexpr float kSheetReach = 10000.f;
// World units are millimetres here, so one arrow key press moves the ghosts by 10 mm.
constexpr float kKeyStep = 10.f;
// A rubber band whose diagonal is shorter than this counts as a plain click and picks up no piece.
constexpr float kLeastBand = 0.1f;
constexpr int kCursorDefault = 0;
constexpr int kCursorRotate = 10;
constexpr int kCursorBand = 13;
constexpr int kCursorTransform = 29;

void Colour(const vec4& c)
{
    glColor4f(c.x, c.y, c.z, c.w);
}

// The alternating bit pattern stretched by 4 gives dashes and gaps of 4 pixels. Callers that leave
// it switched on rely on their own glPopAttrib with the enable and line bits to end the dashing.
void Dashed(bool on)
{
    if (on) {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(4, 0xAAAA);
    } else {
        glDisable(GL_LINE_STIPPLE);
    }
}

// Draws quads of the fabric's texture over the sheet at the alpha: blended, unlit, leaving the
// depth buffer as it is, with the texture matrix and the GL state put back afterwards. Nothing
// without a texture.
template <typename DrawQuads>
void DrawFabricSheet(const Texture* texture, float alpha, DrawQuads drawQuads)
{
    // Both ways out must pop this. The matrix mode and the texture matrix are not among the saved
    // groups, so they are put back by hand below, and drawing that follows can count on the
    // modelview matrix being current.
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    if (texture == nullptr) {
        glDisable(GL_TEXTURE_2D);
        glPopAttrib();
        return;
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Binding turns texturing on only for a texture whose picture is loaded.
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    texture->Bind(0, nullptr);
    glColor4f(1.f, 1.f, 1.f, alpha);
    drawQuads(*texture);
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

// The outline samples of the piece as it lies on its fabric.
std::vector<vec2> OutlineOnFabric(const Pattern& pattern)
{
    std::vector<vec2> outline;
    pattern.GetOutlineInGrainFrame(outline);
    return outline;
}

// The rigid part of the piece's global transform (the inverse of the frame change the texture uses).
Matrix3 RigidPart(const Pattern& pattern)
{
    return Matrix3Inverse(pattern.GetGlobalRotationMatrix());
}

// Clears the translation entries, which leaves rotation and scale. A displacement must be
// converted with this part alone: the place where a piece lies must not be added to how far it
// moves.
Matrix3 LinearPart(Matrix3 m)
{
    m.m[6] = 0.f;
    m.m[7] = 0.f;
    return m;
}

// The width is in pixels of the application font. Callers multiply it by the overlay unit to get
// world units.
float TextWidth(const QString& text)
{
    return static_cast<float>(QFontMetrics(QGuiApplication::font()).horizontalAdvance(text));
}

void RedrawViews()
{
    MainFrameBase* frame = Library::GetMainFrame();
    if (frame == nullptr)
        return;
    frame->Redraw2DView();
    frame->Redraw3DView();
}

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

// The size per repeat of a texture type on the front face of the piece's fabric; 1 x 1 without it.
vec2 FrontTextureSize(const Pattern& pattern, int type)
{
    const Texture* texture = pattern.FaceTexture(Material2D::kFront, type);
    return texture != nullptr ? vec2(texture->m_Width, texture->m_Height) : vec2(1.f, 1.f);
}

} // namespace detail_placement_on_fabric

using namespace detail_placement_on_fabric;

// ---- The selection rectangle ---------------------------------------------------------------------

void BoundingRectangleForPlacementOnFabric::SetFromPatterns(const std::vector<Pattern*>& patterns)
{
    // Starting from an inverted box lets the first sample set all four sides. Null entries are
    // skipped, and if no sample turns up the box stays inverted, so minX > maxX is the sign of an
    // empty box that ZoomToPatterns tests for.
    const float largest = std::numeric_limits<float>::max();
    minX = minY = largest;
    maxX = maxY = -largest;
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (const vec2& p : OutlineOnFabric(*pattern)) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
}

// Tests a square reaching 12 units of u to each side of the knob and stores the answer in
// currentHandle, which drawing, press, move and release read later. The knob's height, 40 u of
// margin plus 60 u of stem, must agree with the maxY + 100 u used in Draw, or the knob would be
// drawn in one place and react in another. With halfWidth 500 and a viewport 1000 wide, u is 0.5,
// so the knob sits 50 units above maxY and reacts within 6.
int BoundingRectangleForPlacementOnFabric::HitTestRotationHandle(const vec2& position, const Camera& camera)
{
    const float u = camera.halfWidth / static_cast<float>(std::max(1, camera.viewportWidth));
    const float cx = (minX + maxX) * 0.5f;
    const float handleY = maxY + 40.f * u + 60.f * u;
    const bool on = std::fabs(position.x - cx) < 12.f * u && std::fabs(position.y - handleY) < 12.f * u;
    currentHandle = on ? kRotationHandle : -1;
    return currentHandle;
}

// The margin is added for display and never stored, so minX to maxY keep the true extent of the
// pieces and GetCentre stays the pivot of a turn. The frame is drawn solid white first and then
// dashed in the given colour, which keeps it visible on light and dark fabric alike. The knob is a
// larger round point with a smaller one on top.
void BoundingRectangleForPlacementOnFabric::Draw(const Camera& camera, const vec3& colour, float size) const
{
    const float u = camera.halfWidth / static_cast<float>(std::max(1, camera.viewportWidth));
    const float margin = 40.f * u;
    const float x0 = minX - margin, x1 = maxX + margin, y0 = minY - margin, y1 = maxY + margin;
    const float cx = (minX + maxX) * 0.5f;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    const auto box = [&] {
        glBegin(GL_LINE_LOOP);
        glVertex2f(x0, y0);
        glVertex2f(x1, y0);
        glVertex2f(x1, y1);
        glVertex2f(x0, y1);
        glEnd();
    };
    glLineWidth(1.f);
    glColor3f(1.f, 1.f, 1.f);
    box();
    Dashed(true);
    glColor3f(colour.x, colour.y, colour.z);
    box();
    glBegin(GL_LINES);
    glVertex2f(cx, y1);
    glVertex2f(cx, maxY + 100.f * u);
    glEnd();
    Dashed(false);
    glEnable(GL_POINT_SMOOTH);
    glPointSize(5.f + size);
    glBegin(GL_POINTS);
    glVertex2f(cx, maxY + 100.f * u);
    glEnd();
    glPointSize(4.f);
    Colour(ColorAndStyle::PatternEditorColor);
    glBegin(GL_POINTS);
    glVertex2f(cx, maxY + 100.f * u);
    glEnd();
    glPopAttrib();
}

// ---- The tool: fabric, patterns and zoom ---------------------------------------------------------

PlacementOnFabricAction::PlacementOnFabricAction(PatternEditor& owner) : editor(owner)
{
    SelectFirstPlaceableFabric();
}

// The index is checked on each call because the library's list can be shorter than when the index
// was set. A null answer means there is no current fabric, and callers must expect it.
Fabric* PlacementOnFabricAction::GetCurrentFabric() const
{
    const ElementVector<Fabric*>& fabrics = Library::Fabrics();
    if (currentFabricIndex < 0 || std::size_t(currentFabricIndex) >= fabrics.size())
        return nullptr;
    return fabrics[std::size_t(currentFabricIndex)];
}

void PlacementOnFabricAction::SelectFirstPlaceableFabric()
{
    // Index 0 is the fallback when no fabric has a placeable piece; with an empty library
    // GetCurrentFabric then gives null. The property page is switched only when a suitable fabric
    // is found.
    currentFabricIndex = 0;
    const ElementVector<Fabric*>& fabrics = Library::Fabrics();
    for (std::size_t i = 0; i < fabrics.size(); ++i) {
        Fabric* fabric = fabrics[i];
        if (fabric == nullptr || !fabric->HasPlaceablePattern())
            continue;
        currentFabricIndex = int(i);
        if (MainFrameBase* frame = Library::GetMainFrame())
            frame->ShowPropertyPageFor(fabric);
        return;
    }
}

Texture* PlacementOnFabricAction::GetBaseTexture() const
{
    Fabric* fabric = GetCurrentFabric();
    if (fabric == nullptr)
        return nullptr;
    const Material* front = fabric->GetMaterial(Material2D::kFront);
    return front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr;
}

vec2 PlacementOnFabricAction::GetRepeatSize() const
{
    // A missing texture, or one with a side that is zero or negative, gives 1 x 1.
    // DrawPrintLayoutGrid steps by this size, and a step of zero would keep its loops from ending.
    const Texture* texture = GetBaseTexture();
    if (texture == nullptr || texture->m_Width <= 0.f || texture->m_Height <= 0.f)
        return {1.f, 1.f};
    return {texture->m_Width, texture->m_Height};
}

// Empties the output first, so without a base texture the caller gets an empty list and not its
// old content.
void PlacementOnFabricAction::CollectFabricPatterns(std::vector<Pattern*>& out) const
{
    out.clear();
    if (GetBaseTexture() == nullptr)
        return;
    editor.GetPatternsOfFabric(GetCurrentFabric(), out);
}

void PlacementOnFabricAction::CollectSelectedFabricPatterns(std::vector<Pattern*>& out) const
{
    // Appends to the output without clearing it, unlike CollectFabricPatterns, so callers hand in
    // a fresh vector. The order is that of the full list.
    std::vector<Pattern*> all;
    CollectFabricPatterns(all);
    for (Pattern* pattern : all) {
        if (pattern->IsSelected())
            out.push_back(pattern);
    }
}

void PlacementOnFabricAction::ZoomToCurrentFabric()
{
    std::vector<Pattern*> patterns;
    CollectFabricPatterns(patterns);
    ZoomToPatterns(patterns);
}

void PlacementOnFabricAction::ZoomToSelectedPatterns()
{
    std::vector<Pattern*> patterns;
    CollectSelectedFabricPatterns(patterns);
    ZoomToPatterns(patterns);
}

void PlacementOnFabricAction::ZoomToPatterns(const std::vector<Pattern*>& patterns)
{
    if (GetCurrentFabric() == nullptr || patterns.empty())
        return;
    BoundingRectangleForPlacementOnFabric box;
    box.SetFromPatterns(patterns);
    // The pieces had no outline samples, and fitting the view to the inverted box would make no
    // sense.
    if (box.minX > box.maxX)
        return;
    editor.FitViewToBox(vec2(box.minX, box.minY), vec2(box.maxX, box.maxY));
}

// The world size of half a pixel: halfWidth covers half the view, but it is divided by the full
// viewport width. A whole pixel is therefore 2 * u, as in the label offsets. With halfWidth 1000
// and a viewport 1000 wide, u is 1 and a pixel is 2 units. The lower limit of 1 avoids a division
// by zero while the viewport has no width.
float PlacementOnFabricAction::OverlayUnit() const
{
    const Camera* camera = editor.GetCamera();
    if (camera == nullptr)
        return 1.f;
    return camera->halfWidth / static_cast<float>(std::max(1, camera->viewportWidth));
}

// Gives inches with three decimals, then millimetres with two: 1500 becomes 59.055" (1500.00mm).
QString PlacementOnFabricAction::WidthLabel(float millimetres)
{
    return QString::number(millimetres / 25.4, 'f', 3) + QStringLiteral("\" (") + QString::number(millimetres, 'f', 2) +
           QCoreApplication::translate("PlacementOnFabricAction", "mm") + QStringLiteral(")");
}

// A yard is 914.4 mm, so 2743.2 becomes 3.00yd.
QString PlacementOnFabricAction::YardLabel(float millimetres)
{
    return QString::number(millimetres / 914.4, 'f', 2) + QCoreApplication::translate("PlacementOnFabricAction", "yd");
}

QString PlacementOnFabricAction::MillimetreLabel(float millimetres)
{
    return QStringLiteral("(") + QString::number(millimetres, 'f', 2) +
           QCoreApplication::translate("PlacementOnFabricAction", "mm") + QStringLiteral(")");
}

// ---- Drawing -------------------------------------------------------------------------------------

void PlacementOnFabricAction::DrawOutsideArea(const Texture* texture, float nearDistance) const
{
    DrawFabricSheet(texture, ColorAndStyle::PrintLayoutOutsideAlpha, [nearDistance](const Texture& fabric) {
        const float w = fabric.m_Width > 0.f ? fabric.m_Width : 1.f;
        const float h = fabric.m_Height > 0.f ? fabric.m_Height : 1.f;
        // A quadrant left of (below) the origin is moved by whole repeats so that its coordinates
        // are not negative. The whole quadrant moves, its corners on the origin's axes too: moving
        // only the corners off the axes would squeeze the quadrant's texture into less than one
        // repeat, and the grid would not run on through the origin.
        const float shiftX = (std::floor(kSheetReach / w) + 1.f) * w;
        // Example with a repeat of 300: floor(10000 / 300) + 1 is 34, so the shift is 10200. The
        // corner at -10000 gets coordinate 200 and the one at 0 gets 10200, a whole number of
        // repeats, so the picture meets the unshifted quadrant without a break.
        const float shiftY = (std::floor(kSheetReach / h) + 1.f) * h;
        // The outside sheet, the inside sheet and the boundary lines lie 0.0001, 0.0002 and 0.0003
        // beyond the near distance. Another layer would need an offset of its own.
        const float z = -(nearDistance + 0.0001f);
        glBegin(GL_QUADS);
        for (const float sx : {1.f, -1.f}) {
            for (const float sy : {1.f, -1.f}) {
                const float moveX = sx < 0.f ? shiftX : 0.f;
                const float moveY = sy < 0.f ? shiftY : 0.f;
                const auto corner = [&](float x, float y) {
                    glTexCoord2f(x + moveX, y + moveY);
                    glVertex3f(x, y, z);
                };
                corner(0.f, 0.f);
                corner(sx * kSheetReach, 0.f);
                corner(sx * kSheetReach, sy * kSheetReach);
                corner(0.f, sy * kSheetReach);
            }
        }
        glEnd();
    });
}

// The roll is the strip from x = 0 to the roll width that runs down from y = 0. Its x coordinates
// are never negative, so only y is shifted, by the same whole repeats as in DrawOutsideArea; that
// makes the two pictures coincide where they overlap and the roll simply looks stronger.
void PlacementOnFabricAction::DrawInsideArea(const Texture* texture, float width, float nearDistance) const
{
    DrawFabricSheet(texture, ColorAndStyle::PrintLayoutInsideAlpha, [width, nearDistance](const Texture& fabric) {
        const float h = fabric.m_Height > 0.f ? fabric.m_Height : 1.f;
        const float shiftY = (std::floor(kSheetReach / h) + 1.f) * h;
        const float z = -(nearDistance + 0.0002f);
        glBegin(GL_QUADS);
        for (const vec2& p : {vec2(0.f, 0.f), vec2(width, 0.f), vec2(width, -kSheetReach), vec2(0.f, -kSheetReach)}) {
            glTexCoord2f(p.x, p.y + shiftY);
            glVertex3f(p.x, p.y, z);
        }
        glEnd();
    });
}

void PlacementOnFabricAction::DrawGrainLineSymbol() const
{
    const Camera* camera = editor.GetCamera();
    if (camera == nullptr || Library::GetMainFrame() == nullptr)
        return;
    const float vw = static_cast<float>(camera->viewportWidth);
    const float vh = static_cast<float>(camera->viewportHeight);
    // Turns a fraction of the viewport into the -1 to 1 range and then into a world point, which
    // keeps the symbol at a fixed place and size on screen under any pan or zoom. With the
    // viewport at offset 0, the fraction 0.95 gives 0.9 and 0.85 gives 0.7.
    const auto world = [&](float fx, float fy) {
        const float x = fx * vw, y = fy * vh;
        const float nx = (x - (camera->viewportX + vw / 2.f)) / (vw / 2.f);
        const float ny = (y - (camera->viewportY + vh / 2.f)) / (vh / 2.f);
        return camera->ScreenToWorld(vec2(nx, ny));
    };
    const vec3 top = world(0.95f, 0.95f), bottom = world(0.95f, 0.85f);
    const vec3 topBarb = world(0.94f, 0.93f), bottomBarb = world(0.96f, 0.87f);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(2.f);
    Colour(ColorAndStyle::PrintLayoutGrainLineColor);
    glBegin(GL_LINES);
    // The six points are read in pairs: the shaft, then one barb at each end, on opposite sides of
    // the shaft.
    for (const vec3& p : {top, bottom, top, topBarb, bottom, bottomBarb})
        glVertex3f(p.x, p.y, p.z);
    glEnd();
    glPopAttrib();
}

void PlacementOnFabricAction::DrawBoundaryArea(const std::vector<Pattern*>& patterns, float width,
                                               float nearDistance) const
{
    const float u = OverlayUnit();
    const float z = -(nearDistance + 0.0003f);
    const IPatternHost& host = IPatternHost::Get();
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(2.f);
    Colour(ColorAndStyle::PrintLayoutBoundaryAreaColor);
    glBegin(GL_LINES);
    glVertex3f(0.f, 0.f, z);
    glVertex3f(width, 0.f, z);
    glEnd();
    glColor3f(0.f, 0.f, 0.f);
    const QString widthLabel = WidthLabel(width);
    // TextWidth times u is half the text's width in world units, so this start point centres the
    // label on the roll.
    host.DrawText2D(vec2(width / 2.f - TextWidth(widthLabel) * u, 20.f * u), widthLabel);

    BoundingRectangleForPlacementOnFabric used;
    used.SetFromPatterns(patterns);
    // The used length runs from the top edge at y = 0 down to the lowest sample of any piece on
    // the fabric, selected or not. If the lowest sample is at -1828.8, the labels read 2.00yd and
    // (1828.80mm). Pieces lying wholly above the edge use no length, so nothing is drawn for them.
    if (!patterns.empty() && used.minY < 0.f) {
        Colour(ColorAndStyle::PrintLayoutBoundaryAreaColor);
        glBegin(GL_LINE_STRIP);
        glVertex3f(0.f, 0.f, z);
        glVertex3f(0.f, used.minY, z);
        glVertex3f(width, used.minY, z);
        glVertex3f(width, 0.f, z);
        glEnd();
        const float length = std::fabs(used.minY);
        glColor3f(0.f, 0.f, 0.f);
        const QString yards = YardLabel(length);
        // Here 2 * u is one pixel, so the label starts its own width plus 15 pixels left of the
        // roll. The millimetre label below it is set 17 pixels lower.
        host.DrawText2D(vec2(-(TextWidth(yards) + 15.f) * 2.f * u, used.minY / 2.f), yards);
        const QString millimetres = MillimetreLabel(length);
        host.DrawText2D(vec2(-(TextWidth(millimetres) + 15.f) * 2.f * u, used.minY / 2.f - 34.f * u), millimetres);
    }
    glPopAttrib();
}

void PlacementOnFabricAction::DrawPrintLayoutGrid(float width) const
{
    const vec2 repeat = GetRepeatSize();
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(1.f);
    // The lines start one repeat in from the edges, which belong to the boundary drawing: a width
    // of 1500 with a repeat of 400 gives lines at 400, 800 and 1200. They are drawn twice, solid
    // black and then dashed in the grid colour, so black shows in the gaps.
    const auto lines = [&] {
        glBegin(GL_LINES);
        for (float x = repeat.x; x < width; x += repeat.x) {
            glVertex2f(x, 0.f);
            glVertex2f(x, -kSheetReach);
        }
        for (float y = -repeat.y; y > -kSheetReach; y -= repeat.y) {
            glVertex2f(0.f, y);
            glVertex2f(width, y);
        }
        glEnd();
    };
    const vec4& grid = ColorAndStyle::PrintLayoutGridColor;
    glColor4f(0.f, 0.f, 0.f, grid.w);
    lines();
    Dashed(true);
    Colour(grid);
    lines();
    glPopAttrib();
}

// Paints from the back forwards: sheet, grain symbol, pieces, ghosts, boundary and grid, then
// selection frame, rubber band, guide lines and labels. The sheet layers leave the depth buffer
// unwritten, so this order matters. Missing camera or fabric is allowed for with zero distances
// and skipped parts.
void PlacementOnFabricAction::Draw()
{
    Camera* camera = editor.GetCamera();
    std::vector<Pattern*> patterns;
    CollectFabricPatterns(patterns);
    Fabric* fabric = GetCurrentFabric();
    const float nearDistance = camera != nullptr ? camera->nearPlane : 0.f;
    const float width = fabric != nullptr ? fabric->GetRollWidth() : 0.f;
    const Texture* texture = GetBaseTexture();

    DrawOutsideArea(texture, nearDistance);
    DrawInsideArea(texture, width, nearDistance);
    DrawGrainLineSymbol();
    {
        // The pieces' drawing changes matrices and texture state on its own; the sheet's overlays
        // after it need them back.
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        PatternList list(false);
        for (Pattern* pattern : patterns)
            list.push_back(pattern);
        list.Draw2D(static_cast<int>(editor.m_DisplayFlags), true, 0, true, camera);
        list.clear();
        glMatrixMode(GL_TEXTURE);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glPopAttrib();
    }
    const vec4& selected = ColorAndStyle::SelectedColor;
    for (Shape2D* ghost : ghostShapes) {
        int mode = 8;
        ghost->Draw(&mode, 0, vec3(selected.x, selected.y, selected.z));
    }
    if (!ghostShapes.empty() &&
        selectionRectangle.currentHandle == BoundingRectangleForPlacementOnFabric::kRotationHandle) {
        // While the selection is being turned, an arrow through its centre shows the grain
        // direction. It spans the height of the selection, with barbs a tenth of the half height
        // to the side.
        const vec2 c = selectionRectangle.GetCentre();
        const float d = (selectionRectangle.maxY - selectionRectangle.minY) * 0.5f;
        glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        Colour(ColorAndStyle::PrintLayoutGrainLineColor);
        glBegin(GL_LINES);
        glVertex2f(c.x, c.y + d);
        glVertex2f(c.x, c.y - d);
        glVertex2f(c.x, c.y + d);
        glVertex2f(c.x - 0.1f * d, c.y + 0.8f * d);
        glVertex2f(c.x, c.y - d);
        glVertex2f(c.x + 0.1f * d, c.y - 0.8f * d);
        glEnd();
        glPopAttrib();
    }
    if (fabric != nullptr)
        DrawBoundaryArea(patterns, width, nearDistance);
    if (showTextureRepeatGrid && fabric != nullptr)
        DrawPrintLayoutGrid(width);

    // The rectangle is measured here and nowhere else in the tool, so hit tests and rotation use
    // the box of the last drawing. With nothing selected it keeps its old values. During a drag
    // the pieces themselves do not move, so the box and the pivot stay still until the commit.
    std::vector<Pattern*> chosen;
    CollectSelectedFabricPatterns(chosen);
    if (!chosen.empty() && camera != nullptr) {
        selectionRectangle.SetFromPatterns(chosen);
        selectionRectangle.Draw(*camera, vec3(0.f, 0.f, 0.f), 1.f);
    }

    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    if (rubberBandActive) {
        glDisable(GL_LINE_SMOOTH);
        glLineWidth(1.f);
        Dashed(true);
        glColor3f(0.05f, 0.05f, 0.05f);
        glBegin(GL_LINE_LOOP);
        glVertex2f(rubberBandStart.x, rubberBandStart.y);
        glVertex2f(rubberBandEnd.x, rubberBandStart.y);
        glVertex2f(rubberBandEnd.x, rubberBandEnd.y);
        glVertex2f(rubberBandStart.x, rubberBandEnd.y);
        glEnd();
    }
    if (pickedPattern != nullptr && editor.m_GuideLines.size() >= 2) {
        Dashed(true);
        Colour(ColorAndStyle::GuideColor);
        glBegin(GL_LINES);
        // The points are pairs of line ends; a last one without a partner is left out.
        for (std::size_t i = 0; i + 1 < editor.m_GuideLines.size(); i += 2) {
            glVertex2f(editor.m_GuideLines[i].x, editor.m_GuideLines[i].y);
            glVertex2f(editor.m_GuideLines[i + 1].x, editor.m_GuideLines[i + 1].y);
        }
        glEnd();
    }
    glPopAttrib();

    for (Pattern* pattern : chosen) {
        if (editor.GetShowLineLength())
            pattern->DrawLineLengthsGL(camera, true);
        if (editor.GetShowPatternName())
            pattern->DrawNameLabel();
    }
}

// ---- Picking and selection -----------------------------------------------------------------------

Pattern* PlacementOnFabricAction::PickPattern(const vec2& position)
{
    std::vector<Pattern*> candidates;
    CollectFabricPatterns(candidates);
    const Camera* camera = editor.GetCamera();
    if (candidates.empty() || camera == nullptr)
        return nullptr;
    Pattern* found = nullptr;
    // Goes from the back of the list, so where pieces overlap the one collected last wins. The
    // rotation knob lies outside the outlines, so on the knob a selected piece counts as found
    // without an outline test. Asking for IsSelected matters because the rectangle may still hold
    // the box of an earlier selection.
    for (auto it = candidates.rbegin(); it != candidates.rend() && found == nullptr; ++it) {
        Pattern* candidate = *it;
        if (selectionRectangle.HitTestRotationHandle(position, *camera) ==
                BoundingRectangleForPlacementOnFabric::kRotationHandle &&
            candidate->IsSelected()) {
            found = candidate;
            break;
        }
        const std::vector<vec2> outline = OutlineOnFabric(*candidate);
        if (IsPointInPolygon2D(outline, position))
            found = candidate;
    }
    // The handle test's answer stands for the position, whichever piece was found.
    selectionRectangle.HitTestRotationHandle(position, *camera);
    return found;
}

// Clears the highlight on all pieces of the fabric before picking, so at most one is lit
// afterwards. PickPattern also updates currentHandle here. Over a piece but off the knob, the
// cursor stays as the caller set it.
void PlacementOnFabricAction::UpdateHover(const vec2& position, int* cursorCode)
{
    std::vector<Pattern*> patterns;
    CollectFabricPatterns(patterns);
    for (Pattern* pattern : patterns)
        pattern->Unhighlight();
    hoveredPattern = PickPattern(position);
    if (hoveredPattern != nullptr) {
        hoveredPattern->Highlight();
        if (selectionRectangle.currentHandle == BoundingRectangleForPlacementOnFabric::kRotationHandle &&
            cursorCode != nullptr)
            *cursorCode = kCursorRotate;
    } else if (cursorCode != nullptr) {
        *cursorCode = kCursorTransform;
    }
}

void PlacementOnFabricAction::MousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode)
{
    if (cursorCode != nullptr)
        *cursorCode = kCursorDefault;
    pointer = point;
    shiftHeld = (modifiers & Qt::ShiftModifier) != 0;
    controlHeld = (modifiers & Qt::ControlModifier) != 0;
    // Must be taken before the pick changes anything, since it becomes the undo side of the
    // selection record.
    SelectionList before;
    Library::CollectSelectedElements(before);
    pickedPattern = PickPattern(point);
    if (pickedPattern != nullptr) {
        // A press on the knob leaves the selection as it is; selecting the picked piece there
        // could drop the others that are meant to turn with it.
        if (selectionRectangle.currentHandle == -1)
            pickedPattern->SelectPicked(shiftHeld, doubleClick);
        selectionRectangle.pressHandle = selectionRectangle.currentHandle;
        rubberBandActive = false;
        UpdateHover(point, cursorCode);
    } else {
        if (!shiftHeld)
            Library::DeselectAll();
        rubberBandActive = true;
        rubberBandStart = rubberBandEnd = point;
        if (cursorCode != nullptr)
            *cursorCode = kCursorBand;
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    const Fabric* fabric = GetCurrentFabric();
    // In this mode only pieces of the current fabric stay selected.
    for (auto it = after.begin(); it != after.end();) {
        auto* pattern = dynamic_cast<Pattern*>(it->GetElement());
        if (pattern != nullptr && pattern->fabric != fabric) {
            pattern->Deselect();
            it = after.erase(it);
        } else {
            ++it;
        }
    }
    // An unchanged selection adds no undo step, but the first selected element is still made
    // current in the main frame.
    if (IsSameSelection(before, after)) {
        if (!after.empty()) {
            if (MainFrameBase* frame = Library::GetMainFrame())
                frame->SetCurrentElement(after.front().GetElement());
        }
    } else {
        editor.PushBackUndoStack(std::make_unique<UnReSelection>(&editor, std::move(before), std::move(after)));
    }
}

bool PlacementOnFabricAction::MouseMove(const vec2& point, bool /*buttonHeld*/, int modifiers, int* cursorCode,
                                        bool* firstDragMove)
{
    if (cursorCode != nullptr)
        *cursorCode = kCursorDefault;
    pointer = point;
    shiftHeld = (modifiers & Qt::ShiftModifier) != 0;
    controlHeld = (modifiers & Qt::ControlModifier) != 0;
    // Outside this branch no hit test runs, so currentHandle keeps the value from the press and a
    // turn stays a turn even when the pointer leaves the knob.
    if (!IsPlainSelectInput()) {
        UpdateHover(point, cursorCode);
        return true;
    }
    if (firstDragMove != nullptr && *firstDragMove && pickedPattern != nullptr && ghostShapes.empty())
        BuildGhostShapes();
    if (!ghostShapes.empty() && pickedPattern != nullptr) {
        if (selectionRectangle.currentHandle == BoundingRectangleForPlacementOnFabric::kRotationHandle) {
            // Each move sets the ghosts back to identity and applies the whole drag since the
            // press, so rounding errors do not add up. The pivot is read after the reset, because
            // before it the ghosts would still stand in the previous turn.
            const float theta = DragRotation();
            ResetGhostShapes();
            const vec2 pivot = ghostShapes.GetAnchorPoint(1);
            for (Shape2D* ghost : ghostShapes)
                ghost->RotateAboutPoint(theta, pivot);
        } else {
            const vec2 d = DragTranslation();
            ResetGhostShapes();
            for (Shape2D* ghost : ghostShapes)
                ghost->TranslateGlobal(d);
        }
    } else if (rubberBandActive) {
        rubberBandEnd = point;
    }
    return true;
}

// Measured from the editor's press point to its current point, not from the last move. MouseMove
// and MouseRelease both call it, so the commit lands where the ghosts were shown. A press at (100,
// 50) dragged to (130, 40) gives (30, -10). Shift limits the direction.
vec2 PlacementOnFabricAction::DragTranslation()
{
    if (shiftHeld)
        return editor.ConstrainDirection(editor.m_PressPoint);
    return editor.m_CurrentPoint - editor.m_PressPoint;
}

// The angle of the pointer about the selection's centre, less its angle at the press, in degrees.
// The difference is not brought into a fixed range; a full turn more or less gives the same pose.
// Shift passes it through the 45 degree snap.
float PlacementOnFabricAction::DragRotation()
{
    const vec2 c = selectionRectangle.GetCentre();
    const vec2 now = editor.m_CurrentPoint - c;
    const vec2 then = editor.m_PressPoint - c;
    float theta = GetAngle2D(now.x, now.y) - GetAngle2D(then.x, then.y);
    if (shiftHeld)
        theta = SnapAngleTo45(theta, 8.f);
    return theta;
}

// A picked piece with any displacement is committed as a turn or a move, depending on the handle.
// A release gets no modifiers, so shiftHeld is the state from the last press or move.
void PlacementOnFabricAction::MouseRelease(const vec2& point, const vec2& displacement, int* /*cursorCode*/)
{
    pointer = point;
    const bool moved = displacement.x != 0.f || displacement.y != 0.f;
    if (pickedPattern != nullptr && moved) {
        if (selectionRectangle.currentHandle == BoundingRectangleForPlacementOnFabric::kRotationHandle)
            CommitRotation(DragRotation(), selectionRectangle.GetCentre());
        else
            CommitTranslation(DragTranslation());
    } else if (pickedPattern != nullptr) {
        // The hover update wants somewhere to write a cursor, and the local takes it, so a click
        // does not change the caller's cursor.
        int ignored = 0;
        UpdateHover(point, &ignored);
    } else if (rubberBandActive) {
        SelectInRubberBand(shiftHeld);
    }
    // Has to come last: the branches above still need the picked piece, the rubber band and the
    // editor's drag points.
    EndGesture();
}

void PlacementOnFabricAction::EndGesture()
{
    editor.ResetInteraction();
    ghostShapes.Clear();
    pickedPattern = nullptr;
    hoveredPattern = nullptr;
    rubberBandActive = false;
    keyMoveActive = false;
    RedrawViews();
}

void PlacementOnFabricAction::SelectInRubberBand(bool additive)
{
    if (!rubberBandActive)
        return;
    // Taken after the press has already cleared the selection and recorded that, so the band's own
    // record covers just what the band adds.
    SelectionList before;
    Library::CollectSelectedElements(before);
    if (!additive)
        Library::DeselectAll();
    if (Length(rubberBandEnd - rubberBandStart) >= kLeastBand) {
        const float x0 = std::min(rubberBandStart.x, rubberBandEnd.x),
                    x1 = std::max(rubberBandStart.x, rubberBandEnd.x);
        const float y0 = std::min(rubberBandStart.y, rubberBandEnd.y),
                    y1 = std::max(rubberBandStart.y, rubberBandEnd.y);
        std::vector<Pattern*> patterns;
        CollectFabricPatterns(patterns);
        for (Pattern* pattern : patterns) {
            const std::vector<vec2> outline = OutlineOnFabric(*pattern);
            // A piece is taken only when every sample lies strictly inside the band; crossing it
            // is not enough. The test for an empty outline is needed because all_of is true for an
            // empty range.
            const bool inside = !outline.empty() && std::all_of(outline.begin(), outline.end(), [&](const vec2& p) {
                return x0 < p.x && p.x < x1 && y0 < p.y && p.y < y1;
            });
            if (inside)
                pattern->SelectPicked(true, false);
        }
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    if (!IsSameSelection(before, after))
        editor.PushBackUndoStack(std::make_unique<UnReSelection>(&editor, std::move(before), std::move(after)));
}

void PlacementOnFabricAction::SelectPatternForMenu(const vec2& position)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    // The old selection is kept to compare with the piece under the pointer. A right piece already
    // in it leaves the selection whole, so a menu command applies to the entire group; another
    // piece replaces the selection, and empty fabric clears it.
    std::vector<Pattern*> selected;
    CollectSelectedFabricPatterns(selected);
    Pattern* piece = PickPattern(position);
    if (piece == nullptr) {
        Library::DeselectAll();
    } else if (std::find(selected.begin(), selected.end(), piece) == selected.end()) {
        Library::DeselectAll();
        piece->SelectPicked(false, false);
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    if (!IsSameSelection(before, after))
        editor.PushBackUndoStack(std::make_unique<UnReSelection>(&editor, std::move(before), std::move(after)));
}

// ---- Ghosts and commits --------------------------------------------------------------------------

void PlacementOnFabricAction::BuildGhostShapes()
{
    ghostShapes.Clear();
    if (!vlAssert(pickedPattern != nullptr, __FILE__, __LINE__))
        return;
    std::vector<Pattern*> selected;
    CollectSelectedFabricPatterns(selected);
    // One ghost for each selected piece, not just the picked one, because the commit moves them
    // all. The source id ties a ghost to its piece.
    for (Pattern* pattern : selected) {
        auto* ghost = new Shape2D;
        // Built where the piece lies on the fabric, with no centre kept in its matrix: the moves and
        // turns start from the identity each time (ResetGhostShapes).
        const std::vector<vec2> outline = OutlineOnFabric(*pattern);
        ghost->BuildOutline(outline, std::vector<qint32>(outline.size(), 0), nullptr, true, false, false);
        ghost->m_SourceId = pattern->id;
        ghostShapes.push_back(ghost);
    }
}

void PlacementOnFabricAction::ResetGhostShapes()
{
    for (Shape2D* ghost : ghostShapes)
        ghost->m_Matrix = Matrix3::Identity();
}

// The vectors run parallel: entry i of origins, angles and sizes belongs to pattern i. Origins and
// angles must be the values from before the change, as the pieces already hold the new ones. The
// sizes are read here because this tool does not alter them.
void PlacementOnFabricAction::PushTransformRecord(const std::vector<Pattern*>& patterns,
                                                  const std::vector<vec2>& origins, const std::vector<float>& angles)
{
    std::vector<FabricShape2D*> shapes;
    std::vector<vec2> baseSizes, normalSizes, specularSizes;
    for (Pattern* pattern : patterns) {
        shapes.push_back(pattern);
        baseSizes.push_back(FrontTextureSize(*pattern, Texture::kBaseTexture));
        normalSizes.push_back(FrontTextureSize(*pattern, Texture::kNormalMap));
        specularSizes.push_back(FrontTextureSize(*pattern, Texture::kSpecularMap));
    }
    std::vector<int> faces(patterns.size(), 0);
    editor.PushBackUndoStack(std::make_unique<UnReTransformTextureAndGrainLine>(
        &editor, std::move(shapes), origins, std::move(baseSizes), angles, std::move(faces), std::move(normalSizes),
        std::move(specularSizes)));
}

void PlacementOnFabricAction::RefreshTextures(const std::vector<Pattern*>& patterns) const
{
    for (Pattern* pattern : patterns) {
        int face = 0;
        pattern->UpdateTextureCoordinates(face);
        pattern->RefreshRenderTextureCoordinates(0);
    }
}

void PlacementOnFabricAction::CommitTranslation(const vec2& d)
{
    CommitFabricPlacement([&d](Pattern& pattern) {
        // Moving the texture the other way carries the piece by d over the fabric.
        const Matrix3 toLocal = LinearPart(pattern.GetInverseGlobalMatrix()) * LinearPart(RigidPart(pattern)) *
                                LinearPart(pattern.GetGrainMatrix());
        // The displacement is taken through the grain, the rigid part and the inverse global
        // matrix into the frame of the texture origin. If all three are identity, a move of (30,
        // -10) turns an origin of (5, 5) into (-25, 15).
        const vec2 v = toLocal.TransformVector(d);
        pattern.textureOrigin = pattern.textureOrigin - v;
    });
}

void PlacementOnFabricAction::CommitRotation(float degrees, const vec2& centre)
{
    CommitFabricPlacement([degrees, &centre](Pattern& pattern) {
        // Turning the fabric under the piece the other way turns the piece on the fabric.
        const vec2 pivot = (RigidPart(pattern) * pattern.GetGrainMatrix()).TransformPoint(centre);
        pattern.RotateGrain(-degrees, pivot);
    });
}

// The shared frame of both commits. For each piece the old origin and angle are saved before place
// changes them; afterwards the texture coordinates are rebuilt and one record is pushed for the
// group. With nothing selected there is no change and no record.
void PlacementOnFabricAction::CommitFabricPlacement(const std::function<void(Pattern&)>& place)
{
    std::vector<Pattern*> patterns;
    CollectSelectedFabricPatterns(patterns);
    if (patterns.empty())
        return;
    std::vector<vec2> origins;
    std::vector<float> angles;
    for (Pattern* pattern : patterns) {
        origins.push_back(pattern->textureOrigin);
        angles.push_back(pattern->grainAngle);
        place(*pattern);
    }
    RefreshTextures(patterns);
    PushTransformRecord(patterns, origins, angles);
}

void PlacementOnFabricAction::RotateSelection(float degrees)
{
    // A picked piece means that a drag or key move is under way, and turning the pieces then would
    // leave its ghosts and start values out of step.
    if (pickedPattern != nullptr)
        return;
    CommitRotation(degrees, selectionRectangle.GetCentre());
    RedrawViews();
}

// ---- Keys ----------------------------------------------------------------------------------------

bool PlacementOnFabricAction::KeyPress(QKeyEvent& event, int* /*cursorCode*/)
{
    event.accept();
    const int key = event.key();
    if (!IsArrowKey(key))
        return true;
    std::vector<Pattern*> selected;
    CollectSelectedFabricPatterns(selected);
    // The first arrow press opens the gesture. Setting pickedPattern marks it as running, which
    // also blocks RotateSelection. The piece's centre is merely a base to count from, since just
    // the difference between the two points is used.
    if (!selected.empty() && !keyMoveActive) {
        keyMoveActive = true;
        pickedPattern = selected.front();
        pickedPattern->UpdateBounds(true);
        keyMoveStart = keyMoveCurrent = pickedPattern->m_BoundingRectangle.GetCentre();
        BuildGhostShapes();
    }
    if (!ghostShapes.empty() && pickedPattern != nullptr) {
        if (key == Qt::Key_Up)
            keyMoveCurrent.y += kKeyStep;
        else if (key == Qt::Key_Down)
            keyMoveCurrent.y -= kKeyStep;
        else if (key == Qt::Key_Left)
            keyMoveCurrent.x -= kKeyStep;
        else
            keyMoveCurrent.x += kKeyStep;
        // The total since the first press, so repeated keys add up: three presses right and one up
        // give (30, 10). The pieces are not touched until KeyRelease.
        const vec2 d = keyMoveCurrent - keyMoveStart;
        ResetGhostShapes();
        for (Shape2D* ghost : ghostShapes)
            ghost->TranslateGlobal(d);
        RedrawViews();
    }
    return true;
}

bool PlacementOnFabricAction::KeyRelease(QKeyEvent& event, int* /*cursorCode*/)
{
    event.accept();
    // The key itself is not looked at: the release of any key commits the sum and ends the
    // gesture, and the next arrow press starts a new one with its own undo record. The commit
    // comes before EndGesture, which drops the state of the move.
    if (pickedPattern != nullptr && keyMoveActive) {
        CommitTranslation(keyMoveCurrent - keyMoveStart);
        EndGesture();
    }
    keyMoveActive = false;
    return true;
}

} // namespace Velira
