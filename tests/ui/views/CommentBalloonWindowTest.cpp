// Comment balloons in the 3D window as a person uses them in sketch mode: the comment tool's
// click places a balloon whose text is typed in the editor that opens over it; the balloon shows
// its frame and text over the 3D scene; dragged by its title bar it moves, dragged by its size
// grip it grows, its close button removes it, and Ctrl+Z and Ctrl+Y take each step back and
// bring it again. Each screenshot is saved and checked.
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/CommentBalloon.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/DialogComment.h"
#include "ui/widgets/DialogEditComment.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/ViewInputState.h"
#include "ui/wiring/UiWiring.h"

#include "engine/core/Services.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Comment.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Transformer2D.h"
#include "support/ImageShots.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <memory>

namespace comment_balloon_window_test {

using namespace Velira;

class CommentBalloonWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedMode = PlayMode();
        savedEditor = Services::Get<CommentTextEditor>();
        SetPlayMode(PlayModeSimulation);
        main = std::make_unique<VeliraRuzivodi>();
        WireUi(main.get());
        widget = main->view3DWidget;
        scene = widget->GetScene();
        main->resize(1500, 950);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return scene->viewportWidth == widget->width(); }));
        main->OnChangeToSketchMode(false);
        ASSERT_EQ(PlayMode(), PlayModeSketch);
        Library::SetSketchDesignNode(&designNode);
        auto made = std::make_unique<SketchEditor>(scene->GetCurrentCamera(), 25);
        sketch = made.get();
        designNode.AddChild(&Library::AddSketchEditor(std::move(made))->GetNode());
        Library::SetCurrentSketchEditor(sketch);
        // The docks of sketch mode take their room first.
        QTest::qWait(100);
        DrawFrame();
        ASSERT_TRUE(QTest::qWaitFor([&] { return scene->viewportWidth == widget->width(); }));
        sketch->SetViewportSize(scene->viewportWidth, scene->viewportHeight);
        widget->setFocus();
    }
    void TearDown() override
    {
        Library::ClearSketches();
        Library::SetSketchDesignNode(nullptr);
        main.reset();
        Services::Set<CommentTextEditor>(savedEditor);
        ViewInputState::Get() = ViewInputState();
        SetPlayMode(savedMode);
    }

    // The window draws a frame; the balloons follow their comments then.
    void DrawFrame()
    {
        scene->frameDrawn = false;
        scene->Redraw(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return scene->frameDrawn; }));
        QCoreApplication::processEvents();
    }
    QImage Shot(const QString& name)
    {
        DrawFrame();
        const QPoint corner = widget->mapTo(main.get(), QPoint(0, 0));
        QImage shot = main->screen()
                          ->grabWindow(main->winId(), corner.x(), corner.y(), widget->width(), widget->height())
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
        WidgetShots::SaveImage(shot, name);
        return shot;
    }
    void SendMove(QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QCoreApplication::processEvents();
    }
    // The pointer comes over the point without a button, as a person moves it there.
    void Hover(QPoint at)
    {
        widget->setMouseTracking(true);
        QTest::mouseMove(widget, at);
        // The pointer's own moves arrive first, so that none comes in the middle of a drag.
        const QPoint global = widget->mapToGlobal(at);
        // Only waited for: the moves below are sent to the point whatever the pointer does.
        (void)QTest::qWaitFor([&] { return QCursor::pos() == global; });
        QTest::qWait(20);
        SendMove(at, Qt::NoButton);
    }
    // A left-button drag in steps of a few pixels.
    void Drag(QPoint from, QPoint by)
    {
        // Apart from the last click by more than a double click's time.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        Hover(from);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step)
            SendMove(from + by * step / 4, Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, from + by);
        DrawFrame();
    }
    void Key(Qt::Key key)
    {
        // The main window is the active one again after a dialog, as after a click into it.
        QApplication::setActiveWindow(main.get());
        widget->setFocus();
        QTest::keyClick(main.get(), key, Qt::ControlModifier);
        DrawFrame();
    }
    // A visible tool button of the action, as the sketch tool bar shows it.
    QToolButton* ButtonOf(QAction* action)
    {
        QToolButton* shown = nullptr;
        // The bar lays its buttons out once the mode change has been shown.
        // A button that never shows is the null returned.
        (void)QTest::qWaitFor([&] {
            for (QToolButton* button : main->findChildren<QToolButton*>())
                if (button->defaultAction() == action && button->isVisible())
                    shown = button;
            return shown != nullptr;
        });
        return shown;
    }
    // A balloon placed without the editor, its addition one undo step.
    CommentBalloon* PlaceBalloon(const QString& text, QPoint at)
    {
        Services::Set<CommentTextEditor>(nullptr);
        Comment* comment = sketch->AddComment(text, sketch->WindowToSketch(at.x(), at.y()), 200., 100., -1.f, false);
        Services::Set<CommentTextEditor>(&CommentBalloon::EditText);
        DrawFrame();
        return CommentBalloon::Of(comment);
    }

    int savedMode = 1;
    CommentTextEditor savedEditor = nullptr;
    std::unique_ptr<VeliraRuzivodi> main;
    View3DWidget* widget = nullptr;
    QtView3D* scene = nullptr;
    Transformer2D designNode;
    SketchEditor* sketch = nullptr;
};

