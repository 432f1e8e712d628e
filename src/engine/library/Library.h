#pragma once

#include "engine/avatar/Avatar.h"
#include "engine/avatar/SceneProp.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementVector.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/Services.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/FileRecord.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/IAvatarScene.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/library/ISketchEditor.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/material/Texture.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/renderlink/RenderProperties.h"
#include "engine/scene/Controller.h"
#include "engine/scene/SceneObjectVector.h"
#include "engine/scene/camera/Camera.h"
#include "engine/scene/shape/IMatShapeList.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"
#include "engine/seam/IStitchPresetLibrary.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/StitchProperty.h"

#include <QtCore/QDir>
#include <QtGui/QImage>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Velira {

class ButtonHead;
class Camera;
class Transformer;
class ButtonHeadStyle;
class ButtonHole;
class ButtonHoleStyle;
class ClothController;
class ClothControllerDisplayState;
class Controller;
class Coordination;
class Fabric;
class GroundTriangle;
class FabricShape2D;
class IPatternEditorContext;
class ImportedMaterialDescription;
class MainFrameBase;
class MatShape;
class Image;
class Material;
class MultiStitchProperty;
class LibraryEvents;
class LibraryFabricHandler;
class LibraryFabricHost;
class LibraryPieceServices;
class IStitchPresetLibrary;
class MaterialLibraryStore;
class MergedGraph;
class Pattern;
class PatternEditor;
class PrintTexture;
class PuckeringProperty;
class SeamLineStitchPair;
class SelectedElement;
class Shape2D;
class SimulationProperties;
class StitchProperty;
class Texture;
class ArrangementLibrary;
class Pan;
class Arrangement;
class Transformer;
class Transformer3D;
class ThickParametricLine;
class WindController;
template <typename Style>
class ButtonStyleLibrary;
using ButtonHeadStyleLibrary = ButtonStyleLibrary<ButtonHeadStyle>;
using ButtonHoleStyleLibrary = ButtonStyleLibrary<ButtonHoleStyle>;
template <typename Style>
class ButtonStyleLists;
struct ButtonStyleListLinks;

// The program's element library, as far as the scene tree and the pattern meshes use it.
class Library
{
    friend class PatternEditor;

public:
    // The 2D pattern editor, or none. The editor makes itself the library's (PatternEditor::MakeCurrent);
    // the library's own code reaches it through the editor's service slots.
    static PatternEditor* GetPatternEditor() { return patternEditor; }

    // The one avatar object and the two time lines, built with the program.
    static Avatar& GetAvatar() { return Avatar::Instance(); }
    static AnimationController& GetMainTimeLine() { return AnimationController::GetMainTimeLine(); }
    static AnimationController& GetRecordingTimeLine() { return AnimationController::GetRecordingTimeLine(); }

    // Every element of the scene deselects itself (its points, lines and mirror twin with it), in
    // ascending id order; then the 3D view's current tool (IViewToolPicking) and the cloth
    // controller forget what they picked.
    static void DeselectAll();

    // The topstitch style list the user sees, or none. It does not own the styles; its linked
    // library is the owning store. The list is kept where the style code below the library reads it.
    static TopStitchStylePropertyLibrary* GetTopStitchStyleList()
    {
        return TopStitchStylePropertyLibrary::GetProgramList();
    }
    static void SetTopStitchStyleList(TopStitchStylePropertyLibrary* list)
    {
        TopStitchStylePropertyLibrary::SetProgramList(list);
    }

    // The shared elements the library owns and purges once nobody refers to them.
    static ElementVector<FabricShape2D*>& Patterns() { return patterns; }
    static ElementVector<SeamLinePair*>& SeamLinePairs() { return seamLinePairs; }
    static ElementVector<Fabric*>& Fabrics() { return fabrics; }
    static ElementVector<Material*>& Materials() { return materials; }
    static ElementVector<Texture*>& Textures() { return textures; }
    static ElementVector<Image*>& Images() { return images; }

    // Deletes every unreferenced element of the pattern list (of the seam-line pair list when
    // seamLinePairList is set), then of the fabric, material, texture and image lists, in that order.
    // Holders below the library purge through this form (PurgeLibrary).
    static void PurgeUnreferencedElements(bool seamLinePairList)
    {
        if (seamLinePairList)
            DeleteUnreferencedElements(seamLinePairs);
        else
            DeleteUnreferencedElements(patterns);
        DeleteUnreferencedElements(fabrics);
        ForgetPurgedFabrics();
        DeleteUnreferencedElements(materials);
        DeleteUnreferencedElements(textures);
        DeleteUnreferencedElements(images);
    }

    // ---- Stress, strain and fit map settings --------------------------------------------------------
    // The program's map settings, kept beside the cloth controller that computes the maps.
    static StressMapSettings& MapSettings() { return StressMapSettings::Current(); }
    // "kPa", "gf/cm2" or "mmHg" for the map settings' pressure unit.
    static QString GetPressureUnitText() { return StressMapSettings::Current().GetPressureUnitText(); }
    // ---------------------------------------------------------------------------------------------

    // ---- Notices to the windows ----------------------------------------------------------------
    // The Qt signals through which the windows learn of what changed the work.
    static LibraryEvents& Events();
    // A step of an undo stack was pushed, undone or redone: Events() signals StepDone. The undo
    // stacks reach it through their notice slot.
    static void ReportUndoStep(UndoStep step);
    // ---------------------------------------------------------------------------------------------

    // ---- Autosave and the graphics device ----------------------------------------------------------
    // Writes the open garment and its thumbnail to "autosave.zpac" and "autosave.png" of the autosave
    // folder, at most once every kAutosaveInterval milliseconds (a monotonic clock) and only with a
    // main window. The file is written beside the old one and then renamed over it, so a write that
    // breaks off leaves the previous autosave whole. The garment's file record and the editor's
    // saved undo position are as before afterwards: the window title, the file "save" writes to and
    // the modified state do not change. A failed write still counts for the interval.
    static void Autosave();
    static constexpr double kAutosaveInterval = 180000.0;
    // The folder the autosave goes to, ending in "/": the "autosaveFilePath" path setting when it is
    // set, else "Autosave" in the user's own data folder (never the working folder).
    static QString GetAutosaveFolder();

    // What the graphics device is asked once its OpenGL context is set up. Each probe makes its
    // objects and releases them again.
    class IGraphicsDeviceProbe
    {
    public:
        virtual ~IGraphicsDeviceProbe() = default;
        // The main, cartoon and partial-physical-property shader programs all load.
        virtual bool LoadsShaderPrograms() = 0;
        virtual bool HasExtension(const char* name) = 0;
        virtual bool CreatesShadowFramebuffer() = 0;
        // The off-screen normal-map target at 1 x 1 pixels with that multisampling.
        virtual bool CreatesNormalMapTarget(int samples) = 0;
        virtual QString GetVendor() = 0;
    };
    // Once per run: finds out whether shaders, shadow maps, normal maps and vertex buffers work,
    // switches off the graphic options of each missing one and tells the user about it (in that
    // order). Later calls do nothing.
    static void CheckGraphicsCapabilities(IGraphicsDeviceProbe& device);
    // The answers of the check; asking before the check ran is a failed assertion.
    static bool IsShaderSupported();
    static bool IsShadowMapSupported();
    static bool IsNormalMapSupported();
    static bool IsVertexBufferSupported();
    // ---------------------------------------------------------------------------------------------

