// The 3D window as a person uses it, on a real X screen: the inner frames, the graphics view and
// its resizes, the drawing context, the update timer and its tick, mouse, wheel and key events
// reaching the current 3D tool, the cursor, and a garment drawn in the window.
#include "ui/dialogs/ImportOBJTestSupport.h"
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/properties/VLDoubleSpinboxT.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/CheckIconPanel.h"
#include "ui/views/ContextQt.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/GroupIconPanel.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/DialogInsertString.h"
#include "ui/widgets/ViewInputState.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/animation/Animation.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/PatternPins.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/FileDialogService.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/View2DBase.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/PatternTestSupport.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/project/IWindow.h"
#include "engine/render/AVPreset.h"
#include "engine/render/RenderOptions.h"
#include "engine/scene/arrange/Arrangement.h"
#include "engine/scene/arrange/Pan.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/tools/AvatarWindowMeasureAction.h"
#include "engine/view/AvatarWindowPickingBase.h"
#include "engine/wiring/EngineWiring.h"
#include "support/ImageShots.h"
#include "support/NamingDialog.h"
#include "support/RecordingMessageBoxService.h"
#include "support/WidgetShots.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaMethod>
#include <QtCore/QMimeData>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QActionGroup>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QOpenGLContext>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Velira;
using namespace WidgetShots;

namespace view3d_window_test {

// A 3D tool that keeps what reaches it.
class RecordingTool : public AvatarWindowAction
{
public:
    bool MousePress(const vec2& position, const vec2&, bool doubleClick, bool, bool, int* cursorCode) override
    {
        presses.push_back(position);
        doubleClicks += doubleClick ? 1 : 0;
        *cursorCode = pressCursor;
        return false;
    }
    bool MouseMove(const vec2& position, bool, bool, int*) override
    {
        moves.push_back(position);
        return moveChanges;
    }
    // Asked on every tick that gets past waiting for its frame: the tests count the ticks by it.
    bool NeedsRedrawEachTick() const override
    {
        ++ticks;
        return false;
    }
    bool MouseRelease(const vec2& position, const vec2&, int*) override
    {
        releases.push_back(position);
        return false;
    }
    bool KeyPress(QKeyEvent& event, int*) override
    {
        keys.push_back(event.key());
        return false;
    }
    bool KeyRelease(QKeyEvent& event, int*) override
    {
        keyReleases.push_back(event.key());
        return false;
    }
    void SetClothDisplayMode(int mode) override { displayModes.push_back(mode); }
    std::vector<int> displayModes;
    std::vector<vec2> presses, moves, releases;
    std::vector<int> keys, keyReleases;
    int doubleClicks = 0;
    int pressCursor = 0;
    // A move changes the tool's feedback (a hover highlight).
    bool moveChanges = false;
    mutable int ticks = 0;
};

class Frame : public MainFrameBase
{
public:
    void CancelCurrentTools() override { ++cancels; }
    void ShowButtonPresetDialog() override { ++buttonPresets; }
    View3DBase* GetView3D() override { return view; }
    View2DBase* GetView2D() override { return view2D; }
    void ShowPropertyPageFor(Element* element) override { pages.push_back(element); }
    void UpdateTimeline() override { ++timelineUpdates; }
    bool SaveFile(int kind, bool, const QString& path, int) override
    {
        saves.emplace_back(kind, path);
        return true;
    }
    std::vector<std::pair<int, QString>> saves;
    View3DBase* view = nullptr;
    View2DBase* view2D = nullptr;
    std::vector<Element*> pages;
    int timelineUpdates = 0;
    int cancels = 0;
    int buttonPresets = 0;
};

using VeliraTest::NamingDialog;

class View2D : public View2DBase
{
public:
    void Redraw() override { ++redraws; }
    int redraws = 0;
};

// An animation over [start, end] that the time line plays.
class StillAnimation : public Animation
{
public:
    StillAnimation(float start, float end)
    {
        startTime = start;
        endTime = end;
    }
    void ApplyAtTime(float, float, AnimationPass&) override {}
    void ResetTarget() override {}
};

// Runs the event loop as the program does, waking for every event and timer (QTest's waits look
// only every 10 ms), until the condition holds or 10 s have passed.
template <typename Condition>
bool RunEventsUntil(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

QAction* Toggle(bool on, bool enabled = true)
{
    auto* action = new QAction();
    action->setCheckable(true);
    action->setChecked(on);
    action->setEnabled(enabled);
    return action;
}

class View3DWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedMode = PlayMode();
        savedToolId = MatMesh::currentToolId;
        SetPlayMode(PlayModeSimulation);
        main = std::make_unique<VeliraRuzivodi>();
        // The library folded into its bar, as start-up leaves it in simulation.
        main->FoldDocksForMode(PlayModeSimulation);
        widget = main->view3DWidget;
        scene = widget->GetScene();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return scene->viewportWidth == widget->width(); }));
        tool = new RecordingTool();
        scene->currentTool.reset(tool);
    }
    void TearDown() override
    {
        AnimationController& timeLine = Library::GetMainTimeLine();
        timeLine.SetActive(false);
        timeLine.ClearAnimations();
        timeLine.ResetTimeLine();
        timeLine.recording = false;
        RemoveGarment();
        garmentSlot.reset();
        main.reset();
        ViewInputState::Get() = ViewInputState();
        MatMesh::currentToolId = savedToolId;
        SetPlayMode(savedMode);
    }

    // Two pieces side by side made into cloth by a full synchronisation, as after loading a
    // garment; the camera looks at them along their normal from 2 m.
    ClothController* MakeGarment()
    {
        PatternEditor* editor = GetWiredPatternEditor();
        if (editor == nullptr)
            return nullptr;
        garmentFrame.view = scene;
        // The start-up's lights, and a blue fabric that neither the floor nor the background shows.
        scene->CreateLights(0);
        fabric.GetMaterial(0)->SetBaseColor(0.1f, 0.3f, 0.9f);
        garmentSlot = std::make_unique<ScopedService<MainFrameBase>>(&garmentFrame);
        for (float left : {-260.f, 20.f}) {
            auto piece = PatternTest::NewClothPiece(
                {{left, 0}, {left + 240.f, 0}, {left + 240.f, 300.f}, {left, 300.f}}, &fabric);
            editor->patterns.push_back(piece.get());
            pieces.push_back(std::move(piece));
        }
        editor->m_DeferredSyncLevel = 5;
        // The cloth's render shapes are made in the window's context.
        scene->MakeCurrent();
        if (!editor->SynchronizeWith3D(true))
            return nullptr;
        ClothController* cloth = Library::GetClothController();
        if (cloth == nullptr || cloth->patterns.size() != 2)
            return nullptr;
        const vec3 centre = (cloth->patterns[0]->GetMeshCentre3D() + cloth->patterns[1]->GetMeshCentre3D()) * 0.5f;
        const vec3 normal = cloth->patterns[0]->GetTriangleNormal(0);
        const vec3 up = std::abs(normal.y) > 0.9f ? vec3(0.f, 0.f, 1.f) : vec3(0.f, 1.f, 0.f);
        scene->GetCurrentCamera()->SetPlacement(MakeFrameMatrix(centre + normal * 2000.f, centre, up));
        return cloth;
    }
    // The program's own tool in place of the recording one: picking and dragging with the gizmo.
    void UseProgramTool()
    {
        MatMesh::currentToolId = 5;
        scene->SetTool(0);
        tool = nullptr;
    }
    // The widget pixel (y down) where the window shows a point of the world.
    QPoint OnScreen(const vec3& world) const
    {
        const vec2 screen = scene->GetCurrentCamera()->WorldToScreen(world);
        return QPoint(int(screen.x), widget->height() - 1 - int(screen.y));
    }
    void RemoveGarment()
    {
        PatternEditor* editor = GetWiredPatternEditor();
        if (pieces.empty() || editor == nullptr)
            return;
        editor->RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
        editor->patterns.clear();
        for (auto& piece : pieces)
            --piece->referCount;
        pieces.clear();
    }

    void SendMove(QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    void SendWheel(int delta)
    {
        const QPoint at(100, 100);
        QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }

    int savedMode = 1;
    int savedToolId = 0;
    std::unique_ptr<VeliraRuzivodi> main;
    View3DWidget* widget = nullptr;
    QtView3D* scene = nullptr;
    RecordingTool* tool = nullptr;
    Frame garmentFrame;
    std::unique_ptr<ScopedService<MainFrameBase>> garmentSlot;
    Fabric fabric;
    std::vector<std::unique_ptr<Pattern>> pieces;
};

TEST_F(View3DWindowTest, InnerFramesHandTheirKeysToTheMainWindowAndShowItsWindowMenu)
{
    DummyMainFrame inner(nullptr, main.get());
    QTest::keyPress(&inner, Qt::Key_K);
    EXPECT_TRUE(ViewInputState::Get().IsKeyHeld(Qt::Key_K));
    QTest::keyRelease(&inner, Qt::Key_K);
    EXPECT_FALSE(ViewInputState::Get().IsKeyHeld(Qt::Key_K));

    // The menu lists the window actions (null ones left out), refreshed from the docks first.
    QAction cloth(QStringLiteral("3D Window"));
    QAction pattern(QStringLiteral("2D Window"));
    cloth.setCheckable(true);
    cloth.setChecked(true);
    main->action_WindowCloth = &cloth;
    main->dockWidget_Avatar->hide();
    main->windowActions = {&cloth, nullptr, &pattern};
    QList<QAction*> shown;
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            shown = popup->actions();
            popup->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(50, 50));
    QApplication::sendEvent(&inner, &event);
    EXPECT_EQ(shown, (QList<QAction*>{&cloth, &pattern}));
    EXPECT_FALSE(cloth.isChecked());
}

TEST_F(View3DWindowTest, TheGraphicsViewKeepsTheSceneAsLargeAsItselfAndResizesTheEngineWindow)
{
    // Shown and drawn, the engine window has the widget's size.
    EXPECT_EQ(scene->GetWidth(), widget->width());
    EXPECT_EQ(scene->GetHeight(), widget->height());
    const int before = widget->width();
    main->resize(main->width() + 60, main->height() - 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->width() != before && scene->GetWidth() == widget->width(); }));
    const int width = widget->width();
    EXPECT_EQ(scene->GetHeight(), widget->height());
    EXPECT_EQ(scene->sceneRect(), QRectF(0, 0, widget->width(), widget->height()));

    // An empty size still sets the scene rectangle but leaves the engine window as it was.
    QResizeEvent empty(QSize(0, 40), widget->size());
    QApplication::sendEvent(widget, &empty);
    EXPECT_EQ(scene->sceneRect(), QRectF(0, 0, 0, 40));
    EXPECT_EQ(scene->GetWidth(), width);

    // Another window's scene only gets its rectangle.
    QGraphicsScene flat;
    GraphicsView view;
    view.setScene(&flat);
    EXPECT_TRUE(view.windowFlags() & Qt::Window);
    QResizeEvent resize(QSize(64, 48), QSize(1, 1));
    QApplication::sendEvent(view.viewport(), &resize);
    EXPECT_EQ(flat.sceneRect(), QRectF(0, 0, 64, 48));
}

TEST_F(View3DWindowTest, TheContextIsMadeCurrentOnlyOverAWidgetThatHasOne)
{
    EXPECT_FALSE(ContextQt(nullptr).MakeCurrent());
    QOpenGLWidget neverShown;
    EXPECT_FALSE(ContextQt(&neverShown).MakeCurrent());

    widget->doneCurrent();
    ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
    ContextQt context(widget);
    EXPECT_TRUE(context.MakeCurrent());
    EXPECT_EQ(QOpenGLContext::currentContext(), widget->context());
    EXPECT_TRUE(context.MakeCurrent());
    EXPECT_TRUE(scene->MakeCurrent());
    // The engine reaches the same context through its window interface.
    widget->doneCurrent();
    IContext* engineContext = static_cast<IWindow*>(scene)->GetContext();
    ASSERT_NE(engineContext, nullptr);
    EXPECT_TRUE(engineContext->MakeCurrent());
    EXPECT_EQ(QOpenGLContext::currentContext(), widget->context());
    EXPECT_EQ(scene->GetGLWidget(), widget);
}

TEST_F(View3DWindowTest, TheTimerTicksThePlaybackFrameByFrameUntilItIsStopped)
{
    EXPECT_FALSE(scene->IsTimerActive());
    scene->SetTimerRunning(true);
    EXPECT_FALSE(scene->IsTimerActive()) << "no timer before it is created";

    SetPlayMode(PlayModeAnimation);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.AddAnimation(new StillAnimation(0.f, 1000.f), 0.f, true);
    timeLine.realTimePlayback = false;
    timeLine.playbackSpeed = 1.f;
    timeLine.currentTime = 0.f;
    timeLine.SetActive(true);
    const float step = SimulationProperties::GetActive().timeStep;
    ASSERT_GT(step, 0.f);

    scene->CreateTimer();
    ASSERT_NE(scene->GetTimer(), nullptr);
    EXPECT_EQ(scene->GetTimer()->interval(), 1);
    EXPECT_TRUE(scene->IsTimerActive());
    // A tick waits for the frame it asked for: five steps mean the window drew in between.
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeLine.currentTime >= 5.f * step - 1e-6f; }));

    scene->SetTimerRunning(false);
    EXPECT_FALSE(scene->IsTimerActive());
    const float stoppedAt = timeLine.currentTime;
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(timeLine.currentTime, stoppedAt);

    scene->SetTimerRunning(true);
    EXPECT_TRUE(scene->IsTimerActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeLine.currentTime > stoppedAt; }));
}

TEST_F(View3DWindowTest, TheTickRestsWithNothingToDoAndWakesWithTheNextInput)
{
    // Nothing plays or simulates: after a tick has found that, the timer waits, and the view
    // still counts it as running for those that stop and restart it.
    scene->CreateTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scene->GetTimer()->isActive(); }));
    EXPECT_TRUE(scene->IsTimerActive());
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(scene->GetTimer()->isActive());

    // A click in the 3D window may change what it shows: the tick runs again, and rests again.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(widget->width() / 2, widget->height() / 2));
    EXPECT_TRUE(scene->GetTimer()->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scene->GetTimer()->isActive(); }));

    // A timer stopped on purpose stays stopped whatever comes.
    scene->SetTimerRunning(false);
    EXPECT_FALSE(scene->IsTimerActive());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(widget->width() / 2, widget->height() / 2));
    EXPECT_FALSE(scene->GetTimer()->isActive());
}

