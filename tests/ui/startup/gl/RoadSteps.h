#pragma once

// The steps the road suites share: where a piece lies in the 2D and 3D windows, a tool chosen and
// the windows clicked and dragged as a hand does, the main window's picture, and whether the 2D and
// 3D windows still draw each piece the garment has.
#include "ProgramRoad.h"
#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/ArticulatedBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/view/View3DBase.h"
#include "ui/views/AnimationEditor.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/QtView3D.h"
#include "ui/views/TimeLineCell.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPolygonF>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace program_road {

using namespace Velira;

// Pictures and files kept for a person to look at after the run: in the build folder, beside the
// test program (VELIRA_ROAD_SHOTS names another folder), where they go with the build instead of
// piling up in the machine's temporary folder run after run.
inline QString ShotFolder()
{
    const QString folder = qEnvironmentVariable("VELIRA_ROAD_SHOTS",
                                                QCoreApplication::applicationDirPath() + QStringLiteral("/road-shots"));
    QDir().mkpath(folder);
    return folder;
}

// The widget as the screen shows it (OpenGL windows included), in RGB32.
inline QImage ScreenOf(QWidget* widget)
{
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    return widget->screen()
        ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The whole main window as the screen shows it, saved for a person to look at.
inline QImage Shot(QWidget* frame, const QString& name)
{
    QTest::qWait(150);
    const QImage image = ScreenOf(frame);
    image.save(ShotFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

// The 3D window's pixel (y down) of a point of the world.
inline QPoint StagePixel(View3DWidget& stage, const vec3& world)
{
    const vec2 screen = stage.GetScene()->GetCurrentCamera()->WorldToScreen(world);
    return QPoint(static_cast<int>(std::lround(screen.x)),
                  stage.height() - 1 - static_cast<int>(std::lround(screen.y)));
}

// Answers the next modal dialog of the kind: each number typed into its field, then OK (the button
// of the name).
template <typename Dialog>
void AnswerNext(std::vector<std::pair<QString, QString>> fields, bool* answered,
                const QString& ok = QStringLiteral("okButton"))
{
    QTimer::singleShot(0, [fields, answered, ok] {
        Dialog* dialog = nullptr;
        if (!QTest::qWaitFor([&] {
                dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            }))
            return;
        for (const auto& [name, text] : fields) {
            auto* field = dialog->template findChild<QDoubleSpinBox*>(name);
            if (field == nullptr)
                return;
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
        }
        *answered = true;
        QTest::mouseClick(dialog->template findChild<QPushButton*>(ok), Qt::LeftButton);
    });
}

// The corners of the piece's outline in the 2D window, each once.
inline std::vector<vec2> Outline(const Pattern& piece)
{
    std::vector<vec2> polygon;
    piece.GetOutlinePolygon(polygon);
    // Consecutive straight lines repeat their shared point.
    std::vector<vec2> corners;
    for (const vec2& point : polygon)
        if (corners.empty() || Length(point - corners.back()) > 1e-3f)
            corners.push_back(point);
    if (corners.size() > 1 && Length(corners.front() - corners.back()) <= 1e-3f)
        corners.pop_back();
    return corners;
}

inline vec2 CentreOf(const Pattern& piece)
{
    vec2 centre{0.f, 0.f};
    const std::vector<vec2> corners = Outline(piece);
    for (const vec2& c : corners)
        centre = centre + c * (1.f / static_cast<float>(corners.size()));
    return centre;
}

inline std::vector<vec3> Positions3D(const Pattern& piece)
{
    std::vector<vec3> out;
    for (std::size_t i = 0; i + 2 < piece.positions3D.size(); i += 3)
        out.emplace_back(piece.positions3D[i], piece.positions3D[i + 1], piece.positions3D[i + 2]);
    return out;
}

// Chooses the tool with its tool button, or with its key where no button shows it; false when the
// tool did not become the current one.
inline bool ChooseTool(QWidget* frame, QWidget* sheet, QAction* action)
{
    if (!ClickToolButton(frame, action)) {
        const QKeyCombination key = action->shortcut()[0];
        PressKey(sheet, key.key(), key.keyboardModifiers());
    }
    return action->isChecked();
}

// A click in the 2D window on a point of the pattern sheet, the pointer brought there first.
inline void ClickSheet(PatternEditor& editor, QWidget& sheet, const vec2& world,
                       Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = SheetPixel(editor, sheet, world);
    PointAt(&sheet, at + QPoint(0, 3));
    PointAt(&sheet, at);
    QTest::mouseClick(&sheet, button, Qt::NoModifier, at);
}

// A drag with the button across the widget in the given number of moves, as the hand makes it.
inline void Drag(QWidget* widget, const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton,
                 int moves = 5)
{
    PointAt(widget, from);
    QTest::mousePress(widget, button, Qt::NoModifier, from);
    for (int step = 1; step <= moves; ++step)
        PointAt(widget, from + (to - from) * step / moves, button);
    QTest::mouseRelease(widget, button, Qt::NoModifier, to);
}

// How far the pixel lies from the polygon's edges.
inline double DistanceToEdges(const QPolygonF& polygon, const QPointF& at)
{
    double nearest = 1e30;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const QPointF ab = b - a;
        const double length2 = QPointF::dotProduct(ab, ab);
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(at - a, ab) / length2, 0.0, 1.0) : 0.0;
        const QPointF d = at - (a + ab * t);
        nearest = std::min(nearest, std::sqrt(QPointF::dotProduct(d, d)));
    }
    return nearest;
}

// A place of the piece where a click or a drop finds the piece itself: more than margin pixels
// inside its outline, inside no other piece and none of its closed internal shapes, away from its
// internal lines and the marks of the buttons, in the 2D window's view (a click inside a closed
// internal shape picks the shape). Inside's point when it is such a place, else the first such
// place of a grid over the piece; none when the piece has none (it lies under others, or out of the
// view).
inline std::optional<vec2> FreePlace(PatternEditor& editor, QWidget& sheet, const Pattern& piece, double margin = 10)
{
    const auto pixels = [&](const Shape2D& shape) {
        std::vector<vec2> points;
        shape.GetOutlinePolygon(points);
        QPolygonF polygon;
        for (const vec2& point : points)
            polygon << QPointF(SheetPixel(editor, sheet, point));
        return polygon;
    };
    const QPolygonF own = pixels(piece);
    std::vector<std::pair<QPolygonF, bool>> internals;
    for (const Shape2D* shape : piece.InternalShapes)
        if (shape != nullptr)
            internals.emplace_back(pixels(*shape), shape->m_LineList.IsClosed());
    std::vector<QPolygonF> others;
    std::vector<ButtonHead*> buttons;
    for (Pattern* pattern : editor.patterns) {
        if (auto* button = dynamic_cast<ButtonHead*>(pattern))
            buttons.push_back(button);
        else if (pattern != &piece && pattern->IsVisible() && !pattern->IsSpecialPattern())
            others.push_back(pixels(*pattern));
    }
    // Pixels per unit of the sheet.
    const double scale =
        std::abs(SheetPixel(editor, sheet, vec2{100.f, 0.f}).x() - SheetPixel(editor, sheet, vec2{0.f, 0.f}).x()) /
        100.0;
    const QRect view = sheet.rect().adjusted(20, 20, -20, -20);
    const auto free = [&](const vec2& world) {
        const QPointF at(SheetPixel(editor, sheet, world));
        if (!view.contains(at.toPoint()) || !own.containsPoint(at, Qt::OddEvenFill) ||
            DistanceToEdges(own, at) <= margin)
            return false;
        for (const QPolygonF& other : others)
            if (other.containsPoint(at, Qt::OddEvenFill) || DistanceToEdges(other, at) <= margin)
                return false;
        for (const auto& [internal, closed] : internals)
            if ((closed && internal.containsPoint(at, Qt::OddEvenFill)) || DistanceToEdges(internal, at) <= margin)
                return false;
        for (ButtonHead* button : buttons)
            if (button->DistanceTo(world, 0) * scale < 15.0)
                return false;
        return true;
    };
    const vec2 first = VeliraTest::Inside(piece);
    if (free(first))
        return first;
    float left = 1e30f, right = -1e30f, bottom = 1e30f, top = -1e30f;
    for (const vec2& corner : Outline(piece)) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    constexpr int kGrid = 8;
    for (int row = 1; row < kGrid; ++row)
        for (int column = 1; column < kGrid; ++column) {
            const vec2 candidate{left + (right - left) * float(column) / kGrid,
                                 bottom + (top - bottom) * float(row) / kGrid};
            if (free(candidate))
                return candidate;
        }
    return std::nullopt;
}

// The 3D window's pixel of an arrangement point as the shown points draw it: on its volume's
// surface, a millimetre out.
inline QPoint ArrangementPointPixel(View3DWidget& stage, const Arrangement& point)
{
    const Pan* pan = Library::FindPanByName(point.GetVolumeName());
    if (pan == nullptr)
        return QPoint(-1, -1);
    const Matrix4 surface = pan->GetSurfaceFrame(point.positionX * pan->GetPerimeter(), point.positionY * pan->height);
    const float out = point.offset + 1.f;
    const vec3 local{surface.m[12] + surface.m[8] * out, surface.m[13] + surface.m[9] * out,
                     surface.m[14] + surface.m[10] * out};
    const Matrix4& w = pan->world;
    const vec3 world{w.m[0] * local.x + w.m[4] * local.y + w.m[8] * local.z + w.m[12],
                     w.m[1] * local.x + w.m[5] * local.y + w.m[9] * local.z + w.m[13],
                     w.m[2] * local.x + w.m[6] * local.y + w.m[10] * local.z + w.m[14]};
    return StagePixel(stage, world);
}

// ---- The body's motion ---------------------------------------------------------------------------

// The joints the main time line's joint motions move, in their channels' order.
inline std::vector<Transformer3D*> MovedJoints()
{
    std::vector<Transformer3D*> joints;
    for (const AnimationInstance& instance : Library::GetMainTimeLine().instances)
        if (const auto* moves = dynamic_cast<const ArticulatedBodyAnimation*>(instance.animation))
            for (const auto& channel : moves->channels)
                if (channel->target != nullptr)
                    joints.push_back(channel->target);
    return joints;
}

// A click on the animation editor's ruler at the time, as a person clicks the frame's mark.
inline void ClickRuler(AnimationEditor& editor, float time)
{
    TimeLineCell* track = editor.GetTrackCell();
    const float p = editor.pixelsPerSecond;
    const int x = int(std::floor(time * p + 0.5f)) - int(std::floor(track->leftTime * p + 0.5f));
    QTest::mouseClick(track, Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
}

// The body's pose: the local transform of each of the joints.
using JointPose = std::vector<Matrix4>;
inline JointPose PoseOf(const std::vector<Transformer3D*>& joints)
{
    JointPose now;
    for (const Transformer3D* joint : joints)
        now.push_back(joint->local);
    return now;
}

// ---- Whether the windows draw the pieces ---------------------------------------------------------

// The pieces the garment has (its buttons are drawn as trims, not as pieces).
inline std::vector<Pattern*> GarmentPieces(const PatternEditor& editor)
{
    std::vector<Pattern*> pieces;
    for (Pattern* pattern : editor.patterns)
        if (dynamic_cast<ButtonHead*>(pattern) == nullptr && !pattern->IsSpecialPattern())
            pieces.push_back(pattern);
    return pieces;
}

// How far two pixels' colours lie apart (the largest of the channel differences).
inline int ColourDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The share of the pixels of the region of two pictures whose colours differ by more than the
// shading a redraw varies by; all of them for pictures of different sizes or an empty region.
inline double Differing(const QImage& a, const QImage& b, const QRect& region)
{
    if (a.size() != b.size() || region.isEmpty())
        return 1.0;
    int differing = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            differing += ColourDistance(a.pixel(x, y), b.pixel(x, y)) > 24 ? 1 : 0;
    return double(differing) / double(region.width() * region.height());
}

// What a look at the windows found: a line per piece that a window should show and does not.
struct DrawnPieces
{
    std::vector<std::string> missing;
    int seen2D = 0; // pieces whose inside the 2D window shows
    int seen3D = 0; // pieces whose mesh lies in the 3D window's view
    // The places of those pieces' meshes in the 3D window's view, and those of them no overlay
    // of the tool hides, on which the look judges whether a piece is drawn.
    std::size_t places3D = 0;
    std::size_t judged3D = 0;
    // The pictures compared where a piece was missing, by name, for a person to look at.
    std::vector<std::pair<QString, QImage>> pictures;
};

// Whether the 2D window draws each piece that lies in its view: in the piece's inside the window
// shows other colours than where the piece lies with the piece hidden. Hiding is the window's own
// flag of a shape, set and put back while the window is grabbed, so that the work is not changed.
inline void Look2D(VeliraRuzivodi& window, PatternEditor& editor, DrawnPieces& found)
{
    View2DWidget* sheet = window.view2DWidget;
    if (!sheet->isVisible())
        return;
    const auto grab = [&] {
        // The picture of a frame painted from now on: the widget tells when it has put one on the
        // screen.
        int swapped = 0;
        const QMetaObject::Connection counting =
            QObject::connect(sheet, &QOpenGLWidget::frameSwapped, [&swapped] { ++swapped; });
        sheet->update();
        sheet->GetGraphicsView()->viewport()->update();
        const bool painted = QTest::qWaitFor([&] { return swapped > 0; }, 20000);
        QObject::disconnect(counting);
        return painted ? ScreenOf(sheet) : QImage();
    };
    const QImage shown = grab();
    for (Pattern* piece : GarmentPieces(editor)) {
        if (!piece->IsVisible())
            continue;
        // A place where no other piece lies: hiding the piece shows what lies under it there.
        const std::optional<vec2> place = FreePlace(editor, *sheet, *piece, 6);
        if (!place)
            continue;
        const QPoint at = SheetPixel(editor, *sheet, *place);
        ++found.seen2D;
        piece->SetVisible(false);
        const QImage hidden = grab();
        piece->SetVisible(true);
        if (shown.isNull() || hidden.isNull()) {
            found.missing.push_back("the 2D window painted no frame");
            break;
        }
        int differing = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                differing +=
                    ColourDistance(shown.pixel(at.x() + dx, at.y() + dy), hidden.pixel(at.x() + dx, at.y() + dy)) > 8
                        ? 1
                        : 0;
        if (differing == 0) {
            found.missing.push_back("the 2D window does not draw " + piece->GetName().toStdString());
            found.pictures.emplace_back(QStringLiteral("2d-shown"), shown);
            found.pictures.emplace_back(QStringLiteral("2d-") + piece->GetName() + QStringLiteral("-hidden"), hidden);
        }
    }
    grab();
}

// The 3D window's picture as the screen shows it once the window has drawn a frame from now on;
// a null picture when it draws none.
inline QImage DrawnStage(VeliraRuzivodi& window)
{
    View3DBase* scene = window.GetView3D();
    const std::uint64_t before = scene->framesDrawn;
    scene->Redraw(true);
    if (!QTest::qWaitFor([&] { return scene->framesDrawn > before; }, 20000))
        return QImage();
    return ScreenOf(window.view3DWidget);
}

// Where the piece's mesh lies in the 3D window: the pixels of its triangles' middles and of its
// vertices (a wire frame draws only the edges through them) that lie in the window's view.
inline std::vector<QPoint> MeshPixels(View3DWidget& stage, const Pattern& piece)
{
    const std::vector<vec3> points = Positions3D(piece);
    const std::vector<quint32>& corners = piece.Mesh2D::triangles;
    std::vector<QPoint> pixels;
    const QRect view = stage.rect().adjusted(2, 2, -2, -2);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        if (corners[i] >= points.size() || corners[i + 1] >= points.size() || corners[i + 2] >= points.size())
            continue;
        const vec3 middle = (points[corners[i]] + points[corners[i + 1]] + points[corners[i + 2]]) * (1.f / 3.f);
        const QPoint at = StagePixel(stage, middle);
        if (view.contains(at))
            pixels.push_back(at);
    }
    for (const vec3& point : points)
        if (const QPoint at = StagePixel(stage, point); view.contains(at))
            pixels.push_back(at);
    return pixels;
}

// How broad the piece's mesh shows in the 3D window, in pixels: the area of its triangles as the
// camera projects them (those whose middle lies in the view) over the longer side of the box
// around them. A piece seen edge on shows as a line of next to no breadth.
inline float MeshBreadth(View3DWidget& stage, const Pattern& piece)
{
    const std::vector<vec3> points = Positions3D(piece);
    const std::vector<quint32>& corners = piece.Mesh2D::triangles;
    const Camera* camera = stage.GetScene()->GetCurrentCamera();
    const QRect view = stage.rect();
    float area = 0.f;
    QRectF box;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        if (corners[i] >= points.size() || corners[i + 1] >= points.size() || corners[i + 2] >= points.size())
            continue;
        const vec2 a = camera->WorldToScreen(points[corners[i]]);
        const vec2 b = camera->WorldToScreen(points[corners[i + 1]]);
        const vec2 c = camera->WorldToScreen(points[corners[i + 2]]);
        const vec2 middle = (a + b + c) * (1.f / 3.f);
        if (!view.contains(QPoint(int(std::lround(middle.x)), stage.height() - 1 - int(std::lround(middle.y)))))
            continue;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.f;
        for (const vec2& corner : {a, b, c})
            box |= QRectF(corner.x, corner.y, 0.01, 0.01);
    }
    const double longer = std::max(box.width(), box.height());
    return longer > 0.0 ? float(area / longer) : 0.f;
}

