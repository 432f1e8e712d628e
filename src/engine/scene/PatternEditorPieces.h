#pragma once

#include <vector>

namespace Velira {

class Transformer;

// The pattern pieces of the 2D pattern editor as the modules below the editor see them: scene
// nodes, in the editor's list order. The editor sits above them, so it fills the slot of this source
// (engine/editor/PatternEditor.h); while the slot is empty, or the source has no editor, there
// are no pieces.
class PatternEditorPieces
{
public:
    virtual ~PatternEditorPieces() = default;

    // Appends the editor's pieces in list order (null entries included); nothing without an editor.
    virtual void Collect(std::vector<Transformer*>& pieces) const = 0;

    // The pieces of the source in the service slot; empty without one.
    static std::vector<Transformer*> Current();
};

} // namespace Velira
