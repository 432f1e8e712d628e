// The 2D window of the started program worked with the mouse and the keys: what an undo pressed in
// the middle of a drawing or a sewing takes back, what a paste being placed shows, and the cursor
// of the texture snapshot over a piece.
#include "MainWindowScreen.h"
#include "StartedProgram.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/seam/ThickRegion.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "support/ModalDialogs.h"
#include "support/StandInCamera.h"
#include "ui/dialogs/DialogCreateRectangle.h"
#include "ui/properties/PageMaterial.h"
#include "ui/properties/StitchPropertyWidget.h"
#include "ui/properties/TopStitchStylePropertyWidget.h"
#include "ui/properties/VLEditColorT.h"
#include "ui/views/QtView2D.h"
#include "ui/widgets/VLColorPalette.h"
#include "ui/widgets/VLListItemWidget.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>
#include <optional>
#include <vector>

namespace started_program_pattern_window_test {

using namespace Velira;
using namespace VeliraTest;

class StartedProgramPatternWindow : public StartedProgram
{
protected:
    // One rectangle drawn with its tool in a new garment, the editing tool chosen again.
    void StartWithRectangle()
    {
        ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
        DrawRectangle(Fraction(0.45, 0.45), Fraction(0.65, 0.65));
        ASSERT_EQ(editor->patterns.size(), 1u);
        piece = editor->patterns.front();
        Tool(window->ui.action_PatternEdit);
        Library::DeselectAll();
        QTest::qWait(300);
    }
    QPoint Fraction(double x, double y) const { return QPoint(int(x * sheet->width()), int(y * sheet->height())); }
    // The piece's box in the 2D window's pixels.
    QRect Box() const { return PieceBox(*piece); }
    QRect PieceBox(const Pattern& of) const
    {
        std::vector<vec2> outline;
        of.GetOutlinePolygon(outline);
        QRect box;
        for (const vec2& p : outline)
            box |= QRect(OnSheet(p), QSize(1, 1));
        return box;
    }
    // A click in the 2D window, the pointer brought there first as the hand brings it.
    void ClickAt(const QPoint& at)
    {
        PointAt(sheet, at + QPoint(0, 3));
        PointAt(sheet, at);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(30);
    }
    // The pointer moved over the 2D window with Shift held.
    void PointWithShift(const QPoint& at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), sheet->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::ShiftModifier);
        QApplication::sendEvent(sheet, &move);
        QTest::qWait(30);
    }

    // Two rectangles side by side: piece the left one, other the right one.
    void StartWithTwoRectangles();

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
    Pattern* piece = nullptr;
    Pattern* other = nullptr;
};

// An undo pressed while a line is half drawn or half sewn drops what was begun and leaves the
// steps before it alone: the rectangle drawn before stays on the sheet.
TEST_F(StartedProgramPatternWindow, AnUndoDuringAHalfDoneDrawingOrSewingOnlyCancelsIt)
{
    ASSERT_NO_FATAL_FAILURE(StartWithRectangle());
    const QPoint middle = OnSheet(Inside(*piece));
    const QImage drawn = ScreenShot(sheet, QStringLiteral("started_program_undo_cancels_before"));
    const QRgb fill = drawn.pixel(middle);
    const int steps = editor->curStackPos;
    const struct
    {
        const char* begun;
        std::function<void()> begin;
    } cases[] = {
        {"two corners of a polygon drawn",
         [&] {
             ASSERT_TRUE(ClickTool(window->ui.action_PatternCreate));
             ClickAt(Fraction(0.1, 0.2));
             ClickAt(Fraction(0.25, 0.2));
         }},
        {"a first piece side clicked for segment sewing",
         [&] {
             Tool(window->ui.actionSegment_Sewing);
             const QRect box = Box();
             ClickAt(QPoint(box.right(), box.center().y()));
         }},
    };
    for (const auto& [begun, begin] : cases) {
        SCOPED_TRACE(begun);
        begin();
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_FALSE(editor->IsOperationInProgress()) << "what was begun is dropped";
        EXPECT_TRUE(editor->m_InputPoints.empty());
        EXPECT_EQ(editor->curStackPos, steps) << "no step is undone under it";
        ASSERT_EQ(editor->patterns.size(), 1u);
        Tool(window->ui.action_PatternEdit);
        PointAt(sheet, Fraction(0.95, 0.95));
        const QImage shot = ScreenShot(sheet, QStringLiteral("started_program_undo_cancels_after"));
        EXPECT_EQ(QColor(shot.pixel(middle)), QColor(fill)) << "the rectangle still shows";
    }
    ExpectNoBox();
}

