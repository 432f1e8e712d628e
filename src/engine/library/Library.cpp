#include "engine/library/Library.h"
#include "engine/core/Services.h"
#include "engine/library/LibraryFabricHost.h"
#include "engine/library/LibraryPieceServices.h"
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"

#include "engine/scene/shape/MatShape.h"

#include "engine/avatar/SkinController.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/cloth/SimulationProperties.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/LengthUnits.h"
#include "engine/core/util/RunRecord.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/library/IViewToolPicking.h"
#include "engine/library/LibraryMaterialStore.h"
#include "engine/library/LibraryStitchPresets.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/ImportedMaterialDescription.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/scene/ColorAndStyle.h"
#include "engine/scene/MarkerDrawing.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/scene/Transformer3D.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/scene/gl/Text.h"
#include "engine/scene/graph/MergedGraph.h"
#include "engine/scene/graph/MergedGraphGarment.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/wind/WindController.h"
#include "engine/solver/GroundTriangle.h"

#include <GL/glew.h>

#include <GL/glu.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>

#include <cfloat>
#include <cmath>

namespace Velira {

namespace detail_library {

// The topstitch styles the program owns, and the list the user sees when nobody installed another.
// Made on first use, after the element registry, so that the styles leave the registry before it
// goes at exit.
struct TopStitchStyleStores
{
    TopStitchStyleStores() { ElementIdMap::Size(); }
    // Static objects made before the stores (the library's own lifetime among them) still run their
    // exit code after the stores are gone, and must not reach them.
    // The store deletes the presets published into it: the preset list lets go of them first.
    ~TopStitchStyleStores()
    {
        Library::ReleaseTopStitchStylePresets();
        gone = true;
    }

    static inline bool gone = false;

    std::unique_ptr<ElementPointerLibrary<TopStitchStyleProperty>> store;
    TopStitchStylePropertyLibrary list;
};

TopStitchStyleStores& Stores()
{
    static TopStitchStyleStores stores;
    return stores;
}

// The library's material shapes as the material meshes walk them.
class MaterialShapeList : public IMatShapeList
{
public:
    // Walks a copy of the list: a visit may add or drop shapes.
    void ForEachMatShape(const std::function<void(MatShape&)>& visit) override
    {
        for (MatShape* shape : std::vector<MatShape*>(Library::MaterialShapes()))
            if (shape != nullptr)
                visit(*shape);
    }
};

struct QuadricDeleter
{
    void operator()(GLUquadric* quadric) const { gluDeleteQuadric(quadric); }
};

// What the library makes when it is built and gives up at program exit. Made on first use, after
// the element registry, so that its elements leave the registry before the registry goes.
struct Lifetime
{
    Lifetime()
    {
        ElementIdMap::Size();
        simulationSettings = std::make_unique<SimulationProperties>();
        renderSettings = std::make_unique<RenderProperties>();
        materialStore = std::make_unique<LibraryMaterialStore>(Library::Textures(), Library::Materials());
        Library::RegisterColorwayOwners(*materialStore);
        // Made now so that they outlive this object: its teardown at exit still reaches them.
        ImageLibrary::Instance();
        Library::GetEditorRoot();
        Library::CurrentPans();
        Library::CurrentArrangements();
    }

    ~Lifetime()
    {
        // The materials, textures and images leave with the lists, before the store that serves
        // them and the settings the cloth step reads are given up.
        Library::ReleaseAll();
        // What the library served leaves the service slots with it.
        Services::Release<SimulationTimeStepSource>(&Library::GetSimulationTimeStep);
        Services::Release<SimulationProperties>(simulationSettings.get());
        Services::Release<IMaterialLibrary>(materialStore.get());
        Services::Release<IPatternLibrary>(&pieceServices);
        Services::Release<ISeamAllowanceLibrary>(&pieceServices);
        Services::Release<LibraryPurgeFunction>(static_cast<LibraryPurgeFunction>(&Library::PurgeUnreferencedElements));
        Services::Release<ArrangementLibrary>(&Library::GetArrangementLink());
        Services::Release<IStitchPresetLibrary>(&stitchPresets);
        Services::Release<IMatShapeList>(&matShapeList);
        Services::Release<IFabricHost>(&fabricHost);
        Services::Release<IFabricHandler>(&fabricHandler);
    }

