/*
 * Keeps two size numbers instead of geometry and lets the editor switch to one of them. The
 * recorded pattern list plays no part in the switch; it tells which shapes to mark for the
 * rebuild.
 */
#include "engine/undo/UnReReloadDifferentSizePattern.h"

#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"

namespace Velira {

UnReReloadDifferentSizePattern::UnReReloadDifferentSizePattern(Editor2D* editor, int sizeBefore, int sizeAfter,
                                                               const PatternList& changed)
    : UnReFunctionCloth(editor), m_SizeBefore(sizeBefore), m_SizeAfter(sizeAfter), m_Patterns(changed)
{}

void UnReReloadDifferentSizePattern::Undo(Editor2D* editor)
{
    // The false argument keeps the switch from recording itself as a new edit.
    if (editor != nullptr)
        editor->ChangeSize(m_SizeBefore, false);
}

void UnReReloadDifferentSizePattern::Redo(Editor2D* editor)
{
    if (editor != nullptr)
        editor->ChangeSize(m_SizeAfter, false);
}

int UnReReloadDifferentSizePattern::MarkShapesModified()
{
    for (Pattern* pattern : m_Patterns) {
        if (pattern != nullptr)
            pattern->MarkModified(GetSyncLevel());
    }
    return GetSyncLevel();
}

} // namespace Velira
