#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/pattern/line/DummyShape2DList.h"
#include "engine/pattern/line/Notch.h"
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/pattern/shape/Shape2DList.h"

#include <QString>

#include <vector>

namespace Velira {

class Pattern;

// A pattern piece's lists of internal shapes, graphics and placeholder shapes as an edit found
// them, with the notches of each outline line and the piece's placement; the lists of the state
// after start empty for the undo record to fill. The lists are copies (pointers and owning flag) of the piece's current
// lists, which do not own; the record holds plain pointers to live elements.
class UndoPatternAndShape
{
public:
    explicit UndoPatternAndShape(Pattern* pattern);
    UndoPatternAndShape(const UndoPatternAndShape&) = default;
    UndoPatternAndShape& operator=(const UndoPatternAndShape&) = default;
    virtual ~UndoPatternAndShape() = default;

    Pattern* m_Pattern = nullptr;
    Shape2DList m_ShapesBefore;
    Shape2DList m_ShapesAfter;
    PrintTextureList m_GraphicsBefore;
    PrintTextureList m_GraphicsAfter;
    DummyShape2DList m_DummyShapesBefore;
    DummyShape2DList m_DummyShapesAfter;
    // Per outline line of the piece, in line order, a copy of its notch list.
    std::vector<std::vector<Notch>> m_Notches;
    // The piece's local matrix: an edit that rebuilds the outline about a new origin (the refresh
    // from a changed file) moves the piece there, and its undo puts it back.
    Matrix3 m_Matrix;
    // The piece's name: the refresh from a changed file gives the piece the file's name, and its
    // undo gives the old one back.
    QString m_Name;

    // ---- What a deletion inside the piece removes ----------------------------------------------
    // Copies (pointers and owning flag) of the lists of internal shapes, graphics and placeholder
    // shapes that the delete command takes out of the piece; empty when it takes none.
    Shape2DList m_RemovedShapes;
    PrintTextureList m_RemovedGraphics;
    DummyShape2DList m_RemovedDummyShapes;
    // ---------------------------------------------------------------------------------------
};

} // namespace Velira
