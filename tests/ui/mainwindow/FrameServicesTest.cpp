// The main window's small services on the engine as the program wires it: the 3D Garment menu's
// arrangement reversal flips the selected pieces as one undo step, the playback controls follow a
// cloth recording, and the inner windows take the names of opened and saved files by file type.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "support/PatternWindow.h"
#include "ui/dialogs/DialogAvatarSizingLoader.h"
#include "ui/views/AnimationEditor.h"
#include "ui/widgets/VLMainDockWidget.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolButton>

#include <string>

using namespace Velira;

namespace frame_services_test {

TEST(FrameServices, ReverseArrangementFlipsTheSelectedPiecesAsOneUndoStep)
{
    VeliraTest::PatternWindow window;
    PatternEditor* editor = window.editor;
    ASSERT_NE(editor, nullptr);
    editor->m_DeferredSyncLevel = 5;
    ASSERT_TRUE(editor->SynchronizeWith3D(true));
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    ASSERT_EQ(cloth->patterns.size(), 2u);
    Pattern* picked = cloth->patterns[0];
    Pattern* other = cloth->patterns[1];
    other->SetLeftRightReverse(true);
    picked->Select();
    const bool upDown = picked->GetUpDownReverse();

    window.mainWindow.ui.actionReverse_arrange_Horizontally->trigger();
    EXPECT_TRUE(picked->GetLeftRightReverse());
    EXPECT_TRUE(other->GetLeftRightReverse()) << "an unselected piece keeps its flag";
    EXPECT_EQ(picked->GetUpDownReverse(), upDown);
    window.mainWindow.ui.actionReverse_arrange_Vertically->trigger();
    EXPECT_NE(picked->GetUpDownReverse(), upDown);

    // Each flip is its own step: undo takes back the vertical one, then the horizontal one.
    window.mainWindow.UndoOrRedo(true);
    EXPECT_EQ(picked->GetUpDownReverse(), upDown);
    EXPECT_TRUE(picked->GetLeftRightReverse());
    window.mainWindow.UndoOrRedo(true);
    EXPECT_FALSE(picked->GetLeftRightReverse());
    window.mainWindow.UndoOrRedo(false);
    EXPECT_TRUE(picked->GetLeftRightReverse());
}

// Slots that no menu entry connects, called by name as the meta-object system calls them: the
// cloth's simulation stops and starts, and the time line plays frame by frame only for "Frame
// Stepping".
TEST(FrameServices, SlotsCalledByNameReachTheirHandlers)
{
    VeliraTest::PatternWindow window;
    window.editor->m_DeferredSyncLevel = 5;
    ASSERT_TRUE(window.editor->SynchronizeWith3D(true));
    ClothController* cloth = Library::GetClothController();
    ASSERT_NE(cloth, nullptr);
    VeliraRuzivodi* frame = &window.mainWindow;
    cloth->SetSimulating(false);
    ASSERT_TRUE(QMetaObject::invokeMethod(frame, "SetClothTexture"));
    EXPECT_TRUE(cloth->IsActive());
    ASSERT_TRUE(QMetaObject::invokeMethod(frame, "SetClothThick"));
    EXPECT_FALSE(cloth->IsActive());

    AnimationController& timeLine = AnimationController::GetMainTimeLine();
    const bool before = timeLine.realTimePlayback;
    const struct
    {
        const char* mode;
        bool realTime;
    } modes[] = {{"Real Time", true}, {"Frame Stepping", false}, {"frame stepping", true}, {"", true}};
    for (const auto& entry : modes) {
        SCOPED_TRACE(entry.mode);
        timeLine.realTimePlayback = !entry.realTime;
        timeLine.playbackClock.invalidate();
        ASSERT_TRUE(QMetaObject::invokeMethod(frame, "OnChangeAnimationPlayMode",
                                              Q_ARG(QString, QString::fromLatin1(entry.mode))));
        EXPECT_EQ(timeLine.realTimePlayback, entry.realTime);
        EXPECT_EQ(timeLine.playbackClock.isValid(), entry.realTime) << "real time starts its clock afresh";
    }
    timeLine.realTimePlayback = before;

    // The state refreshes follow the model: the simulation's entry shows the running cloth, the
    // Show Garment entry whether the cloth is drawn.
    cloth->SetSimulating(true);
    frame->ui.action_SimStop->setChecked(false);
    ASSERT_TRUE(QMetaObject::invokeMethod(frame, "UpdateToolBar"));
    EXPECT_TRUE(frame->ui.action_SimStop->isChecked());
    cloth->SetSimulating(false);
    QAction* showCloth = frame->ui.action_ShowCloth;
    const bool drawn = cloth->clothNode != nullptr && cloth->clothNode->displayed;
    showCloth->setChecked(!drawn);
    ASSERT_TRUE(QMetaObject::invokeMethod(frame, "Update3DIcon"));
    EXPECT_EQ(showCloth->isChecked(), drawn);
}

TEST(FrameServices, PlaybackControlsAreDisabledWhileTheClothIsRecorded)
{
    VeliraRuzivodi window;
    MainFrameBase& frame = window;
    const std::vector<QAction*> controls = {window.ui.actionAnimation_Play, window.ui.actionGo_to_Start,
                                            window.ui.actionGo_to_End, window.ui.actionRepeat};
    // The animation editor's speed button goes with them.
    auto* animation = window.findChild<AnimationEditor*>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->GetSpeedButton(), nullptr);
    frame.SetRecordingActionsEnabled(false);
    for (QAction* action : controls)
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_FALSE(animation->GetSpeedButton()->isEnabled());
    frame.SetRecordingActionsEnabled(true);
    for (QAction* action : controls)
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(animation->GetSpeedButton()->isEnabled());
}

