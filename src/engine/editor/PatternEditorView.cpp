/*
 * Sets up the 2D window's OpenGL state, frames the camera, paints the pieces through a QPainter
 * and finds what lies under the last pick. The two fits for pieces and selection gather shapes for
 * FitViewToShapes, which merges their bounds into one box for FitViewToBox. The searches for
 * seams, thick lines and stitches share m_PickedShape with its picked line and parameter, which
 * must already be set for the point they are given. They change nothing and return null when there
 * is no hit.
 */
#include "engine/cloth/trim/Piping.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"

#include <GL/glew.h>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velira {

// Needs a current OpenGL context, as every call below acts on it.
void PatternEditor::InitializeView()
{
    const vec4 background = IPatternHost::Get().GetAppearanceColor(QStringLiteral("PatternEditorColor"));
    glClearColor(background.x, background.y, background.z, 1.f);
    glEnable(GL_DEPTH_TEST);
    glDepthRange(0.0, 1.0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT, GL_FILL);
    glPointSize(4.f);

    // These calls override the enables above: depth test and face culling end up off. The depth
    // range and the culled face stay set and apply once either is enabled again.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // Smoothed lines and points deliver their edge coverage as alpha, so they need this blending.
    // A pixel with alpha 0.25 takes a quarter of the new colour and keeps three quarters of the
    // old.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // OpenGL transforms a light's position by the modelview matrix current at the time of the
    // call. The identity ties the light to the viewer, and the push and pop give the caller's
    // matrix back.
    glLoadIdentity();
    const GLfloat direction[] = {0.f, 0.f, 1.f, 0.f};
    const GLfloat grey[] = {0.52f, 0.52f, 0.52f, 1.f};
    // The light is only prepared here; it has no effect until GL_LIGHTING, switched off above, is
    // enabled.
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightfv(GL_LIGHT0, GL_AMBIENT, grey);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, grey);
    glLightfv(GL_LIGHT0, GL_SPECULAR, grey);
    glPopMatrix();

    const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1.f};
    const GLfloat diffuse[] = {0.7f, 0.7f, 0.7f, 1.f};
    const GLfloat none[] = {0.f, 0.f, 0.f, 0.f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    // A black specular material cancels the light's specular part. A face turned to the light gets
    // 0.3 × 0.52 + 0.7 × 0.52 = 0.52 from it.
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.f);
}

// An empty list leaves the view as it is. Entries are not checked for null, so callers must filter
// them, as both callers below do.
void PatternEditor::FitViewToShapes(const std::vector<Shape2D*>& shapes)
{
    if (shapes.empty() || camera == nullptr)
        return;
    // The box starts inside out, so the first shape replaces all four limits.
    const float largest = std::numeric_limits<float>::max();
    float minX = largest, minY = largest, maxX = -largest, maxY = -largest;
    for (const Shape2D* shape : shapes) {
        minX = std::min(minX, shape->m_BoundingRectangle.m_Min.x);
        minY = std::min(minY, shape->m_BoundingRectangle.m_Min.y);
        maxX = std::max(maxX, shape->m_BoundingRectangle.m_Max.x);
        maxY = std::max(maxY, shape->m_BoundingRectangle.m_Max.y);
    }
    FitViewToBox(vec2{minX, minY}, vec2{maxX, maxY});
}

void PatternEditor::FitViewToBox(const vec2& boxMin, const vec2& boxMax)
{
    if (camera == nullptr)
        return;
    camera->SetPosition(vec3{(boxMin.x + boxMax.x) / 2.f, (boxMin.y + boxMax.y) / 2.f, 0.f});
    // The window's proportions are read from the camera's present half sizes, so halfWidth must
    // not be zero on entry.
    const float aspect = camera->halfHeight / camera->halfWidth;
    const float width = boxMax.x - boxMin.x;
    const float height = boxMax.y - boxMin.y;
    // The tighter direction decides. For a box 200 wide and 400 high with aspect 0.5, the ratio 2
    // exceeds 0.5, so halfWidth becomes 400 × 0.5 / 0.5 + 10 = 410 and halfHeight 205, just over
    // the 200 needed. A box of zero width gives infinity and takes this branch; a single point
    // gives NaN, fails the comparison and gets halfWidth 10.
    if (height / width > aspect)
        camera->halfWidth = height * 0.5f / aspect + 10.f;
    else
        camera->halfWidth = width * 0.5f + 10.f;
    camera->halfHeight = aspect * camera->halfWidth;
}

void PatternEditor::FitViewToPatterns()
{
    std::vector<Shape2D*> shapes;
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            shapes.push_back(pattern);
    }
    FitViewToShapes(shapes);
}

void PatternEditor::FitViewToSelection()
{
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    std::vector<Shape2D*> shapes;
    for (const SelectedElement& entry : selection) {
        Element* alive = entry.GetElement();
        if (alive == nullptr)
            continue;
        // Selected elements that are not shapes are passed over, and a shape is taken once however
        // often it is listed. If none remains, the view does not move.
        if (auto* shape = dynamic_cast<Shape2D*>(alive);
            shape != nullptr && std::find(shapes.begin(), shapes.end(), shape) == shapes.end())
            shapes.push_back(shape);
    }
    FitViewToShapes(shapes);
}

