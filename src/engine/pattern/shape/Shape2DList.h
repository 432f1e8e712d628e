#pragma once

#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/TransformerVector.h"

#include <QtCore/QString>
#include <cstdio>

namespace Velira {

class Pattern;

// A list of shapes: the internal shapes of a pattern piece (its current list, and the owning list
// through which the piece deletes them).
class Shape2DList : public TransformerVector<Shape2D*>
{
public:
    explicit Shape2DList(bool owningElements = false) : TransformerVector<Shape2D*>(owningElements) {}

    // Stand-in until Shape lists and pattern text lists: the list records of garment files.
    // A 4-byte shape count, then each shape's record.
    void Write(FILE* stream);
    // "ShapeCount: %d" / "Shape[%d]" up to version 49, a 4-byte count after; each shape read anew
    // is appended and hung under the pattern. False for a damaged block: the shape being read is
    // deleted, the ones read before stay.
    bool Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& path, int baseIndex);
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