TEST_F(CommentBalloonWindow, TheCommentToolPlacesABalloonWhoseTypedTextShowsAndUndoesStepByStep)
{
    ASSERT_EQ(Services::Get<CommentTextEditor>(), &CommentBalloon::EditText) << "the program's wiring fills the slot";
    QToolButton* tool = ButtonOf(main->ui.actionComment);
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(tool->icon().isNull());
    QTest::mouseClick(tool, Qt::LeftButton);
    ASSERT_EQ(sketch->editMode, 26);

    const QPoint at(260, 180);
    bool typed = false;
    QTimer::singleShot(0, [&] {
        DialogEditComment* edit = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            edit = qobject_cast<DialogEditComment*>(QApplication::activeModalWidget());
            return edit != nullptr;
        }));
        QTest::keyClicks(edit->textEdit, QStringLiteral("Take in 2 cm"));
        QTest::mouseClick(edit->okButton, Qt::LeftButton);
        typed = true;
    });
    const std::size_t stepsBefore = sketch->undoStack.size();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(typed);
    ASSERT_EQ(sketch->m_Comments.comments.size(), 1u);
    Comment* comment = sketch->m_Comments.comments[0];
    EXPECT_EQ(sketch->undoStack.size(), stepsBefore + 2) << "the addition and the text";
    EXPECT_TRUE(comment->m_Text.contains(QStringLiteral("Take in 2 cm")));
    CommentBalloon* balloon = CommentBalloon::Of(comment);
    ASSERT_NE(balloon, nullptr);

    const QImage shot = Shot(QStringLiteral("comment-balloon-placed"));
    ASSERT_EQ(shot.size(), widget->size());
    ASSERT_TRUE(balloon->isVisible());
    EXPECT_NEAR(balloon->pos().x(), at.x(), 1.);
    EXPECT_NEAR(balloon->pos().y(), at.y(), 1.);
    // The balloon's white box with dark text, and the grey frame just outside its left side.
    const QRect box(at, QSize(200, 100));
    EXPECT_EQ(QColor(shot.pixel(box.right() - 10, box.bottom() - 25)), QColor(Qt::white));
    int dark = 0;
    for (int y = box.top(); y < box.top() + 30; ++y)
        for (int x = box.left(); x < box.left() + 120; ++x)
            dark += QColor(shot.pixel(x, y)).lightness() < 100 ? 1 : 0;
    EXPECT_GT(dark, 20) << "the typed text";

    Key(Qt::Key_Z);
    EXPECT_FALSE(comment->m_Text.contains(QStringLiteral("Take in"))) << "the text taken back first";
    EXPECT_EQ(sketch->m_Comments.comments.size(), 1u);
    Key(Qt::Key_Z);
    EXPECT_TRUE(sketch->m_Comments.comments.empty());
    EXPECT_FALSE(balloon->isVisible());
    Key(Qt::Key_Y);
    Key(Qt::Key_Y);
    ASSERT_EQ(sketch->m_Comments.comments.size(), 1u);
    EXPECT_EQ(sketch->m_Comments.comments[0], comment) << "the same comment comes back";
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_TRUE(balloon->Dialog()->textBrowser->toPlainText().contains(QStringLiteral("Take in 2 cm")));
}