    // ---- Start-up appearance step ---------------------------------------------------------------
    // Runs once at start-up, after the OpenGL check and before the main window is built: removes the
    // scratch folders earlier runs left in the temporary folder (only the ones the program recorded:
    // the temporary folder may be a folder of the user's) and restarts their numbering at 1000,
    // restarts the numbering of fabric texture images at 1, reads "Preferences/style.xml" of the
    // asset folder into the appearance preferences, fills the seam colour palette, and makes the
    // owning store of topstitch styles the linked library of the style list (the library's own list
    // when none was set). A second run keeps the store it made, so the list never points into a
    // deleted one.
    static void InitializeAppearanceDefaults();
    // The topstitch style list; when none is set, the library's own, linked to the owning store
    // (both made then), so that a garment's styles always have a list to go to.
    static TopStitchStylePropertyLibrary& ProvideTopStitchStyleList();
    // The owning store of topstitch styles; none before the start-up step.
    static ElementPointerLibrary<TopStitchStyleProperty>* GetTopStitchStyleStore();
    // The number the next texture image a fabric saves for itself takes (after its name and "_").
    static std::int32_t& NextFabricImageNumber() { return nextFabricImageNumber; }

    // ---------------------------------------------------------------------------------------------

    // ---- Members and lifetime -------------------------------------------------------------------------
    // The files the program last read or wrote, one record per kind. Every path is "NULL" (a file
    // that does not exist) until a loader or a save sets it.
    enum class CurrentFile
    {
        Avatar,
        Garment,
        AvatarModelMesh,
        AvatarSize,
        Pose,
        Animation,
        ArrangementVolumes,
        ArrangementPoints,
        HairAccessory,
        LeftShoeAccessory,
        RightShoeAccessory,
        Measures,
        FabricFile,
        TextureImage,
        ButtonStyle,
        ButtonHoleStyle,
        AvatarTapes,
        Project,
        // The pattern file imported last (PacX, DXF or AMX).
        PatternFile,
        Count,
    };

    // What the vertex-cache importers were last asked for, written into the project.
    struct CacheImportOptions
    {
        float scale = 1.0f;
        std::array<std::int32_t, 3> axes{0, 1, 2};
        std::array<bool, 3> invert{false, false, false};
        float frameRate = 30.0f;
        bool flag = false;
        float timeScale = 1.0f;
    };

    // The library's program-wide settings and modes, with the values a new program starts from.
    struct State
    {
        State();

        std::array<FileRecord, std::size_t(CurrentFile::Count)> currentFiles;
        std::map<std::uint32_t, FileRecord> scenePropFiles;
        CacheImportOptions cacheImportOptions;
        QString cacheImportState = QStringLiteral("NULL");
        std::array<bool, 7> projectFlags{};
        // The garment ID: what the garment writer stores and a garment or project read gives back,
        // edited in the garment information box.
        QString garmentId = QStringLiteral("Default");
        std::int32_t animationFrameCounter = 0;
        // 0 animation, 1 simulation, 2 sketch, 3 placement on fabric, 4 colorway.
        std::uint32_t applicationMode = 1;
        std::uint32_t current3DTool = 0;
        bool clothOverlay = true;
        std::int32_t sketchEditMode = 25;
        // Cleared while the 3D view's frame buffer is grabbed for an image.
        bool interaction = true;
        // 0 metres, 1 feet, 2 inches, 3 centimetres, 4 millimetres.
        std::uint32_t lengthUnit = 4;
        std::int32_t patternMeshType = 0;
        // 0 "Unified", 1 "Divided".
        std::uint32_t gizmoType = 0;
        // The colour the sewing threads are drawn in: 0 red, 1 their seam line's colour.
        std::uint32_t sewingThreadColorMode = 0;
        bool keepStitchProperty = false;
        bool renderQuality = false;
        // Type (0 or 1) of new arrangement points, their drawing radius, and the mesh spacing of new
        // patterns, in millimetres.
        std::int32_t arrangementType = 1;
        float arrangementPointRadius = 18.0f;
        float particleDistance = 20.0f;
        // Cleared while a message box is open.
        bool viewDrawing = true;
        bool cameraViewSwitch = false;
        std::int32_t topStitchStyleIndexBase = 0;
        // The number of fabrics the fabric block of the garment last read held (-1 before any).
        std::int32_t readFabricBlockCount = -1;
        // Shader, shadow-map, normal-map and vertex-buffer support, then whether the check has run.
        std::array<bool, 5> graphicsCapabilities{};
        // Monotonic milliseconds when the library was made, then of the last autosave.
        double lastAutosaveTime = 0.0;
    };
    static State& GetState();
    static FileRecord& GetCurrentFile(CurrentFile kind) { return GetState().currentFiles[std::size_t(kind)]; }

    // The main window, shared with the engine's program-wide main-frame pointer; null before the
    // main window registers itself.
    static MainFrameBase* GetMainFrame();

    // The garment's single cloth controller (not owned), or none.
    static ClothController* GetClothController() { return clothController; }
    static void SetClothController(ClothController* controller) { clothController = controller; }
    // The wind source (not owned), when there is one.
    static WindController* GetWindController() { return windController; }
    static void SetWindController(WindController* controller) { windController = controller; }

    // The active simulation settings: made with the library, made active for every simulation step,
    // and the source of the time step the time lines read.
    static SimulationProperties& GetSimulationSettings();

    // The library's side of materials: it serves the material module over the library's texture and
    // material lists and holds the document's colorway list.
    static MaterialLibraryStore& GetMaterialStore();

    // ---- What the library serves the modules below it -------------------------------------------
    // The wiring puts these in their service slots; they live as long as the library and leave
    // their slots when it goes.
    static LibraryPieceServices& GetPieceServices();
    static IStitchPresetLibrary& GetStitchPresets();
    static IMatShapeList& GetMatShapeList();
    // What fabrics ask of the program, and the maker of the fabrics lines and shapes own.
    static LibraryFabricHost& GetFabricHost();
    static LibraryFabricHandler& GetFabricHandler();
    // The time step (seconds) of the library's simulation settings, as the time lines read it.
    static float GetSimulationTimeStep() { return GetSimulationSettings().timeStep; }
    // ---------------------------------------------------------------------------------------------

    // Further owned element lists: every controller, 3D shape, drawable material shape and camera.
    static ControllerLibrary& Controllers() { return controllers; }
    static ElementVector<Shape*>& Shapes() { return shapes; }
    static SceneObjectVector<MatShape*>& MaterialShapes() { return materialShapes; }
    static SceneObjectVector<Camera*>& Cameras() { return cameras; }

    // Empties the element lists (deleting the elements they own) and drops the library's singletons.
    // The quit handler runs it and program exit runs it again; the second run finds nothing to do.
    static void ReleaseAll();
    // ---------------------------------------------------------------------------------------------

