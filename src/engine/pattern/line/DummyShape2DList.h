#pragma once

#include "engine/pattern/line/DummyShape2D.h"
#include "engine/scene/TransformerVector.h"

#include <QtCore/QString>
#include <cstdio>

namespace Velira {

class Pattern;

// The placeholder shapes of a pattern piece.
class DummyShape2DList : public TransformerVector<DummyShape2D*>
{
public:
    explicit DummyShape2DList(bool owningElements = false) : TransformerVector<DummyShape2D*>(owningElements) {}

    // ---- Drawing and removing placeholders ---------------------------------------------------------
    // Every placeholder in black in the placeholder mode (the mode given is not used).
    void Draw(int mode);
    // Takes out of the list (without deleting) every placeholder whose outline lines are all
    // selected, or that has a selected point or line and would keep too few points without them.
    void RemoveSelected();
    // ---------------------------------------------------------------------------------------------

    // ---- The placeholder list of the pattern record --------------------------------------------
    // A 4-byte count, then per shape its shape record, its type and its tag.
    void Write(FILE* stream);
    // "DummyShapeCount: %d" / "DummyShape[%d]" up to version 49, a 4-byte count after; each shape is
    // read onto the pattern and appended. False for a damaged block: the shape being read is
    // deleted, the ones read before stay.
    bool Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& path, int baseIndex);
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
