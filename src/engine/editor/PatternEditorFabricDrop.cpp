// Fabrics dropped on pattern pieces, from the fabric list or as fabric files, in the 2D and the 3D
// window: the fabric goes to every selected fabric shape beside the piece under the drop (the piece
// alone when it was not selected), as one undo step, which gives everything the drop changed
// back.
#include "engine/core/Messages.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/graphic/PrintTexture.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace Velira {

namespace {

// The piece a fabric dropped at the point lands on, the selection left as it is; none (told) off
// the pieces and on a graphic, which carries a fabric of its own that a drop never replaces.
Shape2D* PickUnselectedDropTarget(PatternEditor& editor, const vec2& point)
{
    Shape2D* pattern = editor.PickDropPattern(point, 6.f);
    if (pattern == nullptr) {
        ShowMessage(QCoreApplication::translate("PatternEditor", "Fabric must be placed on patterns."));
        return nullptr;
    }
    return dynamic_cast<PrintTexture*>(pattern) != nullptr ? nullptr : pattern;
}

// A piece the drop lands on that was not selected becomes the selection.
void SelectDropTarget(Shape2D& pattern)
{
    if (!pattern.IsSelected()) {
        Library::DeselectAll();
        pattern.SelectExclusive(false, false, true);
    }
}

// The fabric of the file, named after the file as the fabric list shows it (reading the file
// renames no fabric); none when it does not read, the reader having told the user why.
std::unique_ptr<Fabric> ReadFabricFile(const QString& path)
{
    auto fabric = std::make_unique<Fabric>(path, false, false, false, false);
    if (!fabric->LoadFromFile(path))
        return nullptr;
    return fabric;
}

} // namespace

Shape2D* PatternEditor::PickDropTarget(const vec2& point)
{
    Shape2D* pattern = PickUnselectedDropTarget(*this, point);
    if (pattern != nullptr)
        SelectDropTarget(*pattern);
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
    Shape2D* pattern = PickUnselectedDropTarget(*this, point);
    if (pattern == nullptr)
        return;
    // The file is read before the piece it lands on is selected: a file refused changes nothing.
    std::unique_ptr<Fabric> fabric = ReadFabricFile(path);
    if (fabric == nullptr)
        return;
    SelectDropTarget(*pattern);
    std::vector<FabricShape2D*> targets;
    CollectDropTargets(*pattern, targets);
    Library::LoadFabricOntoShapes(fabric.release(), targets, before);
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
    std::unique_ptr<Fabric> fabric = ReadFabricFile(path);
    if (fabric == nullptr)
        return;
    Library::LoadFabricOntoShapes(fabric.release(), shapes, before);
}

} // namespace Velira
