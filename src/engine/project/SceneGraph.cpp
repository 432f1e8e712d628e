/*
 * Builds and owns the node tree of the 3D scene, sets up its OpenGL state, cameras, lights and
 * background, and opens project files into it. The tree under rootNode owns the cameras, lights
 * and cloth node; cameras, currentCamera and clothNode only point into it and must be cleared when
 * their nodes go. The constructor makes the tree and first camera, InitializeGL needs a current
 * OpenGL context, and Initialize adds the settings, wind, lights and, if asked, a project.
 * OpenProject checks and unpacks a file before LoadProject reads it, and CheckProjectFile runs
 * that same path as a trial.
 */
#include "engine/project/SceneGraph.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/WindowNoticesHeld.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/library/Library.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Texture.h"
#include "engine/project/IModelFileReaders.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/PartialPhysicalPropertyHelper.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/gl/ShaderSupport.h"
#include "engine/scene/light/Light.h"
#include "engine/scene/wind/WindController.h"
#include "platform/shader/glShaderManager.h"

#include <GL/glew.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSettings>

#include <cstring>

namespace Velira {

namespace SceneGraphDetail {

// One light of a preset: position (w 0: directional), ambient, diffuse and specular colours.
struct LightPreset
{
    vec4 position;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    bool cameraRelative;
    bool castsShadow;
};

vec3 Grey(float value)
{
    return {value, value, value};
}

// Presets 0 to 3 each end with the same directional light, the only one of its preset that casts a
// shadow. Any other number gives an empty list, which leaves the scene without lights.
std::vector<LightPreset> GetLightPreset(int preset)
{
    const vec4 shadowLight(1500.f, 3000.f, 1500.f, 0.f);
    switch (preset) {
    case 0:
        return {{vec4(0.f, 0.f, 1.f, 0.f), Grey(161.f / 255.f), Grey(131.f / 255.f), Grey(131.f / 255.f), true, false},
                {shadowLight, Grey(0.2f), Grey(0.8f), Grey(0.8f), false, true}};
    case 1:
        return {{vec4(-0.5f, 0.2f, 0.f, 0.f), Grey(0.8f), Grey(0.3f), Grey(0.2f), false, false},
                {shadowLight, Grey(0.2f), Grey(0.6f), Grey(0.4f), false, true}};
    case 2:
        return {{vec4(-0.5f, 0.1f, -0.5f, 0.f), Grey(0.4f), vec3(0.3f, 0.3f, 0.2f), Grey(0.1f), false, false},
                {vec4(-0.5f, 0.2f, 0.3f, 0.f), Grey(0.4f), vec3(0.3f, 0.2f, 0.3f), Grey(0.2f), false, false},
                {shadowLight, Grey(0.2f), vec3(0.3f, 0.3f, 0.6f), Grey(0.5f), false, true}};
    case 3:
        return {{vec4(-0.5f, 0.1f, -0.5f, 0.f), Grey(0.4f), vec3(0.3f, 0.3f, 0.1f), Grey(0.3f), false, false},
                {vec4(-0.5f, 0.2f, 0.3f, 0.f), Grey(0.4f), vec3(0.1f, 0.3f, 0.1f), Grey(0.3f), false, false},
                {shadowLight, Grey(0.2f), vec3(0.2f, 0.2f, 0.6f), Grey(0.5f), false, true}};
    default:
        return {};
    }
}

vec4 Opaque(const vec3& colour)
{
    return {colour.x, colour.y, colour.z, 1.f};
}

} // namespace SceneGraphDetail

SceneGraph::SceneGraph() : shaderManager(std::make_unique<glShaderManager>())
{
    rootNode = std::make_unique<Transformer3D>(QStringLiteral("3D Simulation"));
    auto cloth = std::make_unique<Transformer3D>(QStringLiteral("Cloth"));
    // The plain pointer is kept before ownership passes to the tree, which deletes the node later.
    clothNode = cloth.get();
    rootNode->AddChild(cloth.release());
    CreateCamera(vec3(), vec3(), true, false);
    Library::SetAvatarScene(this);
    // The ground is drawn from a copy 0.1 below the simulation's own height, so a simulation
    // ground at 0 gives -0.1. The copy is taken once, here.
    groundHeight = Library::GetSimulationSettings().parameters.groundHeight - 0.1f;
}

void SceneGraph::SynchronizeWith3D(int /*level*/)
{
    // Without a registered pattern editor there is nothing to bring in step, and the call does
    // nothing.
    if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
        editor->SynchronizeWith3D(true);
}

SceneGraph::~SceneGraph()
{
    // Another scene may have registered itself since, and its entry must stay.
    if (Library::GetAvatarScene() == this)
        Library::SetAvatarScene(nullptr);
    // Avatars hang under the root node: their controllers and shapes leave the library with them,
    // and the avatar object must not keep the node the tree deletes.
    Avatar& avatar = Avatar::Instance();
    if (avatar.GetAvatarNode() != nullptr && avatar.GetAvatarNode()->parent == rootNode.get()) {
        std::vector<AvatarRoot*> roots;
        avatar.GetAvatarRoots(roots);
        for (AvatarRoot* root : roots)
            DeleteAvatar(root);
        avatar.SetAvatarNode(nullptr);
    }
    // The cloth hung under this scene's cloth node goes with the scene.
    ClothController* cloth = Library::GetClothController();
    if (cloth != nullptr && cloth->parent == clothNode)
        Library::RemoveClothController(cloth);
    // So do the scene props: a prop kept listed would name a node the tree deletes.
    if (Library::GetScenePropCount() > 0) {
        // The first prop stands for all of them: if it hangs under this root, the whole list is
        // removed.
        const SceneProp* prop = Library::GetSceneProp(Library::GetScenePropIdAt(0));
        if (prop != nullptr && prop->rootNode != nullptr && prop->rootNode->parent == rootNode.get())
            Library::RemoveAllSceneProps();
    }
    // The tree goes only now, after the avatars, cloth and props were taken out of the library,
    // because those steps still read nodes in it.
    rootNode->DeleteChildrenRecursive();
    rootNode->DetachFromParent();
    rootNode.reset();
    // The cameras were nodes of the tree and went with it, so the list is emptied without deleting
    // anything.
    cameras.clear();
    currentCamera = nullptr;
    clothNode = nullptr;
    if (backgroundTexture != nullptr)
        backgroundTexture->MinusRefer();
    backgroundTexture = nullptr;
}

// ---- Window and OpenGL ----------------------------------------------------------------------------

void SceneGraph::Render()
{
    if (!renderer)
        return;
    renderer->BeginFrame();
    renderer->DrawFrame();
}

namespace {

// The library's capability check asks the graphics device through the scene graph's own probes.
class SceneGraphDeviceProbe : public Library::IGraphicsDeviceProbe
{
public:
    explicit SceneGraphDeviceProbe(SceneGraph& scene) : scene(scene) {}

