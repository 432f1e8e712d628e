// What the started program's windows draw of the work, looked at in the pictures they draw: the
// garment in the 3D window's maps while pieces come and the map is left again.
#include "MainWindowScreen.h"
#include "StartedProgram.h"
#include "engine/cloth/ClothController.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/IPatternHost.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/ThickRegion.h"
#include "support/DrawnIn3D.h"
#include "support/ImageShots.h"
#include "support/ModalDialogs.h"
#include "ui/dialogs/DialogPreference.h"
#include "ui/dialogs/DialogSetLineLength.h"
#include "ui/dialogs/Dialog_Create_Dart.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/InsertMemoDlg.h"
#include "ui/dialogs/PlacementOnFabricTabBar.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/properties/FabricPropertyWidget.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/PatternPropertyWidget.h"
#include "ui/properties/VLEditImageT.h"
#include "ui/views/GraphicsView.h"
#include "ui/widgets/VLEditor.h"
#include "ui/widgets/VLPropertyItem.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QWheelEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace started_program_drawing_test {

using namespace Velira;
using namespace VeliraTest;

class StartedProgramDrawing : public StartedProgram
{
protected:
    // The piece's outline in the 2D window's pixels.
    QRect PieceOnSheet(const Pattern& piece) const
    {
        std::vector<vec2> outline;
        piece.GetOutlinePolygon(outline);
        QRect box;
        for (const vec2& p : outline)
            box |= QRect(StartedProgram::OnSheet(p), QSize(1, 1));
        return box;
    }
    // A click on a line of a piece in the 2D window, the pointer brought there first.
    void ClickOnSheet(const QPoint& at)
    {
        View2DWidget* sheet = window->view2DWidget;
        // The moves reach the window before the click: the sewing tools take what their hover lit up.
        VeliraTest::PointAt(sheet, at + QPoint(0, 3));
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(30);
    }
    // A rectangle drawn with its tool from corner to corner (fractions of the 2D window); the piece.
    Pattern* Rectangle(double left, double top, double right, double bottom)
    {
        View2DWidget* sheet = window->view2DWidget;
        const std::size_t before = editor->patterns.size();
        DrawRectangle(QPoint(int(left * sheet->width()), int(top * sheet->height())),
                      QPoint(int(right * sheet->width()), int(bottom * sheet->height())));
        if (editor->patterns.size() != before + 1)
            return nullptr;
        // The 3D window shows the piece after its next ticks.
        QTest::qWait(300);
        return editor->patterns.back();
    }
    // A new garment with two rectangles side by side, drawn with the mouse.
    void DrawTwoRectangles(Pattern*& left, Pattern*& right)
    {
        StartWithNewGarment(editor, sheet);
        left = Rectangle(0.05, 0.10, 0.20, 0.35);
        right = Rectangle(0.28, 0.10, 0.43, 0.35);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    // Each piece drawn in the 3D window; the picture saved under the name.
    void ExpectDrawnIn3D(const std::vector<Pattern*>& pieces, const QString& name)
    {
        WidgetShots::SaveImage(Frame3D(*window), name);
        const PiecesIn3D look = LookAtPiecesIn3D(*window, pieces);
        EXPECT_EQ(look.looked, int(pieces.size())) << name.toStdString() << ": every piece lies in the view";
        for (const std::string& missing : look.missing)
            ADD_FAILURE() << name.toStdString() << ": " << missing;
    }
    // The colour the 3D window shows in the middle of the piece.
    QColor MiddleIn3D(const QImage& frame, const Pattern& piece)
    {
        vec3 sum;
        const std::size_t count = piece.positions3D.size() / 3;
        for (std::size_t i = 0; i < count; ++i)
            sum += vec3(piece.positions3D[3 * i], piece.positions3D[3 * i + 1], piece.positions3D[3 * i + 2]);
        const QPoint at = Frame3DPixel(*window, sum * (1.f / float(std::max<std::size_t>(count, 1))));
        if (!frame.rect().contains(at)) {
            ADD_FAILURE() << "the middle of " << piece.GetName().toStdString() << " lies outside the 3D window";
            return QColor();
        }
        return QColor(frame.pixel(at));
    }

    // The left piece's right side sewn to the right piece's left side with the segment sewing tool
    // (a click on each), the transform tool chosen again.
    void SewSideBySide(const Pattern& left, const Pattern& right)
    {
        Tool(window->ui.actionSegment_Sewing);
        const QRect a = PieceOnSheet(left);
        const QRect b = PieceOnSheet(right);
        ClickOnSheet(QPoint(a.right(), a.center().y()));
        ClickOnSheet(QPoint(b.left(), b.center().y()));
        Tool(window->ui.action_TransformShape);
    }
    // The fabric takes the picture on its page's Texture row (the file dialog answered with the
    // path, its picture saved as shot); base is its base texture then, and the frame is active
    // again.
    void GiveFabricPicture(Fabric& fabric, const QString& path, const QString& shot, const Texture*& base)
    {
        base = nullptr;
        FabricItemWidget* row = FabricRow(&fabric);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
        auto* page = ShownPage<FabricPropertyWidget>();
        ASSERT_NE(page, nullptr);
        VLEditImage* texture = page->GetMaterialPage(0)->textureControl;
        ScrollTo(texture);
        QImage dialog;
        MainWindowScreen::AnswerFileDialog(path, shot, dialog);
        QTest::mouseClick(texture->ui.btModif, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (base = fabric.GetMaterial(0)->FindTexture(Texture::kBaseTexture)) != nullptr; }));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }

    // A notch as the 2D window shows it: its point and the unit direction across its line there, in
    // the window's pixels (y down). The line's direction is taken over a hundredth of its length
    // around the notch (up to the notch at the line's ends).
    struct NotchOnSheet
    {
        QPointF at;
        QPointF across;
    };
    std::vector<NotchOnSheet> NotchesOnSheet(const Pattern& piece) const
    {
        const Matrix3 global = piece.GetGlobalMatrix();
        const auto pixel = [&](const vec2& local) {
            const vec2 world = global.TransformPoint(local);
            const vec2 screen = editor->camera->WorldToScreen(vec3{world.x, world.y, 0.f});
            return QPointF(screen.x, sheet->height() - 1 - screen.y);
        };
        std::vector<NotchOnSheet> notches;
        for (const Line* line : piece.m_LineList) {
            for (const Notch& notch : line->m_Notches) {
                const float t = notch.position;
                const QPointF along = pixel(line->GetPointAt(std::min(t + 0.01f, 1.f))) -
                                      pixel(line->GetPointAt(std::max(t - 0.01f, 0.f)));
                const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
                notches.push_back({pixel(line->GetPointAt(t)), across});
            }
        }
        return notches;
    }
    static bool RedNear(const QImage& shot, const QPointF& at)
    {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p(int(std::lround(at.x())) + dx, int(std::lround(at.y())) + dy);
                if (!shot.rect().contains(p))
                    continue;
                const QColor c(shot.pixel(p));
                if (c.red() >= 230 && c.green() <= 60 && c.blue() <= 60)
                    return true;
            }
        }
        return false;
    }
    // Each notch is drawn as a red mark 20 pixels long across its line: red 4 and 7 pixels to
    // either side of the line, nothing red 14 pixels away.
    void ExpectNotchMarks(const QImage& shot, const std::vector<NotchOnSheet>& notches, const char* when)
    {
        SCOPED_TRACE(when);
        for (const NotchOnSheet& notch : notches) {
            ASSERT_TRUE(sheet->rect().adjusted(20, 20, -20, -20).contains(notch.at.toPoint()))
                << "the notch lies in the 2D window";
            for (const double k : {-7.0, -4.0, 4.0, 7.0})
                EXPECT_TRUE(RedNear(shot, notch.at + k * notch.across))
                    << "at (" << notch.at.x() << ", " << notch.at.y() << ") " << k << " pixels across";
            for (const double k : {-14.0, 14.0})
                EXPECT_FALSE(RedNear(shot, notch.at + k * notch.across))
                    << "at (" << notch.at.x() << ", " << notch.at.y() << ") " << k << " pixels across";
        }
    }
    // The DXF file of tests/fixtures/dxf imported with File > Import > DXF, its options taken as
    // they are; the pieces it gives.
    void ImportDxf(const QString& fixture, std::size_t pieces)
    {
        const QString dxf = imports.filePath(fixture);
        ASSERT_TRUE(QFile::copy(QStringLiteral("tests/fixtures/dxf/") + fixture, dxf));
        ImportDxfThroughFileMenu(dxf);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == pieces; }));
    }
    // The 2D window zoomed out with the wheel over its middle, as a person makes room, until every
    // notch lies margin pixels or more inside it.
    void ZoomOutUntilNotchesLieInside(int margin)
    {
        const auto inside = [&] {
            for (const NotchOnSheet& notch : AllNotchesOnSheet())
                if (!sheet->rect().adjusted(margin, margin, -margin, -margin).contains(notch.at.toPoint()))
                    return false;
            return true;
        };
        for (int notch = 0; notch < 30 && !inside(); ++notch)
            Wheel();
        ASSERT_TRUE(inside());
    }
    // One notch of the wheel over the 2D window's middle: towards the person (delta 120) the sheet
    // zooms out, away (-120) in.
    void Wheel(int delta = 120)
    {
        QWidget* viewport = sheet->GetGraphicsView()->viewport();
        const QPoint centre = viewport->rect().center();
        QWheelEvent out(QPointF(centre), viewport->mapToGlobal(QPointF(centre)), QPoint(), QPoint(0, delta),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &out);
        QTest::qWait(30);
    }
    std::vector<NotchOnSheet> AllNotchesOnSheet() const
    {
        std::vector<NotchOnSheet> notches;
        for (const Pattern* piece : editor->patterns) {
            const std::vector<NotchOnSheet> own = NotchesOnSheet(*piece);
            notches.insert(notches.end(), own.begin(), own.end());
        }
        return notches;
    }

    QTemporaryDir imports;
    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
};

// Two rectangles sewn, a third drawn, the stress map chosen (Alt+5) and a fourth rectangle drawn:
// every piece stays drawn in the map, green at rest, and textured again after Alt+2.
TEST_F(StartedProgramDrawing, TheStressMapKeepsEveryPieceDrawnWhenAPieceComesAndWhenItIsLeft)
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawTwoRectangles(left, right));
    SewSideBySide(*left, *right);
    ASSERT_EQ(editor->seamLinePairs.size(), 1u) << "the two rectangles are sewn";
    Pattern* third = Rectangle(0.51, 0.10, 0.66, 0.35);
    ASSERT_NE(third, nullptr);
    std::vector<Pattern*> pieces{left, right, third};
    ExpectDrawnIn3D(pieces, QStringLiteral("started_program_map_three_textured"));

    PressKey(Qt::Key_5, Qt::AltModifier);
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    ASSERT_EQ(cloth->displayMode, 6) << "Alt+5 shows the stress map";
    EXPECT_TRUE(window->ui.action_ClothPressure->isChecked());
    ExpectDrawnIn3D(pieces, QStringLiteral("started_program_map_three_stress"));
    // At rest nothing is stressed: the map is green where the pieces lie.
    const QColor atRest = MiddleIn3D(Frame3D(*window), *third);
    EXPECT_GT(atRest.green(), 180) << atRest.name().toStdString();
    EXPECT_LT(atRest.red(), 80) << atRest.name().toStdString();

    Pattern* fourth = Rectangle(0.74, 0.10, 0.89, 0.35);
    ASSERT_NE(fourth, nullptr);
    pieces.push_back(fourth);
    ASSERT_EQ(Library::GetClothController()->displayMode, 6) << "the map stays chosen";
    ExpectDrawnIn3D(pieces, QStringLiteral("started_program_map_four_stress"));
    const QColor added = MiddleIn3D(Frame3D(*window), *fourth);
    EXPECT_GT(added.green(), 180) << "the new piece is in the map: " << added.name().toStdString();
    EXPECT_LT(added.red(), 80) << added.name().toStdString();

    PressKey(Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(Library::GetClothController()->displayMode, 1) << "Alt+2 shows the textured surface";
    ExpectDrawnIn3D(pieces, QStringLiteral("started_program_map_four_textured"));
    // The default fabric's surface is light grey, not the map's green.
    const QColor textured = MiddleIn3D(Frame3D(*window), *fourth);
    EXPECT_GT(textured.red(), 120) << textured.name().toStdString();
    ExpectNoBox();
}

