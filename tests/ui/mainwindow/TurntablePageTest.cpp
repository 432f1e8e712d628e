// The turntable web page made from the main window on a real X screen: File > Video Capture >
// Turntable For Web asks for the page's name, then its frame size, rows and transparency in its
// dialog, and writes the frames, the script, the viewer and the page, with every link relative to
// the page and safe for any file name; the one-frame wait of the 3D window it draws with.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "MainWindowScreen.h"
#include "engine/core/FileDialogService.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "support/ImageShots.h"
#include "support/RecordingMessageBoxService.h"
#include "support/ShippedAssets.h"
#include "support/SquareInScene.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/DialogSaveHtml.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include <array>
#include <memory>

using namespace Velira;

namespace turntable_page_test {

using WidgetShots::DistinctColours;

// Answers the save-file request with one name; the request is kept.
class OneName : public FileDialogService
{
public:
    explicit OneName(QString name) : name(std::move(name)) { previous = InstallFileDialogService(this); }
    ~OneName() override { InstallFileDialogService(previous); }
    QString GetSaveFileName(const SaveFileDialogRequest& request) override
    {
        filter = request.filter;
        ++asked;
        return name;
    }
    QString name;
    QString filter;
    int asked = 0;
    FileDialogService* previous = nullptr;
};

QSettings PathStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
}

QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The files the page's scripts and style sheet links name, as a browser finds them from the page.
QStringList LinkedFiles(const QString& page)
{
    QStringList files;
    const QRegularExpression link(QStringLiteral("(?:src|href)='([^']*)'"));
    for (const QString& line : Lines(page))
        for (const QRegularExpressionMatch& match : link.globalMatch(line))
            files << QFileInfo(page).dir().filePath(QUrl::fromPercentEncoding(match.captured(1).toUtf8()));
    return files;
}

// What a person sets in the turntable dialog.
struct Choices
{
    int width;
    int height;
    bool twoRows;
    bool transparent;
    bool cancel = false;
};

class TurntablePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PathStore().clear();
        DialogSaveHtml::SettingsStore().clear();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(VeliraTest::InstallShippedAssets());
        window = MainWindowScreen::OpenWindow();
        ASSERT_NE(window, nullptr);
        window->dockWidget_Avatar->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->view3DWidget->isValid(); }));
        scene = window->view3DWidget->GetScene();
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override
    {
        MainWindowScreen::ClosePopups();
        window.reset();
        PathStore().clear();
        DialogSaveHtml::SettingsStore().clear();
    }
    QString Folder() const { return QDir(folder.path()).absolutePath(); }

    // Clicks File > Video Capture > Turntable For Web with the mouse and answers the turntable
    // dialog with the keys and the mouse; the dialog as it was shown is kept in dialogShot.
    void ExportThroughMenu(const Choices& choices)
    {
        bool sawDialog = false;
        QMenuBar* bar = window->ui.myMenuBar;
        QMenu* file = window->ui.menu_File;
        QMenu* capture = window->ui.menuVideo_Capture;
        QTest::mouseMove(bar, bar->actionGeometry(file->menuAction()).center());
        MainWindowScreen::ClickTitle(bar, file);
        const QPoint row = file->actionGeometry(capture->menuAction()).center();
        QTest::mouseMove(file, row - QPoint(4, 0));
        QTest::mouseMove(file, row);
        ASSERT_TRUE(QTest::qWaitFor([&] { return capture->isVisible(); }));
        QAction* entry = window->ui.actionTurntable_For_Web;
        ASSERT_FALSE(entry->icon().isNull());
        QTimer::singleShot(0, [&] {
            DialogSaveHtml* dialog = nullptr;
            if (!QTest::qWaitFor([&] {
                    dialog = qobject_cast<DialogSaveHtml*>(QApplication::activeModalWidget());
                    return dialog != nullptr && dialog->isVisible();
                })) {
                // Whatever came up instead must not hold the test.
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            sawDialog = true;
            fixedSizeWhileAsked = scene->fixedViewSize && scene->centreFixedView;
            const auto type = [](QDoubleSpinBox* box, int value) {
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QString::number(value));
                QTest::keyClick(box, Qt::Key_Return);
            };
            type(dialog->widthSpinBox, choices.width);
            type(dialog->heightSpinBox, choices.height);
            dialog->navigationTypeComboBox->setFocus();
            QTest::keyClick(dialog->navigationTypeComboBox, choices.twoRows ? Qt::Key_Down : Qt::Key_Up);
            if (choices.transparent != dialog->transparentCheckBox->isChecked())
                QTest::mouseClick(dialog->transparentCheckBox, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(6, dialog->transparentCheckBox->height() / 2));
            dialogShot = WidgetShots::Grab(dialog, QStringLiteral("turntable_dialog"));
            QTest::mouseClick(choices.cancel ? dialog->cancelButton : dialog->okButton, Qt::LeftButton);
        });
        QTest::mouseClick(capture, Qt::LeftButton, Qt::NoModifier, capture->actionGeometry(entry).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return sawDialog; }));
        MainWindowScreen::ClosePopups();
    }

    QTemporaryDir folder;
    std::unique_ptr<VeliraRuzivodi> window;
    QtView3D* scene = nullptr;
    QImage dialogShot;
    bool fixedSizeWhileAsked = false;
};