TEST_F(View3DWindowTest, TheTimerStepsTheSimulationWhileTheToggleIsOn)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    QAction* simulate = main->ui.action_SimStop;
    simulate->setChecked(true);
    scene->CreateTimer();
    scene->SetTimerRunning(false);
    scene->OnPlaySimulationAndAnimation();
    cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    ASSERT_TRUE(cloth->IsActive());
    EXPECT_TRUE(scene->IsTimerActive());
    const std::vector<float> before = cloth->patterns[0]->positions3D;
    // The cloth moves: some vertex leaves where it started by more than a millimetre.
    const auto moved = [&] {
        const std::vector<float>& now = cloth->patterns[0]->positions3D;
        for (std::size_t i = 0; i < now.size() && i < before.size(); ++i)
            if (std::abs(now[i] - before[i]) > 1.f)
                return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(moved));

    simulate->setChecked(false);
    scene->OnPlaySimulationAndAnimation();
    EXPECT_FALSE(cloth->IsActive());
}

TEST_F(View3DWindowTest, AClickThatJittersReachesTheToolAsAClickAndADragMovesIt)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_EQ(tool->presses.size(), 1u);
    EXPECT_EQ(tool->presses[0], vec2(100.f, 100.f));
    EXPECT_EQ(ViewInputState::Get().buttons, ViewInputState::LeftButton);
    EXPECT_TRUE(scene->pressPending);

    SendMove(QPoint(101, 102), Qt::LeftButton);
    EXPECT_TRUE(tool->moves.empty()) << "a move within 2 pixels of the press is jitter";
    EXPECT_TRUE(scene->pressPending);

    SendMove(QPoint(104, 100), Qt::LeftButton);
    ASSERT_EQ(tool->moves.size(), 1u);
    EXPECT_EQ(tool->moves[0], vec2(104.f, 100.f));
    EXPECT_FALSE(scene->pressPending);
    SendMove(QPoint(104, 100), Qt::LeftButton);
    EXPECT_EQ(tool->moves.size(), 1u) << "a move to the same place is ignored";

    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(104, 100));
    ASSERT_EQ(tool->releases.size(), 1u);
    EXPECT_EQ(ViewInputState::Get().buttons, 0);

    // A release the window never saw pressed reaches no tool.
    QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(tool->releases.size(), 1u);
    EXPECT_EQ(scene->buttonsPressed, (std::array<bool, 4>{}));
}

TEST_F(View3DWindowTest, TheWheelZoomsTheCameraByTheBindingsIncrementAndShowsTheZoomCursor)
{
    AVPreset& preset = AVPreset::Program();
    const AVPreset saved = preset;
    preset.zoomIncrement = 0.5f;
    preset.zoomDirection = 1;
    Camera* camera = scene->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    scene->interactionMode = CursorCode::Blank;
    scene->UpdateCursor();
    ASSERT_EQ(widget->cursor().shape(), Qt::BlankCursor);

    const float before = camera->local.m[14];
    SendWheel(120);
    EXPECT_EQ(scene->interactionMode, CursorCode::Zoom);
    EXPECT_NE(widget->cursor().shape(), Qt::BlankCursor);
    const float zoomed = camera->local.m[14];
    EXPECT_LT(zoomed, before) << "with the direction reversed a forward turn moves the camera back";

    // While the real-scale view is on the wheel does nothing.
    QAction realScale;
    realScale.setCheckable(true);
    realScale.setChecked(true);
    main->action1_1_Screen = &realScale;
    scene->interactionMode = CursorCode::Blank;
    SendWheel(120);
    EXPECT_EQ(camera->local.m[14], zoomed);
    EXPECT_EQ(scene->interactionMode, CursorCode::Blank);
    main->action1_1_Screen = nullptr;
    preset = saved;
}

TEST_F(View3DWindowTest, KeysReachTheToolTabSwitchesToItsTargetAndShortcutsRun)
{
    // The main window has no button preset dialog yet: a frame that counts the requests stands in
    // for it (what the main window's cancel does, EscapeEndsTheDragOfAPiece shows).
    Frame frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    scene->mainFrame = &frame;
    widget->setFocus();
    MatMesh::currentToolId = 5;
    tool->tabTarget = 0;
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_EQ(tool->keys, (std::vector<int>{Qt::Key_Escape}));
    EXPECT_EQ(frame.cancels, 1);

    QTest::keyClick(widget, Qt::Key_Tab);
    EXPECT_EQ(MatMesh::currentToolId, 0);
    // The recording tool is gone (it ignored Tab); the gizmo tool of id 0 took its place.
    EXPECT_NE(scene->currentTool.get(), tool);
    tool = nullptr;

    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    QTest::keyClick(widget, Qt::Key_C, all);
    EXPECT_EQ(MatMesh::currentToolId, 33);
    QTest::keyClick(widget, Qt::Key_D, all);
    EXPECT_EQ(MatMesh::currentToolId, 34);
    QTest::keyClick(widget, Qt::Key_B, all);
    EXPECT_EQ(frame.buttonPresets, 1);
    QTest::keyClick(widget, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(frame.buttonPresets, 1) << "the shortcut needs all three modifiers";

    // Saving the avatar asks for an avatar file; cancelled, or without an avatar, nothing is saved,
    // and the key is taken either way.
    for (const QString& answer : {QString(), QStringLiteral("/tmp/body")}) {
        NamingDialog dialog(answer);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, all);
        QApplication::sendEvent(widget, &key);
        EXPECT_TRUE(key.isAccepted());
        ASSERT_EQ(dialog.requests.size(), 1u);
        EXPECT_EQ(dialog.requests[0].caption, QStringLiteral("Save File"));
        EXPECT_EQ(dialog.requests[0].filter, QStringLiteral("AVT File (*.avt)"));
        EXPECT_TRUE(frame.saves.empty());
    }
    scene->mainFrame = main.get();
}

// With an avatar loaded, Ctrl+Shift+Alt+A asks for the avatar file once and then for the avatar's
// properties: the id and the old-pose flag it is saved with. Cancelling the properties writes
// nothing.
TEST_F(View3DWindowTest, TheAvatarShortcutAsksForTheFileOnceThenForTheAvatarsProperties)
{
    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir folder;
    Transformer3D node;
    auto* root = new AvatarRoot(QStringLiteral("Anna"));
    node.AddChild(root);
    // The node does not own its avatars.
    const auto deleteAvatars = qScopeGuard([&node] { node.DeleteChildrenRecursive(); });
    ImportOBJTest::SceneAvatarNode scope(&node);
    ASSERT_EQ(Avatar::Instance().GetCurrentAvatarRoot(), root);
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        const QString path = folder.filePath(accept ? QStringLiteral("kept.avt") : QStringLiteral("dropped.avt"));
        NamingDialog dialog(path);
        QImage shot;
        bool asked = false;
        QTimer::singleShot(50, [&] {
            auto* question = qobject_cast<DialogInsertString*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr);
            asked = true;
            ASSERT_NE(question->checkBox, nullptr);
            EXPECT_EQ(question->checkBox->text(), QStringLiteral("Using old pose."));
            EXPECT_TRUE(question->lineEdit->text().isEmpty());
            shot = Grab(question, QStringLiteral("avatar_file_properties"));
            // The box starts clear whatever the avatar's flag; left clear, the flag goes.
            EXPECT_FALSE(question->checkBox->isChecked());
            QTest::keyClicks(question->lineEdit, QStringLiteral("Mia"));
            QTest::mouseClick(accept ? question->okButton : question->cancelButton, Qt::LeftButton);
        });
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, all);
        QApplication::sendEvent(widget, &key);
        EXPECT_TRUE(key.isAccepted());
        EXPECT_TRUE(asked);
        EXPECT_EQ(dialog.requests.size(), 1u) << "the file is asked for once";
        EXPECT_EQ(QFileInfo::exists(path), accept);
        EXPECT_EQ(root->avatarId, accept ? QStringLiteral("Mia") : QStringLiteral("NULL"));
        EXPECT_EQ(root->useOldPose, !accept);
        ASSERT_FALSE(shot.isNull());
        EXPECT_GE(shot.width(), 150);
        EXPECT_GT(DistinctColours(shot, shot.rect()), 3);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(View3DWindowTest, InTheSewingModesReleasingShiftGoesToThePatternEditorNotTheTool)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    const int savedEditMode = editor->editMode;
    struct Case
    {
        int editMode;
        Qt::Key key;
        bool toTool;
    };
    const Case cases[] = {
        {5, Qt::Key_Shift, false}, {7, Qt::Key_Shift, false}, {5, Qt::Key_K, true}, {9, Qt::Key_Shift, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editMode);
        editor->editMode = c.editMode;
        tool->keyReleases.clear();
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
        EXPECT_EQ(tool->keyReleases.size(), c.toTool ? 1u : 0u);
        EXPECT_EQ(release.isAccepted(), !c.toTool);
    }
    editor->editMode = savedEditMode;
}

TEST(View3DCursor, CodesMapToTheirImagesHotSpotsAndShapes)
{
    struct Case
    {
        int code;
        int shape;
        const char* image;
        QPoint hotSpot;
    };
    const Case cases[] = {
        {0, -1, "3D_Point.png", {2, 0}},
        {10, -1, "3D_Point.png", {2, 0}},
        {200, -1, "3D_Point.png", {2, 0}},
        {1, -1, "3D_Pan.png", {0, 0}},
        {3, -1, "3D_Rotate.png", {10, 14}},
        {42, -1, "3D_Obj_Transform.png", {0, 0}},
        {5, Qt::SizeBDiagCursor, "", {}},
        {9, Qt::SizeAllCursor, "", {}},
        {38, -1, "3D_Measure.png", {0, 0}},
        {47, -1, "3D_Selection_Box_PlusMinus.png", {0, 0}},
        {52, -1, "3D_Selection_Point.png", {0, 0}},
        {67, -1, "3D_Pinning_Point_PlusMinus.png", {0, 0}},
        {71, -1, "3D_Button_Lock.png", {0, 0}},
        {78, -1, "3D_Fold.png", {0, 0}},
        {79, -1, "3D_Point.png", {2, 0}},
        {105, -1, "3D_Piping.png", {0, 0}},
        {115, Qt::BlankCursor, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const View3DCursorLook look = View3DCursorFor(c.code);
        EXPECT_EQ(look.shape, c.shape);
        if (c.shape < 0) {
            EXPECT_EQ(look.image, QStringLiteral(":/VeliraRuzivodi/Resources/Cursors/") + QLatin1String(c.image));
            EXPECT_EQ(look.hotSpot, c.hotSpot);
        }
    }
}

TEST_F(View3DWindowTest, ImageCodesShowTheirPicturesWithTheirHotSpots)
{
    const struct
    {
        int code;
        QPoint hotSpot;
    } cases[] = {{0, {2, 0}}, {200, {2, 0}}, {3, {10, 14}}, {1, {0, 0}}, {51, {0, 0}}, {109, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        scene->interactionMode = c.code;
        scene->UpdateCursor();
        const QCursor cursor = widget->cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
        const QImage expected(View3DCursorFor(c.code).image);
        ASSERT_FALSE(expected.isNull()) << "every image the table names is in the resources";
        EXPECT_EQ(cursor.pixmap().size(), expected.size());
    }
    // Every image the table names exists.
    for (int code = 0; code <= 120; ++code) {
        const View3DCursorLook look = View3DCursorFor(code);
        if (look.shape < 0) {
            EXPECT_FALSE(QImage(look.image).isNull()) << code << " " << look.image.toStdString();
        }
    }
}

TEST_F(View3DWindowTest, TheCursorFollowsTheCodeAToolWritesAndNeedsTheViewWidget)
{
    tool->pressCursor = 7;
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    EXPECT_EQ(widget->cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));

    main->view3DWidget = nullptr;
    scene->interactionMode = CursorCode::Blank;
    scene->UpdateCursor();
    EXPECT_EQ(widget->cursor().shape(), Qt::SizeFDiagCursor);
}

TEST_F(View3DWindowTest, TheSceneHoldsTheCameraSwitchAndTheMainFrameOnlyWhileItExists)
{
    EXPECT_EQ(Services::Get<ViewCameraSwitch>(), static_cast<ViewCameraSwitch*>(scene));
    // Picking a camera of the scene makes it the window's camera.
    Camera* previous = scene->GetCurrentCamera();
    ASSERT_NE(previous, nullptr);
    Camera picked;
    picked.isActive = false;
    picked.PickSelect(vec3(), vec3(0.f, 0.f, -1.f), Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(scene->GetCurrentCamera(), &picked);
    EXPECT_TRUE(picked.isActive);
    EXPECT_FALSE(previous->isActive);
    scene->SetActiveCamera(previous);

    EXPECT_EQ(Services::Get<MainFrameBase>(), static_cast<MainFrameBase*>(main.get()));
    main.reset();
    EXPECT_EQ(Services::Get<MainFrameBase>(), nullptr);
    EXPECT_EQ(Services::Get<ViewCameraSwitch>(), nullptr);
    EXPECT_TRUE(Library::SketchEditors().empty());
}

// The garment, the floor and the window size, drawn by the fixed pipeline and by the scene's
// shader programs.
TEST_F(View3DWindowTest, WithAGarmentLoadedTheWindowShowsItsPiecesTheFloorAndItsSize)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    scene->currentTool.reset();
    scene->showWindowSize = true;
    // The window draws with the program's graphic options of the moment.
    struct KeptOptions
    {
        GraphicOptions saved = GraphicOptions::Get();
        RenderOptions savedRender = RenderOptions::Get();
        ~KeptOptions()
        {
            GraphicOptions::Get() = saved;
            RenderOptions::Get() = savedRender;
        }
    } keptOptions;

    for (const bool shaders : {false, true}) {
        SCOPED_TRACE(shaders ? "shader programs" : "fixed pipeline");
        GraphicOptions::Get().useShader = shaders;
        // The next paint of the window draws the frame.
        scene->frameDrawn = false;
        scene->Redraw(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return scene->frameDrawn; }));
        QCoreApplication::processEvents();
        const QPoint at = widget->mapTo(main.get(), QPoint(0, 0));
        const QImage shot = main->screen()
                                ->grabWindow(main->winId(), at.x(), at.y(), widget->width(), widget->height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        SaveImage(shot, shaders ? QStringLiteral("view3d_window_shaders") : QStringLiteral("view3d_window"));
        EXPECT_EQ(scene->standardProgram != nullptr, shaders) << "the frame's drawing follows the graphic options";
        ASSERT_EQ(shot.size(), widget->size());
        EXPECT_GT(DistinctColours(shot, shot.rect()), 8);
        // The floor grid's grey lines fill the lower part of the picture; the upper corner shows the
        // plain background.
        const QRgb corner = shot.pixel(4, 4);
        const QRect floor(0, shot.height() * 2 / 3, shot.width(), shot.height() / 3 - 24);
        int grey = 0;
        for (int y = floor.top(); y <= floor.bottom(); ++y)
            for (int x = floor.left(); x <= floor.right(); ++x) {
                const QColor c(shot.pixel(x, y));
                grey += (shot.pixel(x, y) != corner && std::abs(c.red() - c.green()) < 12 && c.red() < 230) ? 1 : 0;
            }
        EXPECT_GT(grey, floor.width() * 2);
        EXPECT_EQ(DistinctColours(shot, QRect(0, 0, shot.width(), 40)), 1);
        // The window size in red below the middle.
        bool red = false;
        for (int y = shot.height() - 20; y < shot.height(); ++y)
            for (int x = shot.width() / 2; x < shot.width() / 2 + 40; ++x) {
                const QColor c(shot.pixel(x, y));
                red = red || (c.red() > 180 && c.green() < 80 && c.blue() < 80);
            }
        EXPECT_TRUE(red);

        // Each piece shows in its fabric's blue over the rectangle its corners project to, and
        // nowhere else: not in the gap between the two pieces, not over the floor or the background.
        const Camera& camera = *scene->GetCurrentCamera();
        const auto fabricBlue = [&shot](int x, int y) {
            const QColor c(shot.pixel(x, y));
            return c.blue() > c.red() + 80 && c.blue() > c.green() + 40;
        };
        std::vector<QRect> piecesOnScreen;
        for (Pattern* piece : cloth->patterns) {
            vec3 low(1e9f, 1e9f, 1e9f);
            vec3 high(-1e9f, -1e9f, -1e9f);
            for (std::size_t i = 0; i + 2 < piece->positions3D.size(); i += 3) {
                const vec3 p(piece->positions3D[i], piece->positions3D[i + 1], piece->positions3D[i + 2]);
                low = vec3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
                high = vec3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
            }
            // Window pixels have their origin at the bottom left; the picture's rows run downwards.
            const vec2 a = camera.WorldToScreen(low);
            const vec2 b = camera.WorldToScreen(high);
            piecesOnScreen.emplace_back(QPoint(int(std::min(a.x, b.x)), shot.height() - int(std::max(a.y, b.y))),
                                        QPoint(int(std::max(a.x, b.x)), shot.height() - int(std::min(a.y, b.y))));
        }
        ASSERT_EQ(piecesOnScreen.size(), 2u);
        for (const QRect& onScreen : piecesOnScreen) {
            ASSERT_GT(onScreen.width(), 20);
            ASSERT_GT(onScreen.height(), 20);
            ASSERT_TRUE(shot.rect().contains(onScreen));
            const QRect inner = onScreen.adjusted(2, 2, -2, -2);
            int blue = 0;
            for (int y = inner.top(); y <= inner.bottom(); ++y)
                for (int x = inner.left(); x <= inner.right(); ++x)
                    blue += fabricBlue(x, y) ? 1 : 0;
            EXPECT_EQ(blue, inner.width() * inner.height()) << "piece at " << inner.x() << ", " << inner.y();
        }
        EXPECT_LT(piecesOnScreen[0].right() + 4, piecesOnScreen[1].left());
        int stray = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QPoint pixel(x, y);
                const bool onAPiece =
                    std::any_of(piecesOnScreen.begin(), piecesOnScreen.end(),
                                [&pixel](const QRect& r) { return r.adjusted(-2, -2, 2, 2).contains(pixel); });
                stray += !onAPiece && fabricBlue(x, y) ? 1 : 0;
            }
        EXPECT_EQ(stray, 0);
    }
}