// The pixels across the band of the cloth at the pixel, along the row (horizontal) or the column:
// those that stand out from the background at both ends of the span.
int ClothAcross(const QImage& shot, const QPoint& at, bool horizontal, int half)
{
    const auto pixel = [&](int d) {
        const QPoint p = horizontal ? at + QPoint(d, 0) : at + QPoint(0, d);
        return shot.rect().contains(p) ? QColor(shot.pixel(p)) : QColor();
    };
    const QColor background = pixel(-half);
    int count = 0;
    for (int d = -half; d <= half; ++d) {
        const QColor p = pixel(d);
        count += std::abs(p.red() - background.red()) + std::abs(p.green() - background.green()) +
                             std::abs(p.blue() - background.blue()) >
                         40
                     ? 1
                     : 0;
    }
    return count;
}

// A black piece drawn 20 mm thick, seen edge on in the 3D window, Simulate clicked with the 3D
// window's clock held: the drape draws the cloth thin, the Display menu ticking "Textured Surface",
// from the thick surface and from the mesh alike; Stop draws it thick again and ticks "Thick
// Textured Surface". The simulation kept the style chosen before it, the thick layout with it.
TEST_F(StartedProgramDrawing, SimulateDrawsTheClothThinAndStopDrawsItThick)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.30, 0.20, 0.50, 0.50);
    ASSERT_NE(piece, nullptr);
    piece->SetRenderingThickness(20.f);
    piece->GetFabric()->GetMaterial(0)->SetColor(QColor(Qt::black));
    Camera* camera = window->GetView3D()->GetCurrentCamera();
    camera->StartFlyTo(piece->GetMeshCentre3D(), vec3(1.f, 0.f, 0.f), 120.f);
    camera->FinishFlyTo();
    window->GetView3D()->Redraw(true);
    // The width of the cloth's edge in the window, across the middle of the piece.
    const auto edge = [&](const QString& name) {
        return ClothAcross(ScreenShot(window->view3DWidget, name), OnStage(piece->GetMeshCentre3D()), true, 120);
    };
    // The entry's check mark as its menu shows it, opened with the mouse.
    const auto ticked = [&](QAction* entry) {
        QMenu* menu = MainWindowScreen::OpenMenuTo(window->ui.myMenuBar, entry);
        const bool checked = menu != nullptr && entry->isChecked();
        MainWindowScreen::ClosePopups();
        return checked;
    };
    struct Case
    {
        const char* name;
        QAction* style;
    };
    const Case cases[] = {
        {"from the thick surface", window->ui.action_ClothThick},
        {"from the mesh", window->ui.action_ClothWireFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, c.style);
        ASSERT_TRUE(ticked(c.style));
        if (c.style == window->ui.action_ClothThick)
            ASSERT_GT(edge(QStringLiteral("simulate-thin-at-rest")), 30) << "the thick cloth shows its edge";
        ASSERT_TRUE(ClickTool(window->ui.action_SimStop));
        // No step moves the piece while the window is looked at.
        window->StopView3DTimer();
        ASSERT_TRUE(window->ui.action_SimStop->isChecked()) << "the garment simulates";
        EXPECT_TRUE(ticked(window->ui.action_ClothTexture));
        EXPECT_LT(edge(QStringLiteral("simulate-thin-simulating")), 5) << "the drape draws the cloth thin";
        ASSERT_TRUE(ClickTool(window->ui.action_SimStop));
        ASSERT_FALSE(window->ui.action_SimStop->isChecked());
        EXPECT_TRUE(ticked(window->ui.action_ClothThick));
        EXPECT_GT(edge(QStringLiteral("simulate-thin-stopped")), 30) << "the stopped cloth is drawn thick";
        window->StartView3DTimer();
    }
    ExpectNoBox();
}

// A rectangle unfolded on its right side, picked with a click: 2D Pattern > Unfold mirrors the piece
// across the side, which leaves the outline. The side leaves the selection with it: the pattern
// page shows the rows of no selected line.
TEST_F(StartedProgramDrawing, UnfoldTakesTheFoldLineOutOfTheSelection)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.10, 0.15, 0.25, 0.40);
    ASSERT_NE(piece, nullptr);
    Tool(window->ui.action_PatternEdit);
    const QRect box = PieceOnSheet(*piece);
    ClickOnSheet(QPoint(box.right(), box.center().y()));
    Line* fold = nullptr;
    for (Line* line : piece->m_LineList)
        if (line->IsSelected())
            fold = line;
    ASSERT_NE(fold, nullptr) << "the click picked the right side";
    auto* page = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetElasticRow()->isVisible()) << "the page shows the picked line's rows";
    EXPECT_NE(page->Get2DLineLength()->ui.lineEdit->text(), QStringLiteral("0.00mm")) << "its length";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FlipMirror);
    QTest::qWait(200);
    ASSERT_EQ(piece->m_PointList.size(), 6u) << "the piece is unfolded";
    EXPECT_FALSE(fold->IsSelected()) << "the fold line left the selection";
    for (const Line* line : piece->m_LineList)
        EXPECT_FALSE(line->IsSelected());
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    for (const SelectedElement& entry : selection)
        EXPECT_NE(entry.GetElement(), fold);
    auto* shown = ShownPage<PatternPropertyWidget>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->GetElasticRow()->isVisible()) << "no line's rows";
    ExpectNoBox();
}

// An internal polygon drawn with its tool (G) by clicks in the 2D window: one inside the piece comes
// in as one internal shape; one whose corner lies beyond the piece's edge is refused with the
// outline check's words and leaves the piece as it was.
TEST_F(StartedProgramDrawing, AnInternalPolygonDrawnAcrossThePiecesEdgeIsRefused)
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawTwoRectangles(left, right));
    const QRect box = PieceOnSheet(*left);
    const QPoint middle = box.center();
    const int w = box.width() / 4;
    const int h = box.height() / 4;
    struct Case
    {
        const char* name;
        std::vector<QPoint> corners;
        std::size_t shapes;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"inside the piece", {middle + QPoint(-w, -h), middle + QPoint(w, -h), middle + QPoint(0, h)}, 1, false},
        {"a corner beyond the right edge",
         {middle + QPoint(-w, -h), QPoint(box.right() + w, middle.y()), middle + QPoint(-w, h)},
         1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tool(window->ui.action_CreateInnerPolygon);
        boxes.shown.clear();
        std::vector<QPoint> clicks = c.corners;
        clicks.push_back(c.corners.front());
        for (const QPoint& at : clicks)
            ClickOnSheet(at);
        QTest::qWait(100);
        EXPECT_EQ(left->InternalShapes.size(), c.shapes);
        const bool said = std::any_of(boxes.shown.begin(), boxes.shown.end(), [](const auto& shown) {
            return shown.request.text.contains(QStringLiteral("Pattern outlines and/or holes are intersecting."));
        });
        EXPECT_EQ(said, c.refused) << "the refusal's words";
        if (!c.refused)
            ExpectNoBox();
        boxes.shown.clear();
    }
}

// Two pieces that overlap, the second drawn over the first: an internal rectangle dragged inside
// the part they share goes into the piece on top, the one the window shows there, as a click there
// picks it; it went into the first piece of the list, under the other.
TEST_F(StartedProgramDrawing, AnInternalRectangleWhereTwoPiecesOverlapGoesIntoThePieceOnTop)
{
    StartWithNewGarment(editor, sheet);
    Pattern* under = Rectangle(0.10, 0.10, 0.35, 0.40);
    Pattern* over = Rectangle(0.20, 0.15, 0.45, 0.45);
    ASSERT_NE(under, nullptr);
    ASSERT_NE(over, nullptr);
    ASSERT_EQ(editor->patterns.back(), over) << "the second piece is drawn last, on top";
    const QRect shared = PieceOnSheet(*under) & PieceOnSheet(*over);
    ASSERT_GT(shared.width(), 40);
    ASSERT_GT(shared.height(), 40);

    Tool(window->ui.action_PatternEdit);
    ClickOnSheet(shared.center());
    SelectionList picked;
    Library::CollectSelectedElements(picked);
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(picked.front().GetElement(), over) << "a click there picks the piece on top";
    ClickOnSheet(QPoint(sheet->width() - 20, sheet->height() - 20));

    const QPoint inset(shared.width() / 4, shared.height() / 4);
    DrawInternalRectangle(shared.topLeft() + inset, shared.bottomRight() - inset);
    QTest::qWait(100);
    EXPECT_EQ(over->InternalShapes.size(), 1u) << "the piece on top takes the rectangle";
    EXPECT_TRUE(under->InternalShapes.empty()) << "the piece under it keeps none";
    ExpectNoBox();
}

// Two rectangles, the line lengths shown (Shift+Z), Segment Sewing and a click on the first piece's
// right line: that line's own length label stays as it was, readable, and the seam's length label
// shows under it, not printed over its digits.
TEST_F(StartedProgramDrawing, TheSeamsLengthLabelKeepsClearOfTheLinesOwn)
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawTwoRectangles(left, right));
    Tool(window->ui.action_TransformShape);
    Library::DeselectAll();
    PressKey(Qt::Key_Z, Qt::ShiftModifier);
    ASSERT_TRUE(editor->m_ShowLineLength) << "Shift+Z shows the line lengths";
    // The right line of the first piece, and the label band of its middle: from just right of the
    // line, about a text line up from the label's foot and a text line down.
    const Matrix3 global = left->GetGlobalMatrix();
    const Line* side = nullptr;
    for (const Line* line : left->m_LineList)
        if (side == nullptr ||
            global.TransformPoint(line->GetPointAt(0.5f)).x > global.TransformPoint(side->GetPointAt(0.5f)).x)
            side = line;
    ASSERT_NE(side, nullptr);
    const QPoint middle = OnSheet(global.TransformPoint(side->GetPointAt(0.5f)));
    const QRect band(middle.x() + 4, middle.y() - 16, 90, 19);
    const QRect under = band.translated(0, band.height());
    const auto dark = [](const QImage& shot, const QRect& area) {
        std::vector<QPoint> points;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (const QColor c(shot.pixel(x, y)); std::max({c.red(), c.green(), c.blue()}) < 70)
                    points.push_back(QPoint(x, y));
        return points;
    };
    const QPoint away(sheet->width() - 20, sheet->height() - 20);
    QTest::mouseMove(sheet, away);
    const QImage before = ScreenShot(sheet, QStringLiteral("started_program_line_lengths"));
    ASSERT_TRUE(before.rect().contains(band) && before.rect().contains(under));
    const std::vector<QPoint> label = dark(before, band);
    ASSERT_GT(label.size(), 20u) << "the line's length label shows";
    EXPECT_TRUE(dark(before, under).empty()) << "nothing written under it yet";

    Tool(window->ui.actionSegment_Sewing);
    ClickOnSheet(middle);
    QTest::mouseMove(sheet, away + QPoint(0, 5));
    QTest::mouseMove(sheet, away);
    const QImage sewing = ScreenShot(sheet, QStringLiteral("started_program_seam_length_label"));
    EXPECT_EQ(dark(sewing, band), label) << "the line's label is printed alone";
    EXPECT_GT(dark(sewing, under).size(), 20u) << "the seam's length label shows under it";
    // The line lengths off again (Shift+Z), as the next work expects them.
    PressKey(Qt::Key_Escape);
    PressKey(Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_FALSE(editor->m_ShowLineLength);
    ExpectNoBox();
}