TEST(FrameServices, InnerWindowsAreNamedByTheFileType)
{
    VeliraRuzivodi window;
    struct Case
    {
        int type;
        bool pattern;
        bool scene;
    };
    // A garment (0, 28, 29) names the 2D window only: the 3D window keeps the avatar's or scene's name.
    const Case cases[] = {
        {0, true, false},  {15, true, false}, {16, true, false}, {28, true, false}, {29, true, false},
        {38, true, false}, {39, true, false}, {40, true, false}, {4, false, true},  {7, false, true},
        {12, false, true}, {14, false, true}, {27, true, true},  {3, false, false}, {31, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        window.dockWidget_Pattern->setWindowTitle(QStringLiteral("before"));
        window.dockWidget_Avatar->setWindowTitle(QStringLiteral("before"));
        window.SetWindowTitlesAfterOpen(c.type, QStringLiteral("/some/folder/file.ext"));
        EXPECT_EQ(window.dockWidget_Pattern->windowTitle(),
                  c.pattern ? QStringLiteral("file.ext") : QStringLiteral("before"));
        EXPECT_EQ(window.dockWidget_Avatar->windowTitle(),
                  c.scene ? QStringLiteral("file.ext") : QStringLiteral("before"));
    }
    // A written OBJ or DXF file names its window as an opened one does; the pieces written out for
    // another program (PacX, 31) name none.
    const Case saves[] = {{12, false, true}, {15, true, false}, {31, false, false}, {0, true, false}};
    for (const Case& c : saves) {
        SCOPED_TRACE("saved " + std::to_string(c.type));
        window.dockWidget_Pattern->setWindowTitle(QStringLiteral("before"));
        window.dockWidget_Avatar->setWindowTitle(QStringLiteral("before"));
        window.SetWindowTitlesAfterSave(c.type, QStringLiteral("/some/folder/file.ext"));
        EXPECT_EQ(window.dockWidget_Pattern->windowTitle(),
                  c.pattern ? QStringLiteral("file.ext") : QStringLiteral("before"));
        EXPECT_EQ(window.dockWidget_Avatar->windowTitle(),
                  c.scene ? QStringLiteral("file.ext") : QStringLiteral("before"));
    }
    // A saved project takes the garment with it: the garment has no file of its own any more.
    Library::GetCurrentFile(Library::CurrentFile::Garment).SetFile(QStringLiteral("/some/coat.zpac"));
    window.SetWindowTitlesAfterSave(27, QStringLiteral("/some/work.zprj"));
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::Garment).path, QStringLiteral("NULL"));
    EXPECT_EQ(window.dockWidget_Avatar->windowTitle(), QStringLiteral("work.zprj"));
}