    bool LoadsShaderPrograms() override { return scene.LoadsShaderPrograms(); }
    bool HasExtension(const char* name) override
    {
        // Vertex buffers are core from OpenGL 1.5 on, with or without the extension's name.
        if (std::strcmp(name, "GL_ARB_vertex_buffer_object") == 0) {
            // The call needs a flag to write to; only its return value is the answer here.
            bool flag = false;
            return scene.CanUseVertexBuffers(flag);
        }
        // GLEW answers from what glewInit found, so this probe is of use only after that call.
        return glewIsSupported(name) == GL_TRUE;
    }
    bool CreatesShadowFramebuffer() override
    {
        bool flag = false;
        return scene.CanUseShadows(flag);
    }
    bool CreatesNormalMapTarget(int /*samples: the graphic options' own, which the target takes*/) override
    {
        bool flag = false;
        return scene.CanUseNormalMapPass(flag);
    }
    QString GetVendor() override { return scene.GetGLVendor(); }

private:
    SceneGraph& scene;
};

} // namespace

bool SceneGraph::LoadsShaderPrograms()
{
    // This is a trial build: the programs are made, the three that are needed are looked for, and
    // all are released again whatever the outcome.
    CreateShaderPrograms();
    const bool loaded = standardProgram != nullptr && cartoonProgram != nullptr && physicalPropertyProgram != nullptr;
    ReleaseShaderPrograms();
    return loaded;
}

void SceneGraph::InitializeGL()
{
    glInitialized = true;
    // Must be set before glewInit, so that GLEW also loads entry points the driver does not list
    // as extensions.
    glewExperimental = GL_TRUE;
    glewInit();
    // Core profiles answer GLEW's extension query with an error that nothing should see later.
    while (glGetError() != GL_NO_ERROR) {
    }

    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &maxVertexAttributes);
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &maxTextureImageUnits);
    glGetIntegerv(GL_MAX_COLOR_ATTACHMENTS, &Framebuffer::maxColorAttachments);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The units are shared out within the limit just queried, so this has to follow the
    // glGetIntegerv calls.
    ShaderTextureUnits::Choose(maxTextureImageUnits);

    SetupGLState();

    backgroundTexture = Library::LoadTexture(
        GetAssetFolderPath() + QStringLiteral("Preferences/3D_Background_Image/img_3dwindow_bg_VD5.png"), QString());
    // The scene counts itself as a user of the texture; the destructor or the next
    // SetBackgroundImage gives that reference back through MinusRefer.
    if (backgroundTexture != nullptr)
        ++backgroundTexture->referCount;

    glFrontFace(GL_CCW);
    glEnable(GL_SCISSOR_TEST);

    // The check comes last because its probes build shader programs and ask GLEW, which needs the
    // context and entry points set up above.
    SceneGraphDeviceProbe probe(*this);
    Library::CheckGraphicsCapabilities(probe);
}