// Two rectangles; a right click on the second opens its menu with Hide 3D Pattern, which takes the
// piece out of the 3D window; the menu then offers Show 3D Pattern, which brings it back, and the
// menu of the shown piece offers Hide 3D Pattern again.
TEST_F(StartedProgramDrawing, HideAndShow3DPatternFromThePiecesMenuTakeThePieceOutOfThe3DWindowAndBack)
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawTwoRectangles(left, right));
    Tool(window->ui.action_TransformShape);
    ASSERT_NE(Library::GetClothController(), nullptr);
    QMenu* menu = window->ContextMenuOf(VeliraRuzivodi::ContextMenu::Pattern2D);
    ASSERT_NE(menu, nullptr);
    const QPoint inside = OnSheet(Inside(*right));
    // A right click on the piece; the menu's caption of the entry, which is then chosen.
    const auto chooseFromMenu = [&]() {
        QTest::mouseMove(sheet, inside);
        QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, inside);
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
            ADD_FAILURE() << "the piece's menu did not open";
            return QString();
        }
        QAction* entry = window->ui.actionHide_Pattern;
        const QString caption = entry->text();
        QTest::mouseMove(menu, menu->actionGeometry(entry).center());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        QTest::qWait(200);
        return caption;
    };
    // Whether the 3D window draws the piece: its picture over a backdrop of a colour no surface has
    // shows something else at most of the piece's mesh points (the floor's grid lines cross a few).
    const auto drawn = [&](const char* name) {
        View3DBase* view = window->GetView3D();
        const std::array<float, 4> clearColor = view->clearColor;
        const bool backgroundImage = view->showBackgroundImage;
        view->clearColor = {1.f, 0.f, 1.f, 1.f};
        view->showBackgroundImage = false;
        const QImage picture = Frame3D(*window);
        view->clearColor = clearColor;
        view->showBackgroundImage = backgroundImage;
        WidgetShots::SaveImage(picture, QString::fromLatin1(name));
        int points = 0;
        int covered = 0;
        for (std::size_t i = 0; i + 2 < right->positions3D.size(); i += 3) {
            const QPoint at = Frame3DPixel(
                *window, vec3(right->positions3D[i], right->positions3D[i + 1], right->positions3D[i + 2]));
            if (!picture.rect().contains(at))
                continue;
            ++points;
            const QColor c(picture.pixel(at));
            covered += c.red() > 230 && c.green() < 30 && c.blue() > 230 ? 0 : 1;
        }
        EXPECT_GT(points, 10) << name << ": the piece lies in the view";
        return covered * 10 > points * 8;
    };
    ASSERT_TRUE(drawn("started_program_hide_3d_before"));
    EXPECT_EQ(chooseFromMenu(), QStringLiteral("Hide 3D Pattern"));
    EXPECT_FALSE(right->ShownIn3D);
    EXPECT_FALSE(drawn("started_program_hide_3d_hidden")) << "the hidden piece is not drawn";
    EXPECT_TRUE(LookAtPiecesIn3D(*window, {left}).missing.empty()) << "the other piece stays";
    EXPECT_EQ(chooseFromMenu(), QStringLiteral("Show 3D Pattern"));
    EXPECT_TRUE(right->ShownIn3D);
    EXPECT_TRUE(drawn("started_program_hide_3d_shown")) << "the piece is drawn again";
    QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, inside);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    EXPECT_EQ(window->ui.actionHide_Pattern->text(), QStringLiteral("Hide 3D Pattern"));
    menu->hide();
    ExpectNoBox();
}

// A picture of four squares of distinct colours, each 32 pixels, at 6.4 dots per millimetre: a
// repeat of 10 mm is 64 pixels.
QString WriteChecker(const QTemporaryDir& folder)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    const QColor quarters[2][2] = {{QColor(220, 30, 30), QColor(30, 30, 220)},
                                   {QColor(30, 200, 30), QColor(240, 220, 20)}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixelColor(x, y, quarters[y / 32][x / 32]);
    picture.setDotsPerMeterX(640);
    picture.setDotsPerMeterY(640);
    const QString path = folder.filePath(QStringLiteral("checker.png"));
    return picture.save(path) ? path : QString();
}

// Placement on fabric lays the fabric's texture over the whole sheet, the width of the fabric and
// its surroundings: left of the fabric's edge and above its start it runs on in whole repeats, as
// on the fabric, in both directions.
TEST_F(StartedProgramDrawing, PlacementOnFabricRunsTheTextureOnInRepeatsLeftOfTheFabric)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString checker = WriteChecker(folder);
    ASSERT_FALSE(checker.isEmpty());
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.40, 0.30, 0.60, 0.55);
    ASSERT_NE(piece, nullptr);
    Fabric* fabric = piece->GetFabric();
    ASSERT_NE(fabric, nullptr);

    // The piece's fabric takes the picture on the fabric page's Texture row.
    const Texture* base = nullptr;
    GiveFabricPicture(*fabric, checker, QStringLiteral("placement-texture-file"), base);
    ASSERT_NE(base, nullptr) << "the fabric shows the picture";
    const float w = base->m_Width;
    const float h = base->m_Height;
    ASSERT_GT(w, 1.f);
    ASSERT_GT(h, 1.f);

    ChooseMode(frame->GetTitleBar()->GetPlacementOnFabricAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModePlacementOnFabric);
    // The mode's notice, once.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front().request.text,
              QStringLiteral("Please arrange the patterns within the designated dimensions of the fabric."));
    boxes.shown.clear();
    // Zoomed out with the wheel until five repeats left of the fabric and above and below its start
    // are in view: the piece lies on the fabric near its start.
    const auto inView = [&](const vec2& world) {
        return sheet->rect().adjusted(4, 4, -4, -4).contains(OnSheet(world));
    };
    const auto farOut = [&] { return inView(vec2(-5.f * w, 5.f * h)) && inView(vec2(-5.f * w, -5.f * h)); };
    for (int notch = 0; notch < 30 && !farOut(); ++notch)
        Wheel();
    ASSERT_TRUE(farOut());
    ASSERT_GT(OnSheet(vec2(w, 0.f)).x() - OnSheet(vec2(0.f, 0.f)).x(), 16) << "a repeat spans some pixels";
    const QImage shot = ScreenShot(sheet, QStringLiteral("started_program_placement_texture"));

    const auto colour = [&](float x, float y) { return QColor(shot.pixel(OnSheet(vec2(x, y)))); };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
    };
    // Left of the fabric, above its start and beside it, away from the piece: a repeat on the colours
    // come back, half a repeat on in either direction they change.
    for (const float y : {3.25f * h, 4.25f * h, -3.25f * h, -4.25f * h}) {
        SCOPED_TRACE(y);
        const float x = -3.25f * w;
        EXPECT_TRUE(near(colour(x, y), colour(x - w, y))) << "one repeat on along the fabric's width";
        EXPECT_TRUE(near(colour(x, y), colour(x, y - h))) << "one repeat on along its length";
        EXPECT_FALSE(near(colour(x, y), colour(x - 0.5f * w, y))) << "half a repeat on along the width";
        EXPECT_FALSE(near(colour(x, y), colour(x, y - 0.5f * h))) << "half a repeat on along the length";
    }
    // Above the fabric the texture runs on through the line of its edge: left of it as right of it.
    EXPECT_TRUE(near(colour(-3.25f * w, 3.25f * h), colour(1.75f * w, 3.25f * h)));
    EXPECT_TRUE(near(colour(-3.75f * w, 4.75f * h), colour(2.25f * w, 4.75f * h)));
    ExpectNoBox();
}

// In Placement on Fabric, with the line lengths shown (Shift+Z), a piece clicked on the fabric shows
// the length of each of its lines beside the line's middle.
TEST_F(StartedProgramDrawing, APieceClickedOnTheFabricShowsItsLineLengths)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString checker = WriteChecker(folder);
    ASSERT_FALSE(checker.isEmpty());
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.30, 0.30, 0.60, 0.60);
    ASSERT_NE(piece, nullptr);
    Fabric* fabric = piece->GetFabric();
    ASSERT_NE(fabric, nullptr);
    const Texture* base = nullptr;
    GiveFabricPicture(*fabric, checker, QStringLiteral("placement-lengths-texture-file"), base);
    ASSERT_NE(base, nullptr);
    ChooseMode(frame->GetTitleBar()->GetPlacementOnFabricAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModePlacementOnFabric);
    boxes.shown.clear();

    // The piece's box on the fabric; the middles of its four sides.
    std::vector<vec2> outline;
    piece->GetOutlineInGrainFrame(outline);
    ASSERT_FALSE(outline.empty());
    vec2 lo = outline.front(), hi = outline.front();
    for (const vec2& q : outline) {
        lo = vec2(std::min(lo.x, q.x), std::min(lo.y, q.y));
        hi = vec2(std::max(hi.x, q.x), std::max(hi.y, q.y));
    }
    const vec2 centre = (lo + hi) * 0.5f;
    // The mode lays the windows out anew, and on a slow machine the 2D window takes its width some
    // time after the mode came (124 pixels wide at first under the sanitizers, the piece beside it).
    const auto centreInView = [&] { return sheet->rect().adjusted(4, 4, -4, -4).contains(OnSheet(centre)); };
    for (int width = -1, tries = 0; tries < 50 && (sheet->width() != width || !centreInView()); ++tries) {
        width = sheet->width();
        QTest::qWait(200);
    }
    ASSERT_TRUE(centreInView());
    ClickOnSheet(OnSheet(centre));
    ASSERT_TRUE(piece->IsSelected());
    if (editor->m_ShowLineLength)
        PressKey(Qt::Key_Z, Qt::ShiftModifier);
    ASSERT_FALSE(editor->m_ShowLineLength);
    const QPoint away(sheet->width() - 20, sheet->height() - 20);
    QTest::mouseMove(sheet, away);
    const QImage plain = ScreenShot(sheet, QStringLiteral("started_program_placement_no_lengths"));
    PressKey(Qt::Key_Z, Qt::ShiftModifier);
    ASSERT_TRUE(editor->m_ShowLineLength) << "Shift+Z shows the line lengths";
    QTest::mouseMove(sheet, away + QPoint(0, 5));
    QTest::mouseMove(sheet, away);
    const QImage labelled = ScreenShot(sheet, QStringLiteral("started_program_placement_lengths"));
    const vec2 middles[] = {vec2(centre.x, lo.y), vec2(hi.x, centre.y), vec2(centre.x, hi.y), vec2(lo.x, centre.y)};
    for (const vec2& middle : middles) {
        SCOPED_TRACE(QStringLiteral("side middle %1, %2").arg(middle.x).arg(middle.y).toStdString());
        // The label's band: from the middle to the right, a text line up and a little down.
        const QPoint at = OnSheet(middle);
        const QRect band = QRect(at.x() - 4, at.y() - 18, 90, 24).intersected(labelled.rect());
        int changed = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                changed += labelled.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
        EXPECT_GT(changed, 20) << "the side's length label shows";
    }
    PressKey(Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_FALSE(editor->m_ShowLineLength);
    ExpectNoBox();
}

