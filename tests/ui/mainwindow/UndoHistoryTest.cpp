// The undo history on the started program, walked with real events: what one action changes, one
// undo takes back and one redo does again, on a garment drawn in the session and on one opened from
// a file; and the history of a garment begins where it was opened or made.
#include "GarmentOnScreen.h"

#include "engine/cloth/ClothController.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace undo_history_test {

using namespace Velira;

// The lowest and highest corner of the piece's outline in the 2D window, millimetres.
std::pair<vec2, vec2> Bounds(const Pattern& piece)
{
    std::vector<vec2> outline;
    piece.GetOutlinePolygon(outline);
    vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const vec2& p : outline) {
        low = vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return {low, high};
}

class UndoHistory : public garment_on_screen::GarmentOnScreen
{
protected:
    // Ctrl+Z or Ctrl+Y with the mouse over the 2D window, the frame active as after a click.
    void Key(Qt::Key key)
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        QTest::mouseMove(sheet, sheet->rect().center());
        PressKey(key, Qt::ControlModifier);
        QTest::qWait(100);
    }
    vec3 SheetEye() const { return editor->camera->GetEye(); }
};

// A corner dragged up against the 2D window's right border pans the view while the drag lasts and
// no longer: after the release the view stays where the drag left it while the mouse goes to the
// 3D window and back, after undo and redo, and after File > New, so that the rectangles drawn in
// the middle of the 2D window then come into the 3D window in front of the avatar and not far to its
// side. After New, the steps undone and done again are those of the new garment only.
TEST_F(UndoHistory, ADragAtTheBorderPansOnlyWhileItLastsAndNewPiecesComeInFrontOfTheAvatar)
{
    StartWithNewGarment(editor, sheet);
    Pattern* piece = DrawRectangle(sheet->rect().center(), 400, 500);
    ASSERT_NE(piece, nullptr);
    const auto [low, high] = Bounds(*piece);
    const QPoint corner = OnSheet(high);
    ASSERT_TRUE(sheet->rect().contains(corner));
    QTest::mouseMove(sheet, corner);
    QTest::mouseClick(sheet, Qt::LeftButton, Qt::NoModifier, corner);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // Up a few pixels and into the band along the right border, where the view pans.
    DragOnSheet(corner, QPoint(sheet->width() - 6, corner.y() - 8));
    ASSERT_GT(editor->undoStack.size(), 0u);
    const vec3 released = SheetEye();

    QWidget* stage = window->view3DWidget;
    QTest::mouseMove(stage, stage->rect().center());
    QTest::qWait(400);
    QTest::mouseMove(sheet, sheet->rect().center());
    QTest::mouseMove(stage, stage->rect().center());
    QTest::qWait(400);
    EXPECT_NEAR(SheetEye().x, released.x, 0.01f) << "the view moved after the drag ended";
    EXPECT_NEAR(SheetEye().y, released.y, 0.01f);
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Z, Qt::Key_Z, Qt::Key_Y, Qt::Key_Y}) {
        Key(key);
        QTest::mouseMove(stage, stage->rect().center());
        QTest::qWait(100);
    }
    EXPECT_NEAR(SheetEye().x, released.x, 0.01f) << "the view moved during undo and redo";

    boxes.answer = MessageBoxResult::No;
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_NewFile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->patterns.empty(); }));
    // The one question New asks: whether to save the work it replaces.
    ASSERT_EQ(boxes.shown.size(), 1u);
    boxes.shown.clear();
    EXPECT_EQ(editor->undoStack.size(), 0u) << "the new garment's history is empty";
    for (const int width : {150, 400}) {
        Pattern* drawn = DrawRectangle(sheet->rect().center() + QPoint(width / 4, 0), width, 400);
        ASSERT_NE(drawn, nullptr);
        // Dropped in front of the avatar, at the height of its placement, not beside it.
        EXPECT_LT(std::abs(drawn->GetMeshCentre3D().x), 500.f) << "the " << width << " mm piece";
    }
    ASSERT_EQ(editor->undoStack.size(), 2u);
    Key(Qt::Key_Z);
    Key(Qt::Key_Z);
    EXPECT_TRUE(editor->patterns.empty());
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Y);
    EXPECT_EQ(editor->patterns.size(), 2u) << "the third redo brings back nothing from before New";
    EXPECT_EQ(editor->curStackPos, 1);
    ExpectNoBox();
}

} // namespace undo_history_test
