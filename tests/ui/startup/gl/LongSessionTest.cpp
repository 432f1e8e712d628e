// A long session as a person works one, as a test: the program started as main starts it, then a
// road of steps that a seed picks from a table (draw, edit points and edges, move, sew, dress in
// fabrics, place buttons, arrange, drape, switch modes and maps, record, export, undo and redo,
// save, open, open PacX and AMX files and save them, New, open damaged files), each done with real
// events through the windows. After each
// step no internal-error box came, the pattern editor and the cloth hold the same pieces, and the
// 2D and 3D windows draw each piece in their view; each save opens again as the garment it wrote.
//
// Every step is printed as it starts, so that a failing road can be walked again:
//   VELIRA_SESSION_SEED     the seed (191 by default)
//   VELIRA_SESSION_STEPS    how many steps at most (400 by default)
//   VELIRA_SESSION_SECONDS  how long at most (90 by default); the road ends after the step that
//                           passes it
//   VELIRA_SESSION_AVOID    the known faults whose roads to keep off, by name, comma separated:
//                           "none" walks them all; unset, those of kAvoidedByDefault
//   VELIRA_SESSION_SHOTS    a folder: the main window's picture after every step goes there
#include "DrapedSkirt.h"
#include "ProgramRoad.h"
#include "RoadSteps.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/camera/Camera.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/solver/DeforTarvicSpring.h"
#include "engine/view/View3DBase.h"
#include "support/RoundTripGarment.h"
#include "support/RowDrag.h"
#include "support/ShippedAssets.h"
#include "support/TestData.h"
#include "ui/dialogs/DialogCreateButtonHeadHole.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QGuiApplication>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace long_session_test {

using namespace Velira;
using namespace program_road;

// ---- Known faults ---------------------------------------------------------------------------------
// Faults being mended elsewhere, each with the name that keeps the road off it. Until a fault is
// mended the CI road keeps off it (kAvoidedByDefault); a hand run with VELIRA_SESSION_AVOID=none
// walks into it.
//   damaged-open     a garment file that failed to open changed the work (mended; walked by
//                    default). Avoided: no damaged garment is opened.
//   damaged-import   a damaged mesh import deleted the avatar (mended; walked by default).
//                    Avoided: no damaged OBJ import.
//   map-modes        the garment vanished from the 3D window after an edit in a map mode (mended;
//                    walked by default). Avoided: the stress and strain maps are not chosen.
//   wire-frame       with the garment drawn as its mesh ("Mesh", Alt+4), a piece seen from behind
//                    was not drawn in the 3D window (mended; walked by default). Avoided: the mesh
//                    surface is not chosen.
//   edit-menu-undo   Edit > Undo in the menu redid (mended; walked by default). Avoided: undo and
//                    redo go by their keys.
const QStringList kKnownFaults = {QStringLiteral("damaged-open"), QStringLiteral("damaged-import"),
                                  QStringLiteral("map-modes"), QStringLiteral("wire-frame"),
                                  QStringLiteral("edit-menu-undo")};
const QStringList kAvoidedByDefault = {};

QSet<QString> AvoidedFaults()
{
    if (!qEnvironmentVariableIsSet("VELIRA_SESSION_AVOID"))
        return QSet<QString>(kAvoidedByDefault.begin(), kAvoidedByDefault.end());
    QSet<QString> avoided;
    for (const QString& name :
         qEnvironmentVariable("VELIRA_SESSION_AVOID").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed();
        if (trimmed == QLatin1String("none"))
            continue;
        if (trimmed == QLatin1String("all"))
            avoided.unite(QSet<QString>(kKnownFaults.begin(), kKnownFaults.end()));
        else if (kKnownFaults.contains(trimmed))
            avoided.insert(trimmed);
        else
            ADD_FAILURE() << "VELIRA_SESSION_AVOID names no known fault: " << trimmed.toStdString();
    }
    return avoided;
}

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// ---- What a garment file must give back ----------------------------------------------------------

// The garment as a file holds it: its pieces with their points, seams and buttons (compared by
// RoundTripGarment), and per piece its fabric with its colour and pictures and the count of its
// 3D mesh's vertices.
struct GarmentSummary
{
    VeliraTest::GarmentContent content;
    std::vector<std::string> pieces;
    int buttons = 0;
};

GarmentSummary SummaryOf(const PatternEditor& editor, bool meshCounts)
{
    GarmentSummary summary;
    summary.content = VeliraTest::ContentOf(editor);
    summary.buttons = static_cast<int>(summary.content.buttons.size());
    for (const Pattern* piece : GarmentPieces(editor)) {
        std::string line = piece->GetName().toStdString() + ": " + std::to_string(Outline(*piece).size()) + " corners";
        if (meshCounts)
            line += ", " + std::to_string(piece->positions3D.size() / 3) + " vertices in 3D";
        // The fabric by what it is, not by its name: a garment that brings back a fabric equal to
        // the library's default takes the default.
        if (Fabric* fabric = piece->GetFabric()) {
            const PatternPhysicalProperty physical = fabric->GetPhysicalProperty();
            line += ", fabric of stretch " + std::to_string(physical.stretchWeft) + "/" +
                    std::to_string(physical.stretchWarp);
            if (const Material* face = fabric->GetMaterial(0)) {
                line += " " + face->GetColor().name().toStdString();
                if (const Texture* picture = face->FindTexture(Texture::kDiffuseMap))
                    line += " picture " + QFileInfo(picture->GetImagePath()).fileName().toStdString();
            }
        }
        summary.pieces.push_back(line);
    }
    return summary;
}

void ExpectSameSummary(const GarmentSummary& read, const GarmentSummary& written, const std::string& what)
{
    SCOPED_TRACE(what);
    VeliraTest::ExpectSameGarment(read.content, written.content, VeliraTest::CarriedItems{});
    EXPECT_EQ(read.pieces, written.pieces);
}

// A file the road saved, with what it held.
struct SavedFile
{
    QString path;
    GarmentSummary summary;
};

// ---- The session ---------------------------------------------------------------------------------

struct Session
{
    explicit Session(unsigned seed) : program(QStringLiteral("velira-long-session-test")), random(seed), seed(seed) {}

    StartedProgram program;
    std::mt19937 random;
    unsigned seed;
    QSet<QString> avoided;
    QString folder;
    int files = 0;
    std::vector<SavedFile> saved;
    int step = 0;
    std::string detail; // what the running step did, for its log line
    int internalErrorsSeen = 0;
    int activations = 0; // how often the main window was activated again

    VeliraRuzivodi& Window() { return *program.window; }
    TitleFrame* Frame() { return program.frame; }
    PatternEditor& Editor() { return *Library::GetPatternEditor(); }
    View2DWidget* Sheet() { return program.window->view2DWidget; }
    View3DWidget* Stage() { return program.window->view3DWidget; }
    Ui::VeliraRuzivodiClass& Ui() { return program.window->ui; }
    bool Avoids(const char* fault) const { return avoided.contains(QLatin1String(fault)); }
    GarmentSummary Summary(bool meshCounts = true) { return SummaryOf(Editor(), meshCounts); }

