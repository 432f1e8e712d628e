#pragma once

#include "engine/avatar/IAvatarMeasureUndo.h"
#include "engine/cloth/IClothShapeUndo.h"
#include "engine/material/IFabricUndoStack.h"
#include "engine/pattern/shape/BoundingRectangle.h"
#include "engine/undo/UnReFunction.h"

#include <QtCore/QByteArray>

#include <memory>
#include <vector>

namespace Velira {

class ClothItems;
class Line;
class MainFrameBase;
class SeamLinePairList;
class Shape2D;

// The 2D editor's side of undo: the stack of records and the rules for pushing, undoing and redoing
// them. The stack owns its records. curStackPos is the index of the record the next undo takes back
// (-1 when none): the records up to it are done, those above it were undone (the redo tail, dropped
// by the next push).
//
// After a push, an undo or a redo the editor brings the 3D side in line (SynchronizeWith3D): the
// level comes from the record, and a "full" synchronisation (undoing the lowest record, or crossing
// a record whose m_FullSync is set) also takes the levels accumulated by the pushes since the last
// full one and works on every pattern. The work itself is the pattern editor's (RebuildCloth).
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

    // Drops the redo tail (newest first), takes the record over as the newest done one and
    // synchronises; when that fails the record is undone at once (it stays as the redo tail). After
    // a synchronisation at level 4 or more that succeeded, the autosave slot runs.
    virtual void PushBackUndoStack(std::unique_ptr<UnReFunction> record);
    // A fabric command's step, kept on the stack as a garment record of level 0.
    void PushBackUndoStack(std::unique_ptr<FabricUndoStep> step) override;
    // Nothing while busy or when there is nothing to undo (redo).
    void Undo();
    void Redo();
    bool CanUndo() const { return curStackPos >= 0; }
    bool CanRedo() const { return curStackPos + 1 < static_cast<int>(undoStack.size()); }

    // The garment was cleared: every record that is not an avatar record goes, newest first.
    void RemoveGarmentUndoRecords();
    // The avatar changed: every avatar record goes, newest first; a removed record that asked for
    // a full synchronisation passes that on to the record below it.
    void RemoveAvatarUndoRecords();

    // "stack size: <records>, curStackPos: <position>\n", then per record "[<index>] " and its lines.
    void DumpUndoStack(QByteArray& out) const;

    // The level a synchronisation works at for the record at index (see the class comment).
    int GetRequiredSyncLevel(bool full, int index) const;
    // Brings the 3D side in line with the record at curStackPos; false when the seams of the
    // changed patterns do not validate.
    bool SynchronizeWith3D(bool full);

    // ---- What the pattern editor adds ----------------------------------------------------------
    virtual bool IsPatternEditor() const { return false; }
    // The main window the editor reports to, or null.
    virtual MainFrameBase* GetMainFrame() const;
    // Sets every pattern's and internal shape's modification level to 0.
    virtual void ResetModificationLevels() {}
    // The 3D work of a synchronisation at level (3 or more); full works on every pattern. False
    // when the rebuilt seams do not validate.
    virtual bool RebuildCloth(int /*level*/, bool /*full*/) { return true; }
    // Deselects every element (the pattern editor also resets the views' picks).
    virtual void DeselectAll();
    // Forgets the picked shape and point, drags, guides and snap markers.
    virtual void ResetInteraction() {}
    // Lets the 3D view revalidate its pick.
    virtual void UpdateView3D() {}
    // Exchanges the editor's item lists (patterns, seam-line pairs, pipings, bastings, sub-layers,
    // button pairs) with items; nothing is created or deleted.
    virtual void SwapClothItems(ClothItems& /*items*/) {}
    // Appends the editor's item lists to items (the same pointers; no reference taken); nothing for
    // editors without a garment.
    virtual void CollectClothItems(ClothItems& /*items*/) const {}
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
    // curStackPos when the garment was last saved.
    int savedStackPos = -1;
    // The levels of the pushes since the last full synchronisation.
    int accumulatedSyncLevel = 0;
    // While any is set (a drag, a tool's own operation, a synchronisation) undo and redo do nothing.
    bool busy[3] = {false, false, false};
    // The box drawn around the selection; its pivot follows undo and redo.
    BoundingRectangle m_TransformBox;

private:
    bool IsBusy() const { return busy[0] || busy[1] || busy[2]; }
    // The record's own undo or redo, the pivot, the measure refresh and the synchronisation.
    void UndoRecord(UnReFunction& record);
    void RedoRecord(UnReFunction& record);
    // After a record with m_RefreshMeasures: the measure tree for a selected measure, else the
    // object browser for the selection.
    void RefreshMeasures();
};

} // namespace Velira
