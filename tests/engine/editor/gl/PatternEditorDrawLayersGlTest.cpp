// The layers of the pattern window over and under the pieces, drawn by the editor into an offscreen
// framebuffer under Xvfb: each shows its pixels (or its labels) where it belongs while it is on and
// leaves them out while it is off. The pictures are kept in "screenshots" beside the test program.
#include "engine/avatar/Avatar.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/PipingToolSwitch.h"
#include "engine/view/View3DBase.h"
#include "support/FatalErrorBoxes.h"
#include "support/GlTestContext.h"
#include "support/ImageShots.h"

#include "../../pattern/PatternTestSupport.h"

// GLEW comes first; Qt's OpenGL headers only warn that they see it.
#include <QtGui/QImage>
#include <QtOpenGL/QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Velira;

namespace pattern_editor_draw_layers_gl_test {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Colours told apart by their pixels; the labels are recorded with the colour they are drawn in.
class Host : public IPatternHost
{
public:
    struct Text
    {
        vec2 at;
        QString text;
        vec3 colour;
    };
    vec4 GetAppearanceColor(const QString& name) const override
    {
        if (name == "PatternEditorColor")
            return {1, 1, 1, 1};
        if (name == "PatternNonSyncColor" || name == "PatternSyncColor")
            return {0, 0.8f, 0, 1};
        if (name == "PatternColor")
            return {1, 0, 0, 1};
        if (name == "GuideColor")
            return {0, 0, 1, 1};
        if (name == "InternalShapeColor")
            return {0, 0, 0, 1};
        if (name == "AddPointColor" || name == "CurveOutlineColor")
            return {1, 0, 1, 1};
        return DefaultAppearanceColor(name);
    }
    bool DrawText2D(const vec2& position, const QString& text) const override
    {
        float colour[4] = {0, 0, 0, 0};
        glGetFloatv(GL_CURRENT_COLOR, colour);
        texts.push_back({position, text, vec3{colour[0], colour[1], colour[2]}});
        return true;
    }
    bool DrawWideText2D(const vec2& position, const QString& text) const override { return DrawText2D(position, text); }
    const Text* Find(const QString& text) const
    {
        const auto at = std::find_if(texts.begin(), texts.end(), [&](const Text& t) { return t.text == text; });
        return at != texts.end() ? &*at : nullptr;
    }
    mutable std::vector<Text> texts;
    ScopedService<IPatternHost> slot{this};
};

// A main window whose 3D view has the given tool.
class Frame : public MainFrameBase
{
public:
    View3DBase* GetView3D() override { return &view; }
    View3DBase view;
    ScopedService<MainFrameBase> slot{this};
};

// A square-cornered piece from (left, 0), width wide and 100 high, meshed over its corners.
void BuildPanel(Pattern& panel, float left, float width)
{
    PatternTest::BuildStraightOutline(panel, {{left, 0}, {left + width, 0}, {left + width, 100}, {left, 100}}, true);
    panel.vertexCount = 4;
    panel.positions = {vec2(left, 0), vec2(left + width, 0), vec2(left + width, 100), vec2(left, 100)};
    panel.triangleCount = 2;
    panel.triangles = {0, 1, 2, 0, 2, 3};
    panel.positions3D = {left, 0, 0, left + width, 0, 0, left + width, 100, 0, left, 100, 0};
    panel.UpdateBounds();
}

// The avatar's stand-in: a flat quad in the colour the drawing sets.
class FlatQuad : public SceneObject
{
public:
    void DrawAlternate(int /*mode*/, bool /*pickNames*/) override
    {
        glBegin(GL_QUADS);
        glVertex2f(-30, 40);
        glVertex2f(20, 40);
        glVertex2f(20, 160);
        glVertex2f(-30, 160);
        glEnd();
    }
};

// Two pieces, (0, 0) to (100, 100) and (150, 0) to (240, 100), in a view of one pixel a millimetre
// whose lower left lies at world (-35, -70).
struct Scene
{
    Scene()
    {
        made = gl.MakeCurrent();
        fbo =
            std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, QOpenGLFramebufferObject::CombinedDepthStencil);
        fbo->bind();
        camera.halfWidth = kWidth / 2.f;
        camera.SetPosition(vec3{125.f, 50.f, 0.f});
        editor.camera = &camera;
        BuildPanel(left, 0, 100);
        BuildPanel(right, 150, 90);
        editor.patterns = {&left, &right};
    }
    ~Scene()
    {
        editor.patterns.clear();
        Library::DeselectAll();
        fbo->release();
    }
    QImage Render(const std::string& shot)
    {
        host.texts.clear();
        editor.InitializeView();
        editor.DrawScene(kWidth, kHeight);
        glFinish();
        const QImage image = fbo->toImage().convertToFormat(QImage::Format_RGB32);
        WidgetShots::SaveImage(image, QString::fromStdString(shot));
        return image;
    }
    VeliraTest::GlTestContext gl;
    std::string made;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    Host host;
    Camera camera{vec3{0, 0, 0}, vec3{0, 0, 0}, true, false};
    Pattern left, right;
    PatternEditor editor;
};