    int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    bool Chance(float p) { return Real(0.f, 1.f) < p; }
    template <typename T>
    T& Any(std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Number(0, static_cast<int>(items.size()) - 1))];
    }
    QString NextPath(const QString& name) { return folder + QStringLiteral("/%1-%2").arg(++files).arg(name); }
    // A step that may make the cloth anew while a recording is kept meets the program's question
    // about the recording, answered YES or NO at random (NO takes the step back); without a recording
    // nothing is drawn from the road's numbers. Taken back says whether the step was.
    QString recordingAnswer;
    int boxesBeforeStep = 0;
    void MayAskForTheRecording()
    {
        boxesBeforeStep = int(program.watcher.boxes.size());
        recordingAnswer.clear();
        if (Library::GetMainTimeLine().HasClothAnimation()) {
            recordingAnswer = Chance(0.5f) ? QStringLiteral("YES") : QStringLiteral("NO");
            program.watcher.answers = {recordingAnswer};
        }
    }
    bool TakenBack()
    {
        bool asked = false;
        for (int i = boxesBeforeStep; i < program.watcher.boxes.size(); ++i)
            asked =
                asked || program.watcher.boxes[i].startsWith(QLatin1String("This step makes the garment's cloth anew"));
        program.watcher.answers.clear();
        if (asked)
            Note("the recording question answered " + recordingAnswer.toStdString());
        return asked && recordingAnswer == QLatin1String("NO");
    }
    void Note(const std::string& text) { detail += (detail.empty() ? "" : "; ") + text; }

    // The pieces that the 2D window shows with a place where a click finds them.
    std::vector<Pattern*> PiecesIn2D()
    {
        std::vector<Pattern*> shown;
        if (!Sheet()->isVisible())
            return shown;
        for (Pattern* piece : GarmentPieces(Editor()))
            if (piece->IsVisible() && FreePlace(Editor(), *Sheet(), *piece))
                shown.push_back(piece);
        return shown;
    }
    // That place of one of them.
    vec2 PlaceOn(const Pattern& piece) { return FreePlace(Editor(), *Sheet(), piece).value(); }
    bool Tool(QAction* action)
    {
        const bool chosen = ChooseTool(Frame(), Sheet(), action);
        EXPECT_TRUE(chosen) << action->objectName().toStdString();
        return chosen;
    }
    // The 3D window's Select/Move tool, before a click or a drag there that must pick, turn or
    // arrange: the 3D window keeps the tool it had, and after Materials > Button > Button a click
    // there places a button and waits in the button's dialog.
    void Select3D()
    {
        QAction* select = Ui().actionMove_Pattern;
        if (!select->isChecked() && !ClickToolButton(Frame(), select)) {
            PointAt(Stage(), Stage()->rect().center());
            Key(Qt::Key_Q);
        }
        EXPECT_TRUE(select->isChecked()) << "the 3D window's Select/Move tool is on";
    }
    // A click on the 2D window where no piece lies, which puts the selection down.
    void ClickEmpty2D()
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const QRect free = FreeRectangle(20, 20);
            if (!free.isNull()) {
                PointAt(Sheet(), free.center());
                QTest::mouseClick(Sheet(), Qt::LeftButton, Qt::NoModifier, free.center());
                return;
            }
        }
    }
    // A rectangle of the 2D window of the size that no piece covers (grown by a margin), or none.
    QRect FreeRectangle(int width, int height)
    {
        std::vector<QRect> taken;
        for (Pattern* piece : Editor().patterns) {
            QRect box;
            for (const vec2& corner : Outline(*piece))
                box |= QRect(SheetPixel(Editor(), *Sheet(), corner), QSize(1, 1));
            taken.push_back(box.adjusted(-15, -15, 15, 15));
        }
        const QRect area = Sheet()->rect().adjusted(30, 30, -30, -30);
        if (area.width() <= width || area.height() <= height)
            return QRect();
        for (int attempt = 0; attempt < 30; ++attempt) {
            const QRect candidate(Number(area.left(), area.right() - width), Number(area.top(), area.bottom() - height),
                                  width, height);
            bool free = true;
            for (const QRect& box : taken)
                free = free && !box.intersects(candidate);
            if (free)
                return candidate;
        }
        return QRect();
    }
    // Room of the size for a new piece: a free rectangle, the 2D window zoomed out up to three
    // times to make one; none, and a note, when there is still none.
    QRect RoomFor(int width, int height)
    {
        QRect free = FreeRectangle(width, height);
        for (int turn = 0; free.isNull() && turn < 3; ++turn) {
            ZoomOut2D();
            free = FreeRectangle(width, height);
        }
        if (free.isNull())
            Note("no room");
        return free;
    }
    // The 2D window zoomed out by a turn of the wheel over its middle.
    void ZoomOut2D()
    {
        QWidget* viewport = Sheet()->GetGraphicsView()->viewport();
        const QPointF at(Sheet()->width() / 2.0, Sheet()->height() / 2.0);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
    // A key as the keyboard gives it to the active window: its shortcuts first, then the widget
    // with the focus. It is handed over at once: QTest's key to a window turns the event loop
    // after the press and after the release, where the 3D window's timer may tick or not.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        MakeActive();
        QWidget* focus = QApplication::focusWidget();
        if (qobject_cast<QLineEdit*>(focus) != nullptr || qobject_cast<QAbstractSpinBox*>(focus) != nullptr)
            Note(std::string("the key went to a text field, ") + focus->metaObject()->className());
        QTest::keyClick(focus != nullptr ? focus : static_cast<QWidget*>(Frame()), key, modifiers);
    }
    // The main window active again when a dialog took the activation with it as it closed. A window
    // manager gives it back; the tests' X server has none, and keys would go nowhere.
    void MakeActive()
    {
        if (QApplication::activeWindow() == Frame())
            return;
        ++activations;
        Frame()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Frame(), 20000)) << "the main window takes the activation";
    }
    // What a step started has ended before the next one looks at the work: its dialogs and menus
    // are gone, the window system's events up to now are in, the main window is active and the 3D
    // camera has ended the flight a view key started (a flight takes the time of the machine's
    // clock, its end does not).
    void Settle()
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr; },
            60000))
            << "a dialog or menu stayed open";
        QGuiApplication::sync();
        MakeActive();
        Camera* camera = Stage()->GetScene()->GetCurrentCamera();
        EXPECT_TRUE(QTest::qWaitFor([camera] { return camera->flyDuration == 0; }, 20000)) << "the camera lands";
        QCoreApplication::sendPostedEvents();
    }
};

// How a piece's cloth is blown up, or nothing when it is not: larger in 3D than kMostEdgeStretch
// times its size in 2D (its shrinkage lengthening it), or with an edge longer in 3D than both the
// whole piece in 2D and kMostEdgeStretch times its longest edge there. No step of the cloth
// stretches an edge further. A cloth torn into a star of shards can keep within a few times its
// size, its edges not; a corner of a draped piece dragged out in 2D leaves the edges its cloth gains
// there longer until the next drape, but not longer than the piece (seed 8102, step 81: an edge 6.3
// times its length).
std::string BlowUpOf(const Pattern& piece)
{
    const std::vector<vec2>& flat = piece.Mesh2D::positions;
    const std::vector<vec3> cloth = Positions3D(piece);
    if (flat.empty() || cloth.size() != flat.size())
        return {};
    float longestFlat = 0.f;
    float longestCloth = 0.f;
    for (std::size_t t = 0; t + 2 < piece.triangles.size(); t += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t a = piece.triangles[t + k];
            const std::size_t b = piece.triangles[t + (k + 1) % 3];
            if (a >= flat.size() || b >= flat.size())
                continue;
            longestFlat = std::max(longestFlat, Length(flat[a] - flat[b]));
            longestCloth = std::max(longestCloth, Length(cloth[a] - cloth[b]));
        }
    }
    vec2 flatLow = flat.front(), flatHigh = flat.front();
    for (const vec2& p : flat) {
        flatLow = vec2(std::min(flatLow.x, p.x), std::min(flatLow.y, p.y));
        flatHigh = vec2(std::max(flatHigh.x, p.x), std::max(flatHigh.y, p.y));
    }
    vec3 clothLow = cloth.front(), clothHigh = cloth.front();
    for (const vec3& p : cloth) {
        clothLow = vec3(std::min(clothLow.x, p.x), std::min(clothLow.y, p.y), std::min(clothLow.z, p.z));
        clothHigh = vec3(std::max(clothHigh.x, p.x), std::max(clothHigh.y, p.y), std::max(clothHigh.z, p.z));
    }
    const float flatSize = Length(flatHigh - flatLow);
    const float clothSize = Length(clothHigh - clothLow);
    const float most =
        1.01f * kMostEdgeStretch *
        std::max({1.f, piece.GetShrinkageWeftPercent() / 100.f, piece.GetShrinkageWarpPercent() / 100.f});
    if (!(clothSize <= most * flatSize) || !(longestCloth <= std::max(flatSize, most * longestFlat)))
        return piece.GetName().toStdString() + " is blown up: " + std::to_string(clothSize) + " mm across in 3D, " +
               std::to_string(flatSize) + " in 2D; its longest edge " + std::to_string(longestCloth) + " mm in 3D, " +
               std::to_string(longestFlat) + " in 2D";
    return {};
}

// ---- The steps -----------------------------------------------------------------------------------
// Each kind: whether it can be taken now, and its action, which checks what it alone should have
// done; the checks every step meets come after it (CheckAfterStep).

bool HasPieces(Session& s)
{
    return !GarmentPieces(s.Editor()).empty();
}
bool HasPiecesIn2D(Session& s)
{
    return !s.PiecesIn2D().empty();
}
bool RoomForPieces(Session& s)
{
    return s.Sheet()->isVisible() && GarmentPieces(s.Editor()).size() < 7;
}

// A rectangle dragged with the rectangle tool where no piece lies.
void DrawRectangle(Session& s)
{
    const int width = s.Number(50, 150), height = s.Number(50, 160);
    const QRect free = s.RoomFor(width, height);
    if (free.isNull())
        return;
    const std::size_t before = s.Editor().patterns.size();
    if (!s.Tool(s.Ui().action_CreateRectanglePattern))
        return;
    s.MayAskForTheRecording();
    Drag(s.Sheet(), free.topLeft(), free.bottomRight(), Qt::LeftButton, 6);
    s.Note("at " + std::to_string(free.x()) + "," + std::to_string(free.y()) + " " + std::to_string(width) + "x" +
           std::to_string(height));
    EXPECT_EQ(s.Editor().patterns.size(), before + (s.TakenBack() ? 0 : 1)) << "the drag made a piece";
    s.Tool(s.Ui().action_PatternEdit);
}

// A polygon of three to six corners clicked with the polygon tool, the first corner again to close it.
void DrawPolygon(Session& s)
{
    const int size = s.Number(60, 150);
    const QRect free = s.RoomFor(size, size);
    if (free.isNull())
        return;
    const std::size_t before = s.Editor().patterns.size();
    if (!s.Tool(s.Ui().action_PatternCreate))
        return;
    const int corners = s.Number(3, 6);
    const float turn = s.Real(0.f, 6.283f);
    std::vector<QPoint> clicks;
    for (int i = 0; i < corners; ++i) {
        const float angle = turn + 6.283f * float(i) / float(corners);
        clicks.push_back(free.center() + QPoint(int(std::lround(std::cos(angle) * size * 0.45f)),
                                                int(std::lround(std::sin(angle) * size * 0.45f))));
    }
    clicks.push_back(clicks.front());
    s.MayAskForTheRecording();
    for (const QPoint& at : clicks) {
        PointAt(s.Sheet(), at);
        QTest::mouseClick(s.Sheet(), Qt::LeftButton, Qt::NoModifier, at);
    }
    s.Note(std::to_string(corners) + " corners");
    EXPECT_EQ(s.Editor().patterns.size(), before + (s.TakenBack() ? 0 : 1)) << "the closed outline made a piece";
    s.Tool(s.Ui().action_PatternEdit);
}

// A corner of a piece, or the middle of one of its edges, dragged with the editing tool.
void DragPointOrEdge(Session& s, bool edge)
{
    std::vector<Pattern*> shown = s.PiecesIn2D();
    Pattern* piece = s.Any(shown);
    const std::vector<vec2> corners = Outline(*piece);
    if (corners.size() < 3)
        return;
    if (!s.Tool(s.Ui().action_PatternEdit))
        return;
    s.ClickEmpty2D();
    const std::size_t at = static_cast<std::size_t>(s.Number(0, int(corners.size()) - 1));
    const vec2 grip = edge ? (corners[at] + corners[(at + 1) % corners.size()]) * 0.5f : corners[at];
    const QPoint from = SheetPixel(s.Editor(), *s.Sheet(), grip);
    if (!s.Sheet()->rect().adjusted(10, 10, -10, -10).contains(from))
        return;
    const QPoint to = from + QPoint(s.Number(-40, 40), s.Number(-40, 40));
    const std::vector<vec2> before = Outline(*piece);
    Drag(s.Sheet(), from, to);
    s.Note(piece->GetName().toStdString() + (edge ? " edge " : " corner ") + std::to_string(at) + " by " +
           std::to_string(to.x() - from.x()) + "," + std::to_string(to.y() - from.y()));
    const std::vector<vec2> after = Outline(*piece);
    bool changed = after.size() != before.size();
    for (std::size_t i = 0; !changed && i < after.size(); ++i)
        changed = Length(after[i] - before[i]) > 1e-3f;
    if (!changed)
        s.Note("the outline stayed");
}
void DragPoint(Session& s)
{
    DragPointOrEdge(s, false);
}
void DragEdge(Session& s)
{
    DragPointOrEdge(s, true);
}

