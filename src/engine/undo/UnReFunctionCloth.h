#pragma once

#include "engine/core/math/Vector.h"
#include "engine/undo/UnReFunction.h"

namespace Velira {

// The base of the garment's records. It keeps the pivot of the pattern editor's transform box as
// it was when the record was made; after each undo and redo the stack exchanges it with the box's
// pivot, so that the pivot follows the shapes back and forth.
class UnReFunctionCloth : public UnReFunction
{
public:
    // Without an editor the kept pivot is (0, 0).
    explicit UnReFunctionCloth(Editor2D* editor);

    void Print(QByteArray& out) const override;

    // The part of the change that undo and redo share; a record that has one ends its Undo with
    // OnAfterChange(editor, true) and its Redo with OnAfterChange(editor, false).
    virtual void OnAfterChange(Editor2D* /*editor*/, bool /*undo*/) {}
    // Exchanges the kept pivot with the pattern editor's transform-box pivot; nothing for other
    // editors.
    virtual void RestoreEditorState(Editor2D* editor);
    virtual void RestoreEditorStateAfterRedo(Editor2D* editor) { RestoreEditorState(editor); }

    vec2 m_Pivot;
};

} // namespace Velira
