#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/project/ClothFileInfo.h"
#include "engine/project/Window.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <memory>
#include <set>
#include <vector>

namespace Velira {

class AvatarRoot;
class Camera;
class ClothController;
class ClothItems;
class IPatternEditorLink;
class Mesh;
class FBXLoader;
class Framebuffer;
class Light;
class MainFrameBase;
class PatternEditor;
class Texture;
class Transformer3D;
class View3DBase;
class glShader;

// The root of the 3D scene and the drawing half of the 3D window: the node tree ("3D Simulation"
// with the garment's node "Cloth" below it), the cameras, the lights, the background and the
// OpenGL state of the window. The 3D view derives from it; there is one.
//
// GUI thread, with the 3D window's OpenGL context current wherever OpenGL is touched.
class SceneGraph : public Window
{
public:
    // The root and cloth nodes and the first camera, active, at its home values from the settings.
    SceneGraph();
    // Deletes the whole tree (cameras and lights with it), drops the background texture, then the
    // buffers and programs it owns.
    ~SceneGraph() override;

    // ---- Window and OpenGL ------------------------------------------------------------------------
    // Draws through the attached window renderer; nothing without one.
    void Render() override;
    void OnIdle() override {}
    // The 3000 by 3000 floor grid and its visibility, which the drawing passes ask for.
    virtual void DrawGrid() = 0;
    virtual bool IsGridVisible() const = 0;

    // Once, right after the window's OpenGL widget exists: the extension loader, the program-wide
    // limits and texture units, the fixed state and the default background image.
    void InitializeGL();
    // The fixed OpenGL state every frame starts from.
    void SetupGLState();
    QString GetGLVendor() const;

    // The program-wide OpenGL limits InitializeGL reads.
    static inline bool glInitialized = false;
    static inline int maxVertexAttributes = 0;
    static inline int maxTextureImageUnits = 0;
    static inline int maxSamples = 0;

    // ---- Cameras ----------------------------------------------------------------------------------
    // A new camera under the root node, placed at (0, 920, 3000) and turned by angles.x about the
    // vertical axis. A camera that is not transient takes its home height and tilt from the
    // "camera_axisY_position" and "camera_axisX_angle" settings when they are set; a transient one
    // (brought in by a file) has no home values. With makeActive it becomes the current camera.
    Camera* CreateCamera(const vec3& position, const vec3& angles, bool makeActive, bool transient);
    // Makes every camera that is not transient current in turn (the last stays current), then
    // deletes the transient ones. Without a current camera afterwards, none is current until the
    // next activation.
    void RemoveImportedCameras();
    // Makes the camera the current one: the previous current camera's active flag is cleared, so
    // exactly one camera is active. Nothing when it is current already.
    virtual void SetActiveCamera(Camera* camera);
    Camera* GetCurrentCamera() const { return currentCamera; }

    // ---- Lights -----------------------------------------------------------------------------------
    // Replaces the lights under the root node by preset 0 to 3; other presets leave no light.
    void CreateLights(int preset);
    // Appends the lights under the root node.
    void CollectLights(std::vector<Light*>& lights) const;
    // Stores the flag and shows or hides the marker of every light.
    void SetShowLights(bool show);

    // ---- Background -------------------------------------------------------------------------------
    // Replaces the background texture by the image at path (none when it cannot be loaded).
    void SetBackgroundImage(const QString& path);
    // Whether an image of the view should keep an alpha channel: the clear colour's alpha is not 1
    // without the background image, or the background image has 32 bits per pixel.
    bool HasTransparentBackground() const;

    // ---- A new scene ------------------------------------------------------------------------------
    // Prepares a new scene (library, settings, wind, preset-0 lights) and, with loadProject, opens
    // the project file at projectPath.
    void Initialize(const QString& projectPath, PatternEditor* patternEditor, MainFrameBase* mainWindow,
                    const QString& garmentIdText, bool loadProject);