// ---- Play, record and simulation commands ----------------------------------------------------------

TEST_F(View3DWindowTest, ThePlayButtonStartsTheSimulationByItsToggleAndPlaysTheTimeLineInAnimationMode)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    QAction* simulate = main->ui.action_SimStop;
    std::unique_ptr<QAction> play(Toggle(true));
    main->actionAnimation_Play = play.get();
    scene->CreateTimer();
    scene->SetTimerRunning(false);

    // Simulation mode with the toggle off: the timer stays as it is and the simulation stops.
    cloth->SetSimulating(true);
    scene->OnPlaySimulationAndAnimation();
    EXPECT_FALSE(scene->IsTimerActive());
    EXPECT_FALSE(cloth->IsActive());
    simulate->setChecked(true);
    scene->OnPlaySimulationAndAnimation();
    cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    EXPECT_TRUE(scene->IsTimerActive());
    EXPECT_TRUE(cloth->IsActive());
    cloth->SetSimulating(false);

    // Animation mode: nothing while the cloth is recorded, else the time line follows its action.
    SetPlayMode(PlayModeAnimation);
    scene->SetTimerRunning(false);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.SetActive(false);
    timeLine.recording = true;
    scene->OnPlaySimulationAndAnimation();
    EXPECT_FALSE(scene->IsTimerActive());
    EXPECT_FALSE(timeLine.IsActive());
    timeLine.recording = false;
    scene->OnPlaySimulationAndAnimation();
    EXPECT_TRUE(scene->IsTimerActive());
    EXPECT_TRUE(timeLine.IsActive());
    play->setChecked(false);
    scene->OnClickedPlayButton();
    EXPECT_FALSE(timeLine.IsActive());
    main->actionAnimation_Play = nullptr;
}

TEST_F(View3DWindowTest, PlayAnimationTogglesBetweenTheModesAndMotionRepeatFollowsItsAction)
{
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.SetActive(false);
    scene->OnPlayAnimation();
    EXPECT_EQ(PlayMode(), PlayModeAnimation);
    EXPECT_TRUE(timeLine.IsActive());
    scene->OnPlayAnimation();
    EXPECT_EQ(PlayMode(), PlayModeSimulation);

    std::unique_ptr<QAction> repeat(Toggle(true));
    main->actionRepeat = repeat.get();
    timeLine.loop = false;
    scene->OnMotionRepeat();
    EXPECT_TRUE(timeLine.loop);
    repeat->setChecked(false);
    scene->OnMotionRepeat();
    EXPECT_FALSE(timeLine.loop);
    main->actionRepeat = nullptr;
}

TEST_F(View3DWindowTest, MotionOnWithoutSimulationAsksAndNoStopsTheTimeLineAgain)
{
    QAction* motion = main->ui.action_MotionStart;
    motion->setChecked(true);
    AnimationController& timeLine = Library::GetMainTimeLine();
    for (const int answer : {MessageBoxResult::No, MessageBoxResult::Yes}) {
        SCOPED_TRACE(answer);
        VeliraTest::RecordingMessageBoxService boxes(answer);
        timeLine.SetActive(false);
        scene->OnToggleMotionPlay();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].request.text,
                  QStringLiteral("Garment simulation is currently turned off. Do you want to Simulate?"));
        EXPECT_EQ(boxes.shown[0].request.boxType, MessageBoxType::YesNo);
        EXPECT_EQ(timeLine.IsActive(), answer == MessageBoxResult::Yes);
        EXPECT_EQ(PlayMode(), PlayModeSimulation);
    }
    // Motion off asks nothing.
    VeliraTest::RecordingMessageBoxService boxes;
    motion->setChecked(false);
    scene->OnToggleMotionPlay();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(timeLine.IsActive());
}

TEST_F(View3DWindowTest, RecordingWithoutBodyMotionStartsStoppedAndEndsWithTheTimeLineRefreshed)
{
    std::unique_ptr<QAction> record(Toggle(true));
    main->action_RecordAnimation = record.get();
    // Without a cloth nothing happens.
    scene->OnRecordAnimation();
    EXPECT_FALSE(Library::GetMainTimeLine().recording);

    ASSERT_NE(MakeGarment(), nullptr);
    SetPlayMode(PlayModeAnimation);
    AnimationController& timeLine = Library::GetMainTimeLine();
    timeLine.SetActive(true);
    VeliraTest::RecordingMessageBoxService boxes;
    scene->OnRecordAnimation();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(timeLine.recording);
    EXPECT_FALSE(timeLine.IsActive());
    EXPECT_EQ(timeLine.pauseMark, Library::GetRecordingTimeLine().currentTime);
    EXPECT_EQ(garmentFrame.timelineUpdates, 1);

    record->setChecked(false);
    scene->OnRecordAnimation();
    EXPECT_FALSE(timeLine.recording);
    EXPECT_EQ(garmentFrame.timelineUpdates, 2);
    main->action_RecordAnimation = nullptr;
}

TEST_F(View3DWindowTest, AQualityPresetBecomesTheActiveSettingsAndTheSimulationPageShows)
{
    Frame frame;
    ScopedService<MainFrameBase> frameSlot(&frame);
    SimulationProperties& active = Library::GetSimulationSettings();
    const QByteArray saved = active.ToRecord();
    // Without the shipped qualities beside the program there is no such preset: the settings
    // stay, the page still shows.
    Library::ReleasePresetCollections();
    scene->OnBestSimulation();
    EXPECT_EQ(active.ToRecord(), saved);
    EXPECT_EQ(frame.pages, (std::vector<Element*>{&active}));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SimulationProperties fast;
    fast.SetTimeStep(0.05f);
    fast.SetNumberOfSimulation(7);
    ASSERT_TRUE(fast.Save(folder.filePath(QStringLiteral("Fast.smp"))));
    WritePathSetting(QStringLiteral("smpFilePath"), folder.path());
    Library::LoadSimulationPropertyPresets();
    scene->OnFastSimulation();
    EXPECT_EQ(active.ToRecord(), fast.ToRecord());
    EXPECT_EQ(frame.pages.size(), 2u);

    active.ParseRecord(saved);
    Library::ReleasePresetCollections();
    WritePathSetting(QStringLiteral("smpFilePath"), QString());
}

TEST_F(View3DWindowTest, TheEditingModesSetTheEditorsModeAndTheToolWhenTheirActionIsOn)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    Frame frame;
    View2D view2D;
    frame.view2D = &view2D;
    ScopedService<MainFrameBase> frameSlot(&frame);
    const int savedEditMode = editor->editMode;
    struct Case
    {
        QAction* VeliraRuzivodi::*action;
        void (*slot)(QtView3D&);
        int editMode;
        int toolId;
        // The sewing modes sew on the cloth with a tool of their own; the others have none.
        bool hasTool;
    };
    const Case cases[] = {
        {&VeliraRuzivodi::actionEdit_Pattern_in_3D, [](QtView3D& view) { view.OnEditPatternIn3D(); }, 9, 7, false},
        {&VeliraRuzivodi::actionEdit_Seam_Lines_in_3D, [](QtView3D& view) { view.OnEditSeamLinesIn3D(); }, 11, 11,
         false},
        {&VeliraRuzivodi::actionFree_Sewing_in_3D, [](QtView3D& view) { view.OnFreeSewingIn3D(); }, 7, 10, true},
        {&VeliraRuzivodi::actionSegment_Sewing_in_3D, [](QtView3D& view) { view.OnSegmentSewingIn3D(); }, 5, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toolId);
        editor->SetEditMode(0);
        MatMesh::currentToolId = 0;
        // Off or disabled: nothing at all.
        for (const bool enabled : {true, false}) {
            std::unique_ptr<QAction> action(Toggle(!enabled, enabled));
            (*main).*c.action = action.get();
            const int before = view2D.redraws;
            c.slot(*scene);
            EXPECT_EQ(editor->editMode, 0);
            EXPECT_EQ(MatMesh::currentToolId, 0);
            EXPECT_EQ(view2D.redraws, before);
        }
        std::unique_ptr<QAction> action(Toggle(true));
        (*main).*c.action = action.get();
        const int redraws = view2D.redraws;
        c.slot(*scene);
        EXPECT_EQ(editor->editMode, c.editMode);
        EXPECT_EQ(MatMesh::currentToolId, c.toolId);
        EXPECT_EQ(scene->currentTool != nullptr, c.hasTool);
        EXPECT_GT(view2D.redraws, redraws);
        (*main).*c.action = nullptr;
    }
    tool = nullptr;
    editor->SetEditMode(savedEditMode);
}

// ---- Drawing only what changed ---------------------------------------------------------------------

