// Fabrics dropped on pattern pieces, from the fabric list or as fabric files, in the 2D and the 3D
// window: the fabric goes to every selected fabric shape beside the piece under the drop (the piece
// alone when it was not selected), as one undo step.
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/Fabric.h"
#include "engine/material/graphic/PrintTexture.h"

namespace Velira {

Shape2D* PatternEditor::PickDropTarget(const vec2& point)
{
    m_PickedShape =
        dynamic_cast<Shape2D*>(Library::GetEditorRoot().PickFirst(point, PixelTolerance(6.f), false, 0x14, camera));
    Shape2D* pattern = GetPickedPattern();
    if (pattern == nullptr) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "Fabric must be placed on patterns."));
        return nullptr;
    }
    // Graphics carry fabrics of their own, which a drop never replaces.
    if (dynamic_cast<PrintTexture*>(pattern) != nullptr)
        return nullptr;
    if (!pattern->IsSelected()) {
        Library::DeselectAll();
        pattern->SelectExclusive(false, false, true);
    }
    return pattern;
}

void PatternEditor::CollectDropTargets(const Shape2D& shape, std::vector<FabricShape2D*>& targets)
{
    targets.clear();
    if (const auto* parent = dynamic_cast<const Transformer*>(shape.parent))
        FabricShape2D::GetSelectedFabricShapes(parent, targets);
}

void PatternEditor::DropFabric(Fabric* fabric, const vec2& point)
{
    Shape2D* pattern = PickDropTarget(point);
    if (pattern == nullptr)
        return;
    std::vector<FabricShape2D*> targets;
    CollectDropTargets(*pattern, targets);
    AssignFabricToShapes(targets, fabric);
}

void PatternEditor::DropFabricFile(const QString& path, const vec2& point)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    Shape2D* pattern = PickDropTarget(point);
    if (pattern == nullptr)
        return;
    std::vector<FabricShape2D*> targets;
    CollectDropTargets(*pattern, targets);
    LoadFabricFileOntoShapes(path, targets, before);
}

void PatternEditor::DropFabricIn3D(Shape2D* shape, Fabric* fabric)
{
    if (shape == nullptr)
        return;
    std::vector<FabricShape2D*> targets;
    CollectDropTargets(*shape, targets);
    AssignFabricToShapes(targets, fabric);
}

void PatternEditor::DropFabricFileIn3D(Shape2D* shape, const QString& path)
{
    if (shape == nullptr)
        return;
    SelectionList before;
    Library::CollectSelectedElements(before);
    std::vector<FabricShape2D*> targets;
    CollectDropTargets(*shape, targets);
    LoadFabricFileOntoShapes(path, targets, before);
}

void PatternEditor::AssignFabricToShapes(const std::vector<FabricShape2D*>& shapes, Fabric* fabric)
{
    if (fabric != nullptr)
        Library::AssignFabricToShapes(fabric, shapes);
}

void PatternEditor::LoadFabricFileOntoShapes(const QString& path, const std::vector<FabricShape2D*>& shapes,
                                             const SelectionList& before)
{
    // Named after the file, as the fabric list shows it: reading the file renames no fabric.
    auto fabric = std::make_unique<Fabric>(path, false, false, false, false);
    // The reader tells the user what went wrong; nothing is recorded then.
    if (!fabric->LoadFromFile(path))
        return;
    Library::LoadFabricOntoShapes(fabric.release(), shapes, before);
}

} // namespace Velira
