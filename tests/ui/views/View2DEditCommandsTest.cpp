// The 2D window's editing commands as a person reaches them: seam taping by clicks and the Delete
// key, locking the pieces, and their drawing order, each through the window's own scene and events.
#include "engine/core/CurrentInputState.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/camera/Camera.h"
#include "support/ImageShots.h"
#include "support/PatternWindow.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView2D.h"
#include "ui/views/View2DWidget.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

using namespace Velira;
using Window = VeliraTest::PatternWindow;

// In the seam-taping mode a click on a piece's bottom line tapes it, and the Delete key takes the
// tape off again; undo puts it back.
TEST(View2DEditCommands, ClicksTapeLinesAndDeleteUntapesThem)
{
    Window w;
    Pattern* left = w.editor->patterns.front();
    w.scene->OnEditSeamTaping();
    ASSERT_EQ(w.editor->GetEditMode(), EditMode::EditSeamTaping);
    const QImage before = w.Paint();
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 0}));
    ASSERT_TRUE(left->m_LineList[0]->m_SeamTaping);
    EXPECT_FALSE(left->m_LineList[1]->m_SeamTaping);
    // Deselected, the taped line keeps a colour of its own in this mode.
    Library::DeselectAll();
    const QImage taped = w.Paint();
    WidgetShots::SaveImage(taped, QStringLiteral("view2d-seam-taped"));
    EXPECT_EQ(taped.size(), QSize(VeliraTest::kWidth, VeliraTest::kHeight));
    const QPoint onLine = w.PixelOf({50, 0});
    EXPECT_NE(taped.pixel(onLine), before.pixel(onLine));

    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 0}));
    QTest::keyClick(w.widget, Qt::Key_Delete);
    EXPECT_FALSE(left->m_LineList[0]->m_SeamTaping);
    w.editor->Undo();
    EXPECT_TRUE(left->m_LineList[0]->m_SeamTaping);
}

// Locked pieces are not picked by a click and show their flat locked look; unlocking by undo makes
// them pickable again. Bringing the first piece to the front puts it last in the drawing order.
TEST(View2DEditCommands, LockedPiecesIgnoreClicksAndTheOrderCommandsReorder)
{
    Window w;
    w.editor->SetEditMode(EditMode::PatternEdit);
    Pattern* left = w.editor->patterns.front();
    Pattern* right = w.editor->patterns.back();
    const QImage unlocked = w.Paint();
    w.scene->OnPatternLock(true);
    EXPECT_TRUE(left->m_IsLocked);
    EXPECT_TRUE(right->m_IsLocked);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    EXPECT_FALSE(left->IsSelected());
    const QImage locked = w.Paint();
    WidgetShots::SaveImage(locked, QStringLiteral("view2d-locked"));
    const QPoint inside = w.PixelOf({50, 40});
    EXPECT_NE(locked.pixel(inside), unlocked.pixel(inside));

    w.editor->Undo();
    EXPECT_FALSE(left->m_IsLocked);
    QTest::mouseClick(w.widget, Qt::LeftButton, {}, w.PixelOf({50, 40}));
    ASSERT_TRUE(left->IsSelected());
    w.scene->OnBringToFront();
    EXPECT_EQ(w.editor->patterns, (std::vector<Pattern*>{right, left}));
    w.scene->OnSendToBack();
    EXPECT_EQ(w.editor->patterns, (std::vector<Pattern*>{left, right}));
}