// With the timer ticking and nothing changing, the window draws nothing, in simulation and in animation
// mode; a hover that changes the tool's feedback, a resize, a property typed into the property page,
// a click elsewhere, a camera drag and the simulation each draw, and afterwards the window rests
// again. A paint that came while drawing was off (an open message box) is drawn once drawing is on
// again.
TEST_F(View3DWindowTest, TicksThatChangeNothingDrawNothingWhileEachChangeDraws)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    // The program's deferred start-up steps are another test's; they would open the avatar editor.
    View3DBase::startUpPending = false;
    scene->CreateTimer();
    // The frames drawn once the tick rests, with nothing left to draw, simulate or carry out; a tick
    // waiting for a frame that is never drawn never rests, so a stalled window times out here.
    const auto framesAtRest = [&] {
        EXPECT_TRUE(RunEventsUntil([&] { return !scene->GetTimer()->isActive(); })) << "the tick never rests";
        return scene->framesDrawn;
    };
    // The window draws what it was asked for, then its tick rests and stays at rest, drawing
    // nothing, while the events left are handled.
    const auto rests = [&] {
        for (int round = 0; round < 20; ++round) {
            const std::uint64_t drawn = framesAtRest();
            for (int k = 0; k < 50; ++k)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!scene->GetTimer()->isActive() && scene->framesDrawn == drawn)
                return true;
        }
        return false;
    };
    const auto drawsAfter = [&](std::uint64_t before) {
        return RunEventsUntil([&] { return scene->framesDrawn > before; });
    };
    RecordingTool* counter = tool;
    // The frames drawn once the tool counted that many more ticks, for the ticks that run on.
    const auto framesAfterTicks = [&](int ticks) {
        const int target = counter->ticks + ticks;
        EXPECT_TRUE(RunEventsUntil([&] { return counter->ticks >= target; })) << "the ticks stalled";
        return scene->framesDrawn;
    };

    EXPECT_TRUE(rests()) << "simulation mode";
    SetPlayMode(PlayModeAnimation);
    EXPECT_TRUE(rests()) << "animation mode, with a time line that has nothing to play";
    SetPlayMode(PlayModeSimulation);

    // A move without a button that changes nothing draws nothing; one that changes the tool's
    // feedback draws.
    std::uint64_t before = scene->framesDrawn;
    SendMove(QPoint(50, 60), Qt::NoButton);
    ASSERT_EQ(tool->moves.size(), 1u);
    EXPECT_EQ(framesAtRest(), before);
    tool->moveChanges = true;
    SendMove(QPoint(70, 80), Qt::NoButton);
    EXPECT_TRUE(drawsAfter(before)) << "hover feedback";
    tool->moveChanges = false;
    EXPECT_TRUE(rests());

    before = scene->framesDrawn;
    main->resize(main->width() - 50, main->height());
    EXPECT_TRUE(drawsAfter(before)) << "resize";
    EXPECT_TRUE(rests());

    {
        // As while a message box is open: the paint asked for draws nothing, the tick runs on
        // for it, and the frame comes once drawing is on again, with no other request.
        auto drawingOn = qScopeGuard([] { ViewDrawingEnabled = true; });
        ViewDrawingEnabled = false;
        EXPECT_TRUE(rests());
        before = scene->framesDrawn;
        scene->Redraw(false);
        EXPECT_EQ(framesAfterTicks(50), before);
        ViewDrawingEnabled = true;
        EXPECT_TRUE(drawsAfter(before)) << "the refused frame";
        EXPECT_TRUE(rests());
    }

    // The rendering thickness typed into the piece's property page.
    Pattern* piece = cloth->patterns[0];
    Library::DeselectAll();
    piece->Select();
    main->ShowPropertyPageFor(piece);
    using Decimal = VLDoubleSpinboxT<Pattern, float>;
    Decimal* thickness = nullptr;
    for (QWidget* child : main->findChildren<QWidget*>())
        if (auto* control = dynamic_cast<Decimal*>(child);
            control != nullptr && control->label->text() == QStringLiteral("Thickness - Rendering (mm)"))
            thickness = control;
    ASSERT_NE(thickness, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return thickness->spinBox->isVisible(); }));
    EXPECT_TRUE(rests());
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    before = scene->framesDrawn;
    QTest::mouseClick(thickness->spinBox, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return thickness->spinBox->hasFocus(); }));
    QTest::keyClick(thickness->spinBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(thickness->spinBox, QStringLiteral("4"));
    QTest::keyClick(thickness->spinBox, Qt::Key_Return);
    EXPECT_FLOAT_EQ(piece->VisualThickness, 4.f);
    EXPECT_TRUE(drawsAfter(before)) << "property change";
    EXPECT_TRUE(rests());
    // A click anywhere may change the scene without asking for a frame (a menu command, a dialog's
    // button): the window draws once after it.
    before = scene->framesDrawn;
    QTest::mouseClick(thickness->label, Qt::LeftButton);
    EXPECT_TRUE(drawsAfter(before)) << "a click elsewhere";
    EXPECT_TRUE(rests());
    {
        // The drawn frame shows the garment in its fabric's blue.
        const QPoint at = widget->mapTo(main.get(), QPoint(0, 0));
        const QImage shot = main->screen()
                                ->grabWindow(main->winId(), at.x(), at.y(), widget->width(), widget->height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        SaveImage(shot, QStringLiteral("view3d_window_at_rest"));
        ASSERT_EQ(shot.size(), widget->size());
        EXPECT_GT(DistinctColours(shot, shot.rect()), 3);
        int blue = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c(shot.pixel(x, y));
                blue += c.blue() > c.red() + 80 && c.blue() > c.green() + 40 ? 1 : 0;
            }
        EXPECT_GT(blue, shot.width() * shot.height() / 50);
    }

    // A camera drag with the program's own tool: the right button rotates.
    AVPreset& preset = AVPreset::Program();
    const AVPreset savedPreset = preset;
    auto presetBack = qScopeGuard([&] { preset = savedPreset; });
    preset.rotationMouse = ViewInputState::RightButton;
    scene->currentTool.reset();
    scene->SetTool(0);
    ASSERT_NE(scene->currentTool, nullptr);
    Camera* camera = scene->GetCurrentCamera();
    const Matrix4 placement = camera->local;
    before = scene->framesDrawn;
    QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    for (int x = 210; x <= 290; x += 20)
        SendMove(QPoint(x, 160), Qt::RightButton);
    QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, QPoint(290, 160));
    EXPECT_FALSE(std::equal(std::begin(placement.m), std::end(placement.m), std::begin(camera->local.m)))
        << "the camera turned";
    EXPECT_TRUE(drawsAfter(before)) << "camera drag";
    tool = new RecordingTool();
    scene->currentTool.reset(tool);
    counter = tool;
    EXPECT_TRUE(rests());

    // The simulation draws every step; switched off, the window rests.
    before = scene->framesDrawn;
    main->ui.action_SimStop->setChecked(true);
    scene->OnPlaySimulationAndAnimation();
    ASSERT_TRUE(Library::GetClothController() != nullptr && Library::GetClothController()->IsActive());
    EXPECT_TRUE(RunEventsUntil([&] { return scene->framesDrawn >= before + 10; })) << "simulation";
    main->ui.action_SimStop->setChecked(false);
    scene->OnPlaySimulationAndAnimation();
    EXPECT_TRUE(rests());
}

// Escape while a piece is dragged in the 3D window ends the drag through the main window: the piece
// stays where it was when the key came, the rest of the drag moves nothing, and the release records
// no move.
TEST_F(View3DWindowTest, EscapeEndsTheDragOfAPiece)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    ASSERT_EQ(scene->mainFrame, static_cast<MainFrameBase*>(main.get()));
    UseProgramTool();
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    Pattern* piece = cloth->patterns[0];
    const vec3 start = piece->GetMeshCentre3D();
    const QPoint at = OnScreen(start);
    ASSERT_TRUE(widget->rect().contains(at));

    widget->setFocus();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(piece->IsSelected()) << "the press picks the piece";
    const int records = editor->GetUndoRecordCount();
    for (int dx = 10; dx <= 40; dx += 10)
        SendMove(at + QPoint(dx, 0), Qt::LeftButton);
    const vec3 dragged = piece->GetMeshCentre3D();
    ASSERT_GT(Length(dragged - start), 10.f) << "the drag moves the piece";

    QTest::keyClick(widget, Qt::Key_Escape);
    for (int dx = 50; dx <= 80; dx += 10)
        SendMove(at + QPoint(dx, 0), Qt::LeftButton);
    EXPECT_LT(Length(piece->GetMeshCentre3D() - dragged), 1e-3f) << "the rest of the drag moves nothing";
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at + QPoint(80, 0));
    EXPECT_EQ(editor->GetUndoRecordCount(), records) << "no move recorded at the release";
    EXPECT_EQ(scene->buttonsPressed, (std::array<bool, 4>{}));
    // The window shows the pieces where the drag left them.
    scene->frameDrawn = false;
    scene->Redraw(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene->frameDrawn; }));
    QCoreApplication::processEvents();
    const QPoint corner = widget->mapTo(main.get(), QPoint(0, 0));
    const QImage shot = main->screen()
                            ->grabWindow(main->winId(), corner.x(), corner.y(), widget->width(), widget->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    SaveImage(shot, QStringLiteral("view3d_escape_ends_the_drag"));
    EXPECT_GT(DistinctColours(shot, shot.rect()), 8);
}

// A press on a piece of the running simulation holds the cloth at the pressed vertex: the solver
// keeps it where it is while the rest falls, until the release lets it go.
TEST_F(View3DWindowTest, APressOnAPieceOfTheRunningSimulationHoldsItsVertexUntilTheRelease)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    UseProgramTool();
    main->ui.action_SimStop->setChecked(true);
    scene->CreateTimer();
    scene->SetTimerRunning(false);
    scene->OnPlaySimulationAndAnimation();
    cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloth->IsSolverReady(); }));
    Pattern* piece = cloth->patterns[0];
    const auto code = [&](qint32 vertex) {
        const qint32 solverVertex = cloth->patterns.LookupIndex({0, vertex});
        EXPECT_GE(solverVertex, 0);
        return solverVertex < 0 ? ConstraintCode::Free
                                : cloth->state.constraintCodes[static_cast<std::size_t>(solverVertex)];
    };
    const auto position = [&](qint32 vertex) {
        const auto v = static_cast<std::size_t>(vertex);
        return vec3(piece->positions3D[3 * v], piece->positions3D[3 * v + 1], piece->positions3D[3 * v + 2]);
    };
    const QPoint at = OnScreen(piece->GetMeshCentre3D());
    ASSERT_TRUE(widget->rect().contains(at));

    widget->setFocus();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(cloth->pickedPattern, 0) << "the press picks the piece";
    const qint32 vertex = cloth->pickedVertex;
    ASSERT_GE(vertex, 0);
    EXPECT_EQ(code(vertex), ConstraintCode::Fixed);
    const vec3 held = position(vertex);
    const vec3 corner = position(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Length(position(0) - corner) > 1.f; })) << "the rest of the piece falls";
    EXPECT_LT(Length(position(vertex) - held), 1e-3f);

    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(code(vertex), ConstraintCode::Free) << "the release lets the vertex go";
    EXPECT_EQ(piece->FixedVertexFlags[static_cast<std::size_t>(vertex)], 0);
    main->ui.action_SimStop->setChecked(false);
    scene->OnPlaySimulationAndAnimation();
}

// In sketch mode Escape in the 3D window steps the current sketch page back through the main
// window: from waiting for its paste to selecting, and in any other mode it lets go of the item it
// picked, keeping its mode.
TEST_F(View3DWindowTest, EscapeInSketchModeStepsTheSketchPageBack)
{
    main->OnChangeToSketchMode(false);
    ASSERT_EQ(PlayMode(), PlayModeSketch);
    auto* sketch = static_cast<SketchEditor*>(
        Library::AddSketchEditor(std::make_unique<SketchEditor>(scene->GetCurrentCamera(), EditMode::PastePlacement)));
    Library::SetCurrentSketchEditor(sketch);
    ASSERT_EQ(Library::GetCurrent2DEditor(), sketch);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_EQ(sketch->editMode, EditMode::SketchSelect);

    Shape2D line;
    sketch->editMode = EditMode::SketchLine;
    sketch->pickedItem = &line;
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_EQ(sketch->pickedItem, nullptr);
    EXPECT_EQ(sketch->editMode, EditMode::SketchLine);
    Library::ClearSketches();
    main->OnChangeToSimulationMode(false);
}

// Show Camera draws the icons of the scene's other cameras, and a click on an icon in the 3D window
// picks that camera: the window then looks through it. Unshown, a camera is neither drawn nor picked.
TEST_F(View3DWindowTest, AShownCameraIsPickedInTheWindowAndBecomesTheCurrentOne)
{
    Camera* current = scene->GetCurrentCamera();
    ASSERT_NE(current, nullptr);
    // Straight ahead of the window's camera, so that its small icon lies in the middle of the window.
    current->SetPosition(vec3(0.f, 920.f, 3000.f));
    current->SetOrientation(vec3(0.f, 1.f, 0.f), 0.f);
    Camera* other = scene->CreateCamera(vec3(), vec3(), false, true);
    ASSERT_NE(other, nullptr);
    other->SetPosition(vec3(0.f, 920.f, 500.f));
    EXPECT_FALSE(other->drawEnabled);
    scene->currentTool.reset();
    scene->SetTool(0);
    ASSERT_NE(scene->currentTool, nullptr);
    const auto clickOnIcon = [&] {
        const vec2 at = current->WorldToScreen(other->GetEye());
        const QPoint pixel(int(std::lround(at.x)), widget->height() - int(std::lround(at.y)));
        ASSERT_TRUE(widget->rect().contains(pixel));
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pixel);
        QTest::qWait(50);
    };
    ASSERT_NO_FATAL_FAILURE(clickOnIcon());
    EXPECT_EQ(scene->GetCurrentCamera(), current) << "an unshown camera is not picked";

    main->OnUpdateMenu();
    EXPECT_FALSE(main->ui.actionShow_Camera->isChecked()) << "the cameras draw no icon at first";
    main->ui.actionShow_Camera->trigger();
    ASSERT_TRUE(main->ui.actionShow_Camera->isChecked());
    EXPECT_TRUE(other->drawEnabled);
    EXPECT_TRUE(other->IsVisible());
    ASSERT_NO_FATAL_FAILURE(clickOnIcon());
    EXPECT_EQ(scene->GetCurrentCamera(), other);
    EXPECT_TRUE(other->isActive);
    EXPECT_FALSE(current->isActive);

    scene->SetActiveCamera(current);
    main->ui.actionShow_Camera->trigger();
    EXPECT_FALSE(other->drawEnabled);
    main->OnUpdateMenu();
    EXPECT_FALSE(main->ui.actionShow_Camera->isChecked());
}

TEST_F(View3DWindowTest, TheClothSwitchesBetweenThinAndThickDisplay)
{
    scene->SetThinClothDisplay();
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    cloth->displayMode = 4;
    scene->SetThinClothDisplay();
    EXPECT_EQ(cloth->displayMode, 1);
    scene->SetThickClothDisplay();
    EXPECT_EQ(cloth->displayMode, 0);
    scene->SetThinClothDisplay();
    EXPECT_EQ(cloth->displayMode, 1);
}

