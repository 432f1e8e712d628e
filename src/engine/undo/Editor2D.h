#pragma once

#include "engine/avatar/IAvatarMeasureUndo.h"
#include "engine/cloth/IClothShapeUndo.h"
#include "engine/core/math/Vector.h"
#include "engine/material/IFabricUndoStack.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/undo/UnReFunction.h"

#include <QtCore/QByteArray>

#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace Velira {

class ClothItems;
class Element;
class Line;
class MainFrameBase;
class SeamLinePairList;
class Shape2D;
enum class UndoStep;

// The 2D editor's side of undo: the stack of records and the rules for pushing, undoing and redoing
// them. The stack owns its records. curStackPos is the index of the record the next undo takes back
// (-1 when none): the records up to it are done, those above it were undone (the redo tail, dropped
// by the next push).
//
// This base keeps the stack alone: a push only stores the record, an undo or a redo runs the
// record, gives the transform box its pivot back and refreshes the measure views. The pattern
// editor adds the synchronisation of the 3D cloth to each of the three.
//
// The editor is also the undo stack that the modules below reach through their slots: fabric
// commands, the cloth controller's shape records and the avatar's measure lists.
class Editor2D : public IFabricUndoStack, public IClothShapeUndo, public IAvatarMeasureUndo
{
public:
    Editor2D() = default;
    // Deletes the records, newest first, and empties the slots that still hold this editor.
    ~Editor2D() override;
    Editor2D(const Editor2D&) = delete;
    Editor2D& operator=(const Editor2D&) = delete;

    // Drops the redo tail (newest first) and takes the record over as the newest done one.
    void PushRecord(std::unique_ptr<UnReFunction> record);
    // The push of the editor: PushRecord here; the pattern editor synchronises afterwards.
    virtual void PushBackUndoStack(std::unique_ptr<UnReFunction> record);
    // A fabric command's step, kept on the stack as a garment record of level 0.
    void PushBackUndoStack(std::unique_ptr<FabricUndoStep> step) override;
    // Nothing during a drag, a pan or with a context menu pending, or when there is nothing to undo
    // (redo); else ApplyUndo with the current record and one step down (one step up, then
    // ApplyRedo).
    virtual void Undo();
    virtual void Redo();
    bool CanUndo() const { return curStackPos >= 0; }
    // The drag from the picked point or line of shape (at its pick position, in global
    // coordinates) to current, held on the nearest of the lines that meet the picked point, or
    // either end of the picked line, so that Control slides what is dragged along its neighbours.
    // A grid distance above 0 rounds the length to the grid. guides, when given, gets both far ends
    // of each such line through the pick position. (0, 0) when shape has nothing picked.
    static vec2 ConstrainAlongAdjacentLines(const Shape2D& shape, const vec2& current, float gridDistance,
                                            std::vector<vec2>* guides);
    bool CanRedo() const { return curStackPos + 1 < static_cast<int>(undoStack.size()); }
    // Whether the work differs from what was last saved: some record between the saved position and
    // the current one changes it (selections alone do not), or the saved state is no longer on the
    // stack. Undoing every step (a negative position) leaves nothing to save.
    bool ChangedSinceSave() const;
    // The record's own undo (redo), the pivot exchange of a garment record and, for a record with
    // the measures flag, the refresh of the measure tree or object browser. curStackPos still points
    // at the record.
    virtual void ApplyUndo(UnReFunction& record);
    virtual void ApplyRedo(UnReFunction& record);
    // Makes the step at index, which changes nothing a save writes (a selection), and the current
    // step above it one step, the lower one the current one's lead: for a gesture whose press
    // changed the selection and whose release changed the work. False (and nothing changes) unless
    // index is the step just below the current one and neither has a lead yet.
    bool JoinSelectionStepWithCurrent(int index);

    // The garment was cleared: every record that is not an avatar record goes, newest first.
    void RemoveGarmentUndoRecords();
    // The avatar changed: every avatar record goes, newest first; a removed record that asked for
    // a full synchronisation passes that on to the record below it.
    void RemoveAvatarUndoRecords();

    // "stack size: <records>, curStackPos: <position>\n", then per record "[<index>] " and its lines.
    // The position is the stack's own: -1 for a stack with no current record, an empty one too, so
    // that a report tells an empty stack from one whose first record is current.
    void DumpUndoStack(QByteArray& out) const;
    // Tells the windows that a step was pushed, undone or redone (the undo step notice slot), so
    // that what they show follows: every push, undo and redo of a stack ends with it.
    static void ReportStep(UndoStep step);

