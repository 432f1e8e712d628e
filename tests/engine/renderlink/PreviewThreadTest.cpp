// The preview thread against the stand-in renderer (standin/): what it sends on a connection and in
// which order, how frames reach the shared image and its marks, sleeping once the renderer has
// finished and waking for a new preview area, a load refused while one is under way, a renderer that
// dies and is started again with the last scene, and a missing renderer program.
#include "engine/renderlink/QtPreviewThread.h"
#include "engine/renderlink/RendererBridge.h"
#include "support/BuiltPrograms.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <atomic>
#include <functional>

using namespace Velira;

namespace preview_thread_test {

// Rows joined into one text, so that a difference reads plainly.
std::string Joined(const QList<QByteArray>& rows)
{
    return rows.join('\n').toStdString();
}

class CountingView : public PreviewView
{
public:
    void Redraw() override { ++redraws; }
    std::atomic<int> redraws{0};
};

// The thread talks to a real process: its progress is polled, bounded.
bool Eventually(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.hasExpired(timeoutMs))
            return false;
        QThread::msleep(10);
    }
    return true;
}

QColor PixelAt(QtPreviewThread& thread, int x, int y)
{
    QMutexLocker locker(&thread.ImageMutex());
    return thread.PreviewImage().pixelColor(x, y);
}

class PreviewThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        thread = std::make_unique<QtPreviewThread>(&view);
        ASSERT_TRUE(thread->OpenLink(VeliraTest::BuiltProgram("velira_standin_renderer"), QStringLiteral("preview")));
        pipe = thread->PreviewPipeName();
        log = QFileInfo(pipe).absolutePath() + QStringLiteral("/renderer.log");
    }
    QList<QByteArray> Lines(const QByteArray& prefix) const
    {
        QFile file(log);
        QList<QByteArray> lines;
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (line.startsWith(prefix))
                    lines.push_back(line.mid(prefix.size()));
        return lines;
    }

    CountingView view;
    std::unique_ptr<QtPreviewThread> thread;
    QString pipe;
    QString log;
};

TEST_F(PreviewThreadTest, AConnectionSendsSceneAndSettingsThenCopiesFramesUntilTheRendererHasFinished)
{
    EXPECT_FALSE(thread->OpenLink(VeliraTest::BuiltProgram("velira_standin_renderer"), QStringLiteral("preview")))
        << "one link at a time";
    thread->SetPreviewRect(0, 0, 29, 24);
    ASSERT_TRUE(thread->LoadScene(QStringLiteral("/tmp/a b.lxo")));
    thread->SetCameraValues({1.f, 2.f, 3.f}, {0.5f, 0.f, 0.f});
    // One frame larger than the image, one that fits, then "finished".
    thread->QueueRendererCommand("standin.frames larger\n");
    thread->start();
    ASSERT_TRUE(Eventually([&] { return thread->IsWaiting(); })) << "asleep once the renderer has finished";

    EXPECT_EQ(Joined(Lines("macro: ")),
              Joined({"previewPipe.start " + RendererBridge::QuotedPath(pipe), "preview.suspend true",
                      "!scene.closeAll", "scene.open \"/tmp/a b.lxo\"", "render.res 0 30", "render.res 1 25",
                      "preview.suspend false", "render.res 0 30", "render.res 1 25", "standin.frames larger"}))
        << "the scene, then the pending resolution, then the queued command";
    EXPECT_EQ(Joined(Lines("preview: ")),
              Joined({"hello", "GetPreviewId", "SetQualityDraft 40 0.25", "SetCamera 1 2 3 0.5 0 0 0.05 1",
                      "SetResolution 30 25", "GetFrame", "SetResolution 30 25", "GetFrame", "GetFrame"}))
        << "the frame larger than the image is not copied and asks for the resolution again";

    EXPECT_EQ(thread->PreviewSize(), QSize(30, 25));
    EXPECT_FALSE(thread->IsLoading());
    EXPECT_GT(view.redraws.load(), 0);
    // The stand-in's pixel (x, y) is (10 + x, 20 + y, 30); the corner carries the finished mark.
    const struct
    {
        int x, y;
        QColor colour;
    } pixels[] = {{0, 0, QtPreviewThread::kFinishedMark},
                  {19, 19, QtPreviewThread::kFinishedMark},
                  {20, 0, QColor(30, 20, 30)},
                  {0, 20, QColor(10, 40, 30)},
                  {29, 24, QColor(39, 44, 30)}};
    for (const auto& pixel : pixels) {
        SCOPED_TRACE(testing::Message() << pixel.x << ", " << pixel.y);
        EXPECT_EQ(PixelAt(*thread, pixel.x, pixel.y), pixel.colour);
    }

    // A new area wakes the thread; the renderer sends no frame now, so the load stays under way and
    // a further scene is refused.
    thread->SetPreviewRect(0, 0, 679, 884);
    ASSERT_TRUE(Eventually([&] { return Lines("preview: ").contains("SetResolution 680 885"); }));
    EXPECT_EQ(Joined(Lines("macro: ").mid(10)), Joined({"render.res 0 680", "render.res 1 885"}));
    ASSERT_TRUE(thread->IsLoading());
    EXPECT_FALSE(thread->LoadScene(QStringLiteral("/tmp/other.lxo")));
    EXPECT_TRUE(Eventually([&] { return PixelAt(*thread, 5, 5) == QtPreviewThread::kLoadingMark; }));
    EXPECT_EQ(thread->PreviewSize(), QSize(680, 885));

    // Stopping is bounded, and the link's private folder goes with the link.
    QElapsedTimer stopping;
    stopping.start();
    thread.reset();
    EXPECT_LT(stopping.elapsed(), 15000);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(pipe).absolutePath()));
}