    // ---- Initialisation for a new scene and the garment reset -------------------------------------
    // Readies the library for a new scene: GL resources, presets, the default elements, then the
    // 2D tree root named "Root" with a new hidden "2D Sketch Design" node as its child after the
    // pattern editor's node (a node of an earlier run is taken off the root and deleted).
    static void Initialize();
    // With an OpenGL context current: makes the quadric and the unit-sphere display list the scene
    // markers share (telling the user "Failed to Create GL Call List." when no list can be made),
    // then gives the five program texts their fonts. Later runs keep the quadric and list.
    static void CreateGLResources();
    // Runs every preset reader; each reports its own failures and the next one runs regardless.
    static void LoadPresets();
    // The default material, the first colorway, the default topstitch style, fabric, button and
    // buttonhole styles, the colorway material lists, and the main window's lists.
    static void CreateDefaultElements();
    // Deletes every unreferenced element, owners before what they hold, so that one call frees a
    // pattern's fabric, the fabric's materials, their textures and images: controllers, patterns,
    // seam-line pairs, fabrics, button and buttonhole styles, material shapes, shapes, materials,
    // textures, images, cameras and the topstitch style store.
    static void PurgeUnreferencedElements();
    // While it lives, every element of the purged lists that nobody holds (a fabric the user made
    // and gave to no piece, say) is held once, so that the purges of a reading beside the work
    // delete only what that reading made. It lets them go without purging.
    class UnheldElementsKept
    {
    public:
        UnheldElementsKept();
        ~UnheldElementsKept();
        UnheldElementsKept(const UnheldElementsKept&) = delete;
        UnheldElementsKept& operator=(const UnheldElementsKept&) = delete;
        // Lets the button, buttonhole and topstitch styles that joined the lists since it was made
        // go at the next purge, once a reading beside the work took back every item it read:
        // nothing of the work holds them, and a button that went (read whole or not) kept its
        // style's reference.
        void ReleaseStylesAdded();

    private:
        std::vector<Element*> kept;
        std::size_t buttonStyles = 0;
        std::size_t buttonHoleStyles = 0;
        std::size_t topStitchStyles = 0;
    };
    // Empties the garment side (patterns, seam-line pairs, sketches, cloth controller, colorways back
    // to "Colorway_A") and stops the time line; avatar, arrangements, presets and settings stay.
    static void ClearGarment();
    // The default material made by the initialisation; null before it.
    static Material* GetDefaultMaterial();
    // The pattern editor's node, named "2D Pattern Design": the pieces of the 2D window and their
    // shapes hang under it. The editor takes its element name from it.
    static Transformer& GetEditorRoot();
    // The top of the 2D editors' tree, named "Root", as the object browser shows it: the pattern
    // editor's node first, then the sketch design node (see GetSketchDesignNode). It lives as long
    // as the program, and the pattern editor's node never leaves it.
    static Transformer& GetEditorTreeRoot();
    // Deletes the unreferenced topstitch styles of the store and refills the garment's style list
    // with the styles that are left.
    static void PurgeTopStitchStyles();
    // The teardown's share: the default material, the sketch design node and the editor root's list.
    static void ReleaseSceneDefaults();
    // ---------------------------------------------------------------------------------------------

    // ---- Arrangement volumes and points -------------------------------------------------------------
    // The current volumes and points (shown and edited now) and the avatar's (those that came with
    // the avatar). Every list entry and every undo step holding a list holds one reference; the
    // library deletes a volume or point once nothing holds it.
    static const std::vector<Pan*>& CurrentPans();
    static const std::vector<Pan*>& AvatarPans();
    static const std::vector<Arrangement*>& CurrentArrangements();
    // Replace the current list (references move, then unheld elements are deleted); elements new to
    // the library become its own.
    static void SetCurrentPans(const std::vector<Pan*>& pans);
    static void SetCurrentArrangements(const std::vector<Arrangement*>& points);
    // Deletes the volumes and points nothing holds any more.
    static void PurgeArrangementElements();

    // Reads an arrangement volume (".pan") or point (".arr") file into the current list. With
    // recordUndo the change is one undo step; without it the new list also becomes the avatar's.
    // A damaged, newer or unreadable file changes nothing (the user is told about the first two).
    static bool LoadArrangementBoundingVolume(const QString& path, bool recordUndo);
    static bool LoadArrangementPoint(const QString& path, bool recordUndo);
    // Write the current list; a save that fails leaves any file at the path as it was.
    static bool SaveArrangementBoundingVolume(const QString& path);
    static bool SaveArrangementPoint(const QString& path);
    // The first current volume of that name, or none.
    static Pan* FindPanByName(const QString& name);
    // Binds every current volume whose joint names differ to those joints of the current avatar.
    static void ReattachPansByName();
    // Take the elements out of the current list, then set the shown flag of the rest.
    static void RemovePans(const std::vector<Pan*>& pans);
    static void RemoveArrangements(const std::vector<Arrangement*>& points);
    static void SetPansShown(bool shown);
    static void SetArrangementsShown(bool shown);
    // The shown flag of the first current volume (point); false when there is none.
    static bool ArePansShown();
    static bool AreArrangementsShown();
    static void DrawPans();
    static void DrawArrangements();
    // The library as the volumes and points see it; registered while the library lives.
    static ArrangementLibrary& GetArrangementLink();
    // Empties the current and the avatar's lists of volumes and points, once the avatars they were
    // placed on are gone; a volume or point an undo step still holds stays for it.
    static void ForgetArrangements();
    // The teardown's share: forgets both pairs of lists and deletes every volume and point.
    static void ReleaseArrangements();
    // ---------------------------------------------------------------------------------------------

    // ---- Fabric block of the garment stream ----------------------------------------------------
    // The fabrics of the garment file's fabric table, in the order written; the block writer refills
    // it on every call. Fabric indices stored in the garment refer to it.
    static FabricLibrary& FabricsToSave();
    // Writes the fabric block: the number of fabrics to save (refilled first with
    // CollectFabricsToSave), then each fabric's record.
    static void WriteGarmentFabrics(FILE* stream);
    // Reads a fabric block of a garment stream of the given version; textures are looked for relative
    // to garmentPath. fabricsRead receives the fabrics read, in file order, and firstIndex the
    // position in the fabric list at which they begin. Without merge, a first fabric equal to the
    // library's first one is not added again (firstIndex is then left as it was). False, with the
    // library and both outputs as they were, when the block is damaged: a count that cannot fit in
    // the rest of the stream or a record that cannot be read. Unless the version is 202 to 210, the
    // main window's fabric list is refreshed when a pattern editor exists.
    static bool ReadGarmentFabrics(FILE* stream, const QString& garmentPath, unsigned int version,
                                   FabricLibrary& fabricsRead, int& firstIndex, bool merge);
    // Garment streams of versions 202 to 210 hold every fabric of the scene they were saved from,
    // also those no piece was cut from (a printed graphic took a copy of its fabric): once the pieces
    // are read, the fabrics no piece of the editor or of the cloth controller carries are taken off
    // both fabric lists and out of fabricsRead, and deleted. Without merge every fabric of the
    // library is looked at, with merge only those of fabricsRead: the work the garment is added to
    // keeps its own, which the step taking the addition back lists. A fabric something else still
    // holds (the scene's default fabric, an undo step) always stays.
    static void DropFabricsNoPieceCarries(FabricLibrary& fabricsRead, bool merge);

    // Appends every visible fabric of the library that is in use, in library order. With a pattern
    // editor the in-use flags are refreshed first: a fabric is in use when a piece of the editor or
    // of the cloth controller has it.
    static void CollectFabricsToSave(FabricLibrary& list);

    // ---- Length units -------------------------------------------------------------------------------
    // Lengths are kept in millimetres and shown in the display unit (the state's length unit):
    // 0 metres, 1 feet, 2 inches, 3 centimetres, 4 millimetres; any other value counts as 1 mm.
    static float MillimetersToUnit(float millimetres);
    static float UnitToMillimeters(float length);
    // "in", "cm" or "mm"; empty for metres, feet and any other value.
    static QString GetUnitSuffix();
    // ---------------------------------------------------------------------------------------------