// Drags as the windowing system delivers them: enter, move and drop on the 3D window's widget,
// whose graphics view hands them to the scene. The answer is whether the drop was accepted.
bool DeliverDrop(QWidget* widget, QPoint at, const QMimeData& data)
{
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

QMimeData* FilesPayload(const QStringList& paths)
{
    auto* data = new QMimeData();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.push_back(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

QString BaseTexturePath(Fabric& fabric)
{
    const Material* face = fabric.GetMaterial(0);
    const Texture* base = face != nullptr ? face->FindTexture(Texture::kBaseTexture) : nullptr;
    return base != nullptr ? base->GetImagePath() : QString();
}

// Files dropped on the 3D window: only the first of several counts, fabric files (by their suffix
// in any case) and images dress the piece under the mouse, which the drop selects, an image beside
// the pieces changes nothing, files the program opens are opened, and other files are refused. In
// placement on fabric, fabrics and images are refused with a message while other files still open.
TEST_F(View3DWindowTest, DroppedFilesDressThePieceUnderTheMouseOrAreOpened)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    UseProgramTool();
    Pattern* piece = cloth->patterns[0];
    Pattern* other = cloth->patterns[1];
    // The pieces lie in the pattern window as a loaded garment's do.
    for (Pattern* each : {piece, other})
        Library::GetEditorRoot().AddChild(each);
    const auto unlist = qScopeGuard([&] {
        for (Pattern* each : {piece, other})
            Library::GetEditorRoot().RemoveChild(each);
    });
    const QPoint onPiece = OnScreen(piece->GetMeshCentre3D());
    const QPoint beside(4, 4);
    ASSERT_TRUE(widget->rect().contains(onPiece));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Fabric corduroy(QStringLiteral("Corduroy"), false);
    // Unlike every fabric of the list, so that the file's fabric joins the list.
    corduroy.SetStretchWeft(777.f);
    const QString fabricFile = folder.filePath(QStringLiteral("Corduroy.ZFAB"));
    ASSERT_TRUE(corduroy.SaveToFile(fabricFile));
    const QString image = folder.filePath(QStringLiteral("weave.png"));
    QImage weave(8, 8, QImage::Format_RGB32);
    weave.fill(QColor(200, 40, 40));
    ASSERT_TRUE(weave.save(image));
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("notes") > 0);
    notes.close();
    const QString cutFile = folder.filePath(QStringLiteral("marker.tco"));
    QFile cut(cutFile);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly) && cut.write("x") > 0);
    cut.close();
    VeliraTest::RecordingMessageBoxService boxes;
    const auto saidSomething = [&](const char* words) {
        return std::any_of(boxes.shown.begin(), boxes.shown.end(),
                           [&](const auto& box) { return box.request.text.contains(QLatin1String(words)); });
    };

    Library::DeselectAll();
    std::unique_ptr<QMimeData> files(FilesPayload({fabricFile, text}));
    EXPECT_TRUE(DeliverDrop(widget, onPiece, *files)) << "the first file, a fabric, counts";
    EXPECT_TRUE(piece->IsSelected());
    ASSERT_NE(piece->GetFabric(), nullptr);
    EXPECT_EQ(piece->GetFabric()->GetStretchWeft(), 777.f) << "the piece wears the file's fabric";
    EXPECT_NE(other->GetFabric(), piece->GetFabric());

    Fabric* dressed = piece->GetFabric();
    files.reset(FilesPayload({image}));
    EXPECT_TRUE(DeliverDrop(widget, onPiece, *files));
    EXPECT_EQ(BaseTexturePath(*dressed), image);
    Library::DeselectAll();
    EXPECT_TRUE(DeliverDrop(widget, beside, *files)) << "beside the pieces an image is taken and changes nothing";
    EXPECT_FALSE(piece->IsSelected() || other->IsSelected());
    EXPECT_NE(BaseTexturePath(fabric), image);

    files.reset(FilesPayload({text, fabricFile}));
    EXPECT_FALSE(DeliverDrop(widget, onPiece, *files)) << "a text file is refused";
    files.reset(FilesPayload({cutFile}));
    EXPECT_TRUE(DeliverDrop(widget, beside, *files));
    EXPECT_TRUE(saidSomething("has no reader for TCO files")) << "the open command had the file";

    SetPlayMode(PlayModePlacementOnFabric);
    boxes.shown.clear();
    Fabric* before = other->GetFabric();
    const QPoint onOther = OnScreen(other->GetMeshCentre3D());
    for (const QString& path : {fabricFile, image}) {
        files.reset(FilesPayload({path}));
        EXPECT_FALSE(DeliverDrop(widget, onOther, *files)) << path.toStdString();
        EXPECT_TRUE(saidSomething("Assigning textures is only avaiilable in Simulation mode."));
        boxes.shown.clear();
    }
    EXPECT_EQ(other->GetFabric(), before);
    files.reset(FilesPayload({cutFile}));
    EXPECT_TRUE(DeliverDrop(widget, beside, *files));
    EXPECT_TRUE(saidSomething("has no reader for TCO files"));

    // While the frame buffer is grabbed nothing is taken.
    SetPlayMode(PlayModeSimulation);
    DropsAllowed = false;
    const auto restore = qScopeGuard([] { DropsAllowed = true; });
    files.reset(FilesPayload({fabricFile}));
    EXPECT_FALSE(DeliverDrop(widget, onOther, *files));
    EXPECT_EQ(other->GetFabric(), before);
}

// Payloads of the program's lists: a button style onto a piece that is no button is refused, and
// text that does not come from the fabric list is taken without a change.
TEST_F(View3DWindowTest, StyleAndListPayloadsNeedTheirKindOfTarget)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    UseProgramTool();
    Pattern* piece = cloth->patterns[0];
    const QPoint onPiece = OnScreen(piece->GetMeshCentre3D());
    Fabric* before = piece->GetFabric();
    auto* denim = new Fabric(QStringLiteral("Denim"), false);
    Library::AddFabric(denim, false);
    const auto index =
        std::find(Library::Fabrics().begin(), Library::Fabrics().end(), denim) - Library::Fabrics().begin();

    struct Case
    {
        const char* format;
        QByteArray data;
        bool accepted;
    };
    const Case cases[] = {
        {"50", "0", false},
        {"51", "0", false},
        {"text/plain", QByteArray::number(static_cast<qlonglong>(index)), true},
        {"application/x-other", "1", true},
    };
    for (const Case& c : cases) {
        QMimeData data;
        data.setData(QLatin1String(c.format), c.data);
        EXPECT_EQ(DeliverDrop(widget, onPiece, data), c.accepted) << c.format;
        EXPECT_EQ(piece->GetFabric(), before) << c.format;
    }
}

// An action for an overlay icon whose picture tells its mode and state apart by colour: normal
// off blue, normal on green, active (hovered) yellow, disabled grey.
QAction* OverlayAction(QObject* owner, bool checked)
{
    QIcon icon;
    const auto add = [&](QColor colour, QIcon::Mode mode, QIcon::State state) {
        QPixmap picture(28, 28);
        picture.fill(colour);
        icon.addPixmap(picture, mode, state);
    };
    for (QIcon::State state : {QIcon::Off, QIcon::On}) {
        add(QColor(200, 200, 40), QIcon::Active, state);
        add(QColor(200, 40, 200), QIcon::Selected, state);
        add(QColor(128, 128, 128), QIcon::Disabled, state);
    }
    add(QColor(40, 40, 220), QIcon::Normal, QIcon::Off);
    add(QColor(40, 200, 40), QIcon::Normal, QIcon::On);
    auto* action = new QAction(icon, QStringLiteral("toggle"), owner);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

class OverlayPanelTest : public View3DWindowTest
{
protected:
    QImage Shot(const QString& name)
    {
        scene->frameDrawn = false;
        scene->Redraw(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return scene->frameDrawn; }));
        QCoreApplication::processEvents();
        const QPoint corner = widget->mapTo(main.get(), QPoint(0, 0));
        QImage shot = main->screen()
                          ->grabWindow(main->winId(), corner.x(), corner.y(), widget->width(), widget->height())
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
        SaveImage(shot, name);
        return shot;
    }
    // The pointer goes there as a person moves it: mouse moves without a button.
    void Hover(QPoint at)
    {
        widget->setMouseTracking(true);
        QTest::mouseMove(widget, at);
        SendMove(at, Qt::NoButton);
        QCoreApplication::processEvents();
    }
    // The panels' animations run on the program's clock; they end within 700 ms.
    void LetAnimationsEnd() { QTest::qWait(750); }
};

// A toggle panel over the 3D window shows only its head until the pointer enters; then the other
// icons fly out one icon width plus the theme's spacing apart, a click on one triggers its action,
// a release beside an icon triggers nothing, and leaving folds the panel at once.
TEST_F(OverlayPanelTest, ACheckPanelUnfoldsOnHoverAndItsIconsTriggerTheirActions)
{
    QObject owner;
    const QList<QAction*> actions = {OverlayAction(&owner, true), nullptr, OverlayAction(&owner, false),
                                     OverlayAction(&owner, false)};
    CheckIconPanel* panel = scene->CreateCheckIconPanel(actions, 40, 50, BasePanel::UnconditionalPanel);
    ASSERT_NE(panel, nullptr);
    const QList<BaseIcon*> icons = panel->GetIcons();
    ASSERT_EQ(icons.size(), 3) << "the null entry is left out";
    EXPECT_TRUE(icons[0]->head);
    EXPECT_FALSE(icons[1]->isVisible() || icons[2]->isVisible());
    EXPECT_EQ(panel->boundingRect(), QRectF(0, 0, 28, 28));

    const QImage folded = Shot(QStringLiteral("overlay_check_folded"));
    EXPECT_EQ(folded.pixelColor(54, 64), QColor(40, 200, 40)) << "the head shows its checked action";
    EXPECT_NE(folded.pixelColor(54 + 29, 64), QColor(40, 40, 220)) << "folded icons are hidden";

    Hover(QPoint(54, 64));
    LetAnimationsEnd();
    EXPECT_TRUE(panel->IsExpanded());
    EXPECT_EQ(icons[1]->pos(), QPointF(29, 0));
    EXPECT_EQ(icons[2]->pos(), QPointF(58, 0));
    Hover(QPoint(40 + 58 + 14, 64));
    const QImage open = Shot(QStringLiteral("overlay_check_unfolded"));
    EXPECT_EQ(open.pixelColor(40 + 29 + 14, 64), QColor(40, 40, 220)) << "an unchecked icon";
    EXPECT_EQ(open.pixelColor(40 + 58 + 14, 64), QColor(200, 200, 40)) << "the hovered icon";

    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 58 + 14, 64));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 58 + 14, 64));
    EXPECT_TRUE(actions[3]->isChecked()) << "the click triggered the third action";
    EXPECT_FALSE(actions[2]->isChecked());
    EXPECT_TRUE(tool->presses.empty()) << "the panel took the click, not the 3D tool";

    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 29 + 14, 64));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 29 + 14, 64 + 60));
    EXPECT_FALSE(actions[2]->isChecked()) << "a release beside the icon triggers nothing";

    Hover(QPoint(400, 300));
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_FALSE(icons[1]->isVisible() || icons[2]->isVisible()) << "folding hides the icons at once";
}

// The garment panel reacts only while there is cloth and no cloth-vertex tool is current, the
// avatar panel only with an avatar; until then hovering unfolds nothing and the head is grey.
TEST_F(OverlayPanelTest, PanelsOfTheGarmentAndTheAvatarWaitForWhatTheyShow)
{
    QObject owner;
    CheckIconPanel* garment = scene->CreateCheckIconPanel({OverlayAction(&owner, false), OverlayAction(&owner, false)},
                                                          40, 50, BasePanel::GarmentPanel);
    CheckIconPanel* avatar = scene->CreateCheckIconPanel({OverlayAction(&owner, false), OverlayAction(&owner, false)},
                                                         40, 120, BasePanel::AvatarPanel);
    const QImage grey = Shot(QStringLiteral("overlay_garment_unavailable"));
    EXPECT_EQ(grey.pixelColor(54, 64), QColor(128, 128, 128));
    Hover(QPoint(54, 64));
    EXPECT_FALSE(garment->IsExpanded());
    EXPECT_FALSE(garment->GetIcons()[0]->interactive);
    Hover(QPoint(54, 134));
    EXPECT_EQ(avatar->IsKindAvailable(BasePanel::AvatarPanel), Avatar::Instance().GetCurrentAvatarRoot() != nullptr);
    EXPECT_EQ(avatar->IsExpanded(), Avatar::Instance().GetCurrentAvatarRoot() != nullptr);
    Hover(QPoint(400, 300));

    ASSERT_NE(MakeGarment(), nullptr);
    struct Case
    {
        int toolId;
        bool unfolds;
    };
    for (const Case& c : {Case{13, false}, Case{16, false}, Case{5, true}, Case{17, true}}) {
        MatMesh::currentToolId = c.toolId;
        Hover(QPoint(54, 64));
        EXPECT_EQ(garment->IsExpanded(), c.unfolds) << c.toolId;
        Hover(QPoint(400, 300));
    }
    MatMesh::currentToolId = 5;
    const QImage blue = Shot(QStringLiteral("overlay_garment_available"));
    EXPECT_EQ(blue.pixelColor(54, 64), QColor(40, 40, 220));
}

