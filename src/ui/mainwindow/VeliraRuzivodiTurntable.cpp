// The turntable web page: the 3D window rendered from a camera that steps around the figure, each
// view saved as a PNG frame, and a page with a small script that lets a browser spin the frames
// with the 360-degree viewer and the jQuery the program ships.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/TurntablePivot.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogSaveHtml.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"

#include "engine/core/util/ImageLoading.h"
#include "platform/ReplacingFile.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtGui/QImage>

#include <array>

using namespace Velira;

namespace {

// 52 steps make one turn; the step is the single-precision quotient the frames were always made
// with, so the 53rd horizontal frame lands just past the first.
constexpr float kTurntableStep = 6.923077f;
constexpr float kFullTurn = 360.f;

// A path as it goes into a page or script: each part percent-encoded, so that a name with spaces,
// quotes, "#" or "%" still names its file and cannot end the attribute or the string it stands in.
QString PageLink(const QString& path)
{
    QStringList parts = path.split(QLatin1Char('/'));
    for (QString& part : parts)
        part = QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(QLatin1Char('/'));
}

// Copies an asset the program ships unless the destination holds a file already (an earlier
// export's, or the user's own); false when the destination is still missing afterwards.
bool CopyAsset(const QString& asset, const QString& destination)
{
    if (!QFileInfo::exists(destination))
        QFile::copy(GetAssetFolderPath() + asset, destination);
    return QFileInfo(destination).isFile();
}

bool WriteLines(const QString& path, const QStringList& lines, QString* failure)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    return ReplacingFile::WriteFile(path, bytes, failure);
}

} // namespace

void VeliraRuzivodi::RenderView3DAndWait()
{
    QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
    if (scene == nullptr || !view3DWidget->isVisible())
        return;
    scene->frameDrawn = false;
    const bool timerRunning = scene->IsTimerActive();
    scene->SetTimerRunning(false);
    view3DWidget->repaint();
    // A frame the windows may not draw now (a message box or a progress has switched drawing off)
    // never comes: the wait ends once nothing is left to process.
    for (int round = 0; !scene->frameDrawn && round < 100; ++round)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (timerRunning)
        scene->SetTimerRunning(true);
}

void VeliraRuzivodi::OnFileSaveHtml()
{
    SaveFileOfKind(55, false);
}

bool VeliraRuzivodi::SaveTurntableFromDialog(const QString& path, const QString& folder)
{
    View3DBase* view = GetView3D();
    if (view == nullptr || view3DWidget == nullptr)
        return false;
    // The 3D window marks the frame the chosen size will show while the dialog is open.
    const bool fixedBefore = view->fixedViewSize;
    View3DBase::composingMultiviewSnapshot = true;
    view->fixedViewSize = true;
    view->centreFixedView = true;
    DialogSaveHtml dialog(this, view3DWidget->size());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    view->fixedViewSize = fixedBefore;
    view->Redraw(false);
    bool saved = true;
    if (accepted) {
        PathStore().setValue(QStringLiteral("CurrentHtmlFilePath"), folder);
        saved =
            SaveTurntableWebPage(path, dialog.navigation, QSizeF(dialog.width, dialog.height), dialog.IsTransparent());
    }
    View3DBase::composingMultiviewSnapshot = false;
    return saved;
}