TEST(FrameServices, UnlockingAllShapesReachesEveryPieceAndItsInternalShapes)
{
    VeliraTest::PatternWindow window(2);
    Pattern* piece = window.editor->patterns.front();
    Pattern* other = window.editor->patterns.back();
    auto inner = std::make_unique<Shape2D>();
    piece->InternalShapes.push_back(inner.get());
    for (Shape2D* shape : {static_cast<Shape2D*>(piece), static_cast<Shape2D*>(other), inner.get()})
        shape->m_IsLocked = true;
    window.mainWindow.UnlockAllShapes();
    EXPECT_FALSE(piece->m_IsLocked);
    EXPECT_FALSE(other->m_IsLocked);
    EXPECT_FALSE(inner->m_IsLocked);
    piece->InternalShapes.pop_back();
}

TEST(FrameServices, MenuCheckMarksFollowTheSizeLoaderAndTheBaseLines)
{
    VeliraTest::PatternWindow window;
    VeliraRuzivodi& main = window.mainWindow;
    QAction* loader = main.ui.actionAvatar_Sizing_Loader;
    loader->trigger();
    ASSERT_TRUE(loader->isChecked());
    ASSERT_NE(main.avatarSizingLoader, nullptr);
    EXPECT_TRUE(main.avatarSizingLoader->isVisible());
    // Closed by its own button rather than by the menu: the menu's mark follows when it opens.
    main.avatarSizingLoader->close();
    main.OnUpdateMenu();
    EXPECT_FALSE(loader->isChecked());

    QAction* baseLines = main.ui.actionShow_Base_Line;
    for (const bool shown : {false, true}) {
        window.editor->SetShowBaseLine(shown);
        main.OnUpdateMenu();
        EXPECT_EQ(baseLines->isChecked(), shown);
    }

    // "Texture Snapshot" is on only while the 2D window's texture snapshot runs.
    QAction* snapshot = main.ui.actionTexture_Snapshot_2D;
    snapshot->setChecked(true);
    main.UpdateMenusAndToolBars();
    EXPECT_FALSE(snapshot->isChecked());
}

// The render window's own close button hides it and brings the menu marks up to date, as opening a
// menu does.
TEST(FrameServices, ClosingTheRenderWindowFromItsBarRefreshesTheMenus)
{
    VeliraRuzivodi window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.dockWidget_HQRenderer->show();
    window.dockWidget_HQRenderer->raise();
    auto* renderDock = qobject_cast<VLMainDockWidget*>(window.dockWidget_HQRenderer);
    ASSERT_NE(renderDock, nullptr);
    QToolButton* close = renderDock->GetTitleBar()->GetCloseButton();
    ASSERT_TRUE(QTest::qWaitFor([close] { return close->isVisible(); }));
    // The size loader, closed by its own button: its mark waits for the next refresh.
    QAction* loader = window.ui.actionAvatar_Sizing_Loader;
    loader->trigger();
    ASSERT_NE(window.avatarSizingLoader, nullptr);
    window.avatarSizingLoader->close();
    ASSERT_TRUE(loader->isChecked());

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.dockWidget_HQRenderer->isVisible(); }));
    EXPECT_FALSE(loader->isChecked());
}

} // namespace frame_services_test