    // ---- What the pattern editor adds ----------------------------------------------------------
    virtual bool IsPatternEditor() const { return false; }
    // The main window the editor reports to, or null.
    virtual MainFrameBase* GetMainFrame() const;
    // Deselects every element (the pattern editor also resets the views' picks).
    virtual void DeselectAll();
    // Forgets the picked shape and point, drags, guides and snap markers.
    virtual void ResetInteraction() {}
    // Switches the textured fill of the patterns in the 2D window (nothing without a window).
    virtual void SetPatternTextureShown(bool /*shown*/) {}
    // Lets the 3D view revalidate its pick.
    virtual void UpdateView3D() {}
    // The 3D view's current tool, when it picks, recomputes the pivot of its pick (after a record
    // moved what was picked).
    virtual void UpdatePickCenterIn3D() {}
    // The 3D view's current tool shows again the gizmo that the undo key hid (after a record put the
    // element back where it stood with its gizmo).
    virtual void GiveGizmoBackIn3D() {}
    // Exchanges the editor's item lists (patterns, seam-line pairs, pipings, bastings, sub-layers,
    // button pairs) with items; nothing is created or deleted.
    virtual void SwapClothItems(ClothItems& /*items*/) {}
    // Appends the editor's item lists to items (the same pointers; no reference taken); nothing for
    // editors without a garment.
    virtual void CollectClothItems(ClothItems& /*items*/) const {}
    // Exchanges the garment's graded size names and the index of the size shown with the given ones,
    // the main window's size box following; nothing in an editor without graded patterns.
    virtual void ExchangeSizes(QStringList& /*names*/, qint32& /*current*/) {}
    // The editor's seam-line pairs (none for editors without a garment).
    virtual SeamLinePairList* GetSeamLinePairs() { return nullptr; }
    // Seam taping on and off for an outline line of the shape and the line of the same index of
    // the shape's twin.
    virtual void AddSeamTaping(Shape2D* /*shape*/, Line* /*line*/) {}
    virtual void RemoveSeamTaping(Shape2D* /*shape*/, Line* /*line*/) {}
    // Regenerates every topstitch line and seam-line stitch of the editor.
    virtual void RefreshAllStitchLines(bool /*force*/) {}
    // Sets the fastened flag of the buttons and buttonholes on the editor's pieces from its button
    // arbiters: exactly the members of an arbiter are fastened.
    virtual void UpdateButtonFastening() {}
    // The transform box around the movable selection with its pivots at the centre (nothing here).
    virtual void FitTransformBox() {}
    // The model length of that many screen pixels at the editor's zoom (1 without a view).
    virtual float PixelTolerance(float /*pixels*/) const { return 1.f; }
    // After a selection change: hands the shapes (pattern outlines, internal shapes and graphics) of
    // the two selections to RefitTransformBoxAfterSelection.
    void FitTransformBoxToSelection(const std::vector<Element*>& before, const std::vector<Element*>& after);
    // The pattern editor refits its transform box when the selection's extent changed (nothing here).
    virtual void RefitTransformBoxAfterSelection(const std::vector<Shape2D*>& /*before*/,
                                                 const std::vector<Shape2D*>& /*after*/)
    {}
    // ---------------------------------------------------------------------------------------

    // ---- Points on the picked line ------------------------------------------------------------
    // A new point at the pick of the editor's picked shape with one undo step; true when added
    // (editors without outlines add none).
    virtual bool AddPointOnPickedLine() { return false; }
    // Splits the picked line at the previewed split points (or the single split point) with one
    // undo step; true when split (editors without outlines split nothing).
    virtual bool ApplyLineSplit() { return false; }
    // Shows the graded patterns in the size of the index, recorded as one undo step with record;
    // nothing in an editor without graded patterns.
    virtual void ChangeSize(int /*size*/, bool /*record*/) {}
    // Hands the graded size names to the main window; nothing in the base.
    virtual void UpdateSizeList(const QStringList& /*sizes*/) {}
    // ---------------------------------------------------------------------------------------

    // ---- The slots of the modules below ---------------------------------------------------------
    void RecordClothShape(ClothController& cloth, int kind) override;
    // The pin commands' steps; the stack takes over the pins a command made.
    bool RecordPinListChange(ClothController& cloth, ClothPinListChange&& change) override;
    void RecordReleaseAllPins(ClothController& cloth, ClothPinListChange&& change) override;
    void RecordAttachPins(ClothController& cloth, ClothPinAttachment&& attached) override;
    void RecordDetachPins(ClothController& cloth, ClothPinAttachment&& detached) override;
    void RecordMeasureChange(MeasureListChange change) override;
    void RecordAvatarTapeChange(MeasureListChange change) override;
    void RecordShowHideMeasures(const std::vector<Measure*>& changed) override;
    // ---------------------------------------------------------------------------------------

    std::vector<std::unique_ptr<UnReFunction>> undoStack;
    int curStackPos = -1;
    // curStackPos when the garment was last saved; kUnreachableSave when no position of the stack
    // holds the saved state.
    int savedStackPos = -1;
    static constexpr int kUnreachableSave = -2;
    // The left button is down without a navigation binding; the panning binding is active; the
    // context-menu binding was pressed and the menu follows. While any is set undo and redo do
    // nothing.
    bool m_IsDragging = false;
    bool m_IsPanning = false;
    bool m_IsPopupPending = false;
    // The box drawn around the selection; its pivot follows undo and redo.
    BoundingRectangle m_TransformBox;

    // ---- Box selection ----------------------------------------------------------------------
    // The release of a rubber band selects what the band encloses (keep adds to the selection, else
    // it is replaced); editors without a garment select nothing.
    virtual void FinishRubberBandSelection(bool /*keep*/) {}
    // The patterns lying wholly inside the band are selected as a whole (keep toggles them);
    // editors without patterns select nothing.
    virtual void SelectPatternsInRubberBand(bool /*keep*/) {}
    // ---------------------------------------------------------------------------------------

private:
    // After a record with m_RefreshMeasures: the measure tree for a selected measure, else the
    // object browser for the selection.
    void RefreshMeasures();
    // Whether a record after the lower position up to the higher one changes the work (a position
    // off the stack counts as a change).
    bool ChangeBetween(int from, int to) const;
};

} // namespace Velira
