#include "engine/editor/SketchEditor.h"

#include "engine/core/ElementType.h"
#include "engine/core/StringRecord.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReSketchShapes.h"

#include <utility>

namespace Velira {

SketchEditor::SketchEditor(Camera* sceneCamera, int mode) : camera(sceneCamera), editMode(mode)
{
    type = ElementType::SketchEditor;
}

SketchEditor::SketchEditor(FILE* file, unsigned int /*version*/, Camera* sceneCamera, int mode, bool& loaded)
    : SketchEditor(sceneCamera, mode)
{
    loaded = ReadString(file, name);
}

SketchEditor::~SketchEditor()
{
    while (!undoStack.empty())
        undoStack.pop_back();
}

void SketchEditor::DeselectShapes()
{
    for (Shape2D* shape : m_ShapeList) {
        if (shape != nullptr)
            shape->UnselectSubtree();
    }
}

void SketchEditor::AddShapes(const std::vector<Shape2D*>& shapes)
{
    if (shapes.empty())
        return;
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(this);
    Shape2DList saved(false);
    saved.assign(m_ShapeList.begin(), m_ShapeList.end());
    saved.owning = m_ShapeList.owning;
    Shape2DList created(false);
    DeselectShapes();
    for (Shape2D* shape : shapes) {
        if (shape == nullptr)
            continue;
        m_ShapeList.push_back(shape);
        AddChild(shape);
        shape->Select();
        created.push_back(shape);
    }
    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(this);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    PushBackUndoStack(std::make_unique<UnReChangeShapeList>(this, std::move(hierarchyBefore), std::move(hierarchyAfter),
                                                            std::move(saved), std::move(created),
                                                            std::move(selectionBefore), std::move(selectionAfter)));
}

bool SketchEditor::DeleteSelection()
{
    SelectionList selectionBefore;
    Library::CollectSelectedElements(selectionBefore);
    auto hierarchyBefore = std::make_unique<HierarchyDeposit>(this);
    Shape2DList saved(false);
    saved.assign(m_ShapeList.begin(), m_ShapeList.end());
    saved.owning = m_ShapeList.owning;
    std::vector<Shape2D*> removed;
    m_ShapeList.DeleteSelected(&removed);
    std::vector<UndoShapePointLine> snapshots;
    for (Shape2D* shape : m_ShapeList) {
        if (shape != nullptr && !shape->m_IsLocked)
            shape->DeleteSelectedItems(snapshots);
    }
    if (removed.empty() && snapshots.empty()) {
        // Nothing is recorded: the copy must not free the editor's shapes.
        saved.owning = false;
        return false;
    }
    auto hierarchyAfter = std::make_unique<HierarchyDeposit>(this);
    SelectionList selectionAfter;
    Library::CollectSelectedElements(selectionAfter);
    PushBackUndoStack(std::make_unique<UnReDeleteSketch>(this, std::move(hierarchyBefore), std::move(hierarchyAfter),
                                                         std::move(saved), std::move(snapshots),
                                                         std::move(selectionBefore), std::move(selectionAfter)));
    return true;
}

void SketchEditor::ResetInteraction()
{
    pickedItem = nullptr;
}

void SketchEditor::DeselectItems()
{
    for (Transformer* item : children)
        item->Deselect();
}

void SketchEditor::Write(FILE* file) const
{
    WriteString(file, name);
}

std::unique_ptr<ISketchEditor> SketchEditor::Read(FILE* file, unsigned int version, Camera* camera, int editMode)
{
    bool loaded = false;
    auto editor = std::make_unique<SketchEditor>(file, version, camera, editMode, loaded);
    return loaded ? std::unique_ptr<ISketchEditor>(std::move(editor)) : nullptr;
}

} // namespace Velira