// A piece picked with the transform tool and dragged.
void MovePiece(Session& s)
{
    std::vector<Pattern*> shown = s.PiecesIn2D();
    Pattern* piece = s.Any(shown);
    if (!s.Tool(s.Ui().action_TransformShape))
        return;
    const vec2 placed = CentreOf(*piece);
    const vec2 grip = s.PlaceOn(*piece);
    const QPoint at = SheetPixel(s.Editor(), *s.Sheet(), grip);
    PointAt(s.Sheet(), at);
    QTest::mouseClick(s.Sheet(), Qt::LeftButton, Qt::NoModifier, at);
    const QPoint to = at + QPoint(s.Number(-60, 60), s.Number(-60, 60));
    Drag(s.Sheet(), at, to);
    s.Note(piece->GetName().toStdString() + " by " + std::to_string(to.x() - at.x()) + "," +
           std::to_string(to.y() - at.y()));
    // Seen on seed 191, step 53: a drag of 33 pixels left a piece where it was; noted for a look
    // by hand.
    if ((to - at).manhattanLength() > 12 && Length(CentreOf(*piece) - placed) <= 1.f)
        s.Note("the piece stayed");
}

// One edge sewn to another with the segment sewing tool: two clicks, one on each.
void Sew(Session& s)
{
    std::vector<Pattern*> shown = s.PiecesIn2D();
    Pattern* a = s.Any(shown);
    Pattern* b = s.Any(shown);
    const std::vector<vec2> ca = Outline(*a), cb = Outline(*b);
    const std::size_t ea = static_cast<std::size_t>(s.Number(0, int(ca.size()) - 1));
    std::size_t eb = static_cast<std::size_t>(s.Number(0, int(cb.size()) - 1));
    if (a == b && eb == ea)
        eb = (eb + 2) % cb.size();
    if (!s.Tool(s.Ui().actionSegment_Sewing))
        return;
    const std::size_t before = s.Editor().seamLinePairs.size();
    ClickSheet(s.Editor(), *s.Sheet(), (ca[ea] + ca[(ea + 1) % ca.size()]) * 0.5f);
    ClickSheet(s.Editor(), *s.Sheet(), (cb[eb] + cb[(eb + 1) % cb.size()]) * 0.5f);
    s.Note(a->GetName().toStdString() + " edge " + std::to_string(ea) + " to " + b->GetName().toStdString() + " edge " +
           std::to_string(eb) + ": " + std::to_string(s.Editor().seamLinePairs.size() - before) + " seam");
    s.Tool(s.Ui().action_PatternEdit);
}

// A fabric of the fabric list (a new one now and then, added with its button) dragged onto a piece.
void DressInFabric(Session& s)
{
    std::vector<Pattern*> shown = s.PiecesIn2D();
    Pattern* piece = s.Any(shown);
    VeliraRuzivodi& window = s.Window();
    // The Object Browser's fabric tab, clicked.
    QTabWidget* tabs = window.objectBrowserTabs;
    const int tab = tabs->indexOf(window.fabricList->parentWidget());
    ASSERT_GE(tab, 0) << "the Object Browser has a fabric tab";
    if (tabs->currentIndex() != tab)
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(tab).center());
    ASSERT_EQ(tabs->currentIndex(), tab) << "the click shows the fabric tab";
    // The fabrics the list shows, in its order. (The library's own list is no count of them: a new
    // fabric may take the place of one an undo left unused, which the library lets go of then.)
    const auto listed = [&window] {
        std::vector<std::pair<Fabric*, FabricItemWidget*>> rows;
        for (FabricItemWidget* item : window.fabricList->findChildren<FabricItemWidget*>())
            if (item->isVisible() && item->GetFabric() != nullptr &&
                std::none_of(rows.begin(), rows.end(),
                             [item](const auto& row) { return row.first == item->GetFabric(); }))
                rows.emplace_back(item->GetFabric(), item);
        return rows;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listed().empty(); }, 20000)) << "the fabric list shows fabrics";
    if (s.Chance(0.4f) || listed().size() < 2) {
        const std::size_t before = listed().size();
        QTest::mouseClick(window.fabricList->pushButtonAdd, Qt::LeftButton);
        // The list makes its rows anew; they show once the event loop has laid them out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed().size() == before + 1; }, 20000)) << "ADD lists a new fabric";
        s.Note("added a fabric");
    }
    auto rows = listed();
    const auto [fabric, row] = s.Any(rows);
    const vec2 place = s.PlaceOn(*piece);
    s.Note(fabric->GetName().toStdString() + " onto " + piece->GetName().toStdString());
    ASSERT_TRUE(VeliraTest::DragRowOnto(row, s.Sheet(), SheetPixel(s.Editor(), *s.Sheet(), place)))
        << "the row starts a drag";
    EXPECT_EQ(piece->GetFabric(), fabric) << "the dropped fabric dresses the piece";
}

// A button placed on a piece with Materials > Button > Button, its dialog answered OK.
void PlaceButtonOn(Session& s, Pattern* piece)
{
    std::vector<ButtonHead*> before;
    if (ButtonHeadStyle* style = Library::GetDefaultButtonStyle())
        style->CollectButtons(before);
    // Chosen again while it is checked too: the 2D window may have another tool since.
    ClickMenuEntry(s.Ui().myMenuBar, {s.Ui().menuMaterials, s.Ui().menu_Materials_Button}, s.Ui().actionCreate_Button);
    EXPECT_TRUE(s.Ui().actionCreate_Button->isChecked()) << "the button tool is on";
    EXPECT_EQ(s.Editor().GetEditMode(), int(EditMode::CreateButton)) << "the 2D window places buttons";
    const QPoint at = SheetPixel(s.Editor(), *s.Sheet(), s.PlaceOn(*piece));
    PointAt(s.Sheet(), at);
    // The dialog the click opens, answered OK from within its own event loop; none when the click
    // came back without one.
    bool asked = false;
    bool clickDone = false;
    QObject guard;
    std::function<void()> answer = [&] {
        if (clickDone)
            return;
        auto* ask = qobject_cast<DialogCreateButtonHeadHole*>(QApplication::activeModalWidget());
        if (ask == nullptr || !ask->isVisible()) {
            QTimer::singleShot(10, &guard, answer);
            return;
        }
        asked = true;
        QTest::mouseClick(ask->pushButtonOK, Qt::LeftButton);
    };
    QTimer::singleShot(0, &guard, answer);
    // A button sewn on makes the cloth anew: with a recording kept, the program asks first.
    s.MayAskForTheRecording();
    QTest::mouseClick(s.Sheet(), Qt::LeftButton, Qt::NoModifier, at);
    clickDone = true;
    std::vector<ButtonHead*> after;
    if (ButtonHeadStyle* style = Library::GetDefaultButtonStyle())
        style->CollectButtons(after);
    s.Note("on " + piece->GetName().toStdString());
    EXPECT_TRUE(asked) << "the click asks for the button's layers";
    const bool takenBack = s.TakenBack();
    EXPECT_EQ(after.size(), before.size() + (takenBack ? 0u : 1u)) << (takenBack ? "no button: NO" : "a button more");
    s.Tool(s.Ui().action_PatternEdit);
}
void PlaceButton(Session& s)
{
    std::vector<Pattern*> shown = s.PiecesIn2D();
    PlaceButtonOn(s, s.Any(shown));
}

// A piece picked in the 2D window and laid on an arrangement point clicked in the 3D window with
// the points shown.
void ArrangeOn(Session& s, Pattern* piece, Arrangement* point)
{
    if (!s.Tool(s.Ui().action_TransformShape))
        return;
    ClickSheet(s.Editor(), *s.Sheet(), s.PlaceOn(*piece));
    // Seen from the side the point is on.
    const QString name = point->GetName();
    s.Key(name.contains(QLatin1String("Back")) ? Qt::Key_8 : Qt::Key_2);
    s.Settle();
    const bool pointsShown = s.Ui().action_ShowArrangement->isChecked();
    if (!pointsShown)
        s.Key(Qt::Key_F, Qt::ShiftModifier);
    const QPoint at = ArrangementPointPixel(*s.Stage(), *point);
    s.Note(piece->GetName().toStdString() + " onto " + name.toStdString());
    if (s.Stage()->rect().contains(at)) {
        s.Select3D();
        PointAt(s.Stage(), at);
        QTest::mouseClick(s.Stage(), Qt::LeftButton, Qt::NoModifier, at);
        if (piece->arrangement.GetName() != name)
            s.Note("the point did not take it");
    }
    if (!pointsShown)
        s.Key(Qt::Key_F, Qt::ShiftModifier);
}
void Arrange(Session& s)
{
    std::vector<Pattern*> shown = s.PiecesIn2D();
    Pattern* piece = s.Any(shown);
    std::vector<Arrangement*> points(Library::CurrentArrangements().begin(), Library::CurrentArrangements().end());
    if (points.empty())
        return;
    ArrangeOn(s, piece, s.Any(points));
}

// In the animation mode the simulation runs with the playing time line: the drape is the
// simulation mode's.
bool InSimulation(Session& s)
{
    return HasPieces(s) && s.Window().GetPlayMode() == PlayModeSimulation;
}