// A piece copied and pasted follows the pointer; with Shift held it keeps to the guides drawn through
// its place, and once Shift is let go the guides go with the constraint.
TEST_F(StartedProgramPatternWindow, ReleasingShiftWhilePlacingAPasteTakesItsGuidesAway)
{
    ASSERT_NO_FATAL_FAILURE(StartWithRectangle());
    const QRect box = Box();
    ClickAt(box.center());
    ASSERT_TRUE(piece->IsSelected());
    PressKey(Qt::Key_C, Qt::ControlModifier);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(editor->GetEditMode(), EditMode::PastePlacement);
    // The guides' stippled purple on the horizontal through the piece's middle, left of the piece.
    const auto guidePixels = [&](const QImage& shot) {
        int count = 0;
        for (int x = 5; x < box.left() - 10; ++x) {
            const QColor c(shot.pixel(x, box.center().y()));
            count += c.blue() - c.green() > 30 && c.red() - c.green() > 15 ? 1 : 0;
        }
        return count;
    };
    const QImage before = ScreenShot(sheet, QStringLiteral("started_program_paste_no_guides"));
    ASSERT_EQ(guidePixels(before), 0) << "no guides before Shift";
    for (int step = 1; step <= 4; ++step)
        PointWithShift(box.center() + QPoint(step * 20, 3));
    const QImage held = ScreenShot(sheet, QStringLiteral("started_program_paste_guides_with_shift"));
    ASSERT_GT(guidePixels(held), 20) << "the guides show while Shift is held";

    QTest::keyRelease(frame->windowHandle(), Qt::Key_Shift);
    QTest::qWait(50);
    for (int step = 1; step <= 4; ++step)
        PointAt(sheet, box.center() + QPoint(80 + step * 10, 40 + step * 10));
    const QImage released = ScreenShot(sheet, QStringLiteral("started_program_paste_guides_released"));
    EXPECT_EQ(guidePixels(released), 0) << "the guides went with Shift";
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(editor->GetEditMode(), EditMode::PatternEdit);
    ExpectNoBox();
}

// Two rectangles drawn side by side with their tool, the editing tool chosen again: the pieces a
// paste goes from and into. Each piece's frame is its own, away from the sheet's.
void StartedProgramPatternWindow::StartWithTwoRectangles()
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
    DrawRectangle(Fraction(0.2, 0.3), Fraction(0.4, 0.65));
    DrawRectangle(Fraction(0.55, 0.3), Fraction(0.75, 0.65));
    ASSERT_EQ(editor->patterns.size(), 2u);
    piece = editor->patterns.front();
    other = editor->patterns.back();
    const Matrix3 frame = other->GetGlobalMatrix();
    ASSERT_GT(std::abs(frame[6]) + std::abs(frame[7]), 10.f) << "the second piece's frame is moved off the sheet's";
    Tool(window->ui.action_PatternEdit);
    Library::DeselectAll();
    QTest::qWait(300);
}

// The shape's points in the sheet's frame.
static std::vector<vec2> SheetPoints(const Shape2D& shape)
{
    const Matrix3 global = shape.GetGlobalMatrix();
    std::vector<vec2> points;
    for (const Point* point : shape.m_PointList)
        points.push_back(global.TransformPoint(point->position));
    return points;
}

