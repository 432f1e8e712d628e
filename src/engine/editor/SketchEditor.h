#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/library/ISketchEditor.h"
#include "engine/pattern/shape/Comment.h"
#include "engine/pattern/shape/ICommentHolder.h"
#include "engine/pattern/shape/Shape2DList.h"
#include "engine/pattern/shape/Transformer2D.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/ISketchShapeList.h"

#include <QtGui/QImage>

#include <memory>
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
class SketchEditor : public Transformer2D,
                     public ISketchEditor,
                     public Editor2D,
                     public ISketchShapeList,
                     public ICommentHolder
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
    void HideComments() override;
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
    // Appends the shapes to the list and makes them the node's children; one undo step, whose redo
    // selects them (the other shapes deselected). Every shape is left unselected. The editor owns the
    // shapes from then on.
    void AddShapes(const std::vector<Shape2D*>& shapes);
    // Deletes the selection: wholly selected shapes (and those the deletion would leave too small)
    // leave the list and the node, selected points and lines leave the other shapes, whose gaps are
    // closed with new lines; one undo step whenever the sketch has shapes, even when none of them
    // loses anything. False, nothing recorded, for a sketch without shapes.
    // While the poly pen draws, the last drawn point goes instead.
    bool DeleteSelection();
    // ---------------------------------------------------------------------------------------

    // ---- Drawing, picking and dragging with the mouse (sketch coordinates) -------------------
    // The 3D window's press in sketch mode (a plain select press, the context-menu binding or a
    // double click). cursorCode: the cursor the window shows afterwards.
    void MousePress(const vec2& point, int& cursorCode, bool doubleClick, const vec2& screenPoint);
    // True when the window must draw again.
    bool MouseMove(const vec2& screenPoint, const vec2& point, const vec2& delta, bool buttonDown, int& cursorCode);
    // The context-menu code (2 background, 17 shape, 18 point, 19 line) after the menu was shown,
    // or 0.
    int MouseRelease(const vec2& point, const vec2& screenPoint);
    // The first shape under the point (sketch coordinates) for the pick bits: a comment arrow is
    // taken by its tip only, any other shape by a point or a line, and with bit 16 by its inside.
    Shape2D* PickSketchShape(const vec2& point, int bits, bool clearPick);
    // Highlights what lies under the point and reports its cursor.
    void UpdateHover(const vec2& point, int& cursorCode, bool shift);
    void SelectInRubberBand(bool shift);
    // The pens' shapes from the drawn points, each added as one undo step.
    void CreateClosedShape();
    void CreateOpenShape();
    void CreateFreehandShape();
    void AddShape(Shape2D* shape) { AddShapes({shape}); }
    // The wholly selected shapes, copied to the sketch's own clipboard (the earlier copies go).
    void CopySelectedShapes();
    // The paste at the mouse: copies of the clipboard at the paste offset (mirrored with the
    // mirror-paste flag) as one undo step; the editor goes back to selecting.
    void PasteClipboard();
    bool HasClipboard() const { return !m_ClipboardShapes.empty(); }
    // The sketch's frame in sketch coordinates: an orthographic space 3000 units high over the
    // whole 3D window, as wide as the window's aspect ratio makes it, origin at its centre.
    void SetViewportSize(int width, int height);
    Camera& GetSketchCamera() { return *m_Camera2D; }
    const Camera& GetSketchCameraConst() const { return *m_Camera2D; }
    // The window point (y down, pixels) in sketch coordinates.
    vec2 WindowToSketch(float x, float y) const;
    // The pick radius: 12 view units (6 screen pixels) in sketch units.
    float PickRadius() const;
    // Draws the sketch over the 3D scene into the current OpenGL context.
    void DrawOverScene(int width, int height);
    // ---------------------------------------------------------------------------------------

    // A sketch editor from its record of a garment stream, or null when the record is damaged: what
    // the library reads sketches with (the SketchEditorReader service slot).
    static std::unique_ptr<ISketchEditor> Read(FILE* file, unsigned int version, Camera* camera, int editMode);

    // The record after the name-free header: shapes, thumbnail, view matrix and the comments of
    // the versions that have them. False for a damaged record.
    bool ReadRecord(FILE* file, unsigned int version);

    Camera* camera = nullptr; // not owned
    int editMode = 0;
    // The item the user picked, or none.
    Element* pickedItem = nullptr;
    // The sketch's shapes, in drawing order; the list owns them.
    Shape2DList m_ShapeList{true};
    QImage m_Image;
    // The 3D camera's view matrix at the sketch's making; the identity without a camera.
    Matrix4 m_ViewMatrix3D;
    // ---- Comments -------------------------------------------------------------------------------
    // A new comment at the anchor (sketch coordinates; width and height in pixels); z below 0
    // stacks it over the others. Unless silent its addition is one undo step. It becomes the
    // current comment, and the 3D window gives it its balloon. Unless silent the user then types
    // its text (CommentTextEditor): accepted, the text is an undo step of its own; cancelled, the
    // comment is deleted again as for the close button and the result is null.
    Comment* AddComment(const QString& text, const vec2& anchor, double width, double height, float z, bool silent);
    // Its arrows go as one undo step, then the comment leaves the list as another; nothing for a
    // comment the list does not hold.
    void DeleteComment(Comment* comment);
    // The balloon's close button: the comment leaves the list and its arrows leave the page, all
    // in one undo step; nothing for a comment the list does not hold.
    void RemoveComment(Comment* comment);
    // The largest z of the comments, never below 0.
    float GetTopCommentZ() const;
    // Every arrow starts at its comment's centre and crosses the box's border; an arrow is shown
    // only while its tip lies outside the box.
    void UpdateCommentArrows();
    // Sketch units per window pixel.
    float UnitsPerPixel() const;
    int IndexOfComment(const Comment* comment) const override;
    CommentList& GetCommentList() override { return m_Comments; }
    void AdoptComment(Comment* comment) override;

    // The comments of the sketch in creation order; those read from a file, and those whose
    // addition can no longer be undone, belong to m_LoadedComments.
    CommentList m_Comments{false};
    CommentList m_LoadedComments{true};
    Comment* m_CurrentComment = nullptr;

    // ---- The gesture under way ------------------------------------------------------------------
    vec2 m_PressPoint{0.f, 0.f};
    vec2 m_CurrentPoint{0.f, 0.f};
    std::vector<vec2> m_DrawnPoints;
    std::vector<qint32> m_DrawnKinds;
    Shape2D* m_PickedShape = nullptr;
    Shape2D* m_HoveredShape = nullptr;
    bool m_DoubleClick = false;
    bool m_DragStarted = false;
    bool m_RubberBandActive = false;
    vec2 m_RubberBandStart{0.f, 0.f};
    vec2 m_RubberBandEnd{0.f, 0.f};
    // Copies of the selected shapes that follow a drag; the source shapes move at the release.
    Shape2DList m_DragCopies{true};
    std::vector<Shape2D*> m_DragSources;
    int m_PickedCopyIndex = -1;
    // The copies a paste places, and where (relative to where they were copied).
    Shape2DList m_ClipboardShapes{true};
    vec2 m_PasteOffset{0.f, 0.f};
    bool m_MirrorPaste = false;
    // The tool to go back to after a comment arrow; an arrow is being drawn.
    int m_PreviousEditMode = 25;
    // What the last context-menu release found: 2 nothing, 17 a shape, 18 a point, 19 a line.
    int m_ContextMenuCode = 0;
    bool m_DrawingCommentArrow = false;
    // ---------------------------------------------------------------------------------------