// One row or two, under a plain name and under one full of characters that mean something in a
// page or an address: the frames, at the typed size, the script and the page line by line with
// the absolute links of the viewer, its style sheet and jQuery and the relative one of the page's
// own script; the user's view is as before and the page's folder is remembered.
TEST_F(TurntablePage, TheMenuEntryWritesThePageWithItsFrames)
{
    VeliraTest::RecordingMessageBoxService boxes;
    struct Case
    {
        const char* base;
        const char* link; // the base name as the page's links spell it
        const char* title;
        bool twoRows;
        int lastFrame;   // the last frame written
        int totalFrames; // the frames the page shows
    };
    const Case cases[] = {
        {"dress", "dress", "dress", false, 53, 53},
        {"my <dress> & 'co' #1", "my%20%3Cdress%3E%20%26%20%27co%27%20%231", "my &lt;dress&gt; &amp; 'co' #1", true,
         113, 105},
    };
    Camera* camera = Library::GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    // The page's frames leave the grid out: the square is what shows the turn.
    const VeliraTest::SquareInScene square(*scene, 1000.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        const QString base = QString::fromUtf8(c.base);
        const QString page = Folder() + QLatin1Char('/') + base + QStringLiteral(".html");
        const Matrix4 viewBefore = camera->GetViewMatrix();
        OneName name(page);
        // A frame left uncentred by an earlier user is centred for the page's frames.
        scene->centreFixedView = false;
        ExportThroughMenu({64, 48, c.twoRows, false});
        EXPECT_EQ(name.asked, 1);
        EXPECT_EQ(name.filter, QStringLiteral("Html File (*.html)"));
        EXPECT_TRUE(fixedSizeWhileAsked) << "the 3D window shows the chosen frame, centred, while the dialog is open";
        EXPECT_FALSE(scene->fixedViewSize);
        EXPECT_TRUE(scene->centreFixedView);
        ASSERT_FALSE(dialogShot.isNull());
        EXPECT_GT(WidgetShots::DistinctColours(dialogShot, dialogShot.rect()), 2);
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().request.text.toStdString();

        const QString frames = Folder() + QLatin1Char('/') + base;
        for (int n = 1; n <= c.lastFrame; ++n) {
            const QImage image(frames + QStringLiteral("/images/%1.png").arg(n));
            ASSERT_FALSE(image.isNull()) << n;
            EXPECT_EQ(image.size(), QSize(64, 48)) << n;
        }
        EXPECT_FALSE(QFileInfo::exists(frames + QStringLiteral("/images/%1.png").arg(c.lastFrame + 1)))
            << "the turns end at the last frame";
        EXPECT_NE(QImage(frames + QStringLiteral("/images/1.png")), QImage(frames + QStringLiteral("/images/14.png")))
            << "the camera turned between frames";
        for (const char* asset : {"threesixty.js", "threesixty.css"}) {
            QFile shipped(GetAssetFolderPath() + QStringLiteral("javascript/") + QLatin1String(asset));
            QFile copy(frames +
                       (QLatin1String(asset).endsWith(QLatin1String(".css")) ? QStringLiteral("/styles/")
                                                                             : QStringLiteral("/")) +
                       QLatin1String(asset));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << asset;
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << asset;
            EXPECT_EQ(copy.readAll(), shipped.readAll()) << asset;
        }
        // The page opens with its scripts: every file it links is where the link points, and the
        // jQuery it loads is the one the assets ship.
        const QStringList linked = LinkedFiles(Folder() + QLatin1Char('/') + base + QStringLiteral(".html"));
        EXPECT_EQ(linked.size(), 4) << linked.join(' ').toStdString();
        for (const QString& file : linked)
            EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        QFile jquery(frames + QStringLiteral("/plugins/jquery-2.1.3.min.js"));
        QFile shippedJquery(GetAssetFolderPath() + QStringLiteral("javascript/jquery-2.1.3.min.js"));
        ASSERT_TRUE(jquery.open(QIODevice::ReadOnly));
        ASSERT_TRUE(shippedJquery.open(QIODevice::ReadOnly));
        const QByteArray loaded = jquery.readAll();
        EXPECT_TRUE(loaded.startsWith("/*! jQuery v")) << loaded.left(40).toStdString();
        EXPECT_EQ(loaded, shippedJquery.readAll());

        // The links name the page's folder from the root, each part encoded as a browser reads it.
        const QString link = QString::fromUtf8(c.link);
        QStringList folderParts = Folder().split(QLatin1Char('/'));
        for (QString& part : folderParts)
            part = QString::fromLatin1(QUrl::toPercentEncoding(part));
        const QString absolute = folderParts.join(QLatin1Char('/')) + QLatin1Char('/') + link;
        QStringList script = {"var cloth;",
                              "function init(){",
                              " cloth = $('.cloth').ThreeSixty({",
                              QStringLiteral("totalFrames: %1,").arg(c.totalFrames),
                              "endFrameX: 53,",
                              "currentFrameX: 1,"};
        if (c.twoRows)
            script << "endFrameY: 105,"
                   << "currentFrameY: 54,";
        script << "imgList: '.cloth_images',"
               << "progress: '.spinner'," << QStringLiteral("imagePath: '%1/images/',").arg(absolute)
               << "filePrefix: '',"
               << "ext: '.png',"
               << "height: 48,"
               << "width: 64,"
               << "navigation: true"
               << "});"
               << "};"
               << "window"
               << ".onload = init;"
               << "";
        EXPECT_EQ(Lines(Folder() + QLatin1Char('/') + base + QStringLiteral(".js")), script);
        const QStringList expectedPage = {
            "<!doctype html>",
            "<html>",
            "<head>",
            " <meta charset='UTF-8' />",
            " <meta http-equiv='content-type' content='text/html; charset=utf-8' />",
            QStringLiteral(" <title>%1</title>").arg(QString::fromUtf8(c.title)),
            QStringLiteral(" <link rel='stylesheet' href='%1/styles/threesixty.css'>").arg(absolute),
            QStringLiteral(" <script src='%1/plugins/jquery-2.1.3.min.js'></script>").arg(absolute),
            QStringLiteral(" <script src='%1/threesixty.js'></script>").arg(absolute),
            QStringLiteral(" <script src='%1.js'></script>").arg(link),
            " </head>",
            " <body>",
            " <div id=\"bre\"></div>",
            " <div id='bre-fixture'>",
            " <div class=\"threesixty cloth\">",
            " <div class=\"spinner\">",
            " <span>0%</span>",
            " </div>",
            " <ol class=\"cloth_images\"></ol>",
            " </div>",
            " </div>",
            " </body>",
            " </html>",
            "",
        };
        EXPECT_EQ(Lines(page), expectedPage);
        EXPECT_EQ(camera->GetViewMatrix(), viewBefore) << "the user's view is put back";
        EXPECT_EQ(PathStore().value(QStringLiteral("CurrentHtmlFilePath")).toString(), Folder() + QLatin1Char('/'));
    }
}