// An internal rectangle of one piece, selected whole with a double click on its line, copied with
// Ctrl+C and pasted with Ctrl+V into the other piece: it lands where the preview showed it at the
// click, inside that piece, and the 2D window draws it there; an undo takes it away and a redo
// brings it back to the same place. The copy was drawn through the piece's frame on top of the
// sheet's place it carried, and lay beside the piece.
TEST_F(StartedProgramPatternWindow, AnInternalShapePastedIntoAPieceLandsWhereThePreviewShowedIt)
{
    ASSERT_NO_FATAL_FAILURE(StartWithTwoRectangles());
    DrawInternalRectangle(Fraction(0.24, 0.38), Fraction(0.32, 0.5));
    ASSERT_EQ(piece->InternalShapes.size(), 1u) << "the internal rectangle is drawn inside the first piece";
    Shape2D* drawn = piece->InternalShapes.front();
    Tool(window->ui.action_PatternEdit);
    const QPoint onLeftLine = Fraction(0.24, 0.44);
    PointAt(sheet, onLeftLine);
    QTest::mouseDClick(sheet, Qt::LeftButton, Qt::NoModifier, onLeftLine);
    QTest::qWait(50);
    ASSERT_TRUE(drawn->m_LineList.AreAllSelected()) << "the double click selects the whole shape";
    PressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(editor->m_PasteShapes.size(), 1u);

    // Twice, so that the second paste of the same copy lands where its own preview stood too.
    const QPoint targets[] = {Fraction(0.65, 0.47), Fraction(0.62, 0.4)};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the first paste" : "the second paste");
        PressKey(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(editor->GetEditMode(), EditMode::PastePlacement);
        PointAt(sheet, targets[round] + QPoint(0, 3));
        PointAt(sheet, targets[round]);
        // Where the preview stands: the copied points moved by the paste's offset.
        std::vector<vec2> preview;
        for (const vec2& p : SheetPoints(*editor->m_PasteShapes.front()))
            preview.push_back(p + editor->m_PasteOffset);
        QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, targets[round]);
        QTest::qWait(50);
        EXPECT_EQ(editor->GetEditMode(), EditMode::PatternEdit);
        ASSERT_EQ(other->InternalShapes.size(), std::size_t(round + 1)) << "the paste went into the second piece";
        EXPECT_EQ(piece->InternalShapes.size(), 1u);
        Shape2D* pasted = other->InternalShapes.back();
        const std::vector<vec2> placed = SheetPoints(*pasted);
        ASSERT_EQ(placed.size(), preview.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_LT(Length(placed[i] - preview[i]), 0.01f)
                << i << ": " << placed[i].x << "," << placed[i].y << " for " << preview[i].x << "," << preview[i].y;
            EXPECT_TRUE(other->IsPointInside(other->GetInverseGlobalMatrix().TransformPoint(placed[i])))
                << i << " lies inside the piece";
        }
        // The window draws its line at its place: the middle of its left side, which the undo
        // clears.
        float left = placed.front().x, low = placed.front().y, high = placed.front().y;
        for (const vec2& p : placed) {
            left = std::min(left, p.x);
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
        const QPoint line = OnSheet(vec2(left, (low + high) * 0.5f));
        const QRect around(line - QPoint(2, 2), QSize(5, 5));
        const QImage shown = ScreenShot(sheet, QStringLiteral("started_program_paste_shape_placed"));
        PressKey(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(other->InternalShapes.size(), std::size_t(round)) << "the undo takes the paste away";
        PointAt(sheet, Fraction(0.95, 0.95));
        const QImage undone = ScreenShot(sheet, QStringLiteral("started_program_paste_shape_undone"));
        int differing = 0;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                differing += shown.pixel(x, y) != undone.pixel(x, y) ? 1 : 0;
        EXPECT_GT(differing, 2) << "the pasted line shows at " << line.x() << "," << line.y();
        PressKey(Qt::Key_Y, Qt::ControlModifier);
        ASSERT_EQ(other->InternalShapes.size(), std::size_t(round + 1)) << "the redo brings it back";
        const std::vector<vec2> again = SheetPoints(*other->InternalShapes.back());
        for (std::size_t i = 0; i < again.size() && i < placed.size(); ++i)
            EXPECT_LT(Length(again[i] - placed[i]), 0.01f) << i;
    }
    ExpectNoBox();
}

// A graphic placed on one piece (Materials > Graphics > Graphic (2D Pattern), its picture, a click
// on the piece, OK), copied with Ctrl+C and pasted with Ctrl+V: its preview follows the pointer over
// the other piece, and the click puts it there, on that piece, where the 2D window shows its
// picture; an undo takes it away. The copy was drawn through its piece's frame on top of the global
// place it carried: the preview stood elsewhere and the click was refused as outside every piece.
TEST_F(StartedProgramPatternWindow, AGraphicPastedOntoAPieceGoesWhereThePointerIs)
{
    ASSERT_NO_FATAL_FAILURE(StartWithTwoRectangles());
    QTemporaryDir folder;
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(QColor(220, 30, 30));
    // One dot per millimetre.
    picture.setDotsPerMeterX(1000);
    picture.setDotsPerMeterY(1000);
    const QString path = folder.filePath(QStringLiteral("graphic-120x60.png"));
    ASSERT_TRUE(picture.save(path));
    QImage chooser;
    MainWindowScreen::AnswerFileDialog(path, QStringLiteral("started_program_paste_graphic_picture"), chooser);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_InsertPrintTexture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !chooser.isNull(); })) << "the command asks for the picture";
    bool sized = false;
    VeliraTest::WhenShownLater<DialogCreateRectangle>(
        [](DialogCreateRectangle& shown) {
            QTest::mouseClick(shown.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        },
        sized);
    const QPoint onOther = OnSheet(Inside(*other));
    PointAt(sheet, onOther);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onOther);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sized; })) << "the graphic's size is asked for";
    ASSERT_EQ(other->PrintTextures.size(), 1u) << "the click placed the graphic";
    ASSERT_TRUE(other->PrintTextures.front()->IsSelected());
    // The dialog gone, the window has the keys again, as the window manager gives them back.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    PressKey(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(editor->m_PastePrintTextures.size(), 1u);

    // The box of the pixels of a colour within the first piece's pixels.
    const QRect pieceArea = PieceBox(*piece);
    const auto spread = [&](const QImage& shot, const std::function<bool(const QColor&)>& colour) {
        QRect found;
        for (int y = pieceArea.top() + 2; y < pieceArea.bottom() - 1; ++y)
            for (int x = pieceArea.left() + 2; x < pieceArea.right() - 1; ++x)
                if (colour(shot.pixelColor(x, y)))
                    found |= QRect(x, y, 1, 1);
        return found;
    };
    const auto isRed = [](const QColor& c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; };
    const auto isYellow = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 120; };
    const auto centredOn = [](const QRect& box, const QPoint& at) {
        return !box.isEmpty() && std::abs(box.center().x() - at.x()) <= 2 && std::abs(box.center().y() - at.y()) <= 2;
    };
    const QPoint onPiece = OnSheet(piece->GetBoundsCentre());
    const QImage before = ScreenShot(sheet, QStringLiteral("started_program_paste_graphic_before"));
    ASSERT_TRUE(spread(before, isRed).isEmpty()) << "nothing red on the first piece before";
    ASSERT_TRUE(spread(before, isYellow).isEmpty());
    PressKey(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(editor->GetEditMode(), EditMode::PastePlacement);
    PointAt(sheet, onPiece + QPoint(0, 3));
    PointAt(sheet, onPiece);
    // The preview: the graphic's outline in the selection's yellow, its middle at the pointer.
    const QImage following = ScreenShot(sheet, QStringLiteral("started_program_paste_graphic_preview"));
    const QRect outline = spread(following, isYellow);
    EXPECT_TRUE(centredOn(outline, onPiece))
        << "the preview's outline " << outline.x() << "," << outline.y() << " " << outline.width() << "x"
        << outline.height() << " about the pointer " << onPiece.x() << "," << onPiece.y();
    EXPECT_GT(outline.width(), 20);
    const vec2 preview = editor->m_PastePrintTextures.front()->GetBoundsCentre() + editor->m_PasteOffset;

    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onPiece);
    QTest::qWait(50);
    ExpectNoBox();
    EXPECT_NE(editor->GetEditMode(), EditMode::PastePlacement);
    ASSERT_EQ(piece->PrintTextures.size(), 1u) << "the graphic went onto the first piece";
    EXPECT_EQ(other->PrintTextures.size(), 1u);
    FabricShape2D* pasted = piece->PrintTextures.front();
    const vec2 placed = pasted->GetBoundsCentre();
    EXPECT_LT(Length(placed - preview), 0.01f)
        << placed.x << "," << placed.y << " for " << preview.x << "," << preview.y;
    PointAt(sheet, Fraction(0.95, 0.95));
    // The picture where the preview stood, as big as its outline was.
    const QImage after = ScreenShot(sheet, QStringLiteral("started_program_paste_graphic_placed"));
    const QRect shown = spread(after, isRed);
    EXPECT_TRUE(centredOn(shown, onPiece))
        << "the pasted picture " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    EXPECT_LE(std::abs(shown.width() - outline.width()), 4);

    PressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(piece->PrintTextures.empty()) << "the undo takes the paste away";
    PointAt(sheet, Fraction(0.95, 0.9));
    const QImage undone = ScreenShot(sheet, QStringLiteral("started_program_paste_graphic_undone"));
    EXPECT_TRUE(spread(undone, isRed).isEmpty());
    ExpectNoBox();
}