    // ---- Selection queries --------------------------------------------------------------------------
    // Appends what each element of the scene has selected, in ascending id order: the snapshot
    // undo records and the selection restore keep.
    static void CollectSelectedElements(std::vector<SelectedElement>& selection);
    // True when any element of the scene has something selected.
    static bool IsAnySelected();
    // The graph of the simulated garment's lines, built again only after the cloth controller's
    // mesh changed (rebuilt tells whether this call built it); null without a cloth controller.
    // The pattern editor's edits reach the cloth first.
    // The library owns it; it lives until the next rebuild or the teardown.
    static MergedGraph* GetMergedGraph(bool& rebuilt);
    // The shown, selected fabrics of the master fabric list, in list order.
    static void GetSelectedFabrics(std::vector<Element*>& fabrics);
    // The selected buttons, and the selected buttonholes, in the order they were collected.
    static void GetSelectedButtonHeads(std::vector<ButtonHead*>& buttons);
    static void GetSelectedButtonHoles(std::vector<ButtonHole*>& buttonHoles);
    // out is emptied, then receives each fabric of the shapes once, in order of first use; shapes
    // without a fabric add nothing.
    static void CollectFabricsOfShapes(const std::vector<FabricShape2D*>& shapes, std::vector<Fabric*>& out);
    // The first fabric of fabrics equal to fabric (Fabric::IsEqual), or null.
    static Fabric* FindEqualFabric(const Fabric* fabric, const std::vector<Fabric*>& fabrics);

    // ---------------------------------------------------------------------------------------------

    // ---- Controllers and simulation stepping -------------------------------------------------------
    // Appends the controller to the controller list (again when it is listed already); a cloth
    // controller becomes the library's cloth controller (and the scene's), else a wind controller
    // the library's wind source.
    static void AddController(Controller* controller);
    // For the library's cloth controller: keeps its display switches for the next one, removes the
    // recorded cloth animations from both time lines and forgets it. For any controller: detaches
    // it from its node and purges the controller list, which deletes it when nothing else holds
    // it. A purged wind source is forgotten too. Nothing happens for null.
    static void RemoveClothController(ClothController* controller);
    // Deletes the unreferenced controllers and forgets the wind and cloth roles of deleted ones.
    static void PurgeControllers();
    // Updates every listed controller of the element type, in list order, by timeStep seconds; a
    // cloth controller steps with a fresh copy of the active solver settings blown by the wind
    // source's current wind (the default wind without one).
    static void SimulateControllers(int type, float timeStep);
    // The main time line stopped and moved to t (clamped at 0, snapped to its frames), every
    // animation shown there and the avatar's skins following: a seek of the ruler, Go To Start, a
    // motion just opened. A garment the time line holds no recording of is carried along with the
    // body, so that it stays on it, as a recording started there expects.
    static void SeekMainTimeLine(float t);
    // Before a garment's recordings go (its cloth made anew): a cloth that shows a recording's first
    // or last frame because the clock stands outside every recording, while the body's motion has
    // moved the body on, is carried with the body from that frame's pose to the clock's, so that the
    // cloth left behind sits on the body as it stands, where the next recording starts. A cloth
    // moved since the frame was shown stays as it is.
    static void CarryRecordedClothToTheClock();
    // One tick of the running simulation in substepCount substeps of timeStep: the time line, the
    // avatar's skins, the wind and the cloth, with the collision bodies' motion handed from one
    // pose to the next. ended is set when the time line's body animation has come to its end.
    static void StepSimulation(std::uint32_t substepCount, float timeStep, std::uint32_t applicationMode, bool& ended);
    // Some skin controller's pose changed.
    static bool HasAvatarPoseChanged();
    // Re-skins the skin controllers whose pose changed, while the simulation is stopped. One whose
    // update did nothing keeps its changed state and is tried again at the next call.
    static void UpdateAvatarSkins();
    // How long the last skinning pass of StepSimulation took, in seconds.
    static double GetSkinningTime();
    // The display switches a new cloth controller starts from.
    static ClothControllerDisplayState& GetClothDisplayState();

    // Appends the shape to the pattern list, first giving the material meshes of its faces whose
    // current-colorway face material has a base texture the shape's own material of that face.
    static void AddFabricShape(FabricShape2D* shape);
    // A new texture of the image (looked for in the folder referencePath when it is not at path)
    // in the texture list, or null when the image cannot be loaded. Remembers the image as the last
    // texture file (the texture dialogs remember their folder themselves: most loads are the
    // program's own, from folders the user never chose).
    static Texture* LoadTexture(const QString& path, const QString& referencePath);
    // The same for a picture the user chose; one that gives no texture is refused in one box, with
    // what the picture code said of it, else why the file gives no picture.
    static Texture* LoadChosenTexture(const QString& path);
    // Whether the picture the user chose gives a texture, refused as above when not; the texture
    // made to find out goes again.
    static bool CheckChosenPicture(const QString& path);
    // Appends the material to the material list as the only selected material.
    static void AddMaterial(Material* material);
    // A new material of the material list with the description's values and copies of its
    // textures, and the images of its ambient, diffuse, specular and opacity maps, in that order,
    // as maps of those kinds; with single only the first image that loads, as the base texture.
    static Material* CreateMaterialFromDescription(const ImportedMaterialDescription& description, bool single);
    // ---------------------------------------------------------------------------------------------

    // ---- Simulation step sizing ---------------------------------------------------------------------
    // The solver substeps of the next simulation frame: normally the active settings' count n of
    // substeps of time step / n, and target time 0. While the cloth is recorded (the main time
    // line's recording flag) the frame instead reaches exactly the next time of the recording (the
    // main time line's next body frame when it holds an avatar motion, else the recording clock
    // plus the time step), which becomes the target time: an
    // interval shorter than one normal substep is one substep, a longer one is cut into as many
    // whole normal substeps as fit; an empty interval (1e-5 s or less) keeps the normal substeps.
    // A substep is never shorter than kMinimumSubstepLength.
    static constexpr float kMinimumSubstepLength = 3.33333e-4f;
    static void ComputeFrameTimeStep(float& substepLength, std::uint32_t& substepCount, float& targetTime);
    // ---------------------------------------------------------------------------------------------

