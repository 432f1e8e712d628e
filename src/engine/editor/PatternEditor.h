#pragma once

#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/PatternEditorPieces.h"

#include <vector>

namespace Velira {

// The 2D pattern editor, as far as the pattern meshes use it: its pattern list.
class PatternEditor
{
public:
    // Links the modules below the editor to the library's pattern editor (see PatternEditorPieces).
    PatternEditor() { RegisterLibraryEditorPieces(); }
    virtual ~PatternEditor() = default;

    // Appends every selected pattern of the editor's list, in list order.
    void CollectSelectedPatterns(std::vector<Pattern*>& out) const
    {
        for (Pattern* pattern : patterns) {
            if (pattern != nullptr && pattern->IsSelected())
                out.push_back(pattern);
        }
    }

    // The editor's patterns, in list order (not owned here).
    std::vector<Pattern*> patterns;

private:
    // The pieces of whichever editor the library holds (Library::GetPatternEditor), read when they
    // are asked for. Registering again changes nothing.
    static void RegisterLibraryEditorPieces()
    {
        class LibraryEditorPieces : public PatternEditorPieces
        {
        public:
            void Collect(std::vector<Transformer*>& pieces) const override
            {
                if (const PatternEditor* editor = Library::GetPatternEditor())
                    pieces.insert(pieces.end(), editor->patterns.begin(), editor->patterns.end());
            }
        };
        static const LibraryEditorPieces source;
        PatternEditorPieces::Register(&source);
    }
};

} // namespace Velira