TEST_F(CommentBalloonWindow, CancellingTheTextEditorTakesTheNewBalloonAwayAgain)
{
    QTest::mouseClick(ButtonOf(main->ui.actionComment), Qt::LeftButton);
    QTimer::singleShot(0, [&] {
        QWidget* edit = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            edit = qobject_cast<DialogEditComment*>(QApplication::activeModalWidget());
            return edit != nullptr;
        }));
        QTest::mouseClick(static_cast<DialogEditComment*>(edit)->cancelButton, Qt::LeftButton);
    });
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    DrawFrame();
    EXPECT_TRUE(sketch->m_Comments.comments.empty());
    EXPECT_EQ(sketch->m_CurrentComment, nullptr);
    // The addition and the removal are both steps: undoing the removal brings it back.
    Key(Qt::Key_Z);
    EXPECT_EQ(sketch->m_Comments.comments.size(), 1u);
}

// Hovering shows the title bar, close button and size grip; a drag by the title bar moves the
// balloon, one by the size grip resizes it, the close button removes it: one undo step each.
TEST_F(CommentBalloonWindow, MovedResizedAndClosedByTheMouseWithAStepEach)
{
    QTest::mouseClick(ButtonOf(main->ui.action_SketchEdit), Qt::LeftButton);
    ASSERT_EQ(sketch->editMode, 27);
    const QPoint at(300, 200);
    CommentBalloon* balloon = PlaceBalloon(QStringLiteral("<p>move me</p>"), at);
    ASSERT_NE(balloon, nullptr);
    Comment* comment = balloon->GetComment();
    DialogComment* dialog = balloon->Dialog();
    Hover(at + QPoint(100, 50));
    EXPECT_TRUE(dialog->titleBar->isVisible());
    EXPECT_TRUE(dialog->titleBar->CloseButton()->isVisible());
    EXPECT_TRUE(dialog->commentArrow->isVisible());
    EXPECT_TRUE(dialog->isSizeGripEnabled());
    const QImage hovered = Shot(QStringLiteral("comment-balloon-hovered"));
    // The grey title bar across the balloon's top.
    EXPECT_EQ(QColor(hovered.pixel(at.x() + 60, at.y() + 5)), QColor(165, 165, 165));

    // Moved by its title bar.
    const vec2 anchor = comment->m_Anchor;
    std::size_t steps = sketch->undoStack.size();
    Drag(at + QPoint(60, 5), QPoint(80, 60));
    EXPECT_NEAR(balloon->pos().x(), at.x() + 80, 1.);
    EXPECT_NEAR(balloon->pos().y(), at.y() + 60, 1.);
    EXPECT_EQ(sketch->undoStack.size(), steps + 1);
    EXPECT_GT(comment->m_Anchor.x, anchor.x);
    EXPECT_LT(comment->m_Anchor.y, anchor.y) << "down on the screen is down in the sketch";
    Key(Qt::Key_Z);
    EXPECT_NEAR(balloon->pos().x(), at.x(), 1.);
    EXPECT_NEAR(balloon->pos().y(), at.y(), 1.);
    Key(Qt::Key_Y);
    EXPECT_NEAR(balloon->pos().x(), at.x() + 80, 1.);
    const QPoint moved = at + QPoint(80, 60);

    // Resized by its size grip in the bottom-right corner.
    steps = sketch->undoStack.size();
    Hover(moved + QPoint(100, 50));
    Drag(moved + QPoint(196, 96), QPoint(40, 30));
    EXPECT_NEAR(balloon->size().width(), 240., 2.);
    EXPECT_NEAR(balloon->size().height(), 130., 2.);
    EXPECT_NEAR(balloon->pos().x(), moved.x(), 1.) << "the top-left corner stays";
    EXPECT_EQ(sketch->undoStack.size(), steps + 1);
    EXPECT_NEAR(comment->m_Width, balloon->size().width(), 0.5);
    Key(Qt::Key_Z);
    EXPECT_NEAR(balloon->size().width(), 200., 0.5);
    EXPECT_NEAR(balloon->size().height(), 100., 0.5);

    // A click without a change adds no step.
    steps = sketch->undoStack.size();
    Drag(moved + QPoint(60, 5), QPoint(0, 0));
    EXPECT_EQ(sketch->undoStack.size(), steps);

    // Closed by its close button.
    Hover(moved + QPoint(100, 50));
    QToolButton* close = dialog->titleBar->CloseButton();
    ASSERT_TRUE(close->isVisible());
    const QPoint onClose = moved + close->mapTo(dialog, close->rect().center());
    Hover(onClose);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, onClose);
    DrawFrame();
    EXPECT_TRUE(sketch->m_Comments.comments.empty());
    EXPECT_FALSE(balloon->isVisible());
    Key(Qt::Key_Z);
    ASSERT_EQ(sketch->m_Comments.comments.size(), 1u);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_NEAR(balloon->pos().x(), moved.x(), 1.);
}