// A garment opened or added while the fabrics are laid out (File > Open > Garment, File > Add >
// Garment, in Placement on Fabric) shows the tabs of its fabrics above the 2D window: the open
// emptied them with the work it replaced, and the added garment's fabric comes behind the tab that
// stays chosen.
TEST_F(StartedProgramDrawing, AGarmentOpenedOrAddedInPlacementOnFabricShowsItsFabricsTabs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString checker = WriteChecker(folder);
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.40, 0.30, 0.60, 0.55);
    ASSERT_NE(piece, nullptr);
    const Texture* base = nullptr;
    GiveFabricPicture(*piece->GetFabric(), checker, QStringLiteral("placement-open-texture"), base);
    ASSERT_NE(base, nullptr);
    const QString path = folder.filePath(QStringLiteral("laid-out.zpac"));
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("placement-open-save"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_FileSaveCloth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 5000));
    ChooseMode(frame->GetTitleBar()->GetPlacementOnFabricAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModePlacementOnFabric);
    PlacementOnFabricTabBar* tabs = window->placementOnFabricTabBar;
    // The tabs' names as the window shows them, one line each.
    const auto shownTabs = [&] {
        QStringList names;
        if (window->placementOnFabricDock->isVisible())
            for (int i = 0; i < tabs->count(); ++i)
                names.append(tabs->tabText(i));
        return names.join(QLatin1Char('\n')).toStdString();
    };
    const QString fabric = piece->GetFabric()->GetName();
    ASSERT_EQ(shownTabs(), fabric.toStdString());
    // The tabs sit on the 2D window's top edge, with no separator row between to drag.
    {
        const QRect dock = window->placementOnFabricDock->geometry();
        const QRect view = window->dummyWin2->centralWidget()->geometry();
        EXPECT_EQ(view.top() - dock.bottom() - 1, 0)
            << "the tabs end on row " << dock.bottom() << ", the 2D window begins on row " << view.top();
    }

    struct Step
    {
        QAction* entry;
        std::size_t pieces;
        int tabs;
    };
    for (const Step& step :
         {Step{window->ui.action_FileLoadCloth, 1, 1}, Step{window->ui.action_FileMergeCloth, 2, 2}}) {
        SCOPED_TRACE(step.entry->text().toStdString());
        MainWindowScreen::AnswerFileDialog(path, QStringLiteral("placement-open-file"), dialog);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, step.entry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == step.pieces; }, 5000));
        QTest::qWait(100);
        EXPECT_EQ(shownTabs(), QStringList(step.tabs, fabric).join(QLatin1Char('\n')).toStdString());
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
    EXPECT_EQ(window->GetPlayMode(), PlayModePlacementOnFabric);
}

// A quit while the fabrics are laid out (Placement on Fabric), then the next start: the program
// starts in simulation and the 2D view begins right below the 2D window's tool bars, without the
// fabric tabs over it. The 2D window's saved arrangement, taken at the quit, still had the tabs shown.
TEST_F(StartedProgramDrawing, AStartAfterAQuitInPlacementOnFabricShowsNoFabricTabs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString checker = WriteChecker(folder);
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.40, 0.30, 0.60, 0.55);
    ASSERT_NE(piece, nullptr);
    const Texture* base = nullptr;
    GiveFabricPicture(*piece->GetFabric(), checker, QStringLiteral("placement-quit-texture"), base);
    ASSERT_NE(base, nullptr);
    // Where the 2D view begins below the 2D window's tool bars in simulation.
    const int viewTop = window->dummyWin2->centralWidget()->geometry().top();
    ChooseMode(frame->GetTitleBar()->GetPlacementOnFabricAction());
    ASSERT_EQ(window->GetPlayMode(), PlayModePlacementOnFabric);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->placementOnFabricDock->isVisible(); }))
        << "the fabric tabs show over the 2D window";
    boxes.shown.clear();

    boxes.answer = MessageBoxResult::No; // leave the work without saving it
    QToolButton* close = frame->GetTitleBar()->GetCloseButton();
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->isVisible(); }));
    boxes.shown.clear();

    // The mode is the process's: a new process begins in simulation.
    SetPlayMode(PlayModeSimulation);
    Restart();
    ASSERT_EQ(window->GetPlayMode(), PlayModeSimulation);
    // The start's notice that the test's home holds no default project, as at every start here.
    std::erase_if(boxes.shown, [](const auto& shown) {
        return shown.request.text.startsWith(QLatin1String("Failed to read the ZPrj file,"));
    });
    QTest::qWait(200);
    ScreenShot(window->dummyWin2, QStringLiteral("placement_quit_restarted"));
    EXPECT_FALSE(window->placementOnFabricDock->isVisible()) << "the fabric tabs stay with Placement on Fabric";
    // The 2D view begins right below the tool bars again, as before the mode was chosen.
    EXPECT_EQ(window->dummyWin2->centralWidget()->geometry().top(), viewTop);
    ExpectNoBox();
}

// The notes a piece carries (the annotations of imported pieces, the texts older garment files keep
// on their pieces) show in the 2D window in blue while Display > 2D Pattern > Show Annotation is
// checked, and go when it is unchecked.
TEST_F(StartedProgramDrawing, ShowAnnotationShowsThePiecesTextsInThe2DWindow)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.30, 0.25, 0.70, 0.60);
    ASSERT_NE(piece, nullptr);
    std::vector<vec2> outline;
    piece->GetOutlinePolygon(outline);
    vec2 low = outline.front();
    vec2 high = outline.front();
    for (const vec2& p : outline) {
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    const vec2 at(low.x + 0.1f * (high.x - low.x), low.y + 0.3f * (high.y - low.y));
    piece->AddMemo(QStringLiteral("CUT 2 ON FOLD"), piece->GetInverseGlobalMatrix().TransformPoint(at));
    ASSERT_FALSE(editor->m_ShowAnnotation);
    const auto annotationPixels = [&](const QImage& shot) { return NotePixels(shot, OnSheet(at)); };
    EXPECT_EQ(annotationPixels(ScreenShot(sheet, QStringLiteral("started_program_annotation_off"))), 0);

    UseCommand(window->ui.actionShow_Annotation);
    EXPECT_TRUE(window->ui.actionShow_Annotation->isChecked());
    EXPECT_TRUE(editor->m_ShowAnnotation);
    EXPECT_GT(annotationPixels(ScreenShot(sheet, QStringLiteral("started_program_annotation_on"))), 30)
        << "the text is drawn in blue where it lies";

    UseCommand(window->ui.actionShow_Annotation);
    EXPECT_FALSE(editor->m_ShowAnnotation);
    EXPECT_EQ(annotationPixels(ScreenShot(sheet, QStringLiteral("started_program_annotation_off_again"))), 0);
    ExpectNoBox();
}

// The memo tool and a click in the 2D window, the text typed into the memo box the click
// opens and OK. A click on a piece or within 12 pixels of its outline puts the note on that piece
// where the click was, and the 2D window shows it there with Show Annotation on; a click further
// out opens no box. The box belongs to the program's window, which it stays over; it was a window
// of its own.
TEST_F(StartedProgramDrawing, AMemoGoesOnThePieceClickedOnOrBesideItsOutline)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.30, 0.25, 0.70, 0.60);
    ASSERT_NE(piece, nullptr);
    UseCommand(window->ui.actionShow_Annotation);
    ASSERT_TRUE(editor->m_ShowAnnotation);
    const QRect outline = PieceOnSheet(*piece);
    const QPoint leftEdge(outline.left(), outline.center().y());
    // The click, and the memo box it opens answered with the text and OK; false when none opens.
    const auto clickWithMemo = [this](const QPoint& at, const QString& text) {
        bool shown = false;
        QTimer::singleShot(0, [this, &shown, &text] {
            InsertMemoDlg* box = nullptr;
            if (!QTest::qWaitFor(
                    [&box] {
                        box = qobject_cast<InsertMemoDlg*>(QApplication::activeModalWidget());
                        return box != nullptr && box->isVisible();
                    },
                    1000))
                return;
            shown = true;
            EXPECT_EQ(box->parentWidget(), frame.data()) << "the program's window holds the box";
            EXPECT_EQ(box->windowHandle()->transientParent(), frame->windowHandle())
                << "the window system keeps the box over the program's window";
            QTest::keyClicks(box->plainTextEdit, text);
            QTest::mouseClick(box->okButton, Qt::LeftButton);
        });
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        // Without a box the answer above gives up after its wait.
        QTest::qWait(1200);
        return shown;
    };
    const struct
    {
        const char* name;
        QPoint at;
        bool placed;
    } cases[] = {
        {"inside the piece", leftEdge + QPoint(30, 0), true},
        {"6 pixels outside its outline", leftEdge + QPoint(-6, 0), true},
        {"10 pixels outside its outline", leftEdge + QPoint(-10, 10), true},
        {"30 pixels outside its outline", leftEdge + QPoint(-30, 0), false},
    };
    // No menu or tool bar holds the tool: its action is triggered as one of them would.
    window->ui.action_Insert_Memo->trigger();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(editor->GetEditMode(), EditMode::InsertMemo);
        const std::size_t before = piece->Memos.size();
        const QString text = QStringLiteral("NOTE %1").arg(before);
        EXPECT_EQ(clickWithMemo(c.at, text), c.placed) << "the memo box";
        ASSERT_EQ(piece->Memos.size(), before + (c.placed ? 1 : 0));
        if (!c.placed)
            continue;
        const Memo* memo = piece->Memos.back();
        EXPECT_EQ(memo->text, text);
        const QPoint shownAt = OnSheet(piece->GetGlobalMatrix().TransformPoint(memo->position));
        EXPECT_LE((shownAt - c.at).manhattanLength(), 2) << "the note stands where the click was";
        EXPECT_GT(NotePixels(ScreenShot(sheet, QStringLiteral("started_program_memo")), c.at), 30)
            << "the 2D window shows the note there";
    }
    ExpectNoBox();
}

