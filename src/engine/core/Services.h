#pragma once

#include "engine/core/BugReport.h"
#include "engine/core/LibraryPurge.h"

#include <cstdio>
#include <memory>
#include <type_traits>

namespace Velira {

// ---- The upward interfaces ------------------------------------------------------------------------
// A lower module that must call up owns a small interface; the module above implements it. The
// interfaces are only named here (no module below is included), so that one object can hold them.
class ArrangementLibrary;
class ArrangementPlacement;
class Camera;
class ClothController;
class Comment;
class IAvatarMeasureUndo;
class IAvatarTapes;
class IBodyModelFiles;
class IClothPinItems;
class IClothShapeUndo;
class IClothSimulation;
class IFabricHandler;
class IFabricHost;
class IFabricUndoStack;
class IMatMeshMaterials;
class IMatShapeList;
class IMaterialLibrary;
class IModelFileReaders;
class IPatternClothLink;
class IPatternEditorContext;
class IPatternEditorLink;
class IPatternFileReaders;
class IPatternHost;
class IPatternItems;
class IPatternLibrary;
class IPatternWindowToolFactory;
class IPrintTextureHost;
class IView3DToolFactory;
class IProgressDisplay;
class ISeamAllowanceLibrary;
class ISeamLineChooser;
class ISeamLinePairMaker;
class ISeamLinePairSides;
class ISeamSolver;
class ISketchEditor;
class IStitchPresetLibrary;
class IThickLineServices;
class IViewToolPicking;
class IContext;
class MainFrameBase;
class MatShape;
class Mesh;
class ObjModel;
class PatternEditorPieces;
class SimulationProperties;
class ViewCameraSwitch;
struct TriangleMeshRecord;

// The time step (seconds) of the active simulation settings, as the time lines read it.
using SimulationTimeStepSource = float (*)();
// Writes the open garment to the autosave file when the autosave interval has passed; the undo
// stack calls it after an edit that rebuilt the cloth at level 4 or more.
using AutosaveFunction = void (*)();
// What an undo stack did with a step.
enum class UndoStep
{
    Pushed,
    Undone,
    Redone
};
// Tells the windows that a step went onto an undo stack or was undone or redone: the garment, the
// selection or both may no longer be what they show. The undo stacks call it at the end of each
// push, undo and redo, the 3D side already in line.
using UndoStepNotice = void (*)(UndoStep step);
// The scene's cloth controller, or nullptr: the one the library holds, for the modules below it.
using CurrentClothSource = ClothController* (*)();
// The body mesh of the current avatar's main skin (with its adjacency), or nullptr: what cut lines
// lie on and are traced over.
using MainSkinSource = const Mesh* (*)();
// Builds a sketch editor from its record of a garment stream (file version, the scene's camera, the
// edit mode it starts in); null when the record is damaged.
using SketchEditorReader = std::unique_ptr<ISketchEditor> (*)(FILE* file, unsigned int version, Camera* camera,
                                                              int editMode);

// Reads a button model OBJ file at scale 1 with its groups' roles (" SIM_MESH", " SIM_BIND");
// null when it cannot be read, the reader having told the user why.
using ButtonModelReader = std::unique_ptr<ObjModel> (*)(const QString& path);

// The look a button model's MTL files give it: a shape of the model's drawn groups, each material
// mesh wearing its group's MTL material (a default one where the group names none); null when the
// model cannot be read or none of its drawn groups names an MTL material.
using ButtonModelMaterialReader = std::unique_ptr<MatShape> (*)(const QString& path);

// The model of one piece cut from the avatar's body (one mesh of its triangles), from which the
// cut-line tools make a curved pattern; the record must have vertices and triangles.
using CutPieceModelMaker = std::unique_ptr<ObjModel> (*)(const TriangleMeshRecord& record);

// Asks the user, while a button (isButton) or buttonhole is made, through how many sewing layers it
// is sewn and, with showFace, on which face it sits (0 front, 1 back); false when the user cancelled.
using ButtonLayerDialog = bool (*)(bool isButton, bool showFace, int& layers, int& face);

// Runs the rich-text editor over the balloon of a sketch's comment; true when the user accepted
// it, the comment then holding the new text.
using CommentTextEditor = bool (*)(Comment* comment);

// Every slot, in layer order. A slot holds a pointer to the interface (or the function itself for
// the function slots), not owned.
#define VELIRA_SERVICE_SLOTS(X)                                                                                        \
    X(MainFrameBase)                                                                                                   \
    X(IContext)                                                                                                        \
    X(LibraryPurgeFunction)                                                                                            \
    X(AutosaveFunction)                                                                                                \
    X(UndoStepNotice)                                                                                                  \
    X(BugReportDetailsWriter)                                                                                          \
    X(PatternEditorPieces)                                                                                             \
    X(IMatShapeList)                                                                                                   \
    X(IMatMeshMaterials)                                                                                               \
    X(ViewCameraSwitch)                                                                                                \
    X(ArrangementLibrary)                                                                                              \
    X(ArrangementPlacement)                                                                                            \
    X(IMaterialLibrary)                                                                                                \
    X(IFabricHost)                                                                                                     \
    X(IFabricUndoStack)                                                                                                \
    X(IPrintTextureHost)                                                                                               \
    X(IPatternHost)                                                                                                    \
    X(IView3DToolFactory)                                                                                              \
    X(IPatternEditorContext)                                                                                           \
    X(IPatternLibrary)                                                                                                 \
    X(IPatternClothLink)                                                                                               \
    X(IPatternItems)                                                                                                   \
    X(IAvatarTapes)                                                                                                    \
    X(IClothPinItems)                                                                                                  \
    X(IClothSimulation)                                                                                                \
    X(IFabricHandler)                                                                                                  \
    X(ISeamLinePairMaker)                                                                                              \
    X(ISeamLinePairSides)                                                                                              \
    X(IThickLineServices)                                                                                              \
    X(ISeamAllowanceLibrary)                                                                                           \
    X(ISeamLineChooser)                                                                                                \
    X(ISeamSolver)                                                                                                     \
    X(IStitchPresetLibrary)                                                                                            \
    X(IClothShapeUndo)                                                                                                 \
    X(CurrentClothSource)                                                                                              \
    X(MainSkinSource)                                                                                                  \
    X(SimulationProperties)                                                                                            \
    X(SimulationTimeStepSource)                                                                                        \
    X(IAvatarMeasureUndo)                                                                                              \
    X(IBodyModelFiles)                                                                                                 \
    X(IModelFileReaders)                                                                                               \
    X(IPatternEditorLink)                                                                                              \
    X(IPatternWindowToolFactory)                                                                                       \
    X(IPatternFileReaders)                                                                                             \
    X(IViewToolPicking)                                                                                                \
    X(SketchEditorReader)                                                                                              \
    X(ButtonModelReader)                                                                                               \
    X(ButtonModelMaterialReader)                                                                                       \
    X(CutPieceModelMaker)                                                                                              \
    X(ButtonLayerDialog)                                                                                               \
    X(CommentTextEditor)                                                                                               \
    X(IProgressDisplay)

// The one place where the engine's modules find what the modules above them implement: one typed
// slot per upward interface. The wiring function at the top of the engine fills the slots once;
// the objects the program has one of at a time (the cloth controller, the 3D view) fill theirs
// while they are the current one and empty them when they go. Tests replace a slot for a while
// with ScopedService. An empty slot means the program has no such service: callers check.
class Services
{
public:
    // What a slot of T holds: T itself for a function slot, else a pointer to T.
    template <typename T>
    using Value = std::conditional_t<std::is_pointer_v<T>, T, T*>;