void PatternEditor::DrawWithPainter(QPainter* painter, int width, int height)
{
    // The width is a divisor below, so zero has to be turned away here.
    if (painter == nullptr || camera == nullptr || width <= 0)
        return;
    // The viewport alone changes; the zoom (half-width) stays.
    const float halfWidth = camera->halfWidth;
    camera->SetViewport(0, 0, width, height);
    camera->projectionMode = 1;
    camera->halfWidth = halfWidth;
    // Keeps one scale in both directions: a half-width of 500 in an 800 by 400 window gives a
    // half-height of 250.
    camera->halfHeight = static_cast<float>(height) * camera->halfWidth / static_cast<float>(width);
    camera->ApplyProjection(true);
    // The negative height turns the painter's y axis upwards, to match the world coordinates, with
    // the origin in the middle of the window.
    painter->setWindow(static_cast<int>(-camera->halfWidth), static_cast<int>(camera->halfHeight),
                       static_cast<int>(2.f * camera->halfWidth), static_cast<int>(-2.f * camera->halfHeight));
    const Matrix4 view = camera->GetViewMatrix();
    // Only the view matrix's translation is passed on, so a turned or scaled view would not show
    // in the painting.
    painter->translate(view[12], view[13]);
    // A pen of width 0 is cosmetic in Qt: it stays one pixel wide at any zoom.
    QPen pen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    const bool outlineMode = editMode == EditMode::SeamModify || editMode == EditMode::EditTexture ||
                             editMode == EditMode::CreateTextureShape || editMode == EditMode::EditGrainLine;
    PatternList list;
    list.insert(list.end(), patterns.begin(), patterns.end());
    list.Paint(*painter, (m_DisplayFlags & 1) != 0, (m_DisplayFlags & 2) != 0, 1, outlineMode ? 2 : 0);
    // The list only borrows the editor's patterns, so it is emptied before its destructor runs.
    list.clear();
}

// A picked piece or internal shape gives the piece, but a picked graphic gives the graphic itself,
// hence the Shape2D return type. A picked shape that no listed piece holds gives null.
Shape2D* PatternEditor::GetPickedPattern() const
{
    if (m_PickedShape == nullptr)
        return nullptr;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (pattern == m_PickedShape)
            return pattern;
        if (std::find(pattern->InternalShapes.begin(), pattern->InternalShapes.end(), m_PickedShape) !=
            pattern->InternalShapes.end())
            return pattern;
        if (std::find(pattern->PrintTextures.begin(), pattern->PrintTextures.end(), m_PickedShape) !=
            pattern->PrintTextures.end())
            return m_PickedShape;
    }
    return nullptr;
}

// Converts the pick from a parameter on its line to one on the whole outline. -1 means no line was
// picked, and the searches below pass it on to HitTest as it is.
float PatternEditor::PickedOutlinePosition() const
{
    if (m_PickedShape == nullptr || m_PickedShape->m_PickedLine == nullptr)
        return -1.f;
    return m_PickedShape->m_PickedLine->ToOutlineParameter(m_PickedShape->m_PickedParameter);
}

SeamLinePair* PatternEditor::FindPickedSeamLinePair(const vec2& point) const
{
    if (m_PickedShape == nullptr)
        return nullptr;
    const float x = PickedOutlinePosition();
    const float radius = PixelTolerance(6.f);
    for (SeamLinePair* pair : seamLinePairs) {
        if (pair == nullptr)
            continue;
        for (const SeamLine* side : {&pair->first, &pair->second}) {
            // A side counts only if it lies on the picked shape, so a seam joining two pieces is
            // found through the piece that was picked. With overlapping seams, the first in the
            // list wins.
            if (side->shape == m_PickedShape && side->HitTest(point, x, radius) > 0)
                return pair;
        }
    }
    return nullptr;
}

ThickParametricLine* PatternEditor::FindPickedThickLine(const vec2& point) const
{
    if (m_PickedShape == nullptr)
        return nullptr;
    const float x = PickedOutlinePosition();
    const float radius = PixelTolerance(6.f);
    for (ThickParametricLine* line : m_PickedShape->m_ThickLineList) {
        if (line != nullptr && line->HitTest(point, x, radius) > 0)
            return line;
    }
    return nullptr;
}

// The seam is looked up first, and only that pair's stitches are tried. A point that misses the
// seam finds no stitch, even if it lies on one.
SeamLineStitchPair* PatternEditor::FindPickedSeamLineStitch(const vec2& point) const
{
    SeamLinePair* pair = FindPickedSeamLinePair(point);
    if (pair == nullptr)
        return nullptr;
    const float x = PickedOutlinePosition();
    const float radius = PixelTolerance(6.f);
    for (SeamLineStitchPair* stitch : pair->stitches) {
        if (stitch == nullptr)
            continue;
        for (const auto& line : stitch->lines) {
            if (line != nullptr && line->HitTest(point, x, radius) > 0)
                return stitch;
        }
    }
    return nullptr;
}

Element* PatternEditor::FindPipingOfStrip(const Pattern* strip) const
{
    return FindPipingByPattern(strip);
}

// Appends to lines without clearing it, so the caller decides what it starts with.
void PatternEditor::CollectPipingLines(std::vector<ParametricLine*>& lines) const
{
    for (const Piping* piping : pipings) {
        if (piping == nullptr)
            continue;
        for (ParametricLine* line : piping->lines)
            if (line != nullptr)
                lines.push_back(line);
    }
}

Piping* PatternEditor::FindPipingByPattern(const Pattern* pattern) const
{
    for (Piping* piping : pipings) {
        // Testing pattern for null keeps a piping that has no pipingPattern from matching a null
        // argument.
        if (piping != nullptr && pattern != nullptr && piping->pipingPattern == pattern)
            return piping;
    }
    return nullptr;
}

} // namespace Velira