bool VeliraRuzivodi::SaveTurntableWebPage(const QString& path, int rowMode, QSizeF size, bool transparent)
{
    if (path.isEmpty()) {
        ShowMessage(tr("The turntable page has no file name."));
        return false;
    }
    const QFileInfo page(path);
    const QString frameFolder = page.absolutePath() + QLatin1Char('/') + page.completeBaseName();
    const QString plugins = frameFolder + QStringLiteral("/plugins");
    const QString images = frameFolder + QStringLiteral("/images");
    const QString styles = frameFolder + QStringLiteral("/styles");
    for (const QString& folder : {frameFolder, plugins, images, styles})
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
            ShowMessage(tr("Failed to create the folder %1.").arg(QDir::toNativeSeparators(folder)));
            return false;
        }
    const QSize frameSize(static_cast<int>(size.width()), static_cast<int>(size.height()));
    if (frameSize.width() <= 0 || frameSize.height() <= 0) {
        ShowMessage(tr("The frame size %1 x %2 is too small.").arg(frameSize.width()).arg(frameSize.height()));
        return false;
    }

    // The camera is left where the last step turned it.
    int frame = 1;
    float angle = 0.f;
    do {
        if (!RenderTurntableFrame(kTurntableStep, images, frame, true, frameSize, transparent))
            return false;
        ++frame;
        angle += kTurntableStep;
    } while (angle < kFullTurn);
    const int nextFrame = frame;
    if (rowMode == 1) {
        // The vertical turn counts whole degrees: 60 steps of 6, of which the page shows the first 52.
        int turned = 0;
        do {
            if (!RenderTurntableFrame(kTurntableStep, images, frame, false, frameSize, transparent))
                return false;
            ++frame;
            turned = static_cast<int>(static_cast<float>(turned) + kTurntableStep);
        } while (turned < static_cast<int>(kFullTurn));
    }

    VLProgressManager::StartProgress(true);
    VLProgressManager::SetProgress(tr("Saving Turntable"), 0);
    bool written = WriteTurntableScript(plugins, images, path, frameFolder, frameSize, nextFrame, rowMode != 1);
    VLProgressManager::SetProgress(30);
    if (written &&
        !CopyAsset(QStringLiteral("javascript/threesixty.css"), styles + QStringLiteral("/threesixty.css"))) {
        ShowMessage(tr("Failed to copy %1.").arg(QStringLiteral("threesixty.css")));
        written = false;
    }
    VLProgressManager::SetProgress(70);
    if (written)
        written = WriteTurntablePage(path, styles, plugins);
    VLProgressManager::SetProgress(100);
    VLProgressManager::EndProgress();
    return written;
}

bool VeliraRuzivodi::RenderTurntableFrame(float stepDegrees, const QString& imagesFolder, int frameNumber,
                                          bool horizontal, QSize size, bool transparent)
{
    View3DBase* view = GetView3D();
    if (view == nullptr)
        return false;
    const QString file = imagesFolder + QLatin1Char('/') + QString::number(frameNumber) + QStringLiteral(".png");
    QImage image;
    bool rendered = false;
    if (transparent) {
        const std::array<float, 4> colour = view->clearColor;
        const bool background = view->showBackgroundImage;
        const bool savedBackground = view->savedShowBackgroundImage;
        view->clearColor = {1.f, 1.f, 1.f, 0.f};
        view->showBackgroundImage = false;
        view->savedShowBackgroundImage = false;
        view->Redraw(false);
        rendered = RenderTiledImage(image, size.width(), size.height(), true, false);
        view->clearColor = colour;
        view->showBackgroundImage = background;
        view->savedShowBackgroundImage = savedBackground;
        view->Redraw(false);
    } else {
        rendered = RenderTiledImage(image, size.width(), size.height(), false, false);
    }
    if (!rendered || image.isNull()) {
        ShowMessage(tr("Failed to render the frame %1 of the turntable.").arg(frameNumber));
        return false;
    }
    QString cause;
    if (!SaveImageFile(image, file, "PNG", 100, &cause)) {
        ShowMessage(tr("Failed to save %1.").arg(QDir::toNativeSeparators(file)) + QLatin1Char('\n') + cause);
        return false;
    }

    Camera* camera = Library::GetCurrentCamera();
    if (camera == nullptr)
        return true;
    // The figure turns about its own middle.
    const vec3 axis = horizontal ? vec3(0.f, 1.f, 0.f) : vec3(1.f, 0.f, 0.f);
    camera->RotateAboutAxis(-stepDegrees * 3.1415927f / 180.f, TurntablePivot(*camera), axis);
    // The window follows the turn, so the user sees the export advance.
    RenderView3DAndWait();
    return true;
}

