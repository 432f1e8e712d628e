#pragma once

#include "engine/pattern/piece/Pattern.h"

#include <vector>

namespace Velira {

// The 2D pattern editor, as far as the pattern meshes use it: its pattern list.
class PatternEditor
{
public:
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
};

} // namespace Velira
