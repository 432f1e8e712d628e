#pragma once

#include "engine/core/math/Vector.h"
#include "engine/undo/UnReFunctionCloth.h"

namespace Velira {

// The pivot of the pattern editor's transform box dragged to a new place. The record keeps the
// pivot as it was before the drag; the exchange that every garment record makes with the box's
// pivot after its undo and redo (UnReFunctionCloth::RestoreEditorState) is the whole change, so
// undo and redo themselves do nothing. Nothing in the garment changes: no 3D work.
class UnReBRPivot : public UnReFunctionCloth
{
public:
    UnReBRPivot(Editor2D* editor, const vec2& pivotBefore) : UnReFunctionCloth(editor) { m_Pivot = pivotBefore; }

    void Undo(Editor2D* /*editor*/) override {}
    void Redo(Editor2D* /*editor*/) override {}
};

} // namespace Velira
