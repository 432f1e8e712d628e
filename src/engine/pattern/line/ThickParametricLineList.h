#pragma once

#include "engine/core/SuperVector.h"
#include "engine/pattern/line/ThickParametricLine.h"

#include <QtCore/QString>

namespace Velira {

// The thick parametric lines (topstitches, hems, seam allowances) of a shape.
class ThickParametricLineList : public SuperVector<ThickParametricLine*>
{
public:
    explicit ThickParametricLineList(bool owningElements = false) : SuperVector<ThickParametricLine*>(owningElements) {}

    // ---- The shape's block of topstitch records -------------------------------------------
    // A 32-bit count, then each line's band record with its placement.
    void Write(FILE* stream) const;
    // A 32-bit count and that many records, each a new topstitch on shape appended to the list.
    // False for a corrupted block.
    bool Read(FILE* stream, unsigned int fileVersion, Shape2D* shape);
    // The block of the older topstitch records (files before version 228). Their stitch and mesh
    // records cannot be read here: only an empty block is accepted.
    bool ReadOldForm(FILE* stream, unsigned int fileVersion, Shape2D* shape, const QString& path);
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
