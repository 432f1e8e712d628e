#pragma once

#include <vector>

namespace Velira {

class ClothController;
struct ClothPinListChange;
struct ClothPinAttachment;
class SeamLinePair;

// Records the cloth commands of the 3D window as undo steps on the 2D editor's stack: the garment's
// cloth shape (every pattern's 3D positions, draped flags and arrangement), the pin commands and
// the seam fold values taken from the cloth. The undo records and the editor sit above the cloth
// controller: the layer that owns the stack registers itself here; without one nothing is recorded.
// The controller does the work of each record's undo and redo (ExchangePinLists,
// UndoAttachPins and the like); a record only keeps what it is handed.
class IClothShapeUndo
{
public:
    virtual ~IClothShapeUndo() = default;

    // kind tells the record why the shape was taken (1: the simulation was switched on).
    virtual void RecordClothShape(ClothController& cloth, int kind) = 0;

    // Pins were created, removed or toggled (one record whose undo and redo swap the lists;
    // undo restores the selection before, redo the selection after). True when the stack took the
    // step over, and with it the pins the command made; otherwise the pins' lists keep them.
    virtual bool RecordPinListChange(ClothController& /*cloth*/, ClothPinListChange&& /*change*/) { return false; }
    // Every pin of the patterns listed was released (the lists are swapped; the selection stays).
    virtual void RecordReleaseAllPins(ClothController& /*cloth*/, ClothPinListChange&& /*change*/) {}
    // Pins were attached to the avatar (undo: UndoAttachPins, redo: RedoAttachPins) or detached
    // from it (undo: RedoAttachPins, redo: DetachPins).
    virtual void RecordAttachPins(ClothController& /*cloth*/, ClothPinAttachment&& /*attached*/) {}
    virtual void RecordDetachPins(ClothController& /*cloth*/, ClothPinAttachment&& /*detached*/) {}
    // The fold values of the pairs were taken from the cloth; oldValues are those before, in order
    // (undo and redo set them through SeamLinePair::SetFoldValue).
    virtual void RecordSeamFoldValues(const std::vector<SeamLinePair*>& /*pairs*/,
                                      const std::vector<float>& /*oldValues*/)
    {}
};

} // namespace Velira
