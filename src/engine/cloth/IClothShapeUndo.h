#pragma once

namespace Velira {

class ClothController;

// Records the garment's cloth shape (every pattern's 3D positions, draped flags and arrangement) as
// one undo step on the 2D editor's stack. The undo records and the editor sit above the cloth
// controller: the layer that owns the stack registers itself here; without one nothing is recorded.
class IClothShapeUndo
{
public:
    virtual ~IClothShapeUndo() = default;

    // kind tells the record why the shape was taken (1: the simulation was switched on).
    virtual void RecordClothShape(ClothController& cloth, int kind) = 0;
};

} // namespace Velira