// With Materials > Texture > Texture Snapshot on, the pointer over a piece shows the snapshot's
// cursor, and over a piece that shows the live picture the cursor of keeping it.
TEST_F(StartedProgramPatternWindow, TheTextureSnapshotsCursorShowsOverThePieces)
{
    StandInCameraSlot camera;
    ASSERT_NO_FATAL_FAILURE(StartWithRectangle());
    const auto shows = [&](int code) {
        return sheet->cursor().pixmap().toImage() == QtView2D::MakeCursor(code).pixmap().toImage();
    };
    const QPoint middle = OnSheet(Inside(*piece));
    PointAt(sheet, middle);
    ASSERT_TRUE(shows(12)) << "the moving cursor over a piece before";
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionTexture_Snapshot_2D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->fabricList->IsStreaming(); }));
    PointAt(sheet, middle + QPoint(3, 0));
    EXPECT_TRUE(shows(110)) << "a press shows the live picture";
    ClickAt(middle);
    ASSERT_TRUE(piece->m_ShowsLiveImage);
    PointAt(sheet, middle + QPoint(0, 3));
    EXPECT_TRUE(shows(111)) << "a press keeps the picture";
    PointAt(sheet, Fraction(0.05, 0.05));
    EXPECT_FALSE(shows(110) || shows(111)) << "off the piece";

    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionTexture_Snapshot_2D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->fabricList->IsStreaming(); }));
    PointAt(sheet, middle);
    EXPECT_TRUE(shows(12));
    ExpectNoBox();
}

