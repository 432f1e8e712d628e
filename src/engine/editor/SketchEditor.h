#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/library/ISketchEditor.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/Transformer2D.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/ISketchShapeList.h"

#include <QtGui/QImage>

#include <vector>

namespace Velira {

class Camera;

// The 2D editor of a sketch page: its node (this object, hung under the library's sketch design
// node) holds the page's items, and its comment balloons can be hidden. It keeps its shapes in an
// owning list (the shapes are also the node's children) and has an undo stack of its own for the
// edits of that list.
//
// Record in the garment stream (little-endian): the shape list, the thumbnail (format, width,
// height, byte count, the pixel bytes as the image holds them), the 3D camera's view matrix when
// the sketch was made (16 floats) and, from file version 78, the comment count and per comment its
// anchor (2 floats), z (float), size (2 doubles) and text (int32 length, local 8-bit bytes).
class SketchEditor : public Transformer2D, public ISketchEditor, public Editor2D, public ISketchShapeList
{
public:
    // A new, empty sketch named "Sketch_" and its element id; a given camera's view matrix is the
    // one the sketch gives back to it whenever it becomes current in sketch mode.
    SketchEditor(Camera* camera, int editMode);
    SketchEditor(const QImage& image, Camera* camera, int editMode);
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
    // Becoming current: selected, and in sketch mode the camera takes the sketch's view back.
    void Select() override;
    void Deselect() override;
    // The thumbnail the sketch panel shows and the file stores.
    void SetImage(const QImage& image) { m_Image = image.copy(); }
    // Nothing while the mouse drags, pans or holds the context-menu button; otherwise the step at
    // the position, then the interaction is reset.
    void Undo() override;
    void Redo() override;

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

    // The record after the name-free header: shapes, thumbnail, view matrix and the comments of
    // the versions that have them. False for a damaged record.
    bool ReadRecord(FILE* file, unsigned int version);

    Camera* camera = nullptr; // not owned
    int editMode = 0;
    bool commentsShown = true;
    // The item the user picked, or none.
    Element* pickedItem = nullptr;
    // The sketch's shapes, in drawing order; the list owns them.
    Shape2DList m_ShapeList{true};
    QImage m_Image;
    // The 3D camera's view matrix at the sketch's making; the identity without a camera.
    Matrix4 m_ViewMatrix3D;
    // A comment balloon as the file keeps it; the balloons themselves come with the comment tools,
    // until then the records read are written back unchanged.
    struct CommentRecord
    {
        float anchorX = 0.f;
        float anchorY = 0.f;
        float z = 0.f;
        double width = 0.;
        double height = 0.;
        QString text;
    };
    std::vector<CommentRecord> m_CommentRecords;
};

} // namespace Velira
