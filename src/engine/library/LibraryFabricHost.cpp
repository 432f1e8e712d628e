/*
 * Turns a fabric's requests into work on the pieces cut from it and on the main window. A request
 * that concerns pieces first collects them, through CollectPatternsOfFabric, the editor's own list
 * or the library's shape search, and then calls the pieces' own setters, which carry the values to
 * the solver or the meshes. Nothing is stored between calls: the editor, the main window and the
 * cloth controller are looked up each time, and where one is missing its share of the work is
 * skipped. The handler at the end manages the fabrics that lines and internal shapes own, outside
 * the library's lists.
 */
#include "engine/library/LibraryFabricHost.h"

#include "engine/pattern/shape/Shape2DPropertyCallbacks.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/shape/MatShape.h"

#include <algorithm>

namespace Velira {

namespace detail_library_fabric_host {

using Parameter = IFabricHost::Parameter;

// The fabric of a piece that has one (a button head or a piece without fabric has none).
const Fabric* FabricOf(const Pattern& pattern)
{
    // The flag wins over the pointer: a piece marked as having no fabric gives null even if its
    // pointer is set.
    return pattern.hasNoFabric ? nullptr : pattern.fabric;
}

// A region points at the physical record inside a fabric, so the match is by address. Another
// fabric with the same values does not count.
bool RegionsReferTo(const Pattern& pattern, const Fabric& fabric)
{
    return std::any_of(
        pattern.PartialPhysicalPropertyRegions.begin(), pattern.PartialPhysicalPropertyRegions.end(),
        [&fabric](const Pattern::PhysicalPropertyRegion& region) { return region.property == &fabric.physical; });
}

// The library's cloth controller while its solver is built over its pieces; none otherwise.
ClothController* BuiltCloth()
{
    // An empty piece list counts as not built, so a caller has one null test to make.
    ClothController* cloth = Library::GetClothController();
    return cloth != nullptr && cloth->IsSolverReady() && !cloth->patterns.empty() ? cloth : nullptr;
}

// One parameter of the fabric into the piece's solver triangles, through the piece's own setter.
void PushOne(Pattern& pattern, const PatternPhysicalProperty& p, Parameter parameter)
{
    // There is no default branch: a parameter without a case here would push nothing, so a new one
    // needs its own case.
    switch (parameter) {
    case Parameter::Density:
        pattern.PushDensity(p.density);
        break;
    case Parameter::InternalDamping:
        pattern.PushInternalDamping(p.internalDamping);
        break;
    case Parameter::Friction:
        pattern.PushFriction(p.friction);
        break;
    case Parameter::BucklingRatioWeft:
        pattern.PushBucklingRatioWeft(p.bucklingRatioWeft);
        break;
    case Parameter::BucklingRatioWarp:
        pattern.PushBucklingRatioWarp(p.bucklingRatioWarp);
        break;
    case Parameter::BucklingStiffnessWeft:
        pattern.PushBucklingStiffnessWeft(p.bucklingStiffnessWeft);
        break;
    case Parameter::BucklingStiffnessWarp:
        pattern.PushBucklingStiffnessWarp(p.bucklingStiffnessWarp);
        break;
    case Parameter::StretchWeft:
    case Parameter::StretchWarp:
    case Parameter::Shear:
    case Parameter::BendingWeft:
    case Parameter::BendingWarp:
        // The stiffnesses go in together: strengthening and the regions' offsets apply to them.
        pattern.PushPhysicalPropertiesToSimulation();
        break;
    }
}

MainFrameBase* MainFrame()
{
    return Services::Get<MainFrameBase>();
}

} // namespace detail_library_fabric_host

using namespace detail_library_fabric_host;

std::vector<Pattern*> LibraryFabricHost::CollectPatternsOfFabric(const Fabric& fabric)
{
    // Both ways of holding the fabric are joined in one test, so a piece that is cut from it and
    // also has it in a region is listed once.
    std::vector<Pattern*> found;
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (editor == nullptr)
        return found;
    for (Pattern* pattern : editor->GetPatterns()) {
        if (pattern != nullptr && (FabricOf(*pattern) == &fabric || RegionsReferTo(*pattern, fabric)))
            found.push_back(pattern);
    }
    return found;
}

QString LibraryFabricHost::MakeUniqueName(int elementType, const QString& text)
{
    return Library::MakeUniqueName(elementType, text);
}

QString LibraryFabricHost::MakeNewElementName(int elementType)
{
    return Library::MakeNewElementName(elementType);
}

void LibraryFabricHost::PushPhysicalParameter(Fabric& fabric, Parameter parameter)
{
    if (BuiltCloth() == nullptr)
        return;
    for (Pattern* pattern : CollectPatternsOfFabric(fabric)) {
        // Tells whether the whole piece is cut from this fabric. Take a piece cut from A with a
        // region of B: a change to B finds the piece through the region, and pushing B's single
        // value would spread it over the whole piece, so the full push is taken instead.
        const bool ownFabric = FabricOf(*pattern) == &fabric;
        // The regions offset the density as well: setting it alone would drop their share.
        const bool regionsOffsetIt =
            parameter == Parameter::Density && !pattern->PartialPhysicalPropertyRegions.empty();
        if (!ownFabric || regionsOffsetIt)
            pattern->PushPhysicalPropertiesToSimulation();
        else
            PushOne(*pattern, fabric.physical, parameter);
    }
}

void LibraryFabricHost::UpdateScaledFabrics(Fabric& fabric)
{
    for (Pattern* pattern : CollectPatternsOfFabric(fabric)) {
        // The values come from the piece's own fabric, not from the argument. A piece found
        // through a region may be cut from another fabric or have none; with none there is nothing
        // to derive from.
        const Fabric* own = FabricOf(*pattern);
        if (own == nullptr)
            continue;
        // Remembers that at least one shape was derived, so the costly push runs once after the
        // loop: a piece with three such shapes pushes once, a piece without them not at all.
        bool derived = false;
        for (Shape2D* shape : pattern->InternalShapes) {
            Fabric* scaled = shape != nullptr ? shape->GetOwnFabric() : nullptr;
            // A shape that uses the default fabric is left as it is, even if it holds a fabric of
            // its own.
            if (scaled == nullptr || shape->m_UsesDefaultFabric)
                continue;
            DeriveSkiveFabric(*scaled, own->physical, shape->m_FabricPercent);
            derived = true;
        }
        if (derived)
            pattern->PushPhysicalPropertiesToSimulation();
    }
}

void LibraryFabricHost::RefreshPatternMaterials(Fabric& fabric)
{
    if (const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>()) {
        // Both lists are complete before the first mesh changes, so the walk over the editor's
        // pieces is over by then.
        std::vector<Pattern*> pieces;
        std::vector<FabricShape2D*> graphics;
        for (Pattern* pattern : editor->GetPatterns()) {
            if (pattern == nullptr)
                continue;
            // Regions are not asked here, unlike in CollectPatternsOfFabric: they refer to
            // physical values, which have no part in the face materials.
            if (FabricOf(*pattern) == &fabric)
                pieces.push_back(pattern);
            // A print graphic has its own fabric and is tested apart from its piece: it can match
            // while the piece is cut from something else.
            for (FabricShape2D* graphic : pattern->PrintTextures) {
                if (graphic != nullptr && !graphic->hasNoFabric && graphic->fabric == &fabric)
                    graphics.push_back(graphic);
            }
        }
        for (Pattern* piece : pieces) {
            // The loop includes kSide. A side without a mesh is passed over, so a piece that is
            // not fully built does no harm.
            for (int side = Material2D::kFront; side <= Material2D::kSide; ++side) {
                if (MatMesh* mesh = piece->FindMatMesh(side))
                    mesh->SetMaterial(piece->GetMaterial(side));
            }
        }
        // Graphics get their front material alone, where pieces get one for each side.
        for (FabricShape2D* graphic : graphics) {
            if (MatMesh* mesh = graphic->FindMatMesh(Material2D::kFront))
                mesh->SetMaterial(graphic->GetMaterial(Material2D::kFront));
        }
    }
    // The redraw is asked for even when no editor exists or no piece matched.
    if (MainFrameBase* mainFrame = MainFrame()) {
        mainFrame->Redraw2DView();
        mainFrame->Redraw3DView();
    }
}

void LibraryFabricHost::FabricRenamed(Fabric& fabric)
{
    MainFrameBase* mainFrame = MainFrame();
    if (mainFrame == nullptr)
        return;
    // The list row is refreshed in every mode; the mode then decides which further panel, if any,
    // has to show the new name.
    mainFrame->RefreshFabricListItem(&fabric);
    const std::uint32_t mode = Library::GetState().applicationMode;
    if (mode == 3)
        mainFrame->RefreshFabricPlacementTabs();
    else if (mode == 4)
        mainFrame->RefreshColorwayPanel();
}

void LibraryFabricHost::FabricSelected(Fabric& fabric)
{
    // The library's current fabric (the one new pieces receive) follows the fabric ticked in the
    // list, not the selection: selecting shows the fabric's row only.
    if (MainFrameBase* mainFrame = MainFrame())
        mainFrame->SetFabricListSelection(mainFrame->IndexOfFabric(fabric.GetName()));
}

void LibraryFabricHost::FabricPreviewChanged(Fabric& fabric)
{
    if (MainFrameBase* mainFrame = MainFrame())
        mainFrame->RefreshFabricListItem(&fabric);
}

void LibraryFabricHost::RollWidthChanged(Fabric& /*fabric*/)
{
    // The fabric itself is not looked at: the page is refreshed whichever fabric changed.
    if (MainFrameBase* mainFrame = MainFrame())
        mainFrame->RefreshPropertyPage();
}

bool LibraryFabricHost::IsFabricOnPlaceablePattern(const Fabric& fabric) const
{
    std::vector<FabricShape2D*> shapes;
    // The cast is needed because the search takes non-const pointers; it does no more than compare
    // them with the shapes' fabrics.
    Library::CollectShapesUsingFabrics({const_cast<Fabric*>(&fabric)}, shapes);
    // The collected shapes include print graphics, so a shape must prove to be a piece and then
    // prove not to be a piping.
    return std::any_of(shapes.begin(), shapes.end(), [](FabricShape2D* shape) {
        return dynamic_cast<Pattern*>(shape) != nullptr && dynamic_cast<PipingPattern*>(shape) == nullptr;
    });
}

void LibraryFabricHost::CollectFabricsOfPatterns(std::set<const Fabric*>& fabrics) const
{
    // The raw pointer counts, without the hasNoFabric test of FabricOf: a piece marked as having
    // no fabric still reports one it points to. The set is added to, not cleared, and drops the
    // fabrics that editor and cloth pieces share.
    const auto insert = [&fabrics](const std::vector<Pattern*>& pieces) {
        for (const Pattern* piece : pieces)
            if (piece != nullptr && piece->fabric != nullptr)
                fabrics.insert(piece->fabric);
    };
    if (const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>())
        insert(editor->GetPatterns());
    if (const ClothController* cloth = Library::GetClothController())
        insert(cloth->patterns);
}

QImage LibraryFabricHost::MakeFabricThumbnail(const Fabric& fabric)
{
    const Material* front =
        fabric.GetFaceMaterial(IMaterialLibrary::Get().GetCurrentColorwayIndex(), Material2D::kFront);
    if (front == nullptr)
        return {};
    const Texture* base = front->FindTexture(Texture::kBaseTexture);
    const Image* image = base != nullptr ? base->GetImage() : nullptr;
    // Without a texture or image the path stays empty, and the material's base colour is still
    // handed on for the swatch.
    const QString path = image != nullptr ? image->m_FilePath : QString();
    const vec3 colour(front->m_BaseColor[0], front->m_BaseColor[1], front->m_BaseColor[2]);
    const std::unique_ptr<QImage> swatch =
        Library::MakeFabricThumbnail(path, colour, image != nullptr && image->m_IsColorChanged);
    // The swatch is copied out before its owner goes; without one the caller gets a null image to
    // test for.
    return swatch != nullptr ? *swatch : QImage();
}

void LibraryFabricHost::PurgeUnreferencedMaterials()
{
    Library::GetMaterialStore().PurgeTextures();
}

void LibraryFabricHost::CollectSelectedFabrics(std::vector<Fabric*>& fabrics)
{
    // The caller's list is appended to and not cleared, and selected elements that are not fabrics
    // are left out.
    std::vector<Element*> selected;
    Library::GetSelectedFabrics(selected);
    for (Element* element : selected) {
        if (auto* fabric = dynamic_cast<Fabric*>(element))
            fabrics.push_back(fabric);
    }
}

void LibraryFabricHost::PushVertexValueToPatterns(Fabric& fabric)
{
    // The value goes in as the piece's pressure. BuiltCloth is not consulted here, unlike in
    // PushPhysicalParameter.
    for (Pattern* pattern : CollectPatternsOfFabric(fabric))
        pattern->SetPressure(fabric.physical.vertexValue);
}

void LibraryFabricHost::PushPhysicalPropertiesOfActivePatterns(Fabric& fabric)
{
    // This search also covers the cloth controller's pieces, which CollectPatternsOfFabric does
    // not, and it matches by a shape's own fabric, not by its regions.
    std::vector<FabricShape2D*> shapes;
    Library::CollectShapesUsingFabrics({&fabric}, shapes);
    for (FabricShape2D* shape : shapes) {
        auto* pattern = dynamic_cast<Pattern*>(shape);
        // Print graphics fail the cast and drop out here, together with the deactivated pieces.
        if (pattern != nullptr && !pattern->IsDeactivated())
            pattern->PushPhysicalPropertiesToSimulation();
    }
}

void LibraryFabricHost::UpdatePatternMaterialMeshes(Fabric& fabric)
{
    const IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (editor == nullptr)
        return;
    for (Pattern* pattern : editor->GetPatterns()) {
        // Pipings are left out, and so are pieces that have the fabric in a region alone.
        if (pattern == nullptr || FabricOf(*pattern) != &fabric || dynamic_cast<PipingPattern*>(pattern) != nullptr)
            continue;
        for (int side = Material2D::kFront; side <= Material2D::kSide; ++side)
            pattern->RefreshRenderTextureCoordinates(side);
    }
}

void LibraryFabricHost::SyncClothRenderShapes()
{
    // Every piece's render shape is built again with the materials of the current colorway.
    ClothController* cloth = Library::GetClothController();
    // The node is handed on below, so a controller without one has nothing to synchronise yet.
    if (cloth == nullptr || cloth->clothNode == nullptr)
        return;
    cloth->SyncRenderShapes(true, cloth->patterns, cloth->clothNode);
}

// ---- The fabrics of lines and internal shapes ---------------------------------------------------

Fabric* LibraryFabricHandler::CopyPhysicalValues(Fabric* target, const Fabric& source)
{
    // With a null target the returned pointer is the sole hold on the new fabric: the caller must
    // keep it and give it back through DeleteFabric.
    if (target == nullptr)
        target = new Fabric;
    // Nothing but the physical record is taken over; a given target keeps its name and materials.
    target->physical = source.physical;
    return target;
}

void LibraryFabricHandler::DeleteFabric(Fabric* fabric)
{
    // Deleted at once, without a look at the reference count, so nothing else may still point to
    // the fabric. Null is allowed.
    delete fabric;
}

bool LibraryFabricHandler::ReadFrontMaterial(FILE* stream, unsigned int fileVersion, const QString& folder,
                                             Fabric& fabric)
{
    const Material2D* set = fabric.GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
    FaceMaterial* front = set != nullptr ? set->GetFace(Material2D::kFront) : nullptr;
    // The qualified call picks the reader of Material itself rather than one of FaceMaterial,
    // since the record holds a plain material. With no front face nothing is read and the stream
    // stays where it was.
    return front != nullptr && front->Material::ReadBinary(stream, folder, fileVersion);
}

} // namespace Velira