// The Simulate button or Space, the 3D window's ticks given one by one until the settle ends and
// some frames after it, then the button or Space again. The window's timer stays stopped from the
// first press to the last: the drape takes as many steps on a slow machine as on a fast one.
void Drape(Session& s)
{
    VeliraRuzivodi& window = s.Window();
    View3DBase* scene = window.GetView3D();
    const bool button = s.Chance(0.5f);
    s.Note(button ? "by its button" : "by Space");
    const auto press = [&] {
        if (!button || !ClickToolButton(s.Frame(), s.Ui().action_SimStop))
            s.Key(Qt::Key_Space);
        // The command starts the timer: stopped again before the event loop turns.
        window.StopView3DTimer();
    };
    window.StopView3DTimer();
    press();
    ClothController* cloth = Library::GetClothController();
    if (!(cloth != nullptr && cloth->IsActive())) {
        window.StartView3DTimer();
        FAIL() << "the simulation starts";
    }
    const int frames = s.Number(5, 40);
    int ticks = 0;
    for (; ticks < 200; ++ticks) {
        cloth = Library::GetClothController();
        if (cloth != nullptr && cloth->IsActive() && !scene->settling && ticks > 0)
            break;
        draped_skirt::GiveTick(window);
    }
    for (int i = 0; i < frames; ++i)
        draped_skirt::GiveTick(window);
    press();
    cloth = Library::GetClothController();
    const bool stopped = cloth == nullptr || !cloth->IsActive();
    if (!stopped)
        ClickToolButton(s.Frame(), s.Ui().action_SimStop);
    window.StartView3DTimer();
    s.Note(std::to_string(ticks) + " settling ticks, " + std::to_string(frames) + " frames");
    EXPECT_LT(ticks, 200) << "the settle ends";
    EXPECT_TRUE(stopped) << "the second press stops the simulation";
    for (const Pattern* piece : GarmentPieces(s.Editor()))
        for (const float coordinate : piece->positions3D)
            ASSERT_TRUE(std::isfinite(coordinate)) << piece->GetName().toStdString();
}

// The simulation or the animation mode from the title bar's mode menu.
void SwitchMode(Session& s)
{
    VLTitleBar* bar = s.Frame()->GetTitleBar();
    const bool animation = s.Window().GetPlayMode() != PlayModeAnimation;
    QAction* entry = animation ? bar->GetAnimationAction() : bar->GetSimulationAction();
    s.Note(animation ? "animation" : "simulation");
    ASSERT_TRUE(ChooseMode(bar, entry));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return s.Window().GetPlayMode() == (animation ? PlayModeAnimation : PlayModeSimulation); }, 5000));
}

// A surface of the garment in the 3D window by its key (Alt+1 to Alt+6).
void SwitchSurface(Session& s)
{
    std::vector<std::pair<Qt::Key, QAction*>> surfaces = {{Qt::Key_1, s.Ui().action_ClothThick},
                                                          {Qt::Key_2, s.Ui().action_ClothTexture},
                                                          {Qt::Key_3, s.Ui().action_ClothFill}};
    if (!s.Avoids("wire-frame"))
        surfaces.emplace_back(Qt::Key_4, s.Ui().action_ClothWireFrame);
    if (!s.Avoids("map-modes")) {
        surfaces.emplace_back(Qt::Key_5, s.Ui().action_ClothPressure);
        surfaces.emplace_back(Qt::Key_6, s.Ui().actionStrain_Map);
    }
    const auto& [key, action] = s.Any(surfaces);
    s.Note(action->text().toStdString());
    // Its button among the 3D window's icons, or its key.
    if (!ClickToolButton(s.Frame(), action))
        s.Key(key, Qt::AltModifier);
    EXPECT_TRUE(action->isChecked()) << "the surface is chosen";
}

// Back to the textured surface, where the road mostly works.
bool NotTextured(Session& s)
{
    return !s.Ui().action_ClothTexture->isChecked();
}
void TexturedSurface(Session& s)
{
    if (!ClickToolButton(s.Frame(), s.Ui().action_ClothTexture))
        s.Key(Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(s.Ui().action_ClothTexture->isChecked()) << "the textured surface is chosen";
}

// In the animation mode, Record, some ticks, Record again; the 3D window's timer stopped from the
// first click to the second, as in the drape.
bool CanRecord(Session& s)
{
    return HasPieces(s) && s.Window().GetPlayMode() == PlayModeAnimation;
}
void Record(Session& s)
{
    VeliraRuzivodi& window = s.Window();
    AnimationController& timeLine = Library::GetMainTimeLine();
    window.StopView3DTimer();
    const bool clicked = ClickToolButton(s.Frame(), s.Ui().action_RecordAnimation);
    window.StopView3DTimer();
    if (!clicked) {
        window.StartView3DTimer();
        FAIL() << "the Record button is shown";
    }
    const int ticks = s.Number(5, 25);
    const bool recording = timeLine.recording;
    for (int i = 0; i < ticks; ++i)
        draped_skirt::GiveTick(window);
    ClickToolButton(s.Frame(), s.Ui().action_RecordAnimation);
    window.StopView3DTimer();
    const bool stopped = !timeLine.recording;
    window.StartView3DTimer();
    s.Note(std::to_string(ticks) + " ticks");
    EXPECT_TRUE(recording) << "Record records";
    EXPECT_TRUE(stopped) << "Record again stops";
    EXPECT_TRUE(timeLine.HasClothAnimation()) << "the recording is kept";
}

// One export of the File menu into a file of its own.
// The export of the File menu's entry into a file of its own: the file, or for a sequence its first
// frame, holds something, or a box says why not.
void ExportTo(Session& s, QAction* entry, const char* name)
{
    const QString path = s.NextPath(QLatin1String(name));
    const int boxes = int(s.program.watcher.boxes.size());
    UseFileMenu(s.Window(), s.program.watcher, s.Ui().menu_Export, entry, path);
    s.Note(QFileInfo(path).fileName().toStdString());
    const QString stem = QFileInfo(path).completeBaseName();
    const QStringList written = QDir(s.folder).entryList({stem + QLatin1Char('*')}, QDir::Files | QDir::NoDotAndDotDot);
    qint64 bytes = 0;
    for (const QString& file : written)
        bytes += QFileInfo(s.folder + QLatin1Char('/') + file).size();
    if (bytes == 0 && s.program.watcher.boxes.size() > boxes)
        s.Note("refused: " + s.program.watcher.boxes.last().toStdString());
    else
        EXPECT_GT(bytes, 0) << name << " wrote nothing and said nothing";
}

// One export of the File menu, of a kind the work can give.
void Export(Session& s)
{
    Ui::VeliraRuzivodiClass& ui = s.Ui();
    std::vector<std::pair<QAction*, const char*>> kinds = {{ui.action_ExportDXF, "outlines.dxf"},
                                                           {ui.action_ExportOBJ, "garment.obj"},
                                                           {ui.actionExport_LXO, "scene.lxo"},
                                                           {ui.action_ExportFBX, "scene.fbx"}};
    if (Library::GetMainTimeLine().HasClothAnimation())
        kinds.insert(kinds.end(), {{ui.actionMaya_Cache_2010_Above, "maya.mc"},
                                   {ui.actionPoint_Cache, "points.pc2"},
                                   {ui.actionMDD_Cache_File, "max.mdd"},
                                   {ui.actionExport_MDD_Cache_Standard_LightWave, "wave.mdd"},
                                   {ui.actionOBJ_Sequence, "seq.obj"}});
    const auto& [entry, name] = s.Any(kinds);
    ExportTo(s, entry, name);
}

// Ctrl+Z some times (Edit > Undo now and then), or Ctrl+Y.
void UndoOrRedo(Session& s, bool undo)
{
    PatternEditor& editor = s.Editor();
    const int times = s.Number(1, 6);
    const int before = editor.curStackPos;
    const bool menu = !s.Avoids("edit-menu-undo") && s.Chance(0.3f);
    int taken = 0;
    for (int i = 0; i < times; ++i) {
        if (!menu) {
            s.Key(undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
            continue;
        }
        // The entry is disabled when there is nothing to take: a person then closes the menu.
        QMenu* edit = s.Ui().menu_Edit;
        QAction* entry = undo ? s.Ui().action_EditUndo : s.Ui().action_EditRedo;
        QMenuBar* bar = s.Ui().myMenuBar;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(edit->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); })) << "the Edit menu opens";
        const bool can = undo ? editor.CanUndo() : editor.CanRedo();
        EXPECT_EQ(entry->isEnabled(), can) << "the entry is enabled exactly when there is a step to take";
        if (!entry->isEnabled()) {
            QTest::keyClick(edit, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !edit->isVisible(); })) << "Escape closes the Edit menu";
            break;
        }
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->actionGeometry(entry).center());
        ++taken;
    }
    s.Note(std::to_string(times) + (menu ? " from the menu (" + std::to_string(taken) + " taken)" : " by key") +
           ", position " + std::to_string(before) + " to " + std::to_string(editor.curStackPos));
    if (undo)
        EXPECT_LE(s.Editor().curStackPos, before) << "undo goes back";
    else
        EXPECT_GE(s.Editor().curStackPos, before) << "redo goes forward";
}
void Undo(Session& s)
{
    UndoOrRedo(s, true);
}
void Redo(Session& s)
{
    UndoOrRedo(s, false);
}

// Undone some steps and redone as many: the garment is as it was.
bool CanUndo(Session& s)
{
    return s.Editor().CanUndo();
}
void UndoThenRedo(Session& s)
{
    PatternEditor& editor = s.Editor();
    const int times = std::min(editor.curStackPos + 1, s.Number(1, 8));
    // Without the mesh counts: a piece moved or reshaped since the cloth was last brought in line
    // is meshed again when the redo brings it in line.
    const GarmentSummary before = s.Summary(false);
    const int position = editor.curStackPos;
    for (int i = 0; i < times; ++i)
        s.Key(Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < times; ++i)
        s.Key(Qt::Key_Y, Qt::ControlModifier);
    s.Note(std::to_string(times) + " from position " + std::to_string(position));
    EXPECT_EQ(s.Editor().curStackPos, position) << "as many redos as undos come back";
    ExpectSameSummary(s.Summary(false), before, "undone and redone");
}

// The garment opened from the file with File > Open > Garment; the save question answered NO.
void OpenGarment(Session& s, const QString& path)
{
    s.program.watcher.answers = {QStringLiteral("NO")};
    UseFileMenu(s.Window(), s.program.watcher, s.Ui().menu_OpenFile, s.Ui().action_FileLoadCloth, path);
    s.program.watcher.answers.clear();
    s.Settle();
}