// The dart tool pressed in a piece and let go 60 pixels straight below (no drag: it moved in one
// direction only) asks for the dart's size; the dart previewed while the box is open and the dart
// made stand about the press, not about the release.
TEST_F(StartedProgramDrawing, AClickedDartStandsWhereThePressWasAlsoWhenThePointerMovedOn)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.15, 0.10, 0.85, 0.90);
    ASSERT_NE(piece, nullptr);
    const QRect outline = PieceOnSheet(*piece);
    const QPoint press = outline.center() - QPoint(0, outline.height() / 6);
    const QPoint release = press + QPoint(0, 60);
    const std::size_t before = piece->InternalShapes.size();
    // The centre of a dart's points, all four as far from it (the sizes typed below are equal).
    const auto centreOnSheet = [this](const std::vector<vec2>& points) {
        vec2 low = points.front(), high = points.front();
        for (const vec2& p : points) {
            low = vec2{std::min(low.x, p.x), std::min(low.y, p.y)};
            high = vec2{std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        return OnSheet(vec2{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f});
    };
    bool asked = false;
    QPoint previewed;
    UseCommand(window->ui.action_CreateDart);
    ASSERT_EQ(editor->GetEditMode(), EditMode::CreateDart);
    VeliraTest::WhenShownLater<Dialog_Create_Dart>(
        [&](Dialog_Create_Dart& box) {
            // A small dart that fits in the piece wherever the window's scale puts it.
            for (const char* name : {"dartLeftWidth", "dartRightWidth", "dartTopHeight", "dartBottomHeight"})
                if (QDoubleSpinBox* field = VeliraTest::Field(box, name))
                    field->setValue(20.0);
            if (editor->m_InputPoints.size() == 4)
                previewed = centreOnSheet(editor->m_InputPoints);
            if (auto* ok = box.findChild<QPushButton*>(QStringLiteral("okButton")))
                QTest::mouseClick(ok, Qt::LeftButton);
        },
        asked);
    DragOnSheet(press, release);
    ASSERT_TRUE(asked) << "the dart's size was asked";
    EXPECT_LE((previewed - press).manhattanLength(), 2) << "previewed at " << previewed.x() << "," << previewed.y();
    ASSERT_EQ(piece->InternalShapes.size(), before + 1) << "the dart was made";
    Shape2D* dart = piece->InternalShapes.back();
    ASSERT_EQ(dart->m_PointList.size(), 4u);
    std::vector<vec2> points;
    for (const Point* point : dart->m_PointList)
        points.push_back(dart->GetGlobalMatrix().TransformPoint(point->position));
    const QPoint made = centreOnSheet(points);
    EXPECT_LE((made - press).manhattanLength(), 2) << "made at " << made.x() << "," << made.y();
    ExpectNoBox();
}

// A sample of a band on the cloth: a point inside the band, away from the seam line (whose
// ribbon covers the band's outer part), and the point of the piece's cloth a few millimetres
// beyond the band, found across the piece's flat layout (the draped cloth folds).
struct BandSample
{
    vec3 onBand;
    vec3 beside;
    // The band's front there.
    vec3 normal;
};

vec3 MeshPoint(const Pattern& piece, quint32 vertex)
{
    const std::size_t v = vertex;
    return {piece.positions3D[3 * v], piece.positions3D[3 * v + 1], piece.positions3D[3 * v + 2]};
}

// The nearest point of the polyline through the points.
template <typename Point>
Point NearestOnPolyline(const Point& point, const std::vector<Point>& polyline)
{
    Point nearest = polyline.empty() ? point : polyline.front();
    float best = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k + 1 < polyline.size(); ++k) {
        const Point ab = polyline[k + 1] - polyline[k];
        const float length = Dot(ab, ab);
        const float t = length > 0.f ? std::clamp(Dot(point - polyline[k], ab) / length, 0.f, 1.f) : 0.f;
        const Point q = polyline[k] + t * ab;
        if (Length(point - q) < best) {
            best = Length(point - q);
            nearest = q;
        }
    }
    return nearest;
}

// The point of the piece's cloth at a place of its 2D layout, through the mesh triangle that holds
// it; none outside the mesh.
std::optional<vec3> ClothPointAt(const Pattern& piece, const vec2& at)
{
    const std::vector<quint32>& corners = piece.triangles;
    for (std::size_t k = 0; k + 2 < corners.size(); k += 3) {
        const vec2 a = piece.positions[corners[k]];
        const vec2 b = piece.positions[corners[k + 1]];
        const vec2 c = piece.positions[corners[k + 2]];
        const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        if (std::abs(d) < 1e-9f)
            continue;
        const float w0 = ((b.y - c.y) * (at.x - c.x) + (c.x - b.x) * (at.y - c.y)) / d;
        const float w1 = ((c.y - a.y) * (at.x - c.x) + (a.x - c.x) * (at.y - c.y)) / d;
        const float w2 = 1.f - w0 - w1;
        if (w0 >= -1e-4f && w1 >= -1e-4f && w2 >= -1e-4f)
            return w0 * MeshPoint(piece, corners[k]) + w1 * MeshPoint(piece, corners[k + 1]) +
                   w2 * MeshPoint(piece, corners[k + 2]);
    }
    return std::nullopt;
}

// Every vertex of the side's seam allowance lies on its piece's cloth where its place on the flat
// piece lies, no further from it than the cloth is thick; the samples lie in the band's inner
// part, where its own texture's second coordinate, which runs from the seam line across the band,
// is 0.9 or 0.6.
std::vector<BandSample> AlongTheSeam(const SeamLine& side)
{
    std::vector<BandSample> samples;
    const auto* piece = dynamic_cast<const Pattern*>(side.shape);
    if (piece == nullptr || side.m_Regions.empty()) {
        ADD_FAILURE() << "the seam line lies on no piece or carries no band";
        return samples;
    }
    const auto* band = dynamic_cast<const ThickRegion*>(side.m_Regions.front());
    const std::size_t n = band != nullptr ? band->trianglePoints.size() : 0;
    if (n == 0 || band->positions3D.size() < 3 * n || band->positions.size() < n) {
        ADD_FAILURE() << "the seam allowance has no band on the cloth";
        return samples;
    }
    std::vector<vec2> seam2D;
    for (const qint32 v : side.meshPointIndexes)
        seam2D.push_back(piece->positions[std::size_t(v)]);
    const auto vertex = [band](std::size_t i) {
        return vec3(band->positions3D[3 * i], band->positions3D[3 * i + 1], band->positions3D[3 * i + 2]);
    };
    float farthest = 0.f;
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<vec3> cloth = ClothPointAt(*piece, band->positions[i]);
        farthest = std::max(farthest, cloth ? Length(vertex(i) - *cloth) : std::numeric_limits<float>::max());
    }
    EXPECT_LT(farthest, piece->VisualThickness + 0.1f)
        << "the band lies on the cloth along the seam edge of " << piece->GetName().toStdString();
    const auto across = [band](std::size_t i) { return band->texCoords2[2 * i + 1]; };
    for (std::size_t i = 0; i + 2 < n; i += 3) {
        for (const auto& [p, q] : {std::pair{i, i + 1}, std::pair{i + 1, i + 2}, std::pair{i + 2, i}})
            for (const float level : {0.9f, 0.6f}) {
                if ((across(p) - level) * (across(q) - level) >= 0.f)
                    continue;
                const float t = (level - across(p)) / (across(q) - across(p));
                const vec2 flat = band->positions[p] + t * (band->positions[q] - band->positions[p]);
                const vec2 inward = flat - NearestOnPolyline(flat, seam2D);
                if (Length(inward) < 1e-3f)
                    continue;
                const std::optional<vec3> beside =
                    ClothPointAt(*piece, flat + inward * ((band->GetWidth() + 5.f) / Length(inward)));
                if (beside)
                    samples.push_back(
                        {vertex(p) + t * (vertex(q) - vertex(p)), *beside,
                         vec3(band->normals3D[3 * p], band->normals3D[3 * p + 1], band->normals3D[3 * p + 2])});
            }
    }
    EXPECT_FALSE(samples.empty());
    return samples;
}

// Whether the cloth of one of the pieces lies in front of the point, seen from the eye of a
// camera in perspective, by more than the tolerance (mm).
bool Hidden(const vec3& eye, const std::vector<const Pattern*>& pieces, const vec3& point, float tolerance)
{
    const vec3 ray = point - eye;
    const float distance = Length(ray);
    for (const Pattern* piece : pieces) {
        const std::vector<quint32>& corners = piece->triangles;
        for (std::size_t k = 0; k + 2 < corners.size(); k += 3) {
            const vec3 a = MeshPoint(*piece, corners[k]);
            const vec3 ab = MeshPoint(*piece, corners[k + 1]) - a;
            const vec3 ac = MeshPoint(*piece, corners[k + 2]) - a;
            const vec3 p = Cross(ray, ac);
            const float d = Dot(ab, p);
            if (std::abs(d) < 1e-9f)
                continue;
            const vec3 s = eye - a;
            const float u = Dot(s, p) / d;
            const vec3 q = Cross(s, ab);
            const float v = Dot(ray, q) / d;
            const float t = Dot(ac, q) / d;
            if (u >= 0.f && v >= 0.f && u + v <= 1.f && t > 0.f && (1.f - t) * distance > tolerance)
                return true;
        }
    }
    return false;
}

// Whether some pixel of the square of the given half size about the pixel differs in grey by at
// least the step between the two pictures.
bool Differs(const QImage& a, const QImage& b, const QPoint& at, int half, int step)
{
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (a.rect().contains(p) && std::abs(qGray(a.pixel(p)) - qGray(b.pixel(p))) >= step)
                return true;
        }
    return false;
}

// Shader drawing with its normal maps on, as the graphic options store them: a seam sewn between
// two pieces carries the default seam allowance on both sides, and the 3D window shows each as a
// relief along the seam edge of its piece on the draped cloth: the band lies on the cloth where
// its place on the flat piece lies, and the pixels over the bands seen from their front change
// when the normal maps are switched off in the preferences, those of the cloth beside them far
// less often. After a further step of the drape the bands lie along the moved edges and are drawn
// there.
// A suite of its own, so that its process starts the program once: the test programs make no
// share group for their OpenGL contexts (the program does), and a picture the library kept from a
// start before would name a texture of a context gone.
class StartedProgramSeamAllowance : public StartedProgramDrawing
{};