    // ---- Fabrics and their face materials ------------------------------------------------------------
    // The master fabric list is Fabrics() (owning, purged); the shown list holds the same fabrics in
    // the same order, hidden ones included, and is what the fabric panel lists and names are made
    // unique against. Neither list owns through the shown list.
    static FabricLibrary& GetShownFabrics() { return shownFabrics; }
    // The fabric that new pattern pieces receive; may be null.
    static Fabric* GetCurrentFabric() { return currentFabric; }
    static void SetCurrentFabric(Fabric* fabric) { currentFabric = fabric; }
    // Appends the fabric to both lists; with recordUndo it becomes the selection and one undo step
    // takes it out again.
    static void AddFabric(Fabric* fabric, bool recordUndo);
    // Appends every fabric, selects them all and records one undo step.
    static void AddFabrics(const std::vector<Fabric*>& fabrics);
    // Hides the fabric (it stays in both lists and on its pieces) with one undo step; nothing while
    // fewer than two fabrics are shown.
    static void DeleteFabric(Fabric* fabric);
    // Hides every fabric with one undo step; nothing for an empty list.
    static void DeleteFabrics(const std::vector<Fabric*>& fabrics);
    // The fabric at a master-list index; an index outside the list is a failed check and gives null.
    static Fabric* GetFabric(int index);
    // Makes the protected default fabric, holding one library reference, and makes it current.
    static void CreateDefaultFabric();
    // Drops the library's reference on the first fabric and purges; no current fabric afterwards.
    static void ReleaseDefaultFabric();
    // Drops one reference on the element (null: nothing), purges, and refills the garment's topstitch
    // styles with the styles that are left.
    static void ReleaseElement(Element* element);
    // Gives every selected pattern piece one new fabric, with one undo step.
    static void AssignSelectionToNewFabric();
    // Gives the shapes whose fabric differs the fabric (one of the library's), with one undo step,
    // also when no shape changed. Shapes without a library fabric of their own keep theirs.
    static void AssignFabricToShapes(Fabric* fabric, const std::vector<FabricShape2D*>& shapes);
    // Gives the shapes a fabric read from a file, with one undo step (also when no shape changed)
    // whose selection before is before: an equal fabric of the shown list is used instead when there
    // is one (the loaded one is then deleted), else the loaded fabric joins the library.
    static void LoadFabricOntoShapes(Fabric* loaded, const std::vector<FabricShape2D*>& shapes,
                                     const SelectionList& before);
    // The image becomes the base texture of the fabrics of the selected shapes of the element's type;
    // false when nothing changed, and when the file is no picture that reads, which the user is told.
    static bool ApplyImageToSelection(Element* element, const QString& imagePath, int side);
    // The face materials of that side of the fabrics show the image; false when there was nothing to do.
    static bool SetFabricsTextureImage(const QString& imagePath, const std::vector<Fabric*>& fabrics, int side);
    // Every material to change gets a texture of the map type (the base texture unless given) of its
    // own made from the image; the old and new textures of the type come back in material order. False when there is
    // nothing to change, the file cannot be read, or a texture cannot be made (the materials changed by then keep
    // theirs).
    static bool ChangeMaterialTexture(const std::vector<Material*>& toChange, const std::vector<Material*>& unchanged,
                                      const QString& imagePath, bool recordUndo, std::vector<Texture*>& oldTextures,
                                      std::vector<Texture*>& newTextures, int side, int textureType = 0);
    // Takes the base textures off the faces (fabric i, side i) with one undo step.
    static void RemoveBaseTextures(const std::vector<Fabric*>& fabrics, const std::vector<int>& sides);
    // True when a shown fabric lies on a placeable pattern and its front face has a base texture.
    static bool HasPlaceableFabric();
    // Every pattern piece and graphic of the pattern editor and of the cloth controller.
    static void CollectAllFabricShapes(std::set<FabricShape2D*>& shapes);
    // Every shown fabric and every fabric of those shapes.
    static void CollectAllFabrics(std::set<Fabric*>& fabrics);
    // The first fabric of the set with the material as a face of the current colorway; null when none.
    static Fabric* FindFabricOfMaterial(const Material* material, const std::set<Fabric*>& fabrics);
    // The fabric of each material that has one, once per material.
    static void FindFabricsOfMaterials(const std::vector<Material*>& materials, std::vector<Fabric*>& out);
    // For each fabric in order, the shapes that use it.
    static void CollectShapesUsingFabrics(std::vector<Fabric*> fabrics, std::vector<FabricShape2D*>& out);
    // For each material in order, the shapes whose fabric shows it on a face (once per such face).
    static void CollectShapesUsingMaterials(std::vector<Material*> materials, std::vector<FabricShape2D*>& out);
    // The selected fabric shapes of an element type (57: any); a selected piping stands for its
    // pattern. With ownFabricsOnly, shapes without a library fabric and borrowing graphics are left out.
    static void GetSelectedFabricShapes(int type, std::vector<FabricShape2D*>& out, bool ownFabricsOnly);
    // Every shape that uses a fabric of a selected shape of the element's type.
    static void CollectShapesSharingSelectedFabrics(Element* element, std::vector<FabricShape2D*>& out);
    // Deletes the unreferenced fabrics (they leave the shown list too), materials, textures and images.
    static void PurgeFabricsAndMaterials();
    // Swaps the shown fabric list with another (an undo step's copy); fabrics a purge deleted since
    // the copy was taken are dropped from it.
    static void ExchangeShownFabrics(FabricLibrary& other);
    // ---------------------------------------------------------------------------------------------

    // ---- Generated element names ------------------------------------------------------------------
    // The name of a new fabric (34), button style (50) or buttonhole style (51): the default name
    // while the kind's shown list is empty, else the prefix with the next number above the visible
    // names; empty for any other kind.
    static QString MakeNewElementName(int kind);
    // The name of a copy: the copy base with the next number above the visible names of the kind.
    static QString MakeUniqueName(int kind, const QString& name);
    // The base copy numbers are appended to: "Denim_Copy" for "Denim" and for "Denim_Copy_3".
    static QString MakeCopyBaseName(const QString& name);
    // ---------------------------------------------------------------------------------------------

    // ---- Colorways ------------------------------------------------------------------------------------
    // The colorway list is the material store's (GetMaterialStore().GetColorways()); its current
    // index is the store's as well.
    // Makes the colorway at index current and gives every drawn material mesh its material of that
    // colorway; nothing without a pattern editor.
    static void SetCurrentColorway(int index, bool recordUndo, bool refreshLists);
    // Appends the colorway, inserts its sets into every material list, makes it current and records
    // one undo step; nothing without a pattern editor.
    static void AddColorway(const Coordination& colorway);
    // Deletes the current colorway with every item's set at its position, makes the colorway before
    // it (the first when it was the first) current and records one undo step. Nothing with fewer
    // than two colorways; false then.
    static bool DeleteCurrentColorway();
    // Moves the colorway at from to to, with every element's set, and makes it current; with panelFlag the
    // colorway editor is rebuilt, else only refreshed.
    static void ApplyColorway(int from, int to, bool panelFlag);
    // Appends "Colorway_A" and makes it current when there is no colorway.
    static void EnsureDefaultColorway();
    // Each rebuilds one of the five set lists of every colorway from its source list.
    static void UpdateColorwayFabricMaterials();
    static void UpdateColorwayPrintMaterials();
    static void UpdateColorwayButtonMaterials();
    static void UpdateColorwayButtonHoleMaterials();
    static void UpdateColorwayStitchMaterials();
    // The five rebuilds in that order, then the colorway panel.
    static void UpdateAllColorwayMaterials();
    // ---------------------------------------------------------------------------------------------

