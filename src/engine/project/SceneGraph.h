#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/core/util/FileRecord.h"
#include "engine/library/IAvatarScene.h"
#include "engine/project/ClothFileInfo.h"
#include "engine/project/Window.h"
#include "engine/render/SceneViewCentre.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Velira {

class AvatarRoot;
class Camera;
class ClothController;
class ClothItems;
class IPatternEditorLink;
struct ColladaMotion;
class Mesh;
class IFbxAvatarImport;
class InteractiveMesh;
class Framebuffer;
class Light;
class MainFrameBase;
class MatShape;
class PatternEditor;
class Texture;
class Transformer3D;
class PartialPhysicalPropertyHelper;
class View3DBase;
class glShaderManager;
class glShaderProgram;

// The root of the 3D scene and the drawing half of the 3D window: the node tree ("3D Simulation"
// with the garment's node "Cloth" below it), the cameras, the lights, the background and the
// OpenGL state of the window. The 3D view derives from it; there is one.
//
// GUI thread, with the 3D window's OpenGL context current wherever OpenGL is touched.
class SceneGraph : public Window, public IAvatarScene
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
    // The 3D window's timer runs the ticks; nothing calls the engine's idle hook.
    void OnIdle() override {}
    // The 3000 by 3000 floor grid and its visibility, which the drawing passes ask for.
    virtual void DrawGrid() = 0;
    virtual bool IsGridVisible() const = 0;

    // Once, right after the window's OpenGL widget exists: the extension loader, the program-wide
    // limits and texture units, the fixed state and the default background image.
    void InitializeGL();
    // The fixed OpenGL state every frame starts from.
    void SetupGLState();
    virtual QString GetGLVendor() const;

    // ---- Drawing (SceneGraphDrawing.cpp) ----------------------------------------------------------
    // One frame into a viewport of the given size: the programs, the shadow map and the normal-map
    // target follow the render options first (made when needed, freed when not), then the shadow
    // pass, then the background and the scene passes; a red and cyan anaglyph in stereo. A scene
    // whose root node has no children draws nothing after the shadow pass.
    void RenderScene(int width, int height, bool stereo);
    // One view of the scene: viewport, camera, the shadow map bound, the normal-map pass, the
    // scene passes and the scene objects' own drawing.
    void DrawView(int width, int height, bool stereo, bool keepColourMask, bool leftEye);
    // Opaque parts, ground and grid, then the transparent parts back faces first, with the
    // cartoon or standard program when shaders are on.
    void DrawScenePasses();
    // Every light under the root node that is on becomes the next OpenGL light; with a program,
    // "uLightCount" and "uShadowLightIndex" follow.
    void ApplyLights(glShaderProgram* program);
    void DrawBackground();
    void DrawGround();
    // The shadow casters' depth as the shadow light sees the avatar; nothing without a shadow light.
    void RenderShadowMap();
    // Binds the shadow map on its unit with the texture matrix that carries eye coordinates into
    // the shadow light's view; false without a shadow light.
    bool BindShadowMap(bool stereo, bool leftEye);
    // The first light under the root node that is on and casts the shadow, or none.
    Light* FindShadowLight() const;
    // Loads the standard, cartoon and physical-property programs that do not exist yet from the
    // "Source/Shader" files of the program folder; a program that fails stays absent.
    void CreateShaderPrograms();
    void ReleaseShaderPrograms();
    // A square depth-texture framebuffer of the largest size from 4092 down to 63 that completes;
    // none when framebuffer objects are missing or no size completes.
    void CreateShadowFramebuffer();
    // The normal-map target of the size with the anti-aliasing sample count, when there is none.
    void CreatePhysicalPropertyHelper(int width, int height);
    // Stores the window size and keeps an existing normal-map target at that size.
    void SetViewportSize(int width, int height);
    // The start-up probes: whether shadows, the normal-map pass and vertex buffers can be used.
    // Each answers and sets flag alike, except that vertex buffers are refused (flag false) on
    // Intel drivers while the answer still tells whether the extension exists.
    bool CanUseShadows(bool& flag);
    // Whether the standard, cartoon and physical-property programs all load (they are released
    // again).
    bool LoadsShaderPrograms();
    bool CanUseNormalMapPass(bool& flag);
    bool CanUseVertexBuffers(bool& flag);

    // Where the viewport lies in a window of width by height: the whole window, or with the fixed
    // view size a fitted rectangle, at the centre when centreFixedView is set. integerHalf takes
    // the centre from the integer half of the window size, else from the exact half.
    struct ViewportRectangle
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    ViewportRectangle PlaceViewport(int windowWidth, int windowHeight, bool integerHalf) const;
    // The framebuffer the window shows (0, or the one its widget draws into).
    unsigned int windowFramebuffer = 0;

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
    // Its preset views (front, back, ...) look at the current avatar, else at the garment.
    Camera* CreateCamera(const vec3& position, const vec3& angles, bool makeActive, bool transient);
    // Makes every camera that is not transient current in turn (the last stays current), then
    // deletes the transient ones. Without a current camera afterwards, none is current until the
    // next activation.
    void RemoveImportedCameras() override;
    // The scene's cameras and the loader the last FBX avatar left, as the library's avatar reset
    // sees them. The scene registers itself with the library while it exists (the latest made).
    const std::vector<Camera*>& GetSceneCameras() const override { return cameras; }
    void ReleaseAvatarDependents() override;
    void CloseAvatars() override;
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
    // Replaces the background texture by the image at path (none, and false, when it cannot be
    // loaded).
    bool SetBackgroundImage(const QString& path);
    // Whether an image of the view should keep an alpha channel: the clear colour's alpha is not 1
    // without the background image, or the background image has 32 bits per pixel.
    bool HasTransparentBackground() const;

    // ---- A new scene ------------------------------------------------------------------------------
    // Prepares a new scene (library, settings, wind, preset-0 lights) and, with loadProject, opens
    // the project file at projectPath.
    void Initialize(const QString& projectPath, PatternEditor* patternEditor, MainFrameBase* mainWindow,
                    const QString& garmentIdText, bool loadProject);
    // Opens the project file at projectPath (a missing file, or one that cannot be unpacked, is told
    // to the user and changes nothing); false when it did not load. beforeLoad, when given, runs once
    // the whole file was read and checked, right before the scene takes the project; when it gives
    // false (the user keeps the work) the project is not taken and nothing is said.
    bool OpenProject(const QString& projectPath, PatternEditor* patternEditor, MainFrameBase* mainWindow,
                     const QString& garmentIdText, const std::function<bool()>& beforeLoad = {});
    // Reads the project file beside the work, only to see whether it reads whole: what OpenProject
    // does before anything of the work is replaced (the container, the archive, the manifest and
    // every member it would load). False, with refusal holding what the readers said, when it would
    // not open or a member of it would not load. Nothing is shown.
    bool CheckProjectFile(const QString& projectPath, QString& refusal);
    // Set while CheckProjectFile runs: the project reader stops once every member was read beside
    // the work.
    bool checkingProject = false;

    // ---- Project file -----------------------------------------------------------------------------
    // Opens a whole project from its extracted content (a zip archive): the manifest is read first,
    // then the avatars, garment, scene props, animation, measures, background, camera, environment
    // and simulation settings load in that order. The pattern editor, the file-information owner and
    // the garment ID go to the garment loader with garmentReadOption; fitRange and spare go to the
    // animation loader; createFolder extracts into a new temporary folder. False, with a message and
    // the scene as it was, when the archive cannot be extracted or the manifest is missing, newer,
    // damaged or names a member by anything but a bare file name. A member it would load (an
    // avatar, the garment, a scene prop, the animation) that does not open when read beside the
    // work is left out when its turn comes, with a message naming it and saying why, and the rest
    // loads; the answer is then true. beforeLoad, when given, runs after the checks and before the
    // first change to the scene; false from it leaves the scene as it was.
    bool LoadProject(const QString& contentPath, PatternEditor* patternEditor, MainFrameBase* mainWindow,
                     const QString& garmentIdText, bool fitRange, bool spare, bool createFolder, bool garmentReadOption,
                     const std::function<bool()>& beforeLoad = {});
    // Loads an animation by the last characters of its path, compared without regard to case:
    // ".anm" animation files, ".mtn" motions onto the current avatar, ".bvh" motions with the import
    // settings given; the vertex caches (".mdd", ".pc2", ".mc") load nothing here.
    void LoadAnimationByType(const QString& path, const QString& pointCacheShapeName, float scale, int xAxis, int yAxis,
                             int zAxis, bool invertX, bool invertY, bool invertZ, bool fitRange, bool transition,
                             float framesPerSecond, float timeScale, bool spare);
    // The files from outside its archive that the last project named and the scene was allowed to
    // read (existing, readable files); the load tells the user about them too.
    QStringList projectOutsideFiles;

    // ---- Scene props and morph targets (SceneGraphPropImport.cpp) ----------------------------------
    // Loads a mesh file as a static prop beside the avatar, by the path's last four characters in any
    // case: ".dae" (without skins), ".obj" or ".zip" (an archive holding an OBJ file) and ".stl"
    // (ASCII). The prop's node, named "Scene Prop <its id>", hangs under the root node and is
    // registered with the library with the eight import options; placement is multiplied into the
    // last node of its tree. None, after "Failed to Load Avatar.", when the file could not be read.
    Transformer3D* LoadSceneProp(const QString& path, float scale, bool autoScale, int xAxis, int yAxis, int zAxis,
                                 bool invertX, bool invertY, bool invertZ, const Matrix4& placement);
    // Reads an OBJ (or zipped OBJ) or ASCII STL file holding another shape of the avatar mesh with as
    // many vertices, and replaces the main time line's animations by a "Morph" from the mesh's present
    // shape to it over frameCount frames at 30 a second. With a garment the cloth is switched on to
    // follow; without one the avatar takes the target shape at once. False, after the reader's
    // message or "Incompatible with the current Avatar.", when nothing was added.
    bool LoadMorphTarget(const QString& path, float scale, int frameCount, bool autoScale, int xSource, int ySource,
                         int zSource, bool invertX, bool invertY, bool invertZ);

    // ---- Vertex-cache imports (SceneGraphCacheImport.cpp) ------------------------------------------
    // Each reads per-frame positions of the target mesh's vertices (the file's points mapped by the
    // axis sources, inversions and scale) and adds them as a vertex animation named after the file,
    // at time 0, to the main time line; the camera turns to the front view. The library remembers
    // the file and the settings once the file could be read. Nothing without a target; false, after
    // a message, when nothing was added.
    // A Maya cache (".mc" with its ".xml" description); timeScale multiplies the frame times.
    bool ImportMayaCache(const QString& path, InteractiveMesh* target, float scale, int xSource, int ySource,
                         int zSource, bool invertX, bool invertY, bool invertZ, float timeScale);
    // A point cache 2 file at framesPerSecond (1/30 s a frame below 0.00001).
    bool ImportPointCache(const QString& path, InteractiveMesh* target, float scale, int xSource, int ySource,
                          int zSource, bool invertX, bool invertY, bool invertZ, float framesPerSecond);
    // An MDD file, with restFrame one whose first frame is the rest frame (dropped); Z is negated.
    bool ImportMddCache(const QString& path, InteractiveMesh* target, float scale, int xSource, int ySource,
                        int zSource, bool invertX, bool invertY, bool invertZ, float timeScale, bool restFrame);

    // ---- Animation and pose files (SceneGraphAnimationFiles.cpp) -----------------------------------
    // Replaces the main time line's animations by those of an animation file, its nodes bound by
    // name to the avatar's; the playback settings stay. With fitRangeToCloth a file holding
    // recorded cloth plays over the cloth's frames. A file that cannot be read is told to the user
    // and leaves the time line as it was (false). The camera turns to the front view.
    bool LoadAnimation(const QString& path, bool fitRangeToCloth, bool spare);
    // Reads the animation file onto a time line of its own, only to see whether it reads; the
    // scene's time line and records stay as they were. False, with refusal saying why, when not.
    bool CheckAnimationFile(const QString& path, QString& refusal);
    // Writes the main time line to an animation file (whole: every animation; else only what
    // overlaps the range, cut to it). False when the file could not be written.
    bool SaveAnimation(const QString& path, bool whole);
    // Applies a pose file to the avatar it belongs to: the current avatar for files that name none
    // or with useCurrentAvatar, else the one the file names (the user chooses among several).
    // With askHow the main frame chooses the pose type (whole joint transforms or rotations only)
    // or cancels. With poseOption the avatar is not posed at once: a transition into the pose
    // becomes the time line's only animation and the cloth is switched on to follow it. The flag
    // is not used. With savedWithGarment the pose is the one a garment was saved on: when it fits
    // the avatar's skeleton it goes on whole, without asking. "No matching Avatar." when the file
    // fits no avatar; an unreadable file changes nothing. False when the avatar was not posed and
    // no transition made (also when cancelled).
    bool ApplyPoseFile(const QString& path, int poseOption, bool askHow, bool useCurrentAvatar, bool poseFlag,
                       bool savedWithGarment = false);

    // ---- Cloth recording and pattern files (SceneGraphRecording.cpp) -------------------------------
    // Starts or stops recording the simulated cloth, in animation mode only. A start (when not
    // recording and a cloth exists) brings the cloth in line with the 2D edits, switches it on and
    // puts a new "Cloth" recording on the recording time line from the main time line's current
    // time (0 on an empty main time line). A stop moves every recording that took frames to the main
    // time line and switches the cloth and the main time line off. The main window's
    // recording-sensitive actions are off while recording. The view is this scene's own 3D view.
    void SetClothRecording(View3DBase* view, bool start);
    // Where the running recording started on the main time line.
    float recordingStartTime = 0.f;
    // Imports a pattern file (PacX, DXF with its grading rules, AMX) into the pattern editor, added
    // to the garment with merge. Nothing without a pattern editor.
    void LoadPatternFile(const QString& path, bool merge, int importOption, const QString& unused);
    // Brings the 3D cloth in line with every edit of the pattern editor (its full synchronisation)
    // before the cloth is simulated or recorded; nothing without an editor. The garment save brings
    // in only what the cloth has not taken yet.
    virtual void SynchronizeWith3D(int level);

    // ---- COLLADA models (SceneGraphColladaImport.cpp) ----------------------------------------------
    // Reads the COLLADA file at path into a node tree and, when a parent is given, hangs the tree
    // under it, skins every skin controller of the library once and puts the file's motion on the
    // time line as a scene prop's (the trees hung under a parent here are props); without one the
    // caller takes the tree apart, and the motion, whose nodes would go with it, is dropped. With
    // makeSkinControllers every
    // shape without a skin gets a one-joint skin. Scale multiplies the document's unit (metres per
    // length), and the document's up axis is turned onto Y; keepGeometry leaves the meshes as the
    // file gives them. The root of the tree (an AvatarRoot), or none after the reader told the user.
    // The avatar import reads ".dae" paths through it.
    Transformer3D* LoadColladaModel(Transformer3D* parent, const QString& path, bool makeSkinControllers, float scale,
                                    bool keepGeometry);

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
    std::unique_ptr<IFbxAvatarImport> fbxLoader;

    // ---------------------------------------------------------------------------------------------

    // ---- Avatar files ------------------------------------------------------------------------------
    // Loads an avatar file (".avt"): the body model with its import options and collision
    // properties, then the hair and shoes, the size, the arrangement volumes and points, the pose,
    // the measures and the avatar tapes that the file packs. With add the avatars already in the
    // scene stay. A member is skipped when it is the very file its last-loaded record names. False,
    // with a message and the scene unchanged, for a container or archive that cannot be read, a
    // higher version, an unreadable model parameter, a member name that is not a plain file name,
    // or no usable body model (an empty archive is one without a body model).
    bool LoadAvatar(const QString& path, bool add);
    // Reads the avatar file beside the scene, only to see whether it opens: its container, archive
    // and meta file, and its body model read as the import reads it (CheckModelFile). Nothing of
    // the scene changes; false, with refusal saying why, when it would not open.
    bool CheckAvatarFile(const QString& path, QString& refusal);
    // Reads a body or prop model file (COLLADA, OBJ, STL, FBX, or an avatar file) beside the scene
    // with the import's options, only to see whether it reads: what the reader made is deleted
    // again, and a question it would ask counts as answered yes. False, with refusal holding the
    // reader's words, when it does not read.
    bool CheckModelFile(const QString& path, float scale, bool autoScale, int xSource, int ySource, int zSource,
                        bool invertX, bool invertY, bool invertZ, QString& refusal);
    // Removes one avatar (or one attached accessory model) from the scene: its skin controllers
    // leave the cloth's collision bodies and their nodes, the subtree and the root are deleted, and
    // the library is purged of what no longer has a reference.
    void DeleteAvatar(AvatarRoot* avatarRoot);
    // Deletes an attached accessory node (hair, a shoe) with its subtree; its skins leave the
    // cloth's collision bodies.
    void RemoveAccessoryNode(Transformer3D* node);

    // ---- Accessories (SceneGraphAccessoryFile.cpp) -------------------------------------------------
    // Accessory kinds: hair hangs on the head joint, shoes on the avatar root; other models attach
    // nowhere.
    static constexpr int kHairAccessory = 0;
    static constexpr int kShoeAccessory = 1;
    static constexpr int kNoAccessory = 2;
    // Loads a hair or shoe accessory from a COLLADA model (".dae": its first node's name tells the
    // kind) or an accessory file (".zacs": its meta file tells the kind, the members and the
    // avatars it fits) and attaches every top-level node of it to the avatar. Of the import
    // options only the scale is used. Failures are told to the user and leave the scene as it was;
    // a node that cannot attach is discarded while the others attach. True when a node attached.
    bool LoadAccessory(const QString& path, float scale, bool autoScale, int xSource, int ySource, int zSource,
                       bool invertX, bool invertY, bool invertZ);
    // Hangs one node of a loaded accessory model on the avatar: hair on its first node named
    // "j_c_headTip" or "Head", shoes on the avatar root. An attached accessory of the same mark
    // under that joint is removed first. With resetPlacement the node sits at the joint itself,
    // else it keeps its place in the world. False, with the user told, when the avatar has no such
    // joint.
    bool AttachAccessory(Transformer3D* node, int kind, AvatarRoot* avatarRoot, bool resetPlacement);
    // Which accessory a node carries: 1 hair, 3 left shoe, 2 right shoe; 0 for any other node.
    int GetAccessoryMark(const Transformer3D* node) const;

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
    // the pattern reader. The whole file is read beside the work first (CheckGarmentFile's read):
    // a file that is no garment, is damaged anywhere or was made by a later version is refused in
    // one box saying which, and the work, the history and the ID stay as they were. makeWay, when
    // given, runs once that read succeeded, before the garment is read into the work: an open that
    // replaces the work clears it there; when it gives false (the user keeps the work) nothing is
    // read into the work and nothing is said.
    bool LoadGarment(const QString& path, PatternEditor* patternEditor, bool merge,
                     std::vector<ClothFileInfo>* fileInfoOwner, QString& garmentId, bool fitToAvatar, bool unusedFlag,
                     bool projectMember, bool readOption, const std::function<bool()>& makeWay = {});
    // Reads the garment file at path beside the work, with the reader LoadGarment uses, only to see
    // whether it opens: the container, the form, the head and every block; what the read brought is
    // taken back, so that the work, its selection and the library stay as they were. False, with
    // refusal set to what is wrong in the user's terms (the readers' own words gathered in it),
    // when the file would not open. Nothing is shown.
    bool CheckGarmentFile(const QString& path, QString& refusal);
    // What CheckGarmentFile finds wrong with the garment file a save wrote; empty when it opens.
    QString ReadBack(const QString& garmentPath);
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
    // written, with cause (when given) saying what: the system's word for a full disk, say. An
    // earlier file at path is then left as it was.
    bool WriteGarmentStream(const QString& path, std::set<QString>& files, QString* cause = nullptr);
    // Writes the garment file in the zip form: the stream, the avatar pose, the fabrics' texture
    // images, the topstitch styles' stitch images and the button and buttonhole style files. A
    // member missing on disk is left out and named in garmentFilesLeftOut (the user is told); a
    // failed save leaves an earlier file at path as it was. The new file is read back with the
    // garment reader (CheckGarmentFile) before it replaces the old one: one the reader refuses is
    // not put in place, and the user is told why. The thumbnail path plays no part.
    bool SaveGarmentContainer(const QString& path, const QString& thumbnailPath);

    // The save history of the open garment, which the writer extends and the garment information
    // dialog shows; the ID of the user who saves (empty when nobody signed in). The garment's own ID
    // is the library's program-wide one (State::garmentId).
    std::vector<ClothFileInfo> garmentFileInfos;
    QString currentUserID;
    // The body sizes the last loaded garment was made on (empty when it stored none).
    std::vector<float> garmentAvatarSizes;
    // The members the last garment save had to leave out because they could not be opened.
    QStringList garmentFilesLeftOut;
    // The garment file CheckGarmentFile last found whole: the open that follows it reads the file
    // into the work without reading it beside the work once more, as long as it has not changed.
    FileRecord checkedGarmentFile;
    // ---------------------------------------------------------------------------------------------

    // ---- Members, in the order of construction ---------------------------------------------------
    // What every camera of the scene centres its preset views on (the avatar, else the garment);
    // made before the cameras and gone after them.
    SceneViewCentre viewCentre;
    Camera* currentCamera = nullptr;
    // Every frame puts the current camera into a fixed pose before the avatar.
    bool presentationCamera = false;
    // Every camera of the scene; the root node owns them as children.
    std::vector<Camera*> cameras;
    // The maker and owner of the drawing programs; it lives as long as the scene graph.
    std::unique_ptr<glShaderManager> shaderManager;
    // The programs of the drawing passes (owned by the manager); none until the drawing code
    // makes them or after a failed load.
    glShaderProgram* standardProgram = nullptr;
    glShaderProgram* cartoonProgram = nullptr;
    glShaderProgram* physicalPropertyProgram = nullptr;
    // One reference held.
    Texture* backgroundTexture = nullptr;
    std::array<float, 4> clearColor{0.4f, 0.4f, 0.4f, 1.0f};
    bool showBackgroundImage = true;
    // Copies the background dialog and the environment reader keep beside the current values.
    std::array<float, 4> savedClearColor{0.4f, 0.4f, 0.4f, 1.0f};
    bool savedShowBackgroundImage = true;
    bool cartoonMode = false;
    std::unique_ptr<Framebuffer> shadowFramebuffer;
    // The off-screen target of the normal-map pass; only while that pass is on.
    std::unique_ptr<PartialPhysicalPropertyHelper> normalMapTarget;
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
    // Has the 2D editor, when there is one, show the avatars as they are now.
    static void RefreshEditorAvatarDisplay();
    // Before a node goes with its subtree: its skins stop being collision bodies of the cloth and
    // leave their nodes, the controllers nobody holds any more are deleted, and the material shapes
    // of the node itself are returned for the caller to release once the node is gone.
    static std::vector<MatShape*> ReleaseSkinsOf(Transformer3D& node);
    // Material shapes that only the deleted nodes held leave the library's list and are deleted.
    static void DeleteReleasedMatShapes(const std::vector<MatShape*>& shapes);
    // A COLLADA file's motion onto the main time line, whose clock goes to the range's start; only
    // once its nodes stay in the scene. A scene prop's motion stays when the avatar's motions go.
    static void PlaceColladaMotion(ColladaMotion& motion, bool ofSceneProp = false);
    // ---- Avatars from mesh files: helpers --------------------------------------------------------
    // Removes every avatar: through the main window when there is one, else avatar by avatar; the
    // kept FBX loader and the cameras the last FBX file brought are released with them.
    void RemoveAllAvatars();
    // The avatar node, made under the root node when there is none yet.
    Transformer3D* EnsureAvatarNode();
    // Names the new avatar after the path, sets its ids, snapshots its tree, registers its bodies
    // with the cloth and makes it the current avatar (it must already hang under the avatar node).
    void FinishImportedAvatar(AvatarRoot* avatarRoot, const QString& path);
    // ---- Vertex-cache imports: helpers ------------------------------------------------------------
    // The frames (target vertex count x three floats each, at times) as one vertex animation of the
    // target, named after the path's file name, at 0 on the main time line, which plays at its rate
    // from its start; the camera turns to the front view.
    void AddCacheAnimation(const QString& path, InteractiveMesh* target, const std::vector<std::vector<float>>& frames,
                           const std::vector<float>& times);
    // ---- Garment files: the cloth of an opened garment -------------------------------------------
    // The items a merged garment added join the running cloth.
    void AppendToRunningCloth(ClothController& cloth, const ClothItems& added, unsigned int version);
    // ---------------------------------------------------------------------------------------------

    // Deletes a loaded model's root with whatever did not attach.
    void DeleteModelTree(Transformer3D* modelRoot);
    // Reads the node's blocks of an accessory's mapping (one per skinned shape, shapes by element
    // id) and binds a shoe's skins to the body: each vertex glued to its body triangle, or, farther
    // out, following the shoe's ankle joint from its place against that ankle at rest. The body
    // is the avatar whose skin the text form names, or chosenAvatar's main skin for the compact
    // form. A block on a node that is no shoe is passed over. False when a block cannot be read
    // or the body or the ankle at rest is missing.
    bool BindToBody(Transformer3D& node, const std::map<quint32, MatShape*>& shapes, std::FILE* mapping, bool textForm,
                    AvatarRoot* chosenAvatar);
    // The accessory marks by node id (ids are unique for the whole run).
    std::map<quint32, int> accessoryMarks;

    // Current camera switch shared by construction and activation: clears the previous camera's
    // flag and sets the new one's.
    void MakeCameraCurrent(Camera* camera);
};

} // namespace Velira