// A group panel shows the checked choice of its menu as head over its frame; clicking another
// choice checks it, the choice slides into the head's place and the old head takes its slot, and a
// press while the head still slides is ignored. A choice made from the menu while the panel is
// folded leaves only the new head shown.
TEST_F(OverlayPanelTest, AGroupPanelBringsTheChosenIconToTheFront)
{
    QMenu menu;
    auto* group = new QActionGroup(&menu);
    QList<QAction*> choices;
    for (int i = 0; i < 3; ++i) {
        QAction* action = OverlayAction(&menu, i == 1);
        group->addAction(action);
        menu.addAction(action);
        choices.push_back(action);
    }
    GroupIconPanel* panel = scene->CreateGroupIconPanel(scene, &menu, 40, 50, 0, BasePanel::UnconditionalPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(scene->CreateGroupIconPanel(scene, nullptr, 0, 0, 0, 2), nullptr);
    const auto order = [&] {
        QList<QAction*> actions;
        for (BaseIcon* icon : panel->GetIcons())
            actions.push_back(icon->GetAction());
        return actions;
    };
    EXPECT_EQ(order(), (QList<QAction*>{choices[1], choices[0], choices[2]}));
    ASSERT_EQ(panel->pieces.size(), 9);
    EXPECT_EQ(panel->GetPieceExtent(0, false), 4) << "the frame pictures are there";

    Hover(QPoint(54, 64));
    LetAnimationsEnd();
    EXPECT_TRUE(panel->frameExpanded);
    EXPECT_EQ(panel->GetIcons()[2]->pos(), QPointF(56, 0));
    const QImage open = Shot(QStringLiteral("overlay_group_unfolded"));
    EXPECT_EQ(open.pixelColor(40 + 28 + 14, 64), QColor(40, 40, 220));

    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 56 + 14, 64));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 56 + 14, 64));
    EXPECT_TRUE(choices[2]->isChecked());
    EXPECT_EQ(order(), (QList<QAction*>{choices[2], choices[0], choices[1]}));
    // The new head is still sliding: a press now is ignored.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 28 + 14, 64));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 28 + 14, 64));
    EXPECT_FALSE(choices[0]->isChecked());
    LetAnimationsEnd();
    EXPECT_EQ(panel->GetIcons()[0]->pos(), QPointF(0, 0));
    EXPECT_EQ(panel->GetIcons()[2]->pos(), QPointF(56, 0));

    Hover(QPoint(400, 300));
    EXPECT_FALSE(panel->IsExpanded());
    choices[0]->setChecked(true);
    EXPECT_EQ(panel->GetIcons()[0]->GetAction(), choices[0]);
    for (BaseIcon* icon : panel->GetIcons())
        EXPECT_EQ(icon->isVisible(), icon->GetAction() == choices[0]);
}

vec3 VertexOf(const Pattern& pattern, std::size_t vertex)
{
    return {pattern.positions3D[3 * vertex], pattern.positions3D[3 * vertex + 1], pattern.positions3D[3 * vertex + 2]};
}

// Reverse turns the picked and selected piece half a turn about the vertical (X) or horizontal (Y)
// axis through its centre, in one step that undo takes back; roll-up mirrors the selected cloth
// vertices about their centre; without a pick on a piece nothing happens.
TEST_F(View3DWindowTest, ReverseAndRollUpTurnThePickedPieceOrItsSelectedVertices)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    UseProgramTool();
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(scene->currentTool.get());
    ASSERT_NE(picking, nullptr);
    PatternEditor* editor = GetWiredPatternEditor();
    Pattern* piece = cloth->patterns[0];
    Library::DeselectAll();
    piece->Select();
    const int records = editor->GetUndoRecordCount();
    scene->OnReverseX();
    EXPECT_EQ(editor->GetUndoRecordCount(), records) << "nothing is picked";

    picking->SetPickedId(piece->id);
    const vec3 centre = piece->GetPosition();
    const vec3 corner = VertexOf(*piece, 0);
    struct Case
    {
        void (QtView3D::*slot)();
        vec3 expected;
    };
    const Case cases[] = {
        {&QtView3D::OnReverseX, vec3(2 * centre.x - corner.x, corner.y, 2 * centre.z - corner.z)},
        {&QtView3D::OnReverseY, vec3(corner.x, 2 * centre.y - corner.y, 2 * centre.z - corner.z)},
    };
    for (const Case& c : cases) {
        (scene->*c.slot)();
        EXPECT_LT(Length(VertexOf(*piece, 0) - c.expected), 1e-2f);
        EXPECT_EQ(editor->GetUndoRecordCount(), records + 1);
        editor->Undo();
        EXPECT_LT(Length(VertexOf(*piece, 0) - corner), 1e-2f) << "undo turns it back";
    }

    // Two selected vertices under the box selection tool.
    MatMesh::currentToolId = 13;
    cloth->ClearPickedVertices();
    cloth->AddVerticesToSelection({{0, 0}, {0, 1}});
    const vec3 a = VertexOf(*piece, 0);
    const vec3 b = VertexOf(*piece, 1);
    const vec3 middle = (a + b) * 0.5f;
    const vec3 untouched = VertexOf(*piece, 2);
    scene->OnRollUpX();
    EXPECT_LT(Length(VertexOf(*piece, 0) - vec3(2 * middle.x - a.x, a.y, a.z)), 1e-2f);
    EXPECT_LT(Length(VertexOf(*piece, 1) - vec3(2 * middle.x - b.x, b.y, b.z)), 1e-2f);
    EXPECT_LT(Length(VertexOf(*piece, 2) - untouched), 1e-4f);
    editor->Undo();
    EXPECT_LT(Length(VertexOf(*piece, 0) - a), 1e-2f);
    scene->OnRollUpY();
    EXPECT_LT(Length(VertexOf(*piece, 1) - vec3(b.x, 2 * middle.y - b.y, b.z)), 1e-2f);

    // Without selected vertices roll-up changes and records nothing.
    cloth->ClearPickedVertices();
    const int before = editor->GetUndoRecordCount();
    const vec3 now = VertexOf(*piece, 0);
    scene->OnRollUpX();
    EXPECT_EQ(editor->GetUndoRecordCount(), before);
    EXPECT_LT(Length(VertexOf(*piece, 0) - now), 1e-6f);
    MatMesh::currentToolId = 5;
}

// Flip normal gives every selected piece its other face in one step, which undo takes back; with
// nothing selected it records nothing.
TEST_F(View3DWindowTest, FlipNormalSwapsTheFacesOfTheSelectedPieces)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    PatternEditor* editor = GetWiredPatternEditor();
    Library::DeselectAll();
    const int records = editor->GetUndoRecordCount();
    scene->OnFlipNormal();
    EXPECT_EQ(editor->GetUndoRecordCount(), records);

    Pattern* piece = cloth->patterns[0];
    Pattern* other = cloth->patterns[1];
    const std::vector<quint32> triangles = piece->GetTriangleIndices();
    const std::vector<quint32> others = other->GetTriangleIndices();
    piece->Select();
    scene->OnFlipNormal();
    EXPECT_EQ(editor->GetUndoRecordCount(), records + 1);
    EXPECT_NE(piece->GetTriangleIndices(), triangles) << "the winding turned";
    EXPECT_EQ(other->GetTriangleIndices(), others);
    editor->Undo();
    EXPECT_EQ(piece->GetTriangleIndices(), triangles);
}

// The wrap direction of each selected piece flips by its own value in one undoable step; the
// arrangement kind of the selected pieces follows the last selected one; placing the pieces again
// stops the simulation, leaves frozen pieces where they are and clears the drape of the others.
TEST_F(View3DWindowTest, ArrangementCommandsChangeTheSelectedPiecesWithUndo)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    UseProgramTool();
    PatternEditor* editor = GetWiredPatternEditor();
    Pattern* first = cloth->patterns[0];
    Pattern* second = cloth->patterns[1];
    Library::DeselectAll();
    int records = editor->GetUndoRecordCount();
    scene->OnFlipWrapDirection();
    EXPECT_EQ(editor->GetUndoRecordCount(), records) << "nothing selected, nothing recorded";

    first->SetWrapDirection(0);
    second->SetWrapDirection(2);
    first->Select();
    second->Select();
    scene->OnFlipWrapDirection();
    EXPECT_EQ(first->GetWrapDirection(), 2);
    EXPECT_EQ(second->GetWrapDirection(), 1);
    EXPECT_EQ(editor->GetUndoRecordCount(), records + 1);
    editor->Undo();
    EXPECT_EQ(first->GetWrapDirection(), 0);
    EXPECT_EQ(second->GetWrapDirection(), 2);

    // Arrange plane needs a picked piece; the last selected one decides.
    first->SetArrangementType(Arrangement::Curved);
    second->SetArrangementType(Arrangement::Flat);
    records = editor->GetUndoRecordCount();
    scene->OnArrangePlane();
    EXPECT_EQ(editor->GetUndoRecordCount(), records) << "no pick";
    dynamic_cast<AvatarWindowPickingBase*>(scene->currentTool.get())->SetPickedId(first->id);
    scene->OnArrangePlane();
    EXPECT_EQ(first->GetArrangementType(), Arrangement::Curved);
    EXPECT_EQ(second->GetArrangementType(), Arrangement::Curved);
    editor->Undo();
    EXPECT_EQ(first->GetArrangementType(), Arrangement::Curved);
    EXPECT_EQ(second->GetArrangementType(), Arrangement::Flat);

    // Placing again: the frozen selected piece stays, the other loses its drape; the simulation stops.
    second->SetFrozen(true);
    first->Draped = true;
    second->Draped = true;
    const vec3 frozenAt = VertexOf(*second, 0);
    cloth->SetSimulating(true);
    scene->OnRearrangeSelectedPatterns();
    EXPECT_FALSE(cloth->IsActive());
    EXPECT_FALSE(first->Draped);
    EXPECT_TRUE(second->Draped);
    EXPECT_LT(Length(VertexOf(*second, 0) - frozenAt), 1e-4f);
    second->SetFrozen(false);
}

// Hide hides the selected pieces when one of them is shown and shows them otherwise, show-all shows
// every piece, both as a step also when nothing changed; freeze and unfreeze of the selected pieces
// follow the pick, the menu offers the other one of the pair, and undo puts the states back;
// strengthen takes the other state of the picked piece; the menu's questions read the pick.
TEST_F(View3DWindowTest, PieceStateCommandsFollowThePickAndUndo)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    UseProgramTool();
    auto* picking = dynamic_cast<AvatarWindowPickingBase*>(scene->currentTool.get());
    ASSERT_NE(picking, nullptr);
    PatternEditor* editor = GetWiredPatternEditor();
    Pattern* first = cloth->patterns[0];
    Pattern* second = cloth->patterns[1];
    Library::DeselectAll();
    first->Select();
    second->Select();
    second->ShownIn3D = false;
    int records = editor->GetUndoRecordCount();
    scene->OnHide3DPattern();
    EXPECT_FALSE(first->ShownIn3D || second->ShownIn3D);
    scene->OnHide3DPattern();
    EXPECT_TRUE(first->ShownIn3D && second->ShownIn3D);
    EXPECT_EQ(editor->GetUndoRecordCount(), records + 2);
    scene->OnShowAll3DPattern();
    EXPECT_EQ(editor->GetUndoRecordCount(), records + 3) << "a step also when every piece shows already";
    editor->Undo();
    EXPECT_TRUE(first->ShownIn3D && second->ShownIn3D) << "its undo leaves every piece shown";
    editor->Undo();
    EXPECT_FALSE(first->ShownIn3D || second->ShownIn3D) << "the next undo takes back the second hide";
    editor->Redo();
    editor->Redo();
    EXPECT_TRUE(first->ShownIn3D && second->ShownIn3D);

    // Without a pick the state commands do nothing.
    records = editor->GetUndoRecordCount();
    scene->OnSetFreezePattern();
    scene->OnPatternStrengthen();
    EXPECT_EQ(editor->GetUndoRecordCount(), records);

    picking->SetPickedId(first->id);
    scene->OnSetFreezePattern();
    EXPECT_TRUE(first->IsFrozen() && second->IsFrozen());
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(main->ui.actionFreeze_Only_Pattern->isVisible());
    EXPECT_TRUE(main->ui.actionUnFreeze_Only_Pattern->isVisible());
    scene->OnSetUnFreezePattern();
    EXPECT_TRUE(first->IsActive() && !first->IsFrozen());
    EXPECT_TRUE(main->ui.actionFreeze_Only_Pattern->isVisible());
    editor->Undo();
    EXPECT_TRUE(first->IsFrozen()) << "undo of the unfreeze";
    editor->Undo();
    EXPECT_TRUE(first->IsActive() && !first->IsFrozen()) << "undo of the freeze";

    second->SetStrengthened(true);
    scene->OnPatternStrengthen();
    EXPECT_TRUE(first->Strengthened && second->Strengthened);
    scene->OnPatternStrengthen();
    EXPECT_FALSE(first->Strengthened || second->Strengthened);
    editor->Undo();
    EXPECT_TRUE(first->Strengthened && second->Strengthened);

    // Triangulating pieces that have no quads changes nothing and records nothing.
    records = editor->GetUndoRecordCount();
    scene->OnTriangulateSelected();
    EXPECT_EQ(editor->GetUndoRecordCount(), records);
}

// The gizmo's coordinate system goes to the scene and the gizmo tool and is kept under its name;
// fitting flies the camera to frame every piece along its viewing axis; zooming to nothing picked
// or selected looks at the origin.
TEST_F(View3DWindowTest, GizmoFitAndZoomCommandsSetTheViewUp)
{
    struct Case
    {
        void (QtView3D::*slot)();
        int code;
        const char* stored;
    };
    const Case cases[] = {{&QtView3D::OnSetWorldGizmoMode, 0, "World"},
                          {&QtView3D::OnSetLocalGizmoMode, 2, "Local"},
                          {&QtView3D::OnSetScaleGizmoMode, 3, "Scale"},
                          {&QtView3D::OnSetScreenGizmoMode, 1, "Screen"}};
    for (const Case& c : cases) {
        (scene->*c.slot)();
        EXPECT_EQ(scene->gizmoSpace, c.code);
        QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
        EXPECT_EQ(store.value(QStringLiteral("Gizmo Option/GizmoType")).toString(), QLatin1String(c.stored));
    }

    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    Camera* camera = scene->GetCurrentCamera();
    const vec3 centre = (cloth->patterns[0]->GetPosition() + cloth->patterns[1]->GetPosition()) * 0.5f;
    const vec3 eye = camera->GetEye();
    scene->OnPatternFit3DScreen();
    EXPECT_LT(Length(camera->viewCentre - centre), 1e-3f);
    EXPECT_TRUE(camera->flyStartPending);
    const vec3 from = camera->flyTo.GetTranslation() - centre;
    const vec3 before = eye - centre;
    EXPECT_GT(Dot(from, before) / (Length(from) * Length(before)), 0.999f) << "along the present viewing axis";

    Library::DeselectAll();
    camera->viewCentre = vec3(5.f, 5.f, 5.f);
    scene->OnZoomToSelected();
    EXPECT_LT(Length(camera->viewCentre), 1e-6f);
}

