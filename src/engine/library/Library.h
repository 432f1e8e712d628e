#pragma once

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/cloth/StressMapSettings.h"
#include "engine/core/Element.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/LibraryPurge.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/FileRecord.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/garment/TopStitchStylePropertyLibrary.h"
#include "engine/library/IPatternEditorLink.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "engine/scene/shape/IMatShapeList.h"

#include <QtCore/QDir>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Velira {

class MatShape;
class ClothController;
class MainFrameBase;
class MaterialLibraryStore;
class PatternEditor;
class SimulationProperties;
class WindController;

// ---- Button, buttonhole and topstitch styles ----------------------------------------------------
class ButtonHead;
class ButtonHeadStyle;
class ButtonHole;
class ButtonHoleStyle;
template <typename Style>
class ButtonStyleLibrary;
using ButtonHeadStyleLibrary = ButtonStyleLibrary<ButtonHeadStyle>;
using ButtonHoleStyleLibrary = ButtonStyleLibrary<ButtonHoleStyle>;
template <typename Style>
class ButtonStyleLists;
struct ButtonStyleListLinks;
class PuckeringProperty;
class SeamLineStitchPair;
class Shape2D;
class StitchProperty;
class ThickParametricLine;
// -------------------------------------------------------------------------------------------------

// The program's element library, as far as the scene tree and the pattern meshes use it.
class Library
{
public:
    // The 2D pattern editor, or none.
    static PatternEditor* GetPatternEditor() { return patternEditor; }
    static void SetPatternEditor(PatternEditor* editor) { patternEditor = editor; }

    // The one avatar object and the two time lines, built with the program.
    static Avatar& GetAvatar() { return Avatar::Instance(); }
    static AnimationController& GetMainTimeLine() { return AnimationController::GetMainTimeLine(); }
    static AnimationController& GetRecordingTimeLine() { return AnimationController::GetRecordingTimeLine(); }

    // Clears the selected flag of every live element.
    static void DeselectAll() { ElementIdMap::DeselectAll(); }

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
    static std::vector<Element*>& Patterns() { return patterns; }
    static std::vector<Element*>& SeamLinePairs() { return seamLinePairs; }
    static std::vector<Element*>& Fabrics() { return fabrics; }
    static std::vector<Element*>& Materials() { return materials; }
    static std::vector<Element*>& Textures() { return textures; }
    static std::vector<Element*>& Images() { return images; }