    // ---- Avatars, scene props, cameras and print textures (LibraryScene.cpp) ------------------------
    // Every graphic of the garment's pieces (CollectGarmentPatterns), in piece and list order,
    // buttonholes left out; a graphic of a deactivated piece is listed.
    static void CollectPrintTextures(std::vector<FabricShape2D*>& graphics);
    // Every piece of the pattern editor and of the cloth controller (either may be missing), each
    // once, appended to patterns; the order carries no meaning.
    static void CollectGarmentPatterns(std::vector<Pattern*>& garmentPatterns);
    // A scene prop record with the default import placement and the file record of path, both
    // under the node id (an earlier record under the id is replaced).
    static void RegisterSceneProp(std::uint32_t nodeId, const QString& path);
    // The node id of the n-th scene prop in id order; 0 (no element id) when n is out of range.
    static std::uint32_t GetScenePropIdAt(std::int32_t index);
    // The prop record under the node id, or none.
    static SceneProp* GetSceneProp(std::uint32_t nodeId);
    static std::size_t GetScenePropCount() { return sceneProps.size(); }
    // Forgets every prop file; deletes every prop's node with its subtree (purging what no longer
    // has a reference) and then the record.
    static void RemoveAllSceneProps();
    // Forgets what depended on the previous avatar: its body and camera animations on the main time
    // line, the avatars themselves with the avatar node, their cut lines and display settings, the
    // records of the files they came from, the arrangement volumes and points, the view's
    // avatar-dependent object and imported cameras, and the avatar-side undo records of the pattern
    // editor.
    static void ResetAvatarState();
    // The active camera of the 3D view's scene. The scene keeps exactly one camera active: none is
    // a failed check (and none is answered), as is asking without a 3D view.
    static Camera* GetCurrentCamera();
    // The 3D view's scene while it exists (not owned); it takes itself out when it goes.
    static IAvatarScene* GetAvatarScene() { return avatarScene; }
    static void SetAvatarScene(IAvatarScene* scene) { avatarScene = scene; }
    // ---------------------------------------------------------------------------------------------

private:
    static inline FabricLibrary shownFabrics = FabricLibrary(false);
    static inline Fabric* currentFabric = nullptr;
    // Drops from the shown list the fabrics a purge deleted from the master list.
    static void ForgetPurgedFabrics();
    // The first visible fabric of the shown list that is not among the deleted ones (the first of
    // the list when there is none): the current fabric after a deletion of the current one.
    static Fabric* FirstKeptFabric(const std::vector<Fabric*>& deleted);

public:
    // Hands the material store the library's owners of colorway face sets; run when the library is built.
    static void RegisterColorwayOwners(MaterialLibraryStore& store);

    // ---- Button and buttonhole styles ------------------------------------------------------------
    // Per kind: the master list (owning; garment files and undo records store positions in it),
    // the shown list of the style panel, the saving list of the last garment save, the preset
    // styles of the preset picker and the default style (see ButtonStyleLists).
    static ButtonStyleLists<ButtonHeadStyle>& ButtonStyles();
    static ButtonStyleLists<ButtonHoleStyle>& ButtonHoleStyles();
    static ButtonHeadStyleLibrary& MasterButtonStyles();
    static ButtonHoleStyleLibrary& MasterButtonHoleStyles();
    static ButtonHeadStyleLibrary& ShownButtonStyles();
    static ButtonHoleStyleLibrary& ShownButtonHoleStyles();
    static ButtonHeadStyle* GetDefaultButtonStyle();
    static ButtonHoleStyle* GetDefaultButtonHoleStyle();
    // Where the style undo records find the lists they put back.
    static ButtonStyleListLinks GetButtonStyleListLinks();
    // Deletes the presets and the master lists' styles (the teardown's share of the styles).
    static void ReleaseButtonStyles();

    static void LoadButtonStylePresets();
    static void LoadButtonHoleStylePresets();
    static void ClearButtonStylePresets();
    static void ClearButtonHoleStylePresets();
    static void CreateDefaultButtonStyle();
    static void CreateDefaultButtonHoleStyle();
    // The styles' share of the garment reset: both style panels are emptied; then, while there are
    // button styles, the styles nothing holds any more are deleted and each panel shows its kind's
    // default style alone (ButtonStyleLists::ResetToDefault).
    static void ResetButtonStyles();
    // Shows again a button style the reset took off the style panel (ButtonStyleLists::ShowAgain).
    static void ShowButtonStyleAgain(ButtonHeadStyle* style);
    // Appends the style (not null) to the master and shown lists; with recordUndo it becomes the
    // selection and, while there is a pattern editor, one undo step is recorded.
    static void AddButtonStyle(ButtonHeadStyle* style, bool recordUndo);
    static void AddButtonHoleStyle(ButtonHoleStyle* style, bool recordUndo);
    // The same for a list in one step (the step only while there is a pattern editor).
    static void AddButtonStyles(const std::vector<ButtonHeadStyle*>& styles);
    static void AddButtonHoleStyles(const std::vector<ButtonHoleStyle*>& styles);
    // Hides the style (deleted styles stay in every list); deleting the default style selects the
    // first shown style instead.
    static void DeleteButtonStyle(ButtonHeadStyle* style);
    static void DeleteButtonHoleStyle(ButtonHoleStyle* style);
    // The same for a list in one step; nothing at all for an empty list.
    static void DeleteButtonStyles(const std::vector<ButtonHeadStyle*>& styles);
    static void DeleteButtonHoleStyles(const std::vector<ButtonHoleStyle*>& styles);
    // Reads the program's basic style into a new style named for the kind and gives it to every
    // selected button (buttonhole), in one undo step. Nothing without a selection or basic style.
    static void AssignSelectedButtonsToNewStyle();
    static void AssignSelectedButtonHolesToNewStyle();
    // Appends the visible styles in use, in master order.
    static void CollectButtonStylesToSave(std::vector<ButtonHeadStyle*>& styles);
    static void CollectButtonHoleStylesToSave(std::vector<ButtonHoleStyle*>& styles);
    // The style blocks of the garment data file, with the style files written beside it (their
    // paths are added to files). False when a style file could not be written.
    static bool WriteButtonStyles(FILE* file, const QString& garmentDataPath, std::set<QString>& files);
    static bool WriteButtonHoleStyles(FILE* file, const QString& garmentDataPath, std::set<QString>& files);
    // Reads a style block; folder ends in "/". A stored style position p is master position
    // p + offset. merge: the garment is added to the scene rather than replacing it. False, with the
    // user told, for a damaged block.
    static bool ReadButtonStyles(FILE* file, const QString& folder, unsigned int version,
                                 std::vector<ButtonHeadStyle*>& styles, int& offset, bool merge);
    static bool ReadButtonHoleStyles(FILE* file, const QString& folder, unsigned int version,
                                     std::vector<ButtonHoleStyle*>& styles, int& offset, bool merge);
    // ---------------------------------------------------------------------------------------------

    // ---- Topstitch styles -------------------------------------------------------------------------
    // The styles of the garment list (visible or not) whose multi-stitch uses one of the given
    // stitches (puckerings) in its first five slots, or is one of the given multi-stitches; each
    // style once, appended in list order.
    static void CollectStylesUsingStitch(std::vector<StitchProperty*> stitches,
                                         std::vector<TopStitchStyleProperty*>& styles);
    static void CollectStylesUsingMultiStitch(std::vector<MultiStitchProperty*> multiStitches,
                                              std::vector<TopStitchStyleProperty*>& styles);
    static void CollectStylesUsingPuckering(std::vector<PuckeringProperty*> puckerings,
                                            std::vector<TopStitchStyleProperty*>& styles);
    // The topstitch lines (of the editor's pieces and their internal shapes) and seam-line stitch
    // pairs whose style is one of the given styles; nothing without a pattern editor.
    static void CollectLinesUsingTopStitchStyles(std::vector<TopStitchStyleProperty*> styles,
                                                 std::vector<ThickParametricLine*>& lines);
    static void CollectSeamLineStitchPairsUsingTopStitchStyles(std::vector<TopStitchStyleProperty*> styles,
                                                               std::vector<SeamLineStitchPair*>& pairs);
    // Rebuilds the topstitch lines and seam-line stitch pairs that use one of the styles, after the
    // styles' stitches changed, and the property page shows them again.
    static void RefreshLinesOfTopStitchStyles(std::vector<TopStitchStyleProperty*> styles, bool force);
    // Rebuilds every thick line and seam-line stitch of the pattern editor, after a change that
    // reaches all of them (a seam allowance's), and the property page shows them again.
    static void RegenerateAllTopStitches();
    // The shapes the lines (both lines of each pair) lie on, each once.
    static void CollectShapesOfLines(std::vector<ThickParametricLine*> lines, std::vector<Shape2D*>& shapes);
    static void CollectShapesOfSeamLineStitchPairs(std::vector<SeamLineStitchPair*> pairs,
                                                   std::vector<Shape2D*>& shapes);
    // The style at a position of the list the user sees (the visible styles of the garment list),
    // or none; and the position of a style in it (a hidden style gets one less than the number of
    // visible styles before it).
    static TopStitchStyleProperty* GetTopStitchStyleByListIndex(int index);
    static int GetTopStitchStyleListIndex(const TopStitchStyleProperty* style);
    // The topstitch style block of the garment data file: the visible styles in use.
    static void WriteTopStitchStyles(FILE* file);
    // Reads the block; merge adds the garment's styles to the scene's. False, with the user told,
    // for a damaged block (the styles read before stay). Without merge a style of the block that is
    // one of the scene's (same name, same stitches) is that style: the list names it twice until
    // the garment's lines, which find their styles by place, are read, and
    // DropRepeatedTopStitchStyles then keeps its first place only.
    static bool ReadTopStitchStyles(FILE* file, const QString& folder, unsigned int version,
                                    std::vector<TopStitchStyleProperty*>& styles, bool merge);
    static void DropRepeatedTopStitchStyles();