// Saved as a new garment file with File > Save > Garment, then opened again: the same garment.
bool CanSave(Session& s)
{
    return HasPieces(s);
}
void SaveAndReopen(Session& s)
{
    const QString path = s.NextPath(QStringLiteral("garment.zpac"));
    UseFileMenu(s.Window(), s.program.watcher, s.Ui().menu_SaveFile, s.Ui().action_FileSaveCloth, path);
    s.Note(QFileInfo(path).fileName().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 20000)) << "the garment is saved";
    EXPECT_FALSE(s.Window().IsModified()) << "nothing left to save";
    // The garment as the save left it: a save brings the cloth in line with the pieces first, and a
    // piece that was moved or reshaped since the last drape gets its new mesh then.
    const GarmentSummary written = s.Summary();
    s.saved.push_back({path, written});
    OpenGarment(s, path);
    const bool failedBefore = testing::Test::HasFailure();
    ExpectSameSummary(s.Summary(), written, "the saved garment opened again");
    // A garment saved while its cloth was blown up comes back so.
    for (const Pattern* piece : GarmentPieces(s.Editor()))
        if (const std::string blownUp = BlowUpOf(*piece); !blownUp.empty())
            ADD_FAILURE() << "saved while " << blownUp;
    // The file that did not open as it was written, kept for a person to look at.
    if (testing::Test::HasFailure() && !failedBefore) {
        const QString kept =
            ShotFolder() + QStringLiteral("/%1-%2-%3").arg(s.seed).arg(s.step).arg(QFileInfo(path).fileName());
        QFile::remove(kept);
        if (QFile::copy(path, kept))
            ADD_FAILURE() << "the file is kept as " << kept.toStdString();
    }
}

// A pattern file of another program's kind opened with File > Open > Pattern, the work's save
// question answered NO: the program's own PacX file of a DXF skirt of two sizes (its size choice
// answered with the file's size), or an AMX file of a piece sewn to its mirrored twin; then saved
// and opened again.
void OpenPatternFileAndSave(Session& s)
{
    const bool pacx = s.Chance(0.5f);
    const QString path = QFileInfo(pacx ? QStringLiteral("tests/fixtures/pacx/skirt-sizes-saved-as-pattern.pacx")
                                        : QStringLiteral("tests/fixtures/amx/front-sewn.amx"))
                             .absoluteFilePath();
    s.Note(QFileInfo(path).fileName().toStdString());
    s.program.watcher.answers = {QStringLiteral("NO")};
    UseFileMenu(s.Window(), s.program.watcher, s.Ui().menu_OpenFile, s.Ui().actionPacx_Load, path);
    s.program.watcher.answers.clear();
    s.Settle();
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), pacx ? 3u : 2u) << "the file's pieces replaced the work";
    SaveAndReopen(s);
}

// One of the garments saved before, opened.
bool CanOpenSaved(Session& s)
{
    return !s.saved.empty();
}
void OpenSaved(Session& s)
{
    const SavedFile& file = s.Any(s.saved);
    s.Note(QFileInfo(file.path).fileName().toStdString());
    OpenGarment(s, file.path);
    ExpectSameSummary(s.Summary(), file.summary, "a saved garment opened");
}

// File > New; the save question answered NO.
void NewGarment(Session& s)
{
    s.program.watcher.answers = {QStringLiteral("NO")};
    ClickMenuEntry(s.Ui().myMenuBar, {s.Ui().menu_File}, s.Ui().action_NewFile);
    s.program.watcher.answers.clear();
    s.Settle();
    EXPECT_TRUE(s.Editor().patterns.empty()) << "a new garment has no pieces";
    EXPECT_TRUE(s.Editor().seamLinePairs.empty());
}

