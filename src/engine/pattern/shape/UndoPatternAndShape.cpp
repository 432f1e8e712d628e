/*
 * Captures a piece's lists, placement, name and notches in the constructor, so it must be built
 * before the edit changes them and needs a non-null pattern.
 */
#include "engine/pattern/shape/UndoPatternAndShape.h"

#include "engine/pattern/piece/Pattern.h"

namespace Velira {

UndoPatternAndShape::UndoPatternAndShape(Pattern* pattern)
    : m_Pattern(pattern), m_ShapesBefore(pattern->InternalShapes), m_GraphicsBefore(pattern->PrintTextures),
      m_DummyShapesBefore(pattern->DummyShapes), m_Matrix(pattern->m_Matrix), m_Name(pattern->name)
{
    m_Notches.reserve(pattern->m_LineList.size());
    for (const Line* line : pattern->m_LineList)
        m_Notches.push_back(line->m_Notches);
}

} // namespace Velira