    // ---- Project file -----------------------------------------------------------------------------
    // Opens a whole project from its extracted content (a zip archive): the manifest is read first,
    // then the avatars, garment, scene props, animation, measures, background, camera, environment
    // and simulation settings load in that order. The pattern editor, the file-information owner and
    // the garment ID go to the garment loader with garmentReadOption; fitRange and spare go to the
    // animation loader; createFolder extracts into a new temporary folder. False, with a message and
    // the scene as it was, when the archive cannot be extracted or the manifest is missing, newer,
    // damaged or names a member by anything but a bare file name. A member whose loader fails is
    // reported by that loader and the rest still loads; the answer is then true.
    bool LoadProject(const QString& contentPath, PatternEditor* patternEditor, MainFrameBase* mainWindow,
                     const QString& garmentIdText, bool fitRange, bool spare, bool createFolder,
                     bool garmentReadOption);
    // Loads an animation by the last characters of its path, compared without regard to case:
    // ".anm" animation files, ".mtn" motions onto the current avatar, ".bvh" motions with the import
    // settings given; the vertex caches (".mdd", ".pc2", ".mc") load nothing here.
    void LoadAnimationByType(const QString& path, const QString& pointCacheShapeName, float scale, int xAxis, int yAxis,
                             int zAxis, bool invertX, bool invertY, bool invertZ, bool fitRange, bool transition,
                             float framesPerSecond, float timeScale, bool spare);
    // The files from outside its archive that the last project named and the scene was allowed to
    // read (existing, readable files); the load tells the user about them too.
    QStringList projectOutsideFiles;

    // ---- Stand-in until Cloth recording and scene animation files: replaces the main time line's
    // animations by those of an animation file. Reads nothing yet. -----------------------------------
    void LoadAnimation(const QString& path, bool fitRangeToCloth, bool spare);
    // ---- Stand-in until Scene props and Maya cache import: loads a scene prop and answers its node.
    // Loads nothing yet and answers none. ------------------------------------------------------------
    Transformer3D* LoadSceneProp(const QString& path, float scale, bool autoScale, int xAxis, int yAxis, int zAxis,
                                 bool invertX, bool invertY, bool invertZ, const Matrix4& placement);

    // Stand-in until Cloth recording and scene animation files: starts or stops recording the
    // simulated cloth as an animation. Only sets the main time line's recording flag yet.
    void SetClothRecording(View3DBase* view, bool on);

    // ---- COLLADA models (SceneGraphColladaImport.cpp) ----------------------------------------------
    // Reads the COLLADA file at path into a node tree and, when a parent is given, hangs the tree
    // under it and skins every skin controller of the library once. With makeSkinControllers every
    // shape without a skin gets a one-joint skin. Scale multiplies the file's lengths (with
    // fileUnit the file's own unit decides); the document's up axis is turned onto Y; the flag has
    // no effect. The root of the tree (an AvatarRoot), or none after the reader told the user. The
    // avatar import reads ".dae" paths through it.
    Transformer3D* LoadColladaModel(Transformer3D* parent, const QString& path, bool makeSkinControllers, float scale,
                                    bool flag, bool fileUnit = false);

    // ---- Avatars from mesh files (SceneGraphAvatarImport.cpp) -------------------------------------
    // Builds an avatar from the mesh file at path, chosen by its last four characters in any case:
    // ".obj" or ".zip" (an archive holding an OBJ file), ".stl" (ASCII only), ".avt" (an avatar
    // file) and ".fbx". The eight import options go to the readers and are stored on the new avatar,
    // the three collision properties (negative: unchanged) on its skin controllers. With add the
    // avatars in the scene stay and the avatar-side file records become "NULL"; without it they are
    // replaced, and a failed import leaves no avatar. The avatar display mode and skeleton display
    // are the same afterwards. True when an avatar was added; failures have told the user.
    bool ImportAvatar(const QString& path, float scale, bool autoScale, int xSource, int ySource, int zSource,
                      bool invertX, bool invertY, bool invertZ, float skinOffset, float staticFriction,
                      float kineticFriction, bool add, const QString& avatarId, bool exportObj, bool useOldPose);
    // Replaces every avatar by the one of the FBX file at path, through the FBX loader the scene
    // graph keeps until the avatars are reset; a failed import releases it. The lights flag is
    // accepted and not used.
    bool ImportFbxAvatar(const QString& path, float scale, bool autoScale, bool importCameras, bool importLights,
                         bool importAnimation, bool importCacheAnimation);
    // The loader of the last FBX avatar, owned; none without one.
    std::unique_ptr<FBXLoader> fbxLoader;