    // Deletes every unreferenced element of the pattern list (of the seam-line pair list when
    // seamLinePairList is set), then of the fabric, material, texture and image lists, in that order.
    static void PurgeUnreferencedElements(bool seamLinePairList = false)
    {
        DeleteUnreferencedElements(seamLinePairList ? seamLinePairs : patterns);
        DeleteUnreferencedElements(fabrics);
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

    // ---- Physical-property presets ----------------------------------------------------------------
    // The presets of the preset folder, each named after its file.
    static const std::vector<std::unique_ptr<PatternPhysicalProperty>>& PhysicalPresets() { return physicalPresets; }
    // Refills the preset list from the physical-property preset folder.
    static void LoadPhysicalPresets() { LoadPhysicalPresets(GetPresetFolderPath(PathKindId::PhysicalProperty)); }
    // Refills the preset list from every "*.PSP" file of folder, in the order the folder lists them.
    // A file that cannot be read as a preset is left out rather than shown as a default preset.
    static void LoadPhysicalPresets(const QString& folder)
    {
        physicalPresets.clear();
        if (folder.isEmpty())
            return;
        const QDir directory(folder);
        const QStringList files =
            directory.entryList({QStringLiteral("*.PSP")}, QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
        for (const QString& file : files) {
            auto preset = std::make_unique<PatternPhysicalProperty>();
            if (preset->LoadFromFile(directory.filePath(file)))
                physicalPresets.push_back(std::move(preset));
        }
    }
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
    // The owning store of topstitch styles; none before the start-up step.
    static ElementPointerLibrary<TopStitchStyleProperty>* GetTopStitchStyleStore();
    // The number the next texture image a fabric saves for itself takes (after its name and "_").
    static std::int32_t& NextFabricImageNumber() { return nextFabricImageNumber; }
    // With the first OpenGL context current: makes the quadric and the unit-sphere display list the
    // scene markers share (telling the user "Failed to Create GL Call List." when no list can be
    // made), then gives the five program texts their fonts. Later runs keep the quadric and list.
    static void InitializeGL();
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
        QString garmentInformation = QStringLiteral("Default");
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
        // Shader, shadow-map, normal-map and vertex-buffer support, then whether the check has run.
        std::array<bool, 5> graphicsCapabilities{};
        // Milliseconds since system start when the library was made; the autosave counts from it.
        double lastAutosaveTime = 0.0;
    };
    static State& GetState();
    static FileRecord& GetCurrentFile(CurrentFile kind) { return GetState().currentFiles[std::size_t(kind)]; }

    // The main window, shared with the engine's program-wide main-frame pointer; null before the
    // main window registers itself.
    static MainFrameBase* GetMainFrame();
    static void SetMainFrame(MainFrameBase* mainFrame);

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

    // Further owned element lists: every controller, 3D shape, drawable material shape and camera.
    static std::vector<Element*>& Controllers() { return controllers; }
    static std::vector<Element*>& Shapes() { return shapes; }
    static std::vector<Element*>& MaterialShapes() { return materialShapes; }
    static std::vector<Element*>& Cameras() { return cameras; }

    // Empties the element lists (deleting the elements they own) and drops the library's singletons.
    // The quit handler runs it and program exit runs it again; the second run finds nothing to do.
    static void ReleaseAll();
    // ---------------------------------------------------------------------------------------------

    // ---- The pattern editor's services to the library --------------------------------------------
    // The registered editor link while the library has a pattern editor, else none.
    static IPatternEditorLink* GetPatternEditorLink()
    {
        return GetPatternEditor() != nullptr ? IPatternEditorLink::Get() : nullptr;
    }
    // ---------------------------------------------------------------------------------------------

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
    // for a damaged block (the styles read before stay).
    static bool ReadTopStitchStyles(FILE* file, const QString& folder, unsigned int version,
                                    std::vector<TopStitchStyleProperty*>& styles, bool merge);

    // Makes a new current style and gives it to the selected topstitch lines or, when none is
    // selected, to the selected seam-line stitch pairs, in one undo step.
    static void AssignSelectionToNewTopStitchStyle();
    // Gives the style (element type 42) to every selected topstitch line and seam-line stitch pair.
    static void AssignTopStitchStyleToSelection(int elementType, Element* element);
    // Gives the first style of the garment list its default multi-stitch from the presets.
    static void ResetDefaultTopStitchStyle();
    // ---------------------------------------------------------------------------------------------

    // Stand-in until Selection queries: the whole selection as entries, and the selected buttons
    // and buttonholes.
    static void CollectSelectedElements(SelectionList& selection);
    static void GetSelectedButtonHeads(std::vector<ButtonHead*>& buttons);
    static void GetSelectedButtonHoles(std::vector<ButtonHole*>& buttonHoles);
    // Stand-in until Element naming: the name for a new element of the kind.
    static QString MakeNewElementName(int /*kind*/) { return QString(); }
    // Stand-in until Colorways: rebuild the button, buttonhole and stitch sets of every colorway.
    static void UpdateColorwayButtonMaterials() {}
    static void UpdateColorwayButtonHoleMaterials() {}
    static void UpdateColorwayStitchMaterials() {}

private:
    static inline ClothController* clothController = nullptr;
    static inline WindController* windController = nullptr;
    static inline std::vector<Element*> controllers;
    static inline std::vector<Element*> shapes;
    static inline std::vector<Element*> materialShapes;
    static inline std::vector<Element*> cameras;
    static inline std::int32_t nextFabricImageNumber = 1;
    class MatShapeList : public IMatShapeList
    {
    public:
        // Walks the material shapes (a copy of the list: a visit may register or drop shapes).
        void ForEachMatShape(const std::function<void(MatShape&)>& visit) override;
    };
    static inline MatShapeList matShapeList;
    static inline const bool matShapeListRegistered = (IMatShapeList::Register(&matShapeList), true);

    static inline std::vector<std::unique_ptr<PatternPhysicalProperty>> physicalPresets;
    static inline PatternEditor* patternEditor = nullptr;
    static inline std::vector<Element*> patterns;
    static inline std::vector<Element*> seamLinePairs;
    static inline std::vector<Element*> fabrics;
    static inline std::vector<Element*> materials;
    static inline std::vector<Element*> textures;
    static inline std::vector<Element*> images;
    // The library is built during static initialisation; from then on the holders below it (the
    // garment item lists) purge it through PurgeLibrary, materials reach its lists, and the time
    // lines and the cloth step use its simulation settings.
    static bool Build();
    static inline const bool built = Build();
};

} // namespace Velira