    template <typename T>
    static Value<T> Get() noexcept
    {
        return Slot<T>().value;
    }
    // Fills the slot and returns what it held.
    template <typename T>
    static Value<T> Set(Value<T> value) noexcept
    {
        Entry<T>& slot = Slot<T>();
        slot.standIn = false;
        Value<T> previous = slot.value;
        slot.value = value;
        return previous;
    }
    // Empties the slot when it holds value: an object that goes takes itself out of the slots it
    // filled, and leaves a later one alone.
    template <typename T>
    static void Release(Value<T> value) noexcept
    {
        Entry<T>& slot = Slot<T>();
        if (slot.value == value && value != nullptr) {
            slot.value = nullptr;
            slot.standIn = false;
        }
    }

    // One row per slot, for the wiring test: its name, whether it holds something and whether a
    // test put it there.
    struct SlotState
    {
        const char* name;
        bool filled;
        bool standIn;
    };
    template <typename Visit>
    static void ForEachSlot(Visit&& visit)
    {
#define VELIRA_SERVICE_VISIT(T) visit(SlotState{#T, Slot<T>().value != nullptr, Slot<T>().standIn});
        VELIRA_SERVICE_SLOTS(VELIRA_SERVICE_VISIT)
#undef VELIRA_SERVICE_VISIT
    }

private:
    template <typename T>
    friend class ScopedService;

    template <typename T>
    struct Entry
    {
        Value<T> value = nullptr;
        bool standIn = false;
    };
    template <typename T>
    static Entry<T>& Slot() noexcept;

    // Plain pointers and flags: constant-initialised before any code runs and never destroyed, so
    // that objects torn down at program exit may still look into it.
    struct Table
    {
#define VELIRA_SERVICE_MEMBER(T) Entry<T> T##Slot;
        VELIRA_SERVICE_SLOTS(VELIRA_SERVICE_MEMBER)
#undef VELIRA_SERVICE_MEMBER
    };
    static Table table;
};

#define VELIRA_SERVICE_ACCESS(T)                                                                                       \
    template <>                                                                                                        \
    inline Services::Entry<T>& Services::Slot<T>() noexcept                                                            \
    {                                                                                                                  \
        return table.T##Slot;                                                                                          \
    }
VELIRA_SERVICE_SLOTS(VELIRA_SERVICE_ACCESS)
#undef VELIRA_SERVICE_ACCESS

// A test's replacement of one slot, for its own lifetime: the previous content comes back when it
// goes. What it puts there counts as a stand-in.
template <typename T>
class ScopedService
{
public:
    explicit ScopedService(Services::Value<T> replacement) noexcept
    {
        Services::Entry<T>& slot = Services::Slot<T>();
        previous = slot.value;
        previousStandIn = slot.standIn;
        slot.value = replacement;
        slot.standIn = replacement != nullptr;
    }
    ~ScopedService()
    {
        Services::Entry<T>& slot = Services::Slot<T>();
        slot.value = previous;
        slot.standIn = previousStandIn;
    }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Services::Value<T> previous = nullptr;
    bool previousStandIn = false;
};

} // namespace Velira