TEST_F(StartedProgramSeamAllowance, IsDrawnAlongTheSeamOfTheDrapedGarment)
{
    {
        QSettings graphic = started_program::Store("Graphic Option");
        graphic.setValue(QStringLiteral("useShader"), true);
        graphic.setValue(QStringLiteral("useNormalBump"), true);
    }
    const auto restore = qScopeGuard([] {
        QSettings graphic = started_program::Store("Graphic Option");
        graphic.remove(QStringLiteral("useShader"));
        graphic.remove(QStringLiteral("useNormalBump"));
    });
    // A plain fabric picture keeps the lit cloth below white, where a relief shows.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage grey(64, 64, QImage::Format_RGB32);
    grey.fill(QColor(180, 180, 180));
    const QString picture = folder.filePath(QStringLiteral("grey.png"));
    ASSERT_TRUE(grey.save(picture));
    StartWithNewGarment(editor, sheet);
    ASSERT_TRUE(GraphicOptions::Get().useShader && GraphicOptions::Get().useNormalBump);

    // Two pieces 6 mm apart, the left one's right side sewn to the right one's left side.
    const QPoint first(sheet->width() / 3, sheet->height() / 2);
    Pattern* left = DrawRectangle(first, 60, 120);
    ASSERT_NE(left, nullptr);
    Pattern* right = DrawRectangle(first + OnSheet(vec2(66.f, 0.f)) - OnSheet(vec2(0.f, 0.f)), 60, 120);
    ASSERT_NE(right, nullptr);
    SewSideBySide(*left, *right);
    ASSERT_EQ(editor->seamLinePairs.size(), 1u) << "the two rectangles are sewn";
    const SeamLinePair& seam = *editor->seamLinePairs.front();
    for (const SeamLine* side : {&seam.first, &seam.second}) {
        ASSERT_EQ(side->m_Regions.size(), 1u) << "the default seam allowance";
        const auto* band = dynamic_cast<const ThickRegion*>(side->m_Regions.front());
        ASSERT_NE(band, nullptr);
        ASSERT_NE(band->GetTexture(), nullptr) << "the allowance's relief picture";
    }

    // The pieces' fabric takes the picture on the fabric page's Texture row.
    Fabric* fabric = left->GetFabric();
    ASSERT_EQ(right->GetFabric(), fabric);
    const Texture* base = nullptr;
    GiveFabricPicture(*fabric, picture, QStringLiteral("seam-allowance-fabric-file"), base);
    ASSERT_NE(base, nullptr) << "the fabric shows the picture";

    // The drape's first steps settle the sewn pieces.
    UseCommand(window->ui.action_SimStop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->GetView3D()->settleCount >= 8; }, 20000));
    UseCommand(window->ui.action_SimStop);
    ASSERT_FALSE(window->ui.action_SimStop->isChecked());

    // The front view, zoomed in with the wheel on the seam in the middle until the band and the
    // cloth beside it span some pixels.
    QWidget* stage = window->view3DWidget;
    QTest::mouseMove(stage, stage->rect().center());
    VeliraTest::PressKey(stage, Qt::Key_2);
    const auto spanned = [&] {
        const std::vector<BandSample> samples = AlongTheSeam(seam.first);
        return samples.empty() ? 0
                               : std::abs(Frame3DPixel(*window, samples.front().onBand).x() -
                                          Frame3DPixel(*window, samples.front().beside).x());
    };
    for (int turn = 0; turn < 80 && spanned() < 25; ++turn) {
        const QPointF at(stage->width() / 2.0, stage->height() / 2.0);
        QWheelEvent wheel(at, stage->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(stage, &wheel);
        QTest::qWait(20);
    }
    ASSERT_GE(spanned(), 25);

    // Preferences > Graphics > Use Normal Bump, clicked.
    const auto switchNormalMaps = [&] {
        const bool before = GraphicOptions::Get().useNormalBump;
        bool ran = false;
        VeliraTest::WhenShownLater<DialogPreference>(
            [](DialogPreference& preferences) {
                QListWidget* pages = preferences.SelectListWidget;
                QTest::mouseClick(pages->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  pages->visualItemRect(pages->item(1)).center());
                QCheckBox* normalMaps = preferences.UseNormalBump;
                QTest::mouseClick(normalMaps, Qt::LeftButton, Qt::NoModifier, QPoint(6, normalMaps->height() / 2));
                QTest::mouseClick(preferences.closeButton, Qt::LeftButton);
            },
            ran);
        MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionPreference);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran && QApplication::activeModalWidget() == nullptr; }));
        ASSERT_NE(GraphicOptions::Get().useNormalBump, before);
    };
    // The pixels over the bands and beside them, with the normal maps on and off.
    const std::vector<const Pattern*> pieces{left, right};
    const float thickness = std::max(left->VisualThickness, right->VisualThickness);
    const auto expectDrawnAlongTheSeam = [&](const QString& name) {
        const Camera& camera = *window->GetView3D()->GetCurrentCamera();
        ASSERT_EQ(camera.projectionMode, Camera::Perspective);
        const vec3 eye = camera.GetEye();
        const QImage shown = Frame3D(*window);
        switchNormalMaps();
        const QImage flat = Frame3D(*window);
        switchNormalMaps();
        WidgetShots::SaveImage(shown, name);
        WidgetShots::SaveImage(flat, name + QStringLiteral("-without-normal-maps"));
        // The drape may turn either piece's back to the camera where the seam lies: the samples
        // of both sides are looked at together.
        SCOPED_TRACE(name.toStdString());
        int looked = 0;
        int overBand = 0;
        int besideBand = 0;
        for (const SeamLine* side : {&seam.first, &seam.second}) {
            for (const BandSample& sample : AlongTheSeam(*side)) {
                const QPoint on = Frame3DPixel(*window, sample.onBand);
                const QPoint beside = Frame3DPixel(*window, sample.beside);
                if (!shown.rect().adjusted(2, 2, -2, -2).contains(on) || !shown.rect().contains(beside))
                    continue;
                // The allowance's relief lies on the front of the cloth: a band seen from behind or
                // along its edge shows none. Where the drape folds the cloth over a sample, what is
                // seen there is not the sample: the cloth lies one thickness over its mesh, the
                // band on it.
                if (Dot(sample.normal, Normalized3(eye - sample.onBand)) < 0.3f ||
                    Hidden(eye, pieces, sample.onBand, 3.f * thickness) ||
                    Hidden(eye, pieces, sample.beside, 3.f * thickness))
                    continue;
                ++looked;
                overBand += Differs(shown, flat, on, 2, 6);
                besideBand += Differs(shown, flat, beside, 1, 1);
            }
        }
        ASSERT_GT(looked, 20) << "the bands lie in the view, seen from their front";
        EXPECT_GT(overBand, looked / 2) << "the relief is drawn over the bands";
        EXPECT_LT(besideBand, looked / 4) << "and the cloth beside them far less often";
    };
    expectDrawnAlongTheSeam(QStringLiteral("started_program_seam_allowance_draped"));

    // A further step of the drape moves the pieces; the bands move with them and are drawn where
    // they are.
    const std::vector<BandSample> before = AlongTheSeam(seam.first);
    ASSERT_FALSE(before.empty());
    const auto moved = [&] {
        const std::vector<BandSample> now = AlongTheSeam(seam.first);
        return now.size() == before.size() ? Length(now.front().onBand - before.front().onBand) : 0.f;
    };
    UseCommand(window->ui.action_SimStop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return moved() > 0.5f; }, 20000)) << "the drape moves the band";
    UseCommand(window->ui.action_SimStop);
    ASSERT_FALSE(window->ui.action_SimStop->isChecked());
    expectDrawnAlongTheSeam(QStringLiteral("started_program_seam_allowance_stepped"));
    ExpectNoBox();
}

// The notches of a pattern file of another program are drawn in the 2D window as red marks across
// their lines where they lie (ezdxf's piece: its notch halfway up the left side of the cut line);
// the piece dragged elsewhere with the mouse takes its marks along and leaves none behind.
TEST_F(StartedProgramDrawing, NotchesAreDrawnAcrossTheirLinesAndGoWithTheirPiece)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportDxf(QStringLiteral("ezdxf_pattern_r2018.dxf"), 1));
    Pattern* piece = editor->patterns.front();
    std::vector<vec2> outline;
    piece->GetOutlinePolygon(outline);
    vec2 low = outline.front(), high = outline.front();
    for (const vec2& p : outline) {
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    // Zoomed in with the wheel over the piece until its 100 mm span 220 pixels or more.
    for (int notch = 0; notch < 30 && OnSheet(vec2(high.x, low.y)).x() - OnSheet(low).x() < 220; ++notch)
        Wheel(-120);
    const std::vector<NotchOnSheet> before = NotchesOnSheet(*piece);
    ASSERT_EQ(before.size(), 1u);
    ExpectNotchMarks(ScreenShot(sheet, QStringLiteral("notch_marks_imported")), before, "imported");

    // Gripped between the cut line and the sew line 10 mm inside it, picked with a click, then
    // dragged with the editing tool.
    ClickTool(window->ui.action_PatternEdit);
    const QPoint grip = OnSheet(vec2(low.x + 5.f, high.y - 25.f));
    const QPoint offset(60, 40);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    DragOnSheet(grip, grip + offset);
    QTest::qWait(300);
    const QImage moved = ScreenShot(sheet, QStringLiteral("notch_marks_moved"));
    const std::vector<NotchOnSheet> after = NotchesOnSheet(*piece);
    ASSERT_EQ(after.size(), before.size());
    const QPointF shift = after[0].at - before[0].at;
    ASSERT_NEAR(shift.x(), offset.x(), 2.0) << "the piece went with the mouse";
    ASSERT_NEAR(shift.y(), offset.y(), 2.0);
    ExpectNotchMarks(moved, after, "moved");
    for (const double k : {-7.0, -4.0, 4.0, 7.0})
        EXPECT_FALSE(RedNear(moved, before[0].at + k * before[0].across)) << "no mark is left behind";
    ExpectNoBox();
}