    // Stand-in until Avatar file: the kept loader becomes a new loader for path (none for an empty
    // path); the previous one is released.
    FBXLoader* CreateFbxLoader(const QString& path);
    // ---------------------------------------------------------------------------------------------

    // ---- Avatar files ------------------------------------------------------------------------------
    // Loads an avatar file (".avt"): the body model with its import options and collision
    // properties, then the hair and shoes, the size, the arrangement volumes and points, the pose,
    // the measures and the avatar tapes that the file packs. With add the avatars already in the
    // scene stay. A member is skipped when it is the very file its last-loaded record names. False,
    // with a message and the scene unchanged, for a container or archive that cannot be read, a
    // higher version, an unreadable model parameter, a member name that is not a plain file name,
    // or no usable body model; false without a message for an empty archive.
    bool LoadAvatar(const QString& path, bool add);
    // Removes one avatar (or one attached accessory model) from the scene: its skin controllers
    // leave the cloth's collision bodies and their nodes, the subtree and the root are deleted, and
    // the library is purged of what no longer has a reference.
    void DeleteAvatar(AvatarRoot* avatarRoot);

    // Stand-in until Accessory file: loads a hair or shoe accessory onto the current avatar. Loads
    // nothing yet.
    void LoadAccessory(const QString& path, float scale, bool autoScale, int xSource, int ySource, int zSource,
                       bool invertX, bool invertY, bool invertZ);
    // Stand-in until Cloth recording and scene animation files: applies a pose file to the avatar
    // it belongs to. Applies nothing yet.
    void ApplyPoseFile(const QString& path, int poseOption, bool askHow, bool useCurrentAvatar, bool poseFlag);

    // ---- Environment file ------------------------------------------------------------------------
    // Reads the wind, the lights, the ground collision and height and the background of an
    // environment XML into the scene. False, with nothing changed and no message, for an empty
    // path, a file that cannot be opened or text that is not well-formed XML. Any child of the root
    // makes sure a wind controller exists; the lights are replaced only when the file has a Light
    // element; settings the file does not mention keep their values.
    bool LoadEnvironment(const QString& path);

    // ---- Garment files (SceneGraphGarmentFile.cpp) ------------------------------------------------
    // The garment stream version the writer makes; the reader takes every version up to it.
    static constexpr unsigned int kGarmentVersion = 265;
    // Reads the garment file (.zpac, or the older .pac forms) at path into the pattern editor and
    // the library. merge adds it to the open garment; fileInfoOwner (may be none) receives the save
    // history; garmentId the stream's garment ID; fitToAvatar gives the nearest avatar the sizes
    // saved with the garment; a project member records no last-loaded garment; readOption goes to
    // the pattern reader. False, with the user told, when the file cannot be read: a damaged
    // container, form, version or history leaves the patterns as they were.
    bool LoadGarment(const QString& path, PatternEditor* patternEditor, bool merge,
                     std::vector<ClothFileInfo>* fileInfoOwner, QString& garmentId, bool fitToAvatar, bool unusedFlag,
                     bool projectMember, bool readOption);
    // The bodies a new cloth collides with: the library's ground plane first, then the collision
    // mesh of every skin under the avatar node.
    void CollectCollisionMeshes(std::vector<Mesh*>& meshes) const;
    // A new cloth over the editor's items, colliding with bodies, registered with the library as
    // the scene's and hung under the cloth node with its render shapes (applyRenderFolds: whether
    // the pieces' render folds apply); the editor's pieces are bound to it. It does not simulate
    // until switched on.
    ClothController* BuildGarmentCloth(IPatternEditorLink& editor, const std::vector<Mesh*>& bodies,
                                       bool applyRenderFolds);
    // Writes the garment stream to path (through a temporary file renamed over it once complete);
    // the style files written beside it are added to files. False when anything failed to be
    // written; an earlier file at path is then left as it was.
    bool WriteGarmentStream(const QString& path, std::set<QString>& files);
    // Writes the garment file in the zip form: the stream, the avatar pose, the fabrics' texture
    // images, the topstitch styles' stitch images and the button and buttonhole style files. A
    // member missing on disk is left out and named in garmentFilesLeftOut (the user is told); a
    // failed save leaves an earlier file at path as it was. The thumbnail path plays no part.
    bool SaveGarmentContainer(const QString& path, const QString& thumbnailPath);

