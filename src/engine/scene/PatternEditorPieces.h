#pragma once

#include <vector>

namespace Velira {

class Transformer;

// The pattern pieces of the 2D pattern editor as the modules below the editor see them: scene
// nodes, in the editor's list order. The editor sits above them, so it registers a source here
// (engine/editor/PatternEditor.h); while none is registered, or the source has no editor, there
// are no pieces.
class PatternEditorPieces
{
public:
    virtual ~PatternEditorPieces() = default;

    // Appends the editor's pieces in list order (null entries included); nothing without an editor.
    virtual void Collect(std::vector<Transformer*>& pieces) const = 0;

    // Registers the source (none clears the registration) and returns the one it replaces. The
    // source must outlive its registration.
    static const PatternEditorPieces* Register(const PatternEditorPieces* source);
    // The pieces of the registered source; empty without one.
    static std::vector<Transformer*> Current();
};

} // namespace Velira