// A saved garment cut short or with bytes overwritten, opened: it says why it does not open and
// the work stays as it was.
void OpenDamaged(Session& s)
{
    const SavedFile& source = s.Any(s.saved);
    QFile in(source.path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    in.close();
    std::string how;
    if (s.Chance(0.5f)) {
        const int keep = s.Number(0, int(bytes.size()) - 1);
        bytes.truncate(keep);
        how = "cut to " + std::to_string(keep) + " bytes";
    } else {
        const int at = s.Number(int(bytes.size()) / 3, int(bytes.size()) - 1);
        const int length = std::min<int>(s.Number(1, 256), int(bytes.size()) - at);
        for (int i = 0; i < length; ++i)
            bytes[at + i] = char(s.Number(0, 255));
        how = std::to_string(length) + " bytes overwritten at " + std::to_string(at);
    }
    const QString path = s.NextPath(QStringLiteral("damaged.zpac"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    out.close();
    s.Note(QFileInfo(source.path).fileName().toStdString() + " " + how);
    const GarmentSummary before = s.Summary();
    const int boxes = int(s.program.watcher.boxes.size());
    OpenGarment(s, path);
    if (s.program.watcher.boxes.size() > boxes) {
        s.Note("said: " + s.program.watcher.boxes.last().left(80).toStdString());
        ExpectSameSummary(s.Summary(), before, "the work after a file that did not open");
    } else {
        // The damage missed what the reader checks: it opened as the file it was made from.
        s.Note("opened");
        ExpectSameSummary(s.Summary(), source.summary, "a damaged file that opened");
    }
}

// An OBJ file of garbage imported with File > Import > OBJ: it says why and the avatar stays.
void ImportDamaged(Session& s)
{
    const QString path = s.NextPath(QStringLiteral("broken.obj"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    QByteArray bytes("v 0 0 0\nv 1 0 0\nf 1 2 9\n");
    for (int i = s.Number(0, 200); i > 0; --i)
        bytes.append(char(s.Number(0, 255)));
    out.write(bytes);
    out.close();
    Transformer3D* avatars = Avatar::Instance().GetAvatarNode();
    const std::size_t before = avatars != nullptr ? avatars->children.size() : 0;
    UseFileMenu(s.Window(), s.program.watcher, s.Ui().menu_Import, s.Ui().action_ImportOBJ, path);
    s.Note(std::to_string(bytes.size()) + " bytes");
    avatars = Avatar::Instance().GetAvatarNode();
    EXPECT_EQ(avatars != nullptr ? avatars->children.size() : 0, before) << "the avatar stays";
}

// A turn of the 3D view: a drag with a button across the window, or a view key.
void TurnView(Session& s)
{
    if (s.Chance(0.4f)) {
        const std::vector<Qt::Key> keys = {Qt::Key_2, Qt::Key_4, Qt::Key_6, Qt::Key_8};
        const Qt::Key key = keys[std::size_t(s.Number(0, 3))];
        s.Note("key " + std::to_string(key - Qt::Key_0));
        s.Key(key);
        return;
    }
    const QRect area = s.Stage()->rect().adjusted(40, 40, -40, -40);
    const QPoint from(s.Number(area.left(), area.right()), s.Number(area.top(), area.bottom()));
    QPoint by(s.Number(-40, 40), s.Number(-20, 20));
    const Qt::MouseButton button = s.Chance(0.5f) ? Qt::RightButton : Qt::LeftButton;
    s.Note(std::string(button == Qt::RightButton ? "right" : "left") + " drag from " + std::to_string(from.x()) + "," +
           std::to_string(from.y()));
    // The window takes a drag of a pixel or two for a click, and a right click opens its menu.
    if (std::abs(by.x()) <= 2 && std::abs(by.y()) <= 2) {
        s.Note("by " + std::to_string(by.x()) + "," + std::to_string(by.y()) + ", lengthened");
        by.setX(by.x() < 0 ? -10 : 10);
    }
    const QPoint to = from + by;
    s.Select3D();
    Drag(s.Stage(), from, to, button, 4);
}

// A piece picked in the 3D window with a click on its mesh.
void Pick3D(Session& s)
{
    std::vector<Pattern*> pieces = GarmentPieces(s.Editor());
    Pattern* piece = s.Any(pieces);
    const std::vector<vec3> points = Positions3D(*piece);
    if (points.empty())
        return;
    const QPoint at = StagePixel(*s.Stage(), points[std::size_t(s.Number(0, int(points.size()) - 1))]);
    s.Note(piece->GetName().toStdString());
    if (!s.Stage()->rect().contains(at))
        return;
    s.Select3D();
    PointAt(s.Stage(), at);
    QTest::mouseClick(s.Stage(), Qt::LeftButton, Qt::NoModifier, at);
}

// A piece picked with the transform tool and deleted with Del.
void DeletePieceOf(Session& s, Pattern* piece)
{
    if (!s.Tool(s.Ui().action_TransformShape))
        return;
    s.ClickEmpty2D();
    ClickSheet(s.Editor(), *s.Sheet(), s.PlaceOn(*piece));
    ASSERT_TRUE(piece->IsSelected()) << "the click picks " << piece->GetName().toStdString();
    const std::size_t before = GarmentPieces(s.Editor()).size();
    s.Note(piece->GetName().toStdString());
    // Deleting a piece makes the cloth anew: with a recording kept, the program asks first.
    s.MayAskForTheRecording();
    s.Key(Qt::Key_Delete);
    EXPECT_EQ(GarmentPieces(s.Editor()).size(), before - (s.TakenBack() ? 0 : 1)) << "Del takes the picked piece away";
}
void DeletePiece(Session& s)
{
    std::vector<Pattern*> shown = s.PiecesIn2D();
    DeletePieceOf(s, s.Any(shown));
}

struct StepKind
{
    const char* name;
    int weight;
    std::function<bool(Session&)> can;
    std::function<void(Session&)> act;
};

std::vector<StepKind> StepKinds()
{
    const auto always = [](Session&) { return true; };
    const auto unless = [](const char* fault, std::function<bool(Session&)> can) {
        return [fault, can](Session& s) { return !s.Avoids(fault) && can(s); };
    };
    return {
        {"draw rectangle", 8, RoomForPieces, DrawRectangle},
        {"draw polygon", 5, RoomForPieces, DrawPolygon},
        {"drag point", 6, HasPiecesIn2D, DragPoint},
        {"drag edge", 4, HasPiecesIn2D, DragEdge},
        {"move piece", 5, HasPiecesIn2D, MovePiece},
        {"sew", 7, HasPiecesIn2D, Sew},
        {"fabric", 5, HasPiecesIn2D, DressInFabric},
        {"button", 3, HasPiecesIn2D, PlaceButton},
        {"arrange", 3, HasPiecesIn2D, Arrange},
        {"drape", 5, InSimulation, Drape},
        {"mode", 2, always, SwitchMode},
        {"surface", 3, HasPieces, SwitchSurface},
        {"textured surface", 2, NotTextured, TexturedSurface},
        {"record", 3, CanRecord, Record},
        {"export", 4, HasPieces, Export},
        {"undo", 6, CanUndo, Undo},
        {"redo", 4, always, Redo},
        {"undo and redo", 4, CanUndo, UndoThenRedo},
        {"save and reopen", 4, CanSave, SaveAndReopen},
        {"open saved", 2, CanOpenSaved, OpenSaved},
        {"open pattern file and save", 2, always, OpenPatternFileAndSave},
        {"new", 1, always, NewGarment},
        {"open damaged", 2, unless("damaged-open", CanOpenSaved), OpenDamaged},
        {"import damaged", 1, unless("damaged-import", always), ImportDamaged},
        {"turn view", 4, always, TurnView},
        {"pick in 3D", 3, HasPieces, Pick3D},
        {"delete piece", 2, HasPiecesIn2D, DeletePiece},
    };
}

// An FNV-1a hash of bytes, for the prints of the work.
struct Hash
{
    std::uint64_t value = 1469598103934665603ull;
    void Add(const void* data, std::size_t bytes)
    {
        for (std::size_t i = 0; i < bytes; ++i) {
            value ^= static_cast<const unsigned char*>(data)[i];
            value *= 1099511628211ull;
        }
    }
    template <typename T>
    void Add(const T& item)
    {
        Add(&item, sizeof item);
    }
    void Add(const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        Add(bytes.constData(), std::size_t(bytes.size()));
    }
};

// A short print of the work as the step left it, in five parts: the pieces' outlines, names,
// fabrics and selection; their 3D meshes; the seams, the undo position, the mode and the time
// line; the 3D camera; the 2D camera. Two walks of one seed print the same lines, bit for bit:
// the road depends on the seed and the work alone, and a part that differs says where it did not.
std::string Fingerprint(Session& s)
{
    Hash pieces, meshes, work, stage, sheet;
    PatternEditor& editor = s.Editor();
    for (Pattern* piece : editor.patterns) {
        pieces.Add(piece->GetName());
        for (const vec2& corner : Outline(*piece))
            pieces.Add(corner);
        if (const Fabric* fabric = piece->GetFabric())
            pieces.Add(fabric->GetName());
        pieces.Add(piece->IsSelected());
        meshes.Add(piece->positions3D.data(), piece->positions3D.size() * sizeof(float));
    }
    work.Add(editor.seamLinePairs.size());
    work.Add(editor.curStackPos);
    work.Add(int(s.Window().GetPlayMode()));
    work.Add(Library::GetMainTimeLine().currentTime);
    stage.Add(s.Stage()->GetScene()->GetCurrentCamera()->local.m);
    if (editor.camera != nullptr) {
        sheet.Add(editor.camera->local.m);
        sheet.Add(editor.camera->halfWidth);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04x-%04x-%04x-%04x-%04x", unsigned(pieces.value & 0xffff),
                  unsigned(meshes.value & 0xffff), unsigned(work.value & 0xffff), unsigned(stage.value & 0xffff),
                  unsigned(sheet.value & 0xffff));
    return text;
}

// What every step meets: no internal-error box came, the cloth holds the pieces the editor has,
// each with a finite mesh that is not blown up, and the 2D and 3D windows draw the pieces in their
// view.
void CheckAfterStep(Session& s)
{
    const QStringList& errors = s.program.watcher.internalErrors;
    for (int i = s.internalErrorsSeen; i < errors.size(); ++i)
        ADD_FAILURE() << "internal-error box: " << errors[i].toStdString();
    s.internalErrorsSeen = int(errors.size());
    // A level left open refuses every later open and leaves the next job's bar on the screen.
    EXPECT_EQ(VLProgressManager::GetDepth(), 0) << "a progress level is left open";
    EXPECT_FALSE(VLProgressManager::HasProgressBar()) << "a progress bar is left on the screen";

    PatternEditor& editor = s.Editor();
    const std::vector<Pattern*> pieces = GarmentPieces(editor);
    ClothController* cloth = Library::GetClothController();
    if (!pieces.empty()) {
        ASSERT_NE(cloth, nullptr) << "pieces and no cloth";
        for (Pattern* piece : pieces) {
            EXPECT_NE(std::find(cloth->patterns.begin(), cloth->patterns.end(), piece), cloth->patterns.end())
                << "the cloth lacks " << piece->GetName().toStdString();
            EXPECT_EQ(piece->positions3D.size(), 3 * piece->Mesh2D::positions.size())
                << piece->GetName().toStdString() << ": a 3D position per mesh vertex";
            for (const float coordinate : piece->positions3D)
                if (!std::isfinite(coordinate)) {
                    ADD_FAILURE() << piece->GetName().toStdString() << " has a position that is not finite";
                    break;
                }
            if (const std::string blownUp = BlowUpOf(*piece); !blownUp.empty())
                ADD_FAILURE() << blownUp;
        }
    }
    DrawnPieces drawn;
    Look2D(s.Window(), editor, drawn);
    Look3D(s.Window(), editor, drawn);
    if (!drawn.missing.empty()) {
        // Once, on a loaded machine, both windows' pictures of a step missed a piece that the same
        // step of another walk of the road showed: the screen may hand out the frame before the one
        // asked for. A piece that is not drawn is missing from a second look as well.
        std::fprintf(stderr, "[session %u] step %d: a piece missing, looked again\n", s.seed, s.step);
        const DrawnPieces first = drawn;
        drawn = DrawnPieces();
        Look2D(s.Window(), editor, drawn);
        Look3D(s.Window(), editor, drawn);
        if (!drawn.missing.empty())
            for (const auto& [name, picture] : first.pictures)
                picture.save(ShotFolder() + QStringLiteral("/%1-%2-first-%3.png").arg(s.seed).arg(s.step).arg(name));
        for (const auto& [name, picture] : drawn.pictures)
            picture.save(ShotFolder() + QStringLiteral("/%1-%2-%3.png").arg(s.seed).arg(s.step).arg(name));
    }
    for (const std::string& missing : drawn.missing)
        ADD_FAILURE() << missing << " (pictures in " << ShotFolder().toStdString() << ")";
    s.Note("seen " + std::to_string(drawn.seen2D) + " in 2D, " + std::to_string(drawn.seen3D) + " in 3D");
}

TEST(LongSession, ARoadOfRandomStepsThroughTheWindowsMeetsNoInternalErrorAndKeepsTheWorkDrawnAndSaved)
{
    const unsigned seed = static_cast<unsigned>(EnvironmentNumber("VELIRA_SESSION_SEED", 191));
    const int maxSteps = EnvironmentNumber("VELIRA_SESSION_STEPS", 400);
    const int seconds = EnvironmentNumber("VELIRA_SESSION_SECONDS", 90);
    const QString shots = qEnvironmentVariable("VELIRA_SESSION_SHOTS");
    ASSERT_TRUE(VeliraTest::InstallShippedAssets());
    Session s(seed);
    s.avoided = AvoidedFaults();
    s.folder = GetAssetFolderPath() + QStringLiteral("Garment/session");
    ASSERT_TRUE(QDir().mkpath(s.folder));
    std::printf("[session %u] up to %d steps in %d s, keeping off: %s\n", seed, maxSteps, seconds,
                QStringList(s.avoided.begin(), s.avoided.end()).join(QLatin1Char(',')).toStdString().c_str());
    ASSERT_NO_FATAL_FAILURE(s.program.Start());
    // A new garment of the program's own, as the road starts from.
    NewGarment(s);
    const std::vector<StepKind> kinds = StepKinds();
    std::vector<std::string> road;
    QElapsedTimer clock;
    clock.start();
    for (s.step = 1; s.step <= maxSteps && clock.elapsed() < seconds * 1000LL; ++s.step) {
        std::vector<const StepKind*> open;
        int total = 0;
        for (const StepKind& kind : kinds)
            if (kind.can(s)) {
                open.push_back(&kind);
                total += kind.weight;
            }
        int pick = s.Number(0, total - 1);
        const StepKind* kind = open.front();
        for (const StepKind* candidate : open) {
            if (pick < candidate->weight) {
                kind = candidate;
                break;
            }
            pick -= candidate->weight;
        }
        s.detail.clear();
        std::printf("[session %u] step %d: %s\n", seed, s.step, kind->name);
        std::fflush(stdout);
        {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << s.step << ": " << kind->name);
            const int boxes = int(s.program.watcher.boxes.size());
            kind->act(s);
            // The message boxes the step met, each with the start of its text, folders left out (the
            // test's home is another one on each run).
            for (int i = boxes; i < s.program.watcher.boxes.size(); ++i) {
                QString text = s.program.watcher.boxes[i];
                text.replace(QRegularExpression(QStringLiteral("/\\S*/")), QString());
                s.Note("box \"" + text.left(60).simplified().toStdString() + "\"");
            }
            if (!HasFatalFailure()) {
                s.Settle();
                s.Note("state " + Fingerprint(s));
                CheckAfterStep(s);
            }
        }
        const std::string line = std::to_string(s.step) + " " + kind->name + (s.detail.empty() ? "" : ": " + s.detail);
        road.push_back(line);
        std::printf("[session %u]   %s\n", seed, line.c_str());
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            ScreenOf(s.Frame()).save(shots +
                                     QStringLiteral("/%1-%2.png").arg(seed).arg(s.step, 4, 10, QLatin1Char('0')));
        }
        if (HasFailure()) {
            std::string all;
            for (const std::string& walked : road)
                all += "\n  " + walked;
            ADD_FAILURE() << "the road of seed " << seed << " (walk it again with VELIRA_SESSION_SEED=" << seed
                          << " VELIRA_SESSION_STEPS=" << s.step << "):" << all;
            break;
        }
    }
    std::printf("[session %u] %d steps in %.1f s; the main window activated again %d times\n", seed, s.step - 1,
                double(clock.elapsed()) / 1000.0, s.activations);
    s.program.watcher.timer.stop();
}

// ---- Roads the long session found faults on ------------------------------------------------------
// Each walks the steps of the long session that met a fault, in the order it met them; each is a
// suite of its own, since a test process starts the program once.

// A program started as main starts it, with a new garment, for a road of the steps above.
struct FoundRoad : testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        s.folder = GetAssetFolderPath() + QStringLiteral("Garment/session");
        ASSERT_TRUE(QDir().mkpath(s.folder));
        ASSERT_NO_FATAL_FAILURE(s.program.Start());
        NewGarment(s);
    }
    Session s{1};
};

// Seed 191 of the first walks: a garment saved without buttons came back with one when it was opened
// over work in which a button had been placed and undone, and the program crashed on its way out.
using FoundRoadUndoneButton = FoundRoad;
TEST_F(FoundRoadUndoneButton, AButtonPlacedAndUndoneStaysOutOfTheGarmentOpenedOverIt)
{
    DrawRectangle(s);
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), 1u);
    SaveAndReopen(s);
    ASSERT_EQ(s.saved.size(), 1u);
    EXPECT_EQ(s.saved.front().summary.buttons, 0);
    PlaceButton(s);
    ASSERT_EQ(s.Summary().buttons, 1);
    s.Key(Qt::Key_Z, Qt::ControlModifier);
    s.Settle();
    ASSERT_EQ(s.Summary().buttons, 0) << "the undo takes the button away";
    OpenSaved(s);
    EXPECT_EQ(s.Summary().buttons, 0);
    CheckAfterStep(s);
}