// A topstitch along the piece's upper edge, seen close up in Edit Topstitch, where its stitch row is
// drawn some way inside the piece: a click on the row picks the topstitch, as a click on the edge
// does. Only the edge picked it: once zoomed in, a click on the stitches the window draws picked
// nothing.
TEST_F(StartedProgramPatternWindow, EditTopstitchPicksTheTopstitchWhereItsStitchesAreDrawn)
{
    ASSERT_NO_FATAL_FAILURE(StartWithRectangle());
    const QRect box = Box();
    const QPoint onEdge(box.center().x(), box.top());
    Tool(window->ui.actionSegment_Stitching);
    PointAt(sheet, onEdge + QPoint(0, 3));
    PointAt(sheet, onEdge);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onEdge);
    QTest::qWait(100);
    ASSERT_EQ(piece->m_ThickLineList.size(), 1u) << "the tool made a topstitch on the edge";
    ThickParametricLine* topstitch = piece->m_ThickLineList.front();
    Tool(window->ui.actionEdit_Stitch);

    // The middle of the stitch row's main pieces, in the sheet's coordinates.
    const auto rowMiddle = [&] {
        const Matrix3 global = piece->GetGlobalMatrix();
        vec2 sum;
        int count = 0;
        for (IBandRegion* region : topstitch->m_Regions)
            if (auto* band = dynamic_cast<ThickRegion*>(region); band != nullptr && band->kind == 0)
                for (const BandPiece& part : band->pieces) {
                    if (part.capCode != 0 || part.corners.size() != 4)
                        continue;
                    for (const vec2& corner : part.corners) {
                        sum += global.TransformPoint(corner);
                        ++count;
                    }
                }
        return count > 0 ? std::optional<vec2>(sum / float(count)) : std::nullopt;
    };
    ASSERT_TRUE(rowMiddle().has_value()) << "the topstitch lays a stitch row";
    // The row's distance below the edge on the sheet.
    const auto rowBelowEdge = [&] { return OnSheet(*rowMiddle()).y() - Box().top(); };
    for (int notch = 0; notch < 60 && rowBelowEdge() < 35; ++notch) {
        const QPoint at = OnSheet(*rowMiddle());
        QWheelEvent wheel(QPointF(at), sheet->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(sheet, &wheel);
        QTest::qWait(20);
    }
    ASSERT_GE(rowBelowEdge(), 35) << "the stitch row is drawn well inside the piece";
    const QPoint onRow = OnSheet(*rowMiddle());
    ASSERT_TRUE(sheet->rect().contains(onRow));
    // The window draws the stitches there: the row's strip differs from the piece's fill further in.
    const QImage shot = ScreenShot(sheet, QStringLiteral("started_program_topstitch_row_close_up"));
    const QRgb fill = shot.pixel(onRow + QPoint(0, 40));
    int stitched = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -30; dx <= 30; ++dx)
            stitched += shot.rect().contains(onRow + QPoint(dx, dy)) && shot.pixel(onRow + QPoint(dx, dy)) != fill;
    ASSERT_GT(stitched, 30) << "the stitches are drawn where the click goes";

    const struct
    {
        const char* what;
        QPoint at;
    } clicks[] = {{"on the stitch row", onRow}, {"on the edge", QPoint(onRow.x(), Box().top())}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.what);
        // A click inside the piece, far from the edge and the row, picks nothing.
        ClickAt(onRow + QPoint(0, 120));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        ASSERT_FALSE(topstitch->IsSelected());
        ClickAt(click.at);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        EXPECT_TRUE(topstitch->IsSelected()) << "the topstitch is picked";
    }
    ExpectNoBox();
}