// A second export to the same page writes every frame again and leaves the files it did not make;
// a frame size with fractions renders whole pixels.
TEST_F(TurntablePage, ASecondExportReplacesTheFramesAndKeepsOtherFiles)
{
    VeliraTest::RecordingMessageBoxService boxes;
    const QString page = Folder() + QStringLiteral("/look.html");
    ASSERT_TRUE(window->SaveTurntableWebPage(page, 0, QSizeF(40, 30), false));
    const QString images = Folder() + QStringLiteral("/look/images/");
    for (const char* name : {"1.png", "notes.txt"}) {
        QFile file(images + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a frame");
    }
    ASSERT_TRUE(window->SaveTurntableWebPage(page, 0, QSizeF(32.7, 24.2), false));
    EXPECT_TRUE(boxes.shown.empty());
    for (int n : {1, 53})
        EXPECT_EQ(QImage(images + QStringLiteral("%1.png").arg(n)).size(), QSize(32, 24)) << n;
    QFile notes(images + QStringLiteral("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("not a frame"));
    const QStringList script = Lines(Folder() + QStringLiteral("/look.js"));
    EXPECT_TRUE(script.contains(QStringLiteral("width: 32,")));
    EXPECT_TRUE(script.contains(QStringLiteral("height: 24,")));
}

// See-through frames: the background is clear in the frames, and the 3D window's background
// colour and picture are as before.
TEST_F(TurntablePage, TransparentFramesKeepTheWindowsBackground)
{
    VeliraTest::RecordingMessageBoxService boxes;
    const std::array<float, 4> colour = scene->clearColor;
    const bool picture = scene->showBackgroundImage;
    const bool savedPicture = scene->savedShowBackgroundImage;
    OneName name(Folder() + QStringLiteral("/clear.html"));
    ExportThroughMenu({48, 48, false, true});
    const QImage frame(Folder() + QStringLiteral("/clear/images/1.png"));
    ASSERT_FALSE(frame.isNull()) << (boxes.shown.empty() ? "" : boxes.shown.front().request.text.toStdString());
    EXPECT_TRUE(frame.hasAlphaChannel());
    EXPECT_EQ(qAlpha(frame.pixel(0, 0)), 0);
    EXPECT_EQ(scene->clearColor, colour);
    EXPECT_EQ(scene->showBackgroundImage, picture);
    EXPECT_EQ(scene->savedShowBackgroundImage, savedPicture);
}

// What cannot be made is named, and nothing is written after it; a cancelled dialog writes nothing.
TEST_F(TurntablePage, AFailureIsNamedAndACancelWritesNothing)
{
    VeliraTest::RecordingMessageBoxService boxes;
    // A file stands where the frame folder would go.
    QFile blocker(Folder() + QStringLiteral("/coat"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(window->SaveTurntableWebPage(Folder() + QStringLiteral("/coat.html"), 0, QSizeF(32, 32), false));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Failed to create the folder %1.").arg(QDir::toNativeSeparators(Folder() + "/coat")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/coat.html")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/coat.js")));

    boxes.shown.clear();
    OneName name(Folder() + QStringLiteral("/skirt.html"));
    ExportThroughMenu({32, 32, false, false, true});
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/skirt")));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/skirt.html")));
    EXPECT_FALSE(scene->fixedViewSize);
    EXPECT_FALSE(View3DBase::composingMultiviewSnapshot);
}

// The one-frame wait draws a frame before it returns and leaves the update timer as it was; with
// the window hidden it draws nothing.
TEST_F(TurntablePage, TheOneFrameWaitDrawsAFrame)
{
    for (bool running : {true, false}) {
        SCOPED_TRACE(running);
        scene->SetTimerRunning(running);
        const bool active = scene->IsTimerActive();
        const std::uint64_t before = scene->framesDrawn;
        window->RenderView3DAndWait();
        EXPECT_GT(scene->framesDrawn, before);
        EXPECT_TRUE(scene->frameDrawn);
        EXPECT_EQ(scene->IsTimerActive(), active);
    }
    window->dockWidget_Avatar->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->view3DWidget->isVisible(); }));
    const std::uint64_t before = scene->framesDrawn;
    window->RenderView3DAndWait();
    EXPECT_EQ(scene->framesDrawn, before);
}

} // namespace turntable_page_test