// In the selection tool a press on the text opens the editor (its OK one text step, undone by
// Ctrl+Z), a drag from the arrow label draws an arrow from the balloon's centre to the release,
// and a drag that ends within 10 pixels makes none; the tool comes back either way.
TEST_F(CommentBalloonWindow, TheTextOpensTheEditorAndTheArrowLabelDrawsAnArrow)
{
    QTest::mouseClick(ButtonOf(main->ui.action_SketchEdit), Qt::LeftButton);
    const QPoint at(300, 200);
    CommentBalloon* balloon = PlaceBalloon(QStringLiteral("first"), at);
    ASSERT_NE(balloon, nullptr);
    Comment* comment = balloon->GetComment();
    DialogComment* dialog = balloon->Dialog();
    Hover(at + QPoint(100, 50));

    QTimer::singleShot(0, [&] {
        DialogEditComment* edit = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            edit = qobject_cast<DialogEditComment*>(QApplication::activeModalWidget());
            return edit != nullptr;
        }));
        EXPECT_EQ(edit->textEdit->toPlainText(), QStringLiteral("first"));
        edit->textEdit->selectAll();
        QTest::keyClicks(edit->textEdit, QStringLiteral("second"));
        QTest::mouseClick(edit->okButton, Qt::LeftButton);
    });
    std::size_t steps = sketch->undoStack.size();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at + QPoint(60, 40));
    DrawFrame();
    EXPECT_EQ(sketch->undoStack.size(), steps + 1);
    EXPECT_TRUE(dialog->textBrowser->toPlainText().contains(QStringLiteral("second")));
    Key(Qt::Key_Z);
    EXPECT_EQ(comment->m_Text, QStringLiteral("first"));
    EXPECT_EQ(dialog->textBrowser->toPlainText(), QStringLiteral("first"));

    const auto arrows = [&] {
        int count = 0;
        for (Shape2D* shape : sketch->m_ShapeList)
            count += shape != nullptr && shape->m_IsCommentArrow && shape->m_Comment == comment ? 1 : 0;
        return count;
    };
    struct Case
    {
        const char* name;
        QPoint by;
        int arrows;
    };
    const Case cases[] = {{"released at the label", QPoint(4, 3), 0}, {"drawn away", QPoint(260, 180), 1}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        Hover(at + QPoint(100, 50));
        ASSERT_TRUE(dialog->commentArrow->isVisible());
        const QPoint label = at + dialog->commentArrow->geometry().center();
        Drag(label, entry.by);
        EXPECT_EQ(arrows(), entry.arrows);
        EXPECT_EQ(sketch->editMode, 27) << "the selection tool comes back";
        EXPECT_FALSE(sketch->m_DrawingCommentArrow);
    }
    const QImage shot = Shot(QStringLiteral("comment-balloon-arrow"));
    // The arrow's line runs from the balloon's centre towards the release point; three quarters
    // of the way it lies outside the box and shows.
    const QPoint centre = at + QPoint(100, 50);
    const QPoint tip = at + dialog->commentArrow->geometry().center() + QPoint(260, 180);
    const QPoint onLine = centre + (tip - centre) * 3 / 4;
    int dark = 0;
    for (int y = onLine.y() - 3; y <= onLine.y() + 3; ++y)
        for (int x = onLine.x() - 3; x <= onLine.x() + 3; ++x)
            dark += QColor(shot.pixel(x, y)).lightness() < 235 ? 1 : 0;
    // Inside the box, between the centre and the border, the arrow is not drawn.
    int inside = 0;
    const QPoint inBox = centre + (tip - centre) / 8;
    for (int y = inBox.y() - 3; y <= inBox.y() + 3; ++y)
        for (int x = inBox.x() - 3; x <= inBox.x() + 3; ++x)
            inside += QColor(shot.pixel(x, y)).lightness() < 235 ? 1 : 0;
    EXPECT_EQ(inside, 0) << "the balloon covers the arrow's start";
    EXPECT_GT(dark, 2) << "the arrow's line";

    // The tip dragged back into the balloon and let go there: the arrow stays as it was and no
    // step is recorded; let go outside, the tip moves in one step.
    Shape2D* arrow = nullptr;
    for (Shape2D* shape : sketch->m_ShapeList)
        if (shape != nullptr && shape->m_IsCommentArrow && shape->m_Comment == comment)
            arrow = shape;
    ASSERT_NE(arrow, nullptr);
    const auto tipPosition = [arrow] {
        return arrow->GetGlobalMatrix().TransformPoint(arrow->m_PointList.back()->position);
    };
    const vec2 tipBefore = tipPosition();
    // Chosen first, so that the drags' presses keep the selection.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, tip);
    ASSERT_TRUE(arrow->IsSelected());
    steps = sketch->undoStack.size();
    Drag(tip, centre + QPoint(20, 10) - tip);
    EXPECT_EQ(sketch->undoStack.size(), steps) << "a tip let go in its balloon records nothing";
    EXPECT_EQ(tipPosition(), tipBefore);
    Drag(tip, QPoint(30, 20));
    EXPECT_EQ(sketch->undoStack.size(), steps + 1);
    EXPECT_NE(tipPosition(), tipBefore) << "the tip moves when let go outside";
}

