#include "engine/wiring/EngineWiring.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/SkinController.h"
#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/cloth/trim/TrimPatternItems.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/garment/ThickLineServices.h"
#include "engine/interchange/ModelFileReaders.h"
#include "engine/interchange/PatternFileReaders.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryFabricHost.h"
#include "engine/library/LibraryPieceServices.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/MatMeshMaterials.h"
#include "engine/material/graphic/PatternGraphicItems.h"
#include "engine/project/ColladaBodyModel.h"
#include "engine/seam/SeamLinePairServices.h"
#include "engine/tools/PatternWindowToolFactory.h"
#include "engine/tools/View3DToolFactory.h"
#include "engine/undo/ClothArrangementPlacement.h"
#include "engine/view/PatternHost.h"
#include "engine/view/ViewToolPicking.h"

#include <memory>

namespace Velira {

namespace {

// What the wiring makes and keeps for the rest of the program. Built after the services below the
// library, so that it goes before them at exit.
struct WiredObjects
{
    std::unique_ptr<PatternEditor> patternEditor;
    // Records on the pattern editor: goes before it.
    std::unique_ptr<ClothArrangementPlacement> arrangementPlacement;
};

WiredObjects* wired = nullptr;

void WireLowerModules()
{
    // Made before the library so that they outlive it: the library's teardown at exit still
    // releases materials and pairs through them.
    Services::Set<IMatMeshMaterials>(&MatMeshMaterials::Instance());
    static SeamLinePairServices seamLinePairs;
    Services::Set<ISeamLinePairMaker>(&seamLinePairs);
    Services::Set<ISeamLinePairSides>(&seamLinePairs);
    // Lines release their styles and pieces drop their graphics through these while the library's
    // garment is torn down.
    static ThickLineServices thickLines;
    Services::Set<IThickLineServices>(&thickLines);
    static TrimPatternItems patternItems;
    // A button record names its style by the style's position in the style block of its garment
    // file, which the writer filled from the saving list just before; the reader put the block's
    // styles into the master list, where the position (with the reader's offset) finds them.
    patternItems.headStyleAt = [](int position) -> ButtonHeadStyle* {
        ButtonHeadStyleLibrary& styles = Library::MasterButtonStyles();
        return position >= 0 && static_cast<std::size_t>(position) < styles.size()
                   ? styles[static_cast<std::size_t>(position)]
                   : nullptr;
    };
    patternItems.headStylePosition = [](const ButtonHeadStyle* style) -> int {
        return Library::ButtonStyles().saving.IndexOf(style);
    };
    patternItems.fallbackHeadStyle = [](int base, bool& guessed) -> ButtonHeadStyle* {
        ButtonHeadStyle* only = Library::ButtonStyles().lastReadCount == 1 ? patternItems.headStyleAt(base) : nullptr;
        guessed = only == nullptr;
        return only != nullptr ? only : Library::GetDefaultButtonStyle();
    };
    patternItems.holeStyleAt = [](int position) -> ButtonHoleStyle* {
        ButtonHoleStyleLibrary& styles = Library::MasterButtonHoleStyles();
        return position >= 0 && static_cast<std::size_t>(position) < styles.size()
                   ? styles[static_cast<std::size_t>(position)]
                   : nullptr;
    };
    patternItems.holeStylePosition = [](const ButtonHoleStyle* style) -> int {
        return Library::ButtonHoleStyles().saving.IndexOf(style);
    };
    patternItems.fallbackHoleStyle = [](int base, bool& guessed) -> ButtonHoleStyle* {
        ButtonHoleStyle* only =
            Library::ButtonHoleStyles().lastReadCount == 1 ? patternItems.holeStyleAt(base) : nullptr;
        guessed = only == nullptr;
        return only != nullptr ? only : Library::GetDefaultButtonHoleStyle();
    };
    patternItems.fastenedButtonOf = [](const ButtonHole* buttonHole) -> ButtonHead* {
        const PatternEditor* editor = Library::GetPatternEditor();
        if (editor != nullptr && buttonHole != nullptr)
            for (const ButtonArbiter* arbiter : editor->buttonArbiters)
                if (arbiter != nullptr && arbiter->hole == buttonHole)
                    return arbiter->head;
        return nullptr;
    };
    patternItems.fastenedHoleOf = [](const ButtonHead* button) -> ButtonHole* {
        const PatternEditor* editor = Library::GetPatternEditor();
        if (editor != nullptr && button != nullptr)
            for (const ButtonArbiter* arbiter : editor->buttonArbiters)
                if (arbiter != nullptr && arbiter->head == button)
                    return arbiter->hole;
        return nullptr;
    };
    Services::Set<IPatternItems>(&patternItems);
}

void WireLibrary()
{
    Services::Set<IMaterialLibrary>(&Library::GetMaterialStore());
    Services::Set<IMatShapeList>(&Library::GetMatShapeList());
    Services::Set<IPatternLibrary>(&Library::GetPieceServices());
    Services::Set<ISeamAllowanceLibrary>(&Library::GetPieceServices());
    Services::Set<IStitchPresetLibrary>(&Library::GetStitchPresets());
    Services::Set<LibraryPurgeFunction>(static_cast<LibraryPurgeFunction>(&Library::PurgeUnreferencedElements));
    Services::Set<AutosaveFunction>(&Library::Autosave);
    Services::Set<UndoStepNotice>(&Library::ReportUndoStep);
    Services::Set<SimulationProperties>(&Library::GetSimulationSettings());
    Services::Set<SimulationTimeStepSource>(&Library::GetSimulationTimeStep);
    // The modules below the library find the scene's cloth through it: one current cloth, the
    // library's.
    Services::Set<CurrentClothSource>(&Library::GetClothController);
    // Cut lines lie on the body of the program's one avatar and walk over its surface, which needs
    // the mesh's side tables (the skin's collision tables are its own): made once per body.
    Services::Set<MainSkinSource>(+[]() -> const Mesh* {
        SkinController* skin = Library::GetAvatar().GetMainSkinController();
        if (skin != nullptr && skin->triangleEdges.size() != skin->triangleCount)
            skin->Mesh::BuildAdjacency();
        return skin;
    });
    static ColladaBodyModels bodyModels;
    Services::Set<IBodyModelFiles>(&bodyModels);
    // The scene graph's imports read OBJ, COLLADA and FBX files through the readers above it.
    static ModelFileReaders modelReaders;
    Services::Set<IModelFileReaders>(&modelReaders);
    Services::Set<ButtonModelReader>(&ReadButtonModelFile);
    Services::Set<ButtonModelMaterialReader>(&ReadButtonModelMaterials);
    Services::Set<CutPieceModelMaker>(&MakeCutPieceModel);
    Services::Set<ArrangementLibrary>(&Library::GetArrangementLink());
    Services::Set<IFabricHost>(&Library::GetFabricHost());
    Services::Set<IFabricHandler>(&Library::GetFabricHandler());
    // The program's one avatar holds every loaded avatar's tapes.
    Services::Set<IAvatarTapes>(&Library::GetAvatar());
}

void WireViewHosts()
{
    // Answers from the library's state, the avatar and the main window: it holds nothing itself.
    static PatternHost patternHost;
    Services::Set<IPatternHost>(&patternHost);
    // The 3D view makes its tools through the tool table.
    static View3DToolFactory toolFactory;
    Services::Set<IView3DToolFactory>(&toolFactory);
    // Clearing the whole selection makes the 3D view's current tool forget its picks.
    static ViewToolPicking toolPicking;
    Services::Set<IViewToolPicking>(&toolPicking);
    // The 2D editor makes the tool of each edit mode through the 2D tool table.
    static PatternWindowToolFactory patternToolFactory;
    Services::Set<IPatternWindowToolFactory>(&patternToolFactory);
    // The 2D editor's import reads PacX, AMX and DXF files through these.
    static PatternFileReaders patternFileReaders;
    Services::Set<IPatternFileReaders>(&patternFileReaders);
}

void WireEditors(WiredObjects& objects)
{
    Services::Set<SketchEditorReader>(&SketchEditor::Read);
    // The editor makes itself the library's and fills its own slots.
    objects.patternEditor = std::make_unique<PatternEditor>();
}

void WireUndoStack(WiredObjects& objects)
{
    PatternEditor& editor = *objects.patternEditor;
    // Fabric commands, the cloth controller's shape records and the avatar's measure lists record
    // on the pattern editor's stack; the editor empties these slots when it goes.
    Services::Set<IFabricUndoStack>(&editor);
    Services::Set<IClothShapeUndo>(&editor);
    Services::Set<IAvatarMeasureUndo>(&editor);
    // Picking an arrangement point lays the selected pieces on it as one step on the same stack.
    objects.arrangementPlacement = std::make_unique<ClothArrangementPlacement>(&editor);
    Services::Set<ArrangementPlacement>(objects.arrangementPlacement.get());
}

} // namespace

void WireEngine()
{
    if (wired != nullptr)
        return;
    WireLowerModules();
    WireLibrary();
    WireViewHosts();
    static WiredObjects objects;
    WireEditors(objects);
    WireUndoStack(objects);
    wired = &objects;
}

PatternEditor* GetWiredPatternEditor()
{
    return wired != nullptr ? wired->patternEditor.get() : nullptr;
}

} // namespace Velira