    Library::State state;
    std::unique_ptr<SimulationProperties> simulationSettings;
    std::unique_ptr<RenderProperties> renderSettings;
    GroundTriangle ground;
    std::unique_ptr<LibraryMaterialStore> materialStore;
    LibraryPieceServices pieceServices;
    LibraryStitchPresets stitchPresets;
    MaterialShapeList matShapeList;
    LibraryFabricHost fabricHost;
    LibraryFabricHandler fabricHandler;
    std::unique_ptr<MergedGraph> mergedGraph;
    ClothControllerDisplayState clothDisplayState;
    double skinningSeconds = 0.0;
};

Lifetime& TheLifetime()
{
    static Lifetime lifetime;
    return lifetime;
}

// Deletes the elements of an owning list and empties it, whoever still refers to them: the holders
// go with the scene (or the program), so the count is dropped rather than reported. An element
// whose destructor deleted a later one of the list is not deleted twice: the list is taken over
// first, and each element is checked against the registry before it goes.
template <typename T>
void ClearOwnedList(std::vector<T*>& list)
{
    std::vector<std::pair<T*, quint32>> owned;
    owned.reserve(list.size());
    for (T* element : list) {
        if (element != nullptr)
            owned.emplace_back(element, element->id);
    }
    list.clear();
    for (const auto& [element, id] : owned) {
        if (ElementIdMap::IsLive(element, id)) {
            element->referCount = 0;
            delete element;
        }
    }
}

// The selected fabric shapes of the type that are of the kind Kind, in the order collected.
template <class Kind>
void CollectSelectedShapesOfKind(int type, std::vector<Kind*>& out)
{
    std::vector<FabricShape2D*> shapes;
    Library::GetSelectedFabricShapes(type, shapes, false);
    for (FabricShape2D* shape : shapes) {
        if (auto* kind = dynamic_cast<Kind*>(shape))
            out.push_back(kind);
    }
}

// The listed controllers of the type, in list order (a copy: an update may change the list).
std::vector<Controller*> ControllersOfType(int type)
{
    std::vector<Controller*> found;
    for (Controller* controller : Library::Controllers()) {
        if (controller != nullptr && controller->type == type)
            found.push_back(controller);
    }
    return found;
}

// The skin controllers of the list. With checked, an entry of the skin type that is not one is a
// failed check; otherwise it is passed over.
std::vector<SkinController*> SkinControllers(bool checked = false)
{
    std::vector<SkinController*> skins;
    for (Controller* controller : ControllersOfType(ElementType::SkinController)) {
        auto* skin = dynamic_cast<SkinController*>(controller);
        if (skin != nullptr)
            skins.push_back(skin);
        else if (checked)
            vlAssert(false, __FILE__, __LINE__);
    }
    return skins;
}

// The skin's mesh no longer counts as moved and its skeleton as changed.
void ClearPoseChanged(SkinController& skin)
{
    skin.ResetMovedFlag();
    skin.ClearJointChangeFlags();
    skin.dirty = false;
}

template <class Operation>
void ForEachCollisionMesh(ClothController& cloth, Operation operation)
{
    for (Mesh* mesh : cloth.GetCollisionBodies()) {
        if (mesh != nullptr)
            operation(*mesh);
    }
}

// The time line's clock snapped into its range with the tolerance of the time lines.
float SnapToRange(float t, float start, float end)
{
    constexpr float kTolerance = 1e-5f;
    if (t < start - kTolerance)
        return start;
    if (t > end + kTolerance || std::fabs(t - end) <= kTolerance)
        return end;
    if (std::fabs(t - start) <= kTolerance)
        return start;
    return t;
}

double MillisecondsSinceSystemStart()
{
    QElapsedTimer timer;
    timer.start();
    return double(timer.msecsSinceReference());
}

} // namespace detail_library

Library::State::State() : lastAutosaveTime(detail_library::MillisecondsSinceSystemStart())
{
    for (FileRecord& record : currentFiles)
        record.path = QStringLiteral("NULL");
}

LibraryPieceServices& Library::GetPieceServices()
{
    return detail_library::TheLifetime().pieceServices;
}

IStitchPresetLibrary& Library::GetStitchPresets()
{
    return detail_library::TheLifetime().stitchPresets;
}

IMatShapeList& Library::GetMatShapeList()
{
    return detail_library::TheLifetime().matShapeList;
}

LibraryFabricHost& Library::GetFabricHost()
{
    return detail_library::TheLifetime().fabricHost;
}

LibraryFabricHandler& Library::GetFabricHandler()
{
    return detail_library::TheLifetime().fabricHandler;
}

Library::State& Library::GetState()
{
    return detail_library::TheLifetime().state;
}

MainFrameBase* Library::GetMainFrame()
{
    return Services::Get<MainFrameBase>();
}

GroundTriangle& Library::GetGround()
{
    return detail_library::TheLifetime().ground;
}

RenderProperties& Library::GetRenderSettings()
{
    return *detail_library::TheLifetime().renderSettings;
}

SimulationProperties& Library::GetSimulationSettings()
{
    return *detail_library::TheLifetime().simulationSettings;
}

MaterialLibraryStore& Library::GetMaterialStore()
{
    return *detail_library::TheLifetime().materialStore;
}

void Library::ReleaseAll()
{
    using detail_library::ClearOwnedList;
    // The scene's cloth controller is the library's and goes with the controller list.
    clothController = nullptr;
    ClearOwnedList(controllers);
    ClearOwnedList(patterns);
    ClearOwnedList(seamLinePairs);
    // Presets, styles and the scene's defaults hold references on fabrics and materials: they go
    // before the lists they refer into.
    ReleasePresetCollections();
    ReleaseButtonStyles();
    // The topstitch styles' stitch materials hold references on the material list: the styles go
    // now, not with the store at program exit when the materials are long gone.
    if (ElementPointerLibrary<TopStitchStyleProperty>* store = GetTopStitchStyleStore()) {
        if (TopStitchStylePropertyLibrary* list = GetTopStitchStyleList())
            list->clear();
        store->Clear(true);
    }
    // The sketch design node may be gone with its scene: the editors leave it as they die.
    sketchEditors.clear();
    current2DEditor = nullptr;
    ReleaseSceneDefaults();
    ReleaseArrangements();
    // The fabrics nobody holds go first, with what only they held; the rest then go with the lists.
    PurgeUnreferencedElements(false);
    ClearOwnedList(fabrics);
    shownFabrics.clear();
    currentFabric = nullptr;
    ClearOwnedList(materialShapes);
    ClearOwnedList(shapes);
    ClearOwnedList(materials);
    ClearOwnedList(textures);
    // The pictures the textures loaded sit in the program's image library, which owns none of them:
    // with the textures gone they go too (those also in the library's own list go with it below).
    ImageLibrary& loaded = ImageLibrary::Instance();
    for (Image* image : loaded)
        if (image != nullptr && std::find(images.begin(), images.end(), image) == images.end())
            delete image;
    loaded.clear();
    ClearOwnedList(images);
    ClearOwnedList(cameras);
    windController = nullptr;
    detail_library::TheLifetime().mergedGraph.reset();
}

void Library::DeselectAll()
{
    for (const auto& [id, element] : ElementIdMap::Entries()) {
        if (element != nullptr)
            element->Deselect();
    }
    if (IViewToolPicking* view = Services::Get<IViewToolPicking>())
        view->ResetCurrentToolPicking();
    if (clothController != nullptr)
        clothController->ClearPickedVertices();
}

void Library::CollectSelectedElements(std::vector<SelectedElement>& selection)
{
    for (const auto& [id, element] : ElementIdMap::Entries()) {
        if (element != nullptr)
            element->GetSelection(selection);
    }
}

bool Library::IsAnySelected()
{
    std::vector<SelectedElement> selection;
    CollectSelectedElements(selection);
    return !selection.empty();
}

MergedGraph* Library::GetMergedGraph(bool& rebuilt)
{
    rebuilt = false;
    if (clothController == nullptr)
        return nullptr;
    std::unique_ptr<MergedGraph>& graph = detail_library::TheLifetime().mergedGraph;
    if (graph && clothController->mergedGraphValid)
        return graph.get();
    // A new graph follows the lines of the cloth as the patterns make it now. Synchronising only
    // here matters: a full synchronisation after a change of the garment makes the cloth anew,
    // which would leave every later call with a graph to rebuild.
    if (IPatternEditorLink* editor = Services::Get<IPatternEditorLink>())
        editor->SynchronizeWith3D(true);
    if (clothController == nullptr)
        return nullptr;
    // The cloth controller's garment side, when it has one; without it the graph is empty.
    graph.reset();
    graph = std::make_unique<MergedGraph>(dynamic_cast<MergedGraphGarment*>(clothController));
    clothController->mergedGraphValid = true;
    rebuilt = true;
    return graph.get();
}

void Library::GetSelectedFabrics(std::vector<Element*>& out)
{
    for (Element* fabric : fabrics) {
        if (fabric != nullptr && fabric->IsVisible() && fabric->IsSelected())
            out.push_back(fabric);
    }
}

void Library::GetSelectedButtonHeads(std::vector<ButtonHead*>& buttons)
{
    detail_library::CollectSelectedShapesOfKind(ElementType::PatternOutline, buttons);
}

void Library::GetSelectedButtonHoles(std::vector<ButtonHole*>& buttonHoles)
{
    detail_library::CollectSelectedShapesOfKind(ElementType::PrintTexture, buttonHoles);
}

void Library::CollectFabricsOfShapes(const std::vector<FabricShape2D*>& shapes, std::vector<Fabric*>& out)
{
    out.clear();
    for (const FabricShape2D* shape : shapes) {
        Fabric* fabric = shape != nullptr ? shape->fabric : nullptr;
        if (fabric != nullptr && std::find(out.begin(), out.end(), fabric) == out.end())
            out.push_back(fabric);
    }
}

Fabric* Library::FindEqualFabric(const Fabric* fabric, const std::vector<Fabric*>& fabrics)
{
    if (fabric == nullptr)
        return nullptr;
    for (Fabric* candidate : fabrics) {
        if (candidate != nullptr && fabric->IsEqual(*candidate))
            return candidate;
    }
    return nullptr;
}

void Library::AddController(Controller* controller)
{
    if (controller == nullptr)
        return;
    if (auto* cloth = dynamic_cast<ClothController*>(controller)) {
        clothController = cloth;
    } else if (auto* wind = dynamic_cast<WindController*>(controller)) {
        windController = wind;
    }
    controllers.push_back(controller);
}

void Library::RemoveClothController(ClothController* controller)
{
    if (controller == nullptr)
        return;
    if (controller == clothController) {
        GetClothDisplayState() = static_cast<const ClothControllerDisplayState&>(*controller);
        const bool recorded = GetMainTimeLine().HasClothAnimation() || GetRecordingTimeLine().HasClothAnimation();
        GetRecordingTimeLine().RemoveClothAnimations();
        GetMainTimeLine().RemoveClothAnimations();
        clothController = nullptr;
        // The time line no longer draws the recording's track.
        if (MainFrameBase* frame = recorded ? GetMainFrame() : nullptr)
            frame->UpdateTimeline();
    }
    controller->DetachFromParent();
    PurgeControllers();
}

void Library::PurgeControllers()
{
    DeleteUnreferencedElements(controllers);
    // A role must not outlive the controller it names.
    const auto listed = [](const Element* element) {
        return std::find(controllers.begin(), controllers.end(), element) != controllers.end();
    };
    if (windController != nullptr && !listed(windController))
        windController = nullptr;
    if (clothController != nullptr && !listed(clothController))
        clothController = nullptr;
}

void Library::SimulateControllers(int type, float timeStep)
{
    for (Controller* controller : detail_library::ControllersOfType(type)) {
        auto* cloth = type == ElementType::ClothController ? dynamic_cast<ClothController*>(controller) : nullptr;
        if (cloth == nullptr) {
            controller->Update(timeStep);
            continue;
        }
        DeforTarvicProperty parameters = GetSimulationSettings().parameters;
        parameters.wind =
            windController != nullptr ? static_cast<const WindProperty&>(*windController) : WindProperty();
        cloth->Update(timeStep, &parameters);
    }
}

namespace detail_library {

// The avatar's skins, one vertex after another, as the cloth collides with them.
std::vector<vec3> BodyPositions()
{
    std::vector<vec3> positions;
    for (const SkinController* skin : SkinControllers())
        positions.insert(positions.end(), skin->positions.begin(), skin->positions.end());
    return positions;
}

} // namespace detail_library

void Library::SeekMainTimeLine(float t)
{
    AnimationController& line = GetMainTimeLine();
    line.SetActive(false);
    ClothController* cloth = GetClothController();
    // A recording shows the cloth as it was recorded; one being made holds the clock itself.
    const bool follow = cloth != nullptr && !line.recording && line.HasBodyAnimation() && !line.HasClothAnimation();
    const std::vector<vec3> before = follow ? detail_library::BodyPositions() : std::vector<vec3>();
    const float frame = 1.0f / float(std::max(1, line.frameRate));
    line.SetTime(AnimationController::AllAnimations, AnimationController::SnapToFrame(std::max(t, 0.0f), frame), frame);
    SimulateControllers(ElementType::SkinController, 0.03333333f);
    GetAvatar().ResetSkinHistory();
    if (follow)
        cloth->FollowBody(before, detail_library::BodyPositions());
    if (cloth != nullptr)
        cloth->ResetState();
}

void Library::CarryRecordedClothToTheClock()
{
    ClothController* cloth = GetClothController();
    AnimationController& line = GetMainTimeLine();
    if (cloth == nullptr || line.recording || !line.HasBodyAnimation())
        return;
    // The frame the time line shows, chosen as a pass of its recordings chooses it: one that
    // covers the clock, else the nearest that has ended, else the nearest still to come.
    constexpr float kTolerance = 1e-5f;
    const float t = line.currentTime;
    const DeformableBodyAnimation* shown = nullptr;
    std::uint32_t shownFrame = 0;
    float shownTime = 0.f;
    bool ended = false;
    float away = FLT_MAX;
    for (const AnimationInstance& instance : line.instances) {
        const auto* recording = dynamic_cast<const DeformableBodyAnimation*>(instance.animation);
        if (recording == nullptr || !recording->IsClothAnimation() || !recording->enabled ||
            recording->target != cloth || recording->frameTimes.size() < 2)
            continue;
        const float begin = instance.startTime + recording->frameTimes.front();
        const float end = instance.startTime + recording->frameTimes.back();
        if (t >= begin - kTolerance && t <= end + kTolerance)
            return;
        const bool past = t > end;
        const float distance = past ? t - end : begin - t;
        if ((past && !ended) || (past == ended && distance < away)) {
            shown = recording;
            ended = past;
            away = distance;
            shownTime = past ? end : begin;
            shownFrame = past ? std::uint32_t(recording->frameTimes.size() - 1) : 0;
        }
    }
    std::vector<vec3> frame;
    if (shown == nullptr || !shown->perPatternLayout || !shown->ReadFrame(shownFrame, frame))
        return;
    // Only a cloth that still stands as the frame left it: one simulated, reset or edited since is
    // not the frame's.
    std::size_t k = 0;
    for (const Pattern* pattern : cloth->patterns) {
        if (pattern == nullptr)
            continue;
        for (std::size_t c = 0; c + 2 < pattern->positions3D.size(); c += 3, ++k) {
            const vec3 at(pattern->positions3D[c], pattern->positions3D[c + 1], pattern->positions3D[c + 2]);
            if (k >= frame.size() || Length(at - frame[k]) > 0.01f)
                return;
        }
    }
    if (k != frame.size())
        return;
    // The body as its motion had it at the frame's time, then as it stands at the clock again.
    const float step = 1.0f / float(std::max(1, line.frameRate));
    line.SetTime(AnimationController::JointMotions, shownTime, step);
    SimulateControllers(ElementType::SkinController, 0.03333333f);
    const std::vector<vec3> before = detail_library::BodyPositions();
    line.SetTime(AnimationController::JointMotions, t, step);
    SimulateControllers(ElementType::SkinController, 0.03333333f);
    GetAvatar().ResetSkinHistory();
    cloth->FollowBody(before, detail_library::BodyPositions());
}

void Library::StepSimulation(std::uint32_t substepCount, float timeStep, std::uint32_t /*applicationMode*/, bool& ended)
{
    using detail_library::ForEachCollisionMesh;
    ended = false;
    const auto clothSetUp = [] { return clothController != nullptr && clothController->IsSolverReady(); };
    const auto clothRunning = [&] { return clothSetUp() && clothController->IsActive(); };
    if (clothRunning())
        clothController->PrepareStep();

    AnimationController& timeLine = GetMainTimeLine();
    for (std::uint32_t substep = 0; substep < substepCount; ++substep) {
        if (clothSetUp()) {
            ForEachCollisionMesh(*clothController, [](Mesh& mesh) { mesh.ResetMovedFlag(); });
            timeLine.MarkMovingMorphTargets(timeStep);
        }

        // The joint motion only: the vertex animations are applied below at the clock snapped
        // into the range, and a camera animation leaves the view to the user while the cloth
        // simulates.
        const int32_t jointMotions = AnimationController::JointMotions;
        const bool changed = timeLine.Update(timeStep, &jointMotions);
        if (timeLine.HasBodyAnimation() && timeLine.IsActive() && !changed)
            ended = true;

        if (clothController != nullptr) {
            for (SkinController* skin : detail_library::SkinControllers()) {
                if (skin->IsSkeletonChanged())
                    skin->dirty = true;
            }
            if (clothRunning())
                ForEachCollisionMesh(*clothController, [](Mesh& mesh) { mesh.KeepPrevious(); });
        }

        const float t = detail_library::SnapToRange(timeLine.currentTime, timeLine.rangeStart, timeLine.rangeEnd);
        AnimationPass pass;
        for (const AnimationInstance& instance : timeLine.instances) {
            if (auto* body = dynamic_cast<DeformableBodyAnimation*>(instance.animation))
                body->ApplyAtTime(t - instance.startTime, timeStep, pass);
        }
        for (const AnimationInstance& instance : timeLine.instances) {
            if (auto* body = dynamic_cast<DeformableBodyAnimation*>(instance.animation))
                body->ResetTarget();
        }

        QElapsedTimer skinning;
        skinning.start();
        SimulateControllers(ElementType::SkinController, timeStep);
        detail_library::TheLifetime().skinningSeconds = double(skinning.nsecsElapsed()) * 1e-9;

        if (clothRunning())
            ForEachCollisionMesh(*clothController, [timeStep](Mesh& mesh) { mesh.LerpPose(timeStep); });
        SimulateControllers(ElementType::WindController, timeStep);
        SimulateControllers(ElementType::ClothController, timeStep);
        if (clothSetUp())
            ForEachCollisionMesh(*clothController, [](Mesh& mesh) { mesh.LatchMovedFlag(); });
        for (SkinController* skin : detail_library::SkinControllers())
            detail_library::ClearPoseChanged(*skin);
    }
}

bool Library::HasAvatarPoseChanged()
{
    for (SkinController* skin : detail_library::SkinControllers()) {
        if (skin->IsSkeletonChanged())
            return true;
    }
    return false;
}

void Library::UpdateAvatarSkins()
{
    std::vector<SkinController*> updated;
    for (SkinController* skin : detail_library::SkinControllers(true)) {
        if (!skin->IsSkeletonChanged())
            detail_library::ClearPoseChanged(*skin);
        else if (skin->Update(0.0f))
            updated.push_back(skin);
    }
    for (SkinController* skin : updated)
        detail_library::ClearPoseChanged(*skin);
}

double Library::GetSkinningTime()
{
    return detail_library::TheLifetime().skinningSeconds;
}

ClothControllerDisplayState& Library::GetClothDisplayState()
{
    return detail_library::TheLifetime().clothDisplayState;
}

void Library::AddFabricShape(FabricShape2D* shape)
{
    if (shape == nullptr)
        return;
    if (Fabric* fabric = shape->fabric) {
        const int faces = shape->HasThreeFaceMaterials() ? 3 : 1;
        const Material2D* materials = fabric->GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
        for (int face = 0; materials != nullptr && face < faces; ++face) {
            const Material* faceMaterial = materials->GetFaceOrFront(face);
            if (faceMaterial == nullptr || faceMaterial->FindTexture(0) == nullptr)
                continue;
            if (MatMesh* mesh = shape->GetMatMesh(face))
                mesh->SetMaterial(shape->GetMaterial(face));
        }
    }
    patterns.push_back(shape);
}

Texture* Library::LoadTexture(const QString& path, const QString& referencePath)
{
    Texture* texture = GetMaterialStore().LoadTexture(path, referencePath);
    if (texture == nullptr)
        return nullptr;
    GetCurrentFile(CurrentFile::TextureImage).SetFile(path);
    return texture;
}

Texture* Library::LoadChosenTexture(const QString& path)
{
    QString said;
    Texture* texture = nullptr;
    {
        MessageGathering gathered;
        texture = LoadTexture(path, QString());
        if (texture == nullptr) {
            said = gathered.Joined();
            gathered.Drop();
        }
    }
    if (texture == nullptr)
        ShowMessage(said.isEmpty() ? PictureRefusalText(path) : said);
    return texture;
}

bool Library::CheckChosenPicture(const QString& path)
{
    const bool usable = LoadChosenTexture(path) != nullptr;
    GetMaterialStore().PurgeTextures();
    return usable;
}

void Library::AddMaterial(Material* material)
{
    for (Material* listed : materials) {
        if (listed != nullptr)
            listed->Deselect();
    }
    materials.push_back(material);
    if (material != nullptr)
        material->Select();
}

Material* Library::CreateMaterialFromDescription(const ImportedMaterialDescription& description, bool single)
{
    auto* material = new Material;
    material->DuplicateFrom(description.material);
    const std::pair<const QString*, int> maps[] = {
        {&description.ambientMapPath, Texture::kAmbientMap},
        {&description.diffuseMapPath, Texture::kDiffuseMap},
        {&description.specularMapPath, Texture::kSpecularMap},
        {&description.opacityMapPath, Texture::kOpacityMap},
    };
    const QString besideModel = QFileInfo(description.filePath).path() + QStringLiteral("/");
    for (const auto& [path, mapType] : maps) {
        if (path->isEmpty())
            continue;
        Texture* texture = LoadTexture(*path, besideModel);
        if (texture == nullptr)
            continue;
        texture->m_Type = single ? Texture::kBaseTexture : mapType;
        material->SetTexture(texture);
        if (single)
            break;
    }
    materials.push_back(material);
    return material;
}

void Library::ComputeFrameTimeStep(float& substepLength, std::uint32_t& substepCount, float& targetTime)
{
    constexpr float kEmptyInterval = 1e-5f;
    const SimulationProperties& settings = GetSimulationSettings();
    const float timeStep = settings.timeStep;
    const std::uint32_t count = settings.numberOfSimulation;
    const float normalLength = timeStep / float(count);
    substepLength = normalLength;
    substepCount = count;
    targetTime = 0.0f;

    // The recording switch marks the main time line, which holds the avatar's motion; the
    // recording time line holds the garment's recording and its clock.
    const AnimationController& timeLine = GetMainTimeLine();
    if (timeLine.recording) {
        float start = 0.0f;
        if (timeLine.PlaysBodyAnimation()) {
            start = timeLine.currentTime;
            targetTime = timeLine.GetNextStepTime(timeStep);
        } else {
            start = GetRecordingTimeLine().currentTime;
            targetTime = start + timeStep;
        }
        const float interval = targetTime - start;
        if (interval > kEmptyInterval) {
            if (interval < normalLength) {
                substepCount = 1;
                substepLength = interval;
            } else {
                substepCount = std::uint32_t(interval / normalLength);
                substepLength = interval / float(substepCount);
            }
        }
    }
    if (substepLength < kMinimumSubstepLength)
        substepLength = kMinimumSubstepLength;
}

float Library::MillimetersToUnit(float millimetres)
{
    return millimetres / GetLengthUnitFactor(int(GetState().lengthUnit));
}

float Library::UnitToMillimeters(float length)
{
    return length * GetLengthUnitFactor(int(GetState().lengthUnit));
}

QString Library::GetUnitSuffix()
{
    const std::uint32_t unit = GetState().lengthUnit;
    return unit <= std::uint32_t(LengthUnit::Millimetre) ? QString::fromLatin1(GetLengthUnitSuffix(int(unit)))
                                                         : QString();
}

void Library::InitializeAppearanceDefaults()
{
    using detail_library::Stores;
    // What a run that was killed left (its temporary folder, the temporary files of its saves)
    // goes before this run makes its own.
    StartRunRecord();
    ClearTemporaryScratchFolders();
    nextFabricImageNumber = 1;
    ColorAndStyle::LoadFromFile(GetAssetFolderPath() + QStringLiteral("Preferences/style.xml"));
    SeamColorPalette::Fill();

    ProvideTopStitchStyleList().SetLinkedLibrary(Stores().store.get());
}

TopStitchStylePropertyLibrary& Library::ProvideTopStitchStyleList()
{
    using detail_library::Stores;
    if (!Stores().store)
        Stores().store = std::make_unique<ElementPointerLibrary<TopStitchStyleProperty>>(true);
    if (GetTopStitchStyleList() == nullptr) {
        SetTopStitchStyleList(&Stores().list);
        Stores().list.SetLinkedLibrary(Stores().store.get());
    }
    return *GetTopStitchStyleList();
}

void Library::CreateGLResources()
{
    static std::unique_ptr<GLUquadric, detail_library::QuadricDeleter> quadric;
    if (!quadric) {
        quadric.reset(gluNewQuadric());
        SharedMarkerResources::quadric = Transformer3D::markerQuadric = quadric.get();
    }
    if (SharedMarkerResources::unitSphereList == 0) {
        const GLuint list = glGenLists(1);
        if (list == 0) {
            ShowMessage(QCoreApplication::translate("Velira::Library", "Failed to Create GL Call List."));
        } else {
            glNewList(list, GL_COMPILE);
            gluQuadricNormals(quadric.get(), GLU_SMOOTH);
            gluSphere(quadric.get(), 1.0, 10, 10);
            glEndList();
            SharedMarkerResources::unitSphereList = Transformer3D::markerDisplayList = list;
        }
    }
    Text::InitializeProgramTexts();
}

ElementPointerLibrary<TopStitchStyleProperty>* Library::GetTopStitchStyleStore()
{
    if (detail_library::TopStitchStyleStores::gone)
        return nullptr;
    return detail_library::Stores().store.get();
}

} // namespace Velira
