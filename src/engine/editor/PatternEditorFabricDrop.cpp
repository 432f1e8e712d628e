// Fabrics dropped on pattern pieces, from the fabric list or as fabric files, in the 2D and the 3D
// window: the fabric goes to every selected fabric shape beside the piece under the drop (the piece
// alone when it was not selected), as one undo step. A fabric that carries a per-vertex value (as
// the older fabric files do) then hands it to its pieces.
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/material/Fabric.h"
#include "engine/material/graphic/PrintTexture.h"

#include <algorithm>

namespace Velira {

namespace {

// The fabrics the drop gave to the shapes hand their per-vertex value to the pieces cut from them,
// which a running drape takes at once. A fabric without one (every fabric the program writes) leaves
// the pieces' own pressure alone: the drop's undo step would not give it back.
void HandVertexValues(const std::vector<FabricShape2D*>& shapes)
{
    std::vector<Fabric*> handed;
    for (const FabricShape2D* shape : shapes) {
        if (shape == nullptr || shape->hasNoFabric || shape->isFabricBorrowed || shape->fabric == nullptr)
            continue;
        Fabric* fabric = shape->fabric;
        if (fabric->physical.vertexValue == 0.f || std::find(handed.begin(), handed.end(), fabric) != handed.end())
            continue;
        handed.push_back(fabric);
        fabric->PushVertexValueToPatterns();
    }
}

} // namespace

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
    HandVertexValues(targets);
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
    HandVertexValues(targets);
}

void PatternEditor::DropFabricIn3D(Shape2D* shape, Fabric* fabric)
{
    if (shape == nullptr)
        return;
    std::vector<FabricShape2D*> targets;
    CollectDropTargets(*shape, targets);
    AssignFabricToShapes(targets, fabric);
    HandVertexValues(targets);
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
    HandVertexValues(targets);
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
