// Makes the project a first start opens (Project/Default_VD5.ZPrj of the asset folder, with the
// picture its writer puts beside it): the program starts as main starts it, in a scratch home whose
// asset folder holds the shipped assets; its start-up sets up the new scene (lights, wind, settings,
// the backdrop); the shipped female avatar is loaded; the camera is put in front of her, far
// enough to take in the whole body in the 3D window at the window's first size; and the main
// window's own project writer saves the scene.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tools/default_project/make_default_project data/Assets
//
// The asset folder given is read (every shipped file but the project) and receives the project.
#include "common/ToolMessageBoxes.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/project/SceneGraph.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "engine/wiring/EngineWiring.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/startup/InitializeApplication.h"
#include "ui/startup/LocalPeer.h"
#include "ui/startup/VLSingleApplication.h"
#include "ui/views/View3DWidget.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

using namespace Velira;

namespace {

constexpr const char* kProject = "Project/Default_VD5.ZPrj";
constexpr const char* kProjectPicture = "Project/Default_VD5.png";
constexpr const char* kAvatar = "Avatar/Body/Female_A_V0_2_2.avt";
// Room left around the body: a tenth of its height above the head and below the feet together.
constexpr float kMargin = 1.1f;
// The narrowest 3D window the framing still fits: the first window's 3D window on a screen of
// five by four is about this narrow (on a wider screen it is wider), so the body stays whole there
// too.
constexpr float kNarrowestAspect = 0.45f;

// Points home, settings and temporary folders into the scratch folder before the application
// exists, so that the run neither reads nor changes the user's settings and asset folder.
void EnterScratchHome(const QTemporaryDir& scratch)
{
    const QByteArray root = scratch.path().toLocal8Bit();
    for (const char* sub : {"home", "config", "data", "cache", "runtime"})
        QDir(scratch.path()).mkpath(QString::fromLatin1(sub));
    setenv("HOME", root + "/home", 1);
    setenv("XDG_CONFIG_HOME", root + "/config", 1);
    setenv("XDG_DATA_HOME", root + "/data", 1);
    setenv("XDG_CACHE_HOME", root + "/cache", 1);
    setenv("XDG_RUNTIME_DIR", root + "/runtime", 1);
    QFile::setPermissions(QString::fromLocal8Bit(root + "/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What the run command does on a first start: the default folders, then the shipped files.
bool InstallAssets(const QDir& shipped)
{
    const QString assets = GetAssetFolderPath();
    bool ok = QDir().mkpath(assets);
    for (const QStringList& entry : GetDefaultAssetFolders())
        ok = entry.size() == 2 && QDir().mkpath(assets + entry[1]) && ok;
    QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString relative = shipped.relativeFilePath(source);
        if (relative == QLatin1String(kProject) || relative == QLatin1String(kProjectPicture))
            continue;
        ok = QDir().mkpath(QFileInfo(assets + relative).absolutePath()) && QFile::copy(source, assets + relative) && ok;
    }
    return ok;
}

// Runs the event loop for a while: the 3D window's ticks draw meanwhile.
void Pump(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Runs the event loop until done holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The box around the current avatar's skins.
bool BodyBox(vec3& low, vec3& high)
{
    AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot();
    if (root == nullptr)
        return false;
    std::vector<SkinController*> skins;
    root->CollectControllers(skins);
    if (skins.empty())
        return false;
    low = vec3(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    high = -low;
    for (SkinController* skin : skins) {
        skin->UpdateBounds();
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], skin->boundsMin[axis]);
            high[axis] = std::max(high[axis], skin->boundsMax[axis]);
        }
    }
    return high.y > low.y;
}

// The front view's distance from the body's centre at which the whole box, with the margin, is
// inside the camera's field of view in a window of the given shape (width over height).
float FramingDistance(const Camera& camera, const vec3& low, const vec3& high, float aspect)
{
    const vec3 half = (high - low) * 0.5f;
    const float tangent = std::tan(camera.fieldOfView * 3.14159265f / 360.f);
    // The box's front face is the nearest to the eye: it is the one that must fit.
    const float forHeight = half.y * kMargin / tangent;
    const float forWidth = half.x * kMargin / (tangent * aspect);
    return half.z + std::max(forHeight, forWidth);
}

// Every corner of the box in the camera's viewport.
bool Framed(const Camera& camera, const vec3& low, const vec3& high)
{
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 point(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        const vec2 pixel = camera.WorldToScreen(point);
        if (pixel.x < camera.viewportX || pixel.x > camera.viewportX + camera.viewportWidth ||
            pixel.y < camera.viewportY || pixel.y > camera.viewportY + camera.viewportHeight)
            return false;
    }
    return true;
}

int Fail(const char* what)
{
    std::fprintf(stderr, "make_default_project: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_default_project <asset folder>\n");
        return 2;
    }
    const QDir shipped(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return Fail("no scratch folder");
    EnterScratchHome(scratch);

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // The start-up dialogs that wait for a person: the graphic options a first start offers are
    // taken as they are (shadows, shaders, buffers, 4x antialiasing), and the preview notice is
    // not shown.
    FillProgramVersion();
    {
        QSettings graphic(GetVersionInfo().GetProductFullName(), QStringLiteral("Graphic Option"));
        graphic.setValue(QStringLiteral("registryVersion"), 1);
        graphic.setValue(QStringLiteral("viewShadow"), true);
        graphic.setValue(QStringLiteral("useShader"), true);
        graphic.setValue(QStringLiteral("UseVBOs"), true);
        graphic.setValue(QStringLiteral("samples"), 2);
        graphic.setValue(QStringLiteral("turnOffOption"), true);
        QSettings notice(GetVersionInfo().GetProductFullName(), QStringLiteral("Beta Preview Notice"));
        notice.setValue(QStringLiteral("show"), false);
    }
    if (!InstallAssets(shipped))
        return Fail("the shipped assets could not be installed");

    VeliraTools::ToolMessageBoxes boxes;
    // The project being made is the one a first start asks for; that it is missing is expected.
    boxes.expected = QStringLiteral("Default_VD5.ZPrj file is not exist");
    WireEngine();
    LocalPeer peer(QStringLiteral("velira-default-project-%1").arg(QCoreApplication::applicationPid()));
    char* startArguments[] = {argv[0], nullptr};
    auto* start = new InitializeApplication(1, startArguments, peer, nullptr);
    start->endEventLoop = [] {};
    start->Start();
    start->OnInitializeTimer();
    // The program ends as the start-up leaves it: the title frame with the window, then the start-up
    // object; the scene's elements go back to the library before it is torn down.
    const auto end = [start](int code) {
        delete start->GetTitleFrame();
        VLSingleApplication::MainWindow() = nullptr;
        delete start;
        return code;
    };
    const auto fail = [&end](const char* what) { return end(Fail(what)); };
    VeliraRuzivodi* window = start->GetMainWindow();
    if (window == nullptr)
        return fail("the start-up made no main window");
    View3DBase* scene = window->GetView3D();
    if (scene == nullptr)
        return fail("the main window has no 3D window");
    if (!WaitFor([window] { return !View3DBase::startUpPending && window->projectInitialized; }, 60000))
        return fail("the start-up did not set up the scene");

    if (!scene->LoadAvatar(GetAssetFolderPath() + QLatin1String(kAvatar), false))
        return fail("the female avatar did not load");
    vec3 low;
    vec3 high;
    if (!BodyBox(low, high))
        return fail("the avatar has no body");
    Camera* camera = scene->GetCurrentCamera();
    if (camera == nullptr)
        return fail("the scene has no camera");
    // A frame drawn at the window's first size gives the camera its viewport.
    scene->Redraw(true);
    Pump(500);
    const float aspect =
        std::min(float(camera->viewportWidth) / float(std::max(camera->viewportHeight, 1)), kNarrowestAspect);
    camera->SetFrontView(FramingDistance(*camera, low, high, aspect));
    scene->Redraw(true);
    Pump(500);
    if (!Framed(*camera, low, high))
        return fail("the camera does not take in the whole avatar");
    std::printf("body %.0f x %.0f x %.0f mm, eye at (%.0f, %.0f, %.0f), 3D window %d x %d\n", high.x - low.x,
                high.y - low.y, high.z - low.z, camera->GetEye().x, camera->GetEye().y, camera->GetEye().z,
                camera->viewportWidth, camera->viewportHeight);

    const QString project = GetAssetFolderPath() + QLatin1String(kProject);
    QDir().mkpath(QFileInfo(project).absolutePath());
    if (!window->SaveProjectFile(project, QFileInfo(project).absolutePath() + QLatin1Char('/')))
        return fail("the project writer failed");
    bool copied = QDir().mkpath(shipped.filePath(QStringLiteral("Project")));
    for (const char* file : {kProject, kProjectPicture}) {
        QFile::remove(shipped.filePath(QLatin1String(file)));
        copied =
            QFile::copy(GetAssetFolderPath() + QLatin1String(file), shipped.filePath(QLatin1String(file))) && copied;
    }
    if (!copied)
        return fail("the project could not be copied into the asset folder");
    if (boxes.shown > 0)
        return fail("the program showed messages on the way");
    return end(0);
}