// The tool switches make their tool current, those of the cloth vertices, pipings and buttons
// only with the garment's cloth; the display modes go to the current tool; the camera presets look
// from 3 m; pins are made at the selected cloth vertices; a property command leaves its element the
// only selected one.
TEST_F(View3DWindowTest, ShortCommandsSwitchToolsDisplaysCamerasAndPins)
{
    struct DisplayCase
    {
        void (QtView3D::*slot)();
        int mode;
    };
    const DisplayCase displays[] = {{&QtView3D::OnClothThick, 0},     {&QtView3D::OnClothTexture, 1},
                                    {&QtView3D::OnClothWireframe, 4}, {&QtView3D::OnClothPressure, 6},
                                    {&QtView3D::OnStrainMap, 7},      {&QtView3D::OnFitMap, 8}};
    for (const DisplayCase& c : displays) {
        (scene->*c.slot)();
        ASSERT_FALSE(tool->displayModes.empty());
        EXPECT_EQ(tool->displayModes.back(), c.mode);
    }

    Camera* camera = scene->GetCurrentCamera();
    camera->viewCentre = vec3(0.f, 0.f, 0.f);
    scene->OnCamFront();
    const vec3 front = camera->GetEye();
    scene->OnCamBack();
    const vec3 back = camera->GetEye();
    EXPECT_LT(Dot(front, back), 0.f) << "front and back look from opposite sides";

    const int idBefore = MatMesh::currentToolId;
    scene->OnLassoSelection();
    EXPECT_EQ(MatMesh::currentToolId, idBefore) << "no cloth, no cloth-vertex tool";
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    tool = nullptr;
    struct ToolCase
    {
        void (QtView3D::*slot)();
        int id;
    };
    const ToolCase tools[] = {{&QtView3D::OnLassoSelection, 14}, {&QtView3D::OnBoxPinning, 15},
                              {&QtView3D::OnPress, 17},          {&QtView3D::OnFold3DPattern, 36},
                              {&QtView3D::OnBoxSelection, 13},   {&QtView3D::OnMovePattern, 0}};
    for (const ToolCase& c : tools) {
        (scene->*c.slot)();
        EXPECT_EQ(MatMesh::currentToolId, c.id);
    }

    scene->OnBoxSelection();
    cloth->ClearPickedVertices();
    cloth->AddVerticesToSelection({{0, 0}, {1, 2}});
    scene->OnCreatePin();
    EXPECT_TRUE(cloth->patterns[0]->IsVertexPinned(0));
    EXPECT_TRUE(cloth->patterns[1]->IsVertexPinned(2));
    EXPECT_FALSE(cloth->patterns[0]->IsVertexPinned(2));
    ClothController::VertexSet left;
    cloth->GetSelectedVertices(left);
    EXPECT_TRUE(left.empty()) << "the picked vertices are let go";
    Library::DeselectAll();
    scene->OnRemoveAllPins();
    EXPECT_FALSE(cloth->patterns[0]->IsVertexPinned(0) || cloth->patterns[1]->IsVertexPinned(2));
    scene->OnMovePattern();

    cloth->patterns[0]->Select();
    scene->OnSimulationProperty();
    EXPECT_TRUE(Library::GetSimulationSettings().IsSelected());
    EXPECT_FALSE(cloth->patterns[0]->IsSelected());
    Library::DeselectAll();
}

// The main window with actions of its own for the switches whose tool bars are not built yet.
class SwitchHost : public ViewHost
{
public:
    explicit SwitchHost(VeliraRuzivodi& window) : window(window) {}
    QWidget* HostWindow() override { return window.HostWindow(); }
    QWidget* View3DWindow() override { return window.View3DWindow(); }
    QAction* HostCommand(Command command) override { return window.HostCommand(command); }
    QAction* HostAction(const char* name) override
    {
        auto found = actions.find(name);
        return found != actions.end() ? found->second.get() : window.HostAction(name);
    }
    bool OpenDroppedFile(const QString& path) override { return window.OpenDroppedFile(path); }
    void RefreshAfterDrop() override { window.RefreshAfterDrop(); }
    void ChangePlayMode(int mode, bool undo) override { window.ChangePlayMode(mode, undo); }
    void AddSketchPage() override { window.AddSketchPage(); }
    void CompleteSketchPage() override { window.CompleteSketchPage(); }
    bool SaveAvatarFile(QWidget* parent, const QString& path, AvatarRoot* avatar, bool exportObj,
                        bool askProperties) override
    {
        return window.SaveAvatarFile(parent, path, avatar, exportObj, askProperties);
    }
    QAction* Toggle(const std::string& name, bool on)
    {
        auto& action = actions[name];
        if (!action) {
            action = std::make_unique<QAction>();
            action->setCheckable(true);
        }
        action->setChecked(on);
        return action.get();
    }

private:
    VeliraRuzivodi& window;
    std::map<std::string, std::unique_ptr<QAction>> actions;
};

// Each overlay switch of the garment copies its action's state into the cloth's display flags.
TEST_F(View3DWindowTest, DisplaySwitchesCopyTheirActionsIntoTheCloth)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    SwitchHost host(*main);
    scene->mainWindow = &host;
    const auto restore = qScopeGuard([&] { scene->mainWindow = main.get(); });
    struct Case
    {
        void (QtView3D::*slot)();
        const char* action;
        std::size_t flag;
    };
    const Case cases[] = {
        {&QtView3D::OnClothSeamline, "action_ShowClothSeamLine", ClothControllerDisplayState::SeamLinesShown},
        {&QtView3D::OnShowContactPoint, "action_ShowContactPoint", ClothControllerDisplayState::ContactPointsShown},
        {&QtView3D::OnShowInternalPolygon, "actionShow_Bond_Skive", ClothControllerDisplayState::InternalPolygonsShown},
        {&QtView3D::OnClothFixedpoint, "action_ShowClothFixedPoint", ClothControllerDisplayState::PinsShown},
        {&QtView3D::OnShowPatternName, "action_3D_Show_Pattern_Name", ClothControllerDisplayState::PatternNamesShown},
    };
    for (const Case& c : cases) {
        for (bool on : {true, false}) {
            host.Toggle(c.action, on);
            (scene->*c.slot)();
            EXPECT_EQ(cloth->displayFlags[c.flag], on ? 1 : 0) << c.action;
        }
    }
    host.Toggle("action_ShowShadow", true);
    scene->OnShowShadow();
    EXPECT_TRUE(RenderOptions::Get().shadows);
    host.Toggle("action_ShowShadow", false);
    scene->OnShowShadow();
    EXPECT_FALSE(RenderOptions::Get().shadows);
    const int mode = Avatar::Instance().displayMode;
    host.Toggle("action_AvatarWireFrame", false);
    scene->OnAvatarWireframe();
    EXPECT_EQ(Avatar::Instance().displayMode, mode) << "the style's action is off";
    host.Toggle("action_AvatarWireFrame", true);
    scene->OnAvatarWireframe();
    EXPECT_EQ(Avatar::Instance().displayMode, 4);
    Avatar::Instance().SetDisplayMode(mode);
}

// Showing every piping records a step also when there is none to show; removing the selected pins takes
// out the pin at each selected pin's vertex and, with none selected, records nothing.
TEST_F(View3DWindowTest, PipingAndPinRemovalCommandsRecordTheirSteps)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_TRUE(editor->pipings.empty());
    int records = editor->GetUndoRecordCount();
    scene->OnShowAll3DPipings();
    EXPECT_EQ(editor->GetUndoRecordCount(), records + 1);

    MatMesh::currentToolId = 13;
    cloth->ClearPickedVertices();
    cloth->AddVerticesToSelection({{0, 1}, {1, 3}});
    scene->OnCreatePin();
    ASSERT_TRUE(cloth->patterns[0]->IsVertexPinned(1) && cloth->patterns[1]->IsVertexPinned(3));
    Library::DeselectAll();
    records = editor->GetUndoRecordCount();
    scene->OnRemovePin();
    EXPECT_EQ(editor->GetUndoRecordCount(), records) << "no pin selected";
    std::vector<Element*> pins;
    cloth->GetSelectedPins(pins);
    ASSERT_TRUE(pins.empty());
    // Select the pin of the first piece only.
    ForEachPatternPin(*cloth->patterns[0], [](Pin& pin) { pin.Select(); });
    scene->OnRemovePin();
    EXPECT_FALSE(cloth->patterns[0]->IsVertexPinned(1));
    EXPECT_TRUE(cloth->patterns[1]->IsVertexPinned(3));
    MatMesh::currentToolId = 5;
}

// Inserting a graphic asks for an image with the timer stopped: a cancelled dialog only starts
// the timer again; a chosen image is kept with its folder and starts its placement on a piece.
TEST_F(View3DWindowTest, InsertingAGraphicAsksForAnImageAndStartsItsPlacement)
{
    PatternEditor* editor = GetWiredPatternEditor();
    ASSERT_NE(editor, nullptr);
    garmentFrame.view = scene;
    const ScopedService<MainFrameBase> frameSlot(&garmentFrame);
    scene->CreateTimer();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString image = folder.filePath(QStringLiteral("motif.png"));
    QImage motif(4, 4, QImage::Format_RGB32);
    motif.fill(Qt::red);
    ASSERT_TRUE(motif.save(image));
    const int mode = editor->editMode;

    bool timerStoppedWhileAsking = false;
    const auto answer = [&](const QString& path) {
        QTimer::singleShot(50, [&, path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            timerStoppedWhileAsking = !scene->IsTimerActive();
            if (dialog == nullptr)
                return;
            // As a person answers: Escape, or the file's name typed and Return.
            if (path.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            }
        });
    };
    answer(QString());
    scene->OnInsertPrintTexture3D();
    EXPECT_TRUE(timerStoppedWhileAsking);
    EXPECT_TRUE(scene->IsTimerActive());
    EXPECT_EQ(editor->editMode, mode) << "cancelled: nothing starts";

    answer(image);
    scene->OnInsertPrintTexture3D();
    EXPECT_EQ(editor->m_PrintTexturePath, image);
    EXPECT_EQ(editor->editMode, EditMode::InsertPrintTexture);
    EXPECT_EQ(MatMesh::currentToolId, 12);
    EXPECT_EQ(ReadPathSetting(QStringLiteral("LastImageFilePath")), folder.path() + QLatin1Char('/'));
    EXPECT_TRUE(scene->IsTimerActive());
    editor->SetEditMode(mode);
}

// The slots keep their fixed order: each one's meta-object index is its position in this list,
// the tick last.
TEST(View3DSlots, EverySlotHasItsFixedMetaObjectIndex)
{
    const char* const names[] = {
        "OnPlaySimulationAndAnimation",
        "OnClickedPlayButton",
        "OnRecordAnimation",
        "OnPlayAnimation",
        "OnMovePattern",
        "OnPress",
        "OnGlue",
        "OnEditBasting",
        "OnTack",
        "OnTackOnAvatar",
        "OnEditPatternIn3D",
        "OnMultipleSelection",
        "OnMultiplePinning",
        "OnBoxSelection",
        "OnLassoSelection",
        "OnBoxPinning",
        "OnLassoPinning",
        "OnAddLinePin",
        "OnDrawCutLine",
        "OnEditCutLine",
        "OnEditSeamLinesIn3D",
        "OnFreeSewingIn3D",
        "OnSegmentSewingIn3D",
        "OnEditPiping",
        "OnCreatePiping",
        "OnEditButton",
        "OnCreateButton",
        "OnCreateButtonHole",
        "OnButtonLock",
        "OnEditTexture3D",
        "OnSimulationProperty",
        "OnAvatarProperty",
        "OnFastSimulation",
        "OnNormalSimulation",
        "OnCompleteSimulation",
        "OnBestSimulation",
        "OnToggleMotionPlay",
        "OnMotionRepeat",
        "OnCamFront",
        "OnCamBack",
        "OnCamLeft",
        "OnCamRight",
        "OnCamTop",
        "OnCamBottom",
        "OnCamFrontRight",
        "OnZoomToSelected",
        "OnZoomToAllPattern",
        "OnShowButton",
        "OnShowShadow",
        "OnClothThick",
        "OnClothTexture",
        "OnClothFill",
        "OnClothTransparent",
        "OnClothWireframe",
        "OnClothPressure",
        "OnStrainMap",
        "OnFitMap",
        "OnClothSeamline",
        "OnClothHide",
        "OnMeasureHide",
        "OnAvatarTapeHide",
        "OnBasePolylineHide",
        "OnHideAllPiping",
        "OnShowOrHideSelectedPiping",
        "OnShowAll3DPipings",
        "OnRefreshSelectedPiping",
        "OnMeasureEdit",
        "OnCreateBasicTapeMeasure",
        "OnCreateSurfaceTapeMeasure",
        "OnCreateBasicCircumMeasure",
        "OnCreateSurfaceCircumMeasure",
        "OnCreateHeightMeasure",
        "OnCreateTapeMeasure",
        "OnCreateCircumMeasure",
        "OnCutAvatar",
        "OnAvatarHide",
        "OnAvatarFill",
        "OnAvatarOnlyFill",
        "OnAvatarWireframe",
        "OnAvatarXRay",
        "OnShowContactPoint",
        "OnShowInternalLine",
        "OnShowInternalPolygon",
        "OnRemovePin",
        "OnCreatePin",
        "OnAttachAllPinsToAvatar",
        "OnDetachAllPinsFromAvatar",
        "OnAttachToAvatar",
        "OnDetachFromAvatar",
        "OnRemoveAllPins",
        "OnRemoveAllPinsOnSelectedPatterns",
        "OnShowPan",
        "OnShowArrangement",
        "OnShowMeasure",
        "OnHideMeasure",
        "OnReverseX",
        "OnReverseY",
        "OnFlipNormal",
        "OnRollUpX",
        "OnRollUpY",
        "OnHide3DPattern",
        "OnShowAll3DPattern",
        "OnActivate3DPattern",
        "OnActivatePatternWithSeamLine",
        "OnPatternStrengthen",
        "OnSuperimposeOver",
        "OnSuperimposeUnder",
        "OnSuperimposeSide",
        "OnSetFreezePattern",
        "OnSetUnFreezePattern",
        "OnArrangePlane",
        "OnRenderStereo",
        "OnDoubleSidedRendering",
        "OnLightPreset0",
        "OnLightPreset1",
        "OnLightPreset2",
        "OnLightPreset3",
        "OnShowSeamlineSpring",
        "OnClothFixedpoint",
        "OnShowBackgroundTexture",
        "OnShowWindowSize",
        "OnResetTo2DArrangementForAllPatterns",
        "OnRearrangeAllPatterns",
        "OnResetTo2DArrangementForSelectedPatterns",
        "OnRearrangeSelectedPatterns",
        "OnFlipWrapDirection",
        "OnShowLineLength",
        "OnShowMemo",
        "OnShowLight",
        "OnSolidifySelectedPatterns",
        "OnSetWorldGizmoMode",
        "OnSetLocalGizmoMode",
        "OnSetScreenGizmoMode",
        "OnSetScaleGizmoMode",
        "OnActivateWind",
        "OnShowWind",
        "OnSetWindProperty",
        "OnActivateCamera",
        "OnShowCamera",
        "OnSetCamProperty",
        "OnShowPatternName",
        "OnSewingThreadRedColor",
        "OnSewingThreadSeamLineColor",
        "OnFreePen",
        "OnPolyPen",
        "OnComment",
        "OnSketchEdit",
        "OnDeleteSketchShape",
        "OnDeleteMeasure",
        "OnCancelGhostMeasure",
        "OnCancelWholeGhostMeasure",
        "OnUpdateAvatarTape",
        "OnDeleteAvatarTape",
        "OnDeletePiping",
        "OnInsertPrintTexture3D",
        "OnCartoonRendering",
        "OnPatternFit3DScreen",
        "OnQuadrangulateSelected",
        "OnTriangulateSelected",
        "OnUnlockDanchu",
        "OnFold3DPattern",
        "OnCreateChalkShape",
        "OnEditChalkShape",
        "OnCircumAvatarTape",
        "OnEditAvatarTape",
        "OnLinearAvatarTape",
        "OnDeactivatePatternWithSewings",
        "OnTimer",
    };
    const QMetaObject& meta = QtView3D::staticMetaObject;
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), static_cast<int>(std::size(names)));
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(method.name().toStdString(), names[i]) << "index " << i;
        EXPECT_EQ(method.methodType(), QMetaMethod::Slot) << names[i];
        EXPECT_EQ(method.parameterCount(), 0) << names[i];
        EXPECT_EQ(method.access(),
                  i + 1 == static_cast<int>(std::size(names)) ? QMetaMethod::Private : QMetaMethod::Public)
            << names[i];
    }
}

