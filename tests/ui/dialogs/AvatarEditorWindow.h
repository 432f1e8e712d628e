#pragma once

// The main window with its avatar editor on a real X screen, as the program makes them, and what
// a person does with them: the editor opened through "Avatar Editor", its pages chosen with the
// mouse, wheel turns over its widgets, and avatars loaded from the program's own avatar files.
#include "ui/dialogs/AccessoryListWidget.h"
#include "ui/dialogs/AvatarListWidget.h"
#include "ui/dialogs/DialogAvatarEditor.h"
#include "ui/mainwindow/ApplicationStyleSheet.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "support/RecordingMessageBoxService.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <memory>
#include <vector>

namespace AvatarEditorWindow {

// A wheel turn over the middle of target, delivered as the window system delivers it: to the
// widget under the pointer, passed on to its parents while nobody takes it.
inline void Wheel(QWidget* target, int delta)
{
    QWidget* window = target->window();
    const QPoint inWindow = target->mapTo(window, QPoint(target->width() / 2, target->height() / 2));
    QWidget* receiver = window->childAt(inWindow);
    ASSERT_TRUE(receiver == target || target->isAncestorOf(receiver)) << "the pointer is over the widget";
    const QPoint local = receiver->mapFrom(window, inWindow);
    QWheelEvent event(QPointF(local), QPointF(receiver->mapToGlobal(local)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(receiver, &event);
}

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program's look, which start-up gives every window.
        ApplyApplicationStyleSheet();
        window = std::make_unique<VeliraRuzivodi>();
        window->move(20, 20);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        editor = window->avatarEditor;
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override
    {
        RemoveAvatars();
        EndProgram();
        qApp->setStyleSheet(QString());
    }

    // The program ended as its quit ends it: the window goes and, once a start-up ran, the garment's
    // items and the library's lists with it, so that the next start in this process (the next test's
    // too) finds the library as a new process does, not with the default fabric of every start
    // before.
    void EndProgram()
    {
        window.reset();
        if (!started)
            return;
        if (Velira::PatternEditor* patterns = Velira::Library::GetPatternEditor()) {
            patterns->ClearGarmentItems();
            patterns->RemoveAvatarUndoRecords();
        }
        Velira::Library::ReleaseAll();
        started = false;
    }
    // The program ended and started again, as a person starts it the next time.
    void Restart()
    {
        EndProgram();
        SetUp();
    }

    QtView3D* Scene() const { return window->view3DWidget->GetScene(); }
    QAction* EditorAction() const { return window->ui.action_AvatarStyle; }

    // One of the program's own avatars loaded into the scene as the avatar open command does; with
    // add the avatars already there stay.
    Velira::AvatarRoot* LoadAvatar(const char* name, bool add = false)
    {
        const QString path =
            VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/%1.avt").arg(QLatin1String(name)));
        EXPECT_FALSE(path.isEmpty()) << "the asset folder lacks the avatar";
        VeliraTest::RecordingMessageBoxService boxes;
        if (path.isEmpty() || !Scene()->LoadAvatar(path, add))
            return nullptr;
        EXPECT_TRUE(boxes.shown.empty()) << qPrintable(boxes.shown.front().request.text);
        return Velira::Avatar::Instance().GetCurrentAvatarRoot();
    }

    void RemoveAvatars()
    {
        std::vector<Velira::AvatarRoot*> roots;
        Velira::Avatar::Instance().GetAvatarRoots(roots);
        for (Velira::AvatarRoot* root : roots)
            Scene()->DeleteAvatar(root);
        Velira::Avatar::Instance().ResetAvatar();
        // The next load reads every member of the avatar file again.
        for (Velira::Library::CurrentFile kind :
             {Velira::Library::CurrentFile::Avatar, Velira::Library::CurrentFile::AvatarModelMesh,
              Velira::Library::CurrentFile::AvatarSize, Velira::Library::CurrentFile::Pose,
              Velira::Library::CurrentFile::ArrangementVolumes, Velira::Library::CurrentFile::ArrangementPoints,
              Velira::Library::CurrentFile::HairAccessory, Velira::Library::CurrentFile::LeftShoeAccessory,
              Velira::Library::CurrentFile::RightShoeAccessory, Velira::Library::CurrentFile::Measures,
              Velira::Library::CurrentFile::AvatarTapes})
            Velira::Library::GetCurrentFile(kind).SetFile(QStringLiteral("NULL"));
    }

    // The program's first tick of the 3D window, which runs the main window's deferred start-up
    // steps: the project's start, then the editor's showing step.
    void FirstTick()
    {
        Velira::View3DBase::startUpPending = true;
        started = true;
        Scene()->Tick();
        ASSERT_FALSE(Velira::View3DBase::startUpPending);
    }

    // "Avatar Editor" from the menu: the editor shows on the style page.
    void OpenEditor()
    {
        EditorAction()->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        // The keys and the focus go to the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    }

    void ClickTab(int index)
    {
        QTabBar* bar = editor->avatarEditor->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        ASSERT_EQ(editor->avatarEditor->currentIndex(), index);
    }

    std::unique_ptr<VeliraRuzivodi> window;
    DialogAvatarEditor* editor = nullptr;
    // Whether the project's start-up ran in this start.
    bool started = false;
};

} // namespace AvatarEditorWindow