// Seed 1001, steps 36 to 82: a button placed on a piece that was deleted afterwards stayed in the
// garment without the piece it sat on; a garment saved then did not open again ("Failed to load.
// Corrupted file.": the reader takes a button that sits on no piece for a damaged record), or came
// back without the button. The button goes with its piece, and an undo brings both back.
using FoundRoadOrphanButton = FoundRoad;
TEST_F(FoundRoadOrphanButton, AGarmentSavedAfterTheButtonsPieceWasDeletedOpensAgain)
{
    DrawRectangle(s);
    DrawRectangle(s);
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), 2u);
    Pattern* host = GarmentPieces(s.Editor()).back();
    PlaceButtonOn(s, host);
    ASSERT_EQ(s.Summary().buttons, 1);
    s.Settle();
    DeletePieceOf(s, host);
    s.Settle();
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), 1u);
    EXPECT_EQ(s.Summary().buttons, 0) << "the button goes with its piece";
    s.Key(Qt::Key_Z, Qt::ControlModifier);
    s.Settle();
    EXPECT_EQ(GarmentPieces(s.Editor()).size(), 2u);
    EXPECT_EQ(s.Summary().buttons, 1) << "the undo brings the piece back with its button";
    CheckAfterStep(s);
    s.Key(Qt::Key_Y, Qt::ControlModifier);
    s.Settle();
    EXPECT_EQ(s.Summary().buttons, 0);
    SaveAndReopen(s);
    CheckAfterStep(s);
}

// Seed 3004, steps 1 to 3: a piece moved and then saved came back with another count of mesh
// vertices than the piece had before the save. The save brings the cloth in line with the moved
// piece and meshes it again; the file holds that mesh, and the open gives it back.
using FoundRoadMovedPiece = FoundRoad;
TEST_F(FoundRoadMovedPiece, AMovedPieceSavedComesBackWithTheMeshTheSaveWrote)
{
    DrawPolygon(s);
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), 1u);
    MovePiece(s);
    s.Settle();
    SaveAndReopen(s);
    ASSERT_EQ(s.saved.size(), 1u);
    ASSERT_EQ(s.saved.front().summary.pieces.size(), 1u);
    EXPECT_NE(s.saved.front().summary.pieces.front().find("vertices in 3D"), std::string::npos);
    CheckAfterStep(s);
}

// Seed 3002, steps 186 to 188: after a button was placed, a click in the 3D window that was to pick
// a piece placed a second button and waited in the button's dialog, since the 3D window keeps the
// button tool. The road's clicks in the 3D window go with the Select/Move tool.
using FoundRoadButtonTool = FoundRoad;
TEST_F(FoundRoadButtonTool, AClickIn3DAfterAButtonWasPlacedPicksAndPlacesNoButton)
{
    DrawRectangle(s);
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), 1u);
    PlaceButton(s);
    ASSERT_EQ(s.Summary().buttons, 1);
    Pick3D(s);
    s.Settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(s.Summary().buttons, 1) << "the pick places no button";
    TurnView(s);
    Arrange(s);
    EXPECT_EQ(s.Summary().buttons, 1);
    CheckAfterStep(s);
}

// Seed 2014, steps 111 to 126 (and seed 2040, step 79): with the garment drawn as its mesh, the
// 3D window seen from the back drew none of the pieces, though it drew them from the front and in
// every other surface: the mesh's lines were drawn on the front faces only and the back faces
// culled, so a piece of one layer of cloth seen from behind vanished.
using FoundRoadWireFrame = FoundRoad;
TEST_F(FoundRoadWireFrame, APieceSeenFromBehindIsDrawnAsItsMesh)
{
    // Every piece of the garment is drawn in the 3D window's picture.
    const auto expectAllDrawn = [this](const char* view) {
        DrawnPieces drawn;
        Look3D(s.Window(), s.Editor(), drawn);
        for (const std::string& missing : drawn.missing)
            ADD_FAILURE() << view << ": " << missing;
        EXPECT_EQ(drawn.seen3D, int(GarmentPieces(s.Editor()).size())) << view;
    };
    DrawRectangle(s);
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), 1u);
    if (!ClickToolButton(s.Frame(), s.Ui().action_ClothWireFrame))
        s.Key(Qt::Key_4, Qt::AltModifier);
    s.Settle();
    ASSERT_TRUE(s.Ui().action_ClothWireFrame->isChecked()) << "the mesh surface is chosen";
    expectAllDrawn("from the front");
    Camera* camera = s.Stage()->GetScene()->GetCurrentCamera();
    const vec3 front = camera->GetPlacement().GetColumn(2);
    s.Key(Qt::Key_8);
    s.Settle();
    ASSERT_LT(Dot(camera->GetPlacement().GetColumn(2), front), 0.f) << "the back view looks the other way";
    expectAllDrawn("from the back");
    // A piece drawn while the garment shows its mesh, seen from behind as well.
    DrawPolygon(s);
    s.Settle();
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), 2u);
    expectAllDrawn("from the back, a second piece drawn");
    CheckAfterStep(s);
}

// The session of the first of January: a drape after undos and redos reaching past an open and a
// New blew the cloth up far from the avatar, into a star of shards ("3D Line Length 36553.05mm"
// for an 1,800 mm line), and the garment was saved so. The road as the session walked it, sizes
// typed into the rectangle tool's dialog.
void DrawRectangleOfSize(Session& s, int width, int height)
{
    const QRect free = s.RoomFor(40, 40);
    if (free.isNull() || !s.Tool(s.Ui().action_CreateRectanglePattern))
        return;
    const std::size_t before = s.Editor().patterns.size();
    bool answered = false;
    AnswerNext<DialogCreateRectangle>({{QStringLiteral("RectWidth"), QString::number(width)},
                                       {QStringLiteral("RectHeight"), QString::number(height)}},
                                      &answered);
    s.MayAskForTheRecording();
    PointAt(s.Sheet(), free.center());
    QTest::mouseClick(s.Sheet(), Qt::LeftButton, Qt::NoModifier, free.center());
    EXPECT_TRUE(answered) << "the rectangle tool asks for the size";
    EXPECT_EQ(s.Editor().patterns.size(), before + (s.TakenBack() ? 0 : 1)) << "the click made a piece";
    s.Tool(s.Ui().action_PatternEdit);
}

// Two rectangles of the sizes given, the first's right side sewn to the second's left side with the
// sewing tool.
void DrawTwoSewnRectangles(Session& s, QSize first, QSize second)
{
    DrawRectangleOfSize(s, first.width(), first.height());
    DrawRectangleOfSize(s, second.width(), second.height());
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), 2u);
    ASSERT_TRUE(s.Tool(s.Ui().actionSegment_Sewing));
    const std::vector<vec2> a = Outline(*GarmentPieces(s.Editor())[0]), b = Outline(*GarmentPieces(s.Editor())[1]);
    ClickSheet(s.Editor(), *s.Sheet(), (a[1] + a[2]) * 0.5f);
    ClickSheet(s.Editor(), *s.Sheet(), (b[3] + b[0]) * 0.5f);
    s.Tool(s.Ui().action_PatternEdit);
    ASSERT_EQ(s.Editor().seamLinePairs.size(), 1u) << "the two sides are sewn";
}

using FoundRoadBlownUpCloth = FoundRoad;
TEST_F(FoundRoadBlownUpCloth, ADrapeAfterUndosAndRedosAcrossAnOpenAndANewStaysBounded)
{
    const auto keys = [this](Qt::Key key, int times) {
        for (int i = 0; i < times; ++i)
            s.Key(key, Qt::ControlModifier);
        s.Settle();
    };
    // The rightmost corner the 2D window shows of any piece, dragged a few pixels up.
    const auto dragCorner = [this] {
        if (!s.Tool(s.Ui().action_PatternEdit))
            return;
        s.ClickEmpty2D();
        QPoint from(-1, -1);
        for (Pattern* piece : s.PiecesIn2D())
            for (const vec2& corner : Outline(*piece)) {
                const QPoint at = SheetPixel(s.Editor(), *s.Sheet(), corner);
                if (s.Sheet()->rect().adjusted(10, 10, -10, -10).contains(at) && at.x() > from.x())
                    from = at;
            }
        if (from.x() >= 0)
            Drag(s.Sheet(), from, from + QPoint(0, -6));
        s.Settle();
    };
    ASSERT_NO_FATAL_FAILURE(DrawTwoSewnRectangles(s, {300, 200}, {400, 500}));
    SaveAndReopen(s);
    dragCorner();
    keys(Qt::Key_Z, 3);
    keys(Qt::Key_Y, 2);
    DrawRectangleOfSize(s, 300, 200);
    DrawRectangleOfSize(s, 300, 200);
    ExportTo(s, s.Ui().action_ExportFBX, "scene.fbx");
    NewGarment(s);
    DrawRectangleOfSize(s, 150, 400);
    DrawRectangleOfSize(s, 400, 500);
    keys(Qt::Key_Z, 2);
    keys(Qt::Key_Y, 3);
    DrawRectangleOfSize(s, 400, 300);
    dragCorner();
    CheckAfterStep(s);
    s.Key(Qt::Key_5, Qt::AltModifier);
    ASSERT_FALSE(GarmentPieces(s.Editor()).empty());
    DressInFabric(s);
    s.Settle();
    CheckAfterStep(s);
    Drape(s);
    s.Settle();
    CheckAfterStep(s);
    SaveAndReopen(s);
    CheckAfterStep(s);
}