// In a pattern file of two sizes (the skirt of another pattern program) every notch is drawn across
// its line, those where a curve meets a straight side too, and in the other size, chosen with the
// mouse and the keys in the size box, each mark stands where its line has gone.
TEST_F(StartedProgramDrawing, NotchesStandWhereTheirLinesAreInEverySize)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportDxf(QStringLiteral("skirt_sizes_aama_r12.dxf"), 3));
    ASSERT_NO_FATAL_FAILURE(ZoomOutUntilNotchesLieInside(40));
    const std::vector<NotchOnSheet> firstSize = AllNotchesOnSheet();
    ASSERT_GE(firstSize.size(), 4u) << "the hips' and the waistband's notches";
    ExpectNotchMarks(ScreenShot(sheet, QStringLiteral("notch_marks_first_size")), firstSize, "the first size");

    auto* sizes = window->findChild<QComboBox*>(QStringLiteral("sizeComboBox"));
    ASSERT_NE(sizes, nullptr);
    ASSERT_EQ(sizes->count(), 2);
    QTest::mouseClick(sizes, Qt::LeftButton, Qt::NoModifier, sizes->rect().center());
    QAbstractItemView* list = sizes->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, sizes->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    const std::vector<NotchOnSheet> otherSize = AllNotchesOnSheet();
    ASSERT_EQ(otherSize.size(), firstSize.size());
    double farthest = 0.0;
    for (std::size_t i = 0; i < otherSize.size(); ++i)
        farthest = std::max(
            farthest, std::hypot(otherSize[i].at.x() - firstSize[i].at.x(), otherSize[i].at.y() - firstSize[i].at.y()));
    EXPECT_GT(farthest, 3.0) << "the size moved the lines of the notches";
    ExpectNotchMarks(ScreenShot(sheet, QStringLiteral("notch_marks_other_size")), otherSize, "the other size");
    ExpectNoBox();
}
// The skirt's Back cut along an internal line drawn across it below its hip notch, with the line's
// context menu: every notch of the Back stays where it was, on the part that kept that stretch of
// the outline, drawn there as its mark; Ctrl+Z brings the Back back with all its notches.
TEST_F(StartedProgramDrawing, ACutKeepsTheNotchesOnThePiecesThatKeepTheirOutline)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportDxf(QStringLiteral("skirt_M_aama_r12.dxf"), 3));
    ASSERT_NO_FATAL_FAILURE(ZoomOutUntilNotchesLieInside(40));
    Pattern* back = nullptr;
    for (Pattern* piece : editor->patterns)
        if (piece->GetName() == QStringLiteral("Back"))
            back = piece;
    ASSERT_NE(back, nullptr);
    // The notches on the sheet, in the sheet's millimetres.
    const auto notchesOf = [](const Pattern& piece) {
        std::vector<vec2> at;
        for (const Line* line : piece.m_LineList)
            for (const Notch& notch : line->m_Notches)
                at.push_back(piece.GetGlobalMatrix().TransformPoint(line->GetPointAt(notch.position)));
        return at;
    };
    const std::vector<vec2> notches = notchesOf(*back);
    ASSERT_GE(notches.size(), 1u) << "the Back's hip notch";
    std::vector<vec2> outline;
    back->GetOutlinePolygon(outline);
    float top = outline.front().y, bottom = outline.front().y;
    for (const vec2& p : outline) {
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
    }
    // Across the piece 40 mm below its lowest notch, from where the line meets one side of the
    // outline to where it meets the other.
    float lowest = top;
    for (const vec2& n : notches)
        lowest = std::min(lowest, n.y);
    const float y = lowest - 40.f;
    ASSERT_GT(y, bottom + 20.f) << "the line crosses the piece";
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const vec2 a = outline[i];
        const vec2 b = outline[(i + 1) % outline.size()];
        if ((a.y - y) * (b.y - y) > 0.f || a.y == b.y)
            continue;
        const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    ASSERT_LT(left, right);
    // The import's dialogs gave the frame back to the windowing system; the person's keys go to it.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    ASSERT_NO_FATAL_FAILURE(Tool(window->ui.action_CreateInnerPolygon));
    const QPoint from = OnSheet(vec2(left, y));
    const QPoint to = OnSheet(vec2(right, y));
    for (const QPoint& at : {from, to, to}) {
        VeliraTest::PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(50);
    }
    ASSERT_EQ(back->InternalShapes.size(), 1u) << "the line across the Back";

    // Edit Pattern, then a right click on the line and Cut in its menu.
    const QPoint onLine = (from + to) / 2 + QPoint(15, 0);
    ClickTool(window->ui.action_PatternEdit);
    QTest::mouseMove(sheet, onLine);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onLine);
    QTest::qWait(100);
    ASSERT_TRUE(back->InternalShapes.front()->IsSelected()) << "the click picked the line";
    QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, onLine);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible();
    })) << "the line's menu";
    QAction* cut = window->ui.actionCutPattern2D;
    ASSERT_TRUE(menu->actions().contains(cut) && cut->isVisible() && cut->isEnabled());
    QTest::mouseMove(menu, menu->actionGeometry(cut).center());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(cut).center());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return editor->patterns.size() == 4u &&
               std::find(editor->patterns.begin(), editor->patterns.end(), back) == editor->patterns.end();
    })) << "the Back cut in two";

    // Each notch of the Back on the one part whose outline runs through it.
    const std::vector<Pattern*> parts(editor->patterns.end() - 2, editor->patterns.end());
    std::size_t carried = 0;
    for (const Pattern* part : parts)
        carried += notchesOf(*part).size();
    EXPECT_EQ(carried, notches.size()) << "no notch lost, none doubled";
    for (const vec2& notch : notches) {
        SCOPED_TRACE(::testing::Message() << "the notch at (" << notch.x << ", " << notch.y << ")");
        int on = 0;
        for (const Pattern* part : parts)
            for (const vec2& n : notchesOf(*part))
                on += Length(n - notch) < 0.5f ? 1 : 0;
        EXPECT_EQ(on, 1) << "on one part, where it was";
    }
    for (const Pattern* part : parts) {
        std::vector<vec2> rim;
        part->GetOutlinePolygon(rim);
        const bool upper = std::all_of(rim.begin(), rim.end(), [y](const vec2& p) { return p.y >= y - 0.5f; });
        // The line runs below every notch: they all stay with the upper part.
        EXPECT_EQ(notchesOf(*part).size(), upper ? notches.size() : 0u) << (upper ? "the upper part" : "the lower");
    }
    const QImage cutShot = ScreenShot(sheet, QStringLiteral("notch_marks_after_cut"));
    for (const Pattern* part : parts)
        ExpectNotchMarks(cutShot, NotchesOnSheet(*part), "cut");

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return editor->patterns.size() == 3u &&
               std::find(editor->patterns.begin(), editor->patterns.end(), back) != editor->patterns.end();
    })) << "the Back back";
    const std::vector<vec2> restored = notchesOf(*back);
    ASSERT_EQ(restored.size(), notches.size());
    for (std::size_t i = 0; i < notches.size(); ++i)
        EXPECT_LT(Length(restored[i] - notches[i]), 0.01f);
    ExpectNotchMarks(ScreenShot(sheet, QStringLiteral("notch_marks_after_cut_undone")), NotchesOnSheet(*back),
                     "undone");
    ExpectNoBox();
}

// The sizes come and go with the pieces of the graded file that brought them: Ctrl+Z after the import
// leaves a garment of no sizes, the size box showing none; Ctrl+Y brings both back; a second import
// after an undo gives the file's two sizes, not four.
TEST_F(StartedProgramDrawing, UndoingAGradedImportTakesItsSizesAlong)
{
    StartWithNewGarment(editor, sheet);
    ASSERT_NO_FATAL_FAILURE(ImportDxf(QStringLiteral("skirt_sizes_aama_r12.dxf"), 3));
    auto* sizes = window->findChild<QComboBox*>(QStringLiteral("sizeComboBox"));
    ASSERT_NE(sizes, nullptr);
    ASSERT_EQ(sizes->count(), 2);
    const QStringList names{sizes->itemText(0), sizes->itemText(1)};
    const int shown = sizes->currentIndex();
    // The import's dialogs gave the frame back to the windowing system; the person's keys go to it.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.empty(); }));
    EXPECT_TRUE(editor->m_SizeNames.isEmpty()) << editor->m_SizeNames.join(QLatin1Char(',')).toStdString();
    ASSERT_EQ(sizes->count(), 1);
    EXPECT_EQ(sizes->itemText(0), QStringLiteral("None"));

    PressKey(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.size() == 3; }));
    ASSERT_EQ(sizes->count(), 2);
    EXPECT_EQ(QStringList({sizes->itemText(0), sizes->itemText(1)}), names);
    EXPECT_EQ(sizes->currentIndex(), shown);

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.empty(); }));
    QFile::remove(imports.filePath(QStringLiteral("skirt_sizes_aama_r12.dxf")));
    ASSERT_NO_FATAL_FAILURE(ImportDxf(QStringLiteral("skirt_sizes_aama_r12.dxf"), 3));
    EXPECT_EQ(editor->m_SizeNames, names);
    ASSERT_EQ(sizes->count(), 2);
    ExpectNoBox();
}
// A rectangle and the Add Point/Split Line tool over its lower side: the place of the split is
// ringed and the lengths of the two parts stand at their middles in the tool's colour. A right click
// opens Split Line, whose preview draws the shorter part in the selection colour and the longer one
// in the hover colour; split by a length of 30 % of the side, the part's length stands at the
// side's middle and the remainder's at its end, and no other part is labelled.
TEST_F(StartedProgramDrawing, TheSplitPlaceShowsThePartLengthAndTheRemainderInTheToolsColour)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = Rectangle(0.10, 0.20, 0.70, 0.50);
    ASSERT_NE(piece, nullptr);
    const Matrix3 global = piece->GetGlobalMatrix();
    Line* side = nullptr;
    for (Line* line : piece->m_LineList)
        if (side == nullptr ||
            global.TransformPoint(line->GetPointAt(0.5f)).y < global.TransformPoint(side->GetPointAt(0.5f)).y)
            side = line;
    ASSERT_NE(side, nullptr);
    const float length = side->GetLength(global);
    const auto at = [&](float parameter) { return OnSheet(global.TransformPoint(side->GetPointAt(parameter))); };
    // The strongly coloured pixels of a label standing on the place: its text's band above the line
    // (clear of the ring of the split place, 8 pixels wide, and of the line itself).
    const auto labelPixels = [](const QImage& shot, const QPoint& place, const vec3& colour) {
        const QRect band = QRect(place.x() + 2, place.y() - 17, 40, 12) & shot.rect();
        int count = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) {
                const QColor c(shot.pixel(x, y));
                count += std::abs(c.red() - int(colour.x * 255.f)) < 50 &&
                                 std::abs(c.green() - int(colour.y * 255.f)) < 50 &&
                                 std::abs(c.blue() - int(colour.z * 255.f)) < 50
                             ? 1
                             : 0;
            }
        return count;
    };
    const vec3 tool = AppearanceRgb(QStringLiteral("AddPointColor"));
    const vec3 black(0.f, 0.f, 0.f);

    Tool(window->ui.action_PointAdd);
    const QPoint pick = at(0.3f);
    VeliraTest::PointAt(sheet, pick + QPoint(0, 3));
    VeliraTest::PointAt(sheet, pick);
    const QImage hovering = WidgetShots::Grab(sheet, QStringLiteral("split_place_hovered"));
    EXPECT_GT(labelPixels(hovering, at(0.15f), tool), 10) << "the first part's length in the tool's colour";
    EXPECT_GT(labelPixels(hovering, at(0.65f), tool), 10) << "the second part's length in the tool's colour";
    EXPECT_EQ(labelPixels(hovering, at(0.15f), black), 0);

    QImage twoParts;
    QImage byLength;
    bool shown = false;
    WhenShown<DialogSetLineLength>([&](DialogSetLineLength& dialog) {
        shown = true;
        twoParts = WidgetShots::Grab(sheet, QStringLiteral("split_preview_two_parts"));
        QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("radioSplitLength")), Qt::LeftButton);
        Type(Field(dialog, "lengthOfLine_SpinBox"), QString::number(0.3 * double(length), 'f', 2));
        byLength = WidgetShots::Grab(sheet, QStringLiteral("split_preview_by_length"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    QTest::mouseClick(sheet, Qt::RightButton, Qt::NoModifier, pick);
    ASSERT_TRUE(shown);
    // The part along the line that stands nearest to the colour, in the 5 x 5 pixels about the place.
    const auto nearest = [](const QImage& shot, const QPoint& place, const vec3& colour) {
        int best = 3 * 255;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c(shot.pixel(place + QPoint(dx, dy)));
                best = std::min(best, std::abs(c.red() - int(colour.x * 255.f)) +
                                          std::abs(c.green() - int(colour.y * 255.f)) +
                                          std::abs(c.blue() - int(colour.z * 255.f)));
            }
        return best;
    };
    EXPECT_LT(nearest(twoParts, at(0.15f), AppearanceRgb(QStringLiteral("SelectedColor"))), 20)
        << "the shorter part in the selection colour";
    EXPECT_LT(nearest(twoParts, at(0.65f), AppearanceRgb(QStringLiteral("SelectingColor"))), 20)
        << "the longer part in the hover colour";

    EXPECT_GT(labelPixels(byLength, at(0.5f), tool), 10) << "the part's length at the side's middle";
    EXPECT_GT(labelPixels(byLength, at(1.f), tool), 10) << "the remainder's length at the side's end";
    for (const float other : {0.15f, 0.75f})
        EXPECT_EQ(labelPixels(byLength, at(other), tool) + labelPixels(byLength, at(other), black), 0)
            << "no label at " << other;
    ExpectNoBox();
}