// Escape while an arrow is being drawn from a balloon gives back the tool the arrow was started
// from, as the tool bar shows it, and no arrow is made; with the comment tool or the edit tool.
TEST_F(CommentBalloonWindow, EscapeWhileAnArrowIsDrawnGivesBackTheToolItStartedFrom)
{
    struct Case
    {
        const char* name;
        QAction* tool;
        int mode;
    };
    const Case cases[] = {{"comment tool", main->ui.actionComment, 26}, {"edit tool", main->ui.action_SketchEdit, 27}};
    const QPoint at(300, 200);
    CommentBalloon* balloon = PlaceBalloon(QStringLiteral("arrow"), at);
    ASSERT_NE(balloon, nullptr);
    DialogComment* dialog = balloon->Dialog();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        QToolButton* button = ButtonOf(entry.tool);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(sketch->editMode, entry.mode);
        const std::size_t shapes = sketch->m_ShapeList.size();
        const std::size_t steps = sketch->undoStack.size();
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        Hover(at + QPoint(100, 50));
        ASSERT_TRUE(dialog->commentArrow->isVisible());
        const QPoint label = at + dialog->commentArrow->geometry().center();
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, label);
        for (int step = 1; step <= 4; ++step)
            SendMove(label + QPoint(60, 45) * step / 4, Qt::LeftButton);
        ASSERT_TRUE(sketch->m_DrawingCommentArrow);
        ASSERT_EQ(sketch->editMode, 24) << "the arrow is drawn with the poly pen";
        QTest::keyClick(widget, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()) << "the key is not the balloon's to close it";
        EXPECT_FALSE(sketch->m_DrawingCommentArrow);
        EXPECT_EQ(sketch->editMode, entry.mode);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, label + QPoint(60, 45));
        DrawFrame();
        EXPECT_EQ(sketch->editMode, entry.mode);
        EXPECT_EQ(Library::GetState().sketchEditMode, entry.mode);
        EXPECT_EQ(sketch->m_ShapeList.size(), shapes) << "no arrow";
        EXPECT_EQ(sketch->undoStack.size(), steps);
        EXPECT_TRUE(balloon->isVisible());
        // The tool bar shows the tool that came back, not the poly pen.
        EXPECT_TRUE(QTest::qWaitFor([&] { return entry.tool->isChecked(); }));
        EXPECT_TRUE(button->isChecked());
        EXPECT_FALSE(main->ui.actionPoly_Pen->isChecked());
    }
}

// Pressing a balloon behind another brings it to the front; pressing the front one changes nothing.
TEST_F(CommentBalloonWindow, APressedBalloonComesToTheFront)
{
    CommentBalloon* back = PlaceBalloon(QStringLiteral("back"), QPoint(100, 100));
    CommentBalloon* front = PlaceBalloon(QStringLiteral("front"), QPoint(400, 100));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    EXPECT_LT(back->zValue(), front->zValue());
    const float top = front->GetComment()->m_Z;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(500, 150));
    EXPECT_FLOAT_EQ(front->GetComment()->m_Z, top);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_FLOAT_EQ(back->GetComment()->m_Z, top + 0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(back->zValue()), top + 0.1f);
    EXPECT_EQ(sketch->m_CurrentComment, back->GetComment());
}

} // namespace comment_balloon_window_test