TEST_F(PreviewThreadTest, ARendererThatDiesIsStartedAgainWithTheLastSceneAndResolution)
{
    thread->SetPreviewRect(0, 0, 9, 9);
    ASSERT_TRUE(thread->LoadScene(QStringLiteral("/tmp/scene.lxo")));
    thread->QueueRendererCommand("standin.frames once\n");
    thread->start();
    ASSERT_TRUE(Eventually([&] { return thread->IsWaiting(); }));
    thread->QueueRendererCommand("standin.frames once\n");
    thread->SetPreviewRect(0, 0, 11, 7);
    ASSERT_TRUE(Eventually([&] { return thread->IsWaiting() && Lines("preview: ").contains("SetResolution 12 8"); }));

    thread->QueueRendererCommand("standin.crash\n");
    thread->Wake();
    ASSERT_TRUE(Eventually([&] {
        return Lines("macro: previewPipe.start").size() == 2 && Lines("preview: ").count("hello") == 2 &&
               Lines("macro: ").count("preview.suspend false") == 2;
    }));
    const QList<QByteArray> macros = Lines("macro: ");
    const qsizetype restart = macros.lastIndexOf("previewPipe.start " + RendererBridge::QuotedPath(pipe));
    ASSERT_GT(restart, 0);
    EXPECT_EQ(Joined(macros.mid(restart + 1, 8)),
              Joined({"preview.suspend true", "!scene.closeAll", "scene.open \"/tmp/scene.lxo\"", "render.res 0 10",
                      "render.res 1 10", "preview.suspend false", "render.res 0 12", "render.res 1 8"}))
        << "the last scene and then the last resolution";
    EXPECT_EQ(thread->Status(), RendererStatus::Ok);
}

TEST(PreviewThread, WithoutTheRendererProgramTheThreadEndsAndTheBackgroundStays)
{
    CountingView view;
    QtPreviewThread thread(&view);
    for (const char* name : {"", "a/b", "..", "."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(thread.OpenLink(QStringLiteral("/nonexistent/renderer"), QString::fromLatin1(name)));
    }
    EXPECT_FALSE(thread.LoadScene(QStringLiteral("/tmp/a.lxo"))) << "no link yet";
    ASSERT_TRUE(thread.OpenLink(QStringLiteral("/nonexistent/renderer"), QStringLiteral("preview")));
    EXPECT_FALSE(thread.LoadScene(QStringLiteral("/tmp/a\".lxo"))) << "a path that could end the command";
    EXPECT_FALSE(thread.LoadScene(QStringLiteral("/tmp/a\n.lxo")));
    ASSERT_TRUE(thread.LoadScene(QStringLiteral("/tmp/a.lxo")));

    QString result;
    QObject::connect(
        &thread, &QtPreviewThread::resultReady, &thread, [&result](const QString& text) { result = text; },
        Qt::DirectConnection);
    thread.start();
    ASSERT_TRUE(thread.wait(30000));
    EXPECT_EQ(result, QStringLiteral("QtPreviewThread::run(): In the Loop: "));
    EXPECT_EQ(thread.Status(), RendererStatus::Transport);
    EXPECT_FALSE(thread.IsLinkOpen());
    QMutexLocker locker(&thread.ImageMutex());
    EXPECT_EQ(thread.PreviewImage().size(), QSize(500, 500));
    for (const QPoint point : {QPoint(0, 0), QPoint(250, 250), QPoint(499, 499)})
        EXPECT_EQ(thread.PreviewImage().pixelColor(point), QtPreviewThread::kBackground);
}

} // namespace preview_thread_test