void SceneGraph::SetupGLState()
{
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // OpenGL's default global ambient is 0.2 grey. Black leaves only the ambient part that each
    // light brings itself.
    const GLfloat ambient[4] = {0.f, 0.f, 0.f, 1.f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    // Scaling in the model matrix also scales the normals; without renormalising them, lighting
    // would come out too bright or too dark.
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    glEnable(GL_ALPHA_TEST);
    // Nearly invisible fragments are dropped before they write depth: an alpha of 2/255 (about
    // 0.008) fails the test, while 3/255 (about 0.012) passes.
    glAlphaFunc(GL_GREATER, 0.01f);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POINT_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
}

QString SceneGraph::GetGLVendor() const
{
    const auto* vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    // glGetString gives null when it fails, for instance without a current context; the vendor is
    // then an empty string.
    return vendor != nullptr ? QString::fromLatin1(vendor) : QString();
}

// ---- Cameras --------------------------------------------------------------------------------------

Camera* SceneGraph::CreateCamera(const vec3& position, const vec3& angles, bool makeActive, bool transient)
{
    vec3 home = position;
    vec3 homeAngles = angles;
    if (!transient) {
        QSettings settings(GetVersionInfo().GetProductFullName(), QStringLiteral("preference"));
        settings.beginGroup(QStringLiteral("Etc"));
        // The key is looked for first, because a missing one would read as 0 and override the
        // caller's value. Only the height and the X angle can come from the preferences, and
        // transient cameras ignore both.
        if (settings.contains(QStringLiteral("camera_axisY_position")))
            home.y = static_cast<float>(settings.value(QStringLiteral("camera_axisY_position")).toDouble());
        if (settings.contains(QStringLiteral("camera_axisX_angle")))
            homeAngles.x = static_cast<float>(settings.value(QStringLiteral("camera_axisX_angle")).toDouble());
    }
    // Inactive until made current below, so that only one camera is ever active.
    auto owned = std::make_unique<Camera>(home, homeAngles, false, transient);
    Camera* camera = owned.get();
    rootNode->AddChild(owned.release());
    cameras.push_back(camera);
    camera->SetViewCentreProvider(&viewCentre);
    // Every camera starts at this point, whatever position was passed in or stored; that one
    // reaches the camera through its constructor only.
    camera->SetPosition(vec3(0.f, 920.f, 3000.f));
    camera->SetOrientation(vec3(0.f, 1.f, 0.f), homeAngles.x);
    if (makeActive)
        MakeCameraCurrent(camera);
    return camera;
}

void SceneGraph::RemoveImportedCameras()
{
    // A camera that stays is made current before any is deleted. With several of them the last in
    // the list ends up current.
    for (Camera* camera : cameras) {
        if (!camera->useDefaultAxis)
            SetActiveCamera(camera);
    }
    std::vector<Camera*> imported;
    // The cameras leave the list first and are deleted afterwards, so the list never names a
    // deleted one.
    std::erase_if(cameras, [&imported](Camera* camera) {
        if (!camera->useDefaultAxis)
            return false;
        imported.push_back(camera);
        return true;
    });
    for (Camera* camera : imported) {
        // This happens only when no camera was left to take over, and the scene then has no
        // current camera.
        if (camera == currentCamera)
            currentCamera = nullptr;
        camera->DetachFromParent();
        delete camera;
    }
}

void SceneGraph::ReleaseAvatarDependents()
{
    fbxLoader.reset();
}

void SceneGraph::SetActiveCamera(Camera* camera)
{
    if (camera == currentCamera)
        return;
    MakeCameraCurrent(camera);
}

void SceneGraph::MakeCameraCurrent(Camera* camera)
{
    // The old camera is switched off before the new one is switched on, so passing the current
    // camera again leaves it active. Null is allowed and leaves no camera active.
    if (currentCamera != nullptr)
        currentCamera->isActive = false;
    if (camera != nullptr)
        camera->isActive = true;
    currentCamera = camera;
}

// ---- Lights ---------------------------------------------------------------------------------------

void SceneGraph::CreateLights(int preset)
{
    rootNode->DeleteLightChildren();
    for (const SceneGraphDetail::LightPreset& entry : SceneGraphDetail::GetLightPreset(preset)) {
        using SceneGraphDetail::Opaque;
        rootNode->AddChild(new Light(entry.position, Opaque(entry.ambient), Opaque(entry.diffuse),
                                     Opaque(entry.specular), entry.cameraRelative, entry.castsShadow));
    }
    // The new lights do not know the scene's switch yet; without this call, lights that were
    // hidden would show again after a change of preset.
    SetShowLights(showLights);
}

void SceneGraph::CollectLights(std::vector<Light*>& lights) const
{
    // Only direct children of the root are looked at, and the lights found are added to whatever
    // the list already holds.
    for (Transformer* child : rootNode->children) {
        if (child != nullptr && child->type == ElementType::Light)
            lights.push_back(static_cast<Light*>(child));
    }
}

void SceneGraph::SetShowLights(bool show)
{
    // The choice is remembered so that CreateLights can apply it to lights made later.
    showLights = show;
    std::vector<Light*> lights;
    CollectLights(lights);
    for (Light* light : lights)
        light->drawEnabled = show;
}

// ---- Background -----------------------------------------------------------------------------------

bool SceneGraph::SetBackgroundImage(const QString& path)
{
    if (backgroundTexture != nullptr) {
        // The reference is given back before the purge, so that the old texture no longer counts
        // as used by the scene. If the new image then fails to load, the scene has no background
        // texture and the old one does not return.
        backgroundTexture->MinusRefer();
        backgroundTexture = nullptr;
        Library::GetMaterialStore().PurgeTextures();
    }
    backgroundTexture = Library::LoadTexture(path, QString());
    if (backgroundTexture != nullptr)
        ++backgroundTexture->referCount;
    glFinish();
    return backgroundTexture != nullptr;
}

bool SceneGraph::HasTransparentBackground() const
{
    if (!showBackgroundImage)
        return clearColor[3] != 1.0f;
    const Image* image = backgroundTexture != nullptr ? backgroundTexture->GetImage() : nullptr;
    // The depth alone decides: 32 bits per pixel means an alpha channel, even if every pixel is
    // opaque. A 24-bit image, or none loaded, counts as not transparent.
    return image != nullptr && image->m_BPP == 32;
}

// ---- A new scene ----------------------------------------------------------------------------------

void SceneGraph::Initialize(const QString& projectPath, PatternEditor* patternEditor, MainFrameBase* mainWindow,
                            const QString& garmentIdText, bool loadProject)
{
    Library::Initialize();
    rootNode->AddSceneObject(&Library::GetSimulationSettings());
    rootNode->AddSceneObject(&Library::GetRenderSettings());
    auto* wind = new WindController();
    // The same wind object goes to the library's controller list and to the root node's scene
    // objects.
    Library::AddController(wind);
    rootNode->AddSceneObject(wind);
    CreateLights(0);
    // The result is not passed on; on the refusals OpenProject makes itself, the user has already
    // seen a message.
    if (loadProject)
        OpenProject(projectPath, patternEditor, mainWindow, garmentIdText);
}

bool SceneGraph::OpenProject(const QString& projectPath, PatternEditor* patternEditor, MainFrameBase* mainWindow,
                             const QString& garmentIdText, const std::function<bool()>& beforeLoad)
{
    if (!IsExistingFile(projectPath)) {
        ShowMessage(QCoreApplication::translate("SceneGraph", "Failed to read the ZPrj file, %1 file is not exist.")
                        .arg(projectPath));
        return false;
    }
    const QString failed = QCoreApplication::translate("SceneGraph", "Failed to read the Project file.");
    {
        // A file of the program that is of another kind, and one that is no archive at all, say so.
        const FileInfoHeader probe(projectPath);
        if (probe.valid && probe.kind != FileKindNumber::ZPRJ) {
            ShowMessage(failed + QLatin1Char('\n') +
                        QCoreApplication::translate("SceneGraph", "This is not a project file: it is a .%1 file.")
                            .arg(FileInfoHeader::KindWord(probe.kind).toLower()));
            return false;
        }
        QFile file(projectPath);
        // "PK" opens a zip archive, so a plain archive without the program's header still goes on.
        // An empty file is refused here, while a damaged container or a file that cannot be opened
        // is left for the extraction below to report.
        if (!probe.valid && !probe.damaged && file.open(QIODevice::ReadOnly) && file.read(2) != "PK") {
            ShowMessage(failed + QLatin1Char('\n') +
                        QCoreApplication::translate("SceneGraph", "This is not a project file."));
            return false;
        }
    }
    QString contentPath;
    bool temporary = false;
    QString log;
    if (!MakeContentToFile(projectPath, FileKindNumber::ZPRJ, contentPath, temporary, log)) {
        // A file that does not read is the user's: told in words, with no bug report.
        ShowMessage(DescribeContentFailure(projectPath, log, failed));
        return false;
    }
    // Always into a folder of its own: a project without a container is its own content, and
    // unpacking it beside itself would overwrite the user's files of the same names.
    const bool loaded =
        LoadProject(contentPath, patternEditor, mainWindow, garmentIdText, false, false, true, true, beforeLoad);
    // Runs after a failed load too, so the progress display is closed either way.
    VLProgressManager::FinishNotice(true);
    // Without a container, contentPath is the user's own project file; only an extracted copy may
    // be deleted, and only after the load has read it.
    if (temporary)
        RemovePath(contentPath);
    return loaded;
}

bool SceneGraph::CheckProjectFile(const QString& projectPath, QString& refusal)
{
    // The open as far as it goes before anything of the work is replaced: the container, the
    // archive, the manifest and every member read beside the work.
    MessageGathering gathered(MessageGathering::Questions::AnsweredYes);
    // The members read beside the work are taken back unseen: the window's lists and pages stay.
    const WindowNoticesHeld held;
    // The flag is up only while OpenProject runs and marks that run as a trial for the loading
    // code.
    checkingProject = true;
    const bool read = OpenProject(projectPath, Library::GetPatternEditor(), nullptr, QString(), {});
    checkingProject = false;
    // The messages are joined before they are dropped, since the caller gets them as the reason
    // for the refusal. A project that reads gives an empty one, whatever was gathered.
    refusal = read ? QString() : gathered.Joined();
    gathered.Drop();
    return read;
}

} // namespace Velira
