// The 2D window of the started program worked with the mouse and the keys: what an undo pressed in
// the middle of a drawing or a sewing takes back, what a paste being placed shows, and the cursor
// of the texture snapshot over a piece.
#include "MainWindowScreen.h"
#include "StartedProgram.h"
#include "support/StandInCamera.h"
#include "ui/views/QtView2D.h"

#include <QtGui/QColor>
#include <QtGui/QMouseEvent>

#include <functional>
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
    QRect Box() const
    {
        std::vector<vec2> outline;
        piece->GetOutlinePolygon(outline);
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

    PatternEditor* editor = nullptr;
    View2DWidget* sheet = nullptr;
    Pattern* piece = nullptr;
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

} // namespace started_program_pattern_window_test
