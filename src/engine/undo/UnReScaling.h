#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/shape/ShapePointLine.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <map>
#include <vector>

namespace Velira {

class FabricShape2D;

// Shapes scaled in the 2D window. Made before the change (it keeps the texture sizes of scaled
// graphics as they were); undo and redo exchange each shape's matrices, and each graphic's
// texture size on the recorded face, with the stored ones. Always rebuilds seams and cloth.
class UnReScaling : public UnReFunctionCloth
{
public:
    // face: 0 front, 1 back, 2 side.
    UnReScaling(Editor2D* editor, const std::vector<ShapePointLine>& snapshots, int face);

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return 5; }
    int MarkShapesModified() override;
    // Adds "- shapePointLineListSize: <snapshots>".
    void Print(QByteArray& out) const override;

    std::vector<ShapePointLine> m_Snapshots;
    // Per scaled graphic, the size of its face texture in the state that is not live.
    std::map<FabricShape2D*, vec2> m_TextureScales;
    int m_Face = 0;
};

} // namespace Velira