// Two rectangles linked with 2D Pattern > Set Sublayer (the left one picked, then the right one),
// the left one picked again, then the link's marker clicked: while a piece is picked the click is
// one for the second piece, and the marker between the pieces lies over none, so it only drops the
// pick. Clicked again, the marker turns the link's direction, drawn anew there, as one undo step
// that Ctrl+Z takes back.
TEST_F(StartedProgramDrawing, ALinksMarkerTurnsItsDirectionOnceNoPieceIsPicked)
{
    Pattern* left = nullptr;
    Pattern* right = nullptr;
    ASSERT_NO_FATAL_FAILURE(DrawTwoRectangles(left, right));
    UseCommand(window->ui.actionSet_Sublayer);
    ASSERT_TRUE(window->ui.actionSet_Sublayer->isChecked());
    const QPoint a = PieceOnSheet(*left).center();
    const QPoint b = PieceOnSheet(*right).center();
    ClickOnSheet(a);
    ClickOnSheet(b);
    ASSERT_EQ(editor->subLayers.size(), 1u) << "the link made";
    ASSERT_TRUE(editor->subLayers.front().m_Direction);
    const QPoint marker = (a + b) / 2;
    const QRect around(marker - QPoint(12, 12), QSize(25, 25));
    const QImage before = ScreenShot(sheet, QStringLiteral("sublayer_marker_before"));

    // Away from the link's line, which runs from the piece's middle.
    ClickOnSheet(a - QPoint(0, PieceOnSheet(*left).height() / 4));
    const int steps = editor->GetUndoRecordCount();
    ClickOnSheet(marker);
    EXPECT_TRUE(editor->subLayers.front().m_Direction) << "with a piece picked the marker is no target";
    EXPECT_EQ(editor->GetUndoRecordCount(), steps);
    ASSERT_EQ(editor->subLayers.size(), 1u);
    ClickOnSheet(marker);
    EXPECT_FALSE(editor->subLayers.front().m_Direction) << "the marker's click turned the link";
    EXPECT_EQ(editor->GetUndoRecordCount(), steps + 1) << "one undo step";
    const QImage turned = ScreenShot(sheet, QStringLiteral("sublayer_marker_turned"));
    int differing = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            differing += before.pixel(x, y) != turned.pixel(x, y) ? 1 : 0;
    EXPECT_GT(differing, 4) << "the marker is drawn anew";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(editor->subLayers.front().m_Direction) << "Ctrl+Z turns it back";
    ExpectNoBox();
}

// Free Sewing with Shift held: a stretch of the first piece's left side, then two stretches along
// the second piece's top side; letting go of Shift sews them. Where the second stretch lies within
// the first, that stretch of the top would be sewn twice: the release refuses the sewing with its
// message and nothing is added, the 2D window shows no seam. Stretches one after the other are
// sewn, both seams one undo step that Ctrl+Z takes back whole.
TEST_F(StartedProgramDrawing, ShiftFreeSewingWithOverlappingStretchesIsRefusedWhenShiftIsLetGo)
{
    struct Case
    {
        const char* name;
        double secondFrom; // along the top side, fractions of its length from its left end
        double secondTo;
        bool sewn;
    };
    // The first stretch of the top runs from 0.05 to 0.55; both ends of the second stay further
    // from its ends than the sewing snaps.
    const Case cases[] = {
        {"the second stretch within the first", 0.2, 0.45, false},
        {"the second stretch after the first", 0.65, 0.95, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
        Pattern* left = Rectangle(0.05, 0.10, 0.30, 0.50);
        Pattern* right = Rectangle(0.40, 0.10, 0.95, 0.30);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        Tool(window->ui.actionFree_Sewing);
        ASSERT_EQ(editor->GetEditMode(), EditMode::FreeSewing);
        const QRect a = PieceOnSheet(*left);
        const QRect b = PieceOnSheet(*right);
        const auto onTop = [&](double t) { return QPoint(b.left() + int(t * b.width()), b.top()); };
        const QPoint away(sheet->width() - 20, sheet->height() - 20);
        PointAt(sheet, away);
        const QImage before = ScreenShot(sheet, QStringLiteral("shift_free_sewing_before_%1").arg(c.sewn));
        const std::size_t seams = editor->seamLinePairs.size();
        const int steps = editor->curStackPos;

        // The pointer moved and clicked with Shift held, in small steps as a hand moves it.
        const auto shiftMove = [&](const QPoint& at) {
            QMouseEvent move(QEvent::MouseMove, QPointF(at), sheet->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::NoButton, Qt::ShiftModifier);
            QApplication::sendEvent(sheet, &move);
        };
        const auto stretch = [&](const QPoint& from, const QPoint& to) {
            shiftMove(from);
            QTest::mouseClick(sheet, Qt::LeftButton, Qt::ShiftModifier, from);
            for (int k = 1; k <= 10; ++k)
                shiftMove(from + (to - from) * k / 10);
            QTest::mouseClick(sheet, Qt::LeftButton, Qt::ShiftModifier, to);
        };
        stretch(QPoint(a.left(), a.top() + a.height() / 10), QPoint(a.left(), a.top() + a.height() * 9 / 10));
        stretch(onTop(0.05), onTop(0.55));
        stretch(onTop(c.secondFrom), onTop(c.secondTo));
        EXPECT_TRUE(boxes.shown.empty()) << "nothing is said before Shift is let go";
        EXPECT_EQ(editor->seamLinePairs.size(), seams) << "nothing is sewn before Shift is let go";
        QTest::keyRelease(frame->windowHandle(), Qt::Key_Shift);
        PointAt(sheet, away);
        const QImage after = ScreenShot(sheet, QStringLiteral("shift_free_sewing_after_%1").arg(c.sewn));
        // Pixels along the top side and the left side that differ from the picture before.
        int changed = 0;
        for (int k = 10; k <= 90; ++k) {
            for (const QPoint& p : {onTop(k / 100.0), QPoint(a.left(), a.top() + a.height() * k / 100)})
                for (int d = -3; d <= 3; ++d) {
                    const QPoint q = p + (p.y() == b.top() ? QPoint(0, d) : QPoint(d, 0));
                    changed += before.pixel(q) != after.pixel(q) ? 1 : 0;
                }
        }
        EXPECT_FALSE(editor->IsOperationInProgress()) << "the sewing is over";
        if (!c.sewn) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].request.text.toStdString(),
                      "The difference between the sewing lines is disproportionately large, or there is an unusual "
                      "overlapping of sewing lines.");
            boxes.shown.clear();
            EXPECT_EQ(editor->seamLinePairs.size(), seams) << "nothing is sewn";
            EXPECT_EQ(editor->curStackPos, steps) << "no undo step";
            EXPECT_EQ(changed, 0) << "the 2D window shows no seam";
            continue;
        }
        ExpectNoBox();
        ASSERT_EQ(editor->seamLinePairs.size(), seams + 2) << "both stretches of the top are sewn";
        for (std::size_t i = seams; i < editor->seamLinePairs.size(); ++i) {
            EXPECT_EQ(editor->seamLinePairs[i]->first.shape, left);
            EXPECT_EQ(editor->seamLinePairs[i]->second.shape, right);
        }
        EXPECT_EQ(editor->curStackPos, steps + 1) << "one undo step";
        EXPECT_GT(changed, 40) << "the 2D window shows the seams";
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor->seamLinePairs.size(), seams) << "Ctrl+Z takes both seams back";
    }
    ExpectNoBox();
}

// Free Sewing closed by double clicks: a double click on an outline takes the whole outline, and
// two whole outlines of the same length sew to each other, one seam in one undo step that the 2D
// window draws round both pieces. Two whole outlines were refused with the disproportion message.
TEST_F(StartedProgramDrawing, FreeSewingSewsTwoDoubleClickedWholeOutlines)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    Pattern* left = Rectangle(0.10, 0.30, 0.30, 0.60);
    Pattern* right = Rectangle(0.50, 0.30, 0.70, 0.60);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    Tool(window->ui.actionFree_Sewing);
    ASSERT_EQ(editor->GetEditMode(), EditMode::FreeSewing);
    const QRect a = PieceOnSheet(*left);
    const QRect b = PieceOnSheet(*right);
    const QPoint away(sheet->width() - 20, sheet->height() - 20);
    PointAt(sheet, away);
    const QImage before = ScreenShot(sheet, QStringLiteral("loop_sewing_before"));
    const std::size_t seams = editor->seamLinePairs.size();
    const int steps = editor->curStackPos;

    const auto doubleClick = [&](const QPoint& at) {
        PointAt(sheet, at + QPoint(0, 3));
        PointAt(sheet, at);
        // What a window is sent for a double click: a press and release, then the second press
        // as the double click, then its release.
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at), sheet->mapToGlobal(QPointF(at)), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(sheet, &second);
        QTest::mouseRelease(sheet, Qt::LeftButton, Qt::NoModifier, at);
    };
    doubleClick(QPoint(a.left(), a.center().y()));
    doubleClick(QPoint(b.left(), b.center().y()));
    PointAt(sheet, away);
    ExpectNoBox();
    ASSERT_EQ(editor->seamLinePairs.size(), seams + 1) << "the two whole outlines are sewn";
    const SeamLinePair& seam = *editor->seamLinePairs.back();
    EXPECT_EQ(seam.first.shape, left);
    EXPECT_EQ(seam.second.shape, right);
    EXPECT_NEAR(seam.first.GetLength(false), left->m_LineList.outlineLength, 0.01f);
    EXPECT_NEAR(seam.second.GetLength(false), right->m_LineList.outlineLength, 0.01f);
    EXPECT_EQ(editor->curStackPos, steps + 1) << "one undo step";

    // The seam is drawn round both pieces: along the top and bottom sides, away from the clicks.
    const QImage after = ScreenShot(sheet, QStringLiteral("loop_sewing_after"));
    const auto changedAlong = [&](const QRect& r) {
        int changed = 0;
        for (int k = 20; k <= 80; ++k) {
            for (const QPoint& p :
                 {QPoint(r.left() + r.width() * k / 100, r.top()), QPoint(r.left() + r.width() * k / 100, r.bottom()),
                  QPoint(r.right(), r.top() + r.height() * k / 100)})
                for (int d = -3; d <= 3; ++d)
                    changed += before.pixel(p + QPoint(0, d)) != after.pixel(p + QPoint(0, d)) ? 1 : 0;
        }
        return changed;
    };
    EXPECT_GT(changedAlong(a), 40) << "the seam runs round the first piece";
    EXPECT_GT(changedAlong(b), 40) << "the seam runs round the second piece";

    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->seamLinePairs.size(), seams) << "Ctrl+Z takes the seam back";
    PressKey(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(editor->seamLinePairs.size(), seams + 1) << "Ctrl+Y brings it back";
    EXPECT_NEAR(editor->seamLinePairs.back()->second.GetLength(false), right->m_LineList.outlineLength, 0.01f);
    ExpectNoBox();
}

} // namespace started_program_drawing_test
