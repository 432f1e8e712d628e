#pragma once

#include "engine/pattern/piece/Pattern.h"

namespace Velira {

// The narrow strip of cloth made for a piping trim along pattern edges. The trim makes, shapes and
// meshes it; the garment file keeps it as a piece of its own.
class PipingPattern : public Pattern
{
public:
    // A strip as the garment reader makes it before reading its record.
    PipingPattern() = default;
    // A strip of length x width mm centred on the origin, its outline corners (-length/2, -width/2),
    // (-length/2, width/2), (length/2, width/2), (length/2, -width/2), named after its id; type 1
    // takes outline lines 2 and 5 as its long sides, any other type 1 and 3.
    PipingPattern(float length, float width, qint32 type);

    bool IsSpecialPattern() const override { return true; }
    // A click on the strip selects the piping trim it belongs to (found by the 2D editor) instead of
    // the strip; the editor must exist.
    void PickSelect(const vec3& origin, const vec3& direction, bool doubleClick, bool pick3D,
                    Qt::KeyboardModifiers modifiers) override;
    using Pattern::PickSelect;

    // The strip's length and width, then the pattern record.
    void Write(FILE* stream) override;
    bool Read(FILE* stream, unsigned int fileVersion, const QString& filePath, qint32 startPosition,
              int internalShapeBase, FabricLibrary* fabrics, int fabricBase, int buttonStyleBase,
              int buttonHoleStyleBase, int redundantFabricAnswer, bool merge) override;
    using Pattern::Read;

    float PipingLength = 0.f; // mm, along the strip's 2D x axis
    float PipingWidth = 0.f;  // mm, the piping's circumference
    qint32 PipingType = 0;
    // The outline lines that form the strip's long sides.
    qint32 SideLineA = 1;
    qint32 SideLineB = 3;
};

} // namespace Velira
