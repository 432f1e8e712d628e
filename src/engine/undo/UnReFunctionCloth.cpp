/*
 * Keeps the transform box's pivot for garment records and swaps it with the editor's on each
 * restore, so one body serves undo and redo.
 */
#include "engine/undo/UnReFunctionCloth.h"

#include "engine/undo/Editor2D.h"

#include <utility>

namespace Velira {

UnReFunctionCloth::UnReFunctionCloth(Editor2D* editor)
{
    if (editor != nullptr)
        m_Pivot = editor->m_TransformBox.m_Pivot;
}

void UnReFunctionCloth::Print(QByteArray& out) const
{
    UnReFunction::Print(out);
    out += "- Cloth\n";
}

void UnReFunctionCloth::RestoreEditorState(Editor2D* editor)
{
    if (editor == nullptr || !editor->IsPatternEditor())
        return;
    BoundingRectangle& box = editor->m_TransformBox;
    std::swap(m_Pivot, box.m_Pivot);
    // The saved pivot has to match the one just put in.
    box.m_SavedPivot = box.m_Pivot;
}

} // namespace Velira