    // Makes a new current style and gives it to the selected topstitch lines or, when none is
    // selected, to the selected seam-line stitch pairs, in one undo step.
    static void AssignSelectionToNewTopStitchStyle();
    // Gives the style (element type 42) to every selected topstitch line and seam-line stitch pair.
    static void AssignTopStitchStyleToSelection(int elementType, Element* element);
    // Gives the first style of the garment list its default multi-stitch from the presets.
    static void ResetDefaultTopStitchStyle();
    // ---------------------------------------------------------------------------------------------

    // ---- Preset collections ------------------------------------------------------------------------
    // The presets the property pages and commands offer. LoadPresets fills them once per library
    // initialisation; every reader appends to its collection (none empties it first), taking the
    // files of its folder whose names match its pattern in any letter case, in name order without
    // regard to case. A missing folder adds nothing.
    static const std::vector<std::unique_ptr<PatternPhysicalProperty>>& PhysicalPresets() { return physicalPresets; }
    static const std::vector<std::unique_ptr<SimulationProperties>>& SimulationPresets() { return simulationPresets; }
    static const std::vector<std::unique_ptr<RenderProperties>>& RenderPresets() { return renderPresets; }
    static const std::vector<ThreadPreset>& ThreadPresets() { return threadPresets; }
    // The stitch and multi-stitch presets are read on first use: until then a slot is empty and
    // only the file name is known.
    static const QStringList& StitchPresetNames() { return stitchPresetNames; }
    static const QStringList& MultiStitchPresetNames() { return multiStitchPresetNames; }
    static const std::vector<std::unique_ptr<SeamAllowanceProperty>>& SeamAllowancePresets()
    {
        return seamAllowancePresets;
    }
    // Each holds one reference of the library.
    static const std::vector<TopStitchStyleProperty*>& TopStitchStylePresets() { return topStitchStylePresets; }

    // "*.PSP" of the physical-property folder. A file that cannot be read still gives a preset,
    // holding what its reader left in it (the reader has told the user).
    static void LoadPhysicalPropertyPresets();
    static void LoadPhysicalPropertyPresets(const QString& folder);
    // "*.smp" of the simulation folder, each named after its file; unreadable files as above.
    static void LoadSimulationPropertyPresets();
    // "*.isp" of the render folder; unreadable files as above.
    static void LoadRenderPropertyPresets();
    // An empty slot per "*.STP" file of the stitch image folder ("stpFilePath" of the "Path" store
    // whenever it is set, else the program's "Preset/Sewing/Topstitch_Image/").
    static void LoadStitchPresetNames();
    // The built-in "None" multi-stitch as entry 0, then an empty slot per "*.MSTP" file.
    static void LoadMultiStitchPresetNames();
    // The built-in "None" seam allowance; runs before LoadSeamAllowancePresets so that it is entry 0.
    static void AddNoneSeamAllowancePreset();
    // "*.SAP" files, each named after its file. The first file that cannot be read ends the reader;
    // the presets before it stay.
    static void LoadSeamAllowancePresets();
    // "*.SEW" files of the multi-stitch folder as topstitch styles; the first file that cannot be
    // read ends the reader.
    static void LoadTopStitchStylePresets();
    // "Preset/Sewing/Thread_Preset.txt" of the program folder; a file that cannot be opened is
    // shown to the user with its error text and adds nothing.
    static void LoadThreadPresets();
    // The records of a thread preset text: after the first line holding "[Thread Preset]", every
    // other line that splits at " | " into exactly six parts (name, thread kind, cotton-count size,
    // cotton-count ply, tex size, thickness; unparsable numbers count as 0), appended in order.
    static void ParseThreadPresets(const QByteArray& text, std::vector<ThreadPreset>& records);

    // Appends the preset (owned from now on); nothing for null or one already listed.
    static void AddSeamAllowancePreset(std::unique_ptr<SeamAllowanceProperty> preset);
    // Appends the style with one reference unless a preset of the same name and equal stitches is
    // listed already; false then, and the style is deleted.
    static bool AddTopStitchStylePreset(std::unique_ptr<TopStitchStyleProperty> style);
    // Offers the topstitch style presets to the user, in preset order: a preset the store holds no
    // equal of goes into the store (which owns it from then on); a style of the list equal to it is
    // shown instead of it, otherwise the preset is shown and appended to the list. A second run adds
    // nothing.
    static void PublishTopStitchStylePresets();
    // Lets go of the topstitch style presets: the published ones stay with the store, which deletes
    // them, the others are deleted now.
    static void ReleaseTopStitchStylePresets();
    // Appends, for every stitch of every style of the style list whose material in the current
    // colorway is material, the style's multi-stitch, the stitch and its slot (0 to 4, in positions); the lists
    // are not emptied first.
    static void FindStitchesUsingMaterial(const Material* material, std::vector<MultiStitchProperty*>& stitchSets,
                                          std::vector<StitchProperty*>& stitches, std::vector<int>& positions);
    // The position in the image library of the image that takes the webcam's frames, made (640 x
    // 480) on first use; -1 when it cannot be made (nothing is left behind, the next call tries again).
    static int GetWebcamImageIndex();
    // The webcam's image while a stream runs: made as above when there is none, null when it cannot
    // be made. Releasing it gives the library's reference back and purges the images nobody holds.
    static Image* CreateWebCamImage();
    static Image* GetWebCamImage() { return webcamImage; }
    static void ReleaseWebCamImage();

    // The stitch preset at index, read from its file on first use (kept whatever the reader said);
    // null outside the list.
    static StitchProperty* GetStitchProperty(int index);
    // The multi-stitch preset at index, read on first use; null outside the list.
    static MultiStitchProperty* GetMultiStitchProperty(int index);
    // The index of the first preset with that name (a stitch preset: that file name), compared
    // with regard to case; -1 when none.
    static int FindPhysicalPropertyPresetIndex(const QString& name);
    static int FindSimulationPropertiesIndex(const QString& name);
    // Makes the preset at index the active settings (ApplySimulationProperties); an index outside
    // the list changes nothing.
    static void SelectSimulationProperties(int index);
    // Copies the preset's name, time step (at least 0.001), substeps (1 to 50), air damping,
    // gravity, solve and collision settings (iteration counts of at least 1, self-collision at most
    // 5), ground switch and height and avoidance stiffness into the active settings, moves the
    // ground plane, and applies them. The thread count and the solver's other values stay.
    static void ApplySimulationProperties(const SimulationProperties& preset);
    static int FindRenderPropertiesIndex(const QString& name);
    static int FindStitchPresetIndex(const QString& fileName);

