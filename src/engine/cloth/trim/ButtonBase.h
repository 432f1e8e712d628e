#pragma once

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Velira {

// One placement point of a button or buttonhole.
struct ButtonPlacement
{
    bool inUse = false;
    bool selected = false;
    Pattern* pattern = nullptr; // the piece the point lies on; not owned
};

// The placement points shared by buttons (ButtonHead) and buttonholes (ButtonHole).
class ButtonBase
{
public:
    virtual ~ButtonBase() = default;

    // Marks placement index as selected when it is in use and lies on a pattern of the 2D editor;
    // otherwise nothing.
    virtual void SelectPlacement(int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= placements.size())
            return;
        ButtonPlacement& placement = placements[static_cast<std::size_t>(index)];
        const PatternEditor* editor = Library::GetPatternEditor();
        if (!placement.inUse || editor == nullptr)
            return;
        const auto& shown = editor->patterns;
        if (std::find(shown.begin(), shown.end(), placement.pattern) != shown.end())
            placement.selected = true;
    }

    void DeselectPlacement(int index)
    {
        if (index >= 0 && static_cast<std::size_t>(index) < placements.size())
            placements[static_cast<std::size_t>(index)].selected = false;
    }

    // One record per placement point, in order.
    std::vector<ButtonPlacement> placements;
};

} // namespace Velira