bool VeliraRuzivodi::WriteTurntableScript(const QString& pluginsFolder, const QString& imagesFolder,
                                          const QString& pagePath, const QString& frameFolder, QSize size,
                                          int nextFrameNumber, bool singleRow)
{
    // The page loads the jQuery the assets ship; an asset folder made before they shipped it has
    // none, and the viewer works without it.
    CopyAsset(QStringLiteral("javascript/jquery-2.1.3.min.js"), pluginsFolder + QStringLiteral("/jquery-2.1.3.min.js"));
    if (!CopyAsset(QStringLiteral("javascript/threesixty.js"), frameFolder + QStringLiteral("/threesixty.js"))) {
        ShowMessage(tr("Failed to copy %1.").arg(QStringLiteral("threesixty.js")));
        return false;
    }
    const QFileInfo page(pagePath);
    const QString lastRowFrame = QString::number(2 * nextFrameNumber - 3);
    QStringList lines = {
        QStringLiteral("var cloth;"),
        QStringLiteral("function init(){"),
        QStringLiteral(" cloth = $('.cloth').ThreeSixty({"),
        QStringLiteral("totalFrames: ") + (singleRow ? QString::number(nextFrameNumber - 1) : lastRowFrame) +
            QLatin1Char(','),
        QStringLiteral("endFrameX: ") + QString::number(nextFrameNumber - 1) + QLatin1Char(','),
        QStringLiteral("currentFrameX: 1,"),
    };
    if (!singleRow) {
        lines << QStringLiteral("endFrameY: ") + lastRowFrame + QLatin1Char(',');
        lines << QStringLiteral("currentFrameY: ") + QString::number(nextFrameNumber) + QLatin1Char(',');
    }
    const QString images = PageLink(QFileInfo(imagesFolder).absoluteFilePath());
    lines << QStringLiteral("imgList: '.cloth_images',") << QStringLiteral("progress: '.spinner',")
          << QStringLiteral("imagePath: '") + images + QStringLiteral("/',") << QStringLiteral("filePrefix: '',")
          << QStringLiteral("ext: '.png',")
          << QStringLiteral("height: ") + QString::number(size.height()) + QLatin1Char(',')
          << QStringLiteral("width: ") + QString::number(size.width()) + QLatin1Char(',')
          << QStringLiteral("navigation: true") << QStringLiteral("});") << QStringLiteral("};")
          << QStringLiteral("window") << QStringLiteral(".onload = init;");
    const QString script = page.absolutePath() + QLatin1Char('/') + page.completeBaseName() + QStringLiteral(".js");
    QString cause;
    if (!WriteLines(script, lines, &cause)) {
        ShowMessage(tr("Failed to save %1.").arg(QDir::toNativeSeparators(script)) + QLatin1Char('\n') + cause);
        return false;
    }
    return true;
}

bool VeliraRuzivodi::WriteTurntablePage(const QString& pagePath, const QString& stylesFolder,
                                        const QString& pluginsFolder)
{
    const QFileInfo page(pagePath);
    const QString base = page.completeBaseName();
    const auto link = [](const QString& path) { return PageLink(QFileInfo(path).absoluteFilePath()); };
    const QStringList lines = {
        QStringLiteral("<!doctype html>"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral(" <meta charset='UTF-8' />"),
        QStringLiteral(" <meta http-equiv='content-type' content='text/html; charset=utf-8' />"),
        QStringLiteral(" <title>") + base.toHtmlEscaped() + QStringLiteral("</title>"),
        QStringLiteral(" <link rel='stylesheet' href='") + link(stylesFolder + QStringLiteral("/threesixty.css")) +
            QStringLiteral("'>"),
        QStringLiteral(" <script src='") + link(pluginsFolder + QStringLiteral("/jquery-2.1.3.min.js")) +
            QStringLiteral("'></script>"),
        QStringLiteral(" <script src='") + link(page.absolutePath() + QLatin1Char('/') + base) +
            QStringLiteral("/threesixty.js'></script>"),
        QStringLiteral(" <script src='") + PageLink(base + QStringLiteral(".js")) + QStringLiteral("'></script>"),
        QStringLiteral(" </head>"),
        QStringLiteral(" <body>"),
        QStringLiteral(" <div id=\"bre\"></div>"),
        QStringLiteral(" <div id='bre-fixture'>"),
        QStringLiteral(" <div class=\"threesixty cloth\">"),
        QStringLiteral(" <div class=\"spinner\">"),
        QStringLiteral(" <span>0%</span>"),
        QStringLiteral(" </div>"),
        QStringLiteral(" <ol class=\"cloth_images\"></ol>"),
        QStringLiteral(" </div>"),
        QStringLiteral(" </div>"),
        QStringLiteral(" </body>"),
        QStringLiteral(" </html>"),
    };
    QString cause;
    if (!WriteLines(pagePath, lines, &cause)) {
        ShowMessage(tr("Failed to save %1.").arg(QDir::toNativeSeparators(pagePath)) + QLatin1Char('\n') + cause);
        return false;
    }
    return true;
}
