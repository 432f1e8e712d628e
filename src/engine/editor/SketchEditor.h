#pragma once

#include "engine/library/ISketchEditor.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/Transformer2D.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/ISketchShapeList.h"

#include <vector>

namespace Velira {

class Camera;

// The 2D editor of a sketch page: its node (this object, hung under the library's sketch design
// node) holds the page's items, and its comment balloons can be hidden. It keeps its shapes in an
// owning list (the shapes are also the node's children) and has an undo stack of its own for the
// edits of that list.
//
// Record in the garment stream: the sketch's name (WriteString).
class SketchEditor : public Transformer2D, public ISketchEditor, public Editor2D, public ISketchShapeList
{
public:
    SketchEditor(Camera* camera, int editMode);
    // Reads the record; loaded is false when it is damaged.
    SketchEditor(FILE* file, unsigned int version, Camera* camera, int editMode, bool& loaded);
    // The records go first: one that is in effect hands lines to shapes the list still holds.
    ~SketchEditor() override;

    Transformer2D& GetNode() override { return *this; }
    void ResetInteraction() override;
    void SetEditMode(int mode) override { editMode = mode; }
    int GetEditMode() const override { return editMode; }
    // Deselects every item of the page (the node's children).
    void DeselectItems() override;
    void HideComments() override { commentsShown = false; }
    void Write(FILE* file) const override;

    // ---- The shape list and its undoable edits --------------------------------------------------
    Shape2DList& GetShapeList() override { return m_ShapeList; }
    void DeselectShapes() override;
    // Appends the shapes to the list, makes them the node's children and selects them (the other
    // shapes are deselected); one undo step. The editor owns the shapes from then on.
    void AddShapes(const std::vector<Shape2D*>& shapes);
    // Deletes the selection: wholly selected shapes (and those the deletion would leave too small)
    // leave the list and the node, selected points and lines leave the other shapes, whose gaps are
    // closed with new lines; one undo step when anything changed. False when nothing did.
    bool DeleteSelection();
    // ---------------------------------------------------------------------------------------

    // A sketch editor from its record of a garment stream, or null when the record is damaged: what
    // the library reads sketches with (the SketchEditorReader service slot).
    static std::unique_ptr<ISketchEditor> Read(FILE* file, unsigned int version, Camera* camera, int editMode);

    Camera* camera = nullptr; // not owned
    int editMode = 0;
    bool commentsShown = true;
    // The item the user picked, or none.
    Element* pickedItem = nullptr;
    // The sketch's shapes, in drawing order; the list owns them.
    Shape2DList m_ShapeList{true};
};

} // namespace Velira
