// The OpenGL widgets that carry the 3D, 2D and render windows, on a real X screen: the start-up's
// OpenGL probe, the driver warning of a context that does not share the 3D window's, and the 2D
// widget's enter and leave steering the auto-pan timer during a drag.
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/OpenGLProbe.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtViewHQ.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/views/ViewHQWidget.h"

#include "engine/editor/PatternEditor.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtGui/QOpenGLContext>
#include <QtTest/QTest>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace view_host_widgets_test {

constexpr const char* kDriverWarning = "The graphic card driver needs to be updated to the latest version.";

TEST(ViewHostWidgets, TheProbeAcceptsThisDriverWithoutMakingAScene)
{
    bool accepted = false;
    auto probe = std::make_unique<View3DWidget>(&accepted);
    EXPECT_TRUE(accepted) << "the X server's driver offers OpenGL 1.3";
    EXPECT_EQ(probe->GetScene(), nullptr);
    EXPECT_EQ(probe->GetGraphicsView(), nullptr);
    probe.reset();
}

TEST(ViewHostWidgets, TheProbeRefusesAFailedLoaderAndAnyMissingVersion)
{
    struct Case
    {
        bool loader, v11, v12, v13, accepted;
    };
    const Case cases[] = {{true, true, true, true, true},
                          {true, true, true, false, false},
                          {true, true, false, true, false},
                          {true, false, true, true, false},
                          {false, true, true, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(OpenGLProbeAccepts(c.loader, c.v11, c.v12, c.v13), c.accepted) << c.loader << c.v11 << c.v12 << c.v13;
}

// A window of its own for a view widget.
struct Host
{
    explicit Host(const QString& title)
    {
        window.setWindowTitle(title);
        layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.resize(240, 180);
    }
    void Show(QWidget* widget)
    {
        layout->addWidget(widget);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    QVBoxLayout* layout = nullptr;
};

// Without one share group for the whole program, widgets of different windows get contexts that do
// not share: the 2D and the render widget each report it once, and both windows still open.
TEST(ViewHostWidgets, AContextThatDoesNotShareTheThreeDWindowsIsReportedOncePerWidget)
{
    ASSERT_EQ(QOpenGLContext::globalShareContext(), nullptr);
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraRuzivodi main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.view3DWidget->context() != nullptr; }));
    QCoreApplication::processEvents();
    ASSERT_TRUE(boxes.shown.empty()) << "the main window's own widgets share";

    const QSurfaceFormat format = main.view3DWidget->format();
    Host pattern(QStringLiteral("2D elsewhere"));
    auto* view2D = new View2DWidget(format, &pattern.window, main.view3DWidget, &main);
    pattern.Show(view2D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
    EXPECT_EQ(boxes.shown[0].request.text, QLatin1String(kDriverWarning));
    EXPECT_FALSE(QOpenGLContext::areSharing(view2D->context(), main.view3DWidget->context()));
    EXPECT_TRUE(view2D->isVisible());

    Host render(QStringLiteral("render elsewhere"));
    auto* viewHQ = new ViewHQWidget(format, &render.window, main.view3DWidget, &main, false);
    render.Show(viewHQ);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() == 2; }));
    EXPECT_EQ(boxes.shown[1].request.text, QLatin1String(kDriverWarning));
    EXPECT_TRUE(viewHQ->isVisible());
    EXPECT_EQ(viewHQ->GetScene()->GetProcessJob(), nullptr) << "no job without the flag";

    // Moved into another window the 2D widget gets a new context and draws on, without a second box.
    Host again(QStringLiteral("2D moved"));
    again.Show(view2D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view2D->context() != nullptr && view2D->isVisible(); }));
    view2D->update();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(boxes.shown.size(), 2u);
}

// Leaving the 2D window starts the auto-pan timer and coming back stops it, but only while a drag
// has set the editor's auto-pan flag.
TEST(ViewHostWidgets, EnterAndLeaveOfThe2DWindowSteerTheAutoPanTimerOnlyDuringADrag)
{
    VeliraRuzivodi main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    View2DWidget* widget = main.view2DWidget;
    QtView2D* scene = widget->GetScene();
    Velira::PatternEditor* editor = scene->GetEditor();
    ASSERT_NE(editor, nullptr);
    const QPoint inside = widget->rect().center();
    const QPoint outside = main.view3DWidget->rect().center();

    // The enter and leave events come when the display server has moved the pointer, which on a
    // loaded machine can be a while after the move: each move waits until the 2D window knows
    // whether the pointer is over it.
    const auto moveTo = [&](QWidget* target, const QPoint& point) {
        QTest::mouseMove(target, point);
        const bool into2D = target == widget;
        return QTest::qWaitFor([&] { return widget->underMouse() == into2D; });
    };
    editor->m_AutoPanActive = false;
    ASSERT_TRUE(moveTo(widget, inside));
    ASSERT_TRUE(moveTo(main.view3DWidget, outside));
    EXPECT_FALSE(scene->IsTimerRunning());
    ASSERT_TRUE(moveTo(widget, inside));
    EXPECT_FALSE(scene->IsTimerRunning());

    editor->m_AutoPanActive = true;
    ASSERT_TRUE(moveTo(main.view3DWidget, outside));
    EXPECT_TRUE(scene->IsTimerRunning());
    ASSERT_TRUE(moveTo(widget, inside));
    EXPECT_FALSE(scene->IsTimerRunning());
    editor->m_AutoPanActive = false;
}

} // namespace view_host_widgets_test