    // The save history of the open garment, which the writer extends and the garment information
    // dialog shows; the garment's ID; the ID of the user who saves (empty when nobody signed in).
    std::vector<ClothFileInfo> garmentFileInfos;
    QString garmentID;
    QString currentUserID;
    // The body sizes the last loaded garment was made on (empty when it stored none).
    std::vector<float> garmentAvatarSizes;
    // The members the last garment save had to leave out because they could not be opened.
    QStringList garmentFilesLeftOut;
    // ---------------------------------------------------------------------------------------------

    // ---- Members, in the order of construction ---------------------------------------------------
    Camera* currentCamera = nullptr;
    // Every frame puts the current camera into a fixed pose before the avatar.
    bool presentationCamera = false;
    // Every camera of the scene; the root node owns them as children.
    std::vector<Camera*> cameras;
    // The programs of the drawing passes; none until the drawing code makes them.
    glShader* standardProgram = nullptr;
    glShader* cartoonProgram = nullptr;
    glShader* physicalPropertyProgram = nullptr;
    // One reference held.
    Texture* backgroundTexture = nullptr;
    std::array<float, 4> clearColor{0.4f, 0.4f, 0.4f, 1.0f};
    bool showBackgroundImage = true;
    // Copies the background dialog and the environment reader keep beside the current values.
    std::array<float, 4> savedClearColor{0.4f, 0.4f, 0.4f, 1.0f};
    bool savedShowBackgroundImage = true;
    bool cartoonMode = false;
    std::unique_ptr<Framebuffer> shadowFramebuffer;
    bool groundVisible = true;
    std::unique_ptr<Transformer3D> rootNode;
    // Child of the root node; the garment hangs below it.
    Transformer3D* clothNode = nullptr;
    bool doubleSidedLighting = false;
    // Set while an image of the view is captured.
    bool snapshotMode = false;
    // Draw into a viewport of a fixed size inside the window, centred or not.
    bool fixedViewSize = false;
    bool centreFixedView = true;
    bool pipingVisible = true;
    float fixedViewWidth = 0.f;
    float fixedViewHeight = 0.f;
    bool showLights = false;
    // The ground quad: y, half width in x, near and far z.
    float groundHeight = 0.f;
    float groundHalfWidth = 10000.f;
    float groundNearZ = 10000.f;
    float groundFarZ = -10000.f;
    // Use backgroundRectangle (left, right, top, bottom in view coordinates) instead of the camera's
    // view rectangle for the background quad.
    bool backgroundRectangleOverride = false;
    std::array<float, 4> backgroundRectangle{0.f, 0.f, 0.f, 0.f};

private:
    // ---- Avatars from mesh files: helpers --------------------------------------------------------
    // Removes every avatar: through the main window when there is one, else avatar by avatar; the
    // kept FBX loader and the cameras the last FBX file brought are released with them.
    void RemoveAllAvatars();
    // The avatar node, made under the root node when there is none yet.
    Transformer3D* EnsureAvatarNode();
    // Names the new avatar after the path, sets its ids, snapshots its tree, registers its bodies
    // with the cloth and makes it the current avatar (it must already hang under the avatar node).
    void FinishImportedAvatar(AvatarRoot* avatarRoot, const QString& path);
    // ---- Garment files: the cloth of an opened garment -------------------------------------------
    // The items a merged garment added join the running cloth.
    void AppendToRunningCloth(ClothController& cloth, const ClothItems& added, unsigned int version);
    // ---------------------------------------------------------------------------------------------

    // Current camera switch shared by construction and activation: clears the previous camera's
    // flag and sets the new one's.
    void MakeCameraCurrent(Camera* camera);
};

} // namespace Velira