// The scene's, the garment's and the avatar's switches take their actions' states; the garment
// stays while a vertex tool is current, the arrangement points while the garment simulates.
TEST_F(View3DWindowTest, SceneSwitchesFollowTheirActionsAndTheirExceptions)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    ASSERT_NE(cloth->clothNode, nullptr);
    SwitchHost host(*main);
    scene->mainWindow = &host;
    // One bounding volume and one arrangement point for their switches; the library keeps them.
    Library::SetCurrentPans({new Pan});
    Library::SetCurrentArrangements({new Arrangement});
    const auto restore = qScopeGuard([&] {
        scene->mainWindow = main.get();
        MatMesh::currentToolId = 0;
        Library::SetCurrentPans({});
        Library::SetCurrentArrangements({});
    });
    struct Case
    {
        void (QtView3D::*slot)();
        const char* action;
        std::function<bool()> state;
    };
    const Case cases[] = {
        {&QtView3D::OnClothHide, "action_ShowCloth", [&] { return cloth->clothNode->displayed; }},
        {&QtView3D::OnRenderStereo, "actionRender_in_3D_Stereo", [&] { return scene->drawOption; }},
        {&QtView3D::OnDoubleSidedRendering, "actionDouble_Sided_Rendering", [&] { return scene->doubleSidedLighting; }},
        {&QtView3D::OnShowBackgroundTexture, "actionShow_Background_Texture",
         [&] { return scene->showBackgroundImage; }},
        {&QtView3D::OnShowLight, "actionShow_Light", [&] { return scene->showLights; }},
        {&QtView3D::OnShowPan, "action_ShowPan", [] { return Library::ArePansShown(); }},
        {&QtView3D::OnShowArrangement, "action_ShowArrangement", [] { return Library::AreArrangementsShown(); }},
        {&QtView3D::OnShowCamera, "actionShow_Camera", [&] { return scene->GetSceneCameras().front()->IsVisible(); }},
    };
    ASSERT_FALSE(scene->GetSceneCameras().empty());
    host.Toggle("action_SimStop", false);
    for (const Case& c : cases) {
        for (bool on : {false, true}) {
            host.Toggle(c.action, on);
            (scene->*c.slot)();
            EXPECT_EQ(c.state(), on) << c.action;
        }
    }
    MatMesh::currentToolId = 14;
    host.Toggle("action_ShowCloth", false);
    scene->OnClothHide();
    EXPECT_TRUE(cloth->clothNode->displayed) << "the lasso selection keeps the garment in sight";
    MatMesh::currentToolId = 0;
    host.Toggle("action_SimStop", true);
    host.Toggle("action_ShowArrangement", false);
    scene->OnShowArrangement();
    EXPECT_TRUE(Library::AreArrangementsShown()) << "not while the garment simulates";
    host.Toggle("action_SimStop", false);
    scene->OnShowArrangement();
    EXPECT_FALSE(Library::AreArrangementsShown());

    const bool cartoon = scene->cartoonMode;
    scene->OnCartoonRendering();
    EXPECT_NE(scene->cartoonMode, cartoon);
    scene->OnCartoonRendering();
    EXPECT_EQ(scene->cartoonMode, cartoon);
    scene->OnSewingThreadSeamLineColor();
    EXPECT_EQ(Library::GetState().sewingThreadColorMode, 1u);
    scene->OnSewingThreadRedColor();
    EXPECT_EQ(Library::GetState().sewingThreadColorMode, 0u);
}

// The measures' switch takes turns; the measure being built is only cancelled by the measuring
// tool and while the measures show.
TEST_F(View3DWindowTest, MeasureCommandsNeedTheMeasuringToolAndShownMeasures)
{
    Avatar& avatar = Avatar::Instance();
    const bool shown = avatar.measuresShown;
    const auto restore = qScopeGuard([&] { avatar.measuresShown = shown; });
    scene->OnMeasureHide();
    EXPECT_NE(avatar.measuresShown, shown);
    scene->OnMeasureHide();
    EXPECT_EQ(avatar.measuresShown, shown);

    scene->OnCancelWholeGhostMeasure();
    scene->OnDeleteMeasure();
    EXPECT_NE(tool, nullptr) << "another tool: nothing happens to it";
    tool = nullptr;
    scene->SetTool(3);
    auto* measuring = dynamic_cast<AvatarWindowMeasureAction*>(scene->currentTool.get());
    ASSERT_NE(measuring, nullptr);
    // A measure under way: the hovered measure is forgotten when the whole measure is cancelled.
    measuring->hoveredMeasureId = 7;
    avatar.measuresShown = false;
    scene->OnCancelWholeGhostMeasure();
    EXPECT_EQ(measuring->hoveredMeasureId, 7u) << "the measures are hidden";
    avatar.measuresShown = true;
    scene->OnCancelWholeGhostMeasure();
    EXPECT_EQ(measuring->hoveredMeasureId, 0u);
    scene->OnMovePattern();
}

// Solidifying makes the bending elements inside the selected pieces rest at their present bend
// once the garment's solver is set up; those of the other pieces keep theirs.
TEST_F(View3DWindowTest, SolidifyKeepsThePresentBendOfTheSelectedPiecesOnly)
{
    ClothController* cloth = MakeGarment();
    ASSERT_NE(cloth, nullptr);
    Library::DeselectAll();
    cloth->patterns[0]->Select();
    scene->OnSolidifySelectedPatterns();
    EXPECT_TRUE(cloth->elements.bendingWings.empty()) << "nothing before the solver is set up";
    cloth->SetUpSimulation();
    ASSERT_TRUE(cloth->IsSolverReady());
    ASSERT_FALSE(cloth->elements.bendingWings.empty());
    constexpr float kMarked = 1.5f;
    for (BendingWing& wing : cloth->elements.bendingWings)
        wing.restFold = kMarked;
    scene->OnSolidifySelectedPatterns();
    std::size_t taken = 0, kept = 0;
    for (const BendingWing& wing : cloth->elements.bendingWings) {
        if (wing.restFold == kMarked) {
            ++kept;
        } else {
            ++taken;
            EXPECT_EQ(wing.restFold, cloth->CurrentFold(wing));
        }
    }
    EXPECT_GT(taken, 0u);
    EXPECT_GT(kept, 0u) << "the other piece's elements";
    Library::DeselectAll();
}

// Select all in sketch mode selects the current sketch's items as one step on that sketch, and
// records nothing when everything was selected already; without a sketch nothing stays selected.
TEST_F(View3DWindowTest, SelectAllInSketchModeSelectsTheSketchAsOneStep)
{
    main->OnChangeToSketchMode(false);
    ASSERT_EQ(PlayMode(), PlayModeSketch);
    const auto restore = qScopeGuard([&] {
        Library::ClearSketches();
        main->OnChangeToSimulationMode(false);
    });
    auto* sketch = static_cast<SketchEditor*>(
        Library::AddSketchEditor(std::make_unique<SketchEditor>(scene->GetCurrentCamera(), EditMode::SketchSelect)));
    Library::SetCurrentSketchEditor(sketch);
    auto* first = new Shape2D;
    auto* second = new Shape2D;
    // Sketch items are selected through their outlines.
    PatternTest::BuildStraightOutline(*first, {{0, 0}, {10, 0}, {10, 10}}, true);
    PatternTest::BuildStraightOutline(*second, {{20, 0}, {30, 0}}, false);
    sketch->AddShapes({first, second});
    Library::DeselectAll();
    const int records = static_cast<int>(sketch->undoStack.size());
    main->OnSelectAll();
    EXPECT_TRUE(first->IsSelected() && second->IsSelected());
    EXPECT_EQ(static_cast<int>(sketch->undoStack.size()), records + 1);
    main->OnSelectAll();
    EXPECT_EQ(static_cast<int>(sketch->undoStack.size()), records + 1) << "nothing to add";
    sketch->Undo();
    EXPECT_FALSE(first->IsSelected() || second->IsSelected());

    Library::DeselectSketchEditors();
    ASSERT_EQ(Library::GetCurrent2DEditor(), nullptr);
    first->Select();
    scene->SelectAll();
    EXPECT_FALSE(first->IsSelected()) << "no sketch: the selection is emptied";
}

// The main window builds the 3D window's panels from its form's display actions and rendering-style
// menus, one icon row apart at the left, the one-to-one panels hidden at the top right; hiding the
// overlay for a picture takes the panels away and showing it again puts them back, the style panels
// unfolded.
TEST_F(OverlayPanelTest, TheMainWindowPutsItsDisplayPanelsOverThe3DWindow)
{
    // The one-to-one view's two actions belong to the window's frame, not to its form: the test
    // makes them as the frame does.
    std::vector<std::unique_ptr<QObject>> owned;
    for (const char* name : {"Exit_OneOnOneMode", "Open_OneOnOne"}) {
        QAction* action = OverlayAction(main.get(), false);
        action->setObjectName(QLatin1String(name));
        owned.emplace_back(action);
    }
    ASSERT_NE(MakeGarment(), nullptr);
    main->CreateView3DIconPanels();
    ASSERT_NE(scene->garmentTogglePanel, nullptr);
    ASSERT_NE(scene->avatarTogglePanel, nullptr);
    ASSERT_NE(scene->garmentStylePanel, nullptr);
    ASSERT_NE(scene->avatarStylePanel, nullptr);
    EXPECT_GE(scene->garmentTogglePanel->GetIcons().size(), 2) << "the head and the garment switches";
    EXPECT_GE(scene->avatarTogglePanel->GetIcons().size(), 2);
    EXPECT_EQ(scene->garmentTogglePanel->pos(), QPointF(10, 10));
    EXPECT_EQ(scene->avatarTogglePanel->pos(), QPointF(10, 39));
    EXPECT_EQ(scene->garmentStylePanel->pos(), QPointF(10, 68));
    EXPECT_EQ(scene->avatarStylePanel->pos(), QPointF(10, 97));
    const int width = widget->GetGraphicsView()->viewport()->width();
    for (CheckIconPanel* corner : {scene->exitOneOnOnePanel, scene->oneOnOneSettingsPanel}) {
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner->pos().y(), 10);
        EXPECT_GT(corner->pos().x(), width / 2) << "at the top right";
        EXPECT_FALSE(corner->GetIcons().front()->isVisible());
    }

    // The garment panel's head sits at its panel's top left corner.
    const QRect head(10, 10, 28, 28);
    const auto colours = [&](const QImage& image) {
        std::set<QRgb> found;
        for (int y = head.top(); y <= head.bottom(); ++y)
            for (int x = head.left(); x <= head.right(); ++x)
                found.insert(image.pixel(x, y));
        return found;
    };
    const QImage shown = Shot(QStringLiteral("overlay_main_window_panels"));
    main->SetOverlaysVisible(false);
    const QImage hidden = Shot(QStringLiteral("overlay_main_window_hidden"));
    EXPECT_NE(colours(shown), colours(hidden)) << "the head icon is drawn only while the overlay shows";
    main->SetOverlaysVisible(true);
    // Back unfolded: every style shows beside the head until the pointer has passed over them.
    EXPECT_TRUE(scene->garmentStylePanel->IsExpanded());
    for (BaseIcon* icon : scene->garmentStylePanel->GetIcons())
        EXPECT_TRUE(icon->isVisible());
    const QImage again = Shot(QStringLiteral("overlay_main_window_shown_again"));
    EXPECT_EQ(colours(again), colours(shown));

    int x = -1, y = -1;
    main->GetView3DScreenOrigin(x, y);
    EXPECT_EQ(QPoint(x, y), widget->mapToGlobal(QPoint(0, 0)));
}

} // namespace view3d_window_test