// The garment that session saved with its cloth blown up, opened: the check after a step names the
// blow-up; draped, the cloth comes back within its pieces' sizes, and a save then opens so.
using FoundRoadBlownUpGarment = FoundRoad;
TEST_F(FoundRoadBlownUpGarment, TheCheckSeesTheBlownUpClothAndADrapeBringsItBackWithinItsPieces)
{
    const QString copy = s.NextPath(QStringLiteral("blown-up.zpac"));
    ASSERT_TRUE(QFile::copy(
        VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/cloth-saved-blown-up.zpac")), copy));
    OpenGarment(s, copy);
    ASSERT_FALSE(GarmentPieces(s.Editor()).empty());
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter intercepted(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        CheckAfterStep(s);
    }
    bool seen = false;
    for (int i = 0; i < failures.size(); ++i)
        seen = seen || std::string(failures.GetTestPartResult(i).message()).find("is blown up") != std::string::npos;
    EXPECT_TRUE(seen) << "the check names the blown-up cloth";
    Drape(s);
    s.Settle();
    CheckAfterStep(s);
    SaveAndReopen(s);
    CheckAfterStep(s);
}

// Seed 20270104, steps 189 to 196: on the AMX piece sewn to its mirrored twin, opened and saved, a
// corner of the piece dragged, a button, a rectangle and a corner of the rectangle dragged, then
// six undos and six redos: each redo that brought the dragged corner back was refused with
// "Overlapping sewing line." and the seam's name, and the 2D window drew the piece no more.
using FoundRoadUndoneMirroredSeam = FoundRoad;
TEST_F(FoundRoadUndoneMirroredSeam, UndosAndRedosOfEditsAroundAPieceSewnToItsTwinRefuseNothing)
{
    // The corner of the piece at that index dragged by so many pixels with the editing tool.
    const auto dragCorner = [this](Pattern* piece, std::size_t corner, QPoint by) {
        ASSERT_TRUE(s.Tool(s.Ui().action_PatternEdit));
        s.ClickEmpty2D();
        const std::vector<vec2> corners = Outline(*piece);
        ASSERT_LT(corner, corners.size());
        const QPoint from = SheetPixel(s.Editor(), *s.Sheet(), corners[corner]);
        ASSERT_TRUE(s.Sheet()->rect().adjusted(10, 10, -10, -10).contains(from)) << "the corner is in view";
        Drag(s.Sheet(), from, from + by);
        s.Settle();
        const std::vector<vec2> after = Outline(*piece);
        ASSERT_EQ(after.size(), corners.size());
        EXPECT_GT(Length(after[corner] - corners[corner]), 1e-3f) << "the corner moved";
    };
    const auto pieceNamed = [this](const QString& name) -> Pattern* {
        for (Pattern* piece : GarmentPieces(s.Editor()))
            if (piece->GetName() == name)
                return piece;
        return nullptr;
    };
    const auto keys = [this](Qt::Key key, int times) {
        for (int i = 0; i < times; ++i)
            s.Key(key, Qt::ControlModifier);
        s.Settle();
    };
    const QString amx = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/amx/front-sewn.amx"));
    s.program.watcher.answers = {QStringLiteral("NO")};
    UseFileMenu(s.Window(), s.program.watcher, s.Ui().menu_OpenFile, s.Ui().actionPacx_Load, amx);
    s.program.watcher.answers.clear();
    s.Settle();
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), 2u);
    ASSERT_EQ(s.Editor().seamLinePairs.size(), 1u);
    SaveAndReopen(s);
    CheckAfterStep(s);
    Pattern* front = pieceNamed(QStringLiteral("Front"));
    ASSERT_NE(front, nullptr);
    const auto expectSewn = [this](const char* when) {
        ASSERT_EQ(s.Editor().seamLinePairs.size(), 1u);
        const SeamLinePair& seam = *s.Editor().seamLinePairs.front();
        EXPECT_FALSE(seam.first.meshPointIndexes.empty()) << when << ": the seam sews the piece";
        EXPECT_EQ(seam.first.meshPointIndexes.size(), seam.second.meshPointIndexes.size())
            << when << ": the sides meet point for point";
    };
    dragCorner(front, 1, QPoint(-40, 30));
    expectSewn("after the drag");
    PlaceButtonOn(s, front);
    s.Settle();
    const std::vector<Pattern*> before = GarmentPieces(s.Editor());
    DrawRectangleOfSize(s, 150, 63);
    std::vector<Pattern*> after = GarmentPieces(s.Editor());
    ASSERT_EQ(after.size(), before.size() + 1);
    Pattern* rectangle = after.back();
    dragCorner(rectangle, 1, QPoint(-40, 29));
    CheckAfterStep(s);
    const int position = s.Editor().curStackPos;
    const GarmentSummary done = s.Summary(false);
    const int boxes = int(s.program.watcher.boxes.size());
    keys(Qt::Key_Z, position + 1);
    keys(Qt::Key_Y, position + 1);
    for (int i = boxes; i < s.program.watcher.boxes.size(); ++i)
        ADD_FAILURE() << "box: " << s.program.watcher.boxes[i].toStdString();
    EXPECT_EQ(s.Editor().curStackPos, position) << "as many redos as undos come back";
    ExpectSameSummary(s.Summary(false), done, "undone and redone");
    expectSewn("after the redos");
    CheckAfterStep(s);
    SaveAndReopen(s);
    CheckAfterStep(s);
}

// Seed 20270103, steps 60 to 68: a piece sewn to another, draped, then laid on an arrangement point
// of a leg while its partner stayed at the front, came out of the next drawing of the 3D window with
// its seam side halfway across the body and edges twelve times their length: the seam stayed welded
// into one cloth, and the new set-up brought its two sides together between the two places.
using FoundRoadArrangedSewnPiece = FoundRoad;
TEST_F(FoundRoadArrangedSewnPiece, APieceSewnAndDrapedThenArrangedOnALegKeepsItsEdges)
{
    ASSERT_NO_FATAL_FAILURE(DrawTwoSewnRectangles(s, {120, 100}, {120, 100}));
    Pattern* first = GarmentPieces(s.Editor())[0];
    Drape(s);
    s.Settle();
    CheckAfterStep(s);
    ASSERT_TRUE(s.Editor().seamLinePairs.front()->engaged) << "the drape closed the seam";
    // The stress map, which the 3D window draws from the cloth set up anew.
    s.Key(Qt::Key_5, Qt::AltModifier);
    s.Settle();
    // Every piece back on its 2D layout, where the seam's sides lie apart again.
    ASSERT_TRUE(ClickToolButton(s.Frame(), s.Ui().actionInitialize_to_Arrange));
    s.Settle();
    CheckAfterStep(s);
    Drape(s);
    s.Settle();
    ASSERT_TRUE(s.Editor().seamLinePairs.front()->engaged) << "the drape closed the seam again";
    Arrangement* leg = nullptr;
    for (Arrangement* point : Library::CurrentArrangements())
        if (point != nullptr && point->GetName() == QLatin1String("Left Leg Back"))
            leg = point;
    ASSERT_NE(leg, nullptr);
    ArrangeOn(s, first, leg);
    ASSERT_EQ(first->arrangement.GetName(), leg->GetName()) << "the point took the piece";
    s.Settle();
    CheckAfterStep(s);
    Drape(s);
    s.Settle();
    CheckAfterStep(s);
}

// Seed 20270108, steps 87 to 91: a piece draped, laid on an arm, then on the back, the move undone: seen
// from behind, selected, the check looked at none of its inside, taking the selection's tint, which
// a piece's two faces lay on it twice, for an outline that hides what lies under it; it judged the
// piece on four corners the cloth does not reach and found it not drawn. The check judges the
// piece on its inside: it is seen, and one whose render shape is not drawn is missed though selected.
using FoundRoadSelectedPieceFromBehind = FoundRoad;
TEST_F(FoundRoadSelectedPieceFromBehind, TheCheckJudgesASelectedPieceOnItsInside)
{
    const auto pointNamed = [](const char* name) -> Arrangement* {
        for (Arrangement* point : Library::CurrentArrangements())
            if (point != nullptr && point->GetName() == QLatin1String(name))
                return point;
        return nullptr;
    };
    DrawRectangleOfSize(s, 300, 200);
    ASSERT_EQ(GarmentPieces(s.Editor()).size(), 1u);
    Pattern* piece = GarmentPieces(s.Editor()).front();
    Drape(s);
    s.Settle();
    Arrangement* arm = pointNamed("Right Arm Front");
    Arrangement* back = pointNamed("Torso Back");
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(back, nullptr);
    ArrangeOn(s, piece, arm);
    ASSERT_EQ(piece->arrangement.GetName(), arm->GetName());
    ArrangeOn(s, piece, back);
    ASSERT_EQ(piece->arrangement.GetName(), back->GetName());
    s.Key(Qt::Key_Z, Qt::ControlModifier);
    s.Settle();
    ASSERT_EQ(piece->arrangement.GetName(), arm->GetName()) << "the undo lays it on the arm again";
    ASSERT_TRUE(piece->IsSelected());
    DrawnPieces drawn;
    Look3D(s.Window(), s.Editor(), drawn);
    for (const std::string& missing : drawn.missing)
        ADD_FAILURE() << missing;
    EXPECT_EQ(drawn.seen3D, 1) << "the selected piece is seen from behind";
    // The tint lets the garment through: most of the piece's places are judged, not only the few
    // the tint does not reach.
    EXPECT_GT(drawn.judged3D * 2, drawn.places3D) << drawn.judged3D << " of " << drawn.places3D << " places judged";
    // Its render shape left out of the drawing, the selected piece is missed.
    ASSERT_NE(piece->matShape, nullptr);
    piece->matShape->drawEnabled = false;
    DrawnPieces undrawn;
    Look3D(s.Window(), s.Editor(), undrawn);
    piece->matShape->drawEnabled = true;
    EXPECT_EQ(undrawn.seen3D, 0);
    ASSERT_EQ(undrawn.missing.size(), 1u);
    EXPECT_NE(undrawn.missing.front().find("does not draw " + piece->GetName().toStdString()), std::string::npos)
        << undrawn.missing.front();
    CheckAfterStep(s);
}

} // namespace long_session_test
