// Selecting pieces in the 3D window of the started program, on a skirt of two pieces opened from its
// file: a click on a piece selects it, and a click on the selected piece with Ctrl or with Shift held
// deselects it again; a click on the move gizmo over it is the gizmo's.
#include "GarmentOnScreen.h"
#include "MainWindowScreen.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "support/TestData.h"
#include "support/WindowInput.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Velira;

namespace selection_in_3d_test {

class SelectionIn3D : public garment_on_screen::GarmentOnScreen
{
protected:
    void SetUp() override
    {
        GarmentOnScreen::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithNewGarment(editor, sheet));
        Open(VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/garment/skirt-saved-after-recording.zpac")),
             false);
        for (Pattern* piece : editor->patterns)
            if (dynamic_cast<ButtonHead*>(piece) == nullptr)
                pieces.push_back(piece);
        ASSERT_EQ(pieces.size(), 2u) << "the skirt's front and back";
        // The front faces the camera of the front view (+z).
        if (pieces[0]->GetMeshCentre3D().z < pieces[1]->GetMeshCentre3D().z)
            std::swap(pieces[0], pieces[1]);
        stage = window->view3DWidget;
        ASSERT_TRUE(QTest::qWaitFor([this] { return stage->isVisible() && stage->width() > 200; }));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // A single click: the one before it was long enough ago not to make a double click of it.
    void Click(const QPoint& at, Qt::KeyboardModifiers modifiers)
    {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        VeliraTest::PointAt(stage, at + QPoint(0, 2));
        VeliraTest::PointAt(stage, at);
        QTest::qWait(30);
        // The modifier key goes down before the click and up after it, as the hand does it.
        const Qt::Key key = modifiers == Qt::ControlModifier ? Qt::Key_Control : Qt::Key_Shift;
        if (modifiers != Qt::NoModifier) {
            QTest::keyPress(stage, key, modifiers);
            QTest::qWait(30);
        }
        QTest::mousePress(stage, Qt::LeftButton, modifiers, at);
        QTest::mouseRelease(stage, Qt::LeftButton, modifiers, at);
        if (modifiers != Qt::NoModifier) {
            QTest::qWait(30);
            QTest::keyRelease(stage, key, Qt::NoModifier);
        }
        QTest::qWait(100);
    }

    QWidget* stage = nullptr;
    std::vector<Pattern*> pieces;
};

// The skirt's front clicked in the 3D window with the selection tool, then clicked again with Ctrl
// or Shift held: away from the move gizmo, which the first click put where it picked the cloth,
// the front is no longer selected and the 3D window no longer tints it; on the gizmo the click is
// the gizmo's, and the front stays selected.
TEST_F(SelectionIn3D, AClickWithCtrlOrShiftOnASelectedPieceDeselectsIt)
{
    const struct
    {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        QPoint moved;
        bool staysSelected;
    } cases[] = {{"Ctrl beside the gizmo", Qt::ControlModifier, QPoint(30, -50), false},
                 {"Shift beside the gizmo", Qt::ShiftModifier, QPoint(30, -50), false},
                 {"Ctrl on the gizmo", Qt::ControlModifier, QPoint(0, 0), true}};
    Pattern* front = pieces[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Library::DeselectAll();
        ClickTool(window->ui.action_PatternEdit);
        // Below the pin the skirt carries at its middle, on the cloth alone.
        const QPoint at = OnStage(front->GetMeshCentre3D()) + QPoint(-20, 80);
        ASSERT_TRUE(stage->rect().contains(at)) << "the front lies in the 3D window";
        Click(at, Qt::NoModifier);
        ASSERT_TRUE(front->IsSelected()) << "a click selects the front";
        const QImage selected = ScreenShot(stage, QStringLiteral("selection_3d_selected"));

        Click(at + c.moved, c.modifiers);
        EXPECT_EQ(front->IsSelected(), c.staysSelected);
        const QImage after = ScreenShot(stage, QStringLiteral("selection_3d_second_click"));
        // The tint of a selected piece is yellow: less of it about the click once deselected.
        const auto yellow = [&at](const QImage& shot) {
            int count = 0;
            for (int y = at.y() - 20; y <= at.y() + 20; ++y)
                for (int x = at.x() - 20; x <= at.x() + 20; ++x)
                    if (shot.rect().contains(x, y)) {
                        const QRgb p = shot.pixel(x, y);
                        count += std::min(qRed(p), qGreen(p)) - qBlue(p) > 40 ? 1 : 0;
                    }
            return count;
        };
        if (!c.staysSelected)
            EXPECT_LT(yellow(after), yellow(selected)) << "the 3D window no longer tints the front";
    }
}

} // namespace selection_in_3d_test