// The pixel rectangle of radius around the world point.
QRect Around(float x, float y, int radius)
{
    const int px = static_cast<int>(x + 35.f);
    const int py = kHeight - 1 - static_cast<int>(y + 70.f);
    return QRect(px - radius, py - radius, 2 * radius + 1, 2 * radius + 1);
}

bool Shows(const QImage& image, float x, float y, int radius, const QColor& colour, int tolerance = 12)
{
    return WidgetShots::PixelsNear(image, Around(x, y, radius), colour, tolerance) > 0;
}

// Pixels that differ between the two pictures inside the rectangle.
int Changed(const QImage& a, const QImage& b, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(a.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

void ExpectColour(const vec3& actual, const QColor& expected)
{
    EXPECT_NEAR(actual.x, expected.redF(), 0.01);
    EXPECT_NEAR(actual.y, expected.greenF(), 0.01);
    EXPECT_NEAR(actual.z, expected.blueF(), 0.01);
}

// Lines are drawn smooth and lighter than their colour, so hues are compared.
bool Orangish(const QColor& c)
{
    return c.red() > 230 && c.green() > 140 && c.green() < 225 && c.blue() < c.green() - 40;
}
bool ThinPipingBlue(const QColor& c)
{
    return c.blue() > 240 && c.red() < 230 && c.green() < 200;
}
bool WidePipingCyan(const QColor& c)
{
    return c.red() < 180 && c.green() > 220 && c.blue() > 220;
}
bool GuideBlue(const QColor& c)
{
    return c.blue() > 200 && c.red() < 200 && std::abs(c.red() - c.green()) < 30;
}

template <typename Test>
bool ShowsWhere(const QImage& image, float x, float y, int radius, Test test)
{
    const QRect area = Around(x, y, radius).intersected(image.rect());
    for (int py = area.top(); py <= area.bottom(); ++py) {
        for (int px = area.left(); px <= area.right(); ++px) {
            if (test(image.pixelColor(px, py)))
                return true;
        }
    }
    return false;
}

// The program's library always has its default fabric: new pieces start with it.
struct LibraryFabric
{
    LibraryFabric() { Library::CreateDefaultFabric(); }
    ~LibraryFabric() { Library::ReleaseDefaultFabric(); }
};

const QColor kSilhouette(187, 187, 187);
const QColor kLabelBlue(10, 22, 190);
const QColor kLabelRed(255, 0, 0);
const QColor kPurple(120, 0, 184);
const QColor kBand(13, 13, 13);

// The avatar is a grey silhouette behind the grid and the pieces; without an avatar there is none.
TEST(PatternEditorDrawLayersGl, TheAvatarIsAGreySilhouetteBehindThePieces)
{
    for (const bool avatar : {true, false}) {
        SCOPED_TRACE(avatar);
        Scene s;
        ASSERT_EQ(s.made, "");
        FlatQuad quad;
        Transformer3D node;
        node.AddSceneObject(&quad);
        Transformer3D* previous = Library::GetAvatar().GetAvatarNode();
        if (avatar)
            Library::GetAvatar().SetAvatarNode(&node);
        const QImage image = s.Render(avatar ? "layers-avatar" : "layers-no-avatar");
        Library::GetAvatar().SetAvatarNode(previous);
        node.RemoveSceneObject(&quad);

        EXPECT_EQ(Shows(image, -20, 130, 1, kSilhouette, 2), avatar);
        // The piece's fill lies over the silhouette.
        EXPECT_FALSE(Shows(image, 10, 50, 1, kSilhouette, 2));
    }
}

// The rubber band is a dark stippled rectangle, in the selecting modes only and only while a box is
// being dragged.
TEST(PatternEditorDrawLayersGl, TheRubberBandShowsWhileABoxIsDragged)
{
    struct Case
    {
        const char* shot;
        int mode;
        bool active;
        bool shown;
    };
    const Case cases[] = {{"layers-band", EditMode::PatternEdit, true, true},
                          {"layers-band-inactive", EditMode::PatternEdit, false, false},
                          {"layers-band-drawing-mode", EditMode::CreatePattern, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Scene s;
        ASSERT_EQ(s.made, "");
        s.editor.SetEditMode(c.mode);
        s.editor.m_RubberBandActive = c.active;
        s.editor.m_RubberBandStart = vec2{20.f, 120.f};
        s.editor.m_RubberBandEnd = vec2{200.f, 150.f};
        const QImage image = s.Render(c.shot);
        const QRect topEdge = Around(110, 150, 1).united(Around(90, 150, 1));
        EXPECT_EQ(WidgetShots::PixelsNear(image, topEdge, kBand, 20) > 0, c.shown);
        EXPECT_EQ(Shows(image, 20, 135, 1, kBand, 20), c.shown);
        EXPECT_FALSE(Shows(image, 110, 135, 3, kBand, 20));
    }
}

// While sides are being sewn the pairs are drawn and the cursor shows "difference (first / second)"
// in the display unit: blue while the sides differ by less than an inch, red otherwise; a difference
// below the last decimal shown is no difference.
TEST(PatternEditorDrawLayersGl, SegmentSewingShowsThePairsAndTheirLengths)
{
    struct Case
    {
        const char* shot;
        std::uint32_t unit;
        float leftWidth, rightWidth;
        const char* label;
        QColor colour;
    };
    const Case cases[] = {{"layers-sewing-mm", 4, 100, 90, "10.00 (100.00 / 90.00)", kLabelBlue},
                          {"layers-sewing-inch", 2, 254, 200, "2.13 (10.00 / 7.87)", kLabelRed},
                          {"layers-sewing-cm", 3, 120, 100, "2.00 (12.00 / 10.00)", kLabelBlue},
                          {"layers-sewing-30mm", 4, 130, 100, "30.00 (130.00 / 100.00)", kLabelRed},
                          // Sides that differ in their last bits read as of one length, with no sign.
                          {"layers-sewing-alike", 4, 100, 100.001f, "0.00 (100.00 / 100.00)", kLabelBlue}};
    const std::uint32_t unit = Library::GetState().lengthUnit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Scene s;
        ASSERT_EQ(s.made, "");
        Pattern one, other;
        BuildPanel(one, 0, c.leftWidth);
        BuildPanel(other, 150, c.rightWidth);
        s.editor.patterns = {&one, &other};
        s.editor.SetEditMode(EditMode::SegmentSewing);
        const QImage before = s.Render(std::string(c.shot) + "-none");
        EXPECT_TRUE(s.host.texts.empty());

        SeamLine a, b;
        a.Set(&one, vec3(0, 0, 1), one.m_LineList[0], one.m_LineList[0], 0.f, 1.f, true);
        b.Set(&other, vec3(0, 0, 1), other.m_LineList[0], other.m_LineList[0], 1.f, 0.f, false);
        SeamLinePair pending(a, b, 0);
        s.editor.pendingSeamLinePairs.push_back(&pending);
        s.editor.m_CurrentPoint = {50, 50};
        Library::GetState().lengthUnit = c.unit;
        const QImage image = s.Render(c.shot);
        Library::GetState().lengthUnit = unit;
        s.editor.pendingSeamLinePairs.clear();

        const Host::Text* label = s.host.Find(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        ExpectColour(label->colour, c.colour);
        EXPECT_NEAR(label->at.x, 70.f, 0.01f);
        EXPECT_NEAR(label->at.y, 5.f, 0.01f);
        // The pair runs along the two sewn sides.
        EXPECT_GT(Changed(before, image, Around(50, 0, 2)), 0);
        EXPECT_EQ(Changed(before, image, Around(50, 100, 3)), 0);
    }
}

// In free sewing the shape the line being sewn lies on is drawn in orange.
TEST(PatternEditorDrawLayersGl, FreeSewingMarksTheShapeBeingSewn)
{
    for (const bool sewing : {true, false}) {
        SCOPED_TRACE(sewing);
        Scene s;
        ASSERT_EQ(s.made, "");
        s.editor.SetEditMode(EditMode::FreeSewing);
        if (sewing) {
            SeamLine a, b;
            a.Set(&s.left, vec3(0, 0, 1), s.left.m_LineList[0], s.left.m_LineList[0], 0.f, 0.5f, true);
            s.editor.m_SewingPairs.push_back(new SeamLinePair(a, b, 0));
            s.editor.m_SewingClicks = {{0, 0}};
        }
        const QImage image = s.Render(sewing ? "layers-free-sewing" : "layers-free-sewing-none");
        EXPECT_EQ(ShowsWhere(image, 0, 50, 2, Orangish), sewing);
        EXPECT_EQ(ShowsWhere(image, 50, 100, 2, Orangish), sewing);
        EXPECT_FALSE(ShowsWhere(image, 150, 50, 2, Orangish));
    }
}

// While a further line of a seam is open, a marker shows where it would match the length of the
// other side: the first sides' length on from the second sides already laid.
TEST(PatternEditorDrawLayersGl, FreeSewingMarksWhereTheSidesWouldMatch)
{
    Scene s;
    ASSERT_EQ(s.made, "");
    Pattern wide;
    BuildPanel(wide, 120, 130);
    s.editor.patterns = {&s.left, &wide};
    s.editor.SetEditMode(EditMode::FreeSewing);
    SeamLine a, b;
    a.Set(&s.left, vec3(0, 0, 1), s.left.m_LineList[0], s.left.m_LineList[0], 0.f, 1.f, true);
    b.Set(&wide, vec3(0, 0, 1), wide.m_LineList[0], wide.m_LineList[0], 0.f, 1.f, true);
    s.editor.m_SewingPairs.push_back(new SeamLinePair(a, b, 0));
    s.editor.m_FinishedLineCount = 1;
    s.editor.m_SewingClicks = {{120, 0}, {250, 0}};
    const QImage closed = s.Render("layers-free-sewing-stretch-closed");
    s.editor.m_SewingClicks.pop_back();
    const QImage open = s.Render("layers-free-sewing-stretch-open");
    // 100 mm along the second side from its start at (120, 0).
    EXPECT_GT(Changed(closed, open, Around(220, 0, 3)), 0);
    EXPECT_EQ(Changed(closed, open, QRect(0, 0, kWidth, kHeight)), Changed(closed, open, Around(220, 0, 3)));
}

// With the length display on, the last drawn segment of a new outline shows its length at its
// middle.
TEST(PatternEditorDrawLayersGl, TheLastDrawnSegmentShowsItsLength)
{
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        Scene s;
        ASSERT_EQ(s.made, "");
        s.editor.SetEditMode(EditMode::CreatePattern);
        s.editor.m_ShowInputLength = shown;
        s.editor.m_InputPoints = {{0, 120}, {40, 120}, {40, 150}};
        s.editor.m_InputPointKinds = {0, 0, 0};
        s.editor.m_CurrentPoint = {80, 150};
        s.Render(shown ? "layers-input-length" : "layers-input-length-off");
        const Host::Text* label = s.host.Find(QStringLiteral("30.00"));
        EXPECT_EQ(label != nullptr, shown);
        if (label != nullptr) {
            EXPECT_NEAR(label->at.x, 40.f, 0.01f);
            EXPECT_NEAR(label->at.y, 135.f, 0.01f);
        }
    }
}

// Adding points shows where the line under the cursor would be split, ringed, with the lengths of
// the two pieces; adding curve points does the same unless a control point is highlighted.
TEST(PatternEditorDrawLayersGl, TheSplitPlaceShowsWhilePointsAreAdded)
{
    struct Case
    {
        const char* shot;
        int mode;
        bool hovering;
        bool shown;
    };
    const Case cases[] = {{"layers-split-point-add", EditMode::PointAdd, true, true},
                          {"layers-split-curve-point", EditMode::EditCurvePoint, true, true},
                          {"layers-split-nothing-hovered", EditMode::PointAdd, false, false},
                          {"layers-split-pattern-edit", EditMode::PatternEdit, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Scene s;
        ASSERT_EQ(s.made, "");
        s.editor.SetEditMode(c.mode);
        if (c.hovering) {
            s.editor.m_HoverShape = &s.left;
            s.left.m_PickedLine = s.left.m_LineList[0];
            s.left.m_PickedPosition = vec2(30, 0);
            s.left.m_PickedParameter = 0.3f;
        }
        const QImage image = s.Render(c.shot);
        EXPECT_EQ(ShowsWhere(image, 30, 0, 4,
                             [](const QColor& p) { return p.red() > 200 && p.blue() > 200 && p.green() < 120; }),
                  c.shown);
        EXPECT_EQ(s.host.Find(QStringLiteral("30.00")) != nullptr, c.shown);
        EXPECT_EQ(s.host.Find(QStringLiteral("70.00")) != nullptr, c.shown);
        s.left.m_PickedLine = nullptr;
    }
}

// The mesh point picked on a selected piece is a blue point while its display flag is on.
TEST(PatternEditorDrawLayersGl, ThePickedMeshPointFollowsItsDisplayFlag)
{
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        Scene s;
        ASSERT_EQ(s.made, "");
        s.editor.SetEditMode(EditMode::CreatePattern);
        s.editor.m_DisplayFlags = flag ? (s.editor.m_DisplayFlags | 0x10u) : (s.editor.m_DisplayFlags & ~0x10u);
        s.left.SelectSelfOnly();
        s.left.PickedPoint = {0, 0.5f, 0.25f};
        const QImage image = s.Render(flag ? "layers-picked-mesh-point" : "layers-picked-mesh-point-off");
        EXPECT_EQ(ShowsWhere(image, 75, 25, 2, GuideBlue), flag);
    }
}

// Tracing shows the editor's placeholder lines; other modes leave them out.
TEST(PatternEditorDrawLayersGl, PlaceholderLinesShowWhileTracing)
{
    for (const int mode : {int(EditMode::TraceShape), int(EditMode::PatternEdit)}) {
        SCOPED_TRACE(mode);
        Scene s;
        ASSERT_EQ(s.made, "");
        s.editor.SetEditMode(mode);
        const QImage before = s.Render("layers-placeholders-none-" + std::to_string(mode));
        Shape2D baseLine;
        PatternTest::BuildStraightOutline(baseLine, {{-20, 130}, {260, 130}}, false);
        s.editor.dummyShapes = {&baseLine};
        const QImage image = s.Render("layers-placeholders-" + std::to_string(mode));
        s.editor.dummyShapes.clear();
        EXPECT_EQ(Changed(before, image, Around(200, 130, 2)) > 0, mode == EditMode::TraceShape);
    }
}

// While a seam line is being changed its length is compared with the other side of the selected
// pair, and while an end is dragged a marker shows where that end would make both sides equal.
TEST(PatternEditorDrawLayersGl, ChangingASeamShowsItsLengthAndTheEqualLengthPlace)
{
    Scene s;
    ASSERT_EQ(s.made, "");
    s.editor.SetEditMode(EditMode::SeamModify);
    SeamLine a, b;
    a.Set(&s.left, vec3(0, 0, 1), s.left.m_LineList[0], s.left.m_LineList[0], 0.f, 1.f, true);
    b.Set(&s.right, vec3(0, 0, 1), s.right.m_LineList[0], s.right.m_LineList[0], 1.f, 0.f, false);
    SeamLinePair seam(a, b, 0);
    s.editor.seamLinePairs.push_back(&seam);
    seam.Select();
    seam.first.Select();
    s.editor.m_WorkSeamLine = std::make_unique<SeamLine>();
    s.editor.m_WorkSeamLine->Set(&s.left, vec3(0, 0, 1), s.left.m_LineList[0], s.left.m_LineList[0], 0.f, 0.8f, true);
    s.editor.m_CurrentPoint = {50, 50};
    s.editor.m_PickedShape = &s.left;
    s.editor.seamLinePairs.pickedPair = &seam;
    s.editor.seamLinePairs.pickedLine = &seam.first;
    CurrentInputState& input = CurrentInputState::Get();
    const CurrentInputState saved = input;
    input.buttons = CurrentInputState::LeftButton;
    input.modifiers = 0;

    s.editor.seamLinePairs.pickCode = 3; // the whole line: no marker
    const QImage whole = s.Render("layers-seam-modify-line");
    const Host::Text* label = s.host.Find(QStringLiteral("-10.00 (80.00 / 90.00)"));
    ASSERT_NE(label, nullptr);
    ExpectColour(label->colour, kLabelBlue);
    s.editor.seamLinePairs.pickCode = 2; // the end: 90 mm from the start
    const QImage end = s.Render("layers-seam-modify-end");
    input = saved;
    s.editor.seamLinePairs.pickedPair = nullptr;
    s.editor.seamLinePairs.pickedLine = nullptr;
    s.editor.seamLinePairs.clear();
    s.editor.m_PickedShape = nullptr;

    EXPECT_GT(Changed(whole, end, Around(90, 0, 3)), 0);
    EXPECT_EQ(Changed(whole, end, QRect(0, 0, kWidth, kHeight)), Changed(whole, end, Around(90, 0, 3)));

    // Without a dragged line, the pair under the cursor is labelled; without one, nothing is.
    s.editor.m_WorkSeamLine.reset();
    s.editor.seamLinePairs.push_back(&seam);
    Library::DeselectAll();
    s.Render("layers-seam-modify-none");
    EXPECT_TRUE(s.host.texts.empty());
    seam.Highlight();
    s.Render("layers-seam-modify-hover");
    EXPECT_NE(s.host.Find(QStringLiteral("10.00 (100.00 / 90.00)")), nullptr);
    seam.Unhighlight();
    s.editor.seamLinePairs.clear();
}

// The preview of offset lines is drawn in the frame of its piece; lists of different lengths are an
// internal error and draw nothing.
TEST(PatternEditorDrawLayersGl, OffsetPreviewsFollowTheirPieces)
{
    Scene s;
    ASSERT_EQ(s.made, "");
    s.editor.SetEditMode(EditMode::PatternEdit);
    s.right.m_Matrix[6] = 20.f; // the right piece stands 20 mm further right
    const QImage before = s.Render("layers-offset-none");
    Shape2D offset;
    PatternTest::BuildStraightOutline(offset, {{160, 130}, {200, 130}}, false);
    s.editor.m_OffsetPreviewShapes = {{&offset}};
    s.editor.m_OffsetPreviewPatterns = {&s.right};
    const QImage image = s.Render("layers-offset");
    EXPECT_GT(Changed(before, image, Around(200, 130, 2)), 0);
    EXPECT_EQ(Changed(before, image, Around(165, 130, 2)), 0);

    VeliraTest::ExpectFatalErrorBoxes fatal;
    s.editor.m_OffsetPreviewPatterns.clear();
    const QImage refused = s.Render("layers-offset-refused");
    EXPECT_EQ(fatal.Count(), 1);
    EXPECT_EQ(Changed(before, refused, QRect(0, 0, kWidth, kHeight)), 0);
    s.editor.m_OffsetPreviewShapes.clear();
    s.right.m_Matrix[6] = 0.f;
}

// The stitch tools' work line shows in the modes that make it (the segment tool only with its
// preview flag) and nowhere else.
TEST(PatternEditorDrawLayersGl, TheWorkStitchShowsInTheStitchModes)
{
    struct Case
    {
        const char* shot;
        int mode;
        bool preview;
        bool shown;
    };
    const Case cases[] = {{"layers-stitch-free", EditMode::FreeStitching, false, true},
                          {"layers-stitch-hem", EditMode::FreeHem, false, true},
                          {"layers-stitch-segment-preview", EditMode::SegmentStitching, true, true},
                          {"layers-stitch-segment", EditMode::SegmentStitching, false, false},
                          {"layers-stitch-pattern-edit", EditMode::PatternEdit, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Scene s;
        ASSERT_EQ(s.made, "");
        s.editor.SetEditMode(c.mode);
        const QImage before = s.Render(std::string(c.shot) + "-none");
        s.editor.m_WorkThickLine = std::make_unique<ThickParametricLine>();
        s.editor.m_WorkThickLine->Set(&s.left, s.left.m_LineList[2], s.left.m_LineList[2], 0.2f, 0.8f, true);
        s.editor.m_ShowThickLinePreview = c.preview;
        const QImage image = s.Render(c.shot);
        EXPECT_EQ(Changed(before, image, Around(50, 100, 4)) > 0, c.shown);
        EXPECT_EQ(Changed(before, image, Around(50, 0, 4)), 0);
    }
}

// Lengths, names and texts: every line's length with the length display on, the selected lines'
// summed length at the cursor, the pieces' names with the name display on and the texts on the
// pieces, in blue where they lie, with the annotation display on; none of them while off.
TEST(PatternEditorDrawLayersGl, LengthNameAndAnnotationLabelsFollowTheirSwitches)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        Scene s;
        ASSERT_EQ(s.made, "");
        s.left.name = QStringLiteral("Front");
        s.left.AddMemo(QStringLiteral("Cut 2"), s.left.GetInverseGlobalMatrix().TransformPoint({20, 30}));
        s.editor.m_ShowLineLength = on;
        s.editor.m_ShowPatternName = on;
        s.editor.m_ShowAnnotation = on;
        s.editor.SetEditMode(EditMode::CreatePattern);
        s.Render(on ? "layers-lengths-names" : "layers-lengths-names-off");
        EXPECT_EQ(s.host.Find(QStringLiteral("100.00")) != nullptr, on);
        EXPECT_EQ(s.host.Find(QStringLiteral("90.00")) != nullptr, on);
        EXPECT_EQ(s.host.Find(QStringLiteral("Front")) != nullptr, on);
        const Host::Text* annotation = s.host.Find(QStringLiteral("Cut 2"));
        EXPECT_EQ(annotation != nullptr, on);
        if (annotation != nullptr) {
            ExpectColour(annotation->colour, QColor::fromRgbF(0.1f, 0.1f, 1.f));
            EXPECT_NEAR(annotation->at.x, 20.f, 0.01f);
            EXPECT_NEAR(annotation->at.y, 30.f, 0.01f);
        }

        s.editor.SetEditMode(EditMode::PatternEdit);
        s.editor.m_ShowLineLength = false;
        s.editor.m_ShowPatternName = false;
        // The left panel's bottom line (100 mm) and its right side (100 mm) selected: 200 beside them,
        // 20 mm right of the middle of their right side and 45 mm below it, wherever the cursor is.
        Library::DeselectAll();
        if (on) {
            s.left.m_LineList[0]->Select();
            s.left.m_LineList[1]->Select();
        }
        s.editor.m_CurrentPoint = {100, 120};
        s.Render(on ? "layers-edited-length" : "layers-edited-length-off");
        const Host::Text* label = s.host.Find(QStringLiteral("200.00"));
        EXPECT_EQ(label != nullptr, on);
        if (label != nullptr) {
            ExpectColour(label->colour, kLabelBlue);
            EXPECT_NEAR(label->at.x, 120.f, 0.01f);
            EXPECT_NEAR(label->at.y, 5.f, 0.01f);
        }
    }
}

// A dragged point shows a stippled guide line from where it was and its distance in purple at the
// middle; without a drag there is neither.
TEST(PatternEditorDrawLayersGl, ADraggedPointShowsHowFarItMoved)
{
    for (const bool dragging : {true, false}) {
        SCOPED_TRACE(dragging);
        LibraryFabric fabric;
        Scene s;
        ASSERT_EQ(s.made, "");
        s.editor.SetEditMode(EditMode::PatternEdit);
        s.left.m_PointList[2]->Select();
        if (dragging) {
            s.editor.m_PickedShape = &s.left;
            s.editor.CreateDragPreview();
            ASSERT_EQ(s.editor.m_PickedPreviewIndex, 0);
            s.editor.TransformPreviews(0, false, vec2(30, 40));
            ASSERT_TRUE(s.editor.IsDraggingPoints());
        }
        const QImage image = s.Render(dragging ? "layers-drag-distance" : "layers-drag-distance-none");
        const Host::Text* label = s.host.Find(QStringLiteral("50.00"));
        EXPECT_EQ(label != nullptr, dragging);
        if (label != nullptr) {
            ExpectColour(label->colour, kPurple);
            EXPECT_NEAR(label->at.x, 115.f, 0.01f);
            EXPECT_NEAR(label->at.y, 120.f, 0.01f);
        }
        EXPECT_EQ(ShowsWhere(image, 115, 120, 2, GuideBlue), dragging);
        s.editor.ClearPreviews();
        s.editor.m_PickedShape = nullptr;
    }
}

// A 3D tool that the 2D drawing takes for a piping tool, as it takes the piping tools of the 3D
// window (engine/tools, above the editor).
struct PipingTool : AvatarWindowAction, PipingToolSwitch
{};

// The pipings' paths show while the 3D view's piping tool is on: thin blue, under a wide cyan band
// when selected.
TEST(PatternEditorDrawLayersGl, PipingsShowWithThePipingTool)
{
    struct Case
    {
        const char* shot;
        bool pipingTool;
        bool selected;
    };
    const Case cases[] = {{"layers-piping", true, false},
                          {"layers-piping-selected", true, true},
                          {"layers-piping-other-tool", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Scene s;
        ASSERT_EQ(s.made, "");
        Frame frame;
        if (c.pipingTool)
            frame.view.currentTool = std::make_unique<PipingTool>();
        auto* piping = new Piping;
        auto* line = new ParametricLine;
        line->Set(&s.left, s.left.m_LineList[2], s.left.m_LineList[2], 0.f, 1.f, true);
        piping->lines.push_back(line);
        if (c.selected)
            piping->Select();
        s.editor.pipings.push_back(piping);
        const QImage image = s.Render(c.shot);
        EXPECT_EQ(ShowsWhere(image, 50, 100, 1, ThinPipingBlue), c.pipingTool && !c.selected);
        EXPECT_EQ(ShowsWhere(image, 50, 100, 1, WidePipingCyan), c.selected);
        EXPECT_FALSE(ShowsWhere(image, 50, 0, 1, ThinPipingBlue));
    }
}

// The transform box follows the selection in every frame. After a press, the first frame in which
// the box moved by more than two pixels puts both pivots back in its centre; smaller changes, later
// frames and moves by the arrow keys keep a pivot the user placed.
TEST(PatternEditorDrawLayersGl, TheTransformBoxCentresItsPivotOnceAfterAPress)
{
    LibraryFabric fabric;
    Scene s;
    ASSERT_EQ(s.made, "");
    s.editor.SetEditMode(EditMode::TransformShape);
    s.left.SelectSelfOnly();
    const auto shift = [&s](float dx) {
        s.left.Translate2D(vec2(dx, 0.f), false);
        s.left.UpdateBounds();
    };
    const auto placePivot = [&s](const vec2& at) {
        s.editor.m_TransformBox.m_Pivot = at;
        s.editor.m_ScaleAnchor = at;
        s.editor.m_TransformBox.m_PivotMoved = true;
    };
    const auto pivotArmShown = [](const QImage& image, const vec2& pivot) {
        // The dark ring of the pivot's mark.
        return ShowsWhere(image, pivot.x, pivot.y, 3,
                          [](const QColor& c) { return c.red() + c.green() + c.blue() < 150; });
    };

    QImage image = s.Render("layers-box-first");
    EXPECT_EQ(s.editor.m_TransformBox.m_Min, vec2(0, 0));
    EXPECT_EQ(s.editor.m_TransformBox.m_Max, vec2(100, 100));
    EXPECT_EQ(s.editor.m_TransformBox.m_Pivot, vec2(50, 50));
    EXPECT_TRUE(pivotArmShown(image, vec2(50, 50)));

    placePivot(vec2(20, 30));
    shift(1.f);
    image = s.Render("layers-box-one-pixel");
    EXPECT_EQ(s.editor.m_TransformBox.m_Max, vec2(101, 100));
    EXPECT_EQ(s.editor.m_TransformBox.m_Pivot, vec2(20, 30));
    EXPECT_TRUE(s.editor.m_TransformBox.m_PivotMoved);
    EXPECT_TRUE(pivotArmShown(image, vec2(20, 30)));

    // Without a press in between even a large change keeps the pivot.
    shift(3.f);
    s.Render("layers-box-no-press");
    EXPECT_EQ(s.editor.m_TransformBox.m_Pivot, vec2(20, 30));

    vec2 world(20, 30);
    int navigation = 0;
    s.editor.BeginMouseInput(vec2(0, 0), world, navigation, false);
    shift(3.f);
    image = s.Render("layers-box-after-press");
    EXPECT_EQ(s.editor.m_TransformBox.m_Pivot, vec2(57, 50));
    EXPECT_EQ(s.editor.m_ScaleAnchor, vec2(57, 50));
    EXPECT_FALSE(s.editor.m_TransformBox.m_PivotMoved);
    EXPECT_TRUE(pivotArmShown(image, vec2(57, 50)));
    EXPECT_FALSE(pivotArmShown(image, vec2(20, 30)));

    // An arrow key after the press: the box moves, the pivot stays.
    placePivot(vec2(20, 30));
    s.editor.BeginMouseInput(vec2(0, 0), world, navigation, false);
    EXPECT_TRUE(s.editor.KeyPress(Qt::Key_Right, false));
    s.editor.ResetInteraction();
    shift(3.f);
    s.Render("layers-box-after-arrow");
    EXPECT_EQ(s.editor.m_TransformBox.m_Pivot, vec2(20, 30));

    // A box nobody may transform (nothing selected) is neither fitted nor drawn.
    Library::DeselectAll();
    placePivot(vec2(20, 30));
    s.editor.BeginMouseInput(vec2(0, 0), world, navigation, false);
    image = s.Render("layers-box-none");
    EXPECT_EQ(s.editor.m_TransformBox.m_Pivot, vec2(20, 30));
    EXPECT_FALSE(pivotArmShown(image, vec2(20, 30)));
}

// The cloth-window tool's marked vertex is a red point of 10 pixels on the piece's mesh vertex; a
// piece without a mark, a mark beyond the mesh and a piping strip show none.
TEST(PatternEditorDrawLayersGl, TheMarkedVertexIsARedPoint)
{
    const struct
    {
        bool marked;
        qint32 vertex;
        bool strip;
        bool shown;
    } cases[] = {{true, 4, false, true}, {false, 4, false, false}, {true, 9, false, false}, {true, 4, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.marked << " " << c.vertex << " " << c.strip);
        Scene s;
        ASSERT_EQ(s.made, "");
        s.editor.SetEditMode(EditMode::PatternEdit);
        // An inner vertex at (50, 50), away from the outline, on the left piece or on a piping strip
        // in its place.
        PipingPattern strip;
        BuildPanel(strip, 0, 100);
        Pattern& target = c.strip ? strip : s.left;
        if (c.strip)
            s.editor.patterns = {&strip, &s.right};
        target.vertexCount = 5;
        target.positions.push_back(vec2(50, 50));
        target.m_HasMarkedVertex = c.marked;
        target.m_MarkedVertex = c.vertex;
        s.Render("layers-marked-vertex-under");
        s.editor.DrawMarkedVertices();
        glFinish();
        const QImage image = s.fbo->toImage().convertToFormat(QImage::Format_RGB32);
        if (c.shown)
            WidgetShots::SaveImage(image, QStringLiteral("layers-marked-vertex"));
        const auto red = [](const QColor& p) { return p.red() > 240 && p.green() < 20 && p.blue() < 20; };
        EXPECT_EQ(ShowsWhere(image, 50, 50, 3, red), c.shown);
        // A point of 10 pixels reaches 4 pixels out and not 7.
        EXPECT_EQ(ShowsWhere(image, 54, 50, 0, red), c.shown);
        EXPECT_FALSE(ShowsWhere(image, 57, 50, 0, red));
    }
}

} // namespace pattern_editor_draw_layers_gl_test
