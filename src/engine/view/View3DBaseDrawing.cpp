/*
 * Paints one frame of the 3D window and the flat information on top of it. DrawBackground is the
 * entry: it prepares the cloth's map, sets up the GL state, lets the tool or the plain scene path
 * draw, and then adds the sketch overlay and the text and legend overlay. The overlay works in
 * window coordinates with depth testing off, so it covers the scene. The methods that change GL
 * attributes or matrices push them first and pop them at the end, so each early return has to come
 * before the push.
 */
#include "engine/view/View3DBase.h"

#include "engine/view/AvatarWindowAction.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/core/VLProgressManager.h"
#include "engine/library/Library.h"
#include "engine/render/RenderOptions.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/gl/Text.h"

#include <GL/glew.h>

namespace Velira {

namespace View3DBaseDrawingDetail {

// The legend bar: green at the bottom, yellow a third of the way up, red at the top.
constexpr float kLegendHeight = 200.f;
// Yellow to red takes the remaining 133.33 units, so the middle label at height 100 stands a
// quarter of the way into it, at (1, 0.75, 0), and not at pure yellow.
constexpr float kLegendYellow = 66.666664f;

// A font that reports an error draws nothing. The UTF-8 bytes are a temporary that lives until the
// Draw2D call returns.
void DrawText(float x, float y, const QString& text)
{
    const Text& font = Text::Get(Text::Size::Point10);
    if (font.HasError() != 0)
        return;
    font.Draw2D(vec2(x, y), text.toUtf8().constData());
}

// Each colour stays current for the vertices after it, and GL blends between the corners, which
// makes the gradient.
void DrawColourBar()
{
    glBegin(GL_QUADS);
    glColor3f(0.f, 1.f, 0.f);
    glVertex2f(0.f, 0.f);
    glVertex2f(30.f, 0.f);
    glColor3f(1.f, 1.f, 0.f);
    glVertex2f(30.f, kLegendYellow);
    glVertex2f(0.f, kLegendYellow);
    // The yellow edge is given twice because separate quads share no vertices.
    glVertex2f(0.f, kLegendYellow);
    glVertex2f(30.f, kLegendYellow);
    glColor3f(1.f, 0.f, 0.f);
    glVertex2f(30.f, kLegendHeight);
    glVertex2f(0.f, kLegendHeight);
    glEnd();
}

// Filled in the current colour, which the caller sets beforehand.
void DrawQuad(float x0, float y0, float x1, float y1)
{
    glBegin(GL_QUADS);
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
    glEnd();
}

// Coordinates are relative to the lower left corner of the colour bar; the caller moves the origin
// there. Kinds 0 and 1 share the bar, and any other kind gets the two fit entries.
void DrawMapLegend(const ClothController& cloth, int kind)
{
    using namespace View3DBaseDrawingDetail;
    if (kind == 0 || kind == 1) {
        DrawColourBar();
        // The bar leaves red as the current colour, so the text needs its own.
        glColor3f(0.f, 0.f, 0.f);
        const std::array<QString, 3> labels = View3DBase::MapLegendLabels(kind);
        DrawText(40.f, 200.f, labels[0]);
        DrawText(40.f, 100.f, labels[1]);
        DrawText(40.f, 0.f, labels[2]);
        return;
    }
    // Fit: list 0 holds the tight regions, list 1 those that cannot be worn.
    glColor3f(1.f, 0.89411765f, 0.f);
    DrawQuad(-40.f, 120.f, 0.f, 160.f);
    glColor3f(0.99607843f, 0.06666667f, 0.f);
    DrawQuad(-40.f, 180.f, 0.f, 220.f);
    glColor3f(0.f, 0.f, 0.f);
    const auto percent = [](float fraction) {
        // One decimal is kept: a fraction of 0.1234 reads 12.3%.
        return QStringLiteral("%1%").arg(static_cast<double>(fraction) * 100.0, 0, 'f', 1);
    };
    DrawText(-70.f, 150.f, QStringLiteral("Tight"));
    DrawText(5.f, 150.f, percent(cloth.overloadedAreaFraction[0]) + QStringLiteral(" Area Coverage"));
    DrawText(5.f, 135.f, QStringLiteral("%1").arg(cloth.mapRegions[0].size()) + QStringLiteral(" Spots"));
    DrawText(-100.f, 210.f, QStringLiteral("Can't Wear"));
    DrawText(5.f, 210.f, percent(cloth.overloadedAreaFraction[1]) + QStringLiteral(" Area Coverage"));
    DrawText(5.f, 195.f, QStringLiteral("%1").arg(cloth.mapRegions[1].size()) + QStringLiteral(" Spots"));
}

} // namespace View3DBaseDrawingDetail

void View3DBase::DrawBackground(double width, double height)
{
    // A refused frame returns before any GL call and leaves frameDrawn and framesDrawn as they
    // were; the refusal is noted in paintRefused and the tick is woken.
    if (!View3DDrawingEnabled) {
        paintRefused = true;
        WakeTick();
        return;
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The frame is drawn with the graphic options of now: the preferences change them while the
    // program runs.
    RenderOptions::Get().FollowGraphicOptions(GraphicOptions::Get());
    // In the stress and strain maps only the map shows the cloth, and the map needs the solver: a
    // cloth built again since the map was chosen (a piece drawn or undone, a garment opened) is set
    // up and measured before it is drawn, or the whole garment would vanish from the window.
    if (ClothController* cloth = Library::GetClothController())
        cloth->PrepareMap();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    SetupGLState();
    if (currentTool && drawingPicture) {
        // What every tool draws of the scene, without what this one adds.
        currentTool->AvatarWindowAction::DrawScene(*this, w, h);
    } else if (currentTool) {
        currentTool->DrawScene(*this, w, h);
        currentTool->DrawOverlay();
    } else {
        DrawSceneWithoutTool(w, h);
    }
    // The sketches come before the text overlay, so statistics and legend stay readable on top of
    // them.
    if (Library::GetState().applicationMode == 2)
        DrawSketchOverlay(viewportWidth, viewportHeight);
    DrawOverlay();
    FinishFrame();
    glPopAttrib();
    // Reached only after a whole frame, so a refused paint is not counted.
    frameDrawn = true;
    ++framesDrawn;
}

void View3DBase::DrawSceneWithoutTool(int width, int height)
{
    if (renderer)
        Render();
    else
        RenderScene(width, height, drawOption);
}

// The labels run from the top of the bar to the bottom, the order in which DrawMapLegend places
// them. For strain limits of 1.0 and 1.2 they are 120.0%, 110.0% and 100.0%.
std::array<QString, 3> View3DBase::MapLegendLabels(int kind)
{
    const StressMapSettings& settings = StressMapSettings::Current();
    if (kind == 1) {
        const double top = settings.strainMaximum * 100.0;
        const double bottom = settings.strainMinimum * 100.0;
        const auto label = [](double value) { return QStringLiteral("%1%").arg(value, 0, 'f', 1); };
        return {label(top), label((top + bottom) / 2.0), label(bottom)};
    }
    // Every kind other than 1 gets the stress limits, worded by the settings.
    const double top = settings.stressMaximum;
    const double bottom = settings.stressMinimum;
    return {settings.PressureLabel(top), settings.PressureLabel((top + bottom) / 2.0), settings.PressureLabel(bottom)};
}

void View3DBase::DrawOverlay()
{
    using namespace View3DBaseDrawingDetail;
    const Camera* camera = GetCurrentCamera();
    if (camera == nullptr)
        return;
    // Only enable bits and the current colour are saved, which covers what is changed directly
    // below; the projection has its own push and pop.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    camera->PushWindowProjection();
    glColor3f(0.f, 0.f, 0.f);

    const bool animation = Library::GetState().applicationMode == 0;
    ClothController* cloth = Library::GetClothController();
    // In application mode 0 both lines move up by 20, to 50 and 30, which frees height 10 for the
    // remaining time shown while recording. In other modes they sit at 30 and 10.
    if (showStatistics) {
        if (cloth != nullptr) {
            const QString count = QString::asprintf("Poly Count: %d tris, %d verts",
                                                    ClothController::CountPatternTriangles(cloth->patterns),
                                                    static_cast<int>(cloth->GetVertexCount()));
            DrawText(10.f, animation ? 50.f : 30.f, count);
        }
        DrawText(10.f, animation ? 30.f : 10.f, statisticsText);
    }
    if (animation && Library::GetMainTimeLine().recording)
        DrawText(10.f, 10.f, remainingTimeText);

    // The legend belongs to display modes 6 to 8 only and needs a cloth to read its figures from.
    if (cloth != nullptr && cloth->displayMode >= 6 && cloth->displayMode <= 8) {
        glPushMatrix();
        // In a viewport of 1000 by 800 the origin is (890, 560), so the bar ends at 760, 40 below
        // the top edge. The fit texts begin up to 100 to the left, at 790.
        glTranslatef(static_cast<float>(camera->viewportWidth) - 110.f,
                     static_cast<float>(camera->viewportHeight) - 240.f, 0.f);
        DrawMapLegend(*cloth, StressMapSettings::Current().mapKind);
        glPopMatrix();
    }

    Camera::PopWindowProjection();
    glPopAttrib();
}

// Draws a square grid in the plane y = 0, from -1500 to 1500 in steps of 100 along x and z.
void View3DBase::DrawGrid()
{
    constexpr float kHalf = 1500.f;
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glLineWidth(1.f);
    glColor4ub(gridGrey, gridGrey, gridGrey, gridAlpha);
    glBegin(GL_LINES);
    for (int i = 0; i <= 30; ++i) {
        // Index 15 gives 0, the centre line, which is drawn below in the axis colour; drawing it
        // here too would blend two lines in one place.
        if (i == 15)
            continue;
        const auto v = static_cast<float>(100 * i - 1500);
        glVertex3f(-kHalf, 0.f, v);
        glVertex3f(kHalf, 0.f, v);
    }
    for (int i = 0; i <= 30; ++i) {
        if (i == 15)
            continue;
        const auto v = static_cast<float>(100 * i - 1500);
        glVertex3f(v, 0.f, -kHalf);
        glVertex3f(v, 0.f, kHalf);
    }
    glEnd();
    glColor4ub(axisGrey, axisGrey, axisGrey, axisAlpha);
    glBegin(GL_LINES);
    glVertex3f(-kHalf, 0.f, 0.f);
    glVertex3f(kHalf, 0.f, 0.f);
    glVertex3f(0.f, 0.f, -kHalf);
    glVertex3f(0.f, 0.f, kHalf);
    glEnd();
    glPopMatrix();
    glPopAttrib();
}

} // namespace Velira
