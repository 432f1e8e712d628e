#pragma once

// The steps the road suites share: where a piece lies in the 2D and 3D windows, a tool chosen and
// the windows clicked and dragged as a hand does, the main window's picture, and whether the 2D and
// 3D windows still draw each piece the garment has.
#include "ProgramRoad.h"
#include "engine/avatar/Avatar.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/view/View3DBase.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace program_road {

using namespace Velira;

inline QString ShotFolder()
{
    const QString folder = qEnvironmentVariable("VELIRA_ROAD_SHOTS", QStringLiteral("/tmp/velira-road-shots"));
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

// Answers the next modal dialog of the kind: each number typed into its field, then OK.
template <typename Dialog>
void AnswerNext(std::vector<std::pair<QString, QString>> fields, bool* answered)
{
    QTimer::singleShot(0, [fields, answered] {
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
        QTest::mouseClick(dialog->template findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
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
    QTest::mouseMove(&sheet, at + QPoint(0, 3));
    QTest::mouseMove(&sheet, at);
    QTest::mouseClick(&sheet, button, Qt::NoModifier, at);
    QTest::qWait(30);
}

// A drag with the button across the widget in the given number of moves, as the hand makes it.
inline void Drag(QWidget* widget, const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton,
                 int moves = 5)
{
    QTest::mouseMove(widget, from);
    QTest::mousePress(widget, button, Qt::NoModifier, from);
    for (int step = 1; step <= moves; ++step) {
        // A move with the button held, which QTest::mouseMove does not say.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + (to - from) * step / moves),
                         widget->mapToGlobal(QPointF(from + (to - from) * step / moves)), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::qWait(20);
    }
    QTest::mouseRelease(widget, button, Qt::NoModifier, to);
    QTest::qWait(30);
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

// What a look at the windows found: a line per piece that a window should show and does not.
struct DrawnPieces
{
    std::vector<std::string> missing;
    int seen2D = 0; // pieces whose inside the 2D window shows
    int seen3D = 0; // pieces whose mesh lies in the 3D window's view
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
        sheet->update();
        sheet->GetGraphicsView()->viewport()->update();
        QTest::qWait(60);
        return ScreenOf(sheet);
    };
    const QImage shown = grab();
    for (Pattern* piece : GarmentPieces(editor)) {
        if (!piece->IsVisible())
            continue;
        const QPoint at = SheetPixel(editor, *sheet, VeliraTest::Inside(*piece));
        if (!sheet->rect().adjusted(6, 6, -6, -6).contains(at))
            continue;
        ++found.seen2D;
        piece->SetVisible(false);
        const QImage hidden = grab();
        piece->SetVisible(true);
        int differing = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                differing +=
                    ColourDistance(shown.pixel(at.x() + dx, at.y() + dy), hidden.pixel(at.x() + dx, at.y() + dy)) > 8
                        ? 1
                        : 0;
        if (differing == 0)
            found.missing.push_back("the 2D window does not draw " + piece->GetName().toStdString());
    }
    grab();
}

// Whether the 3D window has each piece to draw: the garment shown, and each piece shown in 3D with
// a render shape that is shown and a finite mesh of its own. (Its picture is not compared: the 3D
// window's grabbed frame did not follow the display flags in the tests' X server, see the road
// suites' notes.)
inline void Look3D(VeliraRuzivodi& window, PatternEditor& editor, DrawnPieces& found)
{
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
    const QRect view = stage->rect().adjusted(2, 2, -2, -2);
    for (Pattern* piece : pieces) {
        if (!piece->ShownIn3D)
            continue;
        const std::vector<vec3> points = Positions3D(*piece);
        if (points.empty()) {
            found.missing.push_back("piece " + piece->GetName().toStdString() + " has no 3D mesh");
            continue;
        }
        if (piece->matShape == nullptr || !piece->matShape->IsVisible()) {
            found.missing.push_back("the 3D window has no shown render shape of " + piece->GetName().toStdString());
            continue;
        }
        for (const vec3& point : points)
            if (view.contains(StagePixel(*stage, point))) {
                ++found.seen3D;
                break;
            }
    }
}

} // namespace program_road
