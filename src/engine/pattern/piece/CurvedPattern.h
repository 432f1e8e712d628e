#pragma once

#include "engine/pattern/piece/Pattern.h"

namespace Velira {

// A pattern piece whose surface is shown as a single part whatever its mesh parts.
class CurvedPattern : public Pattern
{
public:
    // ---- Drawing ---------------------------------------------------------------------------------
    // A curved piece is not drawn in the 2D window.
    void Draw2D(int /*displayFlags*/, bool /*showSync*/, int /*drawMode*/, bool /*outlineFirst*/,
                Camera* /*camera*/) override
    {}
    // ---------------------------------------------------------------------------------------------

    // ---- The record of the pattern block -------------------------------------------------------
    // Its own 3D topology (vertex count, triangles, the mesh's flag and values), then the pattern
    // record.
    void Write(FILE* stream) override;
    // Reads what Write wrote; the pattern record with the arguments as given. False for a damaged
    // record (triangle corners outside the vertex count among it).
    bool Read(FILE* stream, unsigned int fileVersion, const QString& filePath, qint32 startPosition,
              int internalShapeBase, FabricLibrary* fabrics, int fabricBase, int buttonStyleBase,
              int buttonHoleStyleBase, int redundantFabricAnswer, bool merge) override;
    using Pattern::Read;
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