// A topstitch shows its thread's colour in the 2D window: the colour chosen on the stitch style's
// page tints the stitch picture laid along the edge, as the 3D window shows it on the cloth.
TEST_F(StartedProgramPatternWindow, ATopstitchShowsItsThreadsColourInThe2DWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartWithRectangle());
    // A topstitch along the piece's upper edge, with the segment topstitch tool.
    const QRect box = Box();
    const QPoint onEdge(box.center().x(), box.top());
    Tool(window->ui.actionSegment_Stitching);
    PointAt(sheet, onEdge + QPoint(0, 3));
    PointAt(sheet, onEdge);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, onEdge);
    QTest::qWait(100);
    ASSERT_EQ(piece->m_ThickLineList.size(), 1u) << "the tool made a topstitch on the edge";
    ThickParametricLine* topstitch = piece->m_ThickLineList.front();
    ASSERT_NE(topstitch->style, nullptr);
    // The topstitch tools show the stitches; the tool stays chosen.

    // The band of its first stitch, in the sheet's coordinates.
    const auto bandPieces = [&] {
        std::vector<std::vector<vec2>> found;
        const Matrix3 global = piece->GetGlobalMatrix();
        for (IBandRegion* region : topstitch->m_Regions)
            if (auto* band = dynamic_cast<ThickRegion*>(region); band != nullptr && band->kind == 0)
                for (const BandPiece& part : band->pieces) {
                    // The main pieces, not the caps that square the band's ends off.
                    if (part.capCode != 0 || part.corners.size() != 4)
                        continue;
                    std::vector<vec2> corners;
                    for (const vec2& corner : part.corners)
                        corners.push_back(global.TransformPoint(corner));
                    found.push_back(corners);
                }
        return found;
    };
    ASSERT_FALSE(bandPieces().empty()) << "the topstitch lays a stitch band";
    const auto bandMiddle = [&] {
        vec2 sum;
        int count = 0;
        for (const auto& corners : bandPieces())
            for (const vec2& corner : corners) {
                sum += corner;
                ++count;
            }
        return sum / float(count);
    };
    const auto bandWidthOnSheet = [&] {
        const std::vector<vec2> first = bandPieces().front();
        return (OnSheet(first[0]) - OnSheet(first[1])).manhattanLength();
    };
    // Closer in with the wheel, till the thread shows some pixels wide.
    for (int notch = 0; notch < 40 && bandWidthOnSheet() < 8; ++notch) {
        const QPoint at = OnSheet(bandMiddle());
        QWheelEvent wheel(QPointF(at), sheet->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(sheet, &wheel);
        QTest::qWait(20);
    }
    ASSERT_GE(bandWidthOnSheet(), 8) << "the stitch band is drawn wide enough to see its colour";

    // The pixels along the band, red ones counted apart.
    const auto redAlongTheBand = [&](const QImage& shot, int& seen) {
        int red = 0;
        seen = 0;
        for (const auto& corners : bandPieces()) {
            const QPoint a = OnSheet((corners[0] + corners[1]) * 0.5f);
            const QPoint b = OnSheet((corners[2] + corners[3]) * 0.5f);
            for (int step = 0; step <= 200; ++step) {
                const QPoint at = a + (b - a) * step / 200;
                if (!shot.rect().contains(at))
                    continue;
                const QColor c(shot.pixel(at));
                ++seen;
                red += c.red() - c.green() > 50 && c.red() - c.blue() > 50 ? 1 : 0;
            }
        }
        return red;
    };
    int seen = 0;
    const QImage before = ScreenShot(sheet, QStringLiteral("started_program_topstitch_before_colour"));
    ASSERT_EQ(redAlongTheBand(before, seen), 0) << "the thread starts without red";
    ASSERT_GT(seen, 100);

    // The style's page, picked in the stitch style list, gives the first stitch a red thread.
    VLListItemWidget* row = TopStitchStyleRow();
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
    auto* page = qobject_cast<TopStitchStylePropertyWidget*>(
        window->GetPropertyPage(VeliraRuzivodi::PropertyPageTopStitchStyle));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isVisible(); }));
    ASSERT_FALSE(page->GetTargetElements().empty());
    ASSERT_EQ(page->GetTargetElements().front(), topstitch->style) << "the row is the topstitch's style";
    PageMaterial* thread = page->GetLinePage(0)->GetMaterialPage();
    ASSERT_NE(thread, nullptr);
    ASSERT_NE(thread->colorControl, nullptr);
    ASSERT_TRUE(QDir().mkpath(GetAssetFolderPath() + QStringLiteral("Palette")));
    bool chosen = false;
    VeliraTest::WhenShownLater<VLColorPalette>(
        [](VLColorPalette& palette) {
            palette.SetCurrentColor(QColor(230, 0, 0), QString());
            QTest::mouseClick(palette.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
        },
        chosen);
    ScrollTo(thread->colorControl);
    QLabel* swatch = thread->colorControl->ui.lbNormal;
    QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
    ASSERT_TRUE(chosen) << "the colour row opens the colour dialog";
    frame->activateWindow();
    QTest::qWait(100);

    PointAt(sheet, Fraction(0.9, 0.9));
    const QImage after = ScreenShot(sheet, QStringLiteral("started_program_topstitch_red_thread"));
    const int red = redAlongTheBand(after, seen);
    EXPECT_GT(red, seen / 10) << "the 2D window shows the thread red";
    ExpectNoBox();
}

} // namespace started_program_pattern_window_test