// Whether the 3D window draws the garment's pieces: each piece shown in 3D has a finite mesh of its
// own and a render shape that is shown, and the window's picture, drawn with the avatar hidden, shows
// the garment where each piece's mesh lies in its view: there the picture differs from the one drawn
// with the pieces' render shapes and the cloth's own drawing switched off too. The avatar is hidden
// as Show Avatar hides it; the garment by the switches its drawing reads, not by Show Garment, which
// hides nothing (the node's flag it sets is not one the drawing reads). All is put back before the
// next step.
inline void Look3D(VeliraRuzivodi& window, PatternEditor& editor, DrawnPieces& found)
{
    // The most the selection's see-through tint changes a channel of a place. A piece's render
    // shape has a front and a back face on the same triangles, and the tint is drawn on both: at
    // a fifth of its colour each, it lays over a place a little over a third of it.
    const float tintOpacity = ColorAndStyle::SelectedOverlayColor.w;
    const int mostTintChange = int(std::ceil(255.f * (1.f - (1.f - tintOpacity) * (1.f - tintOpacity))));
    // The fewest places of a piece in the view, and the least breadth in pixels, that tell whether
    // it is drawn: a piece narrower than the selection's outline on both its sides hides under it.
    constexpr std::size_t kFewestPlaces = 3;
    constexpr float kLeastBreadth = 4.f;
    View3DWidget* stage = window.view3DWidget;
    ClothController* cloth = Library::GetClothController();
    const std::vector<Pattern*> pieces = GarmentPieces(editor);
    if (!stage->isVisible() || pieces.empty())
        return;
    if (cloth == nullptr || cloth->clothNode == nullptr) {
        found.missing.push_back("the garment has pieces but no cloth to draw them");
        return;
    }
    if (!cloth->clothNode->displayed)
        return; // Show Garment is off: the person asked for no garment
    std::vector<std::pair<Pattern*, std::vector<QPoint>>> inView;
    for (Pattern* piece : pieces) {
        if (!piece->ShownIn3D)
            continue;
        if (piece->positions3D.empty()) {
            found.missing.push_back("piece " + piece->GetName().toStdString() + " has no 3D mesh");
            continue;
        }
        if (piece->matShape == nullptr || !piece->matShape->IsVisible()) {
            found.missing.push_back("the 3D window has no shown render shape of " + piece->GetName().toStdString());
            continue;
        }
        // One seen edge on shows next to nothing: it is not judged.
        std::vector<QPoint> pixels = MeshPixels(*stage, *piece);
        if (!pixels.empty() && MeshBreadth(*stage, *piece) >= kLeastBreadth)
            inView.emplace_back(piece, std::move(pixels));
    }
    if (inView.empty())
        return;
    AvatarRoot* avatar = Avatar::Instance().GetCurrentAvatarRoot();
    const bool avatarShown = avatar != nullptr && avatar->IsShown();
    const bool avatarVisible = avatar != nullptr && avatar->IsVisible();
    if (avatar != nullptr) {
        avatar->SetShown(false);
        avatar->SetVisible(false);
    }
    // The shapes of what is not a piece (the buttons) are drawn in none of the pictures: one lies
    // on its piece and would hide it in both.
    std::vector<std::pair<MatShape*, bool>> shapes;
    for (Pattern* pattern : editor.patterns)
        if (pattern->matShape != nullptr && std::find(pieces.begin(), pieces.end(), pattern) == pieces.end()) {
            shapes.emplace_back(pattern->matShape, pattern->matShape->drawEnabled);
            pattern->matShape->drawEnabled = false;
        }
    const QImage withGarment = DrawnStage(window);
    for (Pattern* piece : pieces)
        if (piece->matShape != nullptr) {
            shapes.emplace_back(piece->matShape, piece->matShape->drawEnabled);
            piece->matShape->drawEnabled = false;
        }
    // The cloth draws the pieces itself too (the wire frame, the seams, the selection).
    const bool clothVisible = cloth->clothNode->IsVisible();
    cloth->clothNode->SetVisible(false);
    const QImage without = DrawnStage(window);
    // What the 3D window's tool draws over the pieces is in both pictures: the outline of the
    // selection hides what lies under it, and a place there tells nothing. A third picture, with
    // the pieces taken out of the 3D window for the tool too, shows where it lies. The selection's
    // see-through tint hides nothing and is told apart by how little it changes a place.
    std::vector<std::pair<Pattern*, bool>> shownIn3D;
    for (Pattern* piece : GarmentPieces(editor)) {
        shownIn3D.emplace_back(piece, piece->ShownIn3D);
        piece->ShownIn3D = false;
    }
    const QImage bare = DrawnStage(window);
    for (const auto& [piece, shown] : shownIn3D)
        piece->ShownIn3D = shown;
    cloth->clothNode->SetVisible(clothVisible);
    for (const auto& [shape, enabled] : shapes)
        shape->drawEnabled = enabled;
    if (avatar != nullptr) {
        avatar->SetShown(avatarShown);
        avatar->SetVisible(avatarVisible);
    }
    DrawnStage(window);
    if (withGarment.isNull() || without.isNull() || bare.isNull()) {
        found.missing.push_back("the 3D window drew no frame");
        return;
    }
    for (const auto& [piece, pixels] : inView) {
        std::size_t differing = 0;
        std::size_t open = 0; // places no overlay covers
        QPoint first;         // the first of them, for a person to find in the pictures
        for (const QPoint& at : pixels) {
            if (ColourDistance(without.pixel(at), bare.pixel(at)) > mostTintChange)
                continue;
            if (open++ == 0)
                first = at;
            // The pixel or one beside it: a wire frame's line may pass a pixel off the rounded one.
            bool differs = false;
            for (int dy = -1; dy <= 1 && !differs; ++dy)
                for (int dx = -1; dx <= 1 && !differs; ++dx)
                    differs =
                        ColourDistance(withGarment.pixel(at + QPoint(dx, dy)), without.pixel(at + QPoint(dx, dy))) > 8;
            differing += differs ? 1 : 0;
        }
        // A piece seen edge on, or lying behind others of the garment, still shows the garment
        // over some of these places; one that is not drawn shows it over none. One of which only a
        // corner or two lie in the view, or not under an overlay, is not seen either way: at the
        // window's edge the pixel a vertex falls on and the one its drawing fills may lie two
        // apart.
        found.places3D += pixels.size();
        found.judged3D += open;
        if (open < kFewestPlaces)
            continue;
        if (differing == 0) {
            found.missing.push_back("the 3D window does not draw " + piece->GetName().toStdString() + " (" +
                                    std::to_string(open) + " places looked at, the first at " +
                                    std::to_string(first.x()) + "," + std::to_string(first.y()) + ")");
            found.pictures.emplace_back(QStringLiteral("3d-garment"), withGarment);
            found.pictures.emplace_back(QStringLiteral("3d-no-garment"), without);
            found.pictures.emplace_back(QStringLiteral("3d-no-overlay"), bare);
        } else {
            ++found.seen3D;
        }
    }
}

} // namespace program_road