    // The active render settings.
    static RenderProperties& GetRenderSettings();
    // The ground plane a new cloth collides with; the simulation settings move and switch it.
    static GroundTriangle& GetGround();
    // Makes the preset the active render settings' size: its name, width, height and unit are
    // copied (orientation, resolution and quality stay the active ones'), then the settings apply
    // themselves (the landscape exchange, the pixel size, the render window told).
    static void ApplyRenderProperties(const RenderProperties& preset);
    // Copies orientation, width, height, unit and resolution of the active render settings into the
    // render preset at index (its name and the rest stay); nothing outside the list.
    static void StoreRenderSizeInPreset(int index);
    // Empties every preset collection (the teardown's share of the presets).
    static void ReleasePresetCollections();
    // ---------------------------------------------------------------------------------------------

    // ---- Thumbnails and style lookups --------------------------------------------------------------
    // The swatch of a fabric file: the program's "Preset/DefaultImage/fab_base.png" with the texture
    // (none for an empty path; with colourChange desaturated first) and the colour multiplied in,
    // and "fab_cover.png" laid over it wherever the cover is not transparent. Opaque, of the base
    // image's size; none when an image is missing or cannot be read.
    static std::unique_ptr<QImage> MakeFabricThumbnail(const QString& texturePath, const vec3& colour,
                                                       bool colourChange);
    // The strip of a stitch preset file: the stitch image cut to a tenth when both sides exceed 10
    // pixels, tinted by the colour (transparent pixels turn black and stay transparent) and
    // repeated ten times side by side. None for an empty path or a missing file; an image of an
    // unknown type or one that cannot be read is also reported to the user.
    static std::unique_ptr<QImage> MakeStitchThumbnail(const QString& imagePath, const vec3& colour, bool colourChange);
    // The style at a position of the master button (buttonhole) style list; a position outside it
    // is a failed consistency check (null when the program goes on).
    static ButtonHeadStyle* GetButtonStyle(int index);
    static ButtonHoleStyle* GetButtonHoleStyle(int index);
    // ---------------------------------------------------------------------------------------------

    // ---- Sketch editors ----------------------------------------------------------------------------
    // The sketch editors, owned, in the order of the sketch page panel.
    static const std::vector<std::unique_ptr<ISketchEditor>>& SketchEditors() { return sketchEditors; }
    // Takes the editor into the list (the sketch page panel makes them).
    static ISketchEditor* AddSketchEditor(std::unique_ptr<ISketchEditor> editor);
    // The current 2D editor: a sketch editor, or none.
    static ISketchEditor* GetCurrent2DEditor() { return current2DEditor; }
    // The node named "2D Sketch Design" under which every sketch editor's node hangs (not owned);
    // none until the scene sets it.
    static Transformer* GetSketchDesignNode() { return sketchDesignNode; }
    static void SetSketchDesignNode(Transformer* node) { sketchDesignNode = node; }
    // Stores the sketch edit mode; every sketch editor resets its interaction and takes it.
    static void SetEditMode(int mode);
    // Makes the editor current: its node is selected, every other editor deselects its items and its
    // node. The editor that was current first has its panel thumbnail refreshed and its comments
    // hidden. An editor that is not listed only deselects the others.
    static void SetCurrentSketchEditor(ISketchEditor* editor);
    // Deselects every sketch editor's node; no current 2D editor afterwards.
    static void DeselectSketchEditors();
    // Deletes a listed editor; the one at its position (the new last one when it was last) becomes
    // current. Nothing for an editor that is not listed.
    static void DeleteSketchEditor(ISketchEditor* editor);
    // Detaches and deletes every sketch editor; no current 2D editor afterwards.
    static void ClearSketches();
    static void HideSketchComments();
    // The sketch block of the garment stream: the count, each editor's record, the current editor's
    // position (-1 for none).
    static void WriteSketches(FILE* file);
    // Reads the block; with merge the editors are added after the present ones, else they replace
    // them. False, with the user told and the sketches as they were, for a damaged block or when no
    // sketch reader is registered.
    static bool ReadSketches(FILE* file, unsigned int version, Camera* camera, bool merge);
    // Reads the sketch block past, only to see whether it reads (the user is told when not); the
    // library keeps none of it.
    static bool CheckSketches(FILE* file, unsigned int version, Camera* camera);
    // ---------------------------------------------------------------------------------------------

private:
    static void SetPatternEditor(PatternEditor* editor) { patternEditor = editor; }
    static inline ClothController* clothController = nullptr;
    static inline WindController* windController = nullptr;
    static inline IAvatarScene* avatarScene = nullptr;
    // The scene props by the element id of their node, ordered by id.
    static inline std::map<std::uint32_t, std::unique_ptr<SceneProp>> sceneProps;
    static inline ControllerLibrary controllers{false};
    static inline ElementVector<Shape*> shapes{false};
    static inline SceneObjectVector<MatShape*> materialShapes{false};
    static inline SceneObjectVector<Camera*> cameras{false};
    static inline std::int32_t nextFabricImageNumber = 1;

    static inline std::vector<std::unique_ptr<PatternPhysicalProperty>> physicalPresets;
    // ---- Preset collections ----
    static inline std::vector<std::unique_ptr<SimulationProperties>> simulationPresets;
    static inline std::vector<std::unique_ptr<RenderProperties>> renderPresets;
    static inline std::vector<ThreadPreset> threadPresets;
    static inline std::vector<std::unique_ptr<StitchProperty>> stitchPresets;
    static inline QStringList stitchPresetNames;
    static inline std::vector<std::unique_ptr<MultiStitchProperty>> multiStitchPresets;
    static inline QStringList multiStitchPresetNames;
    static inline std::vector<std::unique_ptr<SeamAllowanceProperty>> seamAllowancePresets;
    static inline std::vector<TopStitchStyleProperty*> topStitchStylePresets;
    // The webcam's image, with the library's reference on it; null until first asked for.
    static inline Image* webcamImage = nullptr;
    // ---- Sketch editors ----
    // The sketch block's records: the editors read and the position of the current one among them
    // (-1 for none). False for a damaged block.
    static bool ReadSketchRecords(FILE* file, unsigned int version, Camera* camera,
                                  std::vector<std::unique_ptr<ISketchEditor>>& read, qint32& current);
    static inline std::vector<std::unique_ptr<ISketchEditor>> sketchEditors;
    static inline ISketchEditor* current2DEditor = nullptr;
    static inline Transformer* sketchDesignNode = nullptr;
    // ----
    static inline PatternEditor* patternEditor = nullptr;
    static inline ElementVector<FabricShape2D*> patterns{false};
    static inline ElementVector<SeamLinePair*> seamLinePairs{false};
    static inline ElementVector<Fabric*> fabrics{false};
    static inline ElementVector<Material*> materials{false};
    static inline ElementVector<Texture*> textures{false};
    static inline ElementVector<Image*> images{false};
};

} // namespace Velira