private:
    // DeleteSelection's work without the pen's case and without pushing: its record, or null when
    // nothing was recorded.
    std::unique_ptr<UnReFunction> TakeSelection();
    // The 2D camera of the sketch space.
    std::unique_ptr<Camera> m_Camera2D;
    void InitialiseCamera();
    void CreateDragCopies();
    void MoveDragCopies(const vec2& move, int pointMode);
    void MoveSelection(const vec2& move, int pointMode);
    void ClickSelect(const vec2& point, int& cursorCode);
    int ContextMenuRelease(const vec2& point, const vec2& screenPoint);
    // Shift keeps the move on the nearest of the horizontal, vertical and diagonal directions.
    vec2 ConstrainedMove(const vec2& move) const;
    // The move of the selection for the drag to m_CurrentPoint: Shift as ConstrainedMove, else
    // Control slides the picked point or line along the lines next to it (in point editing only a
    // corner point).
    vec2 DragMove() const;
    void AddPolylinePoint(const vec2& point);
    // Where the line being drawn with the poly pen ends for the pointer at point: along the nearest
    // of the eight directions from the last drawn point while Shift is held, and on the first or
    // the last drawn point when it comes within 12 pixels of one.
    vec2 PolylinePreviewEnd(const vec2& point) const;
    void PushSelectionChange(const SelectionList& before);
};

} // namespace Velira
